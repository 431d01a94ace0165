// Singles: where the ball goes, the runners' decisions and throws, the credits, the wild throw
// on an infield hit, the move-up on a throw, the outfield misplay, the stretch, and the end of
// an infield misplay handed over by the out-or-error routine. Quick play unless a case says
// otherwise; the draws are scripted in the order the play makes them.
#include <gtest/gtest.h>

#include <vector>

#include "common/random.h"
#include "game/singles.h"
#include "platform/platform.h"
#include "singles_fixture.h"

using namespace singles_test;

namespace {

// Batted-ball direction draws for the straight-away 0.58 batter.
const float ToLeft = DieFace(10, 71);    // fly direction: left field
const float ToCenter = DieFace(45, 71);  // center field
const float ToRight = DieFace(65, 71);   // right field
const std::vector<float> GroundToShort = {DieFace(21, 41), DieFace(41, 81)};
const std::vector<float> GroundToSecond = {DieFace(21, 41), DieFace(61, 81)};
const std::vector<float> GroundToFirst = {DieFace(41, 41), DieFace(81, 81)};
const std::vector<float> GroundToPitcher = {DieFace(21, 41), DieFace(77, 81)};
constexpr float Outfield = 0.3f;  // below 0.6: the single goes to the outfield
constexpr float OnGround = 0.7f;
constexpr float NoMisplay = 0.0f;  // the outfielder holds the ball
constexpr float Misplay = 0.999f;

std::vector<float> Join(std::initializer_list<std::vector<float>> parts) {
  std::vector<float> all;
  for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

class SingleHitTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetUpTeams();
    Sit.HitBases = 1;  // the resolver's single; a misplay handed over leaves it 0
  }

  // Plays the single on exactly these draws. Every out of the play is one for the pitcher and
  // one putout for the fielding side.
  void Play(const std::vector<float>& draws) {
    const uint64_t before = RandomDraws();
    const int32_t outsBefore = Sit.Outs;
    const int32_t pitcherOutsBefore = Tally.PitOuts[Sit.ip][Sit.id];
    const int32_t putoutsBefore = FieldingPutouts();
    ScriptDraws(draws);
    SingleHit();
    EXPECT_EQ(RandomDraws() - before, draws.size()) << "draws made by the play";
    EXPECT_EQ(Tally.PitOuts[Sit.ip][Sit.id] - pitcherOutsBefore, Sit.Outs - outsBefore);
    EXPECT_EQ(FieldingPutouts() - putoutsBefore, Sit.Outs - outsBefore);
  }
  static int32_t FieldingPutouts() {
    int32_t sum = 0;
    for (int32_t ref = 1; ref <= MaxPlayerSlot; ++ref)
      for (int32_t pos = 1; pos <= 10; ++pos) sum += Tally.PosPO[ref][Sit.id][pos];
    return sum;
  }
  void ExpectRunsRbiEarned(int32_t runs, int32_t rbi, int32_t earned) {
    EXPECT_EQ(Tally.Runs[Bat], runs);
    EXPECT_EQ(Tally.BatRBI[1][Bat], rbi);
    EXPECT_EQ(Tally.PitR[Pitcher][Fld], runs);
    EXPECT_EQ(Tally.PitER[Pitcher][Fld], earned);
  }
  void ExpectHitCredited(int32_t hits) {
    EXPECT_EQ(Tally.BatH[1][Bat], hits);
    EXPECT_EQ(Tally.PitH[Pitcher][Fld], hits);
    EXPECT_EQ(Tally.Hits[Bat], hits);
  }
  void ExpectBases(int32_t first, int32_t second, int32_t third) {
    EXPECT_EQ(Sit.RunnerOn1, first);
    EXPECT_EQ(Sit.RunnerOn2, second);
    EXPECT_EQ(Sit.RunnerOn3, third);
  }
  void ExpectNoErrors() {
    EXPECT_EQ(Tally.Errors[Fld], 0);
    EXPECT_EQ(Sit.HalfInnErrors, 0);
  }
};

