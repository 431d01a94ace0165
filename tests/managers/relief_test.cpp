// Relief pitching: when the closer is sought, who the computer sends in (closer by saves,
// reliever by relief work, the emergency arm), what bringing him in records, the relievers a
// team has left, and the batting figures a pitcher takes into the order.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "common/settings.h"
#include "common/tallies.h"
#include "common/team_tables.h"
#include "managers/pitching_changes.h"
#include "managers/relief_choice.h"
#include "managers_support.h"
#include "platform/input.h"
#include "platform/platform.h"

namespace {

using managers_test::BuildTeam;
using managers_test::HomeInTheField;
using managers_test::StaffLine;

TEST(CloserSituation, LeadInningOutsAndRunnersDecide) {
  struct Case {
    const char* name;
    int32_t inning, lead, outs, runner1, strict, closer;
  } cases[] = {
      {"NinthByOne", 9, 1, 0, 0, 0, TrueVal},
      {"NinthByThree", 9, 3, 0, 0, 0, TrueVal},
      {"NinthByFourIsNoSave", 9, 4, 0, 0, 0, FalseVal},
      {"NinthTiedLoose", 9, 0, 0, 0, 0, TrueVal},
      {"NinthTiedStrict", 9, 0, 0, 0, TrueVal, FalseVal},
      {"NinthTrailing", 9, -1, 0, 0, 0, FalseVal},
      {"EighthCleanUsesTheBullpen", 8, 2, 0, 0, 0, FalseVal},
      {"EighthOneOut", 8, 2, 1, 0, 0, TrueVal},
      {"EighthRunnerOn", 8, 2, 0, 1, 0, TrueVal},
      {"EighthOneOutStrict", 8, 2, 1, 0, TrueVal, FalseVal},
      {"SeventhNever", 7, 1, 2, 1, 0, FalseVal},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HomeInTheField(c.inning);
    Tally.Runs[2] = 5;
    Tally.Runs[1] = 5 - c.lead;
    Sit.Outs = c.outs;
    Sit.RunnerOn1 = c.runner1;
    Cfg.StrictCloserRule = c.strict;
    EXPECT_EQ(CloserSituation(2), c.closer);
  }
}

// A staff with save figures: slots 10-14 start, 15-20 relieve; slot 16 closes.
void SaveDataStaff() {
  BuildTeam(2, "HOME.DAT", 20, StaffLine{30, 30, 200, 0});
  Teams.HasSaveData[2] = TrueVal;
  for (int32_t s = 15; s <= 20; ++s) {
    Teams.DatG[s][2] = 50;
    Teams.PlayPosG[1][s][2] = 0;
    Teams.DatAbIp[s][2] = 70;
  }
  Teams.DatCsS[16][2] = 30;  // the closer: 30 saves in 50 relief games
  Teams.DatCsS[18][2] = 5;   // a set-up man with a few saves (0.1 a relief game)
}

TEST(ComputerReliever, TheCloserWithTheMostSavesInASaveSituation) {
  SaveDataStaff();
  HomeInTheField(9);
  Tally.Runs[2] = 3;
  Tally.Runs[1] = 2;
  EXPECT_EQ(ComputerReliever(2), 16);
  EXPECT_EQ(Tally.CloserUsed[2], TrueVal);
  EXPECT_EQ(Teams.Removed[10][2], TrueVal);  // the starter is out of the game
}

TEST(ComputerReliever, WithTheCloserUnavailableARelieverComes) {
  SaveDataStaff();
  Teams.Removed[16][2] = TrueVal;
  Teams.Removed[18][2] = TrueVal;
  HomeInTheField(9);
  Tally.Runs[2] = 3;
  Tally.Runs[1] = 2;
  const int32_t slot = ComputerReliever(2);
  EXPECT_TRUE(slot == 15 || slot == 17 || slot == 19 || slot == 20) << slot;
  EXPECT_EQ(Tally.CloserUsed[2], FalseVal);
}

// Relief values decide the draw: starters and closers never appear, the long man most often.
TEST(ComputerReliever, RelieversAreDrawnByTheirReliefWork) {
  SaveDataStaff();
  // 20 games, 12 starts, 90 innings: a starter who relieved 8 times, worth 2 x 8 = 16.
  Teams.DatG[15][2] = 20;
  Teams.PlayPosG[1][15][2] = 12;
  Teams.DatAbIp[15][2] = 90;
  // 50 games, 2 starts, 70 innings: 70 - 12 = 58.
  Teams.PlayPosG[1][17][2] = 2;
  // A pitcher with 10 saves in 40 relief games (0.25 a game) counts as a closer.
  Teams.DatG[19][2] = 40;
  Teams.DatCsS[19][2] = 10;
  std::map<int32_t, int> seen;
  for (int i = 0; i < 2000; ++i) {
    for (int32_t s = 10; s <= 20; ++s) Teams.Removed[s][2] = FalseVal;
    HomeInTheField(4);
    seen[ComputerReliever(2)] += 1;
  }
  for (int32_t s = 10; s <= 14; ++s) EXPECT_EQ(seen.count(s), 0u) << "rotation starter " << s;
  EXPECT_EQ(seen.count(16), 0u);
  EXPECT_EQ(seen.count(19), 0u);
  // Values: 15 -> 16, 17 -> 58, 18 -> 70, 20 -> 70 out of 214.
  EXPECT_NEAR(seen[15] / 2000.0, 16.0 / 214.0, 0.03);
  EXPECT_NEAR(seen[17] / 2000.0, 58.0 / 214.0, 0.04);
  EXPECT_NEAR(seen[18] / 2000.0, 70.0 / 214.0, 0.04);
}

TEST(ComputerReliever, WithoutSaveDataSlotFifteenClosesAndTheRestRelieveByInnings) {
  BuildTeam(2, "HOME.DAT", 16, StaffLine{30, 0, 60, 0});
  Teams.HasSaveData[2] = FalseVal;
  HomeInTheField(9);
  Tally.Runs[2] = 1;
  EXPECT_EQ(ComputerReliever(2), 15);
  Teams.Removed[15][2] = FalseVal;
  HomeInTheField(3);
  EXPECT_EQ(ComputerReliever(2), 16);  // only slot 16 is past the closer
}

TEST(ComputerReliever, OnlyOneRelieverLeftIsChosenWithoutADraw) {
  SaveDataStaff();
  for (int32_t s = 15; s <= 20; ++s) Teams.Removed[s][2] = s != 17 ? TrueVal : FalseVal;
  HomeInTheField(3);
  EXPECT_EQ(ComputerReliever(2), 17);
}

TEST(ComputerReliever, NobodyLeftRelievingBringsTheEmergencyArmThenNobody) {
  SaveDataStaff();
  Cfg.DaysOffRule = TrueVal;
  for (int32_t s = 15; s <= 20; ++s) Teams.RestDays[s][2] = 2;  // the whole bullpen is tired
  HomeInTheField(3);
  EXPECT_EQ(ComputerReliever(2), 15);  // rest days do not stop the emergency arm
  for (int32_t s = 10; s <= 20; ++s) Teams.Removed[s][2] = TrueVal;
  Teams.Removed[10][2] = FalseVal;
  plat::headless::PushKey(13);  // the alert
  plat::headless::PushKey(13);  // and the key after it
  EXPECT_EQ(ComputerReliever(2), 0);
  EXPECT_FALSE(plat::EventPending());
}

TEST(BULL1, BringingInRecordsTheChangeAndTheSaveCandidates) {
  struct Case {
    const char* name;
    int32_t lead, runners;
    bool tying, leadCandidate;
  } cases[] = {
      {"TwoAheadTwoOn", 2, 2, true, false},
      {"TwoAheadBasesEmpty", 2, 0, true, true},
      // The tying run is not yet on deck: only the lead is his to save.
      {"ThreeAheadBasesEmpty", 3, 0, false, true},
      {"ThreeAheadOneOn", 3, 1, true, false},
      {"FiveAheadBasesEmpty", 5, 0, false, false},
      {"Tied", 0, 0, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Por = PitchersOfRecord{};
    SaveDataStaff();
    HomeInTheField(7);
    Tally.PitchCount[2] = 88;
    Tally.Runs[2] = 2 + c.lead;
    Tally.Runs[1] = 2;
    Sit.RunnerOn1 = c.runners >= 1 ? 1 : 0;
    Sit.RunnerOn2 = c.runners >= 2 ? 2 : 0;
    int32_t newSlot = -1;
    BULL1(newSlot, 2, 17, FalseVal);
    EXPECT_EQ(newSlot, 17);
    EXPECT_EQ(Sit.ip, 17);
    EXPECT_EQ(Tally.CurPitcher[2], 17);
    EXPECT_EQ(Tally.np[2], 2);
    EXPECT_EQ(Tally.iyp[2][2], 17);
    EXPECT_EQ(Tally.PitchCount[2], 0);
    EXPECT_EQ(Por.SaveTyingPitcher, c.tying ? 17 : 0);
    EXPECT_EQ(Por.SaveLeadPitcher, c.leadCandidate ? 17 : 0);
    // Without the designated hitter he bats in the old pitcher's place.
    EXPECT_EQ(Teams.PlayerName[9][2], managers_test::PitcherName(17));
    EXPECT_EQ(Teams.RefPtr[9][2], 17);
  }
}

// A long extra-inning game can use more than twenty pitchers: each one stays on the list, so
// the previous pitcher is always the one who just left and the order takes each newcomer.
TEST(BULL1, EveryPitcherUsedIsKept) {
  BuildTeam(2, "HOME.DAT", MaxPitcherSlot, StaffLine{30, 0, 100, 0});
  HomeInTheField(7);
  Teams.PlayerName[9][2] = managers_test::PitcherName(10);  // the starter bats ninth
  Teams.RefPtr[9][2] = 10;
  for (int32_t p = 11; p <= MaxPitcherSlot; ++p) {
    int32_t newSlot = 0;
    BULL1(newSlot, 2, p, FalseVal);  // no key is pushed: an alert would end the input
    ASSERT_EQ(newSlot, p);
  }
  ASSERT_EQ(Tally.np[2], MaxPitcherSlot - 9);
  for (int32_t k = 1; k <= Tally.np[2]; ++k) EXPECT_EQ(Tally.iyp[k][2], 9 + k) << k;
  EXPECT_EQ(Teams.PlayerName[9][2], managers_test::PitcherName(MaxPitcherSlot));
}

TEST(BULL1, WarmingUpOnlyBringsNobodyIn) {
  SaveDataStaff();
  HomeInTheField(7);
  plat::headless::PushKey(KeyEsc);  // the bullpen screen opens even for a computer-managed side
  int32_t newSlot = -1;
  BULL1(newSlot, 2, 0, TrueVal);
  EXPECT_EQ(newSlot, 0);
  EXPECT_EQ(Tally.CurPitcher[2], 10);
  EXPECT_EQ(Teams.Removed[10][2], FalseVal);
}

TEST(BULL1, TheComputerChoiceReplacesThePitcher) {
  SaveDataStaff();
  HomeInTheField(4);
  int32_t newSlot = 0;
  BULL1(newSlot, 2, 0, FalseVal);
  EXPECT_GE(newSlot, 15);
  EXPECT_EQ(Tally.CurPitcher[2], newSlot);
  EXPECT_EQ(Teams.Removed[10][2], TrueVal);
}

// An order that keeps its designated hitter has no pitcher's place: no alert, nothing moved.
TEST(BULL1, AnOrderWithItsDesignatedHitterHasNoPlaceToFill) {
  SaveDataStaff();
  Teams.PosCode[9][2] = 10;
  Teams.PlayerName[9][2] = "Bat9, Player";
  HomeInTheField(4);
  int32_t newSlot = 0;
  BULL1(newSlot, 2, 17, FalseVal);  // no key is pushed: an alert would end the input
  EXPECT_EQ(newSlot, 17);
  EXPECT_EQ(Teams.PlayerName[9][2], "Bat9, Player");
}

TEST(CountBullpen, CountsWhoCanStillRelieve) {
  struct Case {
    const char* name;
    void (*change)();
    int32_t count, last;
  } cases[] = {
      {"EveryoneButTheStarter", [] {}, 10, 20},
      {"RemovedPitchersAreGone", [] { Teams.Removed[20][2] = TrueVal; }, 9, 19},
      {"RestingCountsOnlyWithTheRule",
       [] {
         Teams.RestDays[19][2] = 1;
         Teams.RestDays[20][2] = 1;
         Cfg.DaysOffRule = TrueVal;
       },
       8, 18},
      {"StartersOnlyNeverRelieve",
       [] {
         Teams.HasGSData[2] = TrueVal;
         for (int32_t s = 11; s <= 14; ++s) Teams.PlayPosG[1][s][2] = Teams.DatG[s][2];
       },
       6, 20},
      {"ATwoWayPlayerInTheOrderIsNotInTheBullpen",
       [] {
         Teams.LineupDup[2] = TrueVal;
         Teams.PlayerName[3][2] = managers_test::PitcherName(20);
       },
       9, 19},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Teams = TeamTables{};
    Cfg.DaysOffRule = FalseVal;
    SaveDataStaff();
    HomeInTheField(4);
    c.change();
    int32_t count = -1, last = -1;
    CountBullpen(2, count, last);
    EXPECT_EQ(count, c.count);
    EXPECT_EQ(last, c.last);
  }
}

TEST(PitcherBatting, FiguresComeFromTheGradeOrHisOwnLine) {
  BuildTeam(1, "VIS.DAT", 12);
  Tally.CurPitcher[1] = 11;
  Teams.PitBatGrade[11][1] = "C";
  Teams.Hand[11][1] = "r";
  MovePitcherIn(9, 1);
  EXPECT_EQ(Teams.DatAbIp[9][1], 100);
  EXPECT_EQ(Teams.DatH[9][1], 15);
  EXPECT_EQ(Teams.DatHR[9][1], 0);   // 0.375 rounds to 0
  EXPECT_EQ(Teams.DatSO[9][1], 36);  // 49.1 - 13.5 = 35.6
  EXPECT_EQ(Teams.Dat2B[9][1], 2);
  EXPECT_EQ(Teams.Dat3B[9][1], 0);
  EXPECT_EQ(Teams.DatRbiEra[9][1], 6);
  EXPECT_EQ(Teams.Hand[9][1], "L");  // throws right, bats left
  EXPECT_EQ(Teams.RefPtr[9][1], 11);
  EXPECT_EQ(Teams.PosCode[9][1], 1);

  Tally.CurPitcher[1] = 12;
  Teams.PitBatAB[12][1] = 60;
  Teams.PitBatH[12][1] = 12;
  Teams.PitBatSO[12][1] = 20;
  MovePitcherIn(9, 1);
  EXPECT_EQ(Teams.DatAbIp[9][1], 60);
  EXPECT_EQ(Teams.DatH[9][1], 12);
  EXPECT_EQ(Teams.DatSO[9][1], 20);
  EXPECT_EQ(Teams.DatRbiEra[9][1], 5);
}

TEST(PitcherBatting, BadSlotOrTeamOnlyBeeps) {
  BuildTeam(1, "VIS.DAT", 12);
  Tally.CurPitcher[1] = 11;
  plat::headless::Log().clear();
  MovePitcherIn(0, 1);
  MovePitcherIn(52, 1);
  MovePitcherIn(9, 3);
  EXPECT_EQ(plat::headless::Log().size(), 3u);
  EXPECT_EQ(Teams.PlayerName[9][1], managers_test::PitcherName(10));
}

}  // namespace
