// The pre-pitch phase of a pass: positions credited after a change in the field, pinch players
// credited when they take the field, the computer's steal request carried over passes of the
// same batter, and the batter faced charged before the plate appearance.
#include "common/game_state.h"
#include "common/tallies.h"
#include "common/team_tables.h"
#include "common/truth.h"
#include "game/driver_steps.h"

namespace {

void CreditFieldingLineup() {
  const int32_t id = Sit.id;
  for (int32_t slot = 1; slot <= 9; ++slot) {
    int32_t position = Teams.PosCode[slot][id];
    int32_t reference = Teams.RefPtr[slot][id];
    if (position == 1 || position < 1 || position > 12 || reference < 1 || reference > MaxPlayerSlot) continue;
    if (Tally.PosPlayed[reference][id][position] == 0) Tally.PosPlayed[reference][id][position] = 1;
  }
}

}  // namespace

PassStep PrePitchEvents() {
  if (Sit.CreditPositions != FalseVal) {
    CreditFieldingLineup();
    Sit.CreditPositions = FalseVal;
  }
  if (Sit.HalfInningId != Sit.CreditedHalfInning) {
    if (Sit.PinchEntered != FalseVal) {
      CreditFieldingLineup();
      if (Sit.PinchHitterUp == FalseVal) Sit.PinchEntered = FalseVal;
    }
    Sit.CreditedHalfInning = Sit.HalfInningId;
  }
  Sit.PassCount += 1;
  if (Sit.AutoManager[1] != FalseVal || Sit.AutoManager[2] != FalseVal) {
    if (Sit.PassCount == 1) {
      if (Sit.AutoManager[Sit.it] != FalseVal) Sit.StealCarry = Flags.StealAttempt;
    } else if (Sit.StealCarry != 0) {
      Flags.StealAttempt = Sit.StealCarry;
    }
  }
  Sit.LL = 130;
  if (Sit.ip >= 0 && Sit.ip <= MaxPlayerSlot) Tally.PitBF[Sit.ip][Sit.id] += 1;
  return PassStep::PlateAppearance;
}
