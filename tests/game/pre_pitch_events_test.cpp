// The pre-pitch phase with scripted draws, in quick play unless a case says otherwise: the
// intentional walk, the pickoff (out, throw over, when it is possible), the pitch-out and the
// ball count, the steal request (held, made), the hit and run (strikeout doubled up, the third
// out, swing and miss), the wild pitch and the passed ball with their runs, the long foul ball,
// the steal carried over passes of one batter and the relievers' warm-up.
// The first draw of a pass is always the pickoff draw.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/display.h"
#include "common/game_state.h"
#include "common/random.h"
#include "common/settings.h"
#include "common/state.h"
#include "common/tallies.h"
#include "common/team_tables.h"
#include "common/truth.h"
#include "game/driver_steps.h"
#include "singles_fixture.h"

namespace {

using namespace singles_test;

// High enough to miss the throw-over limit of 0.225 that a runner of speed 9 has, and so his far
// lower pickoff limit too. Events here happen when the draw falls below a limit.
constexpr float NoPickoff = 0.99f;
constexpr float NoWildPitch = 0.99f;
constexpr int32_t Catcher = 2;

// Each test sets up one situation, scripts the draws in the order the pass takes them, runs
// PrePitchEvents once or twice and checks the step it returns along with the tallies. SetUp is
// also called inside the case loops, so it has to rebuild everything a case can change.
class PrePitch : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetSharedState();
    SetUpTeams();
    Disp.DisplayOn = false;
    Sit.HalfInningId = Sit.CreditedHalfInning = 11;
    Teams.StealData[Bat] = -1;
    // With 30 and 10 every batting slot steals at 30 / (30 + 10) = 0.75, the p that the pitch-out
    // test works its odds from.
    for (int32_t s = 1; s <= 9; ++s) {
      Teams.DatSbL[s][Bat] = 30;
      Teams.DatCsS[s][Bat] = 10;
    }
    Teams.LgSORate[Fld] = 0.17f;
    // Slot 1 is at bat. Tests that give the batter his turn back expect this to drop to 0.
    Tally.BatUp[Bat] = 1;
  }
  // The log counts from 1, so the count is also the index of the newest entry. Call it only after
  // something has been logged.
  const PlayRec& LastPlay() const { return Tally.PlayLog[Tally.PlayLogCount]; }
};

// With a runner on first and neither draw low enough, nothing happens before the pitch. The
// pitcher is charged with the batter faced, and the batter is not marked to come up again.
TEST_F(PrePitch, QuietPassGoesOnToThePlateAppearance) {
  Bases(2, 0, 0);
  ScriptDraws({NoPickoff, NoWildPitch});
  EXPECT_EQ(PrePitchEvents(), PassStep::PlateAppearance);
  EXPECT_EQ(Tally.PitBF[Pitcher][Fld], 1);
  EXPECT_EQ(Sit.BatterAgain, FalseVal);
  EXPECT_EQ(Sit.LL, 130);
  EXPECT_EQ(Sit.PassCount, 1);
}

// The walk is finished inside this phase, so the step returned skips the plate appearance. The two
// pitch-outs already counted must be wiped, or they would carry over as balls to the next batter.
TEST_F(PrePitch, IntentionalWalkCompletesThePlateAppearance) {
  Flags.IntWalk = TrueVal;
  Flags.PitchOutCount = 2;
  EXPECT_EQ(PrePitchEvents(), PassStep::AfterPlay);
  EXPECT_EQ(Sit.RunnerOn1, 1);
  EXPECT_EQ(Tally.PitBF[Pitcher][Fld], 1);
  EXPECT_EQ(Dbg.DbgMatchUps, 1);
  EXPECT_EQ(Flags.PitchOutCount, 0);
  EXPECT_EQ(Sit.BatterAgain, FalseVal);
}

