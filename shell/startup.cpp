// The start-up sequence: the built-in defaults, the configuration file, the glyphs, the command
// line or command file; on the first run also the console, the banner, the message catalogue,
// the picture, the runs named on the command line and the title screen.
#include "shell/startup.h"

#include <cstdlib>

#include "common/display.h"
#include "common/game_state.h"
#include "common/settings.h"
#include "common/team_tables.h"
#include "common/truth.h"
#include "model/messages.h"
#include "model/tallies.h"
#include "game/ballparks.h"
#include "game/team_file.h"
#include "platform/console.h"
#include "platform/files.h"
#include "platform/platform.h"
#include "shell/config_file.h"
#include "shell/option_strings.h"
#include "shell/quit.h"
#include "shell/schedule.h"
#include "shell/series.h"
#include "shell/text_util.h"
#include "shell/title_screen.h"
#include "stats/line_score.h"
#include "stats/stat_set.h"
#include "game/field_diagram.h"
#include "toolkit/picture.h"
#include "toolkit/screen.h"
#include "toolkit/viewer.h"
#include "toolkit/windows.h"

namespace {

std::string EnvValue(const char* name) {
  const char* v = std::getenv(name);
  return v ? Trim(v) : std::string();
}

[[noreturn]] void StopWithAlert(const std::string& text) {
  ErrorBox(text);
  CloseAllAndRestore();
  throw ShellJump{ShellStep::Exit, 1};
}

// A folder named on the command line that does not exist is named before anything uses it.
void WarnMissingFolder(const std::string& folder, const char* key) {
  if (!folder.empty() && !plat::FolderExists(plat::ResolvePath(folder)))
    ErrorBox("Warning: the folder " + folder + " named by " + key + "|on the command line was not found.");
}

}  // namespace

std::string DefaultEditorCommand() {
  std::string editor = EnvValue("VISUAL");
  if (editor.empty()) editor = EnvValue("EDITOR");
  if (editor.empty()) editor = "vi";
  return editor + " ";
}

std::string DefaultWordPadCommand() { return "xdg-open "; }

void SetDefaults() {
  Cfg.HiliteHits = 5;
  Cfg.HiliteHR = 3;
  Cfg.HiliteSB = 4;
  Cfg.HiliteRBI = 7;
  Cfg.HiliteK = 14;
  Cfg.HiliteFewHits = 2;
  Cfg.HiliteStreak = 20;
  Cfg.RegulationInnings = 9;
  Cfg.EditorPath = DefaultEditorCommand();
  Cfg.WordPadPath = DefaultWordPadCommand();
  Cfg.StarBoxName = "STARBOX.TXT";
  Cfg.FieldPhoto = "fieldpic1.jpg";
  Cfg.FireworksOpt = "Y";
  Cfg.ParkEffects = "Y";
  Cfg.AlternateFont = "N";
  Cfg.MModeSound = "Y";
  Cfg.MModeDelay = 3;
  Cfg.RetroMode = "N";
  Cfg.DisplayFatigue = "Y";
  Cfg.DeadballAdj = "Y";
  Cfg.OverrideLogoDir.clear();
  Cfg.RotMethod = "S5";
  Cfg.SpotStarters = "N";
  Cfg.HomeFieldFactor = 3;
  Cfg.ColorScheme = 5;
  Cfg.RefreshStandings = 20;
  for (int32_t* flag : {&Cfg.ProtectSch, &Cfg.ForceLineup, &Cfg.StrictCloserRule, &Cfg.DaysOffRule,
                        &Cfg.WarmupRule, &Cfg.BatterOveruse, &Cfg.AutoCoach, &Cfg.AutoDefense,
                        &Cfg.NoDoubleSwitch, &Cfg.StartersMayRelieve, &Cfg.IbbRemoved})
    *flag = FalseVal;
  Cfg.OutOfPositionMsg = TrueVal;
}

void SetGlyphs() {
  if (Cfg.AlternateFont == "N") {
    Glyph = Glyphs{};
    return;
  }
  Glyph.PtrLeft = "<";
  Glyph.PtrRight = ">";
  Glyph.PtrUp = "^";
  Glyph.PtrDown = "v";
  Glyph.ArrowUp = "u";
  Glyph.ArrowDown = "d";
  Glyph.ArrowLeft = "<";
  Glyph.ArrowRight = ">";
  Glyph.ArrowBoth = "<|>";
  Glyph.EnterGlyph = " <\xc4\xd9";
}

void ApplyCommandLine(const std::string& commandLine) {
  int32_t count = 0;
  Cfg.CmdName.clear();
  ParseOptions(commandLine, count);
  bool fromFile = false;
  if (!Cfg.CmdName.empty()) {
    const std::string path = plat::ResolvePath(Cfg.CmdName);
    if (plat::FileExists(path)) {
      const auto lines = plat::ReadTextLines(path);
      ParseOptions(lines && !lines->empty() ? lines->front() : std::string(), count);
      fromFile = true;
    }
  }
  SimSwitches(count);
  ReportOptionProblems(fromFile ? "Options of the command file " + Cfg.CmdName : "Options of the command line");
}

void ShowBanner() {
  Colors.AttrWindow = ColorAttr(15, 1);
  const std::string lines[] = {
      "Your system version is: " + plat::SystemVersion(),
      std::string(33, '-'),
      "Initializing...",
      "Home Directory: " + Flow.HomeDir,
      "USA midi: " + Flow.HomeDir + "\\usan.mid",
      "CAN midi: " + Flow.HomeDir + "\\canada.mid",
      "WordPad path: " + Cfg.WordPadPath,
      "Editor path: " + Cfg.EditorPath,
  };
  int32_t row = 1;
  for (const std::string& line : lines) QPrint(row++, 1, line, Colors.AttrWindow);
  plat::Flush();
}

