// Season records kept by the statistics while games are played: the highlights of the season
// and of the game in progress, and the standings table.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

constexpr int32_t MaxSeasonHighlights = 400;
constexpr int32_t MaxGameHighlights = 5;

struct StandingsRow {
  std::string League, Division, Team;
  int32_t Wins = 0, Losses = 0;
};

struct SeasonRecords {
  std::string HighlightText;                    // prepared by the driver for HighlightLine
  std::vector<std::string> SeasonHighlights;    // at most 400
  std::string GameHilite[MaxGameHighlights + 1];  // the first five of the game, 1..5
  int32_t GameHiliteCount = 0;
  std::vector<StandingsRow> Standings;          // rows 1..; entry 0 unused
};
extern SeasonRecords Season;

void ResetSeasonRecords();
