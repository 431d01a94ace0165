// The managing step of a pass: the computer manager's decisions, one play request at a time,
// the pass's die, the infield-in notice, and at most one managing action (documentation, score
// card, box score, the bullpen call, the pitching change). Every action sends the pass back to
// the batter's introduction.
#include <string>

#include "common/display.h"
#include "common/game_state.h"
#include "common/random.h"
#include "common/settings.h"
#include "common/tallies.h"
#include "common/team_tables.h"
#include "common/truth.h"
#include "game/driver_steps.h"
#include "game/field_diagram.h"
#include "game/lineup_panels.h"
#include "game/messages.h"
#include "game/ratings.h"
#include "game/tallies.h"
#include "managers/manage.h"
#include "managers/pitching_changes.h"
#include "platform/platform.h"
#include "shell/documentation.h"
#include "stats/box_score.h"
#include "stats/score_card.h"
#include "toolkit/picture.h"
#include "toolkit/screen.h"
#include "toolkit/viewer.h"
#include "toolkit/windows.h"

namespace {

bool Shown() { return Geo.GfxOn && Disp.DisplayOn; }

void ShowDocumentation() {
  PushScreen();
  if (Shown()) WinGfxMode0();
  SpawnDoc();
  if (Shown()) WinGfxMode5();
  PopScreen();
}

void ShowScoreCardSoFar() {
  PushScreen();
  ShowScoreCard();
  PopScreen();
  if (Shown()) WinGfxRefresh();
}

void ShowBoxScoreSoFar() {
  BoxScore();  // writes "~BOX.PRN" in the write folder
  if (Shown()) WinGfxMode0();
  PushScreen();
  ListFile(Cfg.WritePath + "~BOX.PRN");
  PopScreen();
  if (Shown()) WinGfxMode5();
}

// The batting side starts a reliever throwing for its next turn in the field; nobody comes in.
void CallTheBullpen() {
  ClrKeys();
  int32_t newSlot = 0;
  BULL1(newSlot, Sit.it, 0, TrueVal);
  if (Shown()) WinGfxRefresh();
}

// The pitching change of the fielding side; nobody coming in logs and announces nothing.
void PitchingChange() {
  const int32_t id = Sit.id;
  if (Sit.AutoManager[id] == FalseVal) ClrKeys();
  const int32_t departing = Sit.ip;
  BULL1(Sit.MoundSlot, id, 0, FalseVal);
  if (Shown() && Disp.DelayLevel > 0) WinGfxRefresh();
  if (Sit.MoundSlot == 0) {
    Flags.VisitMound = FalseVal;
    return;
  }
  Sit.DblSwitchOffer = TrueVal;
  AddPlay(Sit.it, Sit.ip, "A", "[Relief] ");
  if (Disp.DisplayOn) {
    MsgLine("26", "0", "0", "01", departing, id, 0, 0);
    MsgLine("26", "0", "0", "02", Sit.ip, id, 0, 0);
    PrintPBP(true, false);
    Defens(0);
    BatOrder();
    BaseRunners();
    if (Geo.GfxOn) WinGfxRefresh();
    plat::SleepMs(800 * Disp.DelayLevel);
    Sit.CommentCount = 0;
  }
  Sit.CreditPositions = TrueVal;
  if (Sit.ip >= 1 && Sit.ip <= MaxPlayerSlot) Tally.PosPlayed[Sit.ip][id][1] = 1;
  Flags.VisitMound = FalseVal;
}

}  // namespace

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

  if (Sit.ViewDoc != FalseVal) {
    ShowDocumentation();
  } else if (Sit.ViewScoreCard != FalseVal) {
    ShowScoreCardSoFar();
  } else if (Sit.ViewBoxScore != FalseVal) {
    ShowBoxScoreSoFar();
  } else if (Flags.CallBullpen != FalseVal) {
    CallTheBullpen();
  } else if (Flags.VisitMound != FalseVal) {
    PitchingChange();
  } else {
    // The substitution and lineup screens (pinch runner, pinch hitter, lineup changes, lineup
    // views, position swaps) belong to the managers and are not offered yet: their requests are
    // dropped and the pass goes on, so a request raised at every consultation cannot hold the
    // batter at his introduction for ever.
    Flags.PinchRun = Flags.PinchHit = Flags.PlayerSub = Flags.SwapPositions = FalseVal;
    Flags.ViewHomeLineup = Flags.ViewVisLineup = FalseVal;
    return PassStep::PrePitch;
  }
  return PassStep::Introduction;
}
