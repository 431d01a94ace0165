// Schedule runs of the real program, unattended, with a statistics set: stopped (killed) in the
// middle of a slot's games and taken up again, refused restarts that leave the set as it was,
// and the bundled season killed at random instants and restarted until it is played out, with
// its games, standings and season totals checked against the game log.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "support/program_run.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "common/season_records.h"
#include "common/settings.h"
#include "shell/schedule.h"
#include "stats/stat_commit.h"
#include "stats/stat_files.h"
#include "stats/stat_set.h"

namespace {

namespace fs = std::filesystem;

std::string Bytes(const fs::path& path) { return testsupport::ReadWholeFile(path); }

std::string Slot(const std::string& visitor, const std::string& home, const std::string& options = "") {
  auto pad = [](std::string s, size_t n) {
    s.resize(n, ' ');
    return s;
  };
  return pad(visitor, 8) + pad(home, 8) + pad(options, 12);
}

std::string Record(const std::string& date, const std::vector<std::string>& slots) {
  std::string rec = "  " + date;
  for (const std::string& s : slots) rec += s;
  rec.resize(210, ' ');
  return rec;
}

std::string Header() {
  std::string h = "D " + std::string(8, '\0');
  h.resize(210, ' ');
  return h;
}

int RunToEnd(const fs::path& dir, const std::vector<std::string>& args) {
  int status = -1;
  const pid_t pid = testsupport::StartProgram(dir, args);
  if (testsupport::WaitProgram(pid, 600000, status) != 0) {
    testsupport::KillProgram(pid);
    return -1;
  }
  return status;
}

std::vector<GameLogRec> GameLog(const fs::path& dir, const std::string& set) {
  const std::string log = Bytes(dir / (set + ".STS"));
  std::vector<GameLogRec> games(log.size() / GameLogRecLen);
  for (size_t g = 0; g < games.size(); ++g) DecodeGameLog(log, g * GameLogRecLen, games[g]);
  return games;
}

// Loads the set in this process as an unattended run would, and lets it go: the load brings
// every file of the set to its last commit. Returns the messages; loaded tells the outcome.
std::string Settle(const fs::path& dir, const std::string& set, bool& loaded) {
  InstallScheduleRestart();  // the restart files are members of the set, as in the program
  Cfg.WritePath = dir.string() + "/";
  Cfg.StatSetName = set;
  Cfg.Unattended = "Y";
  StatSet.RecordingStopped = false;
  testing::internal::CaptureStderr();
  loaded = LoadStats();
  ReleaseStatSet();
  Cfg.Unattended.clear();
  Cfg.StatSetName.clear();
  Cfg.WritePath.clear();
  return testing::internal::GetCapturedStderr();
}

struct RestartOnDisk {
  bool present = false;
  std::string schName, date;
  int slot = 0, repeatGame = 0, repeatCount = 0, gamesPlayed = 0;
};

RestartOnDisk Restart(const fs::path& dir, const std::string& set) {
  RestartOnDisk r;
  if (!fs::exists(dir / (set + ".RES"))) return r;
  const std::string b = Bytes(dir / (set + ".RES"));
  if (b.size() != 30) return r;
  auto i16 = [&](size_t at) { return static_cast<int16_t>(static_cast<uint8_t>(b[at]) | static_cast<uint8_t>(b[at + 1]) << 8); };
  r.present = true;
  r.schName = b.substr(0, 12);
  r.date = b.substr(12, 8);
  r.slot = i16(20);
  r.repeatGame = i16(22);
  r.repeatCount = i16(24);
  r.gamesPlayed = static_cast<int>(static_cast<uint8_t>(b[26]) | static_cast<uint8_t>(b[27]) << 8 |
                                   static_cast<uint8_t>(b[28]) << 16 | static_cast<uint32_t>(static_cast<uint8_t>(b[29])) << 24);
  return r;
}

// Wins and losses by team name: from the ".STD" file, and from the first n games of the log.
using Record2 = std::map<std::string, std::pair<int, int>>;
Record2 StandingsFile(const fs::path& dir, const std::string& set) {
  Record2 table;
  const std::string b = Bytes(dir / (set + ".STD"));
  auto i32 = [&](size_t at) {
    uint32_t v = 0;
    for (int k = 3; k >= 0; --k) v = v << 8 | static_cast<uint8_t>(b[at + static_cast<size_t>(k)]);
    return static_cast<int>(v);
  };
  for (size_t at = 0; at + 26 <= b.size(); at += 26) table[b.substr(at, 12)] = {i32(at + 12), i32(at + 16)};
  return table;
}
Record2 StandingsOfLog(const std::vector<GameLogRec>& log) {
  Record2 table;
  for (const GameLogRec& g : log) {
    const int home = g.Side[1].Runs < g.Side[2].Runs ? 2 : 1;
    table[g.Side[home].Team].first += 1;
    table[g.Side[3 - home].Team].second += 1;
  }
  return table;
}

struct Home {
  fs::path dir;
  explicit Home(const std::string& tag) {
    dir = fs::temp_directory_path() / ("corvantis_schedule_" + tag + "_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    testsupport::CopyBundledHome(dir);
  }
  ~Home() { fs::remove_all(dir); }
  void Write(const std::string& name, const std::string& bytes) const {
    std::ofstream(dir / name, std::ios::binary) << bytes;
  }
};

class ScheduleRun : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!fs::exists(CORVANTIS_BINARY)) GTEST_SKIP() << "the program is not built";
  }
};

