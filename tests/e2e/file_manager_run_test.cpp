// The schedule editor and the file manager through the real program on a copy of the bundled
// home folder: a schedule made in the editor and replayed, one of its dates edited and the file
// sorted, a series file made by the outside editor (in tmux, where outside programs run) and
// played, a statistics set deleted, a damaged schedule the editor will not touch, and the
// editor's keys as a real terminal sends them.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "support/program_run.h"

namespace fs = std::filesystem;

namespace {

struct Home {
  fs::path dir;
  explicit Home(const std::string& tag) {
    dir = fs::temp_directory_path() / ("corv_files_" + tag + "_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    testsupport::CopyBundledHome(dir);
  }
  ~Home() { fs::remove_all(dir); }
};

const std::string Down = "\x1b[B", Ins = "\x1b[2~", F2 = "\x1bOQ", Del = "\x1b[3~", Esc = "\x1b";

// The title screen, then the main menu's entry that many lines below the first.
std::string MenuEntry(int downs) {
  std::string keys = "x";
  for (int k = 0; k < downs; ++k) keys += Down;
  return keys + "\r";
}

// The rest of a run's set-up taken as offered: filter or nothing, rotation method, the two
// rule questions, the statistics form and the more simulation options.
std::string RunSetUpAsOffered(bool schedule) {
  std::string keys = schedule ? Esc : "";
  return keys + Esc + "\r\r" + Esc + Esc;
}

// The games recorded in a line-score file: one header line each.
std::vector<std::string> LineScoreGames(const fs::path& file) {
  std::vector<std::string> games;
  std::istringstream in(testsupport::ReadWholeFile(file));
  for (std::string line; std::getline(in, line);)
    if (line.find("  # ") != std::string::npos) games.push_back(line);
  return games;
}

std::string Bytes(const fs::path& file) { return testsupport::ReadWholeFile(file); }

// Record k (from 1) of a 430-byte schedule.
std::string Record(const std::string& bytes, size_t k) { return bytes.substr((k - 1) * 430, 430); }

}  // namespace

TEST(ScheduleEditorRun, NewScheduleOfTwoDatesIsMadeThenReplayed) {
  Home home("newsch");
  std::string keys = MenuEntry(2);  // "Schedule Mode"
  keys += "NTWODAYS\r";             // a new schedule file
  keys += Ins + "04/05/27HARBOR\tREDFIELD" + Esc;
  keys += Ins + "04/06/27REDFIELDHARBOR" + Esc;
  keys += Esc;                      // the editor's list
  keys += "\r";                     // the list again: TWODAYS.SCH above SAMPLE.SCH
  keys += RunSetUpAsOffered(true);
  auto run = testsupport::RunProgramIn(home.dir, {"/LS:LINES.TXT"}, keys, 240);
  const std::string bytes = Bytes(home.dir / "TWODAYS.SCH");
  ASSERT_EQ(bytes.size(), 3u * 430) << run.screen;
  EXPECT_EQ(Record(bytes, 2).substr(2, 24), "04/05/27HARBOR  REDFIELD");
  EXPECT_EQ(Record(bytes, 3).substr(2, 24), "04/06/27REDFIELDHARBOR  ");
  const std::vector<std::string> games = LineScoreGames(home.dir / "LINES.TXT");
  ASSERT_EQ(games.size(), 2u) << run.screen;
}

TEST(ScheduleEditorRun, ADateIsEditedAndTheFileSorted) {
  Home home("editsch");
  std::string header(430, ' ');
  header[0] = 'D';
  header.replace(2, 8, std::string(8, '\0'));
  auto date = [](const std::string& d, const std::string& vis, const std::string& home) {
    std::string r(430, ' ');
    r.replace(2, 8, d);
    r.replace(10, vis.size(), vis);
    r.replace(18, home.size(), home);
    return r;
  };
  std::ofstream(home.dir / "TWODAYS.SCH", std::ios::binary)
      << header + date("04/05/27", "HARBOR", "REDFIELD") + date("04/06/27", "REDFIELD", "HARBOR");
  std::string keys = MenuEntry(2);
  keys += "E";                       // TWODAYS.SCH, on top, in the editor
  keys += "\r04/07/27CEDAR   " + Esc;  // the first date moved after the second, a new visitor
  keys += F2 + Esc;                  // sorted; the editor left
  keys += Esc;                       // the schedule list: back to the menu
  auto run = testsupport::RunProgramIn(home.dir, {}, keys, 120);
  const std::string bytes = Bytes(home.dir / "TWODAYS.SCH");
  ASSERT_EQ(bytes.size(), 3u * 430) << run.screen;
  EXPECT_EQ(Record(bytes, 1), header);
  EXPECT_EQ(Record(bytes, 2).substr(2, 24), "04/06/27REDFIELDHARBOR  ");
  EXPECT_EQ(Record(bytes, 3).substr(2, 24), "04/07/27CEDAR   REDFIELD");
}

TEST(ScheduleEditorRun, DamagedScheduleIsNamedAndLeftAsItWas) {
  Home home("badsch");
  const std::string garbled(300, '#');
  std::ofstream(home.dir / "BAD.SCH", std::ios::binary) << garbled;
  // SAMPLE.SCH stands above BAD.SCH; the script ends while the message is up.
  auto run = testsupport::RunProgramIn(home.dir, {}, MenuEntry(2) + Down + "E", 60);
  EXPECT_NE(run.screen.find("is damaged"), std::string::npos) << run.screen;
  EXPECT_EQ(Bytes(home.dir / "BAD.SCH"), garbled);
}

TEST(FileManagerRun, DeletingAStatisticsSetTakesExactlyItsFiles) {
  Home home("delset");
  ASSERT_EQ(testsupport::RunProgramIn(home.dir, {"/V:HARBOR", "/H:REDFIELD", "/N:2", "/X:Y", "/ST:PAIR"}).status, 0);
  ASSERT_EQ(testsupport::RunProgramIn(home.dir, {"/V:CEDAR", "/H:HARBOR", "/N:3", "/X:Y", "/ST:PAIRS"}).status, 0);
  // Restart files of a stopped schedule run, and a report of the set that is no part of it.
  for (const char* f : {"PAIR.RES", "PAIR.ROT", "PAIR.STD", "PAIR.PRN"}) std::ofstream(home.dir / f) << "x";
  auto names = [&] {
    std::vector<std::string> found;
    for (const auto& e : fs::directory_iterator(home.dir)) {
      const std::string n = e.path().filename().string();
      if (n.rfind("PAIR", 0) == 0) found.push_back(n);
    }
    std::sort(found.begin(), found.end());
    return found;
  };
  const std::vector<std::string> before = names();
  // "Statistics Reports": PAIRS.STS above PAIR.STS; Del on PAIR, "y"; ESC on the list again.
  auto run = testsupport::RunProgramIn(home.dir, {}, MenuEntry(4) + Down + Del + "y" + Esc, 60);
  std::vector<std::string> expected;
  for (const std::string& n : before)
    if (n.rfind("PAIR.", 0) != 0 || n == "PAIR.PRN") expected.push_back(n);
  EXPECT_EQ(names(), expected) << run.screen;
  EXPECT_TRUE(std::find(expected.begin(), expected.end(), "PAIRS.STS") != expected.end());
}

// --- a real terminal, through tmux: the outside editor runs only there ---

namespace {

bool HaveTmux() { return std::system("command -v tmux >/dev/null 2>&1") == 0; }

std::string Tmux(const std::string& args) {
  std::string out;
  FILE* p = ::popen(("tmux -L corvantis-files " + args + " 2>/dev/null").c_str(), "r");
  if (!p) return out;
  char buf[4096];
  for (size_t n; (n = std::fread(buf, 1, sizeof buf, p)) > 0;) out.append(buf, n);
  ::pclose(p);
  return out;
}

std::string WaitFor(const std::string& session, const std::string& text, int seconds) {
  std::string screen;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  while (std::chrono::steady_clock::now() < deadline) {
    screen = Tmux("capture-pane -p -t " + session);
    if (screen.find(text) != std::string::npos) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  return screen;
}

}  // namespace

TEST(FileManagerRun, NewSeriesFileIsWrittenByTheEditorAndPlayed) {
  if (!HaveTmux()) GTEST_SKIP() << "tmux is not installed";
  Home home("newser");
  // The "editor": writes one series line into the file it is given.
  const fs::path editor = home.dir / "mkser.sh";
  std::ofstream(editor) << "#!/bin/sh\necho '/V:HARBOR /H:REDFIELD /N:2' > \"$1\"\n";
  fs::permissions(editor, fs::perms::owner_all);
  const std::string config = Bytes(home.dir / "BASEBALL.CFG");
  std::ofstream(home.dir / "BASEBALL.CFG") << "EDITOR=" + editor.string() + "\n" + config;
  const std::string session = "newser" + std::to_string(::getpid());
  Tmux("new-session -d -s " + session + " -x 80 -y 25 \"cd '" + home.dir.string() + "' && LANG=C.UTF-8 " +
       CORVANTIS_BINARY + "\"");
  auto keys = [&](const std::string& k) {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    Tmux("send-keys -t " + session + " " + k);
  };
  std::string screen = WaitFor(session, "S I M U L A T O R", 20);
  keys("Enter");
  WaitFor(session, "Series Mode", 10);
  for (const char* k : {"Down", "Down", "Down", "Enter"}) keys(k);
  screen = WaitFor(session, "SAMPLE.SER", 10);
  ASSERT_NE(screen.find("Series Files"), std::string::npos) << screen;
  keys("N");
  screen = WaitFor(session, "Enter filename of NEW File:", 10);
  ASSERT_NE(screen.find("Enter filename of NEW File:"), std::string::npos) << screen;
  keys("NEWSER Enter");
  for (int i = 0; i < 100 && !fs::exists(home.dir / "NEWSER.SER"); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  screen = WaitFor(session, "Series Files", 10);
  keys("Escape");
  WaitFor(session, "ZOV Main Menu", 10);
  keys("q");
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  Tmux("kill-session -t " + session);
  ASSERT_EQ(Bytes(home.dir / "NEWSER.SER"), "/V:HARBOR /H:REDFIELD /N:2\n") << screen;
  // The new file in the series list (SAMPLE.SER above NEWSER.SER), played to its end.
  std::string run = MenuEntry(3) + Down + "\r" + RunSetUpAsOffered(false);
  auto played = testsupport::RunProgramIn(home.dir, {"/LS:LINES.TXT"}, run, 240);
  EXPECT_EQ(LineScoreGames(home.dir / "LINES.TXT").size(), 2u) << played.screen;
}

TEST(FileManagerRun, ScheduleEditorKeysInARealTerminal) {
  if (!HaveTmux()) GTEST_SKIP() << "tmux is not installed";
  Home home("termsch");
  const std::string session = "termsch" + std::to_string(::getpid());
  Tmux("new-session -d -s " + session + " -x 80 -y 25 \"cd '" + home.dir.string() + "' && LANG=C.UTF-8 " +
       CORVANTIS_BINARY + "\"");
  auto keys = [&](const std::string& k) {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    Tmux("send-keys -t " + session + " " + k);
  };
  WaitFor(session, "S I M U L A T O R", 20);
  keys("Enter");
  WaitFor(session, "Schedule Mode", 10);
  for (const char* k : {"Down", "Down", "Enter"}) keys(k);
  std::string screen = WaitFor(session, "SAMPLE.SCH", 10);
  ASSERT_NE(screen.find("SCH files are a database of games played by date."), std::string::npos) << screen;
  keys("N");
  WaitFor(session, "Enter filename of NEW Schedule File:", 10);
  keys("TERM Enter");
  screen = WaitFor(session, "Highlight Record  F2=Sort By Date", 10);
  ASSERT_NE(screen.find("Hit <"), std::string::npos) << screen;
  // Two dates, the later one first, then sorted with F2.
  keys("IC");
  screen = WaitFor(session, "Hit ESC When Done", 10);
  ASSERT_NE(screen.find("Date:"), std::string::npos) << screen;
  keys("09/02/27CEDAR Tab HARBOR Escape");
  keys("IC");
  keys("09/01/27HARBOR Tab CEDAR Escape");
  keys("F2");
  keys("Escape");
  screen = WaitFor(session, "TERM.SCH", 10);
  EXPECT_NE(screen.find("TERM.SCH"), std::string::npos) << screen;
  keys("Escape");
  WaitFor(session, "ZOV Main Menu", 10);
  keys("q");
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  Tmux("kill-session -t " + session);
  const std::string bytes = Bytes(home.dir / "TERM.SCH");
  ASSERT_EQ(bytes.size(), 3u * 430);
  EXPECT_EQ(Record(bytes, 2).substr(2, 24), "09/01/27HARBOR  CEDAR   ");
  EXPECT_EQ(Record(bytes, 3).substr(2, 24), "09/02/27CEDAR   HARBOR  ");
}
