// The main menu and its loop: a clean screen and clean run tables on every pass, the menu, and
// the choice carried out; the configuration file edited from the menu; AbortLoad and
// AskMainMenu, the two steps that lead back here after a game or a run.
#include "shell/main_menu.h"

#include <array>

#include "common/scoped_value.h"
#include "common/display.h"
#include "common/game_state.h"
#include "common/season_records.h"
#include "common/settings.h"
#include "common/truth.h"
#include "managers/rotation.h"
#include "platform/console.h"
#include "platform/files.h"
#include "platform/platform.h"
#include "shell/outside_programs.h"
#include "shell/quit.h"
#include "shell/report_choice.h"
#include "shell/schedule.h"
#include "shell/series.h"
#include "shell/startup.h"
#include "shell/file_viewer.h"
#include "stats/stat_commit.h"
#include "stats/stat_set.h"
#include "platform/gfx.h"
#include "toolkit/picture.h"
#include "toolkit/pickers.h"
#include "toolkit/screen.h"
#include "toolkit/viewer.h"
#include "toolkit/windows.h"

namespace {

// The 21 lines of the menu; "%" marks a line the cursor passes over, drawn in the skip colour.
constexpr std::array<const char*, 21> MenuEntries = {
    "% ",
    "Manual [Single Game] Mode",
    "%  Challenge a friend or the computer manager",
    "% ",
    "Two Team Multi-Game Mode",
    "%  Quick-Play computer-managed simulation",
    "% ",
    "Schedule Mode",
    "%  Replay a season",
    "% ",
    "Series Mode",
    "%  Run a predetermined sequence of games",
    "% ",
    "Statistics Reports",
    "%  Create report for sims-in-progress",
    "% ",
    "File Viewer",
    "%  View documentation and report files",
    "% ",
    "Edit BASEBALL.CFG",
    "%  Edit game preferences",
};

// The letter of each choosable entry (entries 2, 5, 8 ... 20).
std::string EntryLetter(int32_t entry) {
  switch (entry) {
    case 2: return "M";
    case 5: return "T";
    case 8: return "S";
    case 11: return "E";
    case 14: return "A";
    case 17: return "F";
    case 20: return "P";
    default: return {};
  }
}

// Modes whose screens are not part of the program yet.
void NotAvailable(const std::string& mode) {
  int32_t key = 0;
  PopMsg(Geo.OriginRow + 18, Geo.OriginCol + 12, " " + mode + " is not available yet. ",
         Colors.AttrPopup, 2, key);
}

std::string ModeName(const std::string& letter) {
  if (letter == "M") return "Manual [Single Game] Mode";
  if (letter == "T") return "Two Team Multi-Game Mode";
  if (letter == "S") return "Schedule Mode";
  if (letter == "E") return "Series Mode";
  if (letter == "A") return "Statistics Reports";
  return "File Viewer";
}

void ClearScreenCyan() {
  con::SetColor(ColorAttr(15, 3));
  ClearVisibleScreen();
}

}  // namespace

std::string MainMenu() {
  const int32_t top = (Geo.ConsoleRows - 21) / 2 - 1;
  const int32_t bottom = Geo.ConsoleRows - top;
  const int32_t left = (Geo.ConsoleCols - 54) / 2;
  const int32_t right = Geo.ConsoleCols - left;
  if (Geo.GfxOn) WinHole(32, top, left, bottom, right);
  DispWindow(top, left, bottom, right, Colors.AttrWindow, "ZOV Main Menu", "Make Selection or [Q]uit",
             0, 0, 1);
  if (Geo.GfxOn) gfx::GfxRefresh(0);
  // Entry 0 of a picker list is not used.
  std::vector<std::string> entries(1);
  entries.insert(entries.end(), MenuEntries.begin(), MenuEntries.end());
  const int32_t count = static_cast<int32_t>(MenuEntries.size());
  for (;;) {
    std::string keyText;
    int32_t mouse = FalseVal;
    int32_t entry = 0;
    int32_t key = 0;
    {
      // The menu's unavailable entries are drawn dim while it is up.
      const ScopedValue<int32_t> skip(Colors.AttrSkip, Colors.AttrDim);
      PickFrList(entries, count, count, 1, right - left - 3, top, left, bottom, right, Colors.AttrWindow,
                 Colors.AttrInput, entry, key, "", mouse, keyText);
    }
    if (keyText == std::string(1, static_cast<char>(AcceptGlyph))) return "Q";
    if (entry != 0) {
      const std::string letter = EntryLetter(entry);
      if (!letter.empty()) return letter;
      continue;
    }
    if (mouse && keyText != "Q") continue;
    return "Q";
  }
}

