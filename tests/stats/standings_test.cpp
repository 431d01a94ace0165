// The standings table (finding and adding teams, the percentages, the 1500-team limit) and
// the standings screen's order, groups and places.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/game_state.h"
#include "common/season_records.h"
#include "common/settings.h"
#include "common/truth.h"
#include "platform/platform.h"
#include "stats/highlights.h"
#include "stats/standings.h"
#include "toolkit/screen.h"

namespace {

int32_t Find(const std::string& league, const std::string& division, const std::string& team) {
  int32_t index = -1;
  SearchSta(league, division, team, index);
  return index;
}

TEST(StandingsTable, FindsByLeagueAndTrimmedName) {
  EXPECT_EQ(Find("A", "E", "87 Gulls"), 1);                  // empty table: entry 1
  EXPECT_EQ(Find("N", "E", "87 Gulls"), 2);                  // another league: a new entry
  EXPECT_EQ(Find("A", "W", "87 Gulls"), 1);                  // division is not compared
  EXPECT_EQ(Find("A", "E", "87 Gulls    "), 1);              // trailing blanks
  EXPECT_EQ(Find("A", "E", "87 Gulls and Buoys"), 3);        // cut to 12: "87 Gulls and"
  EXPECT_EQ(Find("A", "E", "87 Gulls and"), 3);
  EXPECT_EQ(Season.Standings[1].Division, "E");              // the first division is kept
  EXPECT_EQ(Season.Standings[3].Team, "87 Gulls and");
}

TEST(StandingsTable, FullTableTakesNoNewTeam) {
  for (int32_t i = 1; i <= MaxStandings; ++i) ASSERT_EQ(Find("A", "E", "T" + std::to_string(i)), i);
  EXPECT_EQ(Find("A", "E", "One too many"), 0);
  EXPECT_EQ(Season.Standings.size(), static_cast<size_t>(MaxStandings + 1));
  EXPECT_EQ(Find("A", "E", "T1500"), MaxStandings);
}

TEST(StandingsTable, Percentages) {
  struct Case {
    int32_t won, lost;
    const char* pct;
  } cases[] = {{2, 1, "0667"}, {1, 15, "0063"}, {5, 0, "1000"}, {0, 0, "0000"}, {0, 4, "0000"},
               {1, 7, "0125"}, {998, 1, "0999"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.won) + "-" + std::to_string(c.lost));
    EXPECT_EQ(StandingsPct(c.won, c.lost), c.pct);
  }
}

// The screen remembers its layout and the highlights shown for the life of the program; each
// case starts from a program that has not shown it yet.
class StandingsScreen : public ::testing::Test {
 protected:
  void SetUp() override { ResetStandingsMemory(); }
};

std::string Row(int32_t row) { return plat::headless::ScreenText()[static_cast<size_t>(row - 1)]; }

void Team(const std::string& league, const std::string& division, const std::string& name, int32_t won,
          int32_t lost) {
  const int32_t index = Find(league, division, name);
  Season.Standings[index].Wins = won;
  Season.Standings[index].Losses = lost;
}

TEST_F(StandingsScreen, EmptyTableDrawsNothing) {
  const std::vector<std::string> before = plat::headless::ScreenText();
  plat::headless::PushKey(13);
  Standings(TrueVal);
  EXPECT_EQ(plat::headless::ScreenText(), before);
}

TEST_F(StandingsScreen, OneLeagueOfTwoDivisionsBestFirst) {
  Team("A", "E", "87 Gulls", 1, 2);
  Team("A", "W", "87 Loggers", 9, 0);
  Team("A", "E", "87 Herons", 2, 1);
  Team("A", "W", "87 Otters", 0, 0);
  Standings(FalseVal);
  EXPECT_EQ(Row(1).substr(34, 9), "Standings");
  EXPECT_EQ(Row(2).substr(0, 4), "A.L.");
  EXPECT_EQ(Row(3).substr(0, 4), "West");
  EXPECT_EQ(Row(4).substr(0, 24), "            Won Lost Pct");
  EXPECT_EQ(Row(5).substr(0, 24), "87 Loggers    9   0 1.00");
  EXPECT_EQ(Row(6).substr(0, 24), "87 Otters     0   0 .000");
  EXPECT_EQ(Row(12).substr(0, 4), "East");
  EXPECT_EQ(Row(13).substr(0, 24), "87 Herons     2   1 .667");
  EXPECT_EQ(Row(14).substr(0, 24), "87 Gulls      1   2 .333");
  // The table is left in the screen's order.
  ASSERT_EQ(Season.Standings.size(), 5u);
  EXPECT_EQ(Season.Standings[1].Team, "87 Loggers  ");
  EXPECT_EQ(Season.Standings[4].Team, "87 Gulls    ");
}

// A long series outgrows the four-place columns: once a team has more than 999 wins or losses
// every count gets one more place, so 1582 and 1418 stay apart.
TEST_F(StandingsScreen, CountsAbove999StayReadable) {
  Cfg.ModeLetter = "E";
  Team("A", "E", "87 Gulls", 1582, 1418);
  Team("A", "E", "87 Herons", 12, 7);
  Standings(FalseVal);
  EXPECT_EQ(Row(4).substr(0, 26), "             Won Lost  Pct");
  EXPECT_EQ(Row(5).substr(0, 26), "87 Herons     12    7 .632");
  EXPECT_EQ(Row(6).substr(0, 26), "87 Gulls    1582 1418 .527");
}