TEST_F(PrePitch, Pickoff) {
  struct Case {
    const char* meaning;
    int32_t speed, on2, visitorRuns;
    float draw;
    bool out, throwOver;
  } cases[] = {
      {"speed 9 is picked off below 0.0045", 9, 0, 0, 0.0044f, true, false},
      {"speed 9 draws a throw below 0.225", 9, 0, 0, 0.2f, false, true},
      {"speed 5 draws no throw at 0.13", 5, 0, 0, 0.13f, false, false},
      {"speed 4 never", 4, 0, 0, 0.0001f, false, false},
      {"not with second occupied", 9, 4, 0, 0.0001f, false, false},
      {"not with the score three apart", 9, 0, 3, 0.0001f, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.meaning);
    // A fresh start for each case, since outs, runs and the log would otherwise add up from one
    // case to the next.
    SetUp();
    Teams.Speed[3][Bat] = c.speed;
    Tally.Runs[Bat] = c.visitorRuns;
    Bases(3, c.on2, 0);
    ScriptDraws({c.draw, NoWildPitch});
    const PassStep next = PrePitchEvents();
    EXPECT_EQ(next, c.out || c.throwOver ? PassStep::AfterPlay : PassStep::PlateAppearance);
    EXPECT_EQ(Sit.RunnerOn1, c.out ? 0 : 3);
    EXPECT_EQ(Sit.Outs, c.out ? 1 : 0);
    EXPECT_EQ(Tally.PitOuts[Pitcher][Fld], c.out ? 1 : 0);
    // The play is scored 1-3: an assist for the pitcher at position 1 and a putout for the first
    // baseman, slot 3 at position 3.
    EXPECT_EQ(Tally.PosA[Pitcher][Fld][1], c.out ? 1 : 0);
    EXPECT_EQ(Tally.PosPO[3][Fld][3], c.out ? 1 : 0);
    // A throw over and a pickoff both leave the plate appearance unfinished, so the same batter is
    // due again.
    EXPECT_EQ(Sit.BatterAgain, c.out || c.throwOver ? TrueVal : FalseVal);
    if (c.out) {
      EXPECT_EQ(Sit.LL, 150);
      EXPECT_EQ(LastPlay().code, "1");
      EXPECT_EQ(LastPlay().text.substr(0, 9), "1-3 PkOff");
      EXPECT_EQ(LastPlay().player, 3);
    }
  }
}

TEST_F(PrePitch, PickoffForTheThirdOutEndsTheInningWithTheBatterStillUp) {
  // With two out the pickoff ends the half-inning before the batter has finished. BatUp must go
  // back from 1 to 0 so that his turn is not lost.
  Sit.Outs = 2;
  Teams.Speed[3][Bat] = 9;
  Bases(3, 0, 0);
  ScriptDraws({0.001f});
  EXPECT_EQ(PrePitchEvents(), PassStep::AfterPlay);
  EXPECT_EQ(Sit.Outs, 3);
  EXPECT_EQ(Tally.BatUp[Bat], 0);  // he leads off next time
}

// Pitch-outs and wild-pitch balls are kept in separate counters but add up to one ball count. In
// the second case 2 + 1 and the new pitch-out make four, so the batter walks and both counters
// return to 0.
TEST_F(PrePitch, PitchOutsAreBalls) {
  struct Case {
    const char* meaning;
    int32_t on1, pitchOuts, wildBalls;
    PassStep next;
    int32_t countAfter;
    bool walked;
  } cases[] = {
      {"nobody going: one ball, the batter stays up", 2, 0, 0, PassStep::AfterPlay, 1, false},
      {"two pitch-outs and a wild pitch: ball four", 2, 2, 1, PassStep::AfterPlay, 0, true},
      {"bases empty: no pitch-out at all", 0, 0, 0, PassStep::PlateAppearance, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.meaning);
    SetUp();
    Flags.PitchOut = TrueVal;
    Flags.PitchOutCount = c.pitchOuts;
    Sit.WildPitchBalls = c.wildBalls;
    Bases(c.on1, 0, 0);
    ScriptDraws({NoPickoff, NoWildPitch});
    EXPECT_EQ(PrePitchEvents(), c.next);
    // Compares the sum of both counters. Without a walk the earlier wild-pitch balls must still be
    // there; after a walk nothing may remain.
    EXPECT_EQ(Flags.PitchOutCount + Sit.WildPitchBalls, c.countAfter + (c.walked ? 0 : c.wildBalls));
    // On the walk the batter, slot 1, takes first and forces slot 2 on to second.
    EXPECT_EQ(Sit.RunnerOn1, c.walked ? 1 : c.on1);
    EXPECT_EQ(Sit.RunnerOn2, c.walked ? 2 : 0);
    EXPECT_EQ(Sit.BatterAgain, c.next == PassStep::AfterPlay && !c.walked ? TrueVal : FalseVal);
  }
}

