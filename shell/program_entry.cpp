// The program's entry: creates the shared state, starts the console at its size, sets the
// constants, refuses to go on without the two required files, then runs the steps of the
// program (start-up, main menu, game set-up, the game driver, quit and exit) as one loop in
// which each step names the next.
#include "shell/program_entry.h"

#include <algorithm>
#include <filesystem>

#include "common/display.h"
#include "common/game_state.h"
#include "common/random.h"
#include "common/settings.h"
#include "common/state.h"
#include "common/tallies.h"
#include "common/team_tables.h"
#include "common/truth.h"
#include "game/driver.h"
#include "game/driver_steps.h"
#include "platform/console.h"
#include "platform/files.h"
#include "platform/gfx.h"
#include "platform/input.h"
#include "platform/platform.h"
#include "shell/game_setup.h"
#include "shell/main_menu.h"
#include "shell/program_state.h"
#include "shell/quit.h"
#include "shell/schedule.h"
#include "shell/series.h"
#include "shell/shell_services.h"
#include "shell/startup.h"
#include "shell/team_picker.h"
#include "shell/text_util.h"
#include "stats/stat_commit.h"
#include "stats/stat_form.h"
#include "stats/stat_set.h"
#include "toolkit/screen.h"
#include "toolkit/windows.h"

namespace {

// The console sizes the layouts are made for, largest first: the wide game screen, its short
// form, and the classic 80 x 25 layout every screen is designed on.
struct ConsoleSize {
  int32_t rows, cols;
};
constexpr ConsoleSize ConsoleSizes[] = {{44, 102}, {35, 102}, {25, 80}};

constexpr int32_t MinRows = 25, MinCols = 80;
constexpr int32_t MaxRows = 99, MaxCols = 199;

// The step after a game, from what the driver's next-game dispatch chose.
ShellStep AfterPlay(AfterGame next) {
  switch (next) {
    case AfterGame::NextGameSetup: return ShellStep::GameSetupKnown;
    case AfterGame::SameTeamsAgain: return ShellStep::PlayGame;
    case AfterGame::MainMenu: return ShellStep::MenuLoop;
    case AfterGame::Quit: return ShellStep::AbortLoad;
    case AfterGame::ExitProgram: return ShellStep::Exit;
  }
  return ShellStep::Exit;
}

// A team file that failed to load abandons the games. A run without anyone at the keyboard
// cannot answer the question that follows: it ends, and says by its exit status that its games
// were not played.
ShellStep AfterLoadFailure() {
  if (Cfg.Unattended == "Y") {
    // The games played so far are saved first, as the abort path saves them.
    if (IsSetText(Cfg.StatSetName)) SaveStats();
    CloseAllAndRestore();
    throw ShellJump{ShellStep::Exit, 1};
  }
  return ShellStep::AbortLoad;
}

// Game set-up for the two named teams.
ShellStep SetUpGame() {
  if (!GameSetup(Sched.VisDatName, Sched.HomeDatName)) return AfterLoadFailure();
  return ShellStep::PlayGame;
}

// The two teams of a manual game, picked or named on the command line.
ShellStep LoadManualTeams() {
  const ShellStep next = LoadPickedTeams();
  return next == ShellStep::AbortLoad ? AfterLoadFailure() : next;
}

// After an entry's games in a series run, the next line that is not blank names the next
// entry; when none is left the run is over.
AfterGame NextSeriesLine(AfterGame next) {
  if (next != AfterGame::NextGameSetup || Sched.SeriesMode == FalseVal || Sched.RepeatGame != 0) return next;
  if (NextSeriesEntry()) return next;
  // The series is over: its season files are written before the end-of-run screens.
  if (IsSetText(Cfg.StatSetName)) SaveStats();
  return EndOfRun();
}

// A game whose teams the user picks starts with the statistics recording form (not for a game
// named on the command line, whose options named its files). F3 there goes back to the menu.
ShellStep RecordThenPickTeams() {
  if (Flow.CmdLineGame == FalseVal) {
    ClearVisibleScreen();
    int32_t count = 0, start = 3, exitKey = 0;
    FormField f;
    StatRecForm(count, f.FldLen, f.FldRow, f.FldCol, f.FldType, f.FldLabel, f.FldLblRow, f.FldLblCol, f.FldValue);
    StatSetup(exitKey, count, start, f.FldLen, f.FldRow, f.FldCol, f.FldType, f.FldLabel, f.FldLblRow,
              f.FldLblCol, f.FldValue);
    if (exitKey == KeyF3) return ShellStep::MenuLoop;
    ClearVisibleScreen();
    if (IsSetText(Cfg.StatSetName) && !LoadStats()) return ShellStep::MenuLoop;
  }
  return PickTeams();
}

// After a slot's games in a schedule run, the next slot that names a game; at the schedule's
// end the run is over.
AfterGame NextScheduleSlot(AfterGame next) {
  if (next != AfterGame::NextGameSetup || Sched.ScheduleMode == FalseVal || Sched.RepeatGame != 0) return next;
  if (NextScheduleGame()) return next;
  if (IsSetText(Cfg.StatSetName)) SaveStats();
  return EndOfRun();
}

ShellStep Play() {
  ShellStep next = AfterPlay(NextScheduleSlot(NextSeriesLine(PlayGame())));
  // An unattended run ends the program once its games are played.
  if (Cfg.Unattended == "Y" && next != ShellStep::GameSetupKnown && next != ShellStep::PlayGame)
    next = ShellStep::Exit;
  return next;
}

// A runner as the error report shows him: the batting-order slot, or "-" for an empty base.
std::string BaseText(int32_t slot) { return slot == 0 ? "-" : std::to_string(slot); }

}  // namespace

