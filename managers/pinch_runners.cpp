// The computer manager's pinch runner (see pinch_runners.h): the play-log notes, the exchange of
// roster slots and the batting slot's history. The base keeps the batting slot, which now holds
// the pinch runner.
#include "managers/pinch_runners.h"

#include <stdexcept>
#include <string>

#include "common/display.h"
#include "common/game_state.h"
#include "common/tallies.h"
#include "common/team_tables.h"
#include "common/truth.h"
#include "model/model.h"
#include "model/tallies.h"
#include "managers/pitching_changes.h"
#include "platform/input.h"
#include "toolkit/screen.h"

namespace {

int32_t Checked(int32_t value, int32_t low, int32_t high, const char* what) {
  if (value < low || value > high) throw std::out_of_range(what);
  return value;
}

void Substitute(int32_t& substituteSlot, int32_t runnerSlot) {
  const int32_t it = Sit.it;
  const int32_t s = Checked(substituteSlot, 1, MaxPlayerSlot, "pinch runner's slot");
  const int32_t r = Checked(runnerSlot, 1, 9, "runner's slot");
  AddPlay(it, Teams.RefPtr[r][it], "9", "(for PR)");
  const int32_t position = Teams.PosCode[r][it];
  if (position == 1) {
    int32_t relievers = 0, lastSlot = 0;
    CountBullpen(it, relievers, lastSlot);
    if (relievers == 0) {
      substituteSlot = 0;  // the pitcher has to stay in the game: he runs for himself
      return;
    }
    const int32_t current = Checked(Tally.CurPitcher[it], 0, MaxPlayerSlot, "current pitcher");
    Teams.Removed[current][it] = TrueVal;
  }
  SwitchPlayers(s, r, it);
  Teams.PosCode[r][it] = position;
  Teams.Removed[s][it] = TrueVal;
  AddSub(r, it, Teams.RefPtr[r][it]);
  AddPlay(it, Teams.RefPtr[r][it], "7", "");
}

}  // namespace

void PinchR(int32_t& substituteSlot, int32_t& runnerSlot) {
  try {
    const int32_t it = Sit.it;
    if (it < 1 || it > 2) throw std::out_of_range("team at bat");
    if (RunnersOn() == 0) return;
    if (Sit.AutoManager[it] == FalseVal) {
      // The person's base question and bench screen are not offered: nobody goes in.
      substituteSlot = 0;
      return;
    }
    if (substituteSlot <= Teams.StaffEnd[it]) return;
    // Only a runner actually standing on a base can be replaced.
    if (runnerSlot == 0 || (runnerSlot != Sit.RunnerOn1 && runnerSlot != Sit.RunnerOn2 && runnerSlot != Sit.RunnerOn3))
      throw std::invalid_argument("runner not on base");
    Substitute(substituteSlot, runnerSlot);
  } catch (const plat::EndOfInput&) {
    throw;
  } catch (const std::exception&) {
    substituteSlot = 0;
    QPrint(10, 30, "ERROR: PinchR 9", Colors.AttrWindow);
    plat::WaitEvent();
  }
}