// After the pickoff draw comes the runner's decision: at 0.05 he holds, at 0.5 he goes, and a
// further draw settles whether he makes it. If he holds, the pass carries on with the wild-pitch
// draw, unless a pitch-out has already used up the pitch.
TEST_F(PrePitch, StealRequest) {
  struct Case {
    const char* meaning;
    bool pitchOut;
    std::vector<float> draws;
    PassStep next;
    int32_t tries, stolen;
    bool batterAgain;
  } cases[] = {
      {"the runner goes and makes it", false, {NoPickoff, 0.5f, 0.1f}, PassStep::AfterPlay, 1, 1, true},
      {"the runner holds: the plate appearance follows", false, {NoPickoff, 0.05f, NoWildPitch},
       PassStep::PlateAppearance, 0, 0, false},
      {"the runner holds against a pitch-out", true, {NoPickoff, 0.05f}, PassStep::AfterPlay, 0, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.meaning);
    SetUp();
    Flags.StealAttempt = TrueVal;
    Flags.PitchOut = c.pitchOut ? TrueVal : FalseVal;
    Bases(3, 0, 0);
    ScriptDraws(c.draws);
    EXPECT_EQ(PrePitchEvents(), c.next);
    EXPECT_EQ(Tally.TeamStealTry[Bat], c.tries);
    EXPECT_EQ(Tally.StealTry[3][Bat], c.tries);
    EXPECT_EQ(Tally.BatSB[3][Bat], c.stolen);
    EXPECT_EQ(Sit.BatterAgain, c.batterAgain ? TrueVal : FalseVal);
    // The phase leaves the request standing whether or not the runner went; clearing it is up to
    // the caller.
    EXPECT_EQ(Flags.StealAttempt, TrueVal);
  }
}

// The draw after the pickoff decides the swing. With pK = 1 a draw of 0.5 is a strikeout; with pK
// = 0 a draw of 0.1 is a miss and 0.2 leaves the play on. The runner's own draw follows only if he
// has to run, and when he is thrown out one more draw is scripted after it.
TEST_F(PrePitch, HitAndRun) {
  struct Case {
    const char* meaning;
    int32_t batterSO, outs;
    std::vector<float> draws;
    PassStep next;
    int32_t outsAfter, doublePlays;
    const char* code;
    // Slots expected on first and second afterwards. On the third-out strikeout slot 3 is still on
    // first, as the inning is over before he runs.
    int32_t on1, on2;
    bool batterAgain;
  } cases[] = {
      // A batter who strikes out every at-bat: pK = 1.
      {"strikeout, the runner thrown out: a double play", 400, 0, {NoPickoff, 0.5f, 0.99f, 0.1f},
       PassStep::AfterPlay, 2, 1, "K DP", 0, 0, false},
      {"strikeout, the runner safe at second", 400, 0, {NoPickoff, 0.5f, 0.1f}, PassStep::AfterPlay, 1, 0, "K", 0,
       3, false},
      {"strikeout for the third out: nobody runs", 400, 2, {NoPickoff, 0.5f}, PassStep::AfterPlay, 3, 0, "K", 3, 0,
       false},
      // A batter who never strikes out: pK = 0.
      {"swing and a miss, the runner steals", 0, 0, {NoPickoff, 0.1f, 0.1f}, PassStep::AfterPlay, 0, 0, "", 0, 3,
       true},
      {"the play stays on for the plate appearance", 0, 0, {NoPickoff, 0.2f, NoWildPitch},
       PassStep::PlateAppearance, 0, 0, "", 3, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.meaning);
    SetUp();
    Flags.HitAndRun = TrueVal;
    Teams.DatSO[1][Bat] = c.batterSO;
    Sit.Outs = c.outs;
    Bases(3, 0, 0);
    ScriptDraws(c.draws);
    EXPECT_EQ(PrePitchEvents(), c.next);
    EXPECT_EQ(Sit.Outs, c.outsAfter);
    EXPECT_EQ(Tally.DoublePlays[Fld], c.doublePlays);
    EXPECT_EQ(Sit.PlayCode, c.code);
    EXPECT_EQ(Sit.RunnerOn1, c.on1);
    EXPECT_EQ(Sit.RunnerOn2, c.on2);
    EXPECT_EQ(Sit.BatterAgain, c.batterAgain ? TrueVal : FalseVal);
    // The strikeout keeps the at-bat and the batter's turn; a swing and miss gives both back.
    EXPECT_EQ(Tally.BatUp[Bat], c.batterAgain ? 0 : 1);
    // The test counts no at-bat beforehand, so handing one back takes the tally from 0 to -1.
    EXPECT_EQ(Tally.BatAB[1][Bat], c.batterAgain ? -1 : 0);
    EXPECT_EQ(Sit.ForcedOutcome, 0);
  }
}

