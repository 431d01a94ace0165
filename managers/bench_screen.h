// The bench screen a person picks a pinch hitter or a pinch runner from: the batting team's
// bench players with their season lines, the used ones marked, in a window titled
// "'<Team> Bench". The refusals and the substitution itself belong to the callers.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "toolkit/pickers.h"

constexpr int32_t MaxBenchEntries = 30;

// One line of the bench list for the player in slot: a used mark ("x": taken out or pitched in
// this game), name, position and his batting line from the team file, 80 characters.
std::string BenchLine(int32_t slot, int32_t team);
// The heading over the bench list ("ERR" over the fielding column when the team's file gives
// errors there).
std::string BenchHeader(int32_t team);
// The team's bench from the slot after its staff, up to the first slot without a name and at
// most 30 players; entries from 1 (entry 0 unused), count = their number.
void BuildBenchList(int32_t team, std::vector<PlayerPickEntry>& list, int32_t& count);
// True when the player in slot has pitched in this game (one of the team's pitchers used).
bool PitchedToday(int32_t slot, int32_t team);

// The window of the list from row top down (its bottom at top + 2 + count, kept two rows off
// the console's foot), with its heading, and the player picked; 0 when the person left it.
// The picture window's text hole `hole` lies under it while it is open. bottom is written back
// for the caller's refusal pop-ups.
int32_t PickFromBench(int32_t team, const std::vector<PlayerPickEntry>& list, int32_t count, int32_t top,
                      int32_t hole, int32_t& bottom);
