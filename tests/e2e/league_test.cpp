// End-to-end runs of the real program on a temporary copy of the bundled home folder: an
// unattended command-line run headless, and the program in a real terminal under tmux.
#include <gtest/gtest.h>

#include "support/program_run.h"
#include "support/terminal_run.h"

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;

namespace {

// A fresh copy of data/ for one test, removed afterwards.
struct HomeCopy {
  fs::path dir;
  explicit HomeCopy(const std::string& tag) {
    dir = fs::temp_directory_path() / ("corv_e2e_" + tag + "_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::copy(fs::path(CORVANTIS_SOURCE_DIR) / "data", dir, fs::copy_options::recursive);
  }
  ~HomeCopy() { fs::remove_all(dir); }
};


std::vector<std::string> ReadLines(const fs::path& path) {
  std::vector<std::string> lines;
  std::ifstream f(path);
  for (std::string line; std::getline(f, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

// Runs of a line-score team line: the first of the three right-justified columns R, H, E.
int RunsOf(const std::string& line) { return std::stoi(line.substr(line.size() - 9, 3)); }

}  // namespace

TEST(SampleLeague, UnattendedRunPlaysItsGamesAndWritesTheLineScores) {
  HomeCopy home("quick");
  const int games = 40;
  auto run = testsupport::RunProgramIn(
      home.dir, {"/V:HARBOR", "/H:REDFIELD", "/N:" + std::to_string(games), "/LS:LINES.TXT", "/X:Y"}, "", 240);
  ASSERT_EQ(run.status, 0) << run.screen << run.errors;

  auto lines = ReadLines(home.dir / "LINES.TXT");
  ASSERT_EQ(lines.size(), static_cast<size_t>(4 * games));
  std::map<int, int> runs;  // team 1 visitor, 2 home
  for (int g = 0; g < games; ++g) {
    const std::string& vis = lines[4 * g + 2];
    const std::string& home_ = lines[4 * g + 3];
    EXPECT_NE(lines[4 * g].find('#'), std::string::npos) << lines[4 * g];
    EXPECT_NE(lines[4 * g + 1].find("  R  H  E"), std::string::npos);
    EXPECT_EQ(vis.size(), home_.size());
    int v = RunsOf(vis), h = RunsOf(home_);
    EXPECT_NE(v, h) << "a finished game has a winner:\n" << vis << "\n" << home_;
    runs[1] += v;
    runs[2] += h;
  }
  for (int team : {1, 2}) {
    double perGame = static_cast<double>(runs[team]) / games;
    EXPECT_GT(perGame, 1.0) << "team " << team;
    EXPECT_LT(perGame, 12.0) << "team " << team;
  }
}

// --- the real terminal, through tmux ---

namespace {

using testsupport::Capture;
using testsupport::HaveTmux;
using testsupport::SessionAlive;
using testsupport::Tmux;
using testsupport::TmuxSession;
using testsupport::WaitFor;

}  // namespace

class RealTerminal : public ::testing::TestWithParam<std::pair<int, int>> {};

TEST_P(RealTerminal, TitleScreenThenMainMenuThenQuit) {
  if (!HaveTmux()) GTEST_SKIP() << "tmux is not installed";
  auto [cols, rows] = GetParam();
  HomeCopy home("title" + std::to_string(cols));
  TmuxSession tmux("title" + std::to_string(cols), home.dir, cols, rows, "");
  std::string screen = WaitFor(tmux.name, "S I M U L A T O R", 20);
  ASSERT_NE(screen.find("S I M U L A T O R"), std::string::npos) << screen;
  EXPECT_NE(screen.find("Version 4.9.4"), std::string::npos) << screen;

  Tmux("send-keys -t " + tmux.name + " Enter");
  screen = WaitFor(tmux.name, "Manual [Single Game] Mode", 10);
  ASSERT_NE(screen.find("Manual [Single Game] Mode"), std::string::npos) << screen;
  EXPECT_NE(screen.find("Two Team Multi-Game Mode"), std::string::npos) << screen;

  Tmux("send-keys -t " + tmux.name + " q");
  for (int i = 0; i < 100 && SessionAlive(tmux.name); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_FALSE(SessionAlive(tmux.name)) << Capture(tmux.name);
}

TEST_P(RealTerminal, CommandLineGameShowsTheGameScreen) {
  if (!HaveTmux()) GTEST_SKIP() << "tmux is not installed";
  auto [cols, rows] = GetParam();
  HomeCopy home("game" + std::to_string(cols));
  TmuxSession tmux("game" + std::to_string(cols), home.dir, cols, rows,
                   "/V:HARBOR /H:REDFIELD /VAM:Y /HAM:Y /DEL:1 /S:N");
  // The visitor's leadoff man and the home team's fielders are on the screen once play starts.
  std::string screen = WaitFor(tmux.name, "Foxes", 30);
  ASSERT_NE(screen.find("Foxes"), std::string::npos) << screen;
  EXPECT_NE(screen.find("Gulls"), std::string::npos) << screen;
  // Home fielders by last name (the Redfield catcher and shortstop are regulars of the file).
  screen = WaitFor(tmux.name, "Oliva", 15);
  EXPECT_NE(screen.find("Oliva"), std::string::npos) << screen;
}

TEST_P(RealTerminal, StatisticsReportFromTheMainMenu) {
  if (!HaveTmux()) GTEST_SKIP() << "tmux is not installed";
  auto [cols, rows] = GetParam();
  HomeCopy home("report" + std::to_string(cols));
  ASSERT_EQ(testsupport::RunProgramIn(home.dir, {"/V:HARBOR", "/H:REDFIELD", "/N:2", "/X:Y", "/ST:PAIR"}).status, 0);
  TmuxSession tmux("report" + std::to_string(cols), home.dir, cols, rows, "");
  ASSERT_NE(WaitFor(tmux.name, "S I M U L A T O R", 20).find("S I M U L A T O R"), std::string::npos);
  Tmux("send-keys -t " + tmux.name + " Enter");
  ASSERT_NE(WaitFor(tmux.name, "Statistics Reports", 10).find("Statistics Reports"), std::string::npos);
  // The menu discards keys typed before it is drawn: a moment for it, then one key at a time.
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  for (const char* key : {"Down", "Down", "Down", "Down", "Enter"}) {
    Tmux("send-keys -t " + tmux.name + " " + key);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  std::string screen = WaitFor(tmux.name, "PAIR.STS", 10);
  ASSERT_NE(screen.find("Statistics Files"), std::string::npos) << screen;
  Tmux("send-keys -t " + tmux.name + " Enter");
  screen = WaitFor(tmux.name, "Statistics Report Options", 10);
  ASSERT_NE(screen.find("Statistics Report Options"), std::string::npos) << screen;
  EXPECT_NE(screen.find("League Leaders            [Y,n]"), std::string::npos) << screen;
  // Accepted as it opens: the report is written and shown in the viewer.
  Tmux("send-keys -t " + tmux.name + " Escape");
  screen = WaitFor(tmux.name, "Corvantis Statistics", 15);
  EXPECT_NE(screen.find("Corvantis Statistics"), std::string::npos) << screen;
  EXPECT_TRUE(fs::exists(home.dir / "PAIR.PRN"));
}

// A manual single game from the main menu: the teams, both starters, the rules, a lineup with
// a swap and a refused swap, the positioning question, the preferences, the start window and the first batters, with the
// visitor managed by the person (Enter plays on) and the home team by the computer.
TEST_P(RealTerminal, ManualGameFromTheMainMenu) {
  if (!HaveTmux()) GTEST_SKIP() << "tmux is not installed";
  auto [cols, rows] = GetParam();
  HomeCopy home("manual" + std::to_string(cols));
  TmuxSession tmux("manual" + std::to_string(cols), home.dir, cols, rows, "");
  // One key at a time, as a person types them.
  auto keys = [&](const std::string& list) { testsupport::TypeKeys(tmux.name, list); };
  // Each screen must show before its keys go in.
  auto expect = [&](const std::string& text) {
    const std::string screen = WaitFor(tmux.name, text, 20);
    EXPECT_NE(screen.find(text), std::string::npos) << screen;
    return screen.find(text) != std::string::npos;
  };
  ASSERT_TRUE(expect("S I M U L A T O R"));
  keys("Enter");
  ASSERT_TRUE(expect("Manual [Single Game] Mode"));
  keys("Enter");
  ASSERT_TRUE(expect("Statistics Recording"));
  keys("Escape");
  ASSERT_TRUE(expect("VISITING TEAM"));
  keys("Enter");
  ASSERT_TRUE(expect("Visiting Team: BAYSIDE.DAT"));
  keys("Down Enter");
  ASSERT_TRUE(expect("Select Starting Pitcher for '87 Herons"));
  keys("Enter");
  ASSERT_TRUE(expect("Select Starting Pitcher for '87 Loggers"));
  EXPECT_TRUE(expect("Eastworth, Roy"));
  keys("Down Enter");
  ASSERT_TRUE(expect("Use Designated Hitter?"));
  keys("n");
  ASSERT_TRUE(expect("Use Automatic Runner?"));
  keys("n");
  ASSERT_TRUE(expect("Lineup for '87 Herons"));
  EXPECT_TRUE(expect(" 3  Dunby, Stan"));
  EXPECT_TRUE(expect("Opposing Pitcher"));
  EXPECT_TRUE(expect("Roy Eastworth"));
  keys("S");
  ASSERT_TRUE(expect("Player Numbers to Swap"));
  keys("3 Tab 4 Escape");
  ASSERT_TRUE(expect(" 3  Dunford, Ron"));
  EXPECT_TRUE(expect(" 4  Dunby, Stan"));
  keys("S");
  ASSERT_TRUE(expect("Player Numbers to Swap"));
  keys("9 Tab 20 Escape");
  EXPECT_TRUE(expect("Select [Bullpen] option to change pitchers!"));
  keys("F3");
  keys("Escape");
  ASSERT_TRUE(expect("Want to change defensive positioning? [y/N]"));
  keys("Escape");
  ASSERT_TRUE(expect("Lineup for '87 Loggers"));
  keys("Escape");
  ASSERT_TRUE(expect("Want to change defensive positioning? [y/N]"));
  keys("Escape");
  ASSERT_TRUE(expect("Manager Options and other Preferences"));
  keys("N Y 1 Escape");
  ASSERT_TRUE(expect("Hit/Click Any Key to Begin"));
  EXPECT_TRUE(expect("Visiting team: Press \"V\" to pop up Strategy window."));
  keys("Enter");
  // The game screen with the visitor's order as the person left it, then a few batters.
  ASSERT_TRUE(expect("87 Loggers"));
  EXPECT_TRUE(expect("1B Dunford"));
  for (int i = 0; i < 6; ++i) {
    keys("Enter");
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
  }
  const std::string screen = Capture(tmux.name);
  EXPECT_NE(screen.find("Eastworth"), std::string::npos) << screen;
}

// The same game named on the command line: the person's starter and lineup, then straight to
// the game (no rule questions, preferences or start window), the home starter given by "/HP:2".
TEST_P(RealTerminal, ManualGameFromTheCommandLine) {
  if (!HaveTmux()) GTEST_SKIP() << "tmux is not installed";
  auto [cols, rows] = GetParam();
  HomeCopy home("cmdmanual" + std::to_string(cols));
  TmuxSession tmux("cmdmanual" + std::to_string(cols), home.dir, cols, rows,
                   "/V:BAYSIDE /H:CEDAR /VAM:N /HAM:Y /HP:2");
  auto key = [&](const std::string& k) {
    Tmux("send-keys -t " + tmux.name + " " + k);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
  };
  std::string screen = WaitFor(tmux.name, "Select Starting Pitcher for '87 Herons", 20);
  ASSERT_NE(screen.find("Select Starting Pitcher for '87 Herons"), std::string::npos) << screen;
  key("Enter");
  screen = WaitFor(tmux.name, "Lineup for '87 Herons", 20);
  ASSERT_NE(screen.find("Lineup for '87 Herons"), std::string::npos) << screen;
  // The home starter named by the command line is the opposing pitcher.
  EXPECT_NE(screen.find("Mack Eastridge"), std::string::npos) << screen;
  for (const char* k : {"S", "3", "Tab", "4", "Escape"}) key(k);
  screen = WaitFor(tmux.name, " 3  Dunford, Ron", 10);
  EXPECT_NE(screen.find(" 3  Dunford, Ron"), std::string::npos) << screen;
  key("Escape");
  screen = WaitFor(tmux.name, "Want to change defensive positioning? [y/N]", 10);
  EXPECT_NE(screen.find("Want to change defensive positioning? [y/N]"), std::string::npos) << screen;
  key("Escape");
  screen = WaitFor(tmux.name, "1B Dunford", 20);
  EXPECT_NE(screen.find("1B Dunford"), std::string::npos) << screen;
  EXPECT_NE(screen.find("87 Loggers"), std::string::npos) << screen;
  EXPECT_EQ(screen.find("Use Designated Hitter?"), std::string::npos) << screen;
}

TEST_P(RealTerminal, ScheduleModeListsTheSchedulesAndOffersTheFilter) {
  if (!HaveTmux()) GTEST_SKIP() << "tmux is not installed";
  auto [cols, rows] = GetParam();
  HomeCopy home("sched" + std::to_string(cols));
  TmuxSession tmux("sched" + std::to_string(cols), home.dir, cols, rows, "");
  std::string screen = WaitFor(tmux.name, "S I M U L A T O R", 20);
  Tmux("send-keys -t " + tmux.name + " Enter");
  screen = WaitFor(tmux.name, "Schedule Mode", 10);
  for (const char* key : {"Down", "Down", "Enter"}) {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    Tmux("send-keys -t " + tmux.name + " " + key);
  }
  screen = WaitFor(tmux.name, "SAMPLE.SCH", 10);
  ASSERT_NE(screen.find("Schedule Files"), std::string::npos) << screen;
  EXPECT_NE(screen.find("SAMPLE.SCH"), std::string::npos) << screen;
  Tmux("send-keys -t " + tmux.name + " Enter");
  screen = WaitFor(tmux.name, "[Leave Blank for All Games]", 10);
  ASSERT_NE(screen.find("Schedule Filter"), std::string::npos) << screen;
  EXPECT_NE(screen.find("Date Range  [MM/DD/YY]:"), std::string::npos) << screen;
  // F3 abandons the run: back to the main menu, and "q" ends the program.
  Tmux("send-keys -t " + tmux.name + " F3");
  screen = WaitFor(tmux.name, "ZOV Main Menu", 10);
  ASSERT_NE(screen.find("ZOV Main Menu"), std::string::npos) << screen;
  Tmux("send-keys -t " + tmux.name + " q");
  for (int i = 0; i < 100 && SessionAlive(tmux.name); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_FALSE(SessionAlive(tmux.name)) << Capture(tmux.name);
}

INSTANTIATE_TEST_SUITE_P(Sizes, RealTerminal,
                         ::testing::Values(std::make_pair(102, 44), std::make_pair(80, 25)),
                         [](const auto& info) {
                           return std::to_string(info.param.first) + "x" + std::to_string(info.param.second);
                         });
