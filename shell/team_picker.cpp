// The teams-picked branch of the game set-up (a manual game or a two-team run from the menu, and
// a manual game named on the command line): the team picker, the loading of the two picked
// teams and the pre-game steps (starters, rules, the lineup screens of the person's sides, the
// preference forms and the start window) before the game driver takes over.
#include "shell/team_picker.h"

#include "common/text.h"
#include "common/display.h"
#include "common/game_state.h"
#include "common/scoped_value.h"
#include "common/settings.h"
#include "common/tallies.h"
#include "common/team_tables.h"
#include "common/truth.h"
#include "model/ratings.h"
#include "model/tallies.h"
#include "game/field_diagram.h"
#include "game/team_file.h"
#include "managers/lineups.h"
#include "managers/pitcher_picker.h"
#include "managers/rotation.h"
#include "platform/console.h"
#include "platform/files.h"
#include "platform/platform.h"
#include "shell/dh_rules.h"
#include "shell/file_manager.h"
#include "shell/game_setup.h"
#include "shell/more_options_form.h"
#include "shell/outside_programs.h"
#include "shell/preferences_form.h"
#include "shell/quit.h"
#include "shell/text_util.h"
#include "shell/two_team_form.h"
#include "toolkit/picture.h"
#include "toolkit/pickers.h"
#include "toolkit/screen.h"
#include "toolkit/viewer.h"
#include "toolkit/windows.h"

PickedTeams Picked;

namespace {

constexpr int32_t MaxPickedFiles = 1500;  // entries of the picker's list

void ClearScreen() {
  con::SetColor(ColorAttr(15, 3));
  ClearVisibleScreen();
}

// The "Simulation Options" form of a two-team run, its answers copied into the settings.
void TwoTeamOptions() {
  ClearScreen();
  int32_t count = 0, start = 1;
  FormField f;
  TwoTeamForm(5, count, f.FldLen, f.FldRow, f.FldCol, f.FldType, f.FldLabel, f.FldLblRow, f.FldLblCol, f.FldValue);
  TwoTeamInput(count, start, f.FldLen, f.FldRow, f.FldCol, f.FldType, f.FldLabel, f.FldLblRow, f.FldLblCol,
               f.FldValue);
  const int32_t games = static_cast<int32_t>(std::stol(f.FldValue[1]));
  Sched.RepeatCount = games;
  Sched.GamesToPlay = games;
  Cfg.AutoLineupFlag[1] = Flag(f.FldValue[2] == "Y");
  Cfg.AutoLineupFlag[2] = Flag(f.FldValue[3] == "Y");
  Cfg.OptBatOrder[1] = f.FldValue[4];
  Cfg.OptBatOrder[2] = f.FldValue[5];
  Cfg.DHRule = f.FldValue[6];
  Cfg.AutoRunnerRule = f.FldValue[7];
  Cfg.SpotStarters = f.FldValue[8];
}

// The starter a manual game's options name ("/VP:", "/HP:"): the n-th pitcher of the staff. A
// value that names nobody of the staff gives 0, and the person picks the starter instead.
int32_t GivenStarter(const std::string& value, int32_t team) {
  const std::string n = RTrim(value);
  if (n.empty() || n.size() > 2 || n.find_first_not_of("0123456789") != std::string::npos) return 0;
  const int32_t place = std::stoi(n);
  if (place < 1 || place > Teams.StaffEnd[team] - 9) return 0;
  return 9 + place;
}

// The designated-hitter and automatic-runner questions of a manual game; a game named on the
// command line asks nothing and takes the suggested rules where its options gave none.
void AskManualRules() {
  if (Flow.CmdLineGame != FalseVal) {
    if (Cfg.DHRule.empty()) Cfg.DHRule = DHDefault();
    if (Cfg.AutoRunnerRule.empty()) Cfg.AutoRunnerRule = AutoRunnerDefault();
    return;
  }
  const int32_t r = Geo.OriginRow, c = Geo.OriginCol;
  DispWindow(r + 13, c + 22, r + 15, c + 56, Colors.AttrWindow, "", "", 1, 0, 0);
  QPrint(r + 14, c + 23, " Use Designated Hitter? [y/N] ", Colors.AttrDim);
  con::SetCursor(r + 14, c + 53);
  Cfg.DHRule = YesNo(Colors.InputFg, Colors.InputBg, Colors.WindowFg, Colors.WindowBg, DHDefault());
  DispWindow(r + 15, c + 22, r + 17, c + 56, Colors.AttrWindow, "", "", 1, 0, 0);
  QPrint(r + 16, c + 23, " Use Automatic Runner? [Y/N] ", Colors.AttrDim);
  con::SetCursor(r + 16, c + 52);
  Cfg.AutoRunnerRule = YesNo(Colors.InputFg, Colors.InputBg, Colors.WindowFg, Colors.WindowBg, AutoRunnerDefault());
  plat::SleepMs(50);
}

// The window before the first pitch of a game a person manages: the keys of the strategy
// window of each human side, and whether two players conceal their strategy.
void StartWindow() {
  const int32_t r = Geo.OriginRow, c = Geo.OriginCol;
  DispWindow(r + 14, c + 7, r + 22, c + 77, Colors.AttrWindow, "", "", 1, 0, 1);
  Flow.ShowStrategy = TrueVal;
  std::string visitorKey = "V", homeKey = "H";
  int32_t row = r + 15;
  if (Sit.AutoManager[1] == FalseVal && Sit.AutoManager[2] == FalseVal) {
    QPrint(row, c + 9, "The computer is not managing either team.", Colors.AttrWindow);
    QPrint(row + 1, c + 9, "Are there two players involved here?", Colors.AttrWindow);
    QPrint(row + 2, c + 9, "[i.e., do you need to conceal your strategy?] [y/N] ", Colors.AttrWindow);
    con::SetCursor(r + 17, c + 61);
    if (YesNo(Colors.InputFg, Colors.InputBg, Colors.WindowFg, Colors.WindowBg, "N") == "Y") {
      Flow.RevealStrategy = FalseVal;
      Flow.ShowStrategy = FalseVal;
      visitorKey = "S";
      homeKey = "5";
    }
    row += 3;
  }
  if (Sit.AutoManager[1] == FalseVal)
    QPrint(row++, c + 9, "Visiting team: Press \"" + visitorKey + "\" to pop up Strategy window.", Colors.AttrWindow);
  if (Sit.AutoManager[2] == FalseVal)
    QPrint(row++, c + 9, "Home team    : Press \"" + homeKey + "\" to pop up Strategy window.", Colors.AttrWindow);
  QPrint(row + 1, c + 9, "Tip: Click on any empty area on the bottom row of screen to pitch.", Colors.AttrWindow);
  QPrint(r + 22, c + 28, "\xb4 Hit/Click Any Key to Begin \xc3", Colors.AttrWindow);
  con::SetColor(ColorAttr(Colors.WindowFg, Colors.WindowBg));
  con::SetCursor(1, 1);
  con::SetCursorVisible(false);
}

}  // namespace

