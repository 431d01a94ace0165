// The line-score line of a team during and after a game: inning cells, the marks of the inning
// in progress, the groups of three, runs, hits and errors, and the equal length of both lines.
#include <gtest/gtest.h>

#include <string>

#include "common/game_state.h"
#include "common/season_records.h"
#include "common/settings.h"
#include "common/tallies.h"
#include "common/team_tables.h"
#include "stats/line_score.h"
#include "stats/standings.h"

namespace {

void Innings(int32_t team, std::initializer_list<int32_t> runs) {
  int32_t inning = 0;
  for (int32_t r : runs) {
    Tally.InningRuns[team][++inning] = r;
    Tally.Runs[team] += r;
  }
}

TEST(LineScoreText, InningsInProgressAndFinished) {
  struct Case {
    const char* meaning;
    int32_t inning, half, winner;
    std::string visitor, home;
  } cases[] = {
      {"top of the fourth, visitor scoreless so far", 4, 1, 0,
       "Visitors     102 *       ", "Home Team    000         "},
      {"bottom of the fourth, home scoreless so far", 4, 2, 0,
       "Visitors     102 0       ", "Home Team    000 *       "},
      {"home side won without its last half", 9, 2, 2,
       "Visitors     102 000 000 ", "Home Team    000 040 00- "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.meaning);
    Tally = GameTallies{};
    Teams.TeamName[1] = "Visitors";
    Teams.TeamName[2] = "Home Team";
    Innings(1, {1, 0, 2});
    Innings(2, {0, 0, 0});
    if (c.winner == 2) {
      Tally.InningRuns[2][5] = 4;
      Tally.Runs[2] += 4;
    }
    Sit.Inning = c.inning;
    Sit.it = c.half;
    Sit.WinningTeam = c.winner;
    EXPECT_EQ(LineScoreText(1), c.visitor + "  3  0  0");
    EXPECT_EQ(LineScoreText(2), c.home + (c.winner == 2 ? "  4  0  0" : "  0  0  0"));
    EXPECT_EQ(LineScoreText(1).size(), LineScoreText(2).size());
  }
}

TEST(LineScoreText, TwoDigitInningsAndLongGames) {
  Teams.TeamName[1] = "A Very Long Team Name";
  Tally.InningRuns[1][1] = 11;
  Tally.Runs[1] = 11;
  Tally.Hits[1] = 14;
  Tally.Errors[1] = 2;
  Sit.Inning = 9;
  Sit.it = 3;
  Sit.WinningTeam = 1;
  EXPECT_EQ(LineScoreText(1), "A Very Long  #00 000 000  11 14  2");
  Sit.Inning = 31;  // more than 30 innings: no inning cells
  EXPECT_EQ(LineScoreText(1), "A Very Long   11 14  2");
}

TEST(Standings, FindOrAddTeams) {
  int32_t first = 0, second = 0, again = 0;
  SearchSta("A", "E", "87 Gulls", first);
  SearchSta("A", "W", "87 Loggers", second);
  SearchSta("A", "E", "87 Gulls", again);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 2);
  EXPECT_EQ(again, 1);
  EXPECT_EQ(Season.Standings[2].Wins, 0);
}

}  // namespace

namespace {

TEST(LineScoreText, RegulationLongerThanTheKeptInnings) {
  Teams.TeamName[1] = "Visitors";
  Cfg.RegulationInnings = 33;
  Sit.Inning = 2;
  Sit.it = 1;
  Tally.InningRuns[1][1] = 1;
  Tally.Runs[1] = 1;
  // Thirty-three cells in eleven groups, the innings not reached blank.
  EXPECT_EQ(LineScoreText(1), "Visitors     1*  " + std::string(40, ' ') + "  1  0  0");
}

}  // namespace
