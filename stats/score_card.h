// The score card: the game's play log as text lines, shown in a window and appended to the
// score-card file.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

constexpr int32_t MaxScoreCardLines = 300;
constexpr int32_t ScoreCardLineWidth = 120;

// Builds the lines from the play log into entries 1..count of lines (resized to 301 entries of
// 120 characters; entry 0 unused). count is 0..300.
void LoadScoreCard(std::vector<std::string>& lines, int32_t& count);

// Shows the score card of the game so far in a paged window with [P]rint and [F]ile keys.
void ShowScoreCard();

// Appends the score card to the score-card file (Cfg.ScoreCardName) when one is named.
void ScoreCardFile();
