// Game set-up for two teams known in advance: the team and game tables cleared, both teams
// loaded with their league averages and park factors, the computer's starting pitchers,
// lineups and batting orders, the designated-hitter, automatic-runner and platoon rules in
// that order, and the lineup snapshot, ready for PlayGame with both sides computer-managed.
// The teams picked from the menu are set up by the team picker (shell/team_picker.cpp).
#include "shell/game_setup.h"

#include "common/display.h"
#include "common/game_state.h"
#include "common/settings.h"
#include "common/team_tables.h"
#include "common/truth.h"
#include "model/ratings.h"
#include "model/tallies.h"
#include "game/team_file.h"
#include "managers/lineups.h"
#include "managers/pitching_changes.h"
#include "platform/console.h"
#include "platform/input.h"
#include "shell/dh_rules.h"
#include "shell/managed_teams.h"
#include "shell/quit.h"
#include "stats/stat_set.h"
#include "game/field_diagram.h"
#include "toolkit/picture.h"
#include "toolkit/screen.h"
#include "toolkit/viewer.h"
#include "toolkit/windows.h"

int32_t InManagedList[3] = {FalseVal, FalseVal, FalseVal};

namespace {

// A lineup as loaded plays with a designated hitter when it has no pitcher's place.
bool PlaysWithDH(int32_t team) {
  for (int32_t slot = 1; slot <= 9; ++slot)
    if (Teams.PosCode[slot][team] == 1) return false;
  return true;
}

void FindManagedTeams() {
  for (int32_t team = 0; team <= 2; ++team) InManagedList[team] = FalseVal;
  if (Cfg.ManagedCount == 0) return;
  for (int32_t team = 1; team <= 2; ++team) InManagedList[team] = IsManagedTeam(Teams.TeamFileName[team]);
}

// Before a manually managed game of a run that is under way, the user may stop here; the
// program then ends.
void OfferQuitBeforeManagedGame() {
  if ((InManagedList[1] == FalseVal && InManagedList[2] == FalseVal) || Sched.GamesPlayed < 1) return;
  const int32_t r = Geo.OriginRow, c = Geo.OriginCol;
  DispWindow(r + 19, c + 21, r + 24, c + 63, Colors.AttrWindow, "", "", 0, 0, 1);
  QPrint(r + 21, c + 23, QuoteFix("The next game is 'Manually-Managed'."), Colors.AttrDim);
  QPrint(r + 22, c + 23, QuoteFix("Hit 'Q' if you would like to quit now."), Colors.AttrDim);
  plat::KeyEvent ev;
  for (;;) {
    ev = plat::WaitEvent();
    if (ev.kind == plat::KeyEvent::Key || ev.kind == plat::KeyEvent::Extended) break;
    if (ev.kind == plat::KeyEvent::Mouse && ev.mouseKind == plat::kMousePressed) break;
  }
  int32_t answer = ev.Code();
  if (ev.kind == plat::KeyEvent::Mouse) {
    FlashText(ev.row, ev.col, 1, 2, 100, 0);
    answer = ClickedChar(ev);
  }
  if (answer == 'Q' || answer == 'q') {
    if (IsSetText(Cfg.StatSetName)) SaveStats();
    ExitProgram();
  }
}

// Starters, lineups, rules and batting orders, the snapshot and the game's switches.
void PrepareGame() {
  SetNormLeague();
  GameStarters();
  // A rule letter that names no rule leaves the designated hitter as the two lineups were
  // loaded: in use when neither team file bats its pitcher.
  Sit.DHInUse = Flag(PlaysWithDH(1) && PlaysWithDH(2));
  ComputerLineups();
  StartSnap();
  ArmFactor(1);
  ArmFactor(2);
  Sit.AutoManager[1] = TrueVal;
  Sit.AutoManager[2] = TrueVal;
  Sit.FreshScreen = TrueVal;
  Sit.it = 1;
  Sit.id = 2;
}

}  // namespace

void ComputerLineups() {
  // The teams the user manages keep the lineups and batting orders the user gives them.
  for (int32_t team = 1; team <= 2; ++team) {
    int32_t changed = FalseVal;
    if (InManagedList[team] == FalseVal && Cfg.AutoLineupFlag[team] != FalseVal) AUTOLINEUP(team, changed);
    Flow.AutoLineupChanged[team] = changed;
  }
  SetDH();
  SetAutoRunner();
  SetupPlatoon();
  for (int32_t team = 1; team <= 2; ++team) {
    if (InManagedList[team] != FalseVal) continue;
    const std::string& order = Cfg.OptBatOrder[team];
    // A team without a batting-order letter keeps the order its file gives.
    if (order == "Y" || order == "F" || (order == "C" && Flow.AutoLineupChanged[team] != FalseVal))
      AdjustBO(team);
  }
}

bool GameSetup(const std::string& visitorFile, const std::string& homeFile) {
  ClearTeams();
  ClearGameStats();
  Flow.PrevManagedGame = Sit.ManagedGame;
  Sit.ManagedGame = FalseVal;
  Flow.LastParkPhoto = Cfg.ParkPhoto;
  Cfg.ParkPhoto = Cfg.FieldPhoto;
  Teams.TeamFileName[1] = visitorFile;
  Teams.TeamFileName[2] = homeFile;
  for (int32_t team = 0; team <= 2; ++team) {
    for (int32_t slot = 0; slot <= MaxPlayerSlot; ++slot) Teams.SameLastName[slot][team] = FalseVal;
    Teams.ParkPE1[team] = Teams.ParkPE2[team] = 0.0f;
    Teams.ParkBat[team] = Teams.ParkPit[team] = 0.0f;
  }
  for (int32_t team = 1; team <= 2; ++team) {
    if (!LoadTeam(team)) return false;
  }
  if (Cfg.ParkEffects == "Y") ParkFactors();
  FindManagedTeams();
  OfferQuitBeforeManagedGame();
  PrepareGame();
  // A run with a managed-team list: the managed game is shown in full, the others as the run
  // started them. (The screens on which the user changes a managed team's starter and lineup
  // belong to the human manager.)
  if (Cfg.ManagedCount != 0) {
    Sit.ManagedGame = Flag(InManagedList[1] != FalseVal || InManagedList[2] != FalseVal);
    if (Sit.ManagedGame == FalseVal) {
      Disp.DisplayOn = !(Cfg.PauseGame == "N" && Cfg.PauseDate == "N");
      if (Flow.PrevManagedGame != FalseVal) Flow.PrevManagedGame = FalseVal;
    } else {
      Disp.DisplayOn = true;
      Disp.SpokenPBP = true;
    }
    Sit.FreshScreen = TrueVal;
  }
  // The game's park photograph, when it is another than the last one or a managed game is
  // shown in full.
  if ((Pic.PhotoLost != FalseVal || Geo.GfxOn) && Disp.DisplayOn &&
      (Cfg.ParkPhoto != Flow.LastParkPhoto || Sit.ManagedGame != FalseVal)) {
    Flow.LastParkPhoto = Cfg.ParkPhoto;
    ClearScreenIn(Colors.SchemeFg, Colors.SchemeBg);
    if (!Cfg.ParkPhoto.empty()) FindParkPhoto();
    ShowParkPhoto();
  }
  return true;
}

void PreGame() {
  // The same teams again: their starting lineups back and a fresh game's tallies.
  RESTFRSNAP();
  ClearGameStats();
  PrepareGame();
}