TEST(BackupOF, NamesTheOutfielderBehindEachPosition) {
  const int32_t expected[11] = {0, 8, 8, 9, 9, 7, 7, 7, 8, 9, 10};
  for (int32_t pos = 0; pos <= 10; ++pos) {
    EXPECT_EQ(BackupOF(pos, FalseVal), expected[pos]) << pos;
    EXPECT_EQ(BackupOF(pos, TrueVal), 8) << pos;
  }
}

TEST_F(SingleHitTest, BasesEmptyOutfieldSingle) {
  Play({Outfield, ToLeft, NoMisplay});
  EXPECT_EQ(Sit.PlayCode, "1B");
  EXPECT_EQ(Sit.WhoAtPos, 7);
  ExpectBases(1, 0, 0);
  EXPECT_EQ(Sit.RespPitcher[1], Pitcher);
  EXPECT_EQ(Sit.Outs, 0);
  EXPECT_EQ(Sit.HalfInnHits, 1);
  ExpectHitCredited(1);
  ExpectNoErrors();
}

TEST_F(SingleHitTest, OutfielderMisplaysTheSingle) {
  Bases(0, 0, 3);
  Play({Outfield, ToCenter, Misplay});
  EXPECT_EQ(Sit.PlayCode, "1B/E-8");
  ExpectBases(0, 1, 0);  // the batter takes second on the error
  ExpectRunsRbiEarned(1, 1, 1);  // the runner from third scored on the hit itself
  ExpectHitCredited(1);
  EXPECT_EQ(Tally.Errors[Fld], 1);
  EXPECT_EQ(Tally.BatErr[8][Fld], 1);
  EXPECT_EQ(Tally.PosPlayed[8][Fld][8], 1);
  EXPECT_EQ(Dbg.TallyE[8], 1);
  EXPECT_EQ(Sit.ErrorOnPlay, FalseVal);
}

TEST_F(SingleHitTest, InfieldHitWithWildThrowGivesEveryoneAnExtraBase) {
  Bases(0, 3, 0);
  // ground, to short, variant draw, infield hit, wild throw; then the throw's one draw.
  Play(Join({{OnGround}, GroundToShort, {0.5f, 0.1f, 0.999f, 0.5f}}));
  EXPECT_EQ(Sit.PlayCode, "1B/E-6");
  ExpectBases(0, 1, 0);
  ExpectRunsRbiEarned(1, 0, 0);  // the run came on the error: no RBI, unearned
  EXPECT_EQ(Tally.BatR[3][Bat], 1);
  ExpectHitCredited(1);
  EXPECT_EQ(Tally.Errors[Fld], 1);
  EXPECT_EQ(Tally.BatErr[6][Fld], 1);
  EXPECT_EQ(Tally.PosPlayed[6][Fld][6], 1);
  EXPECT_EQ(Dbg.TallyE[6], 1);
  EXPECT_EQ(Sit.HalfInnErrors, 1);
  EXPECT_EQ(Sit.AdvanceErrors, 1);
  EXPECT_EQ(Sit.ErrorOnPlay, FalseVal);
  EXPECT_EQ(Sit.Outs, 0);
}

TEST_F(SingleHitTest, InfieldHitMovesRunnersOneBaseAndEndsThere) {
  Bases(4, 3, 0);
  Play(Join({{OnGround}, GroundToShort, {0.5f, 0.1f, 0.2f, 0.5f}}));
  EXPECT_EQ(Sit.PlayCode, "1B");
  ExpectBases(1, 4, 3);
  ExpectRunsRbiEarned(0, 0, 0);
  ExpectNoErrors();
}