ShellStep LoadPickedTeams() {
  for (int32_t team = 0; team <= 2; ++team) {
    for (int32_t slot = 0; slot <= MaxPlayerSlot; ++slot) Teams.SameLastName[slot][team] = FalseVal;
    Teams.ParkPE1[team] = Teams.ParkPE2[team] = 0.0f;
    Teams.ParkBat[team] = Teams.ParkPit[team] = 0.0f;
  }
  {
    // Each team loads from the folder it was picked in; the data folder stays the user's.
    const ScopedValue<std::string> dataPath(Cfg.DataPath);
    for (int32_t team = 1; team <= 2; ++team) {
      if (IsSetText(Picked.TeamDir[team])) Cfg.DataPath = Picked.TeamDir[team];
      if (!LoadTeam(team)) return ShellStep::AbortLoad;
    }
    if (Cfg.ParkEffects == "Y") ParkFactors();
  }
  // The double line covers the picker's footer text.
  if (Flow.CmdLineGame == FalseVal) {
    const int32_t top = 1 + (Geo.ConsoleRows - 20) / 5;
    const int32_t bottom = Geo.ConsoleRows - top;
    const int32_t left = (Geo.ConsoleCols - 78) / 2;
    QPrint(bottom, left + 9, std::string(48, '\xcd'), Colors.AttrWindow);
  }
  return PickedPreGame();
}

