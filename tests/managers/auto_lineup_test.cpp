// The computer's starting lineup: bench players drawn by their share of the position, regulars
// who move only when a bench player can cover for them, the alert for an unfilled position,
// and the two lineup tests.
#include <gtest/gtest.h>

#include <string>

#include "common/tallies.h"
#include "common/team_tables.h"
#include "managers/auto_lineup.h"
#include "managers_support.h"
#include "platform/input.h"
#include "platform/platform.h"

namespace {

using managers_test::BuildTeam;

// Regulars in slots 1..8 at positions 2..9 who list nothing (they draw by their at-bats), the
// pitcher ninth; the bench after a staff ending at slot 20 is emptied.
void Regulars() {
  Teams = TeamTables{};
  BuildTeam(1, "VIS.DAT", 20);
  for (int32_t s = 21; s <= 22; ++s) {
    Teams.PlayerName[s][1] = "";
    Teams.PosCode[s][1] = 0;
  }
  Tally.CurPitcher[1] = 10;
}

void BenchPlayer(int32_t slot, const std::string& name, int32_t position, int32_t atBats, int32_t games) {
  Teams.PlayerName[slot][1] = name;
  Teams.RefPtr[slot][1] = slot;
  Teams.PosCode[slot][1] = position;
  Teams.DatAbIp[slot][1] = atBats;
  Teams.PlayPos[1][slot][1] = position;
  Teams.PlayPosG[1][slot][1] = games;
}

constexpr int32_t ShortstopSlot = 5;   // position 6
constexpr int32_t SecondBaseSlot = 3;  // position 4

TEST(AUTOLINEUP, BenchPlayerPlaysByHisShareOfThePosition) {
  int trials = 0, benchStarts = 0;
  for (int i = 0; i < 2000; ++i) {
    Regulars();
    BenchPlayer(21, "Utility, Sam", 6, 125, 40);  // 125 of 625 at-bats at short
    int32_t changed = FalseVal;
    AUTOLINEUP(1, changed);
    ++trials;
    const bool benchAtShort = Teams.PlayerName[ShortstopSlot][1] == "Utility, Sam";
    benchStarts += benchAtShort;
    EXPECT_EQ(changed, benchAtShort ? TrueVal : FalseVal);
    if (benchAtShort) {
      EXPECT_EQ(Teams.PosCode[ShortstopSlot][1], 6);
      EXPECT_EQ(Teams.PlayerName[21][1], "Bat5, Player");  // the regular sits
    }
    EXPECT_EQ(Teams.PlayerName[9][1], managers_test::PitcherName(10));
  }
  EXPECT_NEAR(static_cast<double>(benchStarts) / trials, 0.2, 0.03);
}

TEST(AUTOLINEUP, ARegularMovesOnlyWhenABenchPlayerCoversHisPosition) {
  auto shortstopWhoPlaysSecond = [] {
    Regulars();
    // 500 at-bats, 140 games at short and 10 at second: weights 466.7 and 33.3.
    Teams.PlayPos[1][ShortstopSlot][1] = 6;
    Teams.PlayPosG[1][ShortstopSlot][1] = 140;
    Teams.PlayPos[2][ShortstopSlot][1] = 4;
    Teams.PlayPosG[2][ShortstopSlot][1] = 10;
  };
  for (int i = 0; i < 300; ++i) {
    shortstopWhoPlaysSecond();
    int32_t changed = FalseVal;
    AUTOLINEUP(1, changed);
    ASSERT_EQ(changed, FalseVal);
  }
  int moved = 0;
  for (int i = 0; i < 2000; ++i) {
    shortstopWhoPlaysSecond();
    BenchPlayer(21, "Glove, Sid", 6, 1, 10);  // hardly ever starts at short himself
    int32_t changed = FalseVal;
    AUTOLINEUP(1, changed);
    if (Teams.PlayerName[SecondBaseSlot][1] == "Bat5, Player") {
      ++moved;
      EXPECT_EQ(Teams.PosCode[SecondBaseSlot][1], 4);
      EXPECT_EQ(Teams.PlayerName[ShortstopSlot][1], "Glove, Sid");
      EXPECT_EQ(Teams.PosCode[ShortstopSlot][1], 6);
      EXPECT_EQ(Teams.PlayerName[21][1], "Bat3, Player");
      EXPECT_EQ(changed, TrueVal);
    }
  }
  EXPECT_GT(moved, 20);
  EXPECT_LT(moved, 300);
}

TEST(AUTOLINEUP, AnUnfilledPositionIsReportedAndTheRestDrawn) {
  Regulars();
  Teams.PosCode[4][1] = 10;  // nobody at third base
  plat::headless::PushKey(13);
  int32_t changed = -5;
  AUTOLINEUP(1, changed);
  EXPECT_EQ(changed, FalseVal);
  EXPECT_FALSE(plat::EventPending());
}

TEST(LineupTests, NotInLineupAndLineupHasDH) {
  Regulars();
  BenchPlayer(21, managers_test::PitcherName(12), 7, 50, 10);  // a pitcher with a bench line
  EXPECT_EQ(NotInLineup("Bat4, Player", 1), FalseVal);
  EXPECT_EQ(NotInLineup(managers_test::PitcherName(12), 1), TrueVal);
  Teams.Removed[21][1] = TrueVal;
  EXPECT_EQ(NotInLineup(managers_test::PitcherName(12), 1), FalseVal);
  EXPECT_EQ(NotInLineup("Nobody, At All", 1), TrueVal);
  EXPECT_EQ(LineupHasDH(1), FalseVal);
  Teams.PosCode[9][1] = 10;
  EXPECT_EQ(LineupHasDH(1), TrueVal);
}

}  // namespace