TEST_F(SingleHitTest, FirstBasemanNeverThrowsWildAndPitcherAlwaysGivesAnInfieldHit) {
  // The first baseman's infield hit makes no wild-throw draw.
  Play(Join({{OnGround}, GroundToFirst, {0.5f, 0.1f}}));
  EXPECT_EQ(Sit.PlayCode, "1B");
  EXPECT_EQ(Sit.WhoAtPos, 3);
  ExpectBases(1, 0, 0);
  // A ball the pitcher fields stays an infield hit even when the infield-hit draw says no.
  SetUpTeams();
  Bases(0, 0, 0);
  Play(Join({{OnGround}, GroundToPitcher, {0.5f, 0.9f, 0.0f}}));
  EXPECT_EQ(Sit.WhoAtPos, 1);
  EXPECT_EQ(Sit.PlayCode, "1B");
  ExpectBases(1, 0, 0);
}

TEST_F(SingleHitTest, GroundSingleThroughTheRightSideInQuickPlayGoesToRightField) {
  Play(Join({{OnGround}, GroundToSecond, {0.5f, 0.9f, NoMisplay}}));
  EXPECT_EQ(Sit.WhoAtPos, 9);
  EXPECT_EQ(Sit.PlayCode, "1B");
  ExpectBases(1, 0, 0);
}

TEST_F(SingleHitTest, RunnerFromSecondScoresAndBatterMovesUpOnTheThrow) {
  Bases(0, 3, 0);
  // chance 86 >= 80 with nobody out; the throw misses; RandInt(10) 8 + speed 5 > 12.
  Play({Outfield, ToLeft, DieFace(1, 13), 0.5f, DieFace(8, 10)});
  EXPECT_EQ(Sit.PlayCode, "1B");
  ExpectBases(0, 1, 0);
  ExpectRunsRbiEarned(1, 1, 1);
  EXPECT_EQ(Sit.Outs, 0);
}

TEST_F(SingleHitTest, RunnerFromSecondHeldAtThirdBelowTheThreshold) {
  Bases(0, 3, 0);
  Play({Outfield, ToLeft, DieFace(13, 13), 0.5f, NoMisplay});  // chance 74 < 80
  ExpectBases(1, 0, 3);
  ExpectRunsRbiEarned(0, 0, 0);
}

TEST_F(SingleHitTest, RunnerFromSecondThrownOutAtThePlate) {
  Bases(0, 3, 0);
  // LeadOutPct 14: a throw draw of 0.1 gets him; the batter does not move up (1 + 5).
  Play({Outfield, ToLeft, DieFace(1, 13), 0.1f, DieFace(1, 10)});
  EXPECT_EQ(Sit.Outs, 1);
  EXPECT_EQ(Tally.PitOuts[Pitcher][Fld], 1);
  EXPECT_EQ(Sit.RunnerOutRef, 3);
  EXPECT_EQ(Sit.RunnerOutCode, "7-2");
  EXPECT_EQ(Sit.RunnerOutBase, "4");
  EXPECT_EQ(Tally.PosA[7][Fld][7], 1);
  EXPECT_EQ(Tally.PosPO[2][Fld][2], 1);
  ExpectBases(1, 0, 0);
  ExpectRunsRbiEarned(0, 0, 0);
  EXPECT_EQ(Sit.PlayCode, "1B");
  ExpectHitCredited(1);
}

TEST_F(SingleHitTest, TrailingRunnerTakesThirdOrIsThrownOut) {
  Bases(3, 0, 0);
  Sit.Outs = 1;
  // To right field: chance 88 >= 70, TrailOutPct 12; the throw misses.
  Play({Outfield, ToRight, DieFace(1, 15), 0.5f, NoMisplay});
  ExpectBases(1, 0, 3);
  EXPECT_EQ(Sit.Outs, 1);

  SetUpTeams();
  Bases(3, 0, 0);
  Sit.Outs = 1;
  // The throw gets him at third; the batter moves up on it (RandInt 10 + 5 > 12).
  Play({Outfield, ToRight, DieFace(1, 15), 0.05f, DieFace(10, 10)});
  EXPECT_EQ(Sit.Outs, 2);
  EXPECT_EQ(Sit.RunnerOutCode, "9-5");
  EXPECT_EQ(Sit.RunnerOutBase, "3");
  EXPECT_EQ(Tally.PosA[9][Fld][9], 1);
  EXPECT_EQ(Tally.PosPO[5][Fld][5], 1);
  ExpectBases(0, 1, 0);
}