ShellStep StartUp() {
  const bool reread = Cfg.ModeLetter == "P";
  // List dumps carry the game's line score in their header; the toolkit asks the game for it.
  LineScoreTextHook = &LineScoreText;
  // Defaults, the configuration file, the glyphs and the run state.
  SetDefaults();
  ReadConfigFile(reread);
  SetGlyphs();
  Sched.GamesPlayed = 0;
  Sched.ScheduleMode = FalseVal;
  Sched.SeriesMode = FalseVal;
  Flow.RevealStrategy = TrueVal;
  Flow.ShowStrategy = TrueVal;
  Sit.FreshScreen = TrueVal;
  Disp.DisplayOn = true;
  // The command line, or the first line of its command file.
  const std::string configDataPath = Cfg.DataPath, configWritePath = Cfg.WritePath;
  ApplyCommandLine(Flow.CommandLine);
  if (Cfg.DataPath != configDataPath) WarnMissingFolder(Cfg.DataPath, "/P:");
  if (Cfg.WritePath != configWritePath) WarnMissingFolder(Cfg.WritePath, "/PW:");
  Flow.StartDataPath = Cfg.DataPath;
  // A re-read after editing goes straight back to the menu.
  if (reread) return ShellStep::MenuLoop;

  // The console and the screen geometry.
  ConsoleSetup();
  // The start banner.
  ShowBanner();
  // The play-by-play catalogue.
  LoadPlayByPlay();
  // The ballpark file must be there; one that names no park is worth a word.
  if (const std::string problem = StadiumFileProblem(); !problem.empty()) {
    MyBeep();
    ErrorBox("Warning: " + problem);
  }
  // The blank bright-white-on-cyan page that clears the visible screen.
  Flow.FirstStartDone = TrueVal;
  PreparePage2();
  // The picture window, when the terminal shows pictures and the console is large enough.
  Geo.GfxOn = false;
  Cfg.ParkPhoto = Cfg.FieldPhoto;
  if (!Cfg.ParkPhoto.empty()) FindParkPhoto();
  ShowParkPhoto();
  // No run of games is asked for yet.
  Sched.GamesToPlay = 0;
  // A schedule or a series named on the command line.
  if (Sched.ScheduleMode) {
    if (!plat::FileExists(plat::ResolvePath(Cfg.DataPath + Sched.SchName)))
      StopWithAlert("The schedule file was not found.");
    // The run's statistics set is held first, so its last commit decides the restart point.
    if (!StartScheduleFromCommandLine()) {
      CloseAllAndRestore();
      throw ShellJump{ShellStep::Exit, 1};
    }
    SetNormLeague();
    if (!Cfg.DelayGiven) Cfg.MModeDelay = 0;
    if (Cfg.MModeDelay == 0 && Cfg.PauseGame == "N" && Cfg.PauseDate == "N") Disp.DisplayOn = false;
    Disp.DelayLevel = Cfg.MModeDelay;
    return ShellStep::GameSetupKnown;
  }
  if (Sched.SeriesMode) {
    if (!plat::FileExists(plat::ResolvePath(Cfg.DataPath + Sched.SerName)))
      StopWithAlert("The series file was not found.");
    if (!StartSeriesRun()) StopWithAlert("The series file was not found.");
    BothComputer();
  }
  // A statistics set named with "/ST:"; one that cannot be used leads to the main menu.
  if (IsSetText(Cfg.StatSetName) && !LoadStats()) return ShellStep::MenuLoop;
  // A game named on the command line.
  if (!Sched.VisDatName.empty() && !Sched.HomeDatName.empty()) {
    ClearVisibleScreen();
    // Nobody manages a side of an unattended run: its one game is the computer's too.
    if (Sched.RepeatCount > 1 || Cfg.Unattended == "Y") {
      BothComputer();
    } else {
      Sit.AutoManager[1] = Flag(Cfg.VisAutoMgr == "Y");
      Sit.AutoManager[2] = Flag(Cfg.HomeAutoMgr == "Y");
    }
    for (std::string* choice : {&Cfg.SpotStarters, &Cfg.VisSpotStarters, &Cfg.HomeSpotStarters, &Cfg.Focusing})
      if (choice->empty()) *choice = "N";
    if (Sit.AutoManager[1] && Sit.AutoManager[2]) {
      SetNormLeague();
      if (!Cfg.DelayGiven) Cfg.MModeDelay = 0;
      if (Cfg.MModeDelay == 0 && Cfg.PauseGame == "N" && Cfg.PauseDate == "N") Disp.DisplayOn = false;
      Disp.DelayLevel = Cfg.MModeDelay;
      return ShellStep::GameSetupKnown;
    }
    Flow.CmdLineGame = TrueVal;
    Cfg.ModeLetter = "M";
    Teams.TeamFileName[1] = Sched.VisDatName;
    Teams.TeamFileName[2] = Sched.HomeDatName;
    Disp.DelayLevel = Cfg.MModeDelay;
    ClearTeams();
    ClearGameStats();
    return ShellStep::LoadPickedTeams;
  }
  // The title screen over the title photograph; "Q" ends the program, any other key opens
  // the main menu.
  if (Geo.GfxOn) {
    ShowTitlePhoto();
  } else {
    ClearVisibleScreen();
  }
  std::string key;
  LogoScreen(key);
  if (Geo.GfxOn) WinHoleFill(32);
  Flow.TitleShown = TrueVal;
  if (key == "Q") ExitProgram();
  return ShellStep::MenuLoop;
}
