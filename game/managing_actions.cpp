// The managing step of a pass: the computer manager's decisions, one play request at a time,
// the pass's die, the infield-in notice, and at most one managing action (documentation, score
// card, box score, the bullpen call, the pitching change with the computer's double switch,
// the computer's pinch runner and pinch hitter, the position swap). Every action sends the
// pass back to the batter's introduction.
#include <string>

#include "common/display.h"
#include "common/game_state.h"
#include "common/random.h"
#include "common/settings.h"
#include "common/tallies.h"
#include "common/team_tables.h"
#include "common/truth.h"
#include "game/driver_steps.h"
#include "game/shell_host.h"
#include "game/field_diagram.h"
#include "game/lineup_panels.h"
#include "game/play_by_play.h"
#include "model/messages.h"
#include "model/ratings.h"
#include "model/tallies.h"
#include "managers/bullpen_screen.h"
#include "managers/def_dialog.h"
#include "managers/double_switch.h"
#include "managers/manage.h"
#include "managers/pinch_hitters.h"
#include "managers/pinch_runners.h"
#include "managers/pitching_changes.h"
#include "platform/platform.h"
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
  Shell().SpawnDoc();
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
  BoxScore();  // writes the work file "~BOX.PRN" of this process
  if (Shown()) WinGfxMode0();
  PushScreen();
  ListFile(BoxWorkPath());
  PopScreen();
  if (Shown()) WinGfxMode5();
}

// The batting side starts a reliever throwing for its next turn in the field; nobody comes in.
void CallTheBullpen() {
  ShowPitchCount(Sit.it);
  ClrKeys();
  int32_t newSlot = 0;
  BULL1(newSlot, Sit.it, 0, TrueVal);
  if (Shown()) WinGfxRefresh();
}

// A fresh arm who can go a while is worth moving the pitcher's place back in the order; in the
// 9th with nobody out a short reliever is not.
bool DoubleSwitchWanted() {
  const int32_t stamina = PitcherStamina(Sit.ip, Sit.id);
  const bool ninthNobodyOut = Sit.Inning == 9 && Sit.Outs == 0;
  if (ninthNobodyOut && stamina < 22) return false;
  if (!ninthNobodyOut && stamina > 32) return true;
  return RND() < 0.5f;
}

// The pitching change of the fielding side; nobody coming in logs and announces nothing.
void PitchingChange() {
  const int32_t id = Sit.id;
  const bool person = Sit.AutoManager[id] == FalseVal;
  if (person) {
    ShowPitchCount(id);
    ClrKeys();
  }
  const int32_t departing = Sit.ip;
  BULL1(Sit.MoundSlot, id, 0, FalseVal);
  if (Shown() && Disp.DelayLevel > 0) WinGfxRefresh();
  if (Sit.MoundSlot == 0) {
    Flags.VisitMound = FalseVal;
    return;
  }
  // The lineup screen offers a person's side without the designated hitter a double switch.
  if (person && Sit.DHInUse == FalseVal) Sit.DblSwitchOffer = TrueVal;
  AddPlay(Sit.it, Sit.ip, "A", "[Relief] ");
  int32_t switched = FalseVal, pitcherSlot = 0, benchSlot = 0;
  if (Sit.AutoManager[id] != FalseVal && Cfg.NoDoubleSwitch == FalseVal && Sit.DHInUse == FalseVal &&
      DoubleSwitchWanted()) {
    DoubleSwitch(switched, pitcherSlot, benchSlot);
    if (switched != FalseVal) Dbg.DbgDblSw += 1;
  }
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
    if (switched != FalseVal) {
      MsgLine("20", "0", "0", "04", 0, id, 0, 0);
      MsgLine("20", "0", "0", "05", pitcherSlot, id, benchSlot, id);
      PrintPBP(true, false);
      plat::SleepMs(800 * Disp.DelayLevel);
      Sit.CommentCount = 0;
    }
  }
  Sit.CreditPositions = TrueVal;
  if (Sit.ip >= 1 && Sit.ip <= MaxPlayerSlot) Tally.PosPlayed[Sit.ip][id][1] = 1;
  Flags.VisitMound = FalseVal;
}

// The computer's pinch runner goes in for the runner it named; a person's side is not offered
// the bench screen yet.
void PinchRunner() {
  const int32_t it = Sit.it;
  PinchR(Sit.SubSlot, Sit.RunnerSlot);
  if (Disp.DisplayOn) {
    BatOrder();
    BaseRunners();
  }
  if (Sit.SubSlot == 0) return;
  if (Shown()) WinGfxRefresh();
  if (Disp.DelayLevel != 0) {
    MsgLine("27", "0", "0", "03", 0, it, 0, 0);
    MsgLine("27", "0", "0", "04", Sit.RunnerSlot, it, Sit.SubSlot, it);
    Sit.PauseAfterIntro = TrueVal;
  }
  Sit.PinchEntered = TrueVal;
  const int32_t reference = Teams.RefPtr[Sit.RunnerSlot][it];
  if (reference >= 0 && reference <= MaxPlayerSlot) Tally.PosPlayed[reference][it][12] = 1;
  Dbg.DbgPRun += 1;
}

// The computer's pinch hitter bats for the batter; he stays up until his plate appearance ends.
void PinchHitter() {
  const int32_t it = Sit.it;
  PinchH(Sit.SubSlot);
  if (Disp.DisplayOn) BatOrder();
  if (Sit.SubSlot == 0) return;
  if (Shown()) WinGfxRefresh();
  if (Disp.DelayLevel != 0) {
    MsgLine("27", "0", "0", "01", 0, it, 0, 0);
    MsgLine("27", "0", "0", "02", Sit.BatterSlot, it, Sit.SubSlot, it);
    Sit.PauseAfterIntro = TrueVal;
  }
  Sit.PinchHitterUp = TrueVal;
  Sit.PinchEntered = TrueVal;
  const int32_t reference = Teams.RefPtr[Sit.BatterSlot][it];
  if (reference >= 0 && reference <= MaxPlayerSlot) Tally.PosPlayed[reference][it][11] = 1;
}

// The fielding side swaps the positions of two of its players.
void SwapFieldersPositions() {
  PushScreen();
  DefDialog(3, Sit.id);
  PopScreen();
  if (Geo.GfxOn) WinGfxRefresh();
  Sit.CreditPositions = TrueVal;
  BatOrder();
  Defens(0);
  BaseRunners();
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
  } else if (Flags.PinchRun != FalseVal && Sit.AutoManager[Sit.it] != FalseVal) {
    PinchRunner();
  } else if (Flags.PinchHit != FalseVal && Sit.PinchHitterUp == FalseVal && Sit.AutoManager[Sit.it] != FalseVal) {
    PinchHitter();
  } else if (Flags.SwapPositions != FalseVal) {
    SwapFieldersPositions();
  } else {
    // The person's substitution and lineup screens (pinch runner, pinch hitter, lineup changes,
    // lineup views) are not offered yet, and a second pinch hitter for the same plate
    // appearance is not allowed: those requests are dropped and the pass goes on, so a request
    // raised at every consultation cannot hold the batter at his introduction for ever.
    Flags.PinchRun = Flags.PinchHit = Flags.PlayerSub = FalseVal;
    Flags.ViewHomeLineup = Flags.ViewVisLineup = FalseVal;
    return PassStep::PrePitch;
  }
  return PassStep::Introduction;
}
