// The computer's double switch: a bench player replaces one of the last three batters and
// takes the new pitcher's place in the order, so the pitcher bats later.
#include <gtest/gtest.h>

#include <string>

#include "common/game_state.h"
#include "common/state.h"
#include "common/tallies.h"
#include "common/team_tables.h"
#include "common/truth.h"
#include "model/tallies.h"
#include "managers/double_switch.h"
#include "managers_support.h"

namespace {

using managers_test::BuildTeam;

// Home team 2 in the field; reliever 11 has just come in to bat ninth. Bench 21 cannot hit,
// bench 22 is a good bat; both are left fielders. Batter 6 (the left fielder) batted last.
void NewPitcherIn(int32_t lastBatter) {
  ResetSharedState();
  BuildTeam(1, "VIS.DAT", 20);
  BuildTeam(2, "HOME.DAT", 20);
  managers_test::HomeInTheField(7);
  Sit.DHInUse = FalseVal;
  SetupSubs();
  Teams.PlayerName[9][2] = managers_test::PitcherName(11);
  Teams.RefPtr[9][2] = 11;
  AddSub(9, 2, 11);
  Tally.np[2] = 2;
  Tally.iyp[2][2] = 11;
  Tally.BatUp[2] = lastBatter;
  Teams.DatAbIp[22][2] = 400;
  Teams.DatH[22][2] = 120;
  Teams.DatBB[22][2] = 40;
}

TEST(DoubleSwitch, TheGoodBenchBatTakesThePitchersPlace) {
  NewPitcherIn(6);
  const int32_t logBefore = Tally.PlayLogCount;
  int32_t done = FalseVal, pitcherSlot = 0, benchSlot = 0;
  DoubleSwitch(done, pitcherSlot, benchSlot);
  ASSERT_EQ(done, TrueVal);
  EXPECT_EQ(pitcherSlot, 9);
  EXPECT_EQ(benchSlot, 22);
  EXPECT_EQ(Teams.PlayerName[9][2], "Bench22, Player");
  EXPECT_EQ(Teams.PosCode[9][2], 7);
  EXPECT_EQ(Teams.PlayerName[6][2], managers_test::PitcherName(11));
  EXPECT_EQ(Teams.PosCode[6][2], 1);
  EXPECT_EQ(Teams.PlayerName[22][2], "Bat6, Player");
  EXPECT_EQ(Teams.Removed[22][2], TrueVal);
  EXPECT_EQ(Tally.BatSlotHist[9][2], "1022");
  EXPECT_EQ(Tally.BatSlotHist[6][2], "0611");
  ASSERT_EQ(Tally.PlayLogCount, logBefore + 3);
  EXPECT_EQ(Tally.PlayLog[logBefore + 1].text.substr(0, 5), "[SUB]");
  EXPECT_NE(Tally.PlayLog[logBefore + 1].text.find("(LF) for "), std::string::npos);
  EXPECT_EQ(Tally.PlayLog[logBefore + 2].text.substr(0, 8), "[DBL-SW]");
  EXPECT_NE(Tally.PlayLog[logBefore + 2].text.find(" bats #9"), std::string::npos);
  EXPECT_NE(Tally.PlayLog[logBefore + 3].text.find(" bats #6"), std::string::npos);
}

// The position of the player who leaves is logged by its abbreviation; a number the table has
// none for (a team file's odd listed position) is logged without one instead of being read
// past the end of the table.
TEST(DoubleSwitch, TheSubstitutionLineNamesThePosition) {
  struct Case {
    const char* name;
    int32_t position;
    const char* logged;
  } cases[] = {{"LeftField", 7, "(LF) for "}, {"NoAbbreviation", 40, "() for "}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NewPitcherIn(6);
    Teams.PosCode[6][2] = c.position;
    Teams.PlayPos[1][22][2] = c.position;
    Teams.PlayPosG[1][22][2] = 10;
    const int32_t logBefore = Tally.PlayLogCount;
    int32_t done = FalseVal, pitcherSlot = 0, benchSlot = 0;
    DoubleSwitch(done, pitcherSlot, benchSlot);
    ASSERT_EQ(done, TrueVal);
    EXPECT_NE(Tally.PlayLog[logBefore + 1].text.find(c.logged), std::string::npos)
        << Tally.PlayLog[logBefore + 1].text;
  }
}

TEST(DoubleSwitch, NothingChangesWhenItCannotBeMade) {
  struct Case {
    const char* name;
    int32_t lastBatter;
    bool designatedHitter, benchOfCatchers;
  } cases[] = {
      {"WithADesignatedHitter", 6, true, false},
      {"PitcherNotDueSoon", 2, false, false},
      {"NobodyOnTheBenchPlaysTheirPositions", 6, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NewPitcherIn(c.lastBatter);
    Sit.DHInUse = c.designatedHitter ? TrueVal : FalseVal;
    if (c.benchOfCatchers) Teams.PosCode[21][2] = Teams.PosCode[22][2] = 2;
    const int32_t logBefore = Tally.PlayLogCount;
    int32_t done = TrueVal, pitcherSlot = -1, benchSlot = -1;
    DoubleSwitch(done, pitcherSlot, benchSlot);
    EXPECT_EQ(done, FalseVal);
    EXPECT_EQ(pitcherSlot, -1);
    EXPECT_EQ(Tally.PlayLogCount, logBefore);
    EXPECT_EQ(Teams.PosCode[9][2], 1);
    EXPECT_EQ(Tally.BatSlotHist[9][2], "1011");
  }
}

}  // namespace