// The pitch-out takes the bat out of the play, leaving a plain steal attempt at reduced odds. The
// draw of 0.4 is just above 0.393, so the runner is caught.
TEST_F(PrePitch, HitAndRunAgainstAPitchOutIsASteal) {
  Flags.HitAndRun = TrueVal;
  Flags.PitchOut = TrueVal;
  Bases(3, 0, 0);
  // Against the pitch-out the runner of p = 0.75 makes it with 0.567 - 1.987 p + 2.34 p^2 = 0.393.
  ScriptDraws({NoPickoff, 0.4f, 0.1f});
  EXPECT_EQ(PrePitchEvents(), PassStep::AfterPlay);
  EXPECT_EQ(Sit.Outs, 1);
  EXPECT_EQ(Tally.BatCS[3][Bat], 1);
  // The pitch-out still counts as a ball even though the runner was thrown out on it.
  EXPECT_EQ(Flags.PitchOutCount, 1);
  EXPECT_EQ(Dbg.DbgPitchOut, 1);
}

// The 0.0 draw forces the event, and the pitcher's walks decide its kind: 60 gives a wild pitch, 0
// a passed ball. Only the wild pitch adds a ball, so a count of 3 becomes ball four while the
// passed ball leaves 2 as it was.
TEST_F(PrePitch, WildPitchAndPassedBall) {
  struct Case {
    const char* meaning;
    int32_t pitcherWalks, on1, on3, wildBallsBefore;
    const char* text;
    int32_t runs, earned, wildBallsAfter;
    bool walked;
  } cases[] = {
      {"wild pitch scores the runner from third: earned, no RBI", 60, 0, 3, 0, "WP", 1, 1, 1, false},
      {"wild pitch on ball four: the runner moves up, then the walk", 60, 2, 0, 3, "WP", 0, 0, 0, true},
      // A pitcher who never walks anyone throws no wild pitch.
      {"passed ball scores the runner from third: unearned, no ball", 0, 0, 3, 2, "PB", 1, 0, 2, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.meaning);
    SetUp();
    Teams.DatBB[Pitcher][Fld] = c.pitcherWalks;
    Sit.WildPitchBalls = c.wildBallsBefore;
    Bases(c.on1, 0, c.on3);
    ScriptDraws({NoPickoff, 0.0f});
    EXPECT_EQ(PrePitchEvents(), PassStep::AfterPlay);
    EXPECT_EQ(Tally.Runs[Bat], c.runs);
    EXPECT_EQ(Tally.PitR[Pitcher][Fld], c.runs);
    EXPECT_EQ(Tally.PitER[Pitcher][Fld], c.earned);
    EXPECT_EQ(Tally.BatRBI[1][Bat], 0);
    // Neither marker may outlast the event, or it would affect the scoring of the next play.
    EXPECT_EQ(Sit.ErrorOnPlay, FalseVal);
    EXPECT_EQ(Sit.NoRBIOnPlay, FalseVal);
    EXPECT_EQ(Sit.WildPitchBalls, c.wildBallsAfter);
    EXPECT_EQ(Sit.BatterAgain, c.walked ? FalseVal : TrueVal);
    EXPECT_EQ(Tally.PitBF[Pitcher][Fld], c.walked ? 1 : 0);
    if (c.walked) {
      // The order matters: the runner first moves to second on the pitch, then the batter takes
      // the open base. With the walk first, the runner would be forced to second and then move on
      // to third.
      EXPECT_EQ(Sit.RunnerOn1, 1);
      EXPECT_EQ(Sit.RunnerOn2, 2);
    }
    const bool wild = std::string(c.text) == "WP";
    EXPECT_EQ(Tally.WPList[Fld], wild ? "10" : "");
    EXPECT_EQ(Tally.PBList[Fld], wild ? "" : "02");
    EXPECT_EQ(Dbg.WPTally, wild ? 1 : 0);
    EXPECT_EQ(Dbg.PBTally, wild ? 0 : 1);
    // The event's own log line; the walk adds none of its own here.
    bool logged = false;
    // Searches the whole log, so the check does not depend on the event being the last entry.
    for (int32_t k = 1; k <= Tally.PlayLogCount; ++k)
      if (Tally.PlayLog[k].code == "5" && Tally.PlayLog[k].text.substr(0, 2) == c.text) logged = true;
    EXPECT_TRUE(logged);
  }
}

