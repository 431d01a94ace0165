// The managing step of a pass: the computer manager's decisions, one play request at a time,
// the pass's die, the infield-in notice, and at most one managing action (documentation, score
// card, box score, the bullpen call, the pitching change with the computer's double switch,
// pinch runners and pinch hitters, the lineup screen's substitutions, the lineup views, the
// position swap). Every action sends the pass back to the batter's introduction.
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
#include "game/status_panels.h"
#include "common/text.h"
#include "model/messages.h"
#include "model/model.h"
#include "model/ratings.h"
#include "model/tallies.h"
#include "managers/bullpen_screen.h"
#include "managers/def_dialog.h"
#include "managers/double_switch.h"
#include "managers/lineup_screen.h"
#include "managers/manage.h"
#include "managers/pinch_hitters.h"
#include "managers/pinch_runners.h"
#include "managers/pitching_changes.h"
#include "platform/platform.h"
#include "stats/box_score.h"
#include "stats/score_card.h"
#include "toolkit/menubar.h"
#include "toolkit/pickers.h"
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

// The batting side's pitcher has left the game for a pinch runner or hitter, who now stands in
// the batting slot. Under the warm-up rule a person's side needs its next pitcher ready: when
// the newcomer is one of the staff himself he will pitch (just started throwing), otherwise the
// person is asked to start someone throwing.
void PitcherLeftTheBattingOrder(int32_t slot) {
  const int32_t it = Sit.it;
  if (Teams.PosCode[slot][it] != 1 || Cfg.WarmupRule == FalseVal || Sit.AutoManager[it] != FalseVal) return;
  const int32_t f = FindPlayer(10, Teams.StaffEnd[it], it, Teams.PlayerName[slot][it], 0);
  if (f != 0) {
    Tally.WarmUp[f][it] = 1;
    Tally.CurPitcher[it] = f;
  } else {
    BullpenPrompt(it);
  }
}

// A pinch runner goes in for a runner: the computer's choice or the person's.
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
  PitcherLeftTheBattingOrder(Sit.RunnerSlot);
}

// A pinch hitter bats for the batter; he stays up until his plate appearance ends.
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
  PitcherLeftTheBattingOrder(Sit.BatterSlot);
}

// The fielding side's lineup screen, then the game screen drawn again around it.
void LineupSubstitutions() {
  const int32_t id = Sit.id;
  int32_t changed = FalseVal;
  PushScreen();
  LineUp(id, changed);
  PopScreen();
  Sit.CreditPositions = TrueVal;
  if (Geo.GfxOn) WinGfxRefresh();
  ScrLineScore(TrueVal, TrueVal);
  BatOrder();
  PutMenuBar(0);
  ShowNorm();
  ShowGameOf();
  ShowPlayerStats();
  Defens(0);
  BaseRunners();
  if (changed != FalseVal) {
    MsgLine("28", "0", "0", "01", 0, id, 0, 0);
    Sit.PauseAfterIntro = TrueVal;
  }
}

// A team's whole roster in a scrollable window: the batting order on top, the pitchers and the
// bench below, until Enter or ESC.
void LineupView(int32_t team) {
  const int32_t r = Geo.OriginRow, c = Geo.OriginCol;
  if (Geo.GfxOn) WinHole(30, r + 1, c + 2, r + 24, c + 79);
  PushScreen();
  DispWindow(r + 1, c + 2, r + 23, c + 77, Colors.AttrWindow, "'" + RTrim(Teams.TeamName[team]) + " Lineup",
             Glyph.PtrLeft + " " + Glyph.PtrRight, 1, 0, 1);
  QPrint(r + 16, c + 77, "\xc1", Colors.AttrWindow);
  QPrint(r + 17, c + 77, Glyph.PtrUp, Colors.AttrWindow);
  QPrint(r + 18, c + 77, Glyph.PtrDown, Colors.AttrWindow);
  QPrint(r + 19, c + 77, "\xc2", Colors.AttrWindow);
  int32_t lastSlot = 0;
  BuildRoster(team, 1, MaxPlayerSlot, TrueVal, lastSlot);
  int32_t rowOff = 0, colOff = 0, key = 0;
  do {
    RosterGrid(1, 10, rowOff, colOff, r + 3, c + 4, 10, 20, 72);
    QPrint(r + 13, c + 3, std::string(26, '\xc4') + " Pitchers and Bench " + std::string(28, '\xc4'),
           Colors.AttrWindow);
    RosterGrid(11, 9, rowOff, colOff, r + 14, c + 4, 0, 20, 72);
    GetScrollKey(key, rowOff, colOff);
  } while (key != KeyEnter && key != KeyEsc);
  Pickers.RosterLines.clear();
  PopScreen();
  if (Geo.GfxOn) {
    WinHoleFill(30);
    WinGfxRefresh();
  }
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

// The infield-in notice of a shown game.
[[gnu::noinline]] void InfieldInNotice() {
  MsgLine("20", "0", "0", "01", 0, Sit.id, 0, 0);
  PrintPBP(true, false);
  plat::SleepMs(800 * Disp.DelayLevel);
  Sit.CommentCount = 0;
}

// True when the pass asks for any managing action (a pinch hitter while one is already up
// included: the action chain drops that request).
bool ActionAsked() {
  return (Sit.ViewDoc | Sit.ViewScoreCard | Sit.ViewBoxScore | Flags.CallBullpen | Flags.VisitMound | Flags.PinchRun |
          Flags.PinchHit | Flags.PlayerSub | Flags.ViewHomeLineup | Flags.ViewVisLineup | Flags.SwapPositions) !=
         FalseVal;
}

// At most one managing action, in their fixed order. Kept out of line: most passes ask for none.
[[gnu::noinline]] PassStep ManagingAction() {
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
  } else if (Flags.PinchRun != FalseVal) {
    PinchRunner();
  } else if (Flags.PinchHit != FalseVal && Sit.PinchHitterUp == FalseVal) {
    PinchHitter();
  } else if (Flags.PlayerSub != FalseVal) {
    LineupSubstitutions();
  } else if (Flags.ViewHomeLineup != FalseVal || Flags.ViewVisLineup != FalseVal) {
    LineupView(Flags.ViewHomeLineup != FalseVal ? 2 : 1);
  } else if (Flags.SwapPositions != FalseVal) {
    SwapFieldersPositions();
  } else {
    // A second pinch hitter for the same plate appearance is not allowed: the request is
    // dropped and the pass goes on, so a request raised at every consultation cannot hold the
    // batter at his introduction for ever.
    Flags.PinchHit = FalseVal;
    return PassStep::PrePitch;
  }
  return PassStep::Introduction;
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
  if (Flags.InfieldTight != FalseVal && Disp.DisplayOn && Disp.DelayLevel > 0) InfieldInNotice();
  return ActionAsked() ? ManagingAction() : PassStep::PrePitch;
}
