// End-of-game statistics: the finished game added to the open statistics set (game log, season
// batting, pitching and fielding, rest bookkeeping, hitting streaks) and the season-to-date
// figures of the coming game read back from the set.
#pragma once
#include <cstdint>

#include "common/season_records.h"

// Adds the finished game to the statistics set. The caller has tested that a set is open.
void PostGameStats();
void AddBatterStats(int32_t team, int32_t ref);
void AddFielderStats(int32_t team, int32_t ref, int32_t position);
// Fills the team's season-to-date tables (SimG .. SimSV, RestDays) from the set.
void LoadSIMData(int32_t team);
// A pitcher's season wins, losses, saves and earned-run average (all 0 without a record).
void PitSimStats(int32_t team, int32_t slot, int32_t& wins, int32_t& losses, int32_t& saves, float& era);
// Days of rest the pitcher of this season record still needs today. In a schedule replay every
// day off beyond the first since his last appearance counts the need down, kept within 0..4;
// otherwise the recorded need stands as it is.
int32_t RestStillNeeded(const PitStatRec& rec);