// The bases are empty, so the 0.0 draw goes to the foul ball and not to a wild pitch. The third
// draw picks the side: below 0.15 the ball goes to the opposite field. The lower-case "l" checks
// that a left-hander is recognised in that form too.
TEST_F(PrePitch, LongFoulBallGoesDownTheLineTheBatterPulls) {
  struct Case {
    const char* meaning;
    const char* batterHand;
    const char* pitcherHand;
    float swapDraw;
    int32_t field;
  } cases[] = {
      {"right-handed batter: left field", "R", "R", 0.5f, 7},
      {"left-handed batter: right field", "L", "R", 0.5f, 9},
      {"switch hitter against a left-hander: left field", "S", "l", 0.5f, 7},
      {"switch hitter against a right-hander: right field", "S", "R", 0.5f, 9},
      {"15 % the other way", "R", "R", 0.1f, 9},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.meaning);
    SetUp();
    Disp.DelayLevel = 1;  // shown, but without the pre-pitch remark (display off)
    Teams.Hand[1][Bat] = c.batterHand;
    Teams.Hand[Pitcher][Fld] = c.pitcherHand;
    Teams.DatHR[1][Bat] = 40;
    ScriptDraws({NoPickoff, 0.0f, c.swapDraw});
    EXPECT_EQ(PrePitchEvents(), PassStep::AfterPlay);
    EXPECT_EQ(Sit.WhoAtPos, c.field);
    EXPECT_EQ(Sit.BatterAgain, TrueVal);
    EXPECT_EQ(Tally.PitBF[Pitcher][Fld], 0);
  }
}

// Each case takes away a single condition of the long foul and keeps the 0.0 draw that would
// otherwise bring one, so the pass must run on to the plate appearance.
TEST_F(PrePitch, NoLongFoulsInQuickPlayOrWithoutAtBats) {
  struct Case {
    const char* meaning;
    int32_t delay, homers, atBats;
  } cases[] = {
      {"quick play", 0, 40, 400},
      {"no at-bats in the line", 1, 40, 0},
      {"no homers", 1, 0, 400},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.meaning);
    SetUp();
    Disp.DelayLevel = c.delay;
    Teams.DatHR[1][Bat] = c.homers;
    Teams.DatAbIp[1][Bat] = c.atBats;
    ScriptDraws({NoPickoff, 0.0f});
    EXPECT_EQ(PrePitchEvents(), PassStep::PlateAppearance);
  }
}

