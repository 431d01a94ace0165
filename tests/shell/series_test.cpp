// Series replay: the game count of a series file, the order in which its lines are applied
// (the first as it stands, later ones skipping blank lines), and a whole series played by the
// real program, unattended, on a copy of the bundled league.
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "support/program_run.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/display.h"
#include "common/settings.h"
#include "common/truth.h"
#include "platform/files.h"
#include "platform/input.h"
#include "platform/platform.h"
#include "shell/option_strings.h"
#include "shell/program_entry.h"
#include "shell/series.h"
#include "support/temp_path.h"

namespace {

namespace fs = std::filesystem;

const std::string FixtureDir = std::string(CORVANTIS_SOURCE_DIR) + "/tests/fixtures/twoteam/";

void SeriesNamed(const std::string& name) {
  Cfg.DataPath = FixtureDir;
  Sched.SerName = name;
}

TEST(CountSerGames, AddsEachLinesGames) {
  struct Case {
    const char* file;
    int32_t games;
  };
  // COUNTS.SER: 3, two blank lines (not counted), "/n:2.5" in lower case (2, rounded half to
  // even), a line without "/N:" (1), "/N:0" (nothing), "/N:1000", "/N:x" (no number: 0) and
  // "/N:-5" (nothing taken off).
  const Case cases[] = {{"COUNTS.SER", 3 + 2 + 1 + 0 + 1000 + 0}, {"BLANKTOP.SER", 2}, {"EMPTY.SER", 0},
                        {"NOSUCH.SER", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    SeriesNamed(c.file);
    EXPECT_EQ(CountSerGames(), c.games);
  }
}

TEST(SeriesRun, LinesAreAppliedInOrderSkippingBlankOnes) {
  SeriesNamed("COUNTS.SER");
  // A key for each of the three lines whose number of games cannot be used (0, x, -5).
  for (int i = 0; i < 3; ++i) plat::headless::PushKey(KeyEnter);
  ASSERT_TRUE(StartSeriesRun());
  EXPECT_EQ(Sched.GamesToPlay, 1006);
  EXPECT_EQ(Sched.SeriesMode, TrueVal);
  EXPECT_EQ(Sched.VisDatName, "HARBOR");
  EXPECT_EQ(Sched.HomeDatName, "REDFIELD");
  EXPECT_EQ(Sched.RepeatCount, 3);
  // The two blank lines after the first entry are passed over.
  ASSERT_TRUE(NextSeriesEntry());
  EXPECT_EQ(Sched.VisDatName, "BAYSIDE");
  EXPECT_EQ(Sched.HomeDatName, "NORTHGAT");
  ASSERT_TRUE(NextSeriesEntry());
  EXPECT_EQ(Sched.VisDatName, "IRONTON");
  EXPECT_EQ(Sched.RepeatCount, 1);  // no "/N:": one game
  ASSERT_TRUE(NextSeriesEntry());
  ASSERT_TRUE(NextSeriesEntry());
  EXPECT_EQ(Sched.RepeatCount, 1000);
  ASSERT_TRUE(NextSeriesEntry());
  ASSERT_TRUE(NextSeriesEntry());
  // The file is used up: the run ends and the file is released.
  EXPECT_FALSE(NextSeriesEntry());
  EXPECT_EQ(SeriesFile.Open, FalseVal);
  EXPECT_FALSE(NextSeriesEntry());
}

TEST(SeriesRun, ABlankFirstLineLeavesTheFirstGameToTheNextLine) {
  SeriesNamed("BLANKTOP.SER");
  Sched.VisDatName.clear();
  ASSERT_TRUE(StartSeriesRun());
  EXPECT_EQ(Sched.GamesToPlay, 2);
  EXPECT_EQ(Sched.VisDatName, "HARBOR");
  EXPECT_EQ(Sched.RepeatCount, 2);
  EXPECT_FALSE(NextSeriesEntry());
}

TEST(SeriesRun, AMissingFileStartsNoRun) {
  SeriesNamed("NOSUCH.SER");
  EXPECT_FALSE(StartSeriesRun());
  EXPECT_EQ(SeriesFile.Open, FalseVal);
}

TEST(SeriesFromTheMenu, PickedFileIsPlayedToItsEnd) {
  int32_t count = 0;
  ParseOptions("", count);
  SimSwitches(count);
  Cfg.DataPath = FixtureDir;
  Flow.StartDataPath = FixtureDir;
  Disp.DelayLevel = 0;
  Cfg.BoxScoreName.clear();
  Cfg.ScoreCardName.clear();
  Cfg.StarBoxName.clear();
  const std::string lines = testsupport::OwnTempPath("corvantis_series_lines").string() + ".txt";
  fs::remove(lines);
  Cfg.LineScoreName = lines;
  using plat::headless::PushKey;
  for (int k = 0; k < 3; ++k) PushKey(KeyDown);
  PushKey(KeyEnter);  // "E"
  PushKey(KeyEnter);  // PLAY.SER, the latest name, stands on top
  PushKey(KeyEsc);    // the rotation method as offered
  PushKey(KeyEnter);  // the designated hitter by home team rules
  PushKey(KeyEnter);  // the automatic runner likewise
  PushKey(KeyEsc);    // the statistics recording form as it stands
  PushKey(KeyEsc);    // the more simulation options as offered
  // The menus after the run find no key left and the script ends there.
  try {
    RunSteps(ShellStep::MenuLoop);
  } catch (const plat::EndOfInput&) {
  }
  EXPECT_EQ(Cfg.DHRule, "H");
  EXPECT_EQ(Cfg.RotMethod, "S5");
  const auto written = plat::ReadTextLines(lines);
  ASSERT_TRUE(written.has_value());
  int games = 0;
  for (const std::string& line : *written) games += line.find("  # ") != std::string::npos;
  EXPECT_EQ(games, 3);  // two games of the first line, one of the last
  EXPECT_EQ(SeriesFile.Open, FalseVal);
  fs::remove(lines);
}

// The real program in a home folder of its own, with no keys to read.
int RunProgram(const fs::path& dir, const std::vector<std::string>& args) {
  return testsupport::RunProgramIn(dir, args).status;
}

TEST(SeriesRunOfTheProgram, PlaysEveryGameOfTheSampleSeries) {
  if (!fs::exists(CORVANTIS_BINARY)) GTEST_SKIP() << "the program is not built";
  const fs::path home = testsupport::OwnTempPath("corvantis_series_run");
  fs::remove_all(home);
  fs::create_directories(home);
  for (const auto& entry : fs::directory_iterator(fs::path(CORVANTIS_SOURCE_DIR) / "data"))
    if (entry.is_regular_file()) fs::copy_file(entry.path(), home / entry.path().filename());
  EXPECT_EQ(RunProgram(home, {"/SER:SAMPLE", "/X:Y", "/LS:LINES.TXT"}), 0);
  // SAMPLE.SER: 3 + 3 + 2 + 2 games; each game gives one header line in the line-score file,
  // numbered through the whole run.
  std::ifstream lines(home / "LINES.TXT");
  int games = 0;
  std::string last;
  for (std::string line; std::getline(lines, line);)
    if (line.find("  # ") != std::string::npos) ++games, last = line;
  EXPECT_EQ(games, 10);
  EXPECT_NE(last.find("# 10 "), std::string::npos) << last;
  fs::remove_all(home);
}

}  // namespace
