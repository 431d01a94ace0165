// The person's choice of starting pitchers: the list of a team's starters with their season
// lines (and the rest each still needs), and the rotation screen that builds a rotation of up
// to five of them from repeated picks and stores it as the team's rotation entry.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "toolkit/pickers.h"

// The picker's rows: the staff pitchers who have started games, most starts first, when there
// are more than four of them; otherwise the first five staff slots in slot order.
std::vector<PlayerPickEntry> StarterList(int32_t team);

// Shows the list of the team's starters with its top edge at OriginRow + topRow; slot = the
// chosen pitcher's roster slot, 0 when the person left with ESC.
void PickPitcher(int32_t team, int32_t topRow, int32_t& slot);

// Lets the person pick a rotation of up to five starters and stores it as the team's rotation
// entry (and "S" + the number of picks as the run's rotation method). first = the first pick,
// who starts the coming game; 0 when the person cancelled (nothing is stored then).
void UserRotation(int32_t team, int32_t& first);
