// Headless runs of the real program in a home folder of its own: the two required files, the
// title screen and the main menu, quitting, and an unattended command-line run of games. The
// program reads its keys from standard input and shows its last screen on standard output.
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "support/program_run.h"
#include "support/temp_path.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

using RunResult = testsupport::ProgramRun;

// Runs the program in dir with the given arguments and keys on standard input.
RunResult RunProgram(const fs::path& dir, const std::vector<std::string>& args, const std::string& keys) {
  return testsupport::RunProgramIn(dir, args, keys);
}

class ShellRun : public ::testing::Test {
 protected:
  void SetUp() override {
    home_ = testsupport::OwnTempPath("corvantis_e2e_shell_" +
                                    std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(home_);
    fs::create_directories(home_);
  }
  void TearDown() override { fs::remove_all(home_); }

  // The bundled home folder: team files, configuration and messages, and a ballpark file
  // (the bundled one when it is there, else the fixture's).
  void BundledHome() {
    const fs::path data = fs::path(CORVANTIS_SOURCE_DIR) / "data";
    for (const auto& entry : fs::directory_iterator(data))
      if (entry.is_regular_file()) fs::copy_file(entry.path(), home_ / entry.path().filename());
    if (!fs::exists(home_ / "STADIUM.TXT"))
      fs::copy_file(fs::path(CORVANTIS_SOURCE_DIR) / "tests/fixtures/shell/STADIUM.TXT", home_ / "STADIUM.TXT");
  }

  fs::path home_;
};

TEST_F(ShellRun, MissingMessageFileAlertsAndEnds) {
  // Both files missing: only the message file's alert, then the end after a key.
  RunResult shown = RunProgram(home_, {}, "");
  EXPECT_NE(shown.screen.find("The BASEBALL.MSG file was not found in the home directory."), std::string::npos);
  EXPECT_EQ(shown.screen.find("STADIUM.TXT"), std::string::npos);
  RunResult ended = RunProgram(home_, {}, "x");
  EXPECT_EQ(ended.status, 1);
  EXPECT_EQ(ended.screen.find("S I M U L A T O R"), std::string::npos);
}

TEST_F(ShellRun, MissingBallparkFileAlertsAndEnds) {
  std::ofstream(home_ / "baseball.msg") << "\n";
  RunResult shown = RunProgram(home_, {}, "");
  EXPECT_NE(shown.screen.find("The STADIUM.TXT file was not found in the home directory."), std::string::npos);
  EXPECT_EQ(RunProgram(home_, {}, "x").status, 1);
}

TEST_F(ShellRun, TitleScreenThenMainMenuThenQuit) {
  BundledHome();
  // With no key the program is still on the title screen when its input ends.
  RunResult title = RunProgram(home_, {}, "");
  EXPECT_NE(title.screen.find("S I M U L A T O R"), std::string::npos);
  EXPECT_NE(title.errors.find("input ended"), std::string::npos);
  EXPECT_NE(title.status, 0);

  // Any key opens the main menu, whose "Q" ends the program.
  RunResult menu = RunProgram(home_, {}, "xq");
  EXPECT_EQ(menu.status, 0);
  EXPECT_NE(menu.screen.find("ZOV Main Menu"), std::string::npos);
  EXPECT_NE(menu.screen.find("Manual [Single Game] Mode"), std::string::npos);
  EXPECT_NE(menu.screen.find("Edit BASEBALL.CFG"), std::string::npos);

  // "q" on the title screen ends the program at once.
  RunResult quick = RunProgram(home_, {}, "q");
  EXPECT_EQ(quick.status, 0);
  EXPECT_EQ(quick.screen.find("ZOV Main Menu"), std::string::npos);
}

TEST_F(ShellRun, ManualModeLeftAtTheTeamPickerReturnsToTheMenu) {
  BundledHome();
  // Title, the Manual [Single Game] Mode (first entry), its statistics form as it stands, ESC
  // at the team picker, then quit from the menu.
  RunResult run = RunProgram(home_, {}, "x\r\x1b\x1bq");
  EXPECT_EQ(run.status, 0);
  EXPECT_NE(run.screen.find("ZOV Main Menu"), std::string::npos);
}

TEST_F(ShellRun, StatisticsReportsOfASetRecordedEarlier) {
  BundledHome();
  ASSERT_EQ(RunProgram(home_, {"/V:HARBOR", "/H:REDFIELD", "/N:2", "/X:Y", "/ST:PAIR"}, "").status, 0);
  // Title, Statistics Reports (fifth entry), the only set, the options form as it opens, the
  // report in the viewer closed again, then quit.
  RunResult run = RunProgram(home_, {}, "x\x1b[B\x1b[B\x1b[B\x1b[B\r\r\x1b\x1bq");
  EXPECT_EQ(run.status, 0) << run.errors;
  std::ifstream report(home_ / "PAIR.PRN");
  std::string text((std::istreambuf_iterator<char>(report)), std::istreambuf_iterator<char>());
  EXPECT_NE(text.find("League Batting Leaders"), std::string::npos);
  EXPECT_NE(text.find("File: PAIR"), std::string::npos);
}

TEST_F(ShellRun, MissingSeriesFileNamedOnTheCommandLine) {
  BundledHome();
  RunResult run = RunProgram(home_, {"/SER:NOSUCH"}, "");
  EXPECT_NE(run.screen.find("The series file was not found."), std::string::npos);
  EXPECT_EQ(run.screen.find("S I M U L A T O R"), std::string::npos);
  EXPECT_EQ(RunProgram(home_, {"/SER:NOSUCH"}, "x").status, 1);
}

// Unattended command-line runs play their games and end without waiting for a key: several
// games; one game, which without "/X:Y" a person at the keyboard would manage; and games watched
// with a delay, whose anthem would wait for a key to stop it.
TEST_F(ShellRun, UnattendedCommandLineRunPlaysAndEnds) {
  BundledHome();
  struct Case {
    std::vector<std::string> options;
    int games;
    const char* progress;  // the quiet run's game number of the last game; nullptr when watched
  } const cases[] = {
      {{"/N:3"}, 3, "Game: 3 of 3"},
      {{"/N:1"}, 1, "Game: 1 of 1"},
      {{"/N:2", "/DEL:1"}, 2, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.options.back());
    fs::remove(home_ / "LINES.TXT");
    std::vector<std::string> args = {"/V:harbor", "/H:redfield", "/X:Y", "/LS:LINES.TXT"};
    args.insert(args.end(), c.options.begin(), c.options.end());
    RunResult run = RunProgram(home_, args, "");
    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(run.errors.find("input ended"), std::string::npos) << run.screen;  // no key was waited for
    if (c.progress != nullptr) {
      EXPECT_NE(run.screen.find(c.progress), std::string::npos) << run.screen;
    }
    // Four lines a game in the line-score file.
    std::ifstream lines(home_ / "LINES.TXT");
    int count = 0;
    for (std::string line; std::getline(lines, line);) ++count;
    EXPECT_EQ(count, 4 * c.games);
  }
}

TEST_F(ShellRun, UnattendedRunWithAMissingTeamFileFails) {
  BundledHome();
  RunResult run = RunProgram(home_, {"/V:NOSUCH", "/H:REDFIELD", "/N:2", "/X:Y"}, "x");
  EXPECT_EQ(run.status, 1) << run.errors;
}

TEST_F(ShellRun, MissingDataFolderOnTheCommandLineIsNamed) {
  BundledHome();
  RunResult run = RunProgram(home_, {"/P:NOWHERE"}, "");
  EXPECT_NE(run.screen.find("Warning: the folder NOWHERE\\ named by /P:"), std::string::npos) << run.screen;
  // After the key the program goes on to the title screen.
  EXPECT_EQ(RunProgram(home_, {"/P:NOWHERE"}, "xq").status, 0);
}

}  // namespace

