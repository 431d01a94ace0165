// Outs, errors and fly balls from scripted draws: the strikeout share and the ground-ball split,
// the infield fly, foul pops, line drives that double a runner off, catches at the wall,
// dropped flies, infield misplays; and FLY's tag-ups read from the depth words of the play.
// Every case checks outs, runs, RBI, earned runs, credits, errors and the notation.
#include <gtest/gtest.h>

#include <cstring>
#include <ostream>
#include <string>
#include <vector>

#include "common/game_state.h"
#include "common/random.h"
#include "common/state.h"
#include "common/tallies.h"
#include "game/ground_balls_setup.h"
#include "model/model.h"
#include "game/outs_fly_balls.h"
#include "model/ratings.h"
#include "platform/input.h"
#include "platform/platform.h"

using namespace grounders_test;

namespace {

constexpr int32_t R1 = 7, R2 = 8, R3 = 9;  // batting-order slots of the runners

int32_t Who(int32_t v) { return v == -1 ? Batter : v; }

int32_t Count(const std::vector<int32_t>& v, int32_t pos) {
  int32_t n = 0;
  for (int32_t p : v) n += p == pos;
  return n;
}

void ExpectCredits(const std::vector<int32_t>& putouts, const std::vector<int32_t>& assists) {
  EXPECT_EQ(TotalPO(), static_cast<int32_t>(putouts.size()));
  EXPECT_EQ(TotalA(), static_cast<int32_t>(assists.size()));
  for (int32_t pos = 1; pos <= 9; ++pos) {
    EXPECT_EQ(PO(pos), Count(putouts, pos)) << "putouts at " << pos;
    EXPECT_EQ(A(pos), Count(assists, pos)) << "assists at " << pos;
  }
}

// ---------------------------------------------------------------------------------------------
// OUTorERR. With this batter (100 SO in 370 outs) and pitcher (150 SO in 200 innings) the
// strikeout share is about 0.282 and a ball in play goes on the ground below about 0.670.
// Direction draws: GroundDir 0.5, 0.5 is the shortstop, 0.999, 0.999 the first baseman,
// 0.5, 0.999 the catcher; FlyDir 0.5 is center field, 0.0 left, 0.999 right.

struct OutCase {
  const char* name;
  int32_t first, second, third;
  int32_t outs;
  int32_t playDie;
  bool hitAndRun;
  std::vector<float> draws;
  bool onlyOwnDraws;  // every draw of the play is scripted here
  // expected
  std::string code;
  int32_t who, outsAfter, runs, rbi, earned, pitOuts, errors;
  std::vector<int32_t> putouts, assists, errorsAt;
  int32_t on1, on2, on3;  // -1 = the batter
};

const OutCase kOutCases[] = {
    {"InfieldFlyWithRunnersOnFirstAndSecond", R1, R2, 0, 0, 1, false,
     {0.9f, /*d: short*/ 0.15f, 0.5f, /*pop-up*/ 0.5f, /*fair*/ 0.5f, /*not deep*/ 0.5f,
      /*not caught*/ 0.999999f},
     true, "I-FLY-6", 6, 1, 0, 0, 0, 1, 0, {6}, {}, {}, R1, R2, 0},
    {"DroppedPopWithTwoOutIsAnError", R1, R2, 0, 2, 1, false,
     {0.9f, 0.15f, 0.5f, 0.5f, 0.5f, 0.5f, 0.999999f},
     true, "E-6", 6, 2, 0, 0, 0, 0, 1, {}, {}, {6}, -1, R1, R2},
    {"DroppedPopWithRunnerOnFirstOnlyIsAnError", R1, 0, 0, 0, 1, false,
     {0.9f, 0.15f, 0.5f, 0.5f, 0.5f, 0.5f, 0.999999f},
     true, "E-6", 6, 0, 0, 0, 0, 0, 1, {}, {}, {6}, -1, R1, 0},
    {"CaughtFoulPopToTheCatcher", 0, 0, 0, 0, 1, false,
     {0.9f, /*d: catcher*/ 0.5f, 0.5f, 0.5f, /*foul*/ 0.1f, 0.5f, /*caught*/ 0.5f},
     true, "2 (Foul)", 2, 1, 0, 0, 0, 1, 0, {2}, {}, {}, 0, 0, 0},
    {"LinerDoublesRunnerOffSecond", 0, R2, 0, 0, 1, false,
     {0.9f, 0.15f, 0.5f, /*liner, runners off*/ 0.03f, 0.5f, 0.5f, /*h*/ 0.5f},
     true, "6-4 DP!", 6, 2, 0, 0, 0, 2, 0, {6, 4}, {6}, {}, 0, 0, 0},
    {"FirstBasemanDoublesRunnerOffAlone", R1, 0, 0, 0, 1, false,
     {0.9f, /*d*/ 0.1f, /*right*/ 0.999f, /*first baseman*/ 0.9f, 0.03f, 0.5f, 0.5f, 0.5f},
     true, "3UN DP!", 3, 2, 0, 0, 0, 2, 0, {3, 3}, {}, {}, 0, 0, 0},
    {"LinerAtThirdRunnerOnFirstGetsBack", R1, 0, 0, 0, 1, false,
     {0.9f, 0.1f, /*left*/ 0.0f, /*third baseman*/ 0.9f, 0.03f, 0.5f, 0.5f, /*h*/ 0.7f},
     true, "5", 5, 1, 0, 0, 0, 1, 0, {5}, {}, {}, R1, 0, 0},
    {"LinerAtInfielderRunnerOnThirdHolds", 0, 0, R3, 0, 1, false,
     {0.9f, 0.15f, 0.5f, /*liner*/ 0.07f, 0.5f, 0.5f},
     true, "6", 6, 1, 0, 0, 0, 1, 0, {6}, {}, {}, 0, 0, R3},
    {"WallCatchScoresRunnerFromThirdInQuickPlay", 0, 0, R3, 0, 1, false,
     {0.9f, /*d: left fielder*/ 0.5f, /*left*/ 0.0f, 0.5f, /*at the wall*/ 0.01f},
     true, "7 SACF", 7, 1, 1, 1, 1, 1, 0, {7}, {}, {}, 0, 0, 0},
    {"DroppedFlyToCenterIsATwoBaseError", 0, 0, 0, 0, 1, false,
     {0.9f, /*d: center fielder*/ 0.3f, 0.5f, 0.5f, /*no wall*/ 0.5f, /*variant*/ 0.3f,
      /*quick deep*/ 0.5f, /*dropped*/ 0.9999f},
     false, "E-8", 8, 0, 0, 0, 0, 0, 1, {}, {}, {8}, 0, -1, 0},
    {"GrounderMisplayedFlipToPitcherTwoBases", R1, 0, R3, 0, 1, false,
     {0.5f, 0.999f, 0.999f, /*error*/ 0.999f},
     false, "E-3", 3, 0, 1, 0, 0, 0, 1, {}, {}, {3}, -1, 0, R1},
    {"GrounderBobbledByCatcherOneBase", R1, 0, 0, 0, 2, false,
     {0.5f, 0.5f, 0.999f, 0.999f},
     false, "E-2", 2, 0, 0, 0, 0, 0, 1, {}, {}, {2}, -1, R1, 0},
    {"CleanGrounderIsGroundsOutWithPitchersOut", 0, 0, 0, 0, 1, false,
     {0.5f, 0.5f, 0.5f, /*clean*/ 0.0f, 0.5f, 0.5f, 0.5f},
     true, "6-3", 6, 1, 0, 0, 0, 1, 0, {3}, {6}, {}, 0, 0, 0},
    {"HitAndRunNeverStrikesOut", R1, 0, 0, 0, 1, true,
     {/*RandInt: r = 0.999*/ 0.0f, 0.3f, 0.5f, 0.5f, 0.5f, 0.3f, 0.5f, /*caught*/ 0.5f},
     true, "8", 8, 1, 0, 0, 0, 1, 0, {8}, {}, {}, R1, 0, 0},
};

void PrintTo(const OutCase& c, std::ostream* os) { *os << c.name; }

class OutOrErrorCase : public ::testing::TestWithParam<OutCase> {};

TEST_P(OutOrErrorCase, CountsCreditsAndRunners) {
  const OutCase& c = GetParam();
  SetUpGame();
  PutRunners(c.first, c.second, c.third);
  Sit.Outs = c.outs;
  Sit.PlayDie = c.playDie;
  Flags.HitAndRun = c.hitAndRun ? TrueVal : FalseVal;
  ScriptDraws(c.draws);
  const uint64_t before = RandomDraws();

  OUTorERR();

  if (c.onlyOwnDraws) {
    EXPECT_EQ(RandomDraws() - before, c.draws.size()) << "draws used";
  }
  EXPECT_EQ(Sit.PlayCode, c.code);
  EXPECT_EQ(Sit.WhoAtPos, c.who);
  EXPECT_EQ(Sit.Outs, c.outsAfter);
  EXPECT_EQ(Tally.Runs[Bat], c.runs);
  EXPECT_EQ(Tally.BatRBI[Batter][Bat], c.rbi);
  EXPECT_EQ(Tally.PitER[Pitcher][Fld], c.earned);
  EXPECT_EQ(Tally.PitR[Pitcher][Fld], c.runs);
  EXPECT_EQ(Tally.PitOuts[Pitcher][Fld], c.pitOuts);
  EXPECT_EQ(Tally.Errors[Fld], c.errors);
  EXPECT_EQ(Tally.Hits[Bat], 0);
  ExpectCredits(c.putouts, c.assists);
  for (int32_t pos = 1; pos <= 9; ++pos) {
    EXPECT_EQ(E(pos), Count(c.errorsAt, pos)) << "errors at " << pos;
    EXPECT_EQ(Dbg.TallyE[pos], Count(c.errorsAt, pos)) << "error tally at " << pos;
  }
  EXPECT_EQ(Sit.HalfInnErrors, c.errors);
  EXPECT_EQ(Sit.RunnerOn1, Who(c.on1));
  EXPECT_EQ(Sit.RunnerOn2, Who(c.on2));
  EXPECT_EQ(Sit.RunnerOn3, Who(c.on3));
}

INSTANTIATE_TEST_SUITE_P(Plays, OutOrErrorCase, ::testing::ValuesIn(kOutCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A dropped foul pop charges the error, logs "E-2 (Foul)" and brings the same batter back.
TEST(OutsFlyBalls, DroppedFoulPopKeepsTheBatterUp) {
  SetUpGame();
  ScriptDraws({0.9f, 0.5f, 0.5f, 0.5f, /*foul*/ 0.1f, 0.5f, /*dropped*/ 0.99f});
  OUTorERR();
  EXPECT_EQ(Sit.PlayCode, "E-2");
  EXPECT_EQ(Tally.Errors[Fld], 1);
  EXPECT_EQ(E(2), 1);
  EXPECT_EQ(Sit.Outs, 0);
  EXPECT_EQ(Tally.PitOuts[Pitcher][Fld], 0);
  ASSERT_EQ(Tally.PlayLogCount, 1);
  EXPECT_EQ(Tally.PlayLog[1].text.substr(0, 11), "E-2 (Foul) ");
  EXPECT_EQ(Tally.PlayLog[1].player, Batter);
  EXPECT_EQ(Sit.BatterAgain, TrueVal);
  EXPECT_EQ(Tally.BatAB[Batter][Bat], -1);  // the driver's at-bat for the pass nets to zero
  EXPECT_EQ(Sit.RunnerOn1, 0);
}

// The hit-and-run line is told first, even in quick play, and no strikeout is drawn.
TEST(OutsFlyBalls, HitAndRunLineComesFirst) {
  SetUpGame();
  Flags.HitAndRun = TrueVal;
  PutRunners(R1, 0, 0);
  ScriptDraws({0.0f, 0.3f, 0.5f, 0.5f, 0.5f, 0.3f, 0.5f, 0.5f});
  OUTorERR();
  ASSERT_GE(Sit.CommentCount, 1);
  EXPECT_NE(Sit.CommentLines[1].find("250002"), std::string::npos) << Sit.CommentLines[1];
}

// The split between strikeouts, grounders and flies: a fresh pitcher's ball in play goes on the
// ground more often (1 / 1.70), one at twice his stamina less (1 / 2.2), a team without
// games-started figures always 1 / 1.85; the strikeout share stays a probability whatever the
// batter's line.
TEST(OutsFlyBalls, StrikeoutShareAndGroundDivisor) {
  struct Split {
    const char* name;
    bool startsData;
    int32_t pitchesPerStamina;  // pitch count as a multiple of the pitcher's stamina
    int32_t ab, h, so;          // the batter's line
    float r;
    const char* code;           // "6-3" for a grounder, "2" for the pop to the catcher, "K"
  };
  const Split cases[] = {
      {"NoStartsDataGroundBelowSplit", false, 0, 500, 130, 100, 0.66f, "6-3"},
      {"NoStartsDataFlyAboveSplit", false, 0, 500, 130, 100, 0.68f, "2"},
      {"FreshPitcherMoreGrounders", true, 0, 500, 130, 100, 0.69f, "6-3"},
      {"TiredPitcherMoreFlies", true, 2, 500, 130, 100, 0.62f, "2"},
      {"StrikeoutBelowShare", false, 0, 500, 130, 100, 0.1f, "K"},
      {"MoreHitsThanAtBatsNeverStrikesOut", false, 0, 1, 2, 5, 0.0001f, "6-3"},
      {"OneAtBatNoHitsAlwaysStrikesOut", false, 0, 1, 0, 3, 0.999f, "K"},
  };
  for (const Split& c : cases) {
    SCOPED_TRACE(c.name);
    ResetSharedState();
    SetUpGame();
    Teams.HasGSData[Fld] = c.startsData ? TrueVal : FalseVal;
    Tally.PitchCount[Fld] = c.pitchesPerStamina * PitcherStamina(Pitcher, Fld);
    Teams.DatAbIp[Batter][Bat] = c.ab;
    Teams.DatH[Batter][Bat] = c.h;
    Teams.DatSO[Batter][Bat] = c.so;
    // Grounder: short, clean, out at first. Fly: the catcher's fair pop, caught.
    ScriptDraws({c.r, 0.5f, 0.5f, 0.5f, 0.9f, 0.5f, 0.5f});
    if (std::string(c.code) == "6-3") ScriptDraws({c.r, 0.5f, 0.5f, 0.0f, 0.5f, 0.5f, 0.5f});
    OUTorERR();
    EXPECT_EQ(Sit.PlayCode.substr(0, std::string(c.code).size()), c.code);
    EXPECT_EQ(Sit.Outs, 1);
  }
}

// A run-time fault is reported at row 10, column 30 and the game goes on.
TEST(OutsFlyBalls, ErrorHandlersReportAndReturn) {
  SetUpGame();
  Sit.ip = 0;  // no pitcher on the mound
  plat::headless::PushKey(13);
  OUTorERR();
  EXPECT_EQ(plat::headless::ScreenText()[9].substr(29, 17), "OUTorERR_Error 9 ");

  ResetSharedState();
  plat::StartHeadless(25, 80);
  SetUpGame();
  Sit.it = 0;
  Sit.WhoAtPos = 8;
  int32_t off = FalseVal, deep = FalseVal, quick = FalseVal;
  std::string variant = "01";
  plat::headless::PushKey(13);
  FLY(off, deep, quick, variant);
  EXPECT_EQ(plat::headless::ScreenText()[9].substr(29, 12), "FLY_Error 9 ");

  // A fault inside FLY leaves OUTorERR to add the pitcher's out for the catch.
  ResetSharedState();
  plat::StartHeadless(25, 80);
  SetUpGame();
  Sit.RunnerOn2 = 12;  // not a batting-order slot
  ScriptDraws({0.9f, 0.15f, 0.5f, /*liner, runners off*/ 0.03f, 0.5f, 0.5f, 0.5f});
  plat::headless::PushKey(13);
  OUTorERR();
  EXPECT_EQ(plat::headless::ScreenText()[9].substr(29, 12), "FLY_Error 9 ");
  EXPECT_EQ(Sit.PlayCode, "6");
  EXPECT_EQ(PO(6), 1);
  EXPECT_EQ(Tally.PitOuts[Pitcher][Fld], 1);
}

// ---------------------------------------------------------------------------------------------
// FLY, called with the catch made and credited: the double off, the tag-ups, the sacrifice fly.

struct FlyCase {
  const char* name;
  int32_t who;
  int32_t first, second, third;
  int32_t outs;
  const char* firstLine;  // the play's first line; nullptr = quick play
  bool quickDeep;
  int32_t speed;          // of the runner who may tag
  std::vector<float> draws;
  // expected
  std::string code;
  int32_t outsAfter, runs, rbi, earned, sacFlies, pitOuts, doublePlays;
  std::vector<int32_t> putouts, assists;
  int32_t on1, on2, on3;
  std::string runnerOutCode, runnerOutBase;
};

const FlyCase kFlyCases[] = {
    {"DeepWordsScoreRunnerFromThird", 8, 0, 0, R3, 0, "A deep drive to center...", false, 5,
     {}, "8 SACF", 1, 1, 1, 1, 1, 0, 0, {}, {}, 0, 0, 0, "", ""},
    {"LongWordScoresRunnerFromThird", 8, 0, 0, R3, 0, "Long fly ball to center...", false, 5,
     {}, "8 SACF", 1, 1, 1, 1, 1, 0, 0, {}, {}, 0, 0, 0, "", ""},
    {"RoutineFlyComputerSendsRunner", 8, 0, 0, R3, 0, "Fly ball to center...", false, 5,
     {/*RandInt(10) = 6*/ 0.5f, /*safe*/ 0.5f},
     "8 SACF", 1, 1, 1, 1, 1, 0, 0, {}, {}, 0, 0, 0, "", ""},
    {"ShallowFlyRunnerThrownOutAtPlate", 8, 0, 0, R3, 0, "A shallow fly to center...", false, 5,
     {0.5f, /*out chance 0.45*/ 0.3f},
     "8", 2, 0, 0, 0, 0, 1, 1, {2}, {8}, 0, 0, 0, "8-2 DP", "4"},
    {"ShallowFlyRunnerHolds", 8, 0, 0, R3, 0, "Just a little looper...", false, 5,
     {/*RandInt(10) = 1: 1 + 5 + 1 < 8*/ 0.0f},
     "8", 1, 0, 0, 0, 0, 0, 0, {}, {}, 0, 0, R3, "", ""},
    {"QuickPlayDeepFlagScores", 9, 0, 0, R3, 0, nullptr, true, 5,
     {}, "9 SACF", 1, 1, 1, 1, 1, 0, 0, {}, {}, 0, 0, 0, "", ""},
    {"QuickPlayFastRunnerAlwaysScores", 9, 0, 0, R3, 0, nullptr, false, 9,
     {0.5f, /*out chance 0*/ 0.0f},
     "9 SACF", 1, 1, 1, 1, 1, 0, 0, {}, {}, 0, 0, 0, "", ""},
    {"CatchForThirdOutMovesNobody", 8, 0, 0, R3, 2, nullptr, true, 5,
     {}, "8", 3, 0, 0, 0, 0, 0, 0, {}, {}, 0, 0, R3, "", ""},
    {"InfieldCatchRunnerOnThirdHolds", 6, 0, 0, R3, 0, nullptr, true, 5,
     {}, "6", 1, 0, 0, 0, 0, 0, 0, {}, {}, 0, 0, R3, "", ""},
    {"SacFlyToRightRunnerFromSecondFollows", 9, 0, R2, R3, 0, nullptr, true, 5,
     {/*also advances*/ 0.1f},
     "9 SACF", 1, 1, 1, 1, 1, 0, 0, {}, {}, 0, 0, R2, "", ""},
    {"SacFlyToLeftRunnerFromSecondStays", 7, 0, R2, R3, 0, nullptr, true, 5,
     {}, "7 SACF", 1, 1, 1, 1, 1, 0, 0, {}, {}, 0, R2, 0, "", ""},
    {"RunnerOnSecondTagsAndIsSafe", 9, 0, R2, 0, 0, nullptr, true, 5,
     {/*RandInt(10) = 6*/ 0.5f, /*safe at 0.15*/ 0.5f},
     "9", 1, 0, 0, 0, 0, 0, 0, {}, {}, 0, 0, R2, "", ""},
    {"RunnerOnSecondThrownOutAtThird", 9, 0, R2, 0, 0, nullptr, true, 5,
     {0.5f, 0.1f},
     "9", 2, 0, 0, 0, 0, 1, 1, {5}, {9}, 0, 0, 0, "9-5 DP", "3"},
    {"NoTagFromSecondOnFlyToLeft", 7, 0, R2, 0, 0, nullptr, true, 5,
     {}, "7", 1, 0, 0, 0, 0, 0, 0, {}, {}, 0, R2, 0, "", ""},
    {"QuickPlayShortFlyNoTagFromSecond", 9, 0, R2, 0, 0, nullptr, false, 5,
     {}, "9", 1, 0, 0, 0, 0, 0, 0, {}, {}, 0, R2, 0, "", ""},
    {"LowerCaseDeepMakesTagFromSecondSafer", 9, 0, R2, 0, 0, "A deep fly to right...", false, 5,
     {0.5f, /*safe at 0.15*/ 0.2f},
     "9", 1, 0, 0, 0, 0, 0, 0, {}, {}, 0, 0, R2, "", ""},
    {"CapitalDeepIsNotDeepForSecond", 9, 0, R2, 0, 0, "Deep fly to right...", false, 5,
     {0.5f, /*out at 0.25*/ 0.2f},
     "9", 2, 0, 0, 0, 0, 1, 1, {5}, {9}, 0, 0, 0, "9-5 DP", "3"},
};

void PrintTo(const FlyCase& c, std::ostream* os) { *os << c.name; }

class FlyBallCase : public ::testing::TestWithParam<FlyCase> {};

TEST_P(FlyBallCase, TagUpsAndSacrificeFlies) {
  const FlyCase& c = GetParam();
  SetUpGame();
  PutRunners(c.first, c.second, c.third);
  if (c.third != 0) Teams.Speed[c.third][Bat] = c.speed;
  if (c.second != 0) Teams.Speed[c.second][Bat] = c.speed;
  Sit.Outs = c.outs;
  Sit.WhoAtPos = c.who;
  Sit.PlayCode = std::to_string(c.who);
  if (c.firstLine != nullptr) {
    Disp.DelayLevel = 1;
    Sit.CommentLines[1] = c.firstLine;
    Sit.CommentCount = 1;
  }
  int32_t off = FalseVal, deep = FalseVal, quick = c.quickDeep ? TrueVal : FalseVal;
  std::string variant = "01";
  ScriptDraws(c.draws);
  const uint64_t before = RandomDraws();

  FLY(off, deep, quick, variant);

  EXPECT_EQ(RandomDraws() - before, c.draws.size()) << "draws used";
  EXPECT_EQ(Sit.PlayCode, c.code);
  EXPECT_EQ(Sit.Outs, c.outsAfter);
  EXPECT_EQ(Tally.Runs[Bat], c.runs);
  EXPECT_EQ(Tally.BatRBI[Batter][Bat], c.rbi);
  EXPECT_EQ(Tally.PitER[Pitcher][Fld], c.earned);
  EXPECT_EQ(Tally.BatSF[Batter][Bat], c.sacFlies);
  EXPECT_EQ(Tally.BatAB[Batter][Bat], -c.sacFlies);
  EXPECT_EQ(Tally.BatABvR[Batter][Bat], -c.sacFlies);
  EXPECT_EQ(Tally.PitOuts[Pitcher][Fld], c.pitOuts);
  EXPECT_EQ(Tally.DoublePlays[Fld], c.doublePlays);
  EXPECT_EQ(Tally.Errors[Fld], 0);
  ExpectCredits(c.putouts, c.assists);
  EXPECT_EQ(Sit.RunnerOn1, Who(c.on1));
  EXPECT_EQ(Sit.RunnerOn2, Who(c.on2));
  EXPECT_EQ(Sit.RunnerOn3, Who(c.on3));
  EXPECT_EQ(Sit.RunnerOutCode, c.runnerOutCode);
  EXPECT_EQ(Sit.RunnerOutBase, c.runnerOutBase);
  if (!c.runnerOutCode.empty()) {
    EXPECT_EQ(Sit.RunnerOutRef, c.runnerOutBase == "4" ? R3 : R2);
  }
}

INSTANTIATE_TEST_SUITE_P(Flies, FlyBallCase, ::testing::ValuesIn(kFlyCases),
                         [](const auto& info) { return std::string(info.param.name); });

// An infield catch is never a deep fly, whatever the caller thought.
TEST(OutsFlyBalls, InfieldCatchIsNeverDeep) {
  SetUpGame();
  Sit.WhoAtPos = 4;
  Sit.PlayCode = "4";
  int32_t off = FalseVal, deep = TrueVal, quick = FalseVal;
  std::string variant = "01";
  FLY(off, deep, quick, variant);
  EXPECT_EQ(deep, FalseVal);
  EXPECT_EQ(Sit.Outs, 1);
}

// A person coaching the batting side is asked, with the chance of success: 99.9 for a speed-9
// runner on a medium fly, 43.0 for a speed-1 runner on a shallow one. "Y" sends him.
TEST(OutsFlyBalls, TagUpPromptForAPerson) {
  struct Prompt {
    const char* firstLine;
    int32_t speed;
    const char* shown;
  };
  for (const Prompt& p : {Prompt{"Fly ball to center...", 9, "(99.9%)"},
                          Prompt{"A shallow fly to center...", 1, "(43.0%)"}}) {
    SCOPED_TRACE(p.shown);
    ResetSharedState();
    plat::StartHeadless(25, 80);
    SetUpGame();
    Sit.AutoManager[Bat] = FalseVal;
    Disp.DelayLevel = 1;
    PutRunners(0, 0, R3);
    Teams.Speed[R3][Bat] = p.speed;
    Sit.WhoAtPos = 8;
    Sit.PlayCode = "8";
    Sit.CommentLines[1] = p.firstLine;
    Sit.CommentCount = 1;
    int32_t off = FalseVal, deep = FalseVal, quick = FalseVal;
    std::string variant = "01";
    // No key yet: the scripted input runs out while the prompt is on the screen.
    EXPECT_THROW(FLY(off, deep, quick, variant), plat::EndOfInput);
    const std::string row = plat::headless::ScreenText()[9];  // row 10
    EXPECT_NE(row.find(std::string(" Tag-up at 3rd? [y/N]  ") + p.shown), std::string::npos)
        << row;
  }
  for (int key : {'y', 'n'}) {
    ResetSharedState();
    plat::StartHeadless(25, 80);
    SetUpGame();
    Sit.AutoManager[Bat] = FalseVal;
    PutRunners(0, 0, R3);
    Teams.Speed[R3][Bat] = 9;
    Sit.WhoAtPos = 8;
    Sit.PlayCode = "8";
    int32_t off = FalseVal, deep = FalseVal, quick = FalseVal;
    std::string variant = "01";
    plat::headless::PushKey(key);
    ScriptDraws({0.5f});
    FLY(off, deep, quick, variant);
    EXPECT_EQ(Tally.Runs[Bat], key == 'y' ? 1 : 0);
    EXPECT_EQ(Sit.RunnerOn3, key == 'y' ? 0 : R3);
  }
}

}  // namespace

namespace {

int32_t SidePutouts(int32_t team) {
  int32_t n = 0;
  for (int32_t ref = 1; ref <= MaxPlayerSlot; ++ref)
    for (int32_t pos = 1; pos <= 10; ++pos) n += Tally.PosPO[ref][team][pos];
  return n;
}

// Many plays from random situations, told and quiet: every out made is one putout and one out
// for the pitcher, the outs never pass three, runs only go up, and no runner or batter is lost.
TEST(OutsFlyBalls, RandomPlaysKeepOutsPutoutsAndPitcherOutsInStep) {
  for (int32_t delay : {0, 1}) {
    ResetSharedState();
    SetUpGame();
    Disp.DelayLevel = delay;
    for (int32_t n = 0; n < 5000; ++n) {
      Sit.it = RandInt(2);
      Sit.id = 3 - Sit.it;
      Sit.Inning = RandInt(12);
      // A home side ahead in the last innings has already won: no pass is played then.
      if (Sit.it == 2 && Sit.Inning >= 9 && Tally.Runs[2] > Tally.Runs[1]) Sit.Inning = 8;
      Sit.Outs = RandInt(3) - 1;
      PutRunners(RND() < 0.4f ? 7 : 0, RND() < 0.3f ? 8 : 0, RND() < 0.25f ? 9 : 0);
      Flags.HitAndRun = Flag(RND() < 0.1f);
      Flags.InfieldTight = Flag(RND() < 0.1f);
      Sit.PlayDie = RandInt(4);
      Sit.PlayCode.clear();
      Sit.CommentCount = 0;
      Sit.ErrorOnPlay = Sit.NoRBIOnPlay = Sit.ErrorOneBase = Sit.ErrorTwoBases = FalseVal;
      Sit.MisplayPos = 0;
      Sit.HitBases = 0;
      Sit.ScoreAnnounced = FalseVal;
      Sit.RunnerOutRef = 0;
      Sit.BatterAgain = FalseVal;
      std::memset(Tally.PosPO, 0, sizeof Tally.PosPO);  // byte-wide counters: keep them small
      const int32_t outs = Sit.Outs;
      const int32_t putouts = SidePutouts(Sit.id);
      const int32_t pitOuts = Tally.PitOuts[Pitcher][Sit.id];
      const int32_t runs = Tally.Runs[Sit.it];
      const int32_t stranded = Sit.HalfInnLOB;
      const int32_t people = RunnersOn() + 1;  // the runners and the batter

      OUTorERR();

      // Everybody is still somewhere: scored, on base, out, left on base or still at the plate.
      ASSERT_EQ(people, Tally.Runs[Sit.it] - runs + RunnersOn() + Sit.Outs - outs +
                            Sit.HalfInnLOB - stranded + (Sit.BatterAgain != FalseVal))
          << Sit.PlayCode;

      ASSERT_LE(Sit.Outs, 3) << Sit.PlayCode;
      ASSERT_EQ(Sit.Outs - outs, Tally.PitOuts[Pitcher][Sit.id] - pitOuts) << Sit.PlayCode;
      ASSERT_EQ(Sit.Outs - outs, SidePutouts(Sit.id) - putouts) << Sit.PlayCode;
      ASSERT_GE(Tally.Runs[Sit.it], runs) << Sit.PlayCode;
      ASSERT_FALSE(Sit.PlayCode.empty());
    }
  }
}

}  // namespace