const std::string Mini = Header() +
                         Record("05/01/87", {Slot("HARBOR", "REDFIELD", "/N:3"), Slot("BAYSIDE", "CEDAR")}) +
                         Record("05/02/87", {Slot("IRONTON", "SUMMIT")});

TEST_F(ScheduleRun, StoppedAfterGameTwoOfThreeTheRestartPlaysGameThree) {
  Home home("mini");
  home.Write("MINI.SCH", Mini);
  const std::vector<std::string> args = {"/SCH:MINI", "/ST:SET", "/X:Y"};
  int status = -1;
  const pid_t pid = testsupport::StartProgram(home.dir, args, "game-committed:2");
  ASSERT_EQ(testsupport::WaitProgram(pid, 120000, status), 1) << Bytes(home.dir / ".errors");
  testsupport::KillProgram(pid);
  bool loaded = false;
  Settle(home.dir, "SET", loaded);
  ASSERT_TRUE(loaded);
  // The second game's commit carries the restart point after it.
  const RestartOnDisk r = Restart(home.dir, "SET");
  ASSERT_TRUE(r.present);
  EXPECT_EQ(r.schName, "MINI.SCH    ");
  EXPECT_EQ(r.date, "05/01/87");
  EXPECT_EQ(r.slot, 1);
  EXPECT_EQ(r.repeatGame, 2);
  EXPECT_EQ(r.repeatCount, 3);
  EXPECT_EQ(r.gamesPlayed, 2);
  ASSERT_EQ(GameLog(home.dir, "SET").size(), 2u);

  // A restart for another schedule, and one whose point the schedule no longer holds, are
  // refused with a message; the set keeps its two games and its restart point.
  home.Write("OTHER.SCH", Mini);
  home.Write("MOVED.SCH", Header() + Record("05/03/87", {Slot("HARBOR", "REDFIELD", "/N:3")}));
  struct Refusal {
    const char* schedule;
    const char* message;
  };
  for (const Refusal& c : {Refusal{"/SCH:OTHER", "holds a stopped run of the schedule MINI.SCH"},
                           Refusal{"/SCH:MINI", "lies at no game of the schedule MINI.SCH"}}) {
    SCOPED_TRACE(c.schedule);
    if (std::string(c.schedule) == "/SCH:MINI") home.Write("MINI.SCH", Header() + Record("05/03/87", {Slot("HARBOR", "REDFIELD", "/N:3")}));
    EXPECT_EQ(RunToEnd(home.dir, {c.schedule, "/ST:SET", "/X:Y"}), 1);
    EXPECT_NE(Bytes(home.dir / ".errors").find(c.message), std::string::npos) << Bytes(home.dir / ".errors");
    EXPECT_EQ(GameLog(home.dir, "SET").size(), 2u);
    EXPECT_EQ(Restart(home.dir, "SET").repeatGame, 2);
  }
  home.Write("MINI.SCH", Mini);

  // Taken up again: game 3 of the slot, then the rest of the schedule, each once.
  ASSERT_EQ(RunToEnd(home.dir, args), 0) << Bytes(home.dir / ".errors");
  const std::vector<GameLogRec> log = GameLog(home.dir, "SET");
  ASSERT_EQ(log.size(), 5u);
  for (size_t g = 1; g < 3; ++g) EXPECT_EQ(log[g].Side[1].Team, log[0].Side[1].Team);
  EXPECT_NE(log[3].Side[1].Team, log[0].Side[1].Team);
  EXPECT_NE(log[4].Side[1].Team, log[3].Side[1].Team);
  // The schedule's end removes the restart files and the set from the header's list.
  for (const char* ext : {".RES", ".ROT", ".STD"}) EXPECT_FALSE(fs::exists(home.dir / ("SET" + std::string(ext)))) << ext;
  EXPECT_EQ(Bytes(home.dir / "MINI.SCH"), Mini);
}

// The games of a schedule file in the order a run plays them: (visitor, home) file names, a
// slot asking for n games n times.
std::vector<std::pair<std::string, std::string>> ScheduleGames(const std::string& bytes) {
  std::vector<std::pair<std::string, std::string>> games;
  auto trim = [](std::string t) { return t.erase(t.find_last_not_of(' ') + 1); };
  for (size_t at = 210; at + 210 <= bytes.size(); at += 210) {
    if (bytes[at] == 'D') continue;
    for (size_t k = 0; k < 7; ++k) {
      const size_t slot = at + 10 + 28 * k;
      const std::string v = trim(bytes.substr(slot, 8)), h = trim(bytes.substr(slot + 8, 8));
      if (v.empty() || h.empty()) continue;
      const std::string options = bytes.substr(slot + 16, 12);
      const size_t n = options.find("/N:");
      const int count = n == std::string::npos ? 1 : std::stoi(options.substr(n + 3, 3));
      for (int g = 0; g < count; ++g) games.push_back({v, h});
    }
  }
  return games;
}

