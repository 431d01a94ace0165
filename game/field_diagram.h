// The field on the game screen: where each fielder's label goes (the fixed diagram on a small
// console, the park camera's projection on a larger one), the fielders and the runners, the
// blink of the fielder who made a play, the foul-line dots, and the park photograph's camera.
#pragma once
#include <cstdint>
#include <string>

// The label place of a fielder (positions 1-10) through the camera; position 10 gives 0, 0.
void DefCoordinates(int32_t& position, int32_t& row, int32_t& col, int32_t& CamX, int32_t& CamY,
                    int32_t& CamZ, int32_t& CamPitch, int32_t& CamYaw);
// An angle in radians brought into -2 pi .. 2 pi; written back and returned.
float NormAngle(float& angle);
// Draws the fielding team's players at their places (pause in ms between labels) and records
// where the runners' labels go.
void Defens(int32_t pause);
// Cuts text starting at (row, startCol) so it stays out of two rectangles; firstCol 0 means
// nothing is left to print.
void ClipText(std::string& text, int32_t& row, int32_t& startCol, int32_t& top1, int32_t& left1,
              int32_t& bottom1, int32_t& right1, int32_t& top2, int32_t& left2, int32_t& bottom2,
              int32_t& right2, int32_t& firstCol, int32_t& lastCol);
// Draws the batting team's runners on their bases.
void BaseRunners();
// Blinks the label of the fielder at the position.
void FlashFielder(int32_t position);
// One dot of the foul lines.
void PlotDot(int32_t row, int32_t col);
// Looks the park photograph up in "STADIUM.TXT" and sets the camera, the credit and whether the
// picture window is used.
void FindParkPhoto();
// The in-game park picker (asked for through the options form's "Change Background"): another
// park's photograph behind the game screen, or none.
void PickPark();