TEST_F(SingleHitTest, TrailingRunnerStopsAtSecondOnABallToLeft) {
  Bases(3, 0, 0);
  // The best chance to left with nobody out is 72, below the 88 the computer wants.
  Play({Outfield, ToLeft, DieFace(1, 15), 0.5f, NoMisplay});
  ExpectBases(1, 3, 0);
}

TEST_F(SingleHitTest, TwoOutGambleSendsBothRunners) {
  Bases(4, 3, 0);
  Sit.Outs = 2;
  Tally.Runs[Fld] = 1;            // the single can tie the game
  Teams.Speed[3][Bat] = 1;        // chance 83 - 13 = 70: above 50, below 79
  Play({Outfield, ToCenter, DieFace(13, 13), 0.5f, DieFace(1, 10), NoMisplay});
  ExpectBases(1, 0, 4);
  ExpectRunsRbiEarned(1, 1, 1);
  EXPECT_EQ(Sit.Outs, 2);
}

TEST_F(SingleHitTest, DefenceProtectingALeadThrowsToThird) {
  Bases(4, 3, 0);
  Tally.Runs[Fld] = 3;
  Teams.Speed[4][Bat] = 3;  // a slow runner on first: the computer throws to third
  // The run scores without a throw home; the runner from first stays at second.
  Play({Outfield, ToCenter, DieFace(1, 15), 0.5f, NoMisplay});
  ExpectBases(1, 4, 0);
  ExpectRunsRbiEarned(1, 1, 1);
}

TEST_F(SingleHitTest, DefenceConcedesTheRunAndHoldsTheBatter) {
  Bases(0, 3, 0);
  Tally.Runs[Fld] = 3;
  Teams.Speed[1][Bat] = 8;  // a fast batter: the computer keeps him at first
  Play({Outfield, ToCenter, 0.5f, NoMisplay});
  ExpectBases(1, 0, 0);
  ExpectRunsRbiEarned(1, 1, 1);
}

TEST_F(SingleHitTest, HitAndRunSendsBothRunnersAndNoThrowCanGetThem) {
  Bases(4, 3, 0);
  Flags.HitAndRun = TrueVal;
  // Both runners go (0.5 < 0.9); the throw makes no draw of its own on a hit and run.
  Play({Outfield, ToCenter, 0.5f, DieFace(1, 10), NoMisplay});
  ExpectBases(1, 0, 4);
  ExpectRunsRbiEarned(1, 1, 1);
}

TEST_F(SingleHitTest, WalkOffSingleLosesNoRunner) {
  // Home half of the ninth, tied, bases loaded: the winning run scores and the runners behind
  // him are not moved on by Advance; the batter still reaches first, and the runners ahead of
  // him move up as forced rather than one of them vanishing.
  Sit.it = Fld;
  Sit.id = Bat;
  Sit.Inning = 9;
  Tally.Runs[1] = Tally.Runs[2] = 3;
  Bases(4, 3, 2);
  Play({Outfield, ToLeft, DieFace(13, 13), 0.5f, NoMisplay});
  EXPECT_EQ(Tally.Runs[Fld], 4);
  EXPECT_EQ(Tally.Runs[Bat], 3);
  ExpectBases(1, 4, 3);
  EXPECT_EQ(Tally.BatH[1][Fld], 1);
}