ShellStep PickedPreGame() {
  con::SetColor(ColorAttr(Colors.WindowFg, Colors.WindowBg));
  const bool manual = Cfg.ModeLetter == "M";
  const bool fromCommandLine = Flow.CmdLineGame != FalseVal;
  // Starting pitchers: in a manual game the one the options name or the person's pick, in a
  // two-team run the first man of the rotation the person sets up. Without one the set-up
  // starts over.
  for (int32_t team = 1; team <= 2; ++team) {
    int32_t slot = 0;
    if (manual) {
      slot = GivenStarter(team == 1 ? Cfg.VisStarter : Cfg.HomeStarter, team);
      if (slot == 0) PickPitcher(team, 2, slot);
    } else {
      ClearScreen();
      UserRotation(team, slot);
      Cfg.VisStarter.clear();
      Cfg.HomeStarter.clear();
    }
    if (slot == 0) {
      ClearScreen();
      if (!fromCommandLine) return ShellStep::TeamPicker;
      // The game the command line named is given up; the main menu offers the rest.
      Flow.CmdLineGame = FalseVal;
      return ShellStep::MenuLoop;
    }
    Tally.CurPitcher[team] = slot;
    Tally.np[team] = 1;
    Tally.iyp[1][team] = slot;
    ArmFactor(team);
  }
  if (manual) {
    AskManualRules();
  } else {
    TwoTeamOptions();
  }
  con::SetColor(ColorAttr(Colors.WindowFg, Colors.WindowBg));
  SetDH();
  SetAutoRunner();
  SetupPlatoon();
  // The lineup screen of each side a person manages whose lineup the computer does not make.
  for (int32_t team = 1; team <= 2; ++team) {
    if (Sit.AutoManager[team] != FalseVal) continue;
    if (Cfg.AutoLineupFlag[team] != FalseVal && Cfg.ForceLineup == FalseVal) continue;
    ClearScreen();
    PreGameLineup(team);
  }
  StartSnap();
  Sit.it = 1;
  Sit.id = 2;
  if (!manual) {
    // Normalisation, focusing, the pauses and the delay of the run.
    BothComputer();
    Disp.SoundEffects = false;
    ClearScreen();
    {
      int32_t count = 0;
      FormField& f = Form;
      MoreSimOptions(6, count, f.FldLen, f.FldRow, f.FldCol, f.FldType, f.FldLabel, f.FldLblRow, f.FldLblCol,
                     f.FldValue);
    }
    SetNormLeague();
    Sit.FreshScreen = TrueVal;
    Disp.DisplayOn = !(Disp.DelayLevel == 0 && Cfg.PauseGame == "N" && Cfg.PauseDate == "N");
    return ShellStep::PlayGame;
  }
  if (!fromCommandLine) {
    Disp.DelayLevel = Cfg.MModeDelay < 2 ? 3 : Cfg.MModeDelay;
    ClearScreen();
    int32_t count = 0;
    FormField& f = Form;
    HandlePrefs(count, f.FldLen, f.FldRow, f.FldCol, f.FldType, f.FldLabel, f.FldLblRow, f.FldLblCol, f.FldValue);
    // The park photograph chosen on the form, except on the classic 80 x 25 console.
    Geo.GfxOn = false;
    if (Geo.ConsoleRows != 25 && Geo.ConsoleCols != 80 && IsSetText(Cfg.ParkPhoto) && Cfg.ParkPhoto != "--NONE--") {
      if (Sit.AutoManager[1] == FalseVal || Sit.AutoManager[2] == FalseVal)
        QPrint(Geo.OriginRow + 17, Geo.OriginCol + 20, " One moment please, stretching photograph... ", Colors.AttrWindow);
      FindParkPhoto();
    }
  }
  SetNormLeague();
  Sit.FreshScreen = TrueVal;
  Disp.DisplayOn = true;
  const bool aPersonManages = Sit.AutoManager[1] == FalseVal || Sit.AutoManager[2] == FalseVal;
  if (fromCommandLine || !aPersonManages) {
    ShowParkPhoto();
    return ShellStep::PlayGame;
  }
  StartWindow();
  ShowParkPhoto();
  Pause();
  return ShellStep::PlayGame;
}

namespace {

// The picker's rectangle: centred on the console, rows 2 to 23 and columns 1 to 79 on 80 x 25.
struct PickerFrame {
  int32_t top, bottom, left, right;
};
PickerFrame Frame() {
  const int32_t top = 1 + (Geo.ConsoleRows - 20) / 5;
  const int32_t left = (Geo.ConsoleCols - 78) / 2;
  return {top, Geo.ConsoleRows - top, left, Geo.ConsoleCols - left};
}

const char* const VisitorFooter = "  Dbl-click (or Enter) VISITING TEAM ";
const char* const HomeFooter = "  Dbl-click (or Enter) HOME TEAM     ";

// The footer's team words found by reading the bottom row back, recoloured yellow on blue.
void MarkFooterWords(const PickerFrame& f, int32_t cells) {
  const std::string row = con::RowBytes(f.bottom);
  size_t at = row.find("VISIT");
  if (at == std::string::npos) at = row.find("HOME");
  if (at != std::string::npos) ChangeColor(f.bottom, static_cast<int32_t>(at) + 1, cells, ColorAttr(14, 1));
}

// The two panes: the folder pane on the right, the team files on the left; the active pane has
// the double frame.
void DrawPanes(const PickerFrame& f, bool folderActive, int32_t picked) {
  DispWindow(f.top, f.right - 20, f.bottom, f.right, Colors.AttrWindow, "Dbl-click folder", "", 0,
             folderActive ? 1 : 0, 0);
  DispWindow(f.top, f.left, f.bottom, f.right - 21, Colors.AttrWindow, "[V]iew [E]dit [A]ux  PgUp/PgDn",
             picked == 0 ? VisitorFooter : HomeFooter, 0, folderActive ? 0 : 1, 2);
  // The scroll marks on the right frame lines of both panes, between two frame joins.
  const int32_t middle = (f.top + f.bottom) / 2;
  for (const int32_t col : {f.right - 21, f.right}) {
    QPrint(middle - 1, col, "\xc1", Colors.AttrWindow);
    QPrint(middle, col, Glyph.PtrUp, Colors.AttrWindow);
    QPrint(middle + 1, col, Glyph.PtrDown, Colors.AttrWindow);
    QPrint(middle + 2, col, "\xc2", Colors.AttrWindow);
  }
  MarkFooterWords(f, 13);
}

// The team files of the browse folder, as list entries 1..n (entry 0 unused).
std::vector<std::string> TeamFiles() {
  std::vector<std::string> list(1);
  int32_t count = 0;
  LoadFileNames(Browse.BrowseDir + "*.DAT", list, MaxPickedFiles, count);
  list.resize(static_cast<size_t>(count) + 1);
  return list;
}

}  // namespace