namespace {

namespace fs = std::filesystem;

class DamagedInput : public ::testing::Test {
 protected:
  void SetUp() override {
    home_ = testsupport::OwnTempPath("corvantis_e2e_damaged_" +
                                    std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(home_);
    fs::create_directories(home_);
    for (const auto& entry : fs::directory_iterator(fs::path(CORVANTIS_SOURCE_DIR) / "data"))
      if (entry.is_regular_file()) fs::copy_file(entry.path(), home_ / entry.path().filename());
  }
  void TearDown() override { fs::remove_all(home_); }

  std::string SetFiles() const {
    std::string all;
    for (const char* ext : {".STS", ".STB", ".STP", ".STF", ".STH"})
      all += testsupport::ReadWholeFile(home_ / (std::string("SEASON") + ext)) + "|";
    return all;
  }

  fs::path home_;
};

TEST_F(DamagedInput, ATeamThatCannotPlayIsRefusedBeforeAnyGame) {
  // The first five lines of a team: a header and four batters.
  std::ifstream in(home_ / "HARBOR.DAT", std::ios::binary);
  std::ofstream out(home_ / "HALF.DAT", std::ios::binary);
  int kept = 0;
  for (std::string line; kept < 5 && std::getline(in, line);)
    if (line[0] != ';') out << line << "\n", ++kept;
  out.close();
  const std::vector<std::string> args = {"/V:HALF", "/H:REDFIELD", "/X:Y", "/LS:LINES.TXT"};
  // Nobody answers an unattended run: the refusal goes to standard error and the run ends
  // without waiting for a key.
  testsupport::ProgramRun ended = testsupport::RunProgramIn(home_, args, "");
  EXPECT_NE(ended.errors.find("Team Data-File: HALF.DAT, line 5:"), std::string::npos) << ended.errors;
  EXPECT_NE(ended.errors.find("the file ends after 4 player lines;"), std::string::npos);
  EXPECT_EQ(ended.status, 1) << ended.errors;
  EXPECT_FALSE(fs::exists(home_ / "LINES.TXT"));  // no game was played
}

TEST_F(DamagedInput, UnattendedOptionsThatCannotBeUsedEndTheRun) {
  struct Case {
    std::vector<std::string> args;
    const char* error;
  } cases[] = {
      {{"/V:HARBOR", "/H:REDFIELD", "/N:-5", "/X:Y"}, "/N:-5: the number of games must be 1 to 100000."},
      {{"/V:HARBOR", "/H:REDFIELD", "/N:999999999999", "/X:Y"}, "the number of games must be 1 to 100000."},
      {{"/V:HARBOR", "/H:REDFIELD", "/VP:99", "/X:Y"}, "/VP:99: a starter is a pitcher's number"},
      {{"/V:HARBOR", "/H:REDFIELD", "/GAMES:3", "/X:Y"}, "/GAMES:3: there is no such option."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args.front() + " " + c.args.back());
    testsupport::ProgramRun run = testsupport::RunProgramIn(home_, c.args, "", 60);
    EXPECT_EQ(run.status, 2) << run.errors;
    EXPECT_NE(run.errors.find(c.error), std::string::npos) << run.errors;
    EXPECT_EQ(run.errors.find("input ended"), std::string::npos);  // no key was waited for
  }
}

TEST_F(DamagedInput, AFolderOptionTakesALinuxPath) {
  const fs::path teams = home_ / "league" / "teams";
  fs::create_directories(teams);
  fs::rename(home_ / "HARBOR.DAT", teams / "HARBOR.DAT");
  fs::rename(home_ / "REDFIELD.DAT", teams / "REDFIELD.DAT");
  fs::create_directories(home_ / "out");
  testsupport::ProgramRun run = testsupport::RunProgramIn(
      home_, {"/P:" + teams.string(), "/V:HARBOR", "/H:REDFIELD", "/N:2", "/X:Y", "/LS:out/LINES.TXT"}, "");
  EXPECT_EQ(run.status, 0) << run.errors << run.screen;
  std::ifstream lines(home_ / "out" / "LINES.TXT");
  int count = 0;
  for (std::string line; std::getline(lines, line);) ++count;
  EXPECT_EQ(count, 8);
}

TEST_F(DamagedInput, AGameThatCannotEndStopsWithTheDriversReport) {
  fs::copy_file(fs::path(CORVANTIS_SOURCE_DIR) / "tests/fixtures/fuzz/team/RUNAWAY.DAT", home_ / "RUNAWAY.DAT");
  // A statistics set with one game in it, then the game that cannot end recorded into it.
  const testsupport::ProgramRun first =
      testsupport::RunProgramIn(home_, {"/V:HARBOR", "/H:REDFIELD", "/N:2", "/X:Y", "/ST:SEASON"}, "");
  ASSERT_EQ(first.status, 0) << first.errors << first.screen;
  ASSERT_TRUE(fs::exists(home_ / "SEASON.STS"));
  const std::string before = SetFiles();
  testsupport::ProgramRun run =
      testsupport::RunProgramIn(home_, {"/V:RUNAWAY", "/H:HARBOR", "/N:2", "/X:Y", "/ST:SEASON"}, "", 120);
  EXPECT_EQ(run.status, 3) << run.errors;
  EXPECT_NE(run.screen.find(" ZEV_Error: The half-inning found no way to three outs."), std::string::npos)
      << run.screen;
  EXPECT_NE(run.screen.find(" LL="), std::string::npos);
  EXPECT_NE(run.screen.find(" Pitcher: "), std::string::npos);
  EXPECT_NE(run.screen.find("statistics set keeps what was last saved"), std::string::npos);
  EXPECT_EQ(SetFiles(), before);
}

}  // namespace
