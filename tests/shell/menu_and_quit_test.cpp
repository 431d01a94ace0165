// The main menu, the title screen, the quit prompt, the run reset, the way back to the menu and
// the documentation launcher, driven by scripted keys and clicks on the headless console.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <string>

#include "common/display.h"
#include "common/game_state.h"
#include "common/season_records.h"
#include "common/settings.h"
#include "common/truth.h"
#include "platform/console.h"
#include "platform/input.h"
#include "platform/platform.h"
#include "shell/documentation.h"
#include "shell/main_menu.h"
#include "shell/option_strings.h"
#include "shell/program_entry.h"
#include "shell/quit.h"
#include "shell/title_screen.h"
#include "support/temp_path.h"

namespace {

namespace fs = std::filesystem;
using plat::headless::PushKey;
using plat::headless::PushText;

// Scripts keys and clicks into the headless console, runs one shell screen or command, then checks
// the screen rows, the shared settings and the log of launched programs. Input has to be queued
// before the call, because the screen reads it while it runs. A way out of the program or back to
// the menu can arrive as a ShellJump exception, which JumpOf turns into a value to compare. Row
// counts screen rows from 1, as the console does.
std::string Row(int row) { return plat::headless::ScreenText()[static_cast<size_t>(row - 1)]; }

bool ScreenHas(const std::string& text) {
  for (const std::string& row : plat::headless::ScreenText())
    if (row.find(text) != std::string::npos) return true;
  return false;
}

// The step a call jumped to (ShellJump), or StartUp when it returned normally.
template <typename F>
ShellStep JumpOf(F call) {
  try {
    call();
  } catch (const ShellJump& jump) {
    return jump.next;
  }
  // StartUp doubles as the mark of a normal return, so a jump to StartUp itself could not be told
  // apart here.
  return ShellStep::StartUp;
}

// An empty option string still runs the end steps of SimSwitches, which set the colour attributes
// the screens draw with.
void Colours() {
  int32_t count = 0;
  ParseOptions("", count);
  SimSwitches(count);
}

TEST(MainMenu, ChoicesByKeyAndMouse) {
  Colours();
  struct MenuCase {
    const char* name;
    std::function<void()> script;
    const char* letter;
  };
  // The first entry, M, is selected on opening. The accept-glyph case looks up the glyph's column
  // on the screen left by the case before it, so it cannot come first: without the glyph, find
  // gives npos and the column becomes 0.
  const MenuCase cases[] = {
      {"Enter on the first entry", [] { PushKey(KeyEnter); }, "M"},
      {"down twice skips the dim lines", [] { PushKey(KeyDown); PushKey(KeyDown); PushKey(KeyEnter); }, "S"},
      {"the last entry", [] { for (int k = 0; k < 6; ++k) PushKey(KeyDown); PushKey(KeyEnter); }, "P"},
      {"ESC quits", [] { PushKey(KeyEsc); }, "Q"},
      {"q quits", [] { PushText("q"); }, "Q"},
      {"the accept glyph quits",
       [] { plat::headless::PushClick(1, static_cast<int>(con::RowBytes(1).find('\xfe')) + 1); }, "Q"},
      {"a double click on an entry", [] { plat::headless::PushClick(6, 20, 1, true); }, "T"},
      {"a click beside the list is passed over", [] { plat::headless::PushClick(25, 5); PushKey(KeyEnter); }, "M"},
  };
  for (const MenuCase& c : cases) {
    SCOPED_TRACE(c.name);
    c.script();
    EXPECT_EQ(MainMenu(), c.letter);
  }
  EXPECT_NE(Row(1).find("ZOV Main Menu"), std::string::npos);
  EXPECT_NE(Row(24).find("Make Selection or [Q]uit"), std::string::npos);
  EXPECT_EQ(con::RowBytes(3).substr(12, 27), "\xb3 Manual [Single Game] Mode");
}

TEST(MainMenu, LoopEmptiesTheLastRunAndQuits) {
  Colours();
  PreparePage2();
  Flow.StartDataPath = "TEAMS\\";
  Cfg.DataPath = "OTHER\\";
  // A statistics set left in memory by the last run.
  StatSet.LoadedName = "SEASON";
  // The vector is sized before its count is written, since StatCount reaches the count through the
  // vector. Both must shrink for the new run: 40 entries to 2, and the count from 39 to 0.
  StatSet.BatStats.resize(40);
  StatCount(StatSet.BatStats) = 39;
  PushKey(KeyEnter);  // Manual [Single Game] Mode
  EXPECT_EQ(MenuLoop(), ShellStep::TeamPicker);
  EXPECT_EQ(Cfg.ModeLetter, "M");
  EXPECT_EQ(Cfg.DataPath, "TEAMS\\");
  EXPECT_EQ(Sit.AutoManager[1], FalseVal);
  EXPECT_EQ(StatSet.BatStats.size(), 2u);  // entries 0 and 1 only
  EXPECT_EQ(StatCount(StatSet.BatStats), 0);
  EXPECT_TRUE(StatSet.LoadedName.empty());
  PushKey(KeyEsc);
  // A chosen mode comes back as a return value, but quitting leaves MenuLoop by exception.
  EXPECT_EQ(JumpOf([] { MenuLoop(); }), ShellStep::Exit);
}

TEST(MainMenu, AskMainMenu) {
  Colours();
  Sched.VisDatName = "HARBOR";
  PushText("y");
  EXPECT_EQ(AskMainMenu(), ShellStep::MenuLoop);
  EXPECT_EQ(Sched.VisDatName, "");  // the run was reset
  for (int key : {int('x'), KeyEsc}) {
    PushKey(key);
    EXPECT_EQ(JumpOf([] { AskMainMenu(); }), ShellStep::Exit);
  }
}

TEST(MainMenu, EditConfigNamesTheEditorAndAsks) {
  Colours();
  Cfg.EditorPath = "VI ";
  PushText("n");
  EXPECT_FALSE(EditConfigFile());
  EXPECT_TRUE(ScreenHas(" Close vi when done."));
  EXPECT_TRUE(ScreenHas("Editing BASEBALL.CFG"));
  const auto& log = plat::headless::Log();
  ASSERT_FALSE(log.empty());
  // The configured editor name is lower-cased before use, so VI is launched as vi. rfind with
  // position 0 tests for a prefix.
  EXPECT_EQ(log.front().rfind("run: vi ", 0), 0u);
  PushText("Y");
  EXPECT_TRUE(EditConfigFile());
}

TEST(TitleScreen, BoxVersionAndKey) {
  Colours();
  PushText("q");
  std::string key;
  LogoScreen(key);
  EXPECT_EQ(key, "Q");
  // On 80 x 25 the box spans rows 2 to 23 and columns 11 to 69; the version lies on the bottom
  // border from column 27.
  EXPECT_EQ(con::RowBytes(2).substr(10, 2), "\xda\xc4");
  EXPECT_EQ(con::RowBytes(2).substr(68, 1), "\xbf");
  EXPECT_EQ(con::RowBytes(23).substr(10, 1), "\xc0");
  EXPECT_EQ(con::RowBytes(23).find("Version 4.9.4"), 26u);
  EXPECT_EQ(con::RowBytes(18).substr(12 + 26, 3), "ZOV");
  EXPECT_TRUE(ScreenHas("S I M U L A T O R"));
}

TEST(Quit, PromptOutsideASchedule) {
  Colours();
  PushText("n");
  Sched.VisDatName = "HARBOR";
  EXPECT_EQ(JumpOf(QuitGame), ShellStep::MenuLoop);
  EXPECT_EQ(Sched.VisDatName, "");
  PushText("q");
  EXPECT_EQ(JumpOf(QuitGame), ShellStep::Exit);
  for (int key : {KeyEsc, KeyUp, int('x')}) {
    PushKey(key);
    EXPECT_EQ(JumpOf(QuitGame), ShellStep::StartUp);  // the game goes on
  }
}

TEST(Quit, SilentScheduleRunMarksTheStop) {
  Colours();
  Sched.ScheduleMode = TrueVal;
  Disp.DisplayOn = false;
  // No key is queued: with the display off QuitGame must not ask, but just leave StopRequested set
  // for the run to act on.
  EXPECT_EQ(JumpOf(QuitGame), ShellStep::StartUp);
  EXPECT_EQ(Sit.StopRequested, TrueVal);
  EXPECT_EQ(Row(2).find(" Quit Pending "), 32u);  // column 33

  Disp.DisplayOn = true;
  // Cleared so that the second half proves the prompt sets the flag itself; here x goes on with
  // the game but still marks the stop.
  Sit.StopRequested = FalseVal;
  PushText("x");
  EXPECT_EQ(JumpOf(QuitGame), ShellStep::StartUp);
  EXPECT_EQ(Sit.StopRequested, TrueVal);
  PushText("q");
  EXPECT_EQ(JumpOf(QuitGame), ShellStep::Exit);
}

TEST(Quit, ResetSession) {
  Sched.ScheduleMode = Sched.SeriesMode = TrueVal;
  Sched.RepeatCount = 5;
  Sched.GamesPlayed = 7;
  Sched.SchName = "SEASON.SCH";
  Cfg.StatSetName = "SEASON";
  Cfg.PauseGame = "Y";
  Cfg.DHRule = "Y";
  // Written to FieldPhoto and checked in ParkPhoto: the reset copies the one into the other.
  Cfg.FieldPhoto = "PARK.JPG";
  Cfg.ManagedCount = 3;
  Cfg.AutoLineupFlag[2] = TrueVal;
  Season.Standings.resize(4);
  Flow.CmdLineGame = TrueVal;
  ResetSession();
  EXPECT_EQ(Sched.ScheduleMode, FalseVal);
  EXPECT_EQ(Sched.SeriesMode, FalseVal);
  EXPECT_EQ(Sched.RepeatCount, 0);
  EXPECT_EQ(Sched.GamesPlayed, 0);
  EXPECT_EQ(Sched.SchName, "");
  EXPECT_EQ(Sched.LastSchDate, "qwertyui");
  EXPECT_EQ(Cfg.StatSetName, "");
  EXPECT_EQ(Cfg.PauseGame, "N");
  EXPECT_EQ(Cfg.DHRule, "Y");  // a setting of both teams stays
  EXPECT_EQ(Cfg.ParkPhoto, "PARK.JPG");
  EXPECT_EQ(Cfg.ManagedCount, 0);
  EXPECT_EQ(Cfg.AutoLineupFlag[2], FalseVal);
  EXPECT_TRUE(Season.Standings.empty());
  EXPECT_EQ(Flow.CmdLineGame, FalseVal);
}

// The manual shipped in the home folder: a well-formed rich-text file (one group, every brace
// closed, plain characters only) that the documentation key opens from there.
TEST(Documentation, TheBundledManualIsOpened) {
  const fs::path home = fs::path(CORVANTIS_SOURCE_DIR) / "data";
  std::ifstream in(home / "BASEBALL.RTF", std::ios::binary);
  ASSERT_TRUE(in.good());
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(text.rfind("{\\rtf1", 0), 0u);
  int depth = 0;
  bool closedEarly = false, plain = true;
  for (size_t i = 0; i < text.size(); ++i) {
    const unsigned char ch = static_cast<unsigned char>(text[i]);
    if (ch > 126 || (ch < 32 && ch != '\n')) plain = false;
    // Skipping the character after a backslash keeps escaped braces out of the count: in {a\}b}
    // the depth goes to 1, then to 0 at the last brace.
    if (ch == '\\') {
      ++i;  // an escaped character or the first letter of a control word
      continue;
    }
    if (ch == '{') ++depth;
    // The short-circuit lowers depth at closing braces only. Reaching 0 with anything but newlines
    // behind it means the group ended before the file did.
    if (ch == '}' && --depth == 0 && text.find_first_not_of("\n", i + 1) != std::string::npos) closedEarly = true;
  }
  EXPECT_EQ(depth, 0);
  EXPECT_FALSE(closedEarly);
  EXPECT_TRUE(plain);

  const fs::path saved = fs::current_path();
  fs::current_path(home);
  Colours();
  Cfg.WordPadPath = "xdg-open ";
  plat::headless::Log().clear();
  SpawnDoc();
  // The folder is restored before the ASSERT, which would leave the test at once and strand later
  // tests in the data folder.
  fs::current_path(saved);
  ASSERT_EQ(plat::headless::Log().size(), 1u);
  EXPECT_NE(plat::headless::Log()[0].find("BASEBALL.RTF"), std::string::npos);
}

TEST(Documentation, OpensTheRtfFirstElseTellsTheUser) {
  const fs::path saved = fs::current_path();
  const fs::path dir = testsupport::OwnTempPath("corvantis_shell_doc");
  // Leftovers of an earlier run would let the first SpawnDoc find a document.
  fs::remove_all(dir);
  fs::create_directories(dir);
  fs::current_path(dir);
  Colours();
  Cfg.WordPadPath = "xdg-open ";

  const uint64_t start = plat::NowMs();
  SpawnDoc();
  EXPECT_GE(plat::NowMs() - start, 4000u);  // the notice's 2 seconds and 2 more

  std::ofstream(dir / "baseball.doc") << "doc\n";
  SpawnDoc();
  // baseball.doc is still there, so the third call shows that the RTF file is preferred.
  std::ofstream(dir / "BASEBALL.RTF") << "rtf\n";
  SpawnDoc();
  const auto& log = plat::headless::Log();
  // Three calls but two entries: the first found nothing to launch and showed the notice.
  ASSERT_EQ(log.size(), 2u);
  EXPECT_NE(log[0].find("xdg-open"), std::string::npos);
  EXPECT_NE(log[0].find("baseball.doc"), std::string::npos);
  EXPECT_NE(log[1].find("BASEBALL.RTF"), std::string::npos);
  // The current folder must be left before it is deleted, since some systems refuse to remove a
  // folder in use.
  fs::current_path(saved);
  fs::remove_all(dir);
}

}  // namespace
