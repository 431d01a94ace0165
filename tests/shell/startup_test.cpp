// Start-up pieces: the console size from the terminal, the console set-up, the anthem
// commands, the defaults and glyphs, the configuration file read from the home folder and the
// command line with its command file.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "common/display.h"
#include "common/settings.h"
#include "common/team_tables.h"
#include "common/truth.h"
#include "platform/console.h"
#include "platform/platform.h"
#include "shell/config_file.h"
#include "shell/program_entry.h"
#include "shell/startup.h"
#include "support/temp_path.h"

namespace {

namespace fs = std::filesystem;

// Runs the test body with the current folder set to a fixture folder.
class InFolder {
 public:
  explicit InFolder(const fs::path& dir) : saved_(fs::current_path()) { fs::current_path(dir); }
  ~InFolder() { fs::current_path(saved_); }

 private:
  fs::path saved_;
};

fs::path Fixture(const char* name) { return fs::path(CORVANTIS_SOURCE_DIR) / "tests/fixtures/shell" / name; }

TEST(ConsoleSize, LargestStandardSizeThatFits) {
  struct SizeCase {
    int termRows, termCols;
    int32_t rows, cols;
  };
  const SizeCase cases[] = {
      {0, 0, 25, 80},      // no terminal
      {24, 80, 25, 80},    // smaller than every layout: the classic size
      {34, 120, 25, 80},   // one row short of the short wide screen
      {35, 102, 35, 102},
      {43, 102, 35, 102},
      {44, 102, 44, 102},
      {60, 200, 44, 102},
      {50, 101, 25, 80},   // one column short of both wide screens
  };
  for (const SizeCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.termRows) + " x " + std::to_string(c.termCols));
    int32_t rows = 0, cols = 0;
    ChooseConsoleSize(c.termRows, c.termCols, rows, cols);
    EXPECT_EQ(rows, c.rows);
    EXPECT_EQ(cols, c.cols);
  }
}

TEST(ConsoleSize, SetupAppliesRetroModeAndTheMinimum) {
  struct SetupCase {
    const char* name;
    int32_t rows, cols;
    const char* retro;
    int32_t wantRows, wantCols;
  };
  const SetupCase cases[] = {
      {"a configured size", 50, 132, "N", 50, 132},
      {"retro mode forces 80 x 25", 44, 102, "Y", 25, 80},
      {"a size below the layouts is raised", 10, 40, "N", 25, 80},
      {"a size beyond the accepted range is cut", 99, 2147483647, "N", 99, 199},
  };
  for (const SetupCase& c : cases) {
    SCOPED_TRACE(c.name);
    Geo.ConsoleRows = c.rows;
    Geo.ConsoleCols = c.cols;
    Cfg.RetroMode = c.retro;
    ConsoleSetup();
    EXPECT_EQ(con::Rows(), c.wantRows);
    EXPECT_EQ(con::Cols(), c.wantCols);
    EXPECT_EQ(Geo.OriginRow, c.wantRows / 2 - 12);
    EXPECT_EQ(Geo.OriginCol, c.wantCols / 2 - 40);
    EXPECT_EQ(con::Title(), "Corvantis Simulator 4.9.4");
  }
}

TEST(ProgramEntry, AnthemCommandsAreFortyCharacters) {
  SetAnthemCommands("/home/fan");
  EXPECT_EQ(Anthem.AnthemPlayUS, "PLAY /home/fan\\usan.mid" + std::string(17, ' '));
  EXPECT_EQ(Anthem.AnthemStopCanada.substr(0, 26), "STOP /home/fan\\canada.mid ");
  const std::string folder30(30, 'x');
  SetAnthemCommands(folder30);
  EXPECT_EQ(Anthem.AnthemPlayUS, ("PLAY " + folder30 + "\\usan.mid").substr(0, 40));
}

TEST(ProgramEntry, RequiredFilesMessageFileFirst) {
  const fs::path dir = testsupport::OwnTempPath("corvantis_shell_required");
  fs::remove_all(dir);
  fs::create_directories(dir);
  InFolder in(dir);
  EXPECT_EQ(MissingRequiredFile(), "The BASEBALL.MSG file was not found in the home directory.");
  std::ofstream(dir / "baseball.msg") << "x\n";
  EXPECT_EQ(MissingRequiredFile(), "The STADIUM.TXT file was not found in the home directory.");
  std::ofstream(dir / "Stadium.txt") << "x\n";
  EXPECT_EQ(MissingRequiredFile(), "");
  fs::current_path(fs::temp_directory_path());
  fs::remove_all(dir);
}

