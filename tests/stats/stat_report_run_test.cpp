// The report of sets recorded by unattended series runs of the real program: its figures agree
// with one another (team totals with their players, league totals with their teams, the
// standings with the game log), and a series line that names another set leaves the first one
// saved whole.
#include <gtest/gtest.h>

#include "support/program_run.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "common/season_records.h"
#include "platform/files.h"
#include "stats/stat_files.h"
#include "stats/stat_report.h"

namespace {

namespace fs = std::filesystem;

fs::path NewHome(const std::string& tag) {
  const fs::path home = fs::temp_directory_path() / ("corvantis_report_" + tag + "_" + std::to_string(::getpid()));
  fs::remove_all(home);
  testsupport::CopyBundledHome(home);
  return home;
}

int Number(const std::string& line, size_t col, size_t width) {
  if (line.size() < col) return 0;
  return std::atoi(line.substr(col - 1, width).c_str());
}

std::string Trim(const std::string& s) {
  const size_t a = s.find_first_not_of(' ');
  return a == std::string::npos ? std::string() : s.substr(a, s.find_last_not_of(' ') - a + 1);
}

bool Starts(const std::string& line, const std::string& prefix) { return line.rfind(prefix, 0) == 0; }

struct Columns {
  const char* what;
  size_t playerCol, playerWidth, totalCol, totalWidth;
};
// Player and team-total columns of the counts that must add up.
constexpr Columns BattingColumns[] = {
    {"AB", 32, 6, 31, 7}, {"runs", 39, 6, 38, 7}, {"hits", 46, 6, 45, 7}, {"HR", 72, 6, 71, 7},
    {"RBI", 79, 6, 78, 7}, {"BB", 104, 6, 103, 7}, {"SO", 111, 6, 110, 7}};
constexpr Columns PitchingColumns[] = {
    {"wins", 18, 5, 17, 6}, {"losses", 24, 5, 23, 6}, {"hits", 80, 6, 79, 7}, {"runs", 87, 6, 86, 7},
    {"earned runs", 94, 6, 93, 7}, {"walks", 114, 6, 113, 7}, {"strikeouts", 121, 6, 120, 7}};

struct TeamFigures {
  int wins = 0, losses = 0, scored = 0, allowed = 0;
};

TEST(StatReportRun, ReportOfASeriesRunAddsUp) {
  if (!fs::exists(CORVANTIS_BINARY)) GTEST_SKIP() << "the program is not built";
  const fs::path home = NewHome("series");
  ASSERT_EQ(testsupport::RunProgramIn(home, {"/SER:SAMPLE.SER", "/X:Y", "/ST:SER"}).status, 0);
  StatReportOptions options;
  options.Splits = true;
  options.FieldingDetail = true;
  std::vector<std::string> lines;
  ASSERT_EQ(BuildStatReport((home / "SER").string(), options, "d", "t", lines), StatReportRefusal::None);

  // The game log, team by team.
  std::string log;
  ASSERT_TRUE(plat::ReadFileBytes((home / "SER.STS").string(), log));
  std::map<std::string, TeamFigures> logged;
  for (size_t at = 0; at + GameLogRecLen <= log.size(); at += GameLogRecLen) {
    GameLogRec g;
    ASSERT_TRUE(DecodeGameLog(log, at, g));
    const bool homeWon = g.Side[2].Runs > g.Side[1].Runs;
    for (int s = 1; s <= 2; ++s) {
      TeamFigures& t = logged[Trim(g.Side[s].Team)];
      t.scored += g.Side[s].Runs;
      t.allowed += g.Side[3 - s].Runs;
      ((s == 2) == homeWon ? t.wins : t.losses) += 1;
    }
  }
  ASSERT_EQ(log.size() / GameLogRecLen, 10u);

  // Walk the report: standings lines, then each team's sections and the league lines.
  std::map<std::string, TeamFigures> standings, batted, pitched;
  enum { None, Standings, Batting, Pitching } section = None;
  std::string team;
  std::map<std::string, int> sums;  // the running sums of the section in hand
  std::map<std::string, int> leagueBatting, leaguePitching;
  int teamsChecked = 0;
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    if (Starts(line, "Team             W     L   Pct")) section = Standings;
    else if (Starts(line, "League: ")) section = None;
    else if (section == Standings && line.size() == 139 && line[0] != ' ' && !Starts(line, "League Totals") &&
             !Starts(line, "****"))
      standings[Trim(line.substr(0, 12))] = {Number(line, 13, 6), Number(line, 19, 6), Number(line, 90, 7),
                                             Number(line, 97, 7)};
    if (line.size() > 6 && line.find(" ----------") != std::string::npos && line.size() == 181) {
      team = Trim(line.substr(0, line.find(" ----------")));
      section = None;
    }
    if (Starts(line, "Name                Avg")) {
      section = Batting;
      sums.clear();
      continue;
    }
    if (Starts(line, "Name                 W     L     S   BS    ERA     G")) {
      section = Pitching;
      sums.clear();
      continue;
    }
    if (section != Batting && section != Pitching) continue;
    const auto& columns = section == Batting ? BattingColumns : PitchingColumns;
    if (Starts(line, "TEAM TOTALS:")) {
      SCOPED_TRACE(team + (section == Batting ? " batting" : " pitching"));
      for (const Columns& c : columns) {
        EXPECT_EQ(Number(line, c.totalCol, c.totalWidth), sums[c.what]) << c.what;
        (section == Batting ? leagueBatting : leaguePitching)[c.what] += sums[c.what];
      }
      (section == Batting ? batted : pitched)[team] = {0, 0, Number(line, 38, 7), Number(line, 86, 7)};
      ++teamsChecked;
      section = None;
      continue;
    }
    if (Starts(line, "  .vs ") || Trim(line).empty()) continue;
    for (const Columns& c : columns) sums[c.what] += Number(line, c.playerCol, c.playerWidth);
  }
  EXPECT_GE(teamsChecked, 16);  // eight teams, batting and pitching each

