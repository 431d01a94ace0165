// Strikeouts: the out and its credits, and the third strike that gets away with the bases
// empty (wild pitch or passed ball), which puts the batter on first and takes the out back.
#include "game/strikeouts.h"

#include <gtest/gtest.h>

#include "common/random.h"
#include "singles_fixture.h"

using namespace singles_test;

namespace {

class StrikeOutTest : public ::testing::Test {
 protected:
  void SetUp() override { SetUpTeams(); }
};

TEST_F(StrikeOutTest, WithRunnersOnItIsAlwaysAnOutAndNoDrawIsMade) {
  for (int32_t k = 0; k < 3; ++k) {
    SetUpTeams();
    Bases(k == 0 ? 3 : 0, k == 1 ? 3 : 0, k == 2 ? 3 : 0);
    Sit.Outs = 1;
    const uint64_t before = RandomDraws();
    StrikeOut();
    EXPECT_EQ(RandomDraws(), before) << k;
    EXPECT_EQ(Sit.Outs, 2);
    EXPECT_EQ(Sit.PlayCode, "K");
  }
  EXPECT_EQ(Tally.BatSO[1][Bat], 3);
  EXPECT_EQ(Tally.BatSOvR[1][Bat], 3);
  EXPECT_EQ(Tally.BatSOvL[1][Bat], 0);
  EXPECT_EQ(Tally.PitSO[Pitcher][Fld], 3);
  EXPECT_EQ(Tally.PitOuts[Pitcher][Fld], 3);
  EXPECT_EQ(Tally.PosPO[2][Fld][2], 3);  // the catcher's putouts
}

TEST_F(StrikeOutTest, LeftHandedPitcherCountsAgainstLefties) {
  Teams.Hand[Pitcher][Fld] = "l";  // upper-cased before the comparison
  Bases(2, 0, 0);
  StrikeOut();
  EXPECT_EQ(Tally.BatSOvL[1][Bat], 1);
  EXPECT_EQ(Tally.BatSOvR[1][Bat], 0);
}

// The pitcher walks about 7.2 % of the batters he faces against a league 8 %: the wild-pitch
// chance is about 0.0017; the .945 catcher adds a passed-ball chance of about 0.0016.
struct ThirdStrikeCase {
  float draw;
  int32_t outsBefore;
  const char* playCode;
  bool reaches;
};

class ThirdStrikeTest : public StrikeOutTest,
                        public ::testing::WithParamInterface<ThirdStrikeCase> {};

TEST_P(ThirdStrikeTest, GetsAwayOnlyInsideItsChance) {
  const ThirdStrikeCase& c = GetParam();
  Sit.Outs = c.outsBefore;
  ScriptDraws({c.draw});
  StrikeOut();
  EXPECT_EQ(Sit.PlayCode, c.playCode);
  EXPECT_EQ(Tally.BatSO[1][Bat], 1);
  EXPECT_EQ(Tally.PitSO[Pitcher][Fld], 1);
  if (c.reaches) {
    EXPECT_EQ(Sit.Outs, c.outsBefore);
    EXPECT_EQ(Tally.PitOuts[Pitcher][Fld], 0);
    EXPECT_EQ(Tally.PosPO[2][Fld][2], 0);
    EXPECT_EQ(Sit.RunnerOn1, 1);
    EXPECT_EQ(Sit.RespPitcher[1], -Pitcher);  // his run would be unearned
  } else {
    EXPECT_EQ(Sit.Outs, c.outsBefore + 1);
    EXPECT_EQ(Tally.PitOuts[Pitcher][Fld], 1);
    EXPECT_EQ(Tally.PosPO[2][Fld][2], 1);
    EXPECT_EQ(Sit.RunnerOn1, 0);
    EXPECT_EQ(Sit.RespPitcher[1], Pitcher);
  }
}

INSTANTIATE_TEST_SUITE_P(Draws, ThirdStrikeTest,
                         ::testing::Values(ThirdStrikeCase{0.0f, 0, "K-DTS WP", true},
                                           ThirdStrikeCase{0.0016f, 2, "K-DTS WP", true},
                                           ThirdStrikeCase{0.0025f, 1, "K-DTS PB", true},
                                           ThirdStrikeCase{0.0032f, 2, "K-DTS PB", true},
                                           ThirdStrikeCase{0.0036f, 0, "K", false},
                                           ThirdStrikeCase{0.5f, 2, "K", false}));

TEST_F(StrikeOutTest, WildPitchAndPassedBallAreListedForTheBoxScore) {
  ScriptDraws({0.0f});
  StrikeOut();
  EXPECT_EQ(Tally.WPList[Fld], "10");  // the pitcher's slot
  EXPECT_EQ(Tally.PBList[Fld], "");
  SetUpTeams();
  Sit.RunnerOn1 = 0;
  ScriptDraws({0.0025f});
  StrikeOut();
  EXPECT_EQ(Tally.PBList[Fld], "02");  // the catcher's roster reference
}

TEST_F(StrikeOutTest, LeagueAverageWalkerHasTheBaseWildPitchChance) {
  // Walks per batter faced equal to the league's: the chance is 0.017 / 9, about 0.00189.
  Teams.LgBBRate[Fld] = 60.0f / (180.0f + 60.0f + 2.959f * 200.0f);
  ScriptDraws({0.00186f});
  StrikeOut();
  EXPECT_EQ(Sit.PlayCode, "K-DTS WP");
  SetUpTeams();
  Teams.LgBBRate[Fld] = 60.0f / (180.0f + 60.0f + 2.959f * 200.0f);
  Sit.RunnerOn1 = 0;
  ScriptDraws({0.00192f});
  StrikeOut();
  EXPECT_EQ(Sit.PlayCode, "K-DTS PB");  // just past the wild pitch: the catcher's share
}

TEST_F(StrikeOutTest, TheCallOfThePlay) {
  Disp.DelayLevel = 1;
  Bases(2, 0, 0);
  // On a hit and run two fixed comments and no variant draw.
  Flags.HitAndRun = TrueVal;
  uint64_t before = RandomDraws();
  StrikeOut();
  EXPECT_EQ(RandomDraws(), before);
  ASSERT_EQ(Sit.CommentCount, 2);
  EXPECT_EQ(Sit.CommentLines[1].substr(0, 17), "Swing and a miss!");
  EXPECT_EQ(Sit.CommentLines[2].substr(0, 15), "Struck him out!");
  // Otherwise one variant die for the two lines of the call; the counts are the same.
  Flags.HitAndRun = FalseVal;
  Sit.CommentCount = 0;
  before = RandomDraws();
  StrikeOut();
  EXPECT_EQ(RandomDraws() - before, 1u);
  EXPECT_EQ(Sit.CommentCount, 2);
  EXPECT_EQ(Sit.Outs, 2);
  EXPECT_EQ(Tally.BatSO[1][Bat], 2);
}

TEST_F(StrikeOutTest, MissingLeagueWalkRateNeverDividesByZero) {
  Teams.LgBBRate[Fld] = 0.0f;
  ScriptDraws({0.5f});
  StrikeOut();
  EXPECT_EQ(Sit.PlayCode, "K");
  EXPECT_EQ(Sit.Outs, 1);
}

}  // namespace