TEST_F(SingleHitTest, InfieldHitOnAHitAndRunSendsBothRunnersAThirdOfTheTime) {
  for (const float go : {0.32f, 0.34f}) {
    SetUpTeams();
    Tally.Runs[Bat] = 0;
    Bases(4, 3, 0);
    Flags.HitAndRun = TrueVal;
    Play(Join({{OnGround}, GroundToShort, {0.5f, 0.1f, 0.2f, go}}));
    if (go < 0.33f)
      ExpectBases(1, 0, 4);  // the run scored from second; no throw can beat the runners
    else
      ExpectBases(1, 4, 3);
    EXPECT_EQ(Tally.Runs[Bat], go < 0.33f ? 1 : 0) << go;
  }
}

TEST_F(SingleHitTest, MisplayGivingOneBaseMovesEveryoneOneBaseWithoutAHit) {
  Bases(4, 3, 2);
  Sit.Outs = 1;
  Sit.HitBases = 0;
  Sit.ErrorOnPlay = TrueVal;
  Sit.ErrorOneBase = TrueVal;
  Sit.WhoAtPos = 6;
  Sit.PlayCode = "E-6";
  Play({});
  ExpectBases(1, 4, 3);
  ExpectRunsRbiEarned(1, 0, 0);
  ExpectHitCredited(0);
  EXPECT_EQ(Sit.PlayCode, "E-6");
  EXPECT_EQ(Sit.RespPitcher[1], -Pitcher);
  EXPECT_EQ(Sit.Outs, 1);
}

TEST_F(SingleHitTest, MisplayGivingTwoBasesScoresFromSecond) {
  Bases(4, 3, 2);
  Sit.HitBases = 0;
  Sit.ErrorOnPlay = TrueVal;
  Sit.ErrorTwoBases = TrueVal;
  Sit.WhoAtPos = 3;
  Sit.PlayCode = "E-3";
  Play({});
  ExpectBases(1, 0, 4);
  ExpectRunsRbiEarned(2, 0, 0);
  ExpectHitCredited(0);
  EXPECT_EQ(Sit.PlayCode, "E-3");
}

TEST_F(SingleHitTest, MisplayIntoTheOutfieldCanBeMisplayedAgain) {
  Sit.HitBases = 0;
  Sit.ErrorOnPlay = TrueVal;
  Sit.WhoAtPos = 6;
  Sit.PlayCode = "E-6";
  Play({Misplay});
  EXPECT_EQ(Sit.MisplayPos, 6);
  EXPECT_EQ(Sit.WhoAtPos, 7);
  EXPECT_EQ(Sit.PlayCode, "E-6/E-7");
  ExpectBases(0, 1, 0);
  ExpectHitCredited(0);
  EXPECT_EQ(Tally.BatErr[7][Fld], 1);
  EXPECT_EQ(Sit.ErrorOnPlay, TrueVal);  // still the misplay's play
}

TEST_F(SingleHitTest, PersonAskedAfterAMisplayKeepsTheOutfielderAsFielder) {
  // The play-by-play panel blinks the infielder who misplayed the ball before the question;
  // the outfielder who picked it up must stay the fielder of the play.
  Disp.DelayLevel = 1;
  Sit.AutoManager[Bat] = FalseVal;
  Bases(0, 3, 0);
  Sit.HitBases = 0;
  Sit.ErrorOnPlay = TrueVal;
  Sit.WhoAtPos = 6;
  Sit.PlayCode = "E-6";
  Sit.CommentCount = 2;
  Sit.CommentLines[1] = "Ground ball to short...";
  Sit.CommentLines[2] = "He boots it!";
  plat::headless::PushText("n");
  // runner's chance, the throw, the outfield misplay and its line's variant
  Play({DieFace(1, 13), 0.5f, Misplay, 0.3f});
  EXPECT_EQ(Sit.PlayCode, "E-6/E-7");
  EXPECT_EQ(Tally.BatErr[7][Fld], 1);
  EXPECT_EQ(Tally.BatErr[6][Fld], 0);
  // Held at third by the person, he scores on the outfielder's error: no RBI, unearned.
  ExpectBases(0, 1, 0);
  ExpectRunsRbiEarned(1, 0, 0);
}

