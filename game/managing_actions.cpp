// The managing step of a pass: the computer manager's decisions, one play request at a time,
// the pass's die, the infield-in notice, and the pitching change when the manager asks for it.
#include "common/display.h"
#include "common/game_state.h"
#include "common/random.h"
#include "common/tallies.h"
#include "common/truth.h"
#include "game/driver_steps.h"
#include "game/messages.h"
#include "game/tallies.h"
#include "managers/manage.h"
#include "managers/pitching_changes.h"
#include "platform/platform.h"

PassStep ManagingActions() {
  if (!Disp.DisplayOn) Disp.DelayLevel = 0;
  const int32_t walkAsked = Flags.IntWalk;
  Sit.SubSlot = Sit.MoundSlot = Sit.RunnerSlot = 0;
  if (Sit.AutoManager[1] != FalseVal || Sit.AutoManager[2] != FalseVal)
    Manage(Sit.SubSlot, Sit.MoundSlot, Sit.RunnerSlot);
  if (walkAsked != FalseVal && Flags.IntWalk == FalseVal) Dbg.DbgLostIW += 1;
  // One play at a time: a bunt beats a steal, a steal beats a hit and run.
  if (Flags.BuntSqueeze != FalseVal) {
    Flags.StealAttempt = FalseVal;
    Flags.HitAndRun = FalseVal;
  } else if (Flags.StealAttempt != FalseVal) {
    Flags.HitAndRun = FalseVal;
  }
  Sit.PlayDie = RandInt(4);  // read by the bunt and the out-or-error play
  if (Flags.InfieldTight != FalseVal && Disp.DisplayOn && Disp.DelayLevel > 0) {
    MsgLine("20", "0", "0", "01", 0, Sit.id, 0, 0);
    PrintPBP(true, false);
    plat::SleepMs(800 * Disp.DelayLevel);
    Sit.CommentCount = 0;
  }
  if (Flags.VisitMound != FalseVal) {
    // The pitching change the computer manager asked for.
    BULL1(Sit.MoundSlot, Sit.id, 0, FalseVal);
    const int32_t newPitcher = Sit.MoundSlot;
    if (newPitcher == 0) {
      Flags.VisitMound = FalseVal;
      return PassStep::Introduction;
    }
    Sit.DblSwitchOffer = TrueVal;
    AddPlay(Sit.it, Sit.ip, "A", "[Relief] ");
    Sit.CreditPositions = TrueVal;
    if (newPitcher <= 51) Tally.PosPlayed[newPitcher][Sit.id][1] = 1;
    Flags.VisitMound = FalseVal;
    return PassStep::Introduction;
  }
  return PassStep::PrePitch;
}
