// The computer manager's pitching change: the run limits by the staff's appearances per start,
// the pitch-count and complete-game rules, the closer and the ten-inning limit, and the cases
// that never bring a change.
#include <gtest/gtest.h>

#include <string>

#include "common/game_state.h"
#include "common/random.h"
#include "common/settings.h"
#include "common/tallies.h"
#include "common/team_tables.h"
#include "managers/mound_visit.h"
#include "managers_support.h"

namespace {

using managers_test::BuildTeam;
using managers_test::HomeInTheField;
using managers_test::StaffLine;

// Home team in the field, its starter with 40 pitches, a full bullpen.
void StarterOnTheMound(float appearancesPerStart, int32_t inning = 5) {
  BuildTeam(2, "HOME.DAT", 20, StaffLine{30, 10, 100, 0});
  BuildTeam(1, "VIS.DAT", 20);
  Teams.StaffGperGS[2] = appearancesPerStart;
  HomeInTheField(inning);
  Tally.PitchCount[2] = 40;
  Sit.ArmToday[2] = 1.0f;
}

bool Decide(int32_t runnersOn = 0) {
  Flags = StrategyFlags{};
  int32_t available = 0;
  CheckpointDigits trail;
  const bool due = PitchingChangeDue(runnersOn, available, trail);
  EXPECT_EQ(due, Flags.VisitMound == TrueVal);
  return due;
}

// Early runs (fewer than 9 outs): the limit follows the staff's appearances per start.
TEST(PitchingChange, BombedEarlyLimitFollowsTheStaff) {
  struct Case {
    const char* name;
    float x;
    int32_t limit;
  } cases[] = {{"CompleteGameEra", 1.0f, 10}, {"OnePointFive", 1.5f, 8}, {"TwoPerStart", 2.0f, 7},
               {"ModernStaff", 2.5f, 5}, {"BullpenStaff", 3.4f, 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StarterOnTheMound(c.x);
    Tally.PitOuts[10][2] = 6;
    Tally.Runs[1] = 8;  // far behind or ahead the early rule still applies
    Tally.PitR[10][2] = c.limit - 1;
    EXPECT_FALSE(Decide());
    Dbg = DebugTally{};
    Tally.PitR[10][2] = c.limit;
    EXPECT_TRUE(Decide());
    EXPECT_EQ(Dbg.TallyPitChg[1], 1);
  }
}

TEST(PitchingChange, LaterRunsFallToTheOtherRules) {
  StarterOnTheMound(2.0f);  // limit 7, soft 5, late 4
  Tally.PitOuts[10][2] = 12;
  Tally.PitR[10][2] = 7;
  Tally.Runs[1] = 7;
  Tally.Runs[2] = 3;
  EXPECT_FALSE(Decide());       // 7 runs is not over the limit
  EXPECT_TRUE(Decide(2));       // two on count one more
  EXPECT_EQ(Dbg.TallyPitChg[3], 1);
  Tally.PitR[10][2] = 10;
  Tally.Runs[1] = 20;           // a blowout: only the limit + 2 rule
  EXPECT_TRUE(Decide());
  EXPECT_EQ(Dbg.TallyPitChg[2], 1);
  Tally.PitR[10][2] = 8;
  EXPECT_FALSE(Decide());
}

TEST(PitchingChange, RelieversHaveShorterLimits) {
  struct Case {
    const char* name;
    int32_t inning, runs;
    bool change;
  } cases[] = {{"EarlyWithinSoftLimit", 5, 5, false}, {"EarlyOverSoftLimit", 5, 6, true},
               {"LateWithinLateLimit", 6, 4, false}, {"LateOverLateLimit", 6, 5, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StarterOnTheMound(2.0f, c.inning);
    Tally.np[2] = 2;
    Tally.iyp[2][2] = 15;
    Tally.CurPitcher[2] = 15;
    Sit.ip = 15;
    Tally.PitOuts[15][2] = 9;
    Tally.PitR[15][2] = c.runs;
    Tally.Runs[1] = 3;  // a close game
    EXPECT_EQ(Decide(), c.change);
    EXPECT_EQ(Dbg.TallyPitChg[3], 0);  // only starters are counted
  }
}

TEST(PitchingChange, NoChangeUnderTenPitchesOrWithAnEmptyBullpen) {
  StarterOnTheMound(2.0f);
  Tally.PitR[10][2] = 9;
  Tally.PitchCount[2] = 9;
  EXPECT_FALSE(Decide());
  Tally.PitchCount[2] = 10;
  for (int32_t s = 11; s <= 20; ++s) Teams.Removed[s][2] = TrueVal;
  EXPECT_FALSE(Decide());
  Teams.Removed[20][2] = FalseVal;
  EXPECT_TRUE(Decide());
}

TEST(PitchingChange, PitchCountBeyondTheDaysAllowance) {
  StarterOnTheMound(2.0f);
  Tally.Hits[1] = 5;
  Tally.Runs[1] = 1;
  Tally.PitOuts[10][2] = 15;
  Tally.PitchCount[2] = 200;
  EXPECT_TRUE(Decide());
  EXPECT_EQ(Dbg.TallyPitChg[4], 1);
  Sit.Outs = 1;  // only between batters with nobody on and nobody out
  EXPECT_FALSE(Decide());
}

// The pitch-count and complete-game rules look at the starter's stamina (65 pitches here) only
// at the start of a clean inning after more than one hit; the pitch-count rule wants a run too,
// the complete-game rule the 7th or 8th. A pass they leave alone ends with the rules' digits,
// from the 8th on with the closer's.
TEST(PitchingChange, StaminaRulesAtTheStartOfACleanInning) {
  struct Case {
    const char* name;
    int32_t inning, outs, hits, runs, pitches;
    int32_t row;  // the change's row on the tally screen, 0 for none
    const char* trail;
  } cases[] = {{"CompleteGameInTheSeventh", 7, 0, 2, 0, 60, 5, ""},
               {"CompleteGameInTheEighth", 8, 0, 2, 0, 60, 5, ""},
               {"CompleteGameNotBeforeTheSeventh", 6, 0, 2, 0, 60, 0, "7890"},
               {"CompleteGameNotAfterTheEighth", 9, 0, 2, 0, 60, 0, "78901"},
               {"CompleteGameAfterTwoHitsOnly", 7, 0, 1, 0, 60, 0, "7890"},
               {"CompleteGameWithNobodyOut", 8, 1, 2, 0, 60, 0, "78901"},
               {"PitchCountAfterARun", 5, 0, 2, 1, 70, 4, ""},
               {"PitchCountLate", 9, 0, 2, 1, 70, 4, ""},
               {"PitchCountWithoutARun", 5, 0, 2, 0, 200, 0, "7890"},
               {"PitchCountAfterTwoHitsOnly", 5, 0, 1, 1, 200, 0, "7890"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StarterOnTheMound(3.0f, c.inning);  // 90% of such staffs' starts are not finished
    Sit.Outs = c.outs;
    Tally.Hits[1] = c.hits;
    Tally.Runs[1] = c.runs;
    Tally.Runs[2] = 5;  // far enough ahead for no save situation
    Tally.PitchCount[2] = c.pitches;
    Dbg = DebugTally{};
    ScriptDraws({0.1f});
    Flags = StrategyFlags{};
    int32_t available = 0;
    CheckpointDigits trail;
    EXPECT_EQ(PitchingChangeDue(0, available, trail), c.row != 0);
    if (c.row != 0) {
      EXPECT_EQ(Dbg.TallyPitChg[c.row], 1);
    } else {
      EXPECT_EQ(trail.Text(), c.trail);
    }
    SeedRandom(1);
  }
}

TEST(PitchingChange, TenInningsIsEnough) {
  StarterOnTheMound(1.0f, 11);
  Tally.PitOuts[10][2] = 29;
  EXPECT_FALSE(Decide());
  Tally.PitOuts[10][2] = 30;
  EXPECT_TRUE(Decide());
}

TEST(PitchingChange, CloserComesInTheNinthWithTheLeadOfOne) {
  struct Case {
    const char* name;
    int32_t staffEnd, saves;
    bool change;
  } cases[] = {{"RealCloser", 20, 25, true},
               {"NobodyWithTenSaves", 20, 9, false},
               {"StaffOfSevenHasNoCloser", 16, 25, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Teams = TeamTables{};
    StarterOnTheMound(3.0f, 9);
    Teams.StaffEnd[2] = c.staffEnd;
    Teams.HasSaveData[2] = TrueVal;
    Teams.DatCsS[16][2] = c.saves;
    Tally.PitOuts[10][2] = 24;
    Tally.Hits[1] = 6;
    Tally.Runs[1] = 2;
    Tally.Runs[2] = 3;
    Sit.Outs = 1;
    EXPECT_EQ(Decide(1), c.change);  // lead 1 < runners + 1 with a man on
  }
}

TEST(PitchingChange, CompleteGameCurve) {
  EXPECT_NEAR(CompleteGameCurve(1.0f), 163.39f, 0.01f);
  EXPECT_NEAR(CompleteGameCurve(2.0f), 64.35f, 0.01f);
  EXPECT_NEAR(CompleteGameCurve(3.0f), 16.01f, 0.01f);
}

}  // namespace
