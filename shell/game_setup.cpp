// Game set-up for two teams known in advance: the team and game tables cleared, both teams
// loaded with their league averages and park factors, the computer's starting pitchers,
// lineups and batting orders, the designated-hitter, automatic-runner and platoon rules in
// that order; in a run with a managed-team list the "Manual Manage Options" screens of the
// user's teams (another starter, the lineup screen, the opponent's lineup); then the lineup
// snapshot, ready for PlayGame.
// The teams picked from the menu are set up by the team picker (shell/team_picker.cpp).
#include "shell/game_setup.h"

#include "common/text.h"
#include "common/display.h"
#include "common/game_state.h"
#include "common/settings.h"
#include "common/tallies.h"
#include "common/team_tables.h"
#include "common/truth.h"
#include "model/ratings.h"
#include "model/tallies.h"
#include "game/team_file.h"
#include "managers/def_dialog.h"
#include "managers/lineup_screen.h"
#include "managers/lineups.h"
#include "managers/pitcher_picker.h"
#include "managers/rotation.h"
#include "managers/pitching_changes.h"
#include "platform/console.h"
#include "platform/input.h"
#include "shell/dh_rules.h"
#include "shell/managed_teams.h"
#include "shell/program_entry.h"
#include "shell/text_util.h"
#include "shell/quit.h"
#include "stats/end_of_game_stats.h"
#include "stats/stat_set.h"
#include "game/field_diagram.h"
#include "toolkit/format.h"
#include "toolkit/forms.h"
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

// Starters, lineups, rules and batting orders of the computer.
void PrepareGame() {
  SetNormLeague();
  GameStarters();
  // A rule letter that names no rule leaves the designated hitter as the two lineups were
  // loaded: in use when neither team file bats its pitcher.
  Sit.DHInUse = Flag(PlaysWithDH(1) && PlaysWithDH(2));
  ComputerLineups();
}

// The snapshot and the game's switches.
void FinishGameSetup() {
  StartSnap();
  ArmFactor(1);
  ArmFactor(2);
  Sit.AutoManager[1] = TrueVal;
  Sit.AutoManager[2] = TrueVal;
  Sit.it = 1;
  Sit.id = 2;
}

void ClearScreen() {
  con::SetColor(ColorAttr(15, 3));
  ClearVisibleScreen();
}

// One team's starter in the "Manual Manage Options" window: his name, rest, hand and season
// line from the team file, then his figures in the statistics set.
void StarterBlock(int32_t team, int32_t row, bool managed) {
  const int32_t r = Geo.OriginRow, c = Geo.OriginCol;
  const int32_t attr = managed ? Colors.AttrWindow : Colors.AttrDim;
  const std::string name = RTrim(Teams.TeamName[team]);
  QPrint(r + row, c + 12, managed ? "Scheduled to start for YOUR " + name + ":" : "Starting for " + name + ":", attr);
  QPrint(r + row + 1, c + 15, "                           W  L   ERA", attr);
  const int32_t p = Tally.CurPitcher[team];
  if (p < 1 || p > MaxPitcherSlot) return;
  std::string line(38, ' ');
  auto put = [&](int32_t col, const std::string& text) { line.replace(static_cast<size_t>(col - 1), text.size(), text); };
  put(1, PadRight(FullName(Teams.PlayerName[p][team]), 20));
  const int32_t rest = IsSetText(Cfg.StatSetName) && Cfg.DaysOffRule != FalseVal ? RestNeeded(p, team) : 0;
  if (rest != 0) put(22, FormatLong(rest, "#"));
  put(24, PadRight(Teams.Hand[p][team], 1));
  put(27, FormatLong(Teams.DatFldW[p][team], "##"));
  put(30, FormatLong(Teams.DatSbL[p][team], "##"));
  put(33, FormatNum(static_cast<float>(Teams.DatRbiEra[p][team]) / 100.0f, "#0.##"));
  QPrint(r + row + 2, c + 15, line, attr);
  int32_t wins = 0, losses = 0, saves = 0;
  float era = 0.0f;
  PitSimStats(team, p, wins, losses, saves, era);
  std::string sim(38, ' ');
  sim.replace(26, 2, FormatLong(wins, "##"));
  sim.replace(29, 2, FormatLong(losses, "##"));
  sim.replace(32, 5, FormatNum(era, "#0.##"));
  QPrint(r + row + 3, c + 15, sim + " [SIM]", attr);
}

