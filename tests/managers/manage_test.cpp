// The computer manager's fielding decisions: the intentional walk (walk-off and to get at a
// weaker hitter), the pitch around, infield in, the pitch-out, and the call's frame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/display.h"
#include "common/game_state.h"
#include "common/settings.h"
#include "common/tallies.h"
#include "common/team_tables.h"
#include "managers/manage.h"
#include "model/model.h"
#include "managers_support.h"
#include "platform/input.h"
#include "platform/platform.h"

namespace {

using managers_test::BuildTeam;

// Team `fielding` in the field; the batter in slot 8 of the other side is a slugger and the
// pitcher bats ninth behind him.
void Situation(int32_t fielding, int32_t inning, int32_t outs, int32_t lead, int32_t r1, int32_t r2, int32_t r3) {
  BuildTeam(1, "VIS.DAT", 20);
  BuildTeam(2, "HOME.DAT", 20);
  Disp.DelayLevel = 0;
  Sit.id = fielding;
  Sit.it = 3 - fielding;
  Sit.ip = 10;
  Tally.CurPitcher[fielding] = 10;
  Tally.np[fielding] = 1;
  Sit.Inning = inning;
  Sit.Outs = outs;
  Sit.BatterSlot = 8;
  Sit.RunnerOn1 = r1 ? 5 : 0;
  Sit.RunnerOn2 = r2 ? 6 : 0;
  Sit.RunnerOn3 = r3 ? 7 : 0;
  Tally.Runs[fielding] = 3 + lead;
  Tally.Runs[3 - fielding] = 3;
  const int32_t bat = Sit.it;
  Teams.DatH[8][bat] = 180;
  Teams.DatHR[8][bat] = 40;
  Teams.DatBB[8][bat] = 80;
  Teams.DatAbIp[9][bat] = 100;  // the pitcher: .150 with no power
  Teams.DatH[9][bat] = 15;
  Teams.DatBB[9][bat] = 5;
  Flags = StrategyFlags{};
  // A person bats, so only the fielding side's half runs (the batting half: offense_*_test.cpp).
  Sit.AutoManager[fielding] = TrueVal;
  Sit.AutoManager[bat] = FalseVal;
}

void Call() {
  int32_t sub = -1, second = -1, runner = -1;
  Manage(sub, second, runner);
  EXPECT_EQ(sub, 0);
  EXPECT_EQ(second, 0);
  EXPECT_EQ(runner, 0);
}

TEST(Manage, IntentionalWalkAndPitchAround) {
  struct Case {
    const char* name;
    int32_t fielding, inning, outs, lead, r1, r2, r3;
    bool sluggerNext;  // the next batter is as good as the batter
    int32_t homeRunsToday;
    bool walk, around;
  } cases[] = {
      {"LateOneOutBaseOpenWalksToThePitcher", 2, 8, 1, 0, 0, 1, 0, false, 0, true, false},
      {"RunnerOnThirdOnlyAlsoWalks", 2, 7, 2, 2, 0, 0, 1, false, 0, true, false},
      {"NobodyOutPitchesAroundInstead", 2, 8, 0, 0, 0, 1, 0, false, 0, false, true},
      {"EarlyInTheGamePitchesAround", 2, 5, 1, 0, 0, 1, 0, false, 0, false, true},
      {"ThreeAheadPitchesAround", 2, 8, 1, 3, 0, 1, 0, false, 0, false, true},
      {"FourAheadPitchesToHim", 2, 8, 1, 4, 0, 1, 0, false, 0, false, false},
      {"FirstBaseTakenPitchesToHim", 2, 8, 1, 0, 1, 1, 0, false, 0, false, false},
      {"BasesLoadedPitchesToHim", 2, 8, 1, 0, 1, 1, 1, false, 3, false, false},
      {"EvenHittersPitchesToHim", 2, 8, 1, 0, 0, 1, 0, true, 0, false, false},
      {"TwoHomersTodayAlwaysPitchedAround", 2, 3, 0, 8, 1, 0, 0, true, 2, false, true},
      {"WalkOffRunOnThirdLoadsThemUp", 1, 9, 1, 0, 0, 0, 1, true, 0, true, false},
      {"WalkOffFirstAndThird", 1, 10, 0, 0, 1, 0, 1, true, 0, true, false},
      {"WalkOffSecondAndThird", 1, 9, 1, 0, 0, 1, 1, true, 0, true, false},
      {"WalkOffTwoOutsPitchesToHim", 1, 9, 2, 0, 0, 0, 1, true, 0, false, false},
      {"VisitorsNeverWalkOff", 2, 9, 1, 0, 0, 0, 1, true, 0, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Situation(c.fielding, c.inning, c.outs, c.lead, c.r1, c.r2, c.r3);
    const int32_t bat = 3 - c.fielding;
    if (c.sluggerNext) {
      Teams.DatAbIp[9][bat] = 500;
      Teams.DatH[9][bat] = 180;
      Teams.DatHR[9][bat] = 40;
      Teams.DatBB[9][bat] = 80;
      Teams.PosCode[9][bat] = 7;
    }
    Tally.BatHR[Teams.RefPtr[8][bat]][bat] = c.homeRunsToday;
    Call();
    EXPECT_EQ(Flags.IntWalk, c.walk ? TrueVal : FalseVal);
    EXPECT_EQ(Flags.PitchAround, c.around ? TrueVal : FalseVal);
  }
}

// The batters' ratings are kept from call to call: a batter whose figures change (the
// pitcher's place taken by a copy of the slugger's line) is rated afresh at the next call.
TEST(Manage, ABatterWhoseFiguresChangeIsRatedAfresh) {
  Situation(2, 8, 1, 0, 0, 1, 0);
  Call();
  EXPECT_EQ(Flags.IntWalk, TrueVal);  // the slugger is walked to get at the pitcher
  CopyPlayer(8, 9, 1);
  Teams.PosCode[9][1] = 7;
  Flags = StrategyFlags{};
  Call();
  EXPECT_EQ(Flags.IntWalk, FalseVal);
  EXPECT_EQ(Flags.PitchAround, FalseVal);
}

TEST(Manage, WalkOffWalkIsAnnouncedOnlyWithTheDelayOn) {
  Situation(1, 9, 1, 0, 0, 0, 1);
  Sit.CommentCount = 0;
  Call();
  EXPECT_EQ(Sit.CommentCount, 0);
  Situation(1, 9, 1, 0, 0, 0, 1);
  Disp.DelayLevel = 2;
  Sit.CommentCount = 0;
  Call();
  EXPECT_EQ(Flags.IntWalk, TrueVal);
  ASSERT_EQ(Sit.CommentCount, 2);
  EXPECT_EQ(Sit.CommentLines[1].rfind("A critical point has been reached!", 0), 0u);
  EXPECT_EQ(Sit.CommentLines[2].rfind("They're gonna load 'em up!", 0), 0u);
  EXPECT_EQ(Dbg.DbgIWalk1A, 2);  // both calls counted under the home team's league
  EXPECT_EQ(Dbg.DbgIWalk1N, 0);
}

TEST(Manage, InfieldIn) {
  struct Case {
    const char* name;
    int32_t inning, outs, lead, r1, r3;
    bool in;
  } cases[] = {
      {"LateOneRunLead", 8, 1, 1, 0, 1, true},
      {"LateTwoRunLead", 8, 1, 2, 0, 1, false},
      {"SixthTied", 6, 0, 0, 0, 1, true},
      {"FourthTwoDown", 4, 0, -2, 0, 1, true},
      {"FourthTied", 4, 0, 0, 0, 1, false},
      {"EarlyFirstAndThirdOneOut", 4, 1, -3, 1, 1, false},
      {"EarlyFirstAndThirdNobodyOut", 4, 0, -3, 1, 1, true},
      {"TwoOuts", 8, 2, 0, 0, 1, false},
      {"NobodyOnThird", 8, 0, 0, 1, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Situation(2, c.inning, c.outs, c.lead, c.r1, 0, c.r3);
    Teams.PosCode[9][1] = 7;  // no pitcher coming up
    Call();
    EXPECT_EQ(Flags.InfieldTight, c.in ? TrueVal : FalseVal);
  }
}

TEST(Manage, PitchOutsOnlyAgainstARunnerWhoMightGo) {
  struct Case {
    const char* name;
    int32_t inning, r1, r2, r3, pitchOuts;
    bool some;
  } cases[] = {
      {"FastRunnerOnFirst", 8, 1, 0, 0, 0, true},
      {"RunnerOnSecondMidGame", 5, 0, 1, 0, 0, true},
      {"RunnerOnSecondLateInATie", 8, 0, 1, 0, 0, false},
      {"TwoPitchOutsAlready", 8, 1, 0, 0, 2, false},
      {"RunnerOnThird", 8, 1, 0, 1, 0, false},
      {"BasesEmpty", 8, 0, 0, 0, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    int calls = 0;
    for (int i = 0; i < 300; ++i) {
      Situation(2, c.inning, 0, 0, c.r1, c.r2, c.r3);
      Teams.PosCode[9][1] = 7;
      Teams.Speed[5][1] = 9;
      Teams.Speed[6][1] = 9;
      Flags.PitchOutCount = c.pitchOuts;
      Call();
      calls += Flags.PitchOut == TrueVal;
    }
    EXPECT_EQ(calls > 0, c.some) << calls;
  }
}

TEST(Manage, NothingForAHumanSideInTheField) {
  Situation(2, 9, 1, 0, 0, 0, 1);
  Sit.AutoManager[2] = FalseVal;
  Tally.BatHR[8][1] = 3;
  Call();
  EXPECT_EQ(Flags.IntWalk, FalseVal);
  EXPECT_EQ(Flags.PitchAround, FalseVal);
  EXPECT_EQ(Flags.InfieldTight, FalseVal);
  EXPECT_EQ(ManageTrail(), "12");
}

// A damaged batting slot is caught by the call's own report; the game goes on.
TEST(Manage, ABadSlotIsReportedAndTheCallEnds) {
  Situation(2, 8, 1, 0, 0, 1, 0);
  Sit.BatterSlot = 12;
  plat::headless::PushKey(13);
  Call();
  EXPECT_EQ(Flags.IntWalk, FalseVal);
  EXPECT_EQ(ManageTrail(), "1235");  // stopped at the walk tests
  EXPECT_FALSE(plat::EventPending());
}

// A fault in the batting half after the pitching change has seen a reliever left: the report
// shows how many there are, also when the pass only looked for one.
TEST(Manage, TheReportShowsTheRelieversLeft) {
  Situation(2, 5, 0, 0, 1, 1, 1);  // bases loaded: the walk tests end before the batter is read
  Tally.PitchCount[2] = 40;
  Sit.AutoManager[1] = TrueVal;
  int32_t sub = 0, second = 0, runner = 0;
  Manage(sub, second, runner);  // a clean pass first, as in a game
  Sit.BatterSlot = 12;
  plat::headless::PushKey(13);
  Call();
  EXPECT_EQ(ManageTrail(), "12578902");
  const std::vector<std::string> screen = plat::headless::ScreenText();
  EXPECT_EQ(screen[11].substr(9, 6), "Av:10 ");
}

TEST(Manage, ATiredStarterIsReplaced) {
  Situation(2, 5, 0, -6, 0, 0, 0);
  Teams.StaffGperGS[2] = 2.0f;
  Tally.PitchCount[2] = 60;
  Tally.PitR[10][2] = 7;
  Tally.PitOuts[10][2] = 6;
  Call();
  EXPECT_EQ(Flags.VisitMound, TrueVal);
}

}  // namespace