// The runner holds on the first pass and the request is then cleared, yet he steals on the second,
// so the call must be remembered between passes. PassCount reaches 2 because the batter has not
// changed.
TEST_F(PrePitch, AComputerStealCallCarriesOverPassesOfTheSameBatter) {
  Bases(3, 0, 0);
  Flags.StealAttempt = TrueVal;
  ScriptDraws({NoPickoff, 0.05f, NoWildPitch});  // first pass: the runner holds
  EXPECT_EQ(PrePitchEvents(), PassStep::PlateAppearance);
  Flags.StealAttempt = FalseVal;  // the next pass's requests were cleared
  ScriptDraws({NoPickoff, 0.5f, 0.1f});
  EXPECT_EQ(PrePitchEvents(), PassStep::AfterPlay);
  EXPECT_EQ(Sit.PassCount, 2);
  EXPECT_EQ(Tally.BatSB[3][Bat], 1);
}

// The counterpart for sides run by people: once the request is cleared, nothing is remembered and
// the runner stays put on the second pass.
TEST_F(PrePitch, HumanSidesKeepTheirOwnStealCalls) {
  Sit.AutoManager[1] = Sit.AutoManager[2] = FalseVal;
  Bases(3, 0, 0);
  Flags.StealAttempt = TrueVal;
  ScriptDraws({NoPickoff, 0.05f, NoWildPitch});
  PrePitchEvents();
  Flags.StealAttempt = FalseVal;
  ScriptDraws({NoPickoff, NoWildPitch});
  EXPECT_EQ(PrePitchEvents(), PassStep::PlateAppearance);
  EXPECT_EQ(Tally.BatSB[3][Bat], 0);
}

// One pass takes one off a reliever's warm-up count. In the field the count runs down to 0, while
// for the batting side it stops at 2: slot 11 goes from 3 to 2 and slot 12 stays at 2.
TEST_F(PrePitch, RelieversWarmUpOnlyForHumanSides) {
  Cfg.WarmupRule = TrueVal;
  Sit.AutoManager[Fld] = FalseVal;  // human fielding side
  Tally.WarmUp[11][Fld] = 2;
  Tally.WarmUp[12][Fld] = 1;
  Teams.RestDays[12][Fld] = -2;
  Sit.AutoManager[Bat] = FalseVal;  // human batting side
  Tally.WarmUp[11][Bat] = 3;
  Tally.WarmUp[12][Bat] = 2;
  ScriptDraws({NoPickoff});
  EXPECT_EQ(PrePitchEvents(), PassStep::PlateAppearance);
  EXPECT_EQ(Tally.WarmUp[11][Fld], 1);
  EXPECT_EQ(Tally.WarmUp[12][Fld], 0);
  // Reaching 0 turns the negative rest value positive, here from -2 to 2.
  EXPECT_EQ(Teams.RestDays[12][Fld], 2);
  EXPECT_EQ(Tally.WarmUp[11][Bat], 2);
  EXPECT_EQ(Tally.WarmUp[12][Bat], 2);

  // Brings back the fixture's computer managers and clears the counts, so the second half differs
  // from the first only in who runs the side.
  SetUp();
  Cfg.WarmupRule = TrueVal;
  Tally.WarmUp[11][Fld] = 2;  // computer-managed sides keep their own bullpens
  ScriptDraws({NoPickoff});
  PrePitchEvents();
  EXPECT_EQ(Tally.WarmUp[11][Fld], 2);
}

TEST_F(PrePitch, ChangedFieldIsCreditedWithThePositions) {
  Sit.CreditPositions = TrueVal;
  ScriptDraws({NoPickoff});
  PrePitchEvents();
  // In this fixture slots 2 to 9 play the position of the same number, so one index serves for
  // both.
  for (int32_t pos = 2; pos <= 9; ++pos) EXPECT_EQ(Tally.PosPlayed[pos][Fld][pos], 1) << pos;
  EXPECT_EQ(Tally.PosPlayed[Pitcher][Fld][1], 0);  // the pitcher is credited when he comes in
  // The request is used up, so a later pass does not credit the same positions twice.
  EXPECT_EQ(Sit.CreditPositions, FalseVal);
}

}  // namespace
