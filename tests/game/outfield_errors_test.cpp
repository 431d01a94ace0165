// Outfield errors: the chance of a misplay is half the fielder's error rate; on a misplay
// every runner and the batter-runner take one more base, the extra runs earn no RBI and are
// unearned, and the error is charged and added to the play's notation.
#include <gtest/gtest.h>

#include "common/random.h"
#include "game/outfield_errors.h"
#include "model/ratings.h"
#include "singles_fixture.h"

using namespace singles_test;

namespace {

class OutfieldErrorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetUpTeams();
    Sit.PlayCode = "1B";
  }
};

TEST_F(OutfieldErrorTest, MisplayChanceIsHalfTheErrorRate) {
  Teams.DatFldW[9][Fld] = 900;  // a .900 right fielder misplays one hit in twenty
  Sit.id = Fld;
  ASSERT_NEAR(FieldRating(9), 0.9f, 1e-6f);
  const int32_t rf = 9;
  ScriptDraws({0.949f});
  OutfieldError(rf);
  EXPECT_EQ(Sit.OutfieldErrorOnPlay, FalseVal);
  EXPECT_EQ(Sit.PlayCode, "1B");
  ScriptDraws({0.951f});
  OutfieldError(rf);
  EXPECT_EQ(Sit.OutfieldErrorOnPlay, TrueVal);
  EXPECT_EQ(Sit.PlayCode, "1B/E-9");
}

TEST_F(OutfieldErrorTest, EveryRunnerTakesOneMoreBaseAndTheErrorIsCharged) {
  Bases(1, 3, 4);  // the batter on first after his single, runners on second and third
  Sit.Outs = 1;
  Sit.WhoAtPos = 8;
  ScriptDraws({0.999f});
  OutfieldError(Sit.WhoAtPos);  // the callers pass WhoAtPos itself
  EXPECT_EQ(Sit.OutfieldErrorOnPlay, TrueVal);
  EXPECT_EQ(Sit.RunnerOn1, 0);
  EXPECT_EQ(Sit.RunnerOn2, 1);
  EXPECT_EQ(Sit.RunnerOn3, 3);
  EXPECT_EQ(Tally.Runs[Bat], 1);
  EXPECT_EQ(Tally.BatRBI[1][Bat], 0);
  EXPECT_EQ(Tally.PitER[Pitcher][Fld], 0);
  EXPECT_EQ(Tally.PitR[Pitcher][Fld], 1);
  EXPECT_EQ(Sit.PlayCode, "1B/E-8");
  EXPECT_EQ(Tally.Errors[Fld], 1);
  EXPECT_EQ(Tally.BatErr[8][Fld], 1);
  EXPECT_EQ(Tally.PosPlayed[8][Fld][8], 1);
  EXPECT_EQ(Dbg.TallyE[8], 1);
  EXPECT_EQ(Sit.HalfInnErrors, 1);
  EXPECT_EQ(Sit.AdvanceErrors, 1);
  EXPECT_EQ(Sit.Outs, 1);
  EXPECT_EQ(Sit.ErrorOnPlay, FalseVal);
}

TEST_F(OutfieldErrorTest, CallersMisplayStaysMarked) {
  Sit.ErrorOnPlay = TrueVal;
  Sit.PlayCode = "E-6";
  Bases(1, 0, 0);
  ScriptDraws({0.999f});
  OutfieldError(7);
  EXPECT_EQ(Sit.ErrorOnPlay, TrueVal);
  EXPECT_EQ(Sit.PlayCode, "E-6/E-7");
  EXPECT_EQ(Sit.RunnerOn2, 1);
}

TEST_F(OutfieldErrorTest, TellingThePlayChangesNothingButTheDrawForItsLine) {
  for (int32_t delay = 0; delay <= 1; ++delay) {
    SetUpTeams();
    Tally.Errors[Fld] = 0;
    Disp.DelayLevel = delay;
    Sit.PlayCode = "1B";
    Sit.CommentCount = 0;
    Bases(1, 0, 0);
    ScriptDraws({0.999f, 0.2f});
    const uint64_t before = RandomDraws();
    OutfieldError(9);
    EXPECT_EQ(RandomDraws() - before, delay == 0 ? 1u : 2u);
    EXPECT_EQ(Sit.PlayCode, "1B/E-9");
    EXPECT_EQ(Sit.RunnerOn2, 1);
    EXPECT_EQ(Tally.Errors[Fld], 1);
    EXPECT_EQ(Sit.CommentCount, delay == 0 ? 0 : 2);
  }
}

}  // namespace