ShellStep PickTeams() {
  // Entry steps of every game set-up: clean tables, and the park photograph back to the field.
  ClearTeams();
  ClearGameStats();
  Flow.PrevManagedGame = Sit.ManagedGame;
  Sit.ManagedGame = FalseVal;
  Flow.LastParkPhoto = Cfg.ParkPhoto;
  Cfg.ParkPhoto = Cfg.FieldPhoto;

  Sched.RepeatCount = 0;
  Picked = PickedTeams{};
  SetBrowseFolder();
  const PickerFrame f = Frame();
  const int32_t rows = f.bottom - f.top - 1;
  int32_t picked = 0;
  bool folderActive = false;
  for (;;) {
    // Folder pane: only drawn while the team list has the keys.
    ListFolders();
    DrawPanes(f, folderActive, picked);
    {
      int32_t index = 0, key = folderActive ? 0 : PickShow, mouse = FalseVal;
      std::string keyText;
      PickFrList(Browse.PickList, Browse.PickCount, rows, 1, 17, f.top, f.right - 20, f.bottom, f.right,
                 Colors.AttrDim, Colors.AttrInput, index, key, "", mouse, keyText);
      if (folderActive) {
        folderActive = false;
        if (index > 0) {
          // An empty entry shows the pane again.
          ChangeBrowseFolder(Browse.PickList[static_cast<size_t>(index)]);
          continue;
        }
      }
    }
    // Team list.
    const std::vector<std::string> teams = TeamFiles();
    int32_t key = 0;
    for (;;) {
      int32_t index = 0, mouse = FalseVal;
      std::string keyText;
      PickFrList(teams, static_cast<int32_t>(teams.size()) - 1, rows, 4, 12, f.top, f.left, f.bottom, f.right - 21,
                 Colors.AttrDim, Colors.AttrInput, index, key, "", mouse, keyText);
      // The file keys of the title ([V]iew, [E]dit, [A]ux, and [N]ew): the list goes on where it was.
      FileOps(teams, index, key);
      if (key == PickResume) continue;
      const int32_t ended = key >= 'a' && key <= 'z' ? key - 'a' + 'A' : key;
      const bool closeGlyph = mouse != FalseVal && keyText == std::string(1, static_cast<char>(CloseGlyph));
      if (ended == KeyF4 || (ended == KeyEsc && mouse != FalseVal && !closeGlyph)) {
        folderActive = true;
        break;
      }
      if (index == 0) return ShellStep::MenuLoop;
      ++picked;
      Teams.TeamFileName[picked] = RTrim(teams[static_cast<size_t>(index)]);
      Picked.TeamDir[picked] = Browse.BrowseDir;
      if (picked == 2) {
        QPrint(f.bottom + 2, f.left + 39, std::string(28, ' '), Colors.AttrHot);
        QPrint(f.bottom + 2, f.left + 39, "   Home Team: " + Teams.TeamFileName[2], Colors.AttrHot);
        return ShellStep::LoadPickedTeams;
      }
      QPrint(f.bottom + 2, f.left + 11, std::string(28, ' '), Colors.AttrHot);
      QPrint(f.bottom + 2, f.left + 12, "Visiting Team: " + Teams.TeamFileName[1] + " ", Colors.AttrHot);
      const size_t at = con::RowBytes(f.bottom).find("VISIT");
      if (at != std::string::npos) {
        QPrint(f.bottom, static_cast<int32_t>(at) + 1, "HOME TEAM     ", Colors.AttrWindow);
        ChangeColor(f.bottom, static_cast<int32_t>(at) + 1, 9, ColorAttr(14, 1));
      }
      key = 0;
    }
  }
}
