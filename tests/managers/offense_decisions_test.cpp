// The computer manager's side at bat: when it steals, bunts, squeezes, hits and runs and sends a
// pinch runner. Each case scripts the random draws so the decision hangs on the situation alone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/display.h"
#include "common/game_state.h"
#include "common/random.h"
#include "common/settings.h"
#include "common/tallies.h"
#include "common/team_tables.h"
#include "common/truth.h"
#include "managers/manage.h"
#include "platform/input.h"
#include "platform/platform.h"
#include "managers_support.h"

namespace {

using managers_test::BuildTeam;

// Team 1 bats against a person-managed home side: runners (when there) are the batters in
// slots 5 (shortstop), 6 (left field) and 7 (centre field); the batter is a singles-hitting
// catcher in slot 1 who never strikes out.
void AtBat(int32_t inning, int32_t outs, int32_t deficit, bool r1, bool r2, bool r3) {
  // BuildTeam writes names, hands, positions, Speed 5 and a line of 500 at bats, 130 hits and 50
  // walks, and HomeInTheField puts slot 1 at bat. A test must therefore make its own changes after
  // calling AtBat, or they are overwritten.
  BuildTeam(1, "VIS.DAT", 20);
  BuildTeam(2, "HOME.DAT", 20);
  managers_test::HomeInTheField(inning);
  Cfg.RegulationInnings = 9;
  Disp.DelayLevel = 0;
  Sit.AutoManager[1] = TrueVal;
  Sit.AutoManager[2] = FalseVal;
  Sit.Outs = outs;
  // A base holds the batting-order slot of its runner, and 0 means it is empty.
  Sit.RunnerOn1 = r1 ? 5 : 0;
  Sit.RunnerOn2 = r2 ? 6 : 0;
  Sit.RunnerOn3 = r3 ? 7 : 0;
  Tally.Runs[1] = 3;
  // The deficit is counted from the batting side: 2 gives a score of 3 to 5, and -2 gives 3 to 1.
  Tally.Runs[2] = 3 + deficit;
  Tally.Hits[2] = 6;
  // HomeInTheField sets the pitcher entries of team 2 only. Team 1 needs its own, and slot 10 is
  // the man BuildTeam stands ninth in the order, so the batter in slot 9 is also team 1's man on
  // the mound.
  Tally.CurPitcher[1] = 10;
  Tally.np[1] = 1;
  Tally.iyp[1][1] = 10;
  Tally.PHUsed[1] = FalseVal;
  // Cleared last, so a flag found raised after Manage was raised by that call.
  Flags = StrategyFlags{};
}

struct Outcome {
  // Neither value is a slot, so a 0 found afterwards was written by Manage and is not left over
  // from here.
  int32_t sub = -1, runner = -1;
};

Outcome Decide(float draw) {
  // The same number is scripted twelve times, so a decision meets it whichever draw it takes. One
  // value is thus tested against every threshold on the way.
  ScriptDraws(std::vector<float>(12, draw));
  Outcome o;
  int32_t spare = -1;
  Manage(o.sub, spare, o.runner);
  return o;
}

bool Raised(int32_t flag) { return flag != FalseVal; }

// The cases share one low draw, so the inning, outs, score, bases and batter decide. They also
// keep clear of bunt situations, since that draw would pass those thresholds too: the
// eighth-inning cases have one out, and with a man on third either nobody is out or second is
// taken.
TEST(OffenseSteal, WhoRunsAndWhen) {
  struct Case {
    const char* name;
    int32_t inning, outs, deficit;
    bool r1, r2, r3;
    int32_t batter;
    bool steal;
  } cases[] = {
      {"RunnerOnFirstGoes", 5, 0, 0, true, false, false, 1, true},
      {"FirstAndThirdTheRunnerOnFirstGoes", 5, 0, 0, true, false, true, 1, true},
      {"FirstAndSecondTheLeadRunnerGoesWithOneOut", 5, 1, 0, true, true, false, 1, true},
      {"RunnerOnSecondWithOneOutGoes", 5, 1, 0, false, true, false, 1, true},
      {"RunnerOnSecondWithNobodyOutStays", 5, 0, 0, false, true, false, 1, false},
      {"RunnerOnSecondWithTwoOutsStays", 5, 2, 0, false, true, false, 1, false},
      {"SecondAndThirdNobodyGoes", 5, 1, 0, false, true, true, 1, false},
      {"BasesLoadedNobodyGoes", 5, 1, 0, true, true, true, 1, false},
      {"ThreeDownNobodyGoes", 5, 0, 3, true, false, false, 1, false},
      {"FiveUpNobodyGoes", 5, 0, -5, true, false, false, 1, false},
      {"TwoDownLateNobodyGoes", 8, 1, 2, true, false, false, 1, false},
      {"TiedLateTheRunnerOnSecondStays", 8, 1, 0, false, true, false, 1, false},
      {"TiedLateTheRunnerOnFirstGoes", 8, 1, 0, true, false, false, 1, true},
      {"PitcherNextEarlyNobodyGoes", 5, 0, 0, true, false, false, 8, false},
      {"PitcherNextLateTheRunnerGoes", 8, 1, 0, true, false, false, 8, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AtBat(c.inning, c.outs, c.deficit, c.r1, c.r2, c.r3);
    Sit.BatterSlot = c.batter;
    for (int32_t s = 5; s <= 7; ++s) Teams.Speed[s][1] = 9;  // 0.33 a chance, 0.066 from second
    // 0.05 lies under both rates, 0.33 from first and 0.066 from second, so a runner who stays was
    // held by the situation and not by the draw.
    Decide(0.05f);
    EXPECT_EQ(Raised(Flags.StealAttempt), c.steal);
    EXPECT_FALSE(Raised(Flags.BuntSqueeze));
  }
}

// The draws sit close to the expected rate. The runner's line gives 20 tries over 200 times on
// base, 0.1, and 0.1 x 1.13 = 0.113 against a right-hander: 0.11 sends him and 0.115 does not.
TEST(OffenseSteal, StealRateFromTheRunnersLineAndThePitchersHand) {
  struct Case {
    const char* name;
    int32_t speed, sb, cs;
    const char* pitcherHand;
    float draw;
    bool steal;
  } cases[] = {
      // 10 SB + 10 CS over 80 walks and 120 singles: 0.1 a chance, x 1.13 against a right-hander.
      {"RunsByHisLine", 5, 10, 10, "R", 0.11f, true},
      {"NotQuiteOftenEnough", 5, 10, 10, "R", 0.115f, false},
      {"LeftHanderHoldsHimClose", 5, 10, 10, "L", 0.06f, false},
      {"FastRunnerGetsMore", 9, 10, 10, "R", 0.125f, true},
      {"NoCaughtStealingUsesHisSpeed", 3, 0, 0, "R", 0.03f, true},
      {"SlowRunnerAlmostNever", 1, 0, 0, "R", 0.0015f, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AtBat(5, 0, 0, true, false, false);
    Teams.Speed[5][1] = c.speed;
    Teams.DatSbL[5][1] = c.sb;
    // DatCsS is shared: for a batter it holds times caught stealing, while BuildTeam fills it with
    // saves for the staff.
    Teams.DatCsS[5][1] = c.cs;
    Teams.DatBB[5][1] = 80;
    Teams.DatH[5][1] = 120;
    // Slot 10 of team 2 is the pitcher HomeInTheField put on the mound.
    Teams.Hand[10][2] = c.pitcherHand;
    Decide(c.draw);
    EXPECT_EQ(Raised(Flags.StealAttempt), c.steal);
  }
}

// Two rules are bracketed here. The sacrifice is expected with a man on first, nobody out, from
// the seventh on and at most one run down. The squeeze is expected with a man on third, second
// open and one out, and as early as the third inning. Home run power turns both off.
TEST(OffenseBunt, SacrificeAndSqueeze) {
  struct Case {
    const char* name;
    int32_t inning, outs, deficit;
    bool r1, r2, r3;
    int32_t homeRuns;
    bool bunt;
  } cases[] = {
      {"LateAndCloseNobodyOutBunts", 8, 0, 0, true, false, false, 0, true},
      {"OneRunDownStillBunts", 7, 0, 1, true, false, false, 0, true},
      {"OneOutSwingsAway", 8, 1, 0, true, false, false, 0, false},
      {"SluggerSwingsAway", 8, 0, 0, true, false, false, 20, false},
      {"TooEarly", 6, 0, 0, true, false, false, 0, false},
      {"TwoDownSwingsAway", 8, 0, 2, true, false, false, 0, false},
      {"RunnerOnThirdOneOutSqueezes", 3, 1, 0, false, false, true, 0, true},
      {"FirstAndThirdOneOutSqueezes", 8, 1, 1, true, false, true, 0, true},
      {"SqueezeNeedsSecondOpen", 8, 1, 0, false, true, true, 0, false},
      {"NoSqueezeWithNobodyOut", 8, 0, 0, false, false, true, 0, false},
      {"NoSqueezeForASlugger", 8, 1, 0, false, false, true, 25, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AtBat(c.inning, c.outs, c.deficit, c.r1, c.r2, c.r3);
    Teams.DatHR[1][1] = c.homeRuns;
    Decide(0.2f);  // under the bunt's 0.7 and the squeeze's 0.25; over the steal rate
    EXPECT_EQ(Raised(Flags.BuntSqueeze), c.bunt);
    EXPECT_FALSE(Raised(Flags.StealAttempt));
  }
}

TEST(OffenseBunt, PitchersBuntOnlyWhenTheyAreTheManOnTheMound) {
  struct Case {
    const char* name;
    int32_t inning, outs, deficit;
    bool onTheMound;
    bool bunt;
  } cases[] = {
      {"PitcherAtBatBuntsWithOneOut", 5, 1, 0, true, true},
      {"PitcherAtBatBuntsEarly", 2, 0, 4, true, true},
      {"TwoDownLateHeSwings", 8, 0, 2, true, false},
      {"TwoOutsHeSwings", 5, 2, 0, true, false},
      {"AnotherPitcherInTheOrderNeverBunts", 5, 0, 0, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AtBat(c.inning, c.outs, c.deficit, true, false, false);
    Sit.BatterSlot = 9;
    Tally.Hits[2] = 0;  // his staff has a no-hitter going: he bats for himself
    // Only the name changes; the slot's RefPtr still points to 10, the current pitcher. The
    // different result expected shows that the man on the mound is recognised by name.
    if (!c.onTheMound) Teams.PlayerName[9][1] = "Other, Pitcher";
    Decide(0.2f);
    EXPECT_EQ(Raised(Flags.BuntSqueeze), c.bunt);
    EXPECT_FALSE(Raised(Flags.PinchHit));
    // PHUsed is expected to be set for the man on the mound even though no pinch hitter is
    // requested, and also in the cases where he swings away.
    EXPECT_EQ(Tally.PHUsed[1], c.onTheMound ? TrueVal : FalseVal);
  }
}

// This decision wants a high draw, unlike the steal and the bunt. For the pure contact hitter the
// threshold lies between 0.6 and 0.7, for 10 home runs and 65 strikeouts between 0.75 and 0.85,
// and for 115 strikeouts between 0.85 and 0.95. A 1911 club moves the first of these up to between
// 0.75 and 0.85.
TEST(OffenseHitAndRun, ContactHitterWithARunnerWhoCanMove) {
  struct Case {
    const char* name;
    int32_t outs;
    bool r1, r2, r3;
    int32_t runnerSpeed, atBats, homeRuns, strikeouts;
    const char* year;
    float draw;
    bool hitAndRun;
  } cases[] = {
      {"ContactHitterRunnerOnFirst", 0, true, false, false, 5, 500, 0, 0, "1987", 0.7f, true},
      {"FirstAndSecondWithOneOut", 1, true, true, false, 5, 500, 0, 0, "1987", 0.7f, true},
      {"LowDrawSwingsAway", 0, true, false, false, 5, 500, 0, 0, "1987", 0.6f, false},
      {"GoodContactNeedsAHigherDraw", 0, true, false, false, 5, 500, 10, 65, "1987", 0.75f, false},
      {"GoodContactWithAHighDraw", 0, true, false, false, 5, 500, 10, 65, "1987", 0.85f, true},
      {"FairContactNeedsMore", 0, true, false, false, 5, 500, 10, 115, "1987", 0.85f, false},
      {"FairContactHighestDraw", 0, true, false, false, 5, 500, 10, 115, "1987", 0.95f, true},
      {"FreeSwingerNever", 0, true, false, false, 5, 500, 30, 200, "1987", 0.99f, false},
      {"DeadBallClubWaitsLonger", 0, true, false, false, 5, 500, 0, 0, "1911", 0.75f, false},
      {"DeadBallClubHighDraw", 0, true, false, false, 5, 500, 0, 0, "1911", 0.85f, true},
      {"SlowRunnerStays", 0, true, false, false, 3, 500, 0, 0, "1987", 0.99f, false},
      {"TwoOutsNever", 2, true, false, false, 5, 500, 0, 0, "1987", 0.99f, false},
      {"RunnerOnThirdNever", 0, true, false, true, 5, 500, 0, 0, "1987", 0.99f, false},
      {"SecondAndThirdNever", 0, false, true, true, 5, 500, 0, 0, "1987", 0.99f, false},
      {"BatterWithoutAtBatsSwingsAway", 0, true, false, false, 5, 0, 0, 0, "1987", 0.99f, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AtBat(5, c.outs, 0, c.r1, c.r2, c.r3);
    for (int32_t s = 5; s <= 7; ++s) Teams.Speed[s][1] = c.runnerSpeed;
    // With zero at bats there is no rate to work out, and the batter is expected to swing away
    // even on a draw of 0.99.
    Teams.DatAbIp[1][1] = c.atBats;
    Teams.DatHR[1][1] = c.homeRuns;
    Teams.DatSO[1][1] = c.strikeouts;
    Teams.TeamYear[1] = c.year;
    Decide(c.draw);
    EXPECT_EQ(Raised(Flags.HitAndRun), c.hitAndRun);
    // Even the lowest draw in the table, 0.6, is well over the steal rate of these runners.
    EXPECT_FALSE(Raised(Flags.StealAttempt));
  }
}

// Bench 21 is a speedy shortstop and left fielder, bench 22 the fastest man, a shortstop only.
void FastBench() {
  // BuildTeam lists both bench men with PosCode 7, yet the runner on second, a left fielder, is
  // expected to get 21 and not the faster 22. The positions in PlayPos are what count.
  Teams.Speed[21][1] = 8;
  Teams.PlayPos[1][21][1] = 6;
  Teams.PlayPos[2][21][1] = 7;
  Teams.Speed[22][1] = 9;
  Teams.PlayPos[1][22][1] = 6;
}

TEST(OffensePinchRunner, AFasterManForTheRunnerOnFirstOrSecond) {
  struct Case {
    const char* name;
    int32_t inning, deficit;
    bool r1, r2, r3;
    int32_t runnerSpeed;
    float draw;
    int32_t sub, runner;  // expected; sub 0 = no pinch runner
  } cases[] = {
      {"FastestShortstopRunsForFirst", 8, 0, true, false, false, 4, 0.5f, 22, 5},
      {"LeftFielderRunsForSecond", 8, 1, true, true, false, 4, 0.5f, 21, 6},
      {"FirstAndThirdRunsForFirst", 7, -2, true, false, true, 4, 0.5f, 22, 5},
      {"NeverForTheRunnerOnThird", 8, 0, false, false, true, 4, 0.5f, 0, 0},
      {"ThreeDownNobody", 8, 3, true, false, false, 4, 0.5f, 0, 0},
      {"ThreeUpNobody", 8, -3, true, false, false, 4, 0.5f, 0, 0},
      {"TooEarly", 6, 0, true, false, false, 4, 0.5f, 0, 5},
      {"ThreeStepsFasterIsEnough", 8, 0, true, false, false, 6, 0.5f, 22, 5},
      {"TwoStepsFasterIsNot", 8, 0, true, false, false, 7, 0.5f, 0, 5},
      {"FifthTimeHeStays", 8, 0, true, false, false, 4, 0.85f, 0, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Two outs rule out the bunt, the squeeze and the hit and run, which leaves the pinch runner
    // to be tested by himself.
    AtBat(c.inning, 2, c.deficit, c.r1, c.r2, c.r3);
    for (int32_t s = 5; s <= 7; ++s) Teams.Speed[s][1] = c.runnerSpeed;
    FastBench();
    const Outcome o = Decide(c.draw);
    EXPECT_EQ(Raised(Flags.PinchRun), c.sub != 0);
    EXPECT_EQ(o.sub, c.sub);
    // Manage may name a runner without finding a substitute for him. Rows with sub 0 and runner 5,
    // such as TooEarly, therefore leave the runner unchecked.
    if (c.runner == 0 || c.sub != 0) {
      EXPECT_EQ(o.runner, c.runner);
    }
  }
}

TEST(OffensePinchRunner, NobodyForAPitcherOrFromAnUsedBench) {
  AtBat(8, 2, 0, true, false, false);
  FastBench();
  Sit.RunnerOn1 = 9;  // the pitcher reached first
  Decide(0.1f);
  EXPECT_FALSE(Raised(Flags.PinchRun));

  AtBat(8, 2, 0, true, false, false);
  FastBench();
  // The runner has Speed 5 again, so both bench men, at 8 and 9, would be fast enough. Only the
  // removal and the blank name keep them out.
  Teams.Removed[22][1] = TrueVal;
  Teams.PlayerName[21][1] = "";  // an empty bench line is nobody
  Decide(0.1f);
  EXPECT_FALSE(Raised(Flags.PinchRun));
}

TEST(OffensePinchRunner, HitAndRunLeavesThePinchRunnerOpen) {
  // One out keeps the sacrifice from being considered, so the scripted draws reach the steal, the
  // hit and run and the pinch runner in that order.
  AtBat(8, 1, 0, true, false, false);
  Teams.Speed[5][1] = 4;
  FastBench();
  ScriptDraws({0.95f, 0.95f, 0.1f});  // no steal; hit and run; pinch runner
  int32_t sub = 0, spare = 0, runner = 0;
  Manage(sub, spare, runner);
  EXPECT_TRUE(Raised(Flags.HitAndRun));
  EXPECT_TRUE(Raised(Flags.PinchRun));
  EXPECT_EQ(sub, 22);
  EXPECT_EQ(runner, 5);
  // The trail runs on to its closing 0, so calling the hit and run did not end the half early.
  EXPECT_EQ(ManageTrail(), "1234567890");
}

TEST(OffenseFrame, APersonAtBatGetsNoRequests) {
  AtBat(8, 0, 0, true, false, false);
  Sit.AutoManager[1] = FalseVal;
  FastBench();
  // A late, close game with nobody out and a man on first, plus a draw of 0.01, would bring a bunt
  // from the computer. The silence comes from AutoManager alone.
  const Outcome o = Decide(0.01f);
  EXPECT_FALSE(Raised(Flags.BuntSqueeze) || Raised(Flags.StealAttempt) || Raised(Flags.PinchRun) ||
               Raised(Flags.PinchHit) || Raised(Flags.HitAndRun));
  // Outcome starts at -1, so these zeros show that Manage clears its results even when it decides
  // nothing.
  EXPECT_EQ(o.sub, 0);
  EXPECT_EQ(o.runner, 0);
  EXPECT_EQ(ManageTrail(), "12");
}

// A fault in the steal stage (the runner's slot out of range) ends the half in the error report,
// whose trail holds every checkpoint the half passed before it.
TEST(OffenseFrame, AFaultLateInTheHalfKeepsTheTrailSoFar) {
  AtBat(3, 0, 0, true, false, false);
  // The batting order has slots 1 to 9 only, so 12 names no runner.
  Sit.RunnerOn1 = 12;
  // The key must be queued before Decide, because the error report waits for one inside that call.
  plat::headless::PushKey(13);
  Decide(0.99f);
  EXPECT_FALSE(plat::EventPending());  // the report waited for its key
  // The trail stops at 8, short of the 9 and 0 that a half reaching the pinch runner goes on to
  // record.
  EXPECT_EQ(ManageTrail(), "1234578");
  EXPECT_FALSE(Raised(Flags.StealAttempt));
}

}  // namespace
