// The bullpen screen of a person's side by scripted keys: who is listed and how he is marked,
// the rules of a pick (used, resting, in the lineup, on the mound, cold, a third thrower, warm),
// the warm-up-only mode of the batting side, the prompt to get someone throwing and the pitch
// count shown before the screen.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "common/game_state.h"
#include "common/settings.h"
#include "common/state.h"
#include "common/tallies.h"
#include "common/team_tables.h"
#include "common/truth.h"
#include "managers/bullpen_screen.h"
#include "managers/pitching_changes.h"
#include "managers_support.h"
#include "model/ratings.h"
#include "platform/input.h"
#include "platform/platform.h"

namespace {

using managers_test::BuildTeam;
using managers_test::PitcherName;
using plat::headless::PushKey;
using plat::headless::PushText;

constexpr int32_t Home = 2;

// The home side in the field with a sixteen-man staff (slots 10-16) that a person manages;
// slot 10 pitches, the list shows slots 10 to 16 in order.
void PersonsBullpen() {
  ResetSharedState();
  BuildTeam(Home, "BETA.DAT", 16);
  Teams.TeamName[Home] = "87 Betas        ";
  managers_test::HomeInTheField();
  Sit.AutoManager[Home] = FalseVal;
  Cfg.WarmupRule = TrueVal;
  Cfg.DaysOffRule = TrueVal;
}

// Down to the pitcher in slot, then Enter.
void PickSlot(int32_t slot) {
  for (int32_t s = 10; s < slot; ++s) PushKey(KeyDown);
  PushKey(KeyEnter);
}

bool OnScreen(const std::string& text) {
  for (const std::string& row : plat::headless::ScreenText())
    if (row.find(text) != std::string::npos) return true;
  return false;
}

std::vector<int32_t> Listed(int32_t team) {
  std::vector<BullpenEntry> list;
  int32_t count = 0;
  BuildBullpen(team, list, count, FalseVal);
  std::vector<int32_t> slots;
  for (int32_t i = 1; i <= count; ++i) slots.push_back(list[static_cast<size_t>(i)].Slot);
  return slots;
}

TEST(BuildBullpen, RelieversFirstAndStartersOnlyWhenTheyRelieve) {
  struct Case {
    const char* name;
    int32_t staffEnd;
    bool startsKnown;
    std::vector<int32_t> listed;
  } cases[] = {
      {"a big staff without starts lists its relief end", 20, false, {14, 15, 16, 17, 18, 19, 20}},
      {"a small staff lists everyone", 12, false, {10, 11, 12}},
      {"with starts the relievers lead and the starters who relieved follow", 16, true, {15, 16, 10, 12}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BuildTeam(Home, "BETA.DAT", c.staffEnd, {.games = 30, .starts = 30});
    Teams.HasGSData[Home] = c.startsKnown ? TrueVal : FalseVal;
    Teams.PlayPosG[1][10][Home] = 20;  // 10 starts in 30 games: he has relieved
    Teams.PlayPosG[1][12][Home] = 0;
    EXPECT_EQ(Listed(Home), c.listed);
  }
}

TEST(BullpenLine, StatusMarkAndSeasonLine) {
  PersonsBullpen();
  Teams.DatFldW[11][Home] = 7;
  Teams.DatSbL[11][Home] = 4;
  Teams.DatCsS[11][Home] = 21;
  Teams.DatAbIp[11][Home] = 88;
  Teams.DatRbiEra[11][Home] = 312;
  const std::string row = BullpenLine(11, Home, FalseVal);
  EXPECT_EQ(row, "   Arm11, Pitcher    R    7  4 21 30   0    88     0    0   0 3.12");

  struct Case {
    const char* name;
    std::function<void()> setUp;
    int32_t warmUpOnly;
    std::string mark;
  } cases[] = {
      {"used", [] { Teams.Removed[12][Home] = TrueVal; }, FalseVal, "x "},
      {"pitching now", [] { Tally.CurPitcher[Home] = 12; }, FalseVal, "x "},
      {"resting", [] { Teams.RestDays[12][Home] = 3; }, FalseVal, "3 "},
      {"picked in spite of his rest", [] { Teams.RestDays[12][Home] = -3; }, FalseVal, "--"},
      {"rest not counted without the rule", [] { Teams.RestDays[12][Home] = 3; Cfg.DaysOffRule = FalseVal; },
       FalseVal, "  "},
      {"throwing", [] { Tally.WarmUp[12][Home] = 11; }, FalseVal, "T "},
      {"warm, over his rest mark", [] { Tally.WarmUp[12][Home] = 10; Teams.RestDays[12][Home] = 3; }, FalseVal, "W "},
      {"9 while his side bats is still throwing", [] { Tally.WarmUp[12][Home] = 9; }, TrueVal, "T "},
      {"warm while his side bats", [] { Tally.WarmUp[12][Home] = 8; }, TrueVal, "W "},
      {"no marks without the warm-up rule", [] { Tally.WarmUp[12][Home] = 11; Cfg.WarmupRule = FalseVal; },
       FalseVal, "  "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PersonsBullpen();
    c.setUp();
    EXPECT_EQ(BullpenLine(12, Home, c.warmUpOnly).substr(0, 2), c.mark);
  }
}

// One pick on the bullpen screen of a pitching change, and what it leaves behind.
struct PickCase {
  const char* name;
  std::function<void()> setUp;
  std::function<void()> keys;
  int32_t broughtIn;   // BULL1's new slot (0: nobody)
  int32_t slot;        // the pitcher looked at afterwards
  int32_t warmUp;      // his warm-up level afterwards
  int32_t restDays;    // his rest days afterwards
};

class BullpenPick : public ::testing::TestWithParam<PickCase> {};

TEST_P(BullpenPick, RulesOfThePick) {
  const PickCase& c = GetParam();
  PersonsBullpen();
  c.setUp();
  c.keys();
  const std::string ninth = Teams.PlayerName[9][Home];
  int32_t newSlot = -1;
  BULL1(newSlot, Home, 0, FalseVal);
  EXPECT_EQ(newSlot, c.broughtIn);
  const bool changed = c.broughtIn != 0;
  EXPECT_EQ(Tally.CurPitcher[Home], changed ? c.broughtIn : 10);
  EXPECT_EQ(Tally.np[Home], changed ? 2 : 1);
  // Only a pitcher who comes in sends the starter out of the game.
  EXPECT_EQ(Teams.Removed[10][Home], changed ? TrueVal : FalseVal);
  EXPECT_EQ(Tally.WarmUp[c.slot][Home], c.warmUp);
  EXPECT_EQ(Teams.RestDays[c.slot][Home], c.restDays);
  // The newcomer bats in the pitcher's place.
  EXPECT_EQ(Teams.PlayerName[9][Home], changed ? PitcherName(c.broughtIn) : ninth);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, BullpenPick,
    ::testing::Values(
        PickCase{"AUsedPitcherCannotReturn", [] { Teams.Removed[11][Home] = TrueVal; Tally.WarmUp[11][Home] = 5; },
                 [] { PickSlot(11); PushKey(KeyEsc); }, 0, 11, 5, 0},
        PickCase{"ARestingPitcherStaysDownOnNo", [] { Teams.RestDays[12][Home] = 2; Tally.WarmUp[12][Home] = 5; },
                 [] { PickSlot(12); PushText("n"); PushKey(KeyEsc); }, 0, 12, 5, 2},
        PickCase{"ARestingPitcherComesInOnYesAndOwesHisRest",
                 [] { Teams.RestDays[12][Home] = 2; Tally.WarmUp[12][Home] = 5; }, [] { PickSlot(12); PushText("Y"); },
                 12, 12, 0, -2},
        PickCase{"ARestingPitcherInTheLineupKeepsHisRest",
                 [] {
                   Teams.RestDays[13][Home] = 2;
                   Tally.WarmUp[13][Home] = 5;
                   Teams.PlayerName[5][Home] = PitcherName(13);
                 },
                 [] { PickSlot(13); PushText("y"); PushKey(KeyEsc); }, 0, 13, 5, 2},
        PickCase{"ThePitcherOnTheMoundCannotBePicked",
                 [] {
                   // With the designated hitter the pitcher is not in the order: the mound test decides.
                   Sit.DHInUse = TrueVal;
                   Teams.PosCode[9][Home] = 10;
                   Teams.PlayerName[9][Home] = "Hitter, Designated";
                 },
                 [] { PickSlot(10); PushKey(KeyEsc); }, 0, 10, 0, 0},
        PickCase{"AColdRelieverStartsThrowingAndIsNotYetWarm", [] {},
                 [] { PickSlot(14); PushKey(KeyEnter); PushKey(KeyEsc); }, 0, 14, 12, 0},
        PickCase{"AThirdThrowerIsRefused", [] { Tally.WarmUp[11][Home] = 12; Tally.WarmUp[12][Home] = 11; },
                 [] { PickSlot(14); PushKey(KeyEsc); }, 0, 14, 0, 0},
        PickCase{"AWarmManDoesNotCountAsThrowing", [] { Tally.WarmUp[11][Home] = 12; Tally.WarmUp[12][Home] = 10; },
                 [] { PickSlot(14); PushKey(KeyEsc); }, 0, 14, 12, 0},
        PickCase{"AWarmRelieverComesIn", [] { Tally.WarmUp[15][Home] = 10; }, [] { PickSlot(15); }, 15, 15, 0, 0},
        PickCase{"WithoutTheWarmUpRuleAColdOneComesIn", [] { Cfg.WarmupRule = FalseVal; }, [] { PickSlot(16); }, 16,
                 16, 0, 0},
        PickCase{"EscapeLeavesThePitcherIn", [] { Tally.WarmUp[15][Home] = 10; }, [] { PushKey(KeyEsc); }, 0, 15, 10,
                 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BullpenPick, WarmUpOnlyStartsAManThrowingAndBringsNobodyIn) {
  PersonsBullpen();
  // The side bats: a cold man starts at the batting side's level and at once counts as ready;
  // picking him again ends the screen.
  PickSlot(14);
  PushKey(KeyEnter);
  int32_t newSlot = -1;
  BULL1(newSlot, Home, 0, TrueVal);
  EXPECT_EQ(newSlot, 0);
  EXPECT_EQ(Tally.WarmUp[14][Home], 10);
  EXPECT_EQ(Tally.CurPitcher[Home], 10);
  EXPECT_EQ(Teams.Removed[10][Home], FalseVal);

  // Two men at 9 are still throwing while the side bats: a third is refused.
  PersonsBullpen();
  Tally.WarmUp[11][Home] = Tally.WarmUp[12][Home] = 9;
  PickSlot(14);
  PushKey(KeyEsc);
  BULL1(newSlot, Home, 0, TrueVal);
  EXPECT_EQ(Tally.WarmUp[14][Home], 0);
}

TEST(BullpenPick, TheDayOffQuestionWaitsForAnAnswer) {
  PersonsBullpen();
  Teams.RestDays[12][Home] = 2;
  PickSlot(12);
  int32_t newSlot = 0;
  EXPECT_THROW(BULL1(newSlot, Home, 0, FalseVal), plat::EndOfInput);
  EXPECT_TRUE(OnScreen(" This pitcher needs the day off. "));
  EXPECT_TRUE(OnScreen(" Hit 'Y' to select anyway (with performance penalty). "));
  EXPECT_TRUE(OnScreen("'87 Betas Bullpen"));
  EXPECT_TRUE(OnScreen("  Name              L/R   W  L  S  G  St   Inn  Hits   BB  SO  ERA"));
}

TEST(BullpenPrompt, AManAlreadyThrowingIsEnough) {
  PersonsBullpen();
  Tally.WarmUp[13][Home] = 12;
  Tally.WarmUp[15][Home] = 12;
  BullpenPrompt(Home);  // no screen: with no keys scripted it would end the input
  EXPECT_EQ(Tally.WarmUp[13][Home], 8);
  EXPECT_EQ(Tally.WarmUp[15][Home], 12);
}

TEST(BullpenPrompt, AsksThreeTimesAtMost) {
  PersonsBullpen();
  for (int i = 0; i < 3; ++i) PushKey(KeyEsc);
  BullpenPrompt(Home);
  for (int32_t s = 10; s <= 16; ++s) EXPECT_EQ(Tally.WarmUp[s][Home], 0);

  // A man started on the first screen ends the asking.
  PickSlot(16);
  PushKey(KeyEsc);
  BullpenPrompt(Home);
  EXPECT_EQ(Tally.WarmUp[16][Home], 10);
}

TEST(ShowPitchCount, CountAndShareOfTheAllowance) {
  PersonsBullpen();
  Tally.PitchCount[Home] = 57;
  const int32_t share = static_cast<int32_t>(100.0 * 57 / PitcherStamina(10, Home) + 0.5);
  EXPECT_THROW(ShowPitchCount(Home), plat::EndOfInput);  // it waits for a key
  EXPECT_TRUE(OnScreen("Current pitcher's pitch-count: 57  (" + std::to_string(share) + "%)"));
}

}  // namespace