// "Manual Manage Options" of a team the user manages: both starters, the chance to start
// another pitcher, and the team's lineup screen.
void ManualManageOptions(int32_t team) {
  Sit.ManagedGame = TrueVal;
  ClearScreen();
  const int32_t r = Geo.OriginRow, c = Geo.OriginCol;
  DispWindow(r + 4, c + 10, r + 21, c + 70, Colors.AttrWindow, "Manual Manage Options", "", 1, 0, 1);
  QPrint(r + 6, c + 12, Sched.SchDate, Colors.AttrDim);
  if (Sched.GamesToPlay != 0)
    QPrint(r + 6, c + 28,
           " This is game  " + std::to_string(Sched.GamesPlayed + 1) + " of " + std::to_string(Sched.GamesToPlay),
           Colors.AttrDim);
  const int32_t other = 3 - team;
  StarterBlock(team, team == 1 ? 8 : 13, true);
  StarterBlock(other, other == 1 ? 8 : 13, false);
  QPrint(r + 19, c + 12, "Want to change your starting pitcher? [y/N]", Colors.AttrWindow);
  con::SetCursor(r + 19, c + 56);
  if (YesNo(Colors.InputFg, Colors.InputBg, Colors.WindowFg, Colors.WindowBg, "N") == "Y") {
    int32_t slot = 0;
    while (slot == 0) PickPitcher(team, 4, slot);
    Tally.CurPitcher[team] = slot;
    Tally.np[team] = 1;
    Tally.iyp[1][team] = slot;
    ArmFactor(team);
    // The designated-hitter arrangement is rebuilt around the new starter.
    SetDH();
    SetAutoRunner();
  }
  PreGameLineup(team);
}

// The managed-team screens of a run with a managed-team list, the opponent's lineup when one
// team is the user's, and how the game is shown.
void ManagedTeamScreens() {
  for (int32_t team = 1; team <= 2; ++team)
    if (InManagedList[team] != FalseVal) ManualManageOptions(team);
  if ((InManagedList[1] != FalseVal) != (InManagedList[2] != FalseVal)) {
    const int32_t opponent = InManagedList[1] != FalseVal ? 2 : 1;
    const int32_t r = Geo.OriginRow, c = Geo.OriginCol;
    DispWindow(r + 11, c + 21, r + 15, c + 65, Colors.AttrWindow, "", "", 0, 0, 0);
    QPrint(r + 13, c + 23, " Want to access your opponent's lineup? ", Colors.AttrWindow);
    con::SetCursor(r + 13, c + 63);
    if (YesNo(7, 0, Colors.WindowFg, Colors.WindowBg, "N") == "Y") {
      ClearScreen();
      PreGameLineup(opponent);
    }
  }
  if (Sit.ManagedGame == FalseVal) {
    Disp.DisplayOn = !(Cfg.PauseGame == "N" && Cfg.PauseDate == "N");
    if (Flow.PrevManagedGame != FalseVal) {
      Flow.PrevManagedGame = FalseVal;
      Sit.FreshScreen = TrueVal;
    }
  } else {
    Disp.DisplayOn = true;
    Sit.FreshScreen = TrueVal;
    Disp.SpokenPBP = true;
  }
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
  if (Cfg.ManagedCount != 0) ManagedTeamScreens();
  FinishGameSetup();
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

void PreGameLineup(int32_t team) {
  int32_t exitKey = 0, count = 0;
  FormField& f = Form;
  do {
    int32_t changed = FalseVal;
    LineUp(team, changed);
    DefDialogAsk(exitKey, count, f.FldLen, f.FldRow, f.FldCol, f.FldType, f.FldLabel, f.FldLblRow, f.FldLblCol,
                 f.FldValue);
  } while (exitKey == KeyF3);
  if (f.FldValue[1] == "Y") {
    ClearScreen();
    DefDialog(4, team);
  }
  con::SetCursor(1, 1);
  con::SetCursorVisible(false);
}

void PreGame() {
  // The same teams again: their starting lineups back and a fresh game's tallies.
  RESTFRSNAP();
  ClearGameStats();
  PrepareGame();
  FinishGameSetup();
  Sit.FreshScreen = TrueVal;
}