TEST(StartUp, DefaultsAndGlyphs) {
  Cfg.WarmupRule = TrueVal;
  Cfg.FireworksOpt = "N";
  Cfg.DataPath = "TEAMS\\";
  SetDefaults();
  EXPECT_EQ(Cfg.WarmupRule, FalseVal);
  EXPECT_EQ(Cfg.FireworksOpt, "Y");
  EXPECT_EQ(Cfg.OutOfPositionMsg, TrueVal);
  EXPECT_EQ(Cfg.DataPath, "TEAMS\\");  // not a built-in default: kept
  EXPECT_EQ(Cfg.EditorPath.back(), ' ');
  EXPECT_EQ(Cfg.WordPadPath, "xdg-open ");

  SetGlyphs();
  EXPECT_EQ(Glyph.PtrLeft, "\x11");
  EXPECT_EQ(Glyph.EnterGlyph, " \x11\xc4\xd9");
  Cfg.AlternateFont = "Y";
  SetGlyphs();
  EXPECT_EQ(Glyph.PtrUp, "^");
  EXPECT_EQ(Glyph.ArrowBoth, "<|>");
  EXPECT_EQ(Glyph.EnterGlyph, " <\xc4\xd9");
}

TEST(StartUp, EditorFollowsTheEnvironment) {
  const char* visual = std::getenv("VISUAL");
  const char* editor = std::getenv("EDITOR");
  const std::string savedVisual = visual ? visual : "", savedEditor = editor ? editor : "";
  setenv("VISUAL", "nano", 1);
  EXPECT_EQ(DefaultEditorCommand(), "nano ");
  unsetenv("VISUAL");
  setenv("EDITOR", "emacs", 1);
  EXPECT_EQ(DefaultEditorCommand(), "emacs ");
  setenv("EDITOR", "", 1);
  EXPECT_EQ(DefaultEditorCommand(), "vi ");
  if (visual) setenv("VISUAL", savedVisual.c_str(), 1);
  if (editor) setenv("EDITOR", savedEditor.c_str(), 1);
  else unsetenv("EDITOR");
}

TEST(StartUp, ConfigFileFromTheHomeFolder) {
  InFolder in(Fixture("cfg"));
  LgAvg.LeagueAvgCount = 7;
  plat::headless::PushKey(' ');  // the missing DATA-PATH folder is named in a warning
  EXPECT_TRUE(ReadConfigFile(false));
  EXPECT_EQ(Cfg.FireworksOpt, "N");
  EXPECT_EQ(Cfg.DataPath, "NO-SUCH-FOLDER\\");
  EXPECT_EQ(Cfg.WarmupRule, TrueVal);
  EXPECT_EQ(LgAvg.LeagueAvgCount, 1);
  const auto& log = plat::headless::Log();
  EXPECT_EQ(std::count(log.begin(), log.end(), "beep"), 1);
}

TEST(StartUp, MissingConfigFileReadsNothing) {
  InFolder in(Fixture("cmdfile"));
  LgAvg.LeagueAvgCount = 7;
  EXPECT_FALSE(ReadConfigFile(false));
  EXPECT_EQ(LgAvg.LeagueAvgCount, 7);
}

TEST(StartUp, CommandFile) {
  InFolder in(Fixture("cmdfile"));
  // Only the first line of the file is applied, in place of the command line's own word.
  ApplyCommandLine("/cmd:run.txt");
  EXPECT_EQ(Sched.VisDatName, "HARBOR");
  EXPECT_EQ(Sched.HomeDatName, "REDFIELD");
  EXPECT_EQ(Sched.RepeatCount, 4);

  // A second word makes "/CMD:" an ordinary, ignored word.
  ResetSettings();
  ApplyCommandLine("/CMD:RUN.TXT /N:2");
  EXPECT_EQ(Sched.VisDatName, "");
  EXPECT_EQ(Sched.RepeatCount, 2);

  // A missing command file: no message, the lone word is applied (and changes nothing).
  ResetSettings();
  ApplyCommandLine("/CMD:NONE.TXT");
  EXPECT_EQ(Sched.VisDatName, "");
  EXPECT_EQ(Sched.RepeatCount, 1);
}

TEST(StartUp, RereadAfterEditingKeepsTheConsoleAndReturnsToTheMenu) {
  InFolder in(Fixture("reread"));
  Flow.CommandLine = "/N:3 /S:N";
  Cfg.ModeLetter = "P";
  Cfg.RetroMode = "Y";  // from the first start: the default is set anew
  Cfg.WarmupRule = TrueVal;
  Sched.GamesPlayed = 4;
  EXPECT_EQ(StartUp(), ShellStep::MenuLoop);
  EXPECT_EQ(Geo.ConsoleRows, 25);
  EXPECT_EQ(Cfg.RetroMode, "N");
  EXPECT_EQ(Cfg.WarmupRule, FalseVal);
  EXPECT_EQ(Cfg.FireworksOpt, "N");
  EXPECT_EQ(Glyph.PtrUp, "^");  // the glyphs follow the font at once
  EXPECT_EQ(Sched.RepeatCount, 3);
  EXPECT_FALSE(Disp.SoundEffects);
  EXPECT_EQ(Sched.GamesPlayed, 0);
}

}  // namespace
