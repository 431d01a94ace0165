// The files written at the end of a game: the StarBox copy only for a game with a highlight
// (with the highlights above the box), the box-score copy of every game without them, the
// score card, and the result credited to the standings.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "common/display.h"
#include "common/season_records.h"
#include "common/settings.h"
#include "game/driver_steps.h"
#include "model/tallies.h"
#include "stats/standings.h"
#include "platform/platform.h"
#include "toolkit/screen.h"
#include "stats_fixture.h"

namespace {

TEST(GameOverFiles, StarBoxOnlyWithHighlightsBoxScoreAlways) {
  struct Case {
    const char* meaning;
    int32_t hiliteHits;
    bool starBox;
    const char* line;  // a highlight line the StarBox copy shows
  } cases[] = {{"two hits are a highlight", 2, true, "\nAl Adams, 2 hits\n"},
               {"no highlight", 5, false, ""},
               {"with no hit asked for, a hitless batter is one too", 0, true, ", 0 hits\n"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.meaning);
    statsfix::TempWritePath write("gameover");
    Season = SeasonRecords{};
    statsfix::SmallGame();
    Disp.DelayLevel = 0;
    Cfg.HiliteHits = c.hiliteHits;
    Cfg.HiliteFewHits = 0;
    Cfg.BoxScoreName = "BOXES.TXT";
    Cfg.ScoreCardName = "CARDS.TXT";
    Sit.Inning = 1;
    Sit.it = 1;
    AddPlay(1, 1, " ", "1B-8");
    Sit.Inning = 9;
    EndOfGame();
    const std::string star = write.Read("STARBOX.TXT");
    const std::string boxes = write.Read("BOXES.TXT");
    EXPECT_EQ(!star.empty(), c.starBox);
    if (c.starBox) {
      EXPECT_NE(star.find(c.line), std::string::npos);
    }
    EXPECT_NE(boxes.find("Pitcher           IP"), std::string::npos);
    EXPECT_EQ(boxes.find("hits"), std::string::npos);
    EXPECT_NE(write.Read("CARDS.TXT").find("Adams             1B-8"), std::string::npos);
    EXPECT_TRUE(Season.GameHilite[1].empty());
    ASSERT_EQ(Season.Standings.size(), 3u);
    EXPECT_EQ(Season.Standings[2].Wins, 1);  // the home side won 3-1
    EXPECT_EQ(Season.Standings[1].Losses, 1);
  }
}

// A full standings table takes no new team: the team left out is not credited anywhere, while
// a team already in the table gets its result.
TEST(GameOverFiles, AFullStandingsTableCreditsOnlyTheTeamsInIt) {
  statsfix::TempWritePath write("fullstandings");
  Season = SeasonRecords{};
  statsfix::SmallGame();
  Disp.DelayLevel = 0;
  Cfg.BoxScoreName = "BOXES.TXT";
  Season.Standings.assign(1, StandingsRow{});
  for (int32_t i = 1; i <= MaxStandings; ++i) {
    StandingsRow row;
    row.League = "X";
    row.Team = "Team " + std::to_string(i);
    Season.Standings.push_back(row);
  }
  Season.Standings[7].League = Teams.League[2].substr(0, 1);
  Season.Standings[7].Team = Teams.TeamName[2];
  Sit.Inning = 9;
  EndOfGame();
  ASSERT_EQ(Season.Standings.size(), static_cast<size_t>(MaxStandings + 1));
  EXPECT_EQ(Season.Standings[0].Wins + Season.Standings[0].Losses, 0);
  EXPECT_EQ(Season.Standings[7].Wins, 1);  // the home side won 3-1
  EXPECT_EQ(Season.Standings[7].Losses, 0);
}

}  // namespace

namespace {

TEST(GameOverFiles, StandingsBetweenSilentGames) {
  struct Case {
    const char* meaning;
    int32_t played, toPlay;
    const char* unattended;
    bool shown;
  } cases[] = {
      {"every second game of four", 1, 4, "N", true},
      {"not after an odd game", 0, 4, "N", false},
      {"not after the last game", 3, 4, "N", false},
      {"never unattended", 1, 4, "Y", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.meaning);
    statsfix::TempWritePath write("refresh");
    Season = SeasonRecords{};
    statsfix::SmallGame();
    for (int32_t row = 1; row <= 25; ++row) QPrint(row, 1, std::string(80, ' '), 7);
    Disp.DisplayOn = false;
    Disp.DelayLevel = 0;
    Cfg.StarBoxName.clear();
    Cfg.RefreshStandings = 2;
    Cfg.Unattended = c.unattended;
    Sched.GamesPlayed = c.played;
    Sched.GamesToPlay = c.toPlay;
    EndOfGame();
    EXPECT_EQ(plat::headless::ScreenText()[0].find("Standings") != std::string::npos, c.shown);
  }
}

}  // namespace
