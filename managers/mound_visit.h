// The computer manager's pitching change: whether the fielding team's pitcher has been hit too
// hard, thrown too many pitches, should hand a save situation to the closer or has gone ten.
#pragma once
#include <cstdint>

#include "managers/checkpoint_digits.h"

// Most season saves among the team's staff (0 when none).
int32_t MaxSaves(int32_t team);
// The share of starts that were complete games for a staff with x appearances per start,
// times 162: P(x) = 330.17 - 206.33 x + 42.39 x^2 - 2.84 x^3.
float CompleteGameCurve(float x);
// What PitchingChangeDue leaves in available when the pass needed only to know that a reliever
// is left, not how many.
inline constexpr int32_t BullpenNotCounted = -1;
// Decides for the fielding team Sit.id; raises Flags.VisitMound and returns true when its
// pitcher is to be replaced. runnersOn is the runners counted at the start of the pass;
// available gets the relievers left (or BullpenNotCounted); trail collects the checkpoint digits.
bool PitchingChangeDue(int32_t runnersOn, int32_t& available, CheckpointDigits& trail);
