// Stolen bases with scripted draws: the runner's base chance (season line, hand of the pitcher,
// pitch-out, the bounds), the steal made, caught stealing, the catcher's throwing error, the
// double steal, the steal of home and the bases-empty request. The fixture's catcher fields .990,
// so a throw draw of 0.1 is caught stealing and 0.99 a throwing error.
#include <gtest/gtest.h>

#include <string>

#include "common/game_state.h"
#include "common/random.h"
#include "common/state.h"
#include "common/tallies.h"
#include "common/team_tables.h"
#include "common/truth.h"
#include "game/steals.h"
#include "platform/platform.h"
#include "singles_fixture.h"

namespace {

using namespace singles_test;

constexpr int32_t Catcher = 2;  // fielding slot and roster reference of the catcher

// STEAL changes bases, outs and tallies, so the tests that walk a table call SetUp() again for
// each row. Without that, the counts of one row would carry over into the next.
class Steals : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetSharedState();
    SetUpTeams();
    // With -1 the chance comes from the season line set below. The case table of the first test
    // uses 0 for a team without steal columns, where speed decides instead.
    Teams.StealData[Bat] = -1;
    // Each batting slot gets the same line, 30 / (30 + 10) = 0.75, so the base chance does not
    // depend on which runner a test puts on.
    for (int32_t s = 1; s <= 9; ++s) {
      Teams.DatSbL[s][Bat] = 30;
      Teams.DatCsS[s][Bat] = 10;  // p = 0.75
    }
    Teams.StaffEnd[Bat] = 20;
    // Slot 1 is at bat, which is why the tests look at index 1 for the batter's hand and RBI.
    // Taking the at-bat back lowers this to 0.
    Tally.BatUp[Bat] = 1;
  }
  // The play log counts from 1, so the count is also the index of the newest entry. Before the
  // first play this would return entry 0, which is no play.
  const PlayRec& LastPlay() const { return Tally.PlayLog[Tally.PlayLogCount]; }
};

// Each chance is the bounded base figure times the factor for the pitcher's hand. For example, 4
// and 1 gives 0.8, cut to 0.7, and 0.7 x 1.05 = 0.735; 10 steals at 0.6 caught each gives 10 / 16
// = 0.625, and x 1.05 = 0.65625.
TEST_F(Steals, BaseChanceFollowsTheSeasonLineHandAndPitchOut) {
  struct Case {
    const char* meaning;
    int32_t stealData, sb, cs, teamCs, speed, posCode;
    const char* pitcherHand;
    bool pitchOut;
    float chance;
  } cases[] = {
      {"30 steals, 10 caught: 0.75, right-hander x 1.05", -1, 30, 10, 10, 5, 7, "R", false, 0.7875f},
      {"a left-hander holds the runner: x 0.84", -1, 30, 10, 10, 5, 7, "l", false, 0.63f},
      {"4 and 1 is cut to 0.7", -1, 4, 1, 1, 5, 7, "R", false, 0.735f},
      {"1 and 9 is raised to 0.2", -1, 1, 9, 9, 5, 7, "R", false, 0.21f},
      {"no attempts at all: 0.5", -1, 0, 0, 10, 5, 7, "R", false, 0.525f},
      {"no caught-stealing column: 0.6 per steal (10 and 6)", 1, 10, 0, 0, 5, 7, "R", false, 0.65625f},
      {"no steal columns: speed / 10", 0, 30, 10, 10, 7, 7, "R", false, 0.735f},
      {"a pitcher running: 0.33", -1, 30, 10, 10, 5, 1, "R", false, 0.3465f},
      {"pitch-out against p = 0.5", -1, 5, 5, 5, 5, 7, "R", true, 0.1585f},
      {"pitch-out against p = 0.4", -1, 4, 6, 6, 5, 7, "R", true, 0.128f},
      {"never below 0.01", -1, 1, 99, 99, 5, 7, "R", true, 0.01f},
  };
  for (const Case& c : cases) {
    // Two rolls 0.0005 either side of the expected chance pin it down: for 0.7875, a roll of 0.787
    // must steal and 0.788 must fail.
    for (const bool justBelow : {true, false}) {
      SCOPED_TRACE(std::string(c.meaning) + (justBelow ? ", roll just below" : ", roll just above"));
      SetUp();
      Teams.StealData[Bat] = c.stealData;
      // The other slots are cleared so that the team's total is exactly teamCs. That total
      // separates a runner who was never caught (0 of 10, chance 0.5) from a team whose file has
      // no such column (total 0, 0.6 per steal).
      for (int32_t s = 1; s <= 9; ++s) Teams.DatCsS[s][Bat] = s == 3 ? c.cs : 0;
      Teams.DatCsS[2][Bat] = c.teamCs - c.cs;  // the rest of the team's caught stealing
      Teams.DatSbL[3][Bat] = c.sb;
      Teams.Speed[3][Bat] = c.speed;
      Teams.PosCode[3][Bat] = c.posCode;
      // Season figures are set by batting slot, but the steal is tallied by roster reference. The
      // running pitcher has reference 12 in slot 3, so the checks must use ref and not 3.
      Teams.RefPtr[3][Bat] = c.posCode == 1 ? 12 : 3;
      Teams.Hand[Pitcher][Fld] = c.pitcherHand;
      Flags.PitchOut = c.pitchOut ? TrueVal : FalseVal;
      Bases(3, 0, 0);
      const int32_t ref = Teams.RefPtr[3][Bat];
      // The second draw matters only when the steal fails: 0.1 lies below the catcher's .990, so
      // the failure is a caught stealing and not a throwing error.
      ScriptDraws({justBelow ? c.chance - 0.0005f : c.chance + 0.0005f, 0.1f});
      STEAL();
      EXPECT_EQ(Tally.BatSB[ref][Bat], justBelow ? 1 : 0);
      EXPECT_EQ(Tally.BatCS[ref][Bat], justBelow ? 0 : 1);
      EXPECT_EQ(Sit.BatterAgain, TrueVal);
    }
  }
}

