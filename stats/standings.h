// The standings table of a run and the standings screen.
#pragma once
#include <cstdint>
#include <string>

#include "common/season_records.h"  // MaxStandings

// Find the team in the standings (appending it with no wins and losses) and write its index.
// A team that no longer fits in a full table gets index 0, the unused entry.
void SearchSta(const std::string& league, const std::string& division, const std::string& team,
               int32_t& index);

// Winning percentage in thousandths as four digits ("0000" .. "1000"); "0000" without games.
std::string StandingsPct(int32_t won, int32_t lost);

// The standings screen. wait TRUE: wait for a key (or page the highlights) before returning.
void Standings(const int32_t& wait);

// What the standings screen remembers from one call to the next.
struct StandingsScreenMemory {
  int32_t Leagues = 0;           // largest number of leagues shown so far
  int32_t Divisions[4] = {};     // divisions of leagues 1..3 at the last call
  int32_t HilitesShown = 0;      // season highlights count when the panel was last shown

  bool operator==(const StandingsScreenMemory&) const = default;
};
extern StandingsScreenMemory StandingsMemory;

void ResetStandingsMemory();
