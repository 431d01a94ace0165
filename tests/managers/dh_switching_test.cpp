// Designated-hitter switching: the first bench line bats for the pitcher in fifth, and back.
#include <gtest/gtest.h>

#include <string>

#include "common/tallies.h"
#include "common/team_tables.h"
#include "managers/dh_switching.h"
#include "managers_support.h"

namespace {

using managers_test::BuildTeam;
using managers_test::Order;

TEST(DHSwitching, ThePitchersPlaceMovesUpAndTheFirstBenchLineTakesIt) {
  BuildTeam(1, "VIS.DAT", 20);
  Teams.PlayerName[21][1] = "Dhit, Dan";
  Tally.CurPitcher[1] = 10;
  SwitchToDH(1);
  EXPECT_EQ(Order(1), "Bat1 Bat2 Bat3 Bat4 Dhit Bat5 Bat6 Bat7 Bat8 ");
  EXPECT_EQ(Teams.PosCode[5][1], 10);
  EXPECT_EQ(Teams.PlayerName[21][1], "Bench22, Player");  // the bench moved up
  // The pitcher's batting line left the roster at its end.
  EXPECT_EQ(Teams.PlayerName[MaxPlayerSlot][1], std::string(18, ' '));
  EXPECT_EQ(Teams.PosCode[MaxPlayerSlot][1], 0);
  for (int32_t s = 1; s < MaxPlayerSlot; ++s)
    if (s != 10) {
      EXPECT_NE(Teams.PlayerName[s][1], managers_test::PitcherName(10)) << s;
    }

  const std::string withDH = Order(1);
  SwitchToDH(1);  // already has one
  EXPECT_EQ(Order(1), withDH);

  SwitchToNoDH(1);
  EXPECT_EQ(Teams.PlayerName[21][1], "Dhit, Dan");
  EXPECT_EQ(Teams.PosCode[21][1], 7);
  EXPECT_EQ(Order(1), "Bat1 Bat2 Bat3 Bat4 Bat5 Bat6 Bat7 Bat8 Arm1 ");
  EXPECT_EQ(Teams.PosCode[9][1], 1);
  EXPECT_EQ(Teams.RefPtr[9][1], 10);
}

}  // namespace