// With the 0.75 line the chance is 0.7875 or 0.63 depending on the pitcher's hand, so 0.5 succeeds
// and 0.9 fails against either.
TEST_F(Steals, StealOfSecondMadeCaughtOrThrownAway) {
  struct Case {
    const char* meaning;
    float roll, throwDraw;
    int32_t on1, on2, outs, sb, cs, errors;
    const char* code;
    const char* text;
  } cases[] = {
      {"stolen", 0.5f, 0.0f, 0, 3, 0, 1, 0, 0, "6", "SB"},
      {"caught, the second baseman covers", 0.9f, 0.1f, 0, 0, 1, 0, 1, 0, "2", "CS 2-4"},
      {"thrown away: the runner reaches third", 0.9f, 0.99f, 0, 0, 0, 1, 0, 1, "6", "SB/E-2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.meaning);
    SetUp();
    Bases(3, 0, 0);
    ScriptDraws({c.roll, c.throwDraw});
    STEAL();
    EXPECT_EQ(Sit.RunnerOn1, c.on1);
    EXPECT_EQ(Sit.RunnerOn2, c.on2);
    // On the throwing error the runner gets both the stolen base and the extra base, so he ends on
    // third and second is empty.
    EXPECT_EQ(Sit.RunnerOn3, c.errors == 1 ? 3 : 0);
    EXPECT_EQ(Sit.Outs, c.outs);
    EXPECT_EQ(Tally.PitOuts[Pitcher][Fld], c.outs);
    EXPECT_EQ(Tally.BatSB[3][Bat], c.sb);
    EXPECT_EQ(Tally.BatCS[3][Bat], c.cs);
    EXPECT_EQ(Tally.PosA[Catcher][Fld][2], c.cs);
    EXPECT_EQ(Tally.PosPO[4][Fld][4], c.cs);
    EXPECT_EQ(Tally.Errors[Fld], c.errors);
    EXPECT_EQ(Tally.BatErr[Catcher][Fld], c.errors);
    EXPECT_EQ(Tally.PosPlayed[Catcher][Fld][2], c.errors);
    EXPECT_EQ(Sit.ForcedOutcome, c.cs == 1 ? 90 : 0);
    EXPECT_EQ(LastPlay().code, c.code);
    // Only the start is compared, because the log pads its text with blanks to a fixed 30
    // characters.
    EXPECT_EQ(LastPlay().text.substr(0, std::string(c.text).size()), c.text);
    EXPECT_EQ(LastPlay().player, 3);
    // A steal is never the plate appearance.
    EXPECT_EQ(Sit.BatterAgain, TrueVal);
    // BatUp went from 1 back to 0, so the next pass selects slot 1 again and the same batter stays
    // up.
    EXPECT_EQ(Tally.BatUp[Bat], 0);
  }
}

TEST_F(Steals, ALeftHandedBatterLeavesTheCoverToTheShortstop) {
  Teams.Hand[1][Bat] = "L";
  Bases(3, 0, 0);
  ScriptDraws({0.9f, 0.1f});
  STEAL();
  EXPECT_EQ(Tally.PosPO[6][Fld][6], 1);
  EXPECT_EQ(LastPlay().text.substr(0, 6), "CS 2-6");
}

// The extra base from third is home. The run counts for the team, the runner and the pitcher, but
// brings no RBI and no earned run, and the error flag must be down again afterwards.
TEST_F(Steals, ThrowingErrorOnTheStealOfThirdScoresTheRunnerUnearned) {
  Bases(0, 4, 0);
  ScriptDraws({0.9f, 0.99f});
  STEAL();
  EXPECT_EQ(Tally.Runs[Bat], 1);
  EXPECT_EQ(Tally.BatR[4][Bat], 1);
  EXPECT_EQ(Tally.BatRBI[1][Bat], 0);
  EXPECT_EQ(Tally.PitR[Pitcher][Fld], 1);
  EXPECT_EQ(Tally.PitER[Pitcher][Fld], 0);
  EXPECT_EQ(Sit.ErrorOnPlay, FalseVal);
  EXPECT_EQ(Sit.RunnerOn2 + Sit.RunnerOn3, 0);
}

// The draws are used in the order roll, double-steal decision, throw. A decision draw of 0.5 sends
// both runners and 0.8 only the lead runner. When the lead runner is caught, the trailer still
// advances but gets no stolen base.
TEST_F(Steals, DoubleSteal) {
  struct Case {
    const char* meaning;
    float roll, doubleDraw, throwDraw;
    int32_t on1, on2, on3, outs, sbLead, sbTrail;
  } cases[] = {
      {"both make it", 0.1f, 0.5f, 0.0f, 0, 5, 4, 0, 1, 1},
      {"lead runner caught at third, the trailer stands on second", 0.95f, 0.5f, 0.1f, 0, 5, 0, 1, 0, 0},
      {"the computer sends the lead runner alone", 0.1f, 0.8f, 0.0f, 5, 0, 4, 0, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.meaning);
    SetUp();
    Bases(5, 4, 0);
    ScriptDraws({c.roll, c.doubleDraw, c.throwDraw});
    STEAL();
    EXPECT_EQ(Sit.RunnerOn1, c.on1);
    EXPECT_EQ(Sit.RunnerOn2, c.on2);
    EXPECT_EQ(Sit.RunnerOn3, c.on3);
    EXPECT_EQ(Sit.Outs, c.outs);
    EXPECT_EQ(Tally.BatSB[4][Bat], c.sbLead);
    EXPECT_EQ(Tally.BatSB[5][Bat], c.sbTrail);
    if (c.outs == 1) {
      EXPECT_EQ(Tally.PosPO[5][Fld][5], 1);  // the third baseman takes the throw
      EXPECT_EQ(LastPlay().text.substr(0, 6), "CS 2-5");
    }
  }
}

// With the automatic manager off, the typed answer replaces the decision draw, so the roll is the
// only draw scripted.
TEST_F(Steals, APersonAnswersTheDoubleStealQuestion) {
  Sit.AutoManager[Bat] = FalseVal;
  Bases(5, 4, 0);
  plat::headless::PushText("y");
  ScriptDraws({0.1f});
  STEAL();
  EXPECT_EQ(Sit.RunnerOn2, 5);
  EXPECT_EQ(Sit.RunnerOn3, 4);
  EXPECT_EQ(Tally.BatSB[5][Bat], 1);
}

// The chance here comes from speed and not from the 0.75 season line. The rolls sit 0.01 either
// side of 0.42 alone and 0.62 with the runner from first going; a pitch-out fails even on a roll
// of 0.
TEST_F(Steals, StealOfHome) {
  struct Case {
    const char* meaning;
    int32_t on1, on2;
    bool pitchOut;
    float roll, doubleDraw;
    int32_t runs, outs, after1, after2, after3;
  } cases[] = {
      // Speed 9 alone: 0.9 - 0.48 = 0.42.
      {"alone, stolen", 0, 0, false, 0.41f, 0.0f, 1, 0, 0, 0, 0},
      {"alone, out at the plate", 0, 0, false, 0.43f, 0.0f, 0, 1, 0, 0, 0},
      // With the runner on first going: 0.9 - 0.28 = 0.62.
      {"double steal, stolen", 5, 0, false, 0.61f, 0.05f, 1, 0, 0, 5, 0},
      {"double steal, out at the plate: the trailer takes second", 5, 0, false, 0.63f, 0.05f, 0, 1, 0, 5, 0},
      {"against a pitch-out never", 0, 0, true, 0.0f, 0.0f, 0, 1, 0, 0, 0},
      {"runners on second and third: the one behind moves up", 0, 4, false, 0.41f, 0.0f, 1, 0, 0, 0, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.meaning);
    SetUp();
    Teams.Speed[3][Bat] = 9;
    Flags.PitchOut = c.pitchOut ? TrueVal : FalseVal;
    Bases(c.on1, c.on2, 3);
    // The decision draw is scripted only with a man on first. A runner on second moves up without
    // one.
    if (c.on1 != 0)
      ScriptDraws({c.roll, c.doubleDraw});
    else
      ScriptDraws({c.roll});
    STEAL();
    EXPECT_EQ(Tally.Runs[Bat], c.runs);
    EXPECT_EQ(Sit.Outs, c.outs);
    EXPECT_EQ(Sit.RunnerOn1, c.after1);
    EXPECT_EQ(Sit.RunnerOn2, c.after2);
    EXPECT_EQ(Sit.RunnerOn3, c.after3);
    EXPECT_EQ(Tally.BatSB[3][Bat], c.runs);
    EXPECT_EQ(Tally.BatCS[3][Bat], c.outs);
    // The runner behind, from first or second, is credited with a steal in each row that has one.
    const int32_t behind = c.on1 != 0 ? 5 : c.on2;
    if (behind != 0) {
      EXPECT_EQ(Tally.BatSB[behind][Bat], 1);
    }
    if (c.runs == 1) {
      EXPECT_EQ(Tally.BatRBI[1][Bat], 0);         // no RBI on a steal
      EXPECT_EQ(Tally.PitER[Pitcher][Fld], 1);    // but the run is earned
      // A log entry shows Runs minus RunsBefore, so raising RunsBefore keeps this run out of the
      // entry for the batter's own play.
      EXPECT_EQ(Sit.RunsBefore, 1);
    } else {
      EXPECT_EQ(Tally.PosPO[Catcher][Fld][2], 1);
      EXPECT_EQ(Tally.PosA[4][Fld][4], 1);
      EXPECT_EQ(Sit.ForcedOutcome, 90);
      EXPECT_EQ(LastPlay().code, "4");
      EXPECT_EQ(LastPlay().text.substr(0, 6), "CS 4-2");
    }
    EXPECT_EQ(Sit.BatterAgain, TrueVal);
  }
}

// With first and third occupied the second draw picks the play: 0.05 in StealOfHome sends both
// runners, 0.5 here only the man on first.
TEST_F(Steals, RunnerOnFirstSentAloneWithARunnerOnThirdStealsSecond) {
  Bases(5, 0, 3);
  ScriptDraws({0.5f, 0.5f});  // roll; the computer sends no double steal (0.5 >= 0.1)
  STEAL();
  EXPECT_EQ(Sit.RunnerOn2, 5);
  EXPECT_EQ(Sit.RunnerOn3, 3);
  EXPECT_EQ(Tally.BatSB[5][Bat], 1);
  EXPECT_EQ(Tally.Runs[Bat], 0);
}

TEST_F(Steals, BasesEmptyOnlyTakesTheAtBatBack) {
  ScriptDraws({0.0f});
  STEAL();
  EXPECT_EQ(Sit.BatterAgain, TrueVal);
  EXPECT_EQ(Tally.PlayLogCount, 0);
  EXPECT_EQ(Sit.Outs, 0);
  EXPECT_FLOAT_EQ(RND(), 0.0f);  // the scripted draw was not used
}

// Unlike the bases-empty request, this one leaves BatterAgain unset, so the at-bat is not taken
// back.
TEST_F(Steals, ABadRunnerSlotIsReportedAndChangesNothing) {
  Bases(12, 0, 0);  // a roster slot that is no batting slot
  plat::headless::PushText("x");
  ScriptDraws({0.5f, 0.1f});
  STEAL();
  std::string screen;
  // The rows are joined with line breaks so that the message can only match within one row.
  for (const std::string& row : plat::headless::ScreenText()) screen += row + "\n";
  EXPECT_NE(screen.find("STEAL_Error 9"), std::string::npos);
  EXPECT_EQ(Sit.BatterAgain, FalseVal);
  EXPECT_EQ(Sit.Outs, 0);
}

}  // namespace