TEST_F(StandingsScreen, TwoLeaguesOfThreeDivisionsInATwoTeamRun) {
  Cfg.ModeLetter = "T";
  for (const char* league : {"A", "N"})
    for (const char* division : {"E", "C", "W"})
      Team(league, division, std::string("87 ") + league + division, 3, 1);
  Team("A", "E", "87 Odd", 1, 0);
  Team("X", "Q", "87 Lettered", 1, 1);  // a third league: unknown letters
  Standings(FalseVal);
  // Leagues in descending letter order: X, N, A; divisions W, E, C.
  EXPECT_EQ(Row(2).substr(0, 1), "X");
  EXPECT_EQ(Row(3).substr(0, 16), std::string(16, ' '));
  EXPECT_EQ(Row(4).substr(0, 29), "              Won   Lost  Pct");
  EXPECT_EQ(Row(5).substr(0, 29), "87 Lettered     1      1 .500");
  EXPECT_EQ(Row(12).substr(0, 4), "N.L.");
  EXPECT_EQ(Row(13).substr(0, 11), "87 NW      ");
  EXPECT_EQ(Row(13).substr(27, 11), "87 NE      ");
  EXPECT_EQ(Row(13).substr(54, 11), "87 NC      ");
  // The third league goes on after the second league's last team.
  EXPECT_EQ(Row(14).substr(0, 4), "A.L.");
  EXPECT_EQ(Row(15).substr(0, 11), "87 AW      ");
  EXPECT_EQ(Row(15).substr(27, 11), "87 Odd     ");
  EXPECT_EQ(Row(16).substr(27, 11), "87 AE      ");
}

}  // namespace

namespace {

TEST_F(StandingsScreen, HighlightsShowTheGameTheyCameIn) {
  Team("A", "E", "87 Gulls", 1, 0);
  Sched.GamesPlayed = 6;
  AddHighlight("Al Adams, 5 hits");
  Sched.GamesPlayed = 11;
  AddHighlight("Vic Vance, 2-Hitter");
  Standings(FalseVal);
  bool seventh = false, twelfth = false;
  for (int32_t row = 1; row <= 25; ++row) {
    seventh = seventh || Row(row).find("7     Al Adams, 5 hits") != std::string::npos;
    twelfth = twelfth || Row(row).find("12    Vic Vance, 2-Hitter") != std::string::npos;
  }
  EXPECT_TRUE(seventh);
  EXPECT_TRUE(twelfth);
}

TEST_F(StandingsScreen, ANewRunShowsOnlyItsOwnHighlights) {
  Team("A", "E", "87 Gulls", 1, 0);
  // A text longer than the room each highlight keeps is held whole.
  const std::string longOne = "Bartholomew Fitzgerald, " + std::string(70, '9') + "-game streak ends";
  for (const std::string& text : {std::string("Old Adams, 5 hits"), std::string("Old Vance, 2-Hitter"), longOne})
    AddHighlight(text);
  ASSERT_EQ(Season.SeasonHighlights.size(), 3u);
  EXPECT_EQ(Season.SeasonHighlights[2], longOne);
  // The run ends and the next one raises a single highlight: the earlier texts still held in
  // the list's room are not among its highlights.
  Season.SeasonHighlights.clear();
  Season.SeasonHighlightGames.clear();
  AddHighlight("New Moss, 4 SB's");
  Standings(FalseVal);
  std::string screen;
  for (int32_t row = 1; row <= 25; ++row) screen += Row(row) + "\n";
  EXPECT_NE(screen.find("New Moss, 4 SB's"), std::string::npos);
  EXPECT_EQ(screen.find("Old "), std::string::npos);
  // A run keeps its first 400 highlights.
  for (int32_t i = 0; i < MaxSeasonHighlights + 10; ++i) AddHighlight("Filler " + std::to_string(i));
  ASSERT_EQ(Season.SeasonHighlights.size(), static_cast<size_t>(MaxSeasonHighlights));
  EXPECT_EQ(Season.SeasonHighlights[MaxSeasonHighlights - 1], "Filler 398");
}

TEST_F(StandingsScreen, HighlightsPanelOnlyWhenNewOnesCameIn) {
  Team("A", "E", "87 Gulls", 1, 0);
  Team("A", "E", "87 Herons", 0, 1);
  Season.SeasonHighlights.push_back("Al Adams, 5 hits");
  Season.SeasonHighlights.push_back("Vic Vance, 2-Hitter");
  Standings(FalseVal);
  EXPECT_NE(Row(8).find("Hi-Lites"), std::string::npos);  // two teams end at row 6
  EXPECT_NE(Row(9).find("Al Adams, 5 hits"), std::string::npos);
  // Drawn over again without a new highlight: the panel is not redrawn.
  for (int32_t row = 7; row <= 24; ++row) QPrint(row, 1, std::string(80, ' '), 7);
  Standings(FalseVal);
  EXPECT_EQ(Row(8).find("Hi-Lites"), std::string::npos);
  Season.SeasonHighlights.push_back("Moss, 4 SB's");
  plat::headless::PushKey(27);
  Standings(TrueVal);  // the panel pages until ESC
  EXPECT_NE(Row(8).find("Hi-Lites"), std::string::npos);
  EXPECT_NE(Row(24).find("ESC PgUp/PgDown"), std::string::npos);
}

}  // namespace