  // Every team's standings agree with the game log, its batters scored its runs and its
  // pitchers allowed the runs scored against it.
  ASSERT_EQ(standings.size(), logged.size());
  for (const auto& [name, expected] : logged) {
    SCOPED_TRACE(name);
    const TeamFigures& shown = standings[name];
    EXPECT_EQ(shown.wins, expected.wins);
    EXPECT_EQ(shown.losses, expected.losses);
    EXPECT_EQ(shown.scored, expected.scored);
    EXPECT_EQ(shown.allowed, expected.allowed);
    const std::string upper = [&] {
      std::string u = name;
      for (char& ch : u) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
      return u;
    }();
    EXPECT_EQ(batted[upper].scored, expected.scored);
    EXPECT_EQ(pitched[upper].allowed, expected.allowed);
  }

  // The league lines sum their teams (over all leagues of the report).
  int leagueAB = 0, leagueRuns = 0, leagueHitsAllowed = 0;
  for (const std::string& line : lines) {
    if (Starts(line, "LEAGUE BAT.:")) {
      leagueAB += Number(line, 30, 8);
      leagueRuns += Number(line, 38, 7);
    }
    if (Starts(line, "LEAGUE PIT.:")) leagueHitsAllowed += Number(line, 79, 7);
  }
  EXPECT_EQ(leagueAB, leagueBatting["AB"]);
  EXPECT_EQ(leagueRuns, leagueBatting["runs"]);
  EXPECT_EQ(leagueHitsAllowed, leaguePitching["hits"]);
  fs::remove_all(home);
}

// A series line that names another statistics set: the set in hand is saved before the next
// one is loaded, so both sets hold their own games in every file.
TEST(StatReportRun, SeriesLineNamingAnotherSetSavesTheFirst) {
  if (!fs::exists(CORVANTIS_BINARY)) GTEST_SKIP() << "the program is not built";
  const fs::path home = NewHome("twosets");
  std::ofstream(home / "TWO.SER") << "/V:HARBOR /H:REDFIELD /N:2 /ST:AAA\n/V:BAYSIDE /H:NORTHGAT /N:3 /ST:BBB\n";
  ASSERT_EQ(testsupport::RunProgramIn(home, {"/SER:TWO.SER", "/X:Y"}).status, 0);
  for (const auto& [set, games] : {std::pair{"AAA", 2}, std::pair{"BBB", 3}}) {
    SCOPED_TRACE(set);
    for (const char* extension : {".STS", ".STB", ".STP", ".STF"})
      EXPECT_TRUE(fs::exists(home / (std::string(set) + extension))) << extension;
    std::string log, batting;
    ASSERT_TRUE(plat::ReadFileBytes((home / (std::string(set) + ".STS")).string(), log));
    EXPECT_EQ(log.size(), static_cast<size_t>(games) * GameLogRecLen);
    ASSERT_TRUE(plat::ReadFileBytes((home / (std::string(set) + ".STB")).string(), batting));
    // Every batting record's games add up to nine starters a game at least, for both teams.
    int starts = 0;
    for (size_t at = BatStatRecLen; at + BatStatRecLen <= batting.size(); at += BatStatRecLen) {
      BatStatRec r;
      ASSERT_TRUE(DecodeBatStat(batting, at, r));
      if (r.Key != std::string(StatKeyLength, 'Z')) starts += r.G;
    }
    EXPECT_GE(starts, 18 * games);
    std::vector<std::string> lines;
    EXPECT_EQ(BuildStatReport((home / set).string(), {}, "d", "t", lines), StatReportRefusal::None);
  }
  fs::remove_all(home);
}

}  // namespace