// The season's totals as the season files hold them, against the sums of the game log.
void ExpectTotalsAgree(const fs::path& dir, const std::string& set, const std::vector<GameLogRec>& log) {
  long logRuns = 0, battingRuns = 0, starts = 0;
  for (const GameLogRec& g : log) logRuns += g.Side[1].Runs + g.Side[2].Runs;
  StatHeaderRec header;
  const std::string bat = Bytes(dir / (set + ".STB"));
  if (DecodeStatHeader(bat, 0, BatStatRecLen, header))
    for (int i = 1; i <= header.Count; ++i) {
      BatStatRec r;
      if (DecodeBatStat(bat, static_cast<size_t>(i) * BatStatRecLen, r)) battingRuns += r.R;
    }
  const std::string pit = Bytes(dir / (set + ".STP"));
  if (DecodeStatHeader(pit, 0, PitStatRecLen, header))
    for (int i = 1; i <= header.Count; ++i) {
      PitStatRec r;
      if (DecodePitStat(pit, static_cast<size_t>(i) * PitStatRecLen, r)) starts += r.GS;
    }
  EXPECT_EQ(battingRuns, logRuns);
  EXPECT_EQ(starts, 2L * static_cast<long>(log.size()));
}

// Killed by its PID at random instants and started again each time, the replay of the bundled
// season plays every game of the schedule once, in its order; at every stop the standings of
// the restart files are those of the games in the log.
TEST_F(ScheduleRun, BundledSeasonKilledAtRandomInstantsPlaysEveryGameOnce) {
  Home home("season");
  const std::vector<std::string> args = {"/SCH:SAMPLE", "/ST:SEASON", "/X:Y"};
  const size_t seasonGames = ScheduleGames(Bytes(home.dir / "SAMPLE.SCH")).size();
  std::mt19937 dice(1987);
  size_t before = 0;
  bool finished = false;
  for (int kill = 0; kill < 8 && !finished; ++kill) {
    SCOPED_TRACE(kill);
    int status = -1;
    const pid_t pid = testsupport::StartProgram(home.dir, args);
    const int after = std::uniform_int_distribution<int>(60, 500)(dice);
    // On a fast machine the season may end before the last kills: then it is checked as it is.
    if (testsupport::WaitProgram(pid, after, status) == 0) {
      ASSERT_EQ(status, 0) << Bytes(home.dir / ".errors");
      finished = true;
      break;
    }
    testsupport::KillProgram(pid);
    bool loaded = false;
    const std::string messages = Settle(home.dir, "SEASON", loaded);
    ASSERT_TRUE(loaded) << messages;
    const std::vector<GameLogRec> log = GameLog(home.dir, "SEASON");
    EXPECT_GE(log.size(), before);
    before = log.size();
    const RestartOnDisk r = Restart(home.dir, "SEASON");
    // Killed after the season's end had removed its restart files but before the program
    // exited: the season is over, and starting the command again would play a new one.
    if (!r.present && log.size() == seasonGames) {
      finished = true;
      break;
    }
    if (!r.present) continue;
    // The restart record never runs ahead of the games in the set.
    EXPECT_LE(r.gamesPlayed, static_cast<int>(log.size()));
    if (r.gamesPlayed == static_cast<int>(log.size())) {
      EXPECT_EQ(StandingsFile(home.dir, "SEASON"), StandingsOfLog(log));
    }
  }
  ASSERT_GT(before, 0u);  // the kills fell inside the season
  // A finished season's next run would start it again: only an unfinished one is taken up.
  if (!finished) {
    ASSERT_EQ(RunToEnd(home.dir, args), 0) << Bytes(home.dir / ".errors");
  }
  const std::vector<GameLogRec> log = GameLog(home.dir, "SEASON");
  const auto games = ScheduleGames(Bytes(home.dir / "SAMPLE.SCH"));
  ASSERT_EQ(games.size(), 972u);
  ASSERT_EQ(log.size(), games.size());
  // One team name for each team file, the same all season.
  std::map<std::string, std::string> nameOf;
  for (size_t g = 0; g < games.size(); ++g) {
    for (int side = 1; side <= 2; ++side) {
      const std::string& file = side == 1 ? games[g].first : games[g].second;
      auto [it, fresh] = nameOf.emplace(file, log[g].Side[side].Team);
      ASSERT_EQ(it->second, log[g].Side[side].Team) << "game " << g + 1 << " " << file;
    }
  }
  EXPECT_EQ(nameOf.size(), 12u);
  ExpectTotalsAgree(home.dir, "SEASON", log);
  const Record2 standings = StandingsOfLog(log);
  for (const auto& [team, wl] : standings) EXPECT_EQ(wl.first + wl.second, 162) << team;
  // The set loads as a whole.
  bool loaded = false;
  EXPECT_EQ(Settle(home.dir, "SEASON", loaded), "");
  EXPECT_TRUE(loaded);
}

}  // namespace
