// The picture window behind the text: the thin layer over the picture kit (show, hide and
// refresh the window, the numbered text holes 1-32, console cells to canvas units), the park
// camera that places the fielders on a photograph, and showing the park and title photographs.
// Looking a photograph up in the ballpark file is the game's (FindParkPhoto, game/field_diagram.h).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

constexpr int32_t PictureHoleCount = 32;

// State of the picture window. The camera is in feet (X toward centre field, Y toward the
// first-base side, Z above the field) and degrees; FindParkPhoto and ShowParkPhoto set it.
struct PictureWindow {
  bool HoleOpen[PictureHoleCount + 1] = {};  // holes 1-32, entry 0 unused
  int32_t CamX = -130, CamY = 0, CamZ = 350, CamPitch = -50, CamYaw = 0;
  std::string PhotoCredit;  // credit line of the current park photograph
  int32_t PhotoLost = 0;    // TrueVal: the park photograph's file went missing

  bool operator==(const PictureWindow&) const = default;
};
extern PictureWindow Pic;

// Window codes: 0 before a full-screen text page replaces the game screen, 5 when the game
// screen with its picture comes back. Nothing happens while the picture window is off.
void WinGfxMode0();
void WinGfxMode5();
// Redraws the picture window after console text under it changed.
void WinGfxRefresh();
// Opens text hole n (1-32) over the rectangle (clipped to rows 6 .. rows - 1) when the picture
// window is on and the hole is not open.
void WinHole(int32_t n, int32_t top, int32_t left, int32_t bottom, int32_t right);
// Closes text hole n when the picture window is on and the hole is open.
void WinHoleFill(int32_t n);
// A console row or column as picture-canvas units (the canvas is 1024 x 512).
int32_t GfxRow(int32_t row, int32_t rows);
int32_t GfxCol(int32_t col, int32_t cols);

// Shows the park photograph (Cfg.ParkPhoto) with its credit in the picture window, or turns the
// window off when the file is missing or cannot be shown (PhotoLost); without the window the
// plain-diagram camera applies.
void ShowParkPhoto();
// Shows the title photograph (Cfg.FieldPhoto) over the whole console with the credit; the
// caller decides whether the picture window is in use.
void ShowTitlePhoto();

// The park picker: the ballpark list (entries of 120 characters, entry 1 "--NONE--") in a
// window over the game screen; park is the chosen entry's photograph name (its first 20
// characters without trailing blanks), empty when the user cancelled.
void SelectPark(std::vector<std::string>& list, int32_t& count, std::string& park);

// Forgets every open hole and the photograph's camera and credit (start-up and tests).
void ResetPictureHoles();