int ZEV_Error(const std::string& message) {
  const int32_t fielding = Sit.it == 1 ? 2 : 1;
  auto name = [](int32_t slot, int32_t team) -> std::string {
    if (slot < 1 || slot > MaxPlayerSlot || team < 1 || team > 2) return "?";
    return Teams.PlayerName[slot][team];
  };
  const int32_t batting = Sit.it >= 1 && Sit.it <= 2 ? Sit.it : 1;
  const uint8_t attr = static_cast<uint8_t>(ColorAttr(15, 4));
  const std::vector<con::Cell> blank(static_cast<size_t>(con::Rows() * con::Cols()), con::Cell{' ', attr});
  con::WriteAll(blank);
  con::WriteAt(1, 1, " ZEV_Error: " + message, attr);
  con::WriteAt(2, 1, " LL=" + std::to_string(Sit.LL), attr);
  con::WriteAt(3, 1, " Pitcher: " + name(Tally.CurPitcher[fielding], fielding) +
                         "   Batter: " + name(Sit.BatterSlot, batting), attr);
  con::WriteAt(4, 1, " Inning" + std::string(Sit.it == 1 ? " top " : " bottom ") +
                         std::to_string(Sit.Inning) + ", " + std::to_string(Sit.Outs) + " out, on base " +
                         BaseText(Sit.RunnerOn1) + " " + BaseText(Sit.RunnerOn2) + " " +
                         BaseText(Sit.RunnerOn3) + ", score " + std::to_string(Tally.Runs[1]) + "-" +
                         std::to_string(Tally.Runs[2]), attr);
  con::WriteAt(6, 1, " The game cannot go on; the statistics set keeps what was last saved.", attr);
  // An unattended run shows the whole report at once and ends.
  const bool waits = Cfg.Unattended != "Y";
  if (waits) con::WriteAt(7, 1, " Hit any key.", attr);
  try {
    if (waits) Pause();
    // The pitchers each side has used, in order.
    for (int32_t team = 1; team <= 2; ++team) {
      std::string line = " " + Teams.TeamName[team] + ":";
      const int32_t used = std::clamp(Tally.np[team], 0, MaxPitchersUsed);
      for (int32_t k = 1; k <= used; ++k) line += " " + name(Tally.iyp[k][team], team);
      con::WriteAt(8 + team, 1, line.substr(0, static_cast<size_t>(con::Cols())), attr);
    }
    if (waits) {
      con::WriteAt(12, 1, " Hit any key to end the program.", attr);
      Pause();
    }
  } catch (const plat::EndOfInput&) {
    // Nobody at the keyboard: the report stays on the screen and the program ends.
  }
  CloseAllAndRestore();
  return 3;
}

void ChooseConsoleSize(int termRows, int termCols, int32_t& rows, int32_t& cols) {
  for (const ConsoleSize& size : ConsoleSizes) {
    if (termRows >= size.rows && termCols >= size.cols) {
      rows = size.rows;
      cols = size.cols;
      return;
    }
  }
  rows = MinRows;
  cols = MinCols;
}

void PreparePage2() {
  const std::vector<con::Cell> blank(static_cast<size_t>(con::Rows() * con::Cols()),
                                     con::Cell{' ', static_cast<uint8_t>(ColorAttr(15, 3))});
  con::WriteAll(blank, 2);
}

void ClearVisibleScreen() { con::CopyPage(2, 1); }

