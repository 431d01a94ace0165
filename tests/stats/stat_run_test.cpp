// A statistics set recorded by unattended runs of the real program: two runs of two games into
// one set "/ST:TEST" leave four game-log records and season batting and pitching lines that
// add up to the box scores written alongside.
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "support/program_run.h"

#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "common/season_records.h"
#include "common/settings.h"
#include "common/text.h"
#include "platform/files.h"
#include "stats/stat_files.h"
#include "stats/stat_set.h"

namespace {

namespace fs = std::filesystem;

int RunProgram(const fs::path& dir, std::vector<std::string> args) {
  return testsupport::RunProgramIn(dir, args).status;
}

struct Line {
  int AB = 0, R = 0, H = 0, RBI = 0, BB = 0, SO = 0;
};

// Each box score's batting columns, summed per team name and player (last name as printed).
std::map<std::string, Line> BoxBatting(const std::vector<std::string>& box) {
  std::map<std::string, Line> sums;
  std::string team[2];
  bool inBatting = false;
  for (const std::string& raw : box) {
    const std::string line = raw + std::string(90, ' ');
    if (raw.find(" AB R H B W K") != std::string::npos) {
      team[0] = Trim(line.substr(0, 12));
      team[1] = Trim(line.substr(45, 12));
      inBatting = true;
      continue;
    }
    if (Trim(raw).empty()) inBatting = false;
    if (!inBatting) continue;
    for (int side = 0; side < 2; ++side) {
      const std::string half = line.substr(static_cast<size_t>(45 * side), 45);
      std::istringstream numbers(half.substr(14));
      Line l;
      if (!(numbers >> l.AB >> l.R >> l.H >> l.RBI >> l.BB >> l.SO)) continue;
      Line& sum = sums[team[side] + "|" + Trim(half.substr(2, 12))];
      sum.AB += l.AB, sum.R += l.R, sum.H += l.H, sum.RBI += l.RBI, sum.BB += l.BB, sum.SO += l.SO;
    }
  }
  // Left out on both sides: see the set's reading below.
  std::erase_if(sums, [](const auto& entry) { return entry.second.AB + entry.second.BB == 0; });
  return sums;
}

TEST(StatSetRun, UnattendedRunsRecordTheBoxScoresInTheSet) {
  if (!fs::exists(CORVANTIS_BINARY)) GTEST_SKIP() << "the program is not built";
  const fs::path home = fs::temp_directory_path() / ("corvantis_statset_run_" + std::to_string(::getpid()));
  fs::remove_all(home);
  fs::create_directories(home);
  for (const auto& entry : fs::directory_iterator(fs::path(CORVANTIS_SOURCE_DIR) / "data"))
    if (entry.is_regular_file()) fs::copy_file(entry.path(), home / entry.path().filename());
  for (int run = 1; run <= 2; ++run)
    ASSERT_EQ(RunProgram(home, {"/V:HARBOR", "/H:REDFIELD", "/N:2", "/X:Y", "/ST:TEST", "/BX:BOXES.TXT"}), 0);

  std::string log;
  ASSERT_TRUE(plat::ReadFileBytes((home / "TEST.STS").string(), log));
  ASSERT_EQ(log.size(), 4u * GameLogRecLen);
  int loggedHits = 0;
  for (size_t game = 0; game < 4; ++game) {
    GameLogRec rec;
    ASSERT_TRUE(DecodeGameLog(log, game * GameLogRecLen, rec));
    EXPECT_EQ(rec.Side[1].Team, "87 Gulls    ");
    loggedHits += rec.Side[1].Hits + rec.Side[2].Hits;
  }

  // Read the set back as the program does.
  Cfg.WritePath = home.string() + "/";
  Cfg.StatSetName = "TEST";
  ASSERT_TRUE(LoadStats());
  const auto boxes = plat::ReadTextLines((home / "BOXES.TXT").string());
  ASSERT_TRUE(boxes.has_value());
  const std::map<std::string, Line> box = BoxBatting(*boxes);
  ASSERT_GE(box.size(), 18u);
  std::map<std::string, Line> set;
  int setHits = 0;
  const int32_t count = StatCount(StatSet.BatStats);
  EXPECT_EQ(StatSet.BatStats[static_cast<size_t>(count)].Key, std::string(29, 'Z'));
  EXPECT_EQ(StatSet.BatStats[0].G, 2);  // the game counter of the last run
  for (int32_t i = 1; i < count; ++i) {
    const BatStatRec& r = StatSet.BatStats[static_cast<size_t>(i)];
    const std::string name = r.Key.substr(13, 16);
    const std::string last = name.substr(0, name.find(','));
    // Pitchers of games with the designated hitter have lines without a plate appearance, and
    // the box shows only who batted: both sides compare players who walked or batted.
    if (r.AB + r.BB == 0) continue;
    Line& l = set[Trim(r.Key.substr(1, 12)) + "|" + last.substr(0, 12)];
    l.AB += r.AB, l.R += r.R, l.H += r.H, l.RBI += r.RBI, l.BB += r.BB, l.SO += r.SO;
    setHits += r.H;
    EXPECT_LE(r.G, 4) << name;
  }
  EXPECT_EQ(setHits, loggedHits);
  ASSERT_EQ(set.size(), box.size());
  for (const auto& [player, l] : box) {
    SCOPED_TRACE(player);
    ASSERT_TRUE(set.count(player));
    const Line& s = set.at(player);
    EXPECT_EQ(s.AB, l.AB);
    EXPECT_EQ(s.R, l.R);
    EXPECT_EQ(s.H, l.H);
    EXPECT_EQ(s.RBI, l.RBI);
    EXPECT_EQ(s.BB, l.BB);
    EXPECT_EQ(s.SO, l.SO);
  }
  fs::remove_all(home);
}

// A series run ends through the series reader, not the game's own dispatch: its season files
// must be written there too.
TEST(StatSetRun, SeriesRunSavesTheSeasonAtItsEnd) {
  if (!fs::exists(CORVANTIS_BINARY)) GTEST_SKIP() << "the program is not built";
  const fs::path home = fs::temp_directory_path() / ("corvantis_statset_series_" + std::to_string(::getpid()));
  fs::remove_all(home);
  fs::create_directories(home);
  for (const auto& entry : fs::directory_iterator(fs::path(CORVANTIS_SOURCE_DIR) / "data"))
    if (entry.is_regular_file()) fs::copy_file(entry.path(), home / entry.path().filename());
  ASSERT_EQ(RunProgram(home, {"/SER:SAMPLE.SER", "/X:Y", "/ST:SER"}), 0);
  std::string log;
  ASSERT_TRUE(plat::ReadFileBytes((home / "SER.STS").string(), log));
  ASSERT_EQ(log.size() % GameLogRecLen, 0u);
  const size_t games = log.size() / GameLogRecLen;
  ASSERT_GE(games, 2u);
  int loggedHits = 0;
  for (size_t game = 0; game < games; ++game) {
    GameLogRec rec;
    ASSERT_TRUE(DecodeGameLog(log, game * GameLogRecLen, rec));
    loggedHits += rec.Side[1].Hits + rec.Side[2].Hits;
  }
  Cfg.WritePath = home.string() + "/";
  Cfg.StatSetName = "SER";
  ASSERT_TRUE(fs::exists(home / "SER.STB"));
  ASSERT_TRUE(LoadStats());
  EXPECT_EQ(StatSet.BatStats[0].G, static_cast<int32_t>(games));
  int setHits = 0, pitchedHits = 0;
  for (int32_t i = 1; i < StatCount(StatSet.BatStats); ++i) setHits += StatSet.BatStats[static_cast<size_t>(i)].H;
  for (int32_t i = 1; i < StatCount(StatSet.PitStats); ++i) pitchedHits += StatSet.PitStats[static_cast<size_t>(i)].H;
  EXPECT_EQ(setHits, loggedHits);
  EXPECT_EQ(pitchedHits, loggedHits);
  fs::remove_all(home);
}

}  // namespace
