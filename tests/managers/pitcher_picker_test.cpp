// The person's starting pitchers: who the picker lists and in what order, the rotation screen's
// picks and buttons by scripted keys, and the day-off question of a managed team's starter.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/rotation_table.h"
#include "common/season_records.h"
#include "common/settings.h"
#include "common/team_tables.h"
#include "common/truth.h"
#include "managers/pitcher_picker.h"
#include "managers/rotation.h"
#include "managers_support.h"
#include "platform/input.h"
#include "platform/platform.h"
#include "stats/stat_set.h"

namespace {

using managers_test::BuildTeam;
using plat::headless::PushKey;
using plat::headless::PushText;

std::vector<int32_t> Slots(const std::vector<PlayerPickEntry>& rows) {
  std::vector<int32_t> slots;
  for (size_t i = 1; i < rows.size(); ++i) slots.push_back(rows[i].Slot);
  return slots;
}

TEST(StarterList, StartersByTheirStartsOrTheFirstFiveSlots) {
  struct Case {
    const char* name;
    std::vector<std::pair<int32_t, int32_t>> starts;  // slot, games started
    int32_t staffEnd;
    std::vector<int32_t> listed;
  } cases[] = {
      {"FiveStartersMostStartsFirst", {{10, 5}, {12, 30}, {13, 12}, {15, 30}, {18, 2}}, 20, {12, 15, 13, 10, 18}},
      {"ThreeStartersListTheFirstFiveSlots", {{12, 30}, {16, 20}, {18, 9}}, 20, {10, 11, 12, 13, 14}},
      {"ASmallStaffListsItAll", {}, 12, {10, 11, 12}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BuildTeam(1, "ALPHA.DAT", c.staffEnd);
    for (int32_t s = 10; s <= c.staffEnd; ++s) Teams.PlayPosG[1][s][1] = 0;
    for (const auto& [slot, gs] : c.starts) Teams.PlayPosG[1][slot][1] = gs;
    EXPECT_EQ(Slots(StarterList(1)), c.listed);
  }
}

TEST(StarterList, RowShowsTheSeasonLine) {
  BuildTeam(1, "ALPHA.DAT", 14);
  Teams.DatFldW[10][1] = 17;
  Teams.DatSbL[10][1] = 8;
  Teams.PlayPosG[1][10][1] = 33;
  Teams.DatAbIp[10][1] = 241;
  Teams.DatRbiEra[10][1] = 287;
  const std::string row = StarterList(1)[1].Text;
  EXPECT_EQ(row.size(), 60u);
  EXPECT_EQ(row.substr(0, 21), "  Arm10, Pitcher     ");
  EXPECT_EQ(row.substr(21, 1), "R");
  EXPECT_EQ(row.substr(25, 5), "17  8");
  EXPECT_EQ(row.substr(35, 2), "33");
  EXPECT_EQ(row.substr(38, 4), " 241");
  EXPECT_EQ(row.substr(56, 4), "2.87");
}

TEST(PickPitcher, EnterPicksAndEscapeLeaves) {
  BuildTeam(1, "ALPHA.DAT", 14);
  Cfg.ModeLetter = "M";
  PushKey(KeyDown);
  PushKey(KeyEnter);
  int32_t slot = 0;
  PickPitcher(1, 2, slot);
  EXPECT_EQ(slot, 11);
  PushKey(KeyEsc);
  PickPitcher(1, 2, slot);
  EXPECT_EQ(slot, 0);
}

struct RotationCase {
  const char* name;
  std::vector<int> keys;     // after the picks: the keys of the OK / Clear / Cancel buttons
  int32_t first;             // the starter of the coming game, 0 when cancelled
  std::string method;        // the rotation method stored ("" for nothing stored)
  std::vector<int32_t> starters;
};

class RotationScreen : public ::testing::TestWithParam<RotationCase> {};

TEST_P(RotationScreen, PicksThenButtons) {
  const RotationCase& c = GetParam();
  BuildTeam(1, "ALPHA.DAT", 20);
  Cfg.ModeLetter = "T";
  Cfg.SpotStarters = "N";
  for (int key : c.keys) PushKey(key);
  int32_t first = -1;
  UserRotation(1, first);
  EXPECT_EQ(first, c.first);
  const int32_t entry = FindRotation("ALPHA.DAT");
  if (c.method.empty()) {
    EXPECT_EQ(entry, 0);
    return;
  }
  ASSERT_GT(entry, 0);
  const RotationRec& rec = Rotation.RotationTab[entry];
  EXPECT_EQ(rec.Method, c.method);
  EXPECT_EQ(Cfg.RotMethod, c.method);
  EXPECT_EQ(rec.SpotFlag, "N");
  EXPECT_EQ(rec.Turn, 1);
  EXPECT_EQ(std::vector<int32_t>(rec.Starter + 1, rec.Starter + 6), c.starters);
}

// Enter picks the highlighted starter and the highlight stays where it was; ESC ends the picks.
INSTANTIATE_TEST_SUITE_P(
    Table, RotationScreen,
    ::testing::Values(
        RotationCase{"ThreePicksThenOK", {KeyDown, KeyEnter, KeyDown, KeyEnter, KeyUp, KeyUp, KeyEnter, KeyEsc, 'o'},
                     11, "S3", {11, 12, 10, 0, 0}},
        RotationCase{"ASixthPickHasNoEffect",
                     {KeyEnter, KeyDown, KeyEnter, KeyDown, KeyEnter, KeyDown, KeyEnter, KeyDown, KeyEnter, KeyUp,
                      KeyEnter, KeyEsc, KeyEnter},
                     10, "S5", {10, 11, 12, 13, 14}},
        RotationCase{"CancelStoresNothing", {KeyEnter, KeyEsc, 'C'}, 0, "", {}},
        RotationCase{"ClearStartsThePicksAgain", {KeyEnter, KeyEsc, 'L', KeyDown, KeyEnter, KeyEsc, 'O'}, 11, "S1",
                     {11, 0, 0, 0, 0}},
        RotationCase{"OKWithoutPicks", {KeyEsc, 'O'}, 0, "S0", {0, 0, 0, 0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

// A team the user manages in a run: a starter who still needs rest is questioned while someone
// rested is listed.
TEST(PickPitcher, AManagedTeamsRestingStarterIsQuestioned) {
  BuildTeam(1, "ALPHA.DAT", 14);
  Teams.TeamName[1] = "87 Alphas";
  Cfg.ModeLetter = "S";
  Cfg.ManagedCount = 1;
  Cfg.StatSetName = "SEASON";
  Cfg.DaysOffRule = TrueVal;
  PitStatRec rec;
  rec.Key = MakeStatKey(1, Teams.PlayerName[10][1]);
  rec.RestNeed = 2;
  StatSet.PitStats = {PitStatRec{}, rec};
  StatCount(StatSet.PitStats) = 1;
  // "n" sends the person back to the list, where the next man is taken; any other key accepts.
  PushKey(KeyEnter);
  PushText("n");
  PushKey(KeyDown);
  PushKey(KeyEnter);
  int32_t slot = 0;
  PickPitcher(1, 4, slot);
  EXPECT_EQ(slot, 11);
  PushKey(KeyEnter);
  PushText("y");
  PickPitcher(1, 4, slot);
  EXPECT_EQ(slot, 10);
}

}  // namespace
