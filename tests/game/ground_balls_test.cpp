// Ground balls fielded cleanly: every kind of out, double play, force, fielder's choice and
// dropped or wild throw, each from scripted draws, with the outs, runs, RBI, earned runs,
// fielding credits, errors, notation and where the runners end up.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "common/game_state.h"
#include "common/random.h"
#include "common/state.h"
#include "common/tallies.h"
#include "game/ground_balls.h"
#include "game/ground_balls_setup.h"
#include "platform/platform.h"

using namespace grounders_test;

namespace {

constexpr int32_t R1 = 7, R2 = 8, R3 = 9;  // batting-order slots of the runners

struct GroundCase {
  const char* name;
  int32_t who;                 // fielder who handles the ball
  int32_t first, second, third;
  int32_t outs;
  bool infieldIn, hitAndRun;
  int32_t inning;              // 9 with a tie makes the game close and late
  int32_t speed3;              // speed of the runner on third
  std::vector<float> draws;
  // expected
  std::string code;
  int32_t outsAfter, runs, rbi, earned, pitOuts, errors;
  std::vector<int32_t> putouts, assists;  // one position per credit
  int32_t on1, on2, on3;                 // -1 = the batter
};

int32_t Who(int32_t v) { return v == -1 ? Batter : v; }

int32_t Count(const std::vector<int32_t>& v, int32_t pos) {
  int32_t n = 0;
  for (int32_t p : v) n += p == pos;
  return n;
}

// Entry draws: detailed (0.5 = plain telling), [the runner on third's RandInt(5)], variant.
const GroundCase kCases[] = {
    {"BasesEmptyOutAtFirst", 6, 0, 0, 0, 0, false, false, 1, 5,
     {0.5f, 0.5f, /*first baseman holds on*/ 0.5f},
     "6-3", 1, 0, 0, 0, 0, 0, {3}, {6}, 0, 0, 0},
    {"FirstBasemanDropsTheThrow", 6, 0, 0, 0, 0, false, false, 1, 5,
     {0.5f, 0.5f, 0.9999f},
     "6/E-3", 0, 0, 0, 0, -1, 1, {}, {}, -1, 0, 0},
    {"RightSideGrounderMovesRunnerFromSecond", 4, 0, R2, 0, 0, false, false, 1, 5,
     {0.5f, 0.5f, 0.5f},
     "4-3", 1, 0, 0, 0, 0, 0, {3}, {4}, 0, 0, R2},
    {"FirstBasemanUnassistedInQuickPlay", 3, 0, 0, 0, 0, false, false, 1, 5,
     {0.5f, 0.5f, /*3-1 test*/ 0.1f},
     "3UN", 1, 0, 0, 0, 0, 0, {3}, {}, 0, 0, 0},
    {"FirstBasemanToPitcherCovering", 3, 0, 0, 0, 0, false, false, 1, 5,
     {0.5f, 0.5f, 0.9f},
     "3-1", 1, 0, 0, 0, 0, 0, {1}, {3}, 0, 0, 0},
    {"SixFourThreeDoublePlay", 6, R1, 0, 0, 0, false, false, 1, 5,
     {0.5f, 0.5f, /*DP*/ 0.9f, /*variant 02*/ 0.5f, /*no unassisted pivot*/ 0.5f},
     "6-4-3 DP", 2, 0, 0, 0, 1, 0, {4, 3}, {6, 4}, 0, 0, 0},
    {"ShortstopUnassistedDoublePlay", 6, R1, 0, 0, 0, false, false, 1, 5,
     {0.5f, 0.5f, 0.9f, 0.5f, /*unassisted*/ 0.1f},
     "6UN-3 DP", 2, 0, 0, 0, 1, 0, {6, 3}, {6}, 0, 0, 0},
    {"SecondBasemanUnassistedDoublePlay", 4, R1, 0, 0, 0, false, false, 1, 5,
     {0.5f, 0.5f, 0.9f, /*variant 01*/ 0.1f, 0.1f},
     "4UN-3 DP", 2, 0, 0, 0, 1, 0, {4, 3}, {4}, 0, 0, 0},
    {"FourSixThreeDoublePlay", 4, R1, 0, 0, 0, false, false, 1, 5,
     {0.5f, 0.5f, 0.9f, 0.5f},
     "4-6-3 DP", 2, 0, 0, 0, 1, 0, {6, 3}, {4, 6}, 0, 0, 0},
    {"ThirdBaseStepsOnTheBagDoublePlay", 5, R1, R2, 0, 0, false, false, 1, 5,
     {0.5f, 0.5f, 0.9f, /*variant 01*/ 0.1f, /*third-base force*/ 0.1f},
     "5UN-3 DP", 2, 0, 0, 0, 1, 0, {5, 3}, {5}, 0, R1, 0},
    {"DoublePlayScoresRunnerWithoutRBI", 6, R1, 0, R3, 0, false, false, 1, 5,
     {0.5f, 0.5f, 0.5f, 0.9f, 0.5f, 0.5f},
     "6-4-3 DP", 2, 1, 0, 1, 1, 0, {4, 3}, {6, 4}, 0, 0, 0},
    {"HomeToFirstDoublePlayByThePitcher", 1, R1, R2, R3, 0, false, false, 1, 5,
     {0.5f, 0.5f, 0.5f, 0.9f, 0.5f},
     "1-2-3 DP!", 2, 0, 0, 0, 1, 0, {2, 3}, {1, 2}, 0, R1, R2},
    {"ForceAtSecond", 6, R1, 0, 0, 0, false, false, 1, 5,
     {0.5f, 0.5f, /*no DP*/ 0.1f, /*throw*/ 0.5f, /*no self-force*/ 0.5f,
      /*caught*/ 0.5f, /*no relay*/ 0.2f},
     "6-4 F", 1, 0, 0, 0, 0, 0, {4}, {6}, -1, 0, 0},
    {"ForceAtSecondWildRelay", 6, R1, 0, 0, 0, false, false, 1, 5,
     {0.5f, 0.5f, 0.1f, 0.5f, 0.5f, 0.5f, /*relay*/ 0.7f, /*wild*/ 0.9999f},
     "6-4 F/E-4", 1, 0, 0, 0, 0, 1, {4}, {6}, 0, -1, 0},
    {"DroppedForceThrowEverybodySafe", 6, R1, 0, 0, 0, false, false, 1, 5,
     {0.5f, 0.5f, 0.1f, 0.5f, 0.5f, /*dropped*/ 0.9999f},
     "6/E-4", 0, 0, 0, 0, -1, 1, {}, {}, -1, R1, 0},
    {"TwoOutsNoDoublePlayOutAtFirst", 6, R1, 0, 0, 2, false, false, 1, 5,
     {0.5f, 0.5f, /*would be DP*/ 0.9f, /*no throw to second*/ 0.5f},
     "6-3", 3, 0, 0, 0, 0, 0, {3}, {6}, 0, R1, 0},
    {"HitAndRunRunnersMoveOutAtFirst", 6, R1, 0, 0, 0, false, true, 1, 5,
     {0.5f, 0.5f, 0.9f, 0.1f},
     "6-3", 1, 0, 0, 0, 0, 0, {3}, {6}, 0, R1, 0},
    {"InfieldInRunnerCutDownAtPlate", 6, 0, 0, R3, 1, true, false, 1, 9,
     {0.5f, /*RandInt(5) = 5*/ 0.9f, 0.5f},
     "6-2 FC", 2, 0, 0, 0, 0, 0, {2}, {6}, -1, 0, 0},
    {"InfieldInForceAtHomeWithBasesLoaded", 6, R1, R2, R3, 0, true, false, 1, 5,
     {0.5f, 0.5f, 0.5f, /*no DP at 0.96*/ 0.5f},
     "6-2 FO", 1, 0, 0, 0, 0, 0, {2}, {6}, -1, R1, R2},
    {"CloseAndLateEverybodySafe", 6, 0, 0, R3, 0, false, false, 9, 9,
     {0.5f, 0.9f, 0.5f, /*throw home late*/ 0.9f},
     "Safe on FC", 0, 1, 1, 1, -1, 0, {}, {}, -1, 0, 0},
    {"CloseAndLateOutAtPlate", 6, 0, 0, R3, 0, false, false, 9, 9,
     {0.5f, 0.9f, 0.5f, 0.0f},
     "6-2 FC", 1, 0, 0, 0, 0, 0, {2}, {6}, -1, 0, 0},
    {"DefenceConcedesTheRun", 6, 0, 0, R3, 0, false, false, 1, 9,
     {0.5f, 0.9f, 0.5f, /*first baseman holds on*/ 0.5f},
     "6-3", 1, 1, 1, 1, 0, 0, {3}, {6}, 0, 0, 0},
    {"RunnerOnThirdHolds", 6, 0, 0, R3, 1, false, false, 1, 1,
     {0.5f, /*RandInt(5) = 1*/ 0.0f, 0.5f, 0.5f},
     "6-3", 2, 0, 0, 0, 0, 0, {3}, {6}, 0, 0, R3},
};

void PrintTo(const GroundCase& c, std::ostream* os) { *os << c.name; }

class GroundBallCase : public ::testing::TestWithParam<GroundCase> {};

TEST_P(GroundBallCase, CountsCreditsAndRunners) {
  const GroundCase& c = GetParam();
  SetUpGame();
  PutRunners(c.first, c.second, c.third);
  if (c.third != 0) Teams.Speed[c.third][Bat] = c.speed3;
  Sit.Outs = c.outs;
  Sit.Inning = c.inning;
  Flags.InfieldTight = c.infieldIn ? TrueVal : FalseVal;
  Flags.HitAndRun = c.hitAndRun ? TrueVal : FalseVal;
  Sit.WhoAtPos = c.who;
  Sit.PlayCode = std::to_string(c.who);
  ScriptDraws(c.draws);
  const uint64_t before = RandomDraws();

  Ground();

  EXPECT_EQ(RandomDraws() - before, c.draws.size()) << "draws used";
  EXPECT_EQ(Sit.PlayCode, c.code);
  EXPECT_EQ(Sit.Outs, c.outsAfter);
  EXPECT_EQ(Tally.Runs[Bat], c.runs);
  EXPECT_EQ(Tally.BatRBI[Batter][Bat], c.rbi);
  EXPECT_EQ(Tally.PitER[Pitcher][Fld], c.earned);
  EXPECT_EQ(Tally.PitOuts[Pitcher][Fld], c.pitOuts);
  EXPECT_EQ(Tally.Errors[Fld], c.errors);
  EXPECT_EQ(TotalPO(), static_cast<int32_t>(c.putouts.size()));
  EXPECT_EQ(TotalA(), static_cast<int32_t>(c.assists.size()));
  for (int32_t pos = 1; pos <= 9; ++pos) {
    EXPECT_EQ(PO(pos), Count(c.putouts, pos)) << "putouts at " << pos;
    EXPECT_EQ(A(pos), Count(c.assists, pos)) << "assists at " << pos;
  }
  EXPECT_EQ(Sit.RunnerOn1, Who(c.on1));
  EXPECT_EQ(Sit.RunnerOn2, Who(c.on2));
  EXPECT_EQ(Sit.RunnerOn3, Who(c.on3));
  EXPECT_EQ(Sit.ErrorOnPlay, FalseVal);
  EXPECT_EQ(Sit.NoRBIOnPlay, FalseVal);
}

INSTANTIATE_TEST_SUITE_P(Plays, GroundBallCase, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A fielder's misplay leaves the batter's run unearned; the runner forced out but for the
// dropped throw is unearned too.
TEST(GroundBalls, DroppedThrowsMakeRunnersUnearned) {
  SetUpGame();
  Sit.WhoAtPos = 6;
  Sit.PlayCode = "6";
  ScriptDraws({0.5f, 0.5f, 0.9999f});
  Ground();
  EXPECT_EQ(Sit.RespPitcher[Batter], -Pitcher);
  EXPECT_EQ(Tally.BatErr[3][Fld], 1);
  EXPECT_EQ(E(3), 1);
  EXPECT_EQ(Dbg.TallyE[3], 1);
  EXPECT_EQ(Sit.HalfInnErrors, 1);

  ResetSharedState();
  SetUpGame();
  PutRunners(R1, 0, 0);
  Sit.WhoAtPos = 6;
  Sit.PlayCode = "6";
  ScriptDraws({0.5f, 0.5f, 0.1f, 0.5f, 0.5f, 0.9999f});
  Ground();
  EXPECT_EQ(Sit.RunnerOn2, R1);
  EXPECT_EQ(Sit.RespPitcher[R1], -Pitcher);
  EXPECT_EQ(Sit.RespPitcher[Batter], Pitcher);
  EXPECT_EQ(E(4), 1);
}

// With the play told, the first baseman's play reads "3-1" when the lines say he flipped to
// the pitcher, "3UN" otherwise; the draw of quick play is not made.
TEST(GroundBalls, FirstBasemanNotationFollowsTheLines) {
  for (bool flips : {true, false}) {
    ResetSharedState();
    SetUpGame();
    Disp.DelayLevel = 1;
    UseMessages({{"023100", "Grounder to first..."},
                 {"023200", flips ? "He flips to the pitcher..." : "He takes it himself..."},
                 {"023300", "Out at first."}});
    Sit.WhoAtPos = 3;
    Sit.PlayCode = "3";
    // detailed, variant, then one die per line found.
    ScriptDraws({0.5f, 0.5f, 0.0f, 0.0f, 0.0f});
    const uint64_t before = RandomDraws();
    Ground();
    EXPECT_EQ(RandomDraws() - before, 5u);
    EXPECT_EQ(Sit.PlayCode, flips ? "3-1" : "3UN");
    EXPECT_EQ(PO(1), flips ? 1 : 0);
    EXPECT_EQ(PO(3), flips ? 0 : 1);
    EXPECT_EQ(A(3), flips ? 1 : 0);
  }
}

// A run-time fault inside Ground is reported at the fixed place with the fielder and trace,
// and the game goes on.
TEST(GroundBalls, ErrorHandlerReportsAndReturns) {
  SetUpGame();
  Sit.ip = 0;  // no pitcher: the out taken back from him cannot be booked
  Sit.WhoAtPos = 6;
  Sit.PlayCode = "6";
  ScriptDraws({0.5f, 0.5f, /*the first baseman drops it*/ 0.9999f});
  plat::headless::PushKey(13);
  Ground();
  const auto screen = plat::headless::ScreenText();
  EXPECT_EQ(screen[9].substr(9, 16), "ERROR: Ground 9 ");
  EXPECT_EQ(screen[10].substr(9, 17), "wag:6 WhoAPos:6  ");
  EXPECT_EQ(screen[11].substr(9, 6), "12DFB ");
}

}  // namespace