void ConsoleSetup() {
  if (Cfg.RetroMode == "Y") {
    Geo.ConsoleRows = 25;
    Geo.ConsoleCols = 80;
  }
  // Every layout needs at least 80 x 25, and no console is larger than the command line
  // accepts (99 x 199); a size the terminal cannot show falls back to the largest of the
  // standard sizes that fits it.
  Geo.ConsoleRows = std::clamp(Geo.ConsoleRows, MinRows, MaxRows);
  Geo.ConsoleCols = std::clamp(Geo.ConsoleCols, MinCols, MaxCols);
  if (!plat::IsHeadless()) {
    int termRows = 0, termCols = 0;
    plat::TerminalSize(termRows, termCols);
    if (termRows > 0 && termCols > 0 && (Geo.ConsoleRows > termRows || Geo.ConsoleCols > termCols))
      ChooseConsoleSize(termRows, termCols, Geo.ConsoleRows, Geo.ConsoleCols);
  }
  if (con::Rows() != Geo.ConsoleRows || con::Cols() != Geo.ConsoleCols) {
    con::Init(Geo.ConsoleRows, Geo.ConsoleCols);
    ResetScreenBuffers();
    if (Flow.FirstStartDone) PreparePage2();
  }
  SetGeometry(Geo.ConsoleRows, Geo.ConsoleCols);
  gfx::ConsoleTitle(ProgramTitle);
  if (Flow.WinKind < 2) gfx::ConsoleIcon(1);
  // No Close command in the window menu.
  gfx::DeleteWindowMenuItem(-2);
  gfx::DeleteWindowMenuItem(61536);
  gfx::ConsoleToolBar(0, 99);
  gfx::ConsoleWindow(5);
  gfx::ConsoleWindow(Cfg.RetroMode == "Y" ? -2 : 3);
}

std::string MissingRequiredFile() {
  for (const char* name : {"BASEBALL.MSG", "STADIUM.TXT"})
    if (!plat::FileExists(plat::ResolvePath(name)))
      return std::string("The ") + name + " file was not found in the home directory.";
  return {};
}

void SetAnthemCommands(const std::string& homeDir) {
  auto command = [&](const char* verb, const char* file) {
    return shelltext::PadTo(std::string(verb) + homeDir + "\\" + file, 40);
  };
  Anthem.AnthemPlayUS = command("PLAY ", "usan.mid");
  Anthem.AnthemPlayCanada = command("PLAY ", "canada.mid");
  Anthem.AnthemStopUS = command("STOP ", "usan.mid");
  Anthem.AnthemStopCanada = command("STOP ", "canada.mid");
}

int RunSteps(ShellStep first) {
  ShellStep step = first;
  for (;;) {
    try {
      switch (step) {
        case ShellStep::StartUp: step = StartUp(); break;
        case ShellStep::MenuLoop: step = MenuLoop(); break;
        case ShellStep::GameSetupKnown: step = SetUpGame(); break;
        case ShellStep::LoadPickedTeams: step = LoadManualTeams(); break;
        case ShellStep::TeamPicker: step = RecordThenPickTeams(); break;
        case ShellStep::PlayGame:
          try {
            step = Play();
          } catch (const plat::EndOfInput&) {
            throw;
          } catch (const std::exception& e) {
            // A run-time error of the game driver ends the program with its report.
            return ZEV_Error(e.what());
          }
          break;
        case ShellStep::AbortLoad: step = AbortLoad(); break;
        case ShellStep::AskMainMenu: step = AskMainMenu(); break;
        case ShellStep::Exit: ExitProgram();
      }
    } catch (const ShellJump& jump) {
      if (jump.next == ShellStep::Exit) {
        ReleaseStatSet();
        return jump.exitStatus;
      }
      step = jump.next;
    } catch (const plat::EndOfInput&) {
      // A run whose input ran out still leaves its statistics set written up to its last
      // finished game.
      ReleaseStatSet();
      throw;
    }
  }
}

int WINMAIN(const std::string& commandLine) {
  // Every shared table with its fixed ranges.
  ResetProgramState();
  InstallShellServices();
  Flow.CommandLine = commandLine;

  // The console: the terminal when there is one, else the headless console fed from
  // standard input. The size is the largest standard size that fits the terminal.
  int32_t rows = MinRows, cols = MinCols;
  if (plat::StartTerminal(MinRows, MinCols)) {
    int termRows = 0, termCols = 0;
    plat::TerminalSize(termRows, termCols);
    ChooseConsoleSize(termRows, termCols, rows, cols);
    con::Init(rows, cols);
  } else {
    plat::StartHeadless(rows, cols, true);
  }
  int32_t state = 0;
  gfx::InitConsoleTools(0, 0, 0, 3, state, 0);
  gfx::ConsoleWindow(0);
  con::SetCursorVisible(false);
  Geo.ConsoleRows = rows;
  Geo.ConsoleCols = cols;
  // A modern system: the icon is not set and the editor defaults are this system's own.
  Flow.WinKind = 6;

  // The dice, seeded from the time of day to the millisecond.
  SeedRandom(static_cast<uint64_t>(plat::TimeOfDaySeconds() * 1000.0));

  // The home folder (kept in its real case, which this file system needs) and
  // the anthem commands built from it.
  std::error_code ec;
  Flow.HomeDir = std::filesystem::current_path(ec).string();
  SetAnthemCommands(Flow.HomeDir);
  Sit.GameLogOpen = FalseVal;

  // The message file and the ballpark file must be in the home folder.
  const std::string missing = MissingRequiredFile();
  if (!missing.empty()) {
    ConsoleSetup();
    ErrorBox(missing);
    CloseAllAndRestore();
    return 1;
  }
  return RunSteps(ShellStep::StartUp);
}