TEST_F(SingleHitTest, PersonSendsTheRunnerTheComputerWouldHold) {
  Sit.AutoManager[Bat] = FalseVal;
  Bases(0, 3, 0);
  plat::headless::PushText("y");
  Play({Outfield, ToLeft, DieFace(13, 13), 0.5f, DieFace(1, 10), NoMisplay});  // chance 74
  ExpectRunsRbiEarned(1, 1, 1);
  ExpectBases(1, 0, 0);
}

struct StretchCase {
  float flyDraw;
  float safeDraw;
  bool safe;
  int32_t cover;  // the fielder who takes the throw at second
};

class StretchTest : public SingleHitTest, public ::testing::WithParamInterface<StretchCase> {};

TEST_P(StretchTest, LateInATieThePersonMayStretchTheSingle) {
  const StretchCase& c = GetParam();
  Sit.AutoManager[Bat] = FalseVal;
  Sit.Inning = 9;
  plat::headless::PushText("y");
  Play({Outfield, c.flyDraw, NoMisplay, c.safeDraw});  // chance 5 x 5 + 30 = 55
  const int32_t of = Sit.WhoAtPos;
  if (c.safe) {
    EXPECT_EQ(Sit.PlayCode, "2B");
    ExpectBases(0, 1, 0);
    EXPECT_EQ(Tally.Bat2B[1][Bat], 1);
    EXPECT_EQ(Tally.Bat2BvR[1][Bat], 1);
    EXPECT_EQ(Tally.Pit2B[Pitcher][Fld], 1);
    EXPECT_EQ(Sit.Outs, 0);
  } else {
    EXPECT_EQ(Sit.PlayCode, "1B");
    ExpectBases(0, 0, 0);
    EXPECT_EQ(Sit.Outs, 1);
    EXPECT_EQ(Tally.PitOuts[Pitcher][Fld], 1);
    EXPECT_EQ(Sit.RunnerOutRef, 1);
    EXPECT_EQ(Sit.RunnerOutBase, "2");
    EXPECT_EQ(Sit.RunnerOutCode, std::to_string(of) + "-" + std::to_string(c.cover));
    EXPECT_EQ(Tally.PosA[of][Fld][of], 1);
    EXPECT_EQ(Tally.PosPO[c.cover][Fld][c.cover], 1);
  }
  ExpectHitCredited(1);
}

INSTANTIATE_TEST_SUITE_P(Throws, StretchTest,
                         ::testing::Values(StretchCase{ToCenter, 0.2f, true, 6},
                                           StretchCase{ToCenter, 0.9f, false, 6},
                                           StretchCase{ToLeft, 0.9f, false, 4},
                                           StretchCase{ToRight, 0.9f, false, 6}));

TEST_F(SingleHitTest, NoStretchWhenTheBatterIsNotTheTyingOrLeadRun) {
  Sit.AutoManager[Bat] = FalseVal;
  Sit.Inning = 9;
  Tally.Runs[Fld] = 2;
  Play({Outfield, ToCenter, NoMisplay});
  EXPECT_EQ(Sit.PlayCode, "1B");
  ExpectBases(1, 0, 0);
  // ... nor before inning 6 of nine, nor for the computer.
  for (int32_t setting = 0; setting < 2; ++setting) {
    SetUpTeams();
    Tally.Runs[Fld] = 0;
    Sit.RunnerOn1 = 0;
    Sit.Inning = setting == 0 ? 5 : 9;
    Sit.AutoManager[Bat] = setting == 0 ? FalseVal : TrueVal;
    Play({Outfield, ToCenter, NoMisplay});
    ExpectBases(1, 0, 0);
  }
}

}  // namespace
