// Rotation and starting pitchers: one rotation entry per team data file for the whole run, the
// rotation's man for a game (sequential, random or fixed), the spot starter who may take his
// turn, and the days of rest a pitcher still needs.
#pragma once
#include <cstdint>
#include <string>

#include "common/rotation_table.h"

// Re-create the rotation table empty (a two-team, schedule or series run starts).
void ResetRotations();
// Index of the entry of that team data file (right-trimmed, case counts), 0 when none.
int32_t FindRotation(const std::string& name);
// The rotation's starter of the team for this game into slot; method "XX" and spot flag "X"
// stand for the entry's own; save flag "Y" stores the given ones into the entry. Writes back
// the effective method and spot flag unless it fails.
void AutoPitcher(int32_t team, std::string& method, std::string& spotFlag, const std::string& saveFlag,
                 int32_t& slot);
// Choose and install both teams' starting pitchers (CurPitcher, np = 1, iyp(1)), visitor first.
void GameStarters();
// Days of rest the pitcher in the slot still needs (0 = ready).
int32_t RestNeeded(int32_t slot, int32_t team);