bool EditConfigFile() {
  // The editor needs the terminal: it runs in the foreground and the screen is restored after.
  const std::vector<std::string> argv = CommandArgv(Cfg.EditorPath, plat::ResolvePath("baseball.cfg"));
  RunOutsideProgram(argv);
  plat::SleepMs(1000);
  const int32_t r = Geo.OriginRow, c = Geo.OriginCol;
  DispWindow(r + 10, c + 8, r + 21, c + 75, Colors.AttrWindow, "Editing BASEBALL.CFG", "", 0, 0, 0);
  QPrint(r + 12, c + 10, " Changes to settings are made in the \"Preferences Section.\"", Colors.AttrDim);
  QPrint(r + 13, c + 10, " Save the file (File / Save) if you made any changes.", Colors.AttrDim);
  QPrint(r + 14, c + 10, " Close " + ProgramName(Cfg.EditorPath) + " when done.", Colors.AttrDim);
  QPrint(r + 16, c + 10, " If you made changes, do you wish to apply them now? [y/N] ", Colors.AttrWindow);
  QPrint(r + 18, c + 10, " Note: Changes to the console window size require closing ", Colors.AttrDim);
  QPrint(r + 19, c + 10, " and restarting ZOV before they become effective.", Colors.AttrDim);
  con::SetCursor(r + 16, c + 69);
  return YesNo(Colors.InputFg, Colors.InputBg, Colors.WindowFg, Colors.WindowBg, "N") == "Y";
}

ShellStep MenuLoop() {
  // An unattended run that could not record its statistics set ends here, with its failure in
  // the exit status, instead of waiting at a menu nobody answers.
  if (Cfg.Unattended == "Y" && StatSet.RecordingStopped) ExitProgram();
  // No file left open (a statistics set is let go: another run may record into it now),
  // and a clean screen; with the picture window, the title photograph behind the menu (already
  // there right after the title screen).
  StopScheduleRun();
  ReleaseStatSet();
  CloseSeriesFile();
  if (!Geo.GfxOn) {
    ClearScreenCyan();
  } else if (ClearScreenIn(15, 3); Flow.TitleShown == FalseVal) {
    for (int32_t hole = 1; hole <= PictureHoleCount; ++hole) WinHoleFill(hole);
    ShowTitlePhoto();
    WinGfxMode5();
  }
  // Clean run tables.
  Sit.AutoManager[1] = Sit.AutoManager[2] = FalseVal;
  Sit.GameLogOpen = FalseVal;
  // No statistics set stays in memory: the next game that names one loads it afresh.
  ResetStatSet();
  Sit.WidePitchPanel = Sit.WideBatPanel = FalseVal;
  Cfg.DataPath = Flow.StartDataPath;
  // The main menu's choice.
  Cfg.ModeLetter = MainMenu();
  Flow.TitleShown = FalseVal;
  // The park photograph is made ready behind the text pages that follow.
  if (Geo.GfxOn) {
    ClearScreenIn(15, 3);
    WinHoleFill(32);
    ShowParkPhoto();
    WinGfxMode0();
  }
  // The cursor home and hidden for whatever the choice opens.
  con::SetCursor(1, 1);
  con::SetCursorVisible(false);
  // Carry out the choice.
  const std::string& mode = Cfg.ModeLetter;
  if (mode == "Q") ExitProgram();
  if (mode == "P") return EditConfigFile() ? ShellStep::StartUp : ShellStep::MenuLoop;
  if (mode == "F") {
    FileViewer();
    return ShellStep::MenuLoop;
  }
  if (mode == "T" || mode == "S" || mode == "E") {
    ResetRotations();
    Cfg.ManagedCount = 0;
    Season.Standings.clear();
  }
  if (mode == "M" || mode == "T") {
    ClearVisibleScreen();
    return ShellStep::TeamPicker;
  }
  if (mode == "E") return SeriesChoice();
  if (mode == "A") return StatReportChoice();
  if (mode == "S") return ScheduleChoice();
  NotAvailable(ModeName(mode));
  return ShellStep::MenuLoop;
}

ShellStep AbortLoad() {
  if (IsSetText(Cfg.StatSetName)) SaveStats();
  return ShellStep::AskMainMenu;
}

ShellStep AskMainMenu() {
  Button(Geo.OriginRow + 17, Geo.OriginCol + 25, Colors.AttrWindow, " Return to Main Menu? [y/N]   ", 0);
  con::SetCursor(Geo.OriginRow + 17, Geo.OriginCol + 53);
  if (YesNo(Colors.InputFg, Colors.InputBg, Colors.WindowFg, Colors.WindowBg, "N") == "Y") {
    ResetSession();
    return ShellStep::MenuLoop;
  }
  ExitProgram();
}
