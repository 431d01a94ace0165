// The panels of the game screen that follow the batting side: both batting orders, the batter
// beside home plate, the line score, the inning summary, the pitcher's fatigue and the redraw
// of the whole game screen.
#pragma once
#include <cstdint>
#include <string>

void BatOrder();
// Shows (side "R" left of the plate, "L" right of it) or only erases the batter's name.
void BatterUp(const std::string& name, const std::string& side, int32_t eraseOnly);
void SetBatterSide();
// full redraws the frame; all rewrites every inning cell.
void ScrLineScore(int32_t full, int32_t all);
// The line score once the last out is made: every inning a team batted shows its runs, and no
// cell keeps the block of a team at bat. homeBattedLast: the home side batted in the last
// inning (not so when it led after the visitors' half).
void FinalLineScore(bool homeBattedLast);
// The summary lines inside the box the driver drew at (row, col).
void InningSummary(int32_t row, int32_t col);
void ShowFatigue();
void RedrawGame();
