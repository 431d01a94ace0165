// Rotation and starting pitchers: the rotation's man by each kind of method, what is stored in
// the team's entry, the faults of a damaged entry, and both starters installed for a game.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/season_records.h"
#include "common/settings.h"
#include "common/tallies.h"
#include "common/team_tables.h"
#include "managers/rotation.h"
#include "managers_support.h"
#include "stats/stat_set.h"
#include "platform/input.h"
#include "platform/platform.h"

namespace {

using managers_test::BuildTeam;

struct RotationCase {
  const char* name;
  const char* method;   // given to AutoPitcher for every start
  int32_t staffEnd;
  std::vector<int32_t> slots;  // starters of consecutive games
  int32_t turnAfter;
};

class RotationMethods : public ::testing::TestWithParam<RotationCase> {};

TEST_P(RotationMethods, StartsThePitchersOfTheMethod) {
  const RotationCase& c = GetParam();
  BuildTeam(1, "ALPHA.DAT", c.staffEnd);
  std::vector<int32_t> got;
  for (size_t i = 0; i < c.slots.size(); ++i) {
    std::string method = c.method, spot = "N";
    int32_t slot = 0;
    AutoPitcher(1, method, spot, "", slot);
    got.push_back(slot);
    EXPECT_EQ(method, c.method);
  }
  EXPECT_EQ(got, c.slots);
  EXPECT_EQ(Rotation.RotationTab[FindRotation("ALPHA.DAT")].Turn, c.turnAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Table, RotationMethods,
    ::testing::Values(
        RotationCase{"FiveManRotation", "S5", 20, {10, 11, 12, 13, 14, 10}, 1},
        RotationCase{"FiveOnAStaffOfThreeCyclesThree", "S5", 12, {10, 11, 12, 10}, 1},
        RotationCase{"SevenCountsAsFive", "S7", 20, {10, 11, 12, 13, 14, 10}, 1},
        RotationCase{"ZeroCountsAsFive", "S0", 20, {10, 11, 12, 13, 14, 10}, 1},
        RotationCase{"BareLetterCountsAsFive", "S", 20, {10, 11, 12, 13, 14, 10}, 1},
        RotationCase{"FourManRotation", "S4", 20, {10, 11, 12, 13, 10}, 1},
        // The team's stored method is S5: a fixed starter still moves the rotation along.
        RotationCase{"FixedFourthStarterMovesTheTurn", "4", 20, {13, 13, 13}, 3},
        RotationCase{"FixedSevenIsSlotSixteen", "7", 20, {16}, 1},
        RotationCase{"FixedSevenBeyondTheStaffStartsTheFirstMan", "7", 14, {10}, 1},
        RotationCase{"TwoDigitFixedNumber", "11", 20, {20}, 1},
        RotationCase{"LetterBIsSlotTwenty", "B", 20, {20}, 0},
        RotationCase{"LetterBeyondTheStaffStartsTheFirstMan", "J", 20, {10}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Rotation, RandomRotationDrawsFromItsSizeAndLeavesTheTurn) {
  BuildTeam(1, "ALPHA.DAT", 20);
  for (int i = 0; i < 40; ++i) {
    std::string method = "R3", spot = "N";
    int32_t slot = 0;
    AutoPitcher(1, method, spot, "", slot);
    EXPECT_GE(slot, 10);
    EXPECT_LE(slot, 12);
  }
  EXPECT_EQ(Rotation.RotationTab[1].Turn, 0);
}

TEST(Rotation, NewEntryTakesTheSettingsAsTheyStand) {
  Cfg.RotMethod = "S3";
  Cfg.SpotStarters = "Y";
  BuildTeam(1, "ALPHA.DAT", 20);
  std::string method = "XX", spot = "X";
  int32_t slot = 0;
  AutoPitcher(1, method, spot, "", slot);
  EXPECT_EQ(slot, 10);
  EXPECT_EQ(method, "S3");
  EXPECT_EQ(spot, "Y");
  ASSERT_EQ(Rotation.RotationCount, 1);
  const RotationRec& rec = Rotation.RotationTab[1];
  EXPECT_EQ(rec.TeamDatName, "ALPHA.DAT");
  EXPECT_EQ(rec.Turn, 1);
  for (int32_t i = 1; i <= 5; ++i) EXPECT_EQ(rec.Starter[i], 9 + i);
}

TEST(Rotation, OnlyTrueRotationsAreStoredWithTheSaveFlag) {
  struct Case {
    const char* given;
    const char* stored;
  } cases[] = {{"S4", "S4"}, {"R2", "R2"}, {"S1", "S5"}, {"3", "S5"}, {"XX", "S5"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.given);
    Rotation = RotationTable{};
    BuildTeam(1, "ALPHA.DAT", 20);
    std::string method = c.given, spot = "Y";
    int32_t slot = 0;
    AutoPitcher(1, method, spot, "Y", slot);
    EXPECT_EQ(Rotation.RotationTab[1].Method, c.stored);
    EXPECT_EQ(Rotation.RotationTab[1].SpotFlag, "Y");
  }
}

TEST(Rotation, EntriesAreFoundByTheTrimmedFileNameWithCaseCounting) {
  Rotation.RotationCount = 2;
  Rotation.RotationTab[1].TeamDatName = "ALPHA.DAT   ";
  Rotation.RotationTab[2].TeamDatName = "alpha.dat";
  EXPECT_EQ(FindRotation("ALPHA.DAT"), 1);
  EXPECT_EQ(FindRotation("alpha.dat  "), 2);
  EXPECT_EQ(FindRotation("BETA.DAT"), 0);
}

// Faults of the entry: the first man starts and the method and spot flag are not written back.
TEST(Rotation, DamagedEntriesStartTheFirstManAndSayWhy) {
  struct Case {
    const char* name;
    const char* stored;
    const char* given;
  } cases[] = {
      {"BlankStoredMethod", " ", "XX"},
      {"InvalidMethodLetter", "S5", "Z1"},
      {"ZeroIsNotAFixedStarter", "S5", "0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Rotation = RotationTable{};
    BuildTeam(1, "ALPHA.DAT", 20);
    Rotation.RotationCount = 1;
    Rotation.RotationTab[1].TeamDatName = "ALPHA.DAT";
    Rotation.RotationTab[1].Method = c.stored;
    Rotation.RotationTab[1].SpotFlag = "N";
    Rotation.RotationTab[1].Starter[1] = 15;
    plat::headless::Log().clear();
    plat::headless::PushKey(13);
    std::string method = c.given, spot = "X";
    int32_t slot = 0;
    AutoPitcher(1, method, spot, "", slot);
    EXPECT_EQ(slot, 10);
    EXPECT_EQ(method, c.given);
    EXPECT_EQ(spot, "X");
    // The error beep, then the alert waited for its key.
    ASSERT_FALSE(plat::headless::Log().empty());
    EXPECT_EQ(plat::headless::Log().back(), "beep");
    EXPECT_FALSE(plat::EventPending());
  }
}

TEST(Rotation, FullTableStartsTheFirstManWithoutAddingTheTeam) {
  Rotation.RotationCount = MaxRotations;
  BuildTeam(1, "ALPHA.DAT", 20);
  plat::headless::PushKey(13);
  std::string method = "S5", spot = "N";
  int32_t slot = 0;
  AutoPitcher(1, method, spot, "", slot);
  EXPECT_EQ(slot, 10);
  EXPECT_EQ(Rotation.RotationCount, MaxRotations);
}

// A rotation read back from a restart file may name slots this staff does not have (or a
// damaged turn): the bench never takes the mound.
TEST(Rotation, StartersOutsideTheStaffAreNotSentOut) {
  BuildTeam(1, "ALPHA.DAT", 14);
  Rotation.RotationCount = 1;
  RotationRec& rec = Rotation.RotationTab[1];
  rec.TeamDatName = "ALPHA.DAT";
  rec.Method = "S5";
  rec.SpotFlag = "N";
  rec.Turn = -7;
  rec.Starter[1] = 40;
  std::string method = "XX", spot = "X";
  int32_t slot = 0;
  AutoPitcher(1, method, spot, "", slot);
  EXPECT_EQ(rec.Turn, 1);
  EXPECT_EQ(slot, 10);
}

TEST(GameStarters, InstallsBothStartersAndSidesOfOneFileShareTheRotation) {
  BuildTeam(1, "ALPHA.DAT", 20);
  BuildTeam(2, "ALPHA.DAT", 20);
  GameStarters();
  EXPECT_EQ(Tally.CurPitcher[1], 10);
  EXPECT_EQ(Tally.CurPitcher[2], 11);
  for (int32_t t = 1; t <= 2; ++t) {
    EXPECT_EQ(Tally.np[t], 1);
    EXPECT_EQ(Tally.iyp[1][t], Tally.CurPitcher[t]);
  }
  EXPECT_EQ(Rotation.RotationCount, 1);
}

TEST(GameStarters, StarterOptionsApplyToOneGame) {
  BuildTeam(1, "ALPHA.DAT", 20);
  BuildTeam(2, "BETA.DAT", 20);
  Cfg.VisStarter = "3";
  Cfg.HomeStarter = "S4";
  GameStarters();
  EXPECT_EQ(Tally.CurPitcher[1], 12);
  EXPECT_EQ(Tally.CurPitcher[2], 10);
  EXPECT_TRUE(Cfg.VisStarter.empty());
  EXPECT_TRUE(Cfg.HomeStarter.empty());
  EXPECT_EQ(Rotation.RotationTab[FindRotation("ALPHA.DAT")].Method, "S5");
  EXPECT_EQ(Rotation.RotationTab[FindRotation("BETA.DAT")].Method, "S4");
  GameStarters();
  EXPECT_EQ(Tally.CurPitcher[1], 11);  // the fixed start moved the rotation on
  EXPECT_EQ(Tally.CurPitcher[2], 11);
}

// Spot starters: a rotation man with his full share of the starts always keeps his turn; one
// with none of them always gives it to a pitcher outside the rotation, drawn by starts.
TEST(GameStarters, SpotStartersTakeTheTurnsTheRotationManDidNotEarn) {
  struct Case {
    const char* name;
    int32_t rotationStarts;  // games started by each of the five rotation men
    bool rotationManStarts;
  } cases[] = {{"FullShareKeepsTheTurn", 30, true}, {"NoStartsGivesItAway", 0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Rotation = RotationTable{};
    Cfg.RotMethod = "S5";
    Cfg.SpotStarters = "Y";
    BuildTeam(1, "ALPHA.DAT", 20);
    BuildTeam(2, "BETA.DAT", 20);
    for (int32_t t = 1; t <= 2; ++t)
      for (int32_t s = 10; s <= 20; ++s) Teams.PlayPosG[1][s][t] = s <= 14 ? c.rotationStarts : 0;
    for (int32_t t = 1; t <= 2; ++t) Teams.PlayPosG[1][17][t] = 6;  // the one spot starter
    for (int game = 0; game < 5; ++game) {
      GameStarters();
      EXPECT_EQ(Tally.CurPitcher[1], c.rotationManStarts ? 10 + game : 17);
    }
  }
}

// The season pitching records of a statistics set in memory: one record per (slot, rest, last
// day), in key order behind the header that counts them.
void RecordRest(int32_t team, const std::vector<std::vector<int32_t>>& lines) {
  std::vector<PitStatRec> records;
  for (const auto& line : lines) {
    PitStatRec rec;
    rec.Key = MakeStatKey(team, Teams.PlayerName[line[0]][team]);
    rec.RestNeed = line[1];
    rec.LastDay = line[2];
    records.push_back(rec);
  }
  std::sort(records.begin(), records.end(), [](const auto& a, const auto& b) { return a.Key < b.Key; });
  StatSet.PitStats.assign(1, PitStatRec{});
  StatSet.PitStats.insert(StatSet.PitStats.end(), records.begin(), records.end());
  StatCount(StatSet.PitStats) = static_cast<int32_t>(records.size());
}

TEST(RestNeeded, FromTheSeasonRecordsAndTheScheduleDate) {
  struct Case {
    const char* name;
    std::vector<std::vector<int32_t>> records;  // slot, rest needed, day of his last game
    const char* schedule;  // the date being replayed; none outside a schedule
    int32_t slot;
    int32_t rest;
  } cases[] = {
      {"NoRecordsLoaded", {}, nullptr, 10, 0},
      {"RecordedNeedOutsideASchedule", {{10, 3, 0}, {11, 1, 0}}, nullptr, 10, 3},
      {"OutsideAScheduleTheNeedIsNotCut", {{10, 7, 0}}, nullptr, 10, 7},
      {"PitcherWithoutARecord", {{11, 2, 0}}, nullptr, 10, 0},
      // 04/12 is day 102 of the year.
      {"SameDayNeedsItAll", {{10, 3, 102}}, "04/12/87", 10, 3},
      {"DayAfterStillNeedsItAll", {{10, 3, 101}}, "04/12/87", 10, 3},
      {"EachFurtherDayOffCounts", {{10, 3, 99}}, "04/12/87", 10, 1},
      {"LongRestNeedsNone", {{10, 2, 90}}, "04/12/87", 10, 0},
      {"AtMostFourDays", {{10, 6, 102}}, "04/12/87", 10, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResetStatSet();
    BuildTeam(1, "ALPHA.DAT", 20);
    Teams.TeamName[1] = "87 Alphas";
    RecordRest(1, c.records);
    Sched.SchName = c.schedule ? "SEASON.SCH" : "";
    Sched.SchDate = c.schedule ? c.schedule : "";
    EXPECT_EQ(RestNeeded(c.slot, 1), c.rest);
  }
}

// The days-off rule keeps a resting rotation man from starting: a rested spot starter takes the
// turn; when every spot candidate rests too, the rotation man starts after all.
TEST(GameStarters, RestingPitchersUnderTheDaysOffRule) {
  struct Case {
    const char* name;
    bool daysOffRule;
    int32_t spotStarterRest;  // rest still needed by the one spot candidate
    int32_t starter;
  } cases[] = {
      {"RuleOffTheRotationManStarts", false, 0, 10},
      {"RuleOnARestedSpotStarterStarts", true, 0, 17},
      {"RuleOnEveryoneRestsTheRotationManStarts", true, 2, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Rotation = RotationTable{};
    ResetStatSet();
    Cfg.RotMethod = "S5";
    Cfg.SpotStarters = "Y";
    Cfg.StatSetName = "SEASON";
    Cfg.DaysOffRule = c.daysOffRule ? TrueVal : FalseVal;
    for (int32_t t = 1; t <= 2; ++t) {
      BuildTeam(t, t == 1 ? "ALPHA.DAT" : "BETA.DAT", 20);
      Teams.TeamName[t] = t == 1 ? "87 Alphas" : "87 Betas";
      // The rotation men have more than their share of the starts, so only rest keeps one out.
      for (int32_t s = 10; s <= 20; ++s) Teams.PlayPosG[1][s][t] = s <= 14 ? 30 : 0;
      Teams.PlayPosG[1][10][t] = 40;
      Teams.PlayPosG[1][17][t] = 1;
    }
    RecordRest(1, {{10, 2, 0}, {17, c.spotStarterRest, 0}});
    GameStarters();
    EXPECT_EQ(Tally.CurPitcher[1], c.starter);
    EXPECT_EQ(Tally.CurPitcher[2], 10);  // no records: nobody of the home staff rests
  }
}

}  // namespace
