// The computer's choice of a reliever: the closer by saves in a save situation, otherwise a
// reliever drawn by his relief work, and an emergency arm when nobody else is left.
#pragma once
#include <cstdint>

// Marks the team's current pitcher removed and returns the slot of the pitcher the computer
// sends in, or 0 when nobody can pitch (after the "Out of Pitchers" alert).
int32_t ComputerReliever(int32_t team);
// TrueVal when the team's lead and the inning make it a closer situation.
int32_t CloserSituation(int32_t team);
