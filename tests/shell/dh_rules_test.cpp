// The designated-hitter and automatic-runner rules: the decision by rule letter and the home
// club's league and season, the suggested answers, the lineups with the designated hitter put
// in or taken out, and the two questions of a schedule or series start.
#include <gtest/gtest.h>

#include <string>

#include "common/display.h"
#include "common/game_state.h"
#include "common/settings.h"
#include "common/tallies.h"
#include "common/team_tables.h"
#include "common/truth.h"
#include "platform/console.h"
#include "platform/platform.h"
#include "shell/dh_rules.h"
#include "shell/game_setup.h"
#include "shell/option_strings.h"

namespace {

using plat::headless::PushKey;
using plat::headless::PushText;

// The home club's league and season as a team file gives them: "87" of "19" is 1987.
void HomeClub(const char* league, const char* century, const char* year, int32_t teamDH = 0) {
  Teams.League[2] = league;
  Teams.TeamCentury[2] = century;
  Teams.TeamName[2] = std::string(year) + " Club     ";
  Teams.TeamDH[2] = teamDH;
}

TEST(DesignatedHitterRule, DecidedByRuleAndHomeClub) {
  struct Case {
    const char* name;
    const char* rule;
    const char* league;
    const char* century;
    const char* year;
    int32_t teamDH;
    int32_t before;
    int32_t expected;
  };
  const Case cases[] = {
      {"home rules, American League 1973: none", "H", "A", "19", "73", 0, TrueVal, FalseVal},
      {"home rules, American League 1974: used", "H", "A", "19", "74", 0, FalseVal, TrueVal},
      {"home rules, American League 2005: used", "H", "A", "20", "05", 0, FalseVal, TrueVal},
      {"home rules, National League 2021: none", "H", "N", "20", "21", 0, TrueVal, FalseVal},
      {"home rules, National League 2022: used", "H", "N", "20", "22", 0, FalseVal, TrueVal},
      {"home rules, National League 1999: none", "H", "N", "19", "99", 0, TrueVal, FalseVal},
      {"home rules, another league: none", "H", "F", "20", "23", 0, TrueVal, FalseVal},
      {"home rules, another league whose file forces it", "H", "F", "19", "50", -1, FalseVal, TrueVal},
      {"home rules, a modern AL file that says never", "H", "A", "20", "10", 1, TrueVal, FalseVal},
      {"yes ignores the file's never", "Y", "N", "19", "60", 1, FalseVal, TrueVal},
      {"always", "A", "N", "19", "60", 0, FalseVal, TrueVal},
      {"never", "N", "A", "20", "10", -1, TrueVal, FalseVal},
      {"either, neither lineup has one", "E", "A", "20", "10", 0, TrueVal, FalseVal},
      {"a letter that is no rule keeps it on", "Q", "N", "19", "60", 0, TrueVal, TrueVal},
      {"a letter that is no rule keeps it off", "", "A", "20", "10", 0, FalseVal, FalseVal},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HomeClub(c.league, c.century, c.year, c.teamDH);
    Cfg.DHRule = c.rule;
    Sit.DHInUse = c.before;
    SetDH();
    EXPECT_EQ(Sit.DHInUse, c.expected);
  }
}

TEST(DesignatedHitterRule, EitherFollowsALineupThatHasOne) {
  HomeClub("N", "19", "60");
  Teams.PosCode[4][1] = 10;  // the visitor's order holds a designated hitter
  Cfg.DHRule = "E";
  SetDH();
  EXPECT_EQ(Sit.DHInUse, TrueVal);
}

TEST(AutomaticRunnerRule, DecidedByRuleAndHomeClub) {
  struct Case {
    const char* name;
    const char* rule;
    const char* league;
    const char* century;
    const char* year;
    int32_t before;
    int32_t expected;
  };
  const Case cases[] = {
      {"home rules, American League 2022", "H", "A", "20", "22", FalseVal, TrueVal},
      {"home rules, National League 2023", "H", "N", "20", "23", FalseVal, TrueVal},
      {"home rules, American League 2020", "H", "A", "20", "20", TrueVal, FalseVal},
      {"home rules, National League 2021", "H", "N", "20", "21", TrueVal, FalseVal},
      {"home rules, another league 2023", "H", "F", "20", "23", TrueVal, FalseVal},
      {"home rules, a club of the 1990s", "H", "A", "19", "95", TrueVal, FalseVal},
      {"yes", "Y", "A", "19", "60", FalseVal, TrueVal},
      {"always", "A", "A", "19", "60", FalseVal, TrueVal},
      {"no", "N", "A", "20", "23", TrueVal, FalseVal},
      {"a letter that is no rule keeps it", "E", "A", "20", "23", FalseVal, FalseVal},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HomeClub(c.league, c.century, c.year);
    Cfg.AutoRunnerRule = c.rule;
    Sit.AutoRunnerOn = c.before;
    SetAutoRunner();
    EXPECT_EQ(Sit.AutoRunnerOn, c.expected);
  }
}

TEST(RuleDefaults, RunsFollowEachHomeClubAndSingleSetUpsTheirOwn) {
  struct Case {
    const char* name;
    const char* mode;
    const char* league;
    const char* century;
    const char* year;
    const char* dh;
    const char* runner;
  };
  const Case cases[] = {
      {"schedule run", "S", "A", "19", "80", "H", "H"},
      {"series run", "E", "N", "20", "23", "H", "H"},
      {"two-team, American League 1980", "T", "A", "19", "80", "Y", "N"},
      {"two-team, National League 1980", "T", "N", "19", "80", "N", "N"},
      {"two-team, National League 2022", "T", "N", "20", "22", "Y", "Y"},
      {"manual, American League 1973", "M", "A", "19", "73", "N", "N"},
      {"manual, another league 2023", "M", "F", "20", "23", "N", "N"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Cfg.ModeLetter = c.mode;
    HomeClub(c.league, c.century, c.year);
    EXPECT_EQ(DHDefault(), c.dh);
    EXPECT_EQ(AutoRunnerDefault(), c.runner);
  }
}

// Both fixture clubs loaded as visitor and home team, their starters in place.
class DHLineups : public ::testing::Test {
 protected:
  void SetUp() override {
    int32_t count = 0;
    ParseOptions("", count);
    SimSwitches(count);
    Cfg.DataPath = std::string(CORVANTIS_SOURCE_DIR) + "/tests/fixtures/twoteam/";
    Disp.DisplayOn = false;
    Cfg.DHRule = "Y";  // both teams then bat a designated hitter
    Cfg.OptBatOrder[1] = Cfg.OptBatOrder[2] = "N";  // the orders stay as the files give them
    ASSERT_TRUE(GameSetup("DHTEAM", "PITBAT"));
  }
  static std::string Name(int32_t slot, int32_t team) { return Teams.PlayerName[slot][team]; }
  static int32_t BenchHead(int32_t team) { return Teams.StaffEnd[team] + 1; }
};

TEST_F(DHLineups, PitcherBattingNinthGivesWayToTheFirstBenchLine) {
  // The home club's order as its file gives it: Duvall .. Birch, the pitcher ninth; the first
  // bench line was Breslin. The ninth place moves up to fifth and Breslin bats there.
  EXPECT_EQ(Sit.DHInUse, TrueVal);
  EXPECT_EQ(Name(5, 2), "Breslin, Wes");
  EXPECT_EQ(Teams.PosCode[5][2], 10);
  EXPECT_EQ(Name(6, 2), "Pruitt, Jake");  // the former fifth to eighth bat sixth to ninth
  EXPECT_EQ(Name(9, 2), "Birch, Cliff");
  for (int32_t slot = 1; slot <= 9; ++slot) EXPECT_NE(Teams.PosCode[slot][2], 1) << slot;
  EXPECT_EQ(Name(BenchHead(2), 2), "Mayes, Len");  // the bench moved up one line
  EXPECT_EQ(Teams.PosCode[MaxPlayerSlot][2], 0);
  // The visitor already had his designated hitter: nothing changes.
  EXPECT_EQ(Name(5, 1), "Carver, Jeff");
  EXPECT_EQ(Teams.PosCode[5][1], 10);
  EXPECT_EQ(Name(9, 1), "Neel, Mel");
}

TEST_F(DHLineups, NeverSendsTheDesignatedHitterBackToTheBench) {
  Cfg.DHRule = "N";
  SetDH();
  EXPECT_EQ(Sit.DHInUse, FalseVal);
  for (int32_t team = 1; team <= 2; ++team) {
    SCOPED_TRACE(team);
    // The current pitcher bats ninth and the designated hitter heads the bench as a left fielder.
    EXPECT_EQ(Teams.PosCode[9][team], 1);
    EXPECT_EQ(Name(9, team), Name(Tally.CurPitcher[team], team));
    EXPECT_EQ(Teams.PosCode[BenchHead(team)][team], 7);
    for (int32_t slot = 1; slot <= 8; ++slot) EXPECT_NE(Teams.PosCode[slot][team], 10) << slot;
  }
  EXPECT_EQ(Name(BenchHead(1), 1), "Carver, Jeff");
  EXPECT_EQ(Name(5, 1), "Rowe, Marty");  // the hitters after him moved up one place
  EXPECT_EQ(Name(BenchHead(2), 2), "Breslin, Wes");
}

TEST(DHLineupGuards, AFullRosterKeepsItsDesignatedHitter) {
  // Nobody may be pushed off the end of a full roster to make room on the bench.
  Teams.StaffEnd[1] = 20;
  for (int32_t slot = 1; slot <= MaxPlayerSlot; ++slot) Teams.PlayerName[slot][1] = "Player" + std::to_string(slot);
  Teams.PosCode[4][1] = 10;
  Cfg.DHRule = "N";
  HomeClub("A", "19", "80");
  SetDH();
  EXPECT_EQ(Teams.PosCode[4][1], 10);
  EXPECT_EQ(Teams.PlayerName[MaxPlayerSlot][1], "Player51");
}

TEST(DHLineupGuards, ABenchlessTeamBatsItsPitcher) {
  Teams.StaffEnd[1] = 20;
  for (int32_t slot = 1; slot <= 20; ++slot) Teams.PlayerName[slot][1] = "Player" + std::to_string(slot);
  Teams.PosCode[9][1] = 1;
  Cfg.DHRule = "Y";
  HomeClub("A", "19", "80");
  SetDH();
  EXPECT_EQ(Teams.PosCode[9][1], 1);
  EXPECT_EQ(Teams.PlayerName[9][1], "Player9");
}

TEST(RuleQuestions, AnswerByKeyOrClickUntilAcceptedLetter) {
  HomeClub("A", "19", "80");
  Cfg.ModeLetter = "E";
  // "Q" is no answer: the question stays until a letter it knows.
  PushText("Q");
  PushKey(KeyEnter);
  PushText("e");
  PushKey(KeyEnter);
  AskDH();
  EXPECT_EQ(Cfg.DHRule, "E");
  bool shown = false;
  for (const std::string& row : plat::headless::ScreenText())
    shown = shown || row.find(" [H]ome Team Rules  [A]lways  [E]ither  [N]ever ") != std::string::npos;
  EXPECT_TRUE(shown);

  // Enter takes the suggested answer.
  PushKey(KeyEnter);
  AskAutoRunner();
  EXPECT_EQ(Cfg.AutoRunnerRule, "H");

  // A click on "N" of "[N]o" chooses it.
  int row = 0, col = 0;
  for (int r = 1; r <= 25; ++r) {
    const size_t at = con::RowBytes(r).find("[N]o");
    if (at != std::string::npos) row = r, col = static_cast<int>(at) + 2;
  }
  ASSERT_GT(row, 0);
  plat::headless::PushClick(row, col);
  AskAutoRunner();
  EXPECT_EQ(Cfg.AutoRunnerRule, "N");
}

}  // namespace
