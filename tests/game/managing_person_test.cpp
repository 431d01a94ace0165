// The managing actions a person asks for, on the headless console with scripted keys: the
// pinch hitter and pinch runner from the bench screen, the lineup screen's substitutions and
// the lineup views. Every action sends the pass back to the batter's introduction.
#include <gtest/gtest.h>

#include <string>

#include "common/display.h"
#include "common/game_state.h"
#include "common/settings.h"
#include "common/tallies.h"
#include "common/team_tables.h"
#include "common/truth.h"
#include "game/driver_steps.h"
#include "platform/console.h"
#include "platform/input.h"
#include "platform/platform.h"
#include "shell/game_setup.h"

namespace {

using plat::headless::PushKey;
using plat::headless::PushText;

bool ScreenHas(const std::string& text) {
  for (int32_t r = 1; r <= Geo.ConsoleRows; ++r)
    if (con::RowBytes(r).find(text) != std::string::npos) return true;
  return false;
}

// The visitor (the Alphas) managed by a person and at bat.
class PersonsAction : public ::testing::Test {
 protected:
  void SetUp() override {
    Cfg.DataPath = std::string(CORVANTIS_SOURCE_DIR) + "/tests/fixtures/teams/";
    ASSERT_TRUE(GameSetup("FULL", "NOSTEAL"));
    Disp.DisplayOn = true;
    Disp.DelayLevel = 1;
    Sit.AutoManager[1] = Sit.AutoManager[2] = FalseVal;
    Sit.it = 1;
    Sit.id = 2;
    Sit.Inning = 3;
    Sit.BatterSlot = 1;
    Sit.PinchHitterUp = Sit.PauseAfterIntro = FalseVal;
  }
};

// The first player listed on the visitor's bench.
std::string FirstOnTheBench() { return Teams.PlayerName[Teams.StaffEnd[1] + 1][1]; }

TEST_F(PersonsAction, PinchHitterFromTheBench) {
  const std::string pinchHitter = FirstOnTheBench();
  Flags.PinchHit = TrueVal;
  PushText("\r");
  EXPECT_EQ(ManagingActions(), PassStep::Introduction);
  EXPECT_EQ(Teams.PlayerName[1][1], pinchHitter);
  EXPECT_EQ(Sit.PinchHitterUp, TrueVal);
  EXPECT_EQ(Sit.PauseAfterIntro, TrueVal);
  EXPECT_EQ(Tally.PosPlayed[Teams.RefPtr[1][1]][1][11], 1);
  EXPECT_FALSE(ScreenHas("Bench"));
}

TEST_F(PersonsAction, LeavingTheBenchChangesNothing) {
  const std::string before = Teams.PlayerName[1][1];
  Flags.PinchHit = TrueVal;
  PushText("\x1b");
  EXPECT_EQ(ManagingActions(), PassStep::Introduction);
  EXPECT_EQ(Teams.PlayerName[1][1], before);
  EXPECT_EQ(Sit.PinchHitterUp, FalseVal);
  EXPECT_EQ(Tally.PlayLogCount, 0);
}

TEST_F(PersonsAction, PinchRunnerForTheOnlyRunner) {
  const std::string pinchRunner = FirstOnTheBench();
  Sit.RunnerOn2 = 4;
  Flags.PinchRun = TrueVal;
  PushText("\r");
  EXPECT_EQ(ManagingActions(), PassStep::Introduction);
  EXPECT_EQ(Teams.PlayerName[4][1], pinchRunner);
  EXPECT_EQ(Sit.RunnerOn2, 4);  // the base keeps the batting slot, now his
  EXPECT_EQ(Sit.PinchEntered, TrueVal);
  EXPECT_EQ(Tally.PosPlayed[Teams.RefPtr[4][1]][1][12], 1);
}

TEST_F(PersonsAction, APitcherWhoRunsForThePitcherWillPitch) {
  // A two-way man on the bench who is also on the staff: under the warm-up rule he runs for the
  // pitcher and takes the mound next, just started throwing.
  Cfg.WarmupRule = TrueVal;
  int32_t pitcherSlot = 0;
  for (int32_t s = 1; s <= 9; ++s)
    if (Teams.PosCode[s][1] == 1) pitcherSlot = s;
  ASSERT_NE(pitcherSlot, 0);
  Teams.PlayerName[Teams.StaffEnd[1] + 1][1] = Teams.PlayerName[12][1];
  Sit.RunnerOn1 = pitcherSlot;
  Flags.PinchRun = TrueVal;
  PushText("\r");
  EXPECT_EQ(ManagingActions(), PassStep::Introduction);
  EXPECT_EQ(Teams.PosCode[pitcherSlot][1], 1);
  EXPECT_EQ(Tally.CurPitcher[1], 12);
  EXPECT_EQ(Tally.WarmUp[12][1], 1);
}

TEST_F(PersonsAction, APinchHitterForThePitcherAsksForSomeoneThrowing) {
  // Under the warm-up rule the side needs its next pitcher warming: with a bench player batting
  // for the pitcher, the person is asked to start someone throwing, on the bullpen screen.
  Cfg.WarmupRule = TrueVal;
  for (int32_t s = 1; s <= 9; ++s)
    if (Teams.PosCode[s][1] == 1) Sit.BatterSlot = s;
  Flags.PinchHit = TrueVal;
  PushText("\r");
  EXPECT_THROW(ManagingActions(), plat::EndOfInput);  // the bullpen screen waits for a pick
  EXPECT_TRUE(ScreenHas("Bullpen"));
  EXPECT_EQ(Teams.PosCode[Sit.BatterSlot][1], 1);
  EXPECT_EQ(Sit.PinchHitterUp, TrueVal);
}

TEST_F(PersonsAction, TheLineupScreenOfTheSideInTheField) {
  Sit.it = 2;
  Sit.id = 1;
  Sit.CreditPositions = FalseVal;
  Flags.PlayerSub = TrueVal;
  PushText("\x1b");
  EXPECT_EQ(ManagingActions(), PassStep::Introduction);
  EXPECT_EQ(Sit.CreditPositions, TrueVal);
  EXPECT_EQ(Sit.PauseAfterIntro, FalseVal);  // nothing changed, nothing announced
  EXPECT_FALSE(plat::EventPending());
}

TEST_F(PersonsAction, LineupViews) {
  struct Case {
    const char* name;
    int32_t StrategyFlags::*request;
    int32_t team;
  } cases[] = {{"the home side's", &StrategyFlags::ViewHomeLineup, 2},
               {"the visitor's", &StrategyFlags::ViewVisLineup, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string name = Teams.TeamName[c.team];
    while (!name.empty() && name.back() == ' ') name.pop_back();
    Flags = StrategyFlags{};
    Flags.*c.request = TrueVal;
    EXPECT_THROW(ManagingActions(), plat::EndOfInput);  // the view waits for its keys
    EXPECT_TRUE(ScreenHas("'" + name + " Lineup"));
    EXPECT_TRUE(ScreenHas(" Pitchers and Bench "));
    EXPECT_TRUE(ScreenHas(Teams.PlayerName[1][c.team].substr(0, 10)));
  }
  plat::StartHeadless(25, 80);
  Flags = StrategyFlags{};
  Flags.ViewVisLineup = TrueVal;
  PushKey(-80);  // scrolled a line, then left
  PushText("\x1b");
  EXPECT_EQ(ManagingActions(), PassStep::Introduction);
  EXPECT_FALSE(ScreenHas(" Pitchers and Bench "));
  EXPECT_FALSE(plat::EventPending());
}

}  // namespace
