// The start-of-game platoon: who sits for his partner against a starter from his own side.
#include <gtest/gtest.h>

#include <string>

#include "common/tallies.h"
#include "common/team_tables.h"
#include "managers/platoon.h"
#include "managers_support.h"

namespace {

using managers_test::BuildTeam;

// Both tests pass 20 to BuildTeam as the end of the staff, so this slot must move if that number
// does.
constexpr int32_t FirstBench = 21;  // staff ends at slot 20

// One row of the table. The regular's code is fixed at "1" in the test body, so a row tests the
// code match through benchCode alone.
struct PlatoonCase {
  // Becomes part of the test's name, so it must be unique and hold only letters, digits or
  // underscores.
  const char* name;
  int32_t regularPos;                 // the platoon regular stands in slot 2
  const char* regularHand;
  const char* starterThrows;          // the other team's starter
  int32_t benchPos, benchListed;      // bench partner: his position, a listed position (0 none)
  const char* benchHand;
  const char* benchCode;
  bool swapped;
};

class Platoon : public ::testing::TestWithParam<PlatoonCase> {};

TEST_P(Platoon, PartnerPlaysWhenHeFits) {
  const PlatoonCase& c = GetParam();
  BuildTeam(1, "VIS.DAT", 20);
  BuildTeam(2, "HOME.DAT", 20);
  Tally.iyp[1][2] = 10;
  Tally.iyp[1][1] = 10;
  Tally.CurPitcher[1] = 10;
  // Tables are indexed by slot, then team: slot 10 of team 2 is the pitcher set above as the home
  // side's first.
  Teams.Hand[10][2] = c.starterThrows;
  Teams.PosCode[2][1] = c.regularPos;
  Teams.Hand[2][1] = c.regularHand;
  Teams.PlatoonCode[2][1] = "1";
  Teams.PlayerName[FirstBench][1] = "Partner, Pat";
  Teams.PosCode[FirstBench][1] = c.benchPos;
  Teams.PlayPos[1][FirstBench][1] = c.benchListed;
  // A listed position gets 30 games there. With 0 listed there are no games either, which leaves
  // benchPos to decide whom he can cover.
  Teams.PlayPosG[1][FirstBench][1] = c.benchListed != 0 ? 30 : 0;
  Teams.Hand[FirstBench][1] = c.benchHand;
  Teams.PlatoonCode[FirstBench][1] = c.benchCode;
  SetupPlatoon();
  EXPECT_EQ(Teams.PlayerName[2][1], c.swapped ? "Partner, Pat" : "Bat2, Player");
  // Holds with or without a swap: a partner whose own position is 7 must carry 4 once he stands in
  // for the second baseman.
  EXPECT_EQ(Teams.PosCode[2][1], c.regularPos);
}

// Rows with a listed position show that the list outranks benchPos: a partner at 4 but listed at 7
// stays out for a regular at 4. Rows with 0 test which positions cover which, and cover need not
// run both ways: 6 fills in at 4, yet 4 does not at 6.
INSTANTIATE_TEST_SUITE_P(
    Table, Platoon,
    ::testing::Values(
        PlatoonCase{"RightyAgainstRightyGivesWayToLefty", 4, "R", "R", 7, 4, "L", "1", true},
        PlatoonCase{"StarterThrowsFromTheOtherSide", 4, "R", "L", 7, 4, "L", "1", false},
        PlatoonCase{"LowerCaseThrowingHandCounts", 4, "R", "r", 7, 4, "L", "1", true},
        PlatoonCase{"PartnerBatsTheSameWay", 4, "R", "R", 7, 4, "R", "1", false},
        PlatoonCase{"AnotherPlatoonCode", 4, "R", "R", 7, 4, "L", "2", false},
        PlatoonCase{"ListedPositionsMustIncludeHis", 4, "R", "R", 4, 7, "L", "1", false},
        PlatoonCase{"ThirdBasemanCoversFirst", 3, "R", "R", 5, 0, "L", "1", true},
        PlatoonCase{"ShortstopCoversSecond", 4, "R", "R", 6, 0, "L", "1", true},
        PlatoonCase{"ShortstopCoversThird", 5, "R", "R", 6, 0, "L", "1", true},
        PlatoonCase{"SecondBasemanDoesNotCoverShort", 6, "R", "R", 4, 0, "L", "1", false},
        PlatoonCase{"OutfieldersCoverEachOther", 9, "R", "R", 7, 0, "L", "1", true},
        PlatoonCase{"NobodyReplacesTheDesignatedHitter", 10, "R", "R", 10, 0, "L", "1", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Platoon, WithTwoPartnersTheLaterOnTheBenchPlays) {
  BuildTeam(1, "VIS.DAT", 20);
  BuildTeam(2, "HOME.DAT", 20);
  Tally.iyp[1][2] = 10;
  Teams.Hand[10][2] = "R";
  Teams.PlatoonCode[2][1] = "1";
  // Both partners are alike except in name, so only their order on the bench can decide between
  // slots 21 and 22.
  for (int32_t s : {FirstBench, FirstBench + 1}) {
    Teams.PlayerName[s][1] = "Partner" + std::to_string(s) + ", Pat";
    Teams.PosCode[s][1] = 3;
    Teams.Hand[s][1] = "L";
    Teams.PlatoonCode[s][1] = "1";
  }
  SetupPlatoon();
  EXPECT_EQ(Teams.PlayerName[2][1], "Partner22, Pat");
  EXPECT_EQ(Teams.PosCode[2][1], 3);
}

}  // namespace
