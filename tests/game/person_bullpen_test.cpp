// A person's side during the game by scripted keys: the visit to the mound through the bullpen
// screen (with the pitch count first and the double-switch offer after), the bullpen call of the
// batting side, the position swap, and the half-inning set-up that makes a person fill the
// pitcher's place (the screen started afresh, the warm-up rule set aside when nobody who could
// come in is throwing).
#include <gtest/gtest.h>

#include <string>

#include "common/display.h"
#include "common/game_state.h"
#include "common/settings.h"
#include "common/state.h"
#include "common/tallies.h"
#include "common/team_tables.h"
#include "common/truth.h"
#include "game/driver_steps.h"
#include "managers/pitching_changes.h"
#include "model/model.h"
#include "platform/input.h"
#include "platform/platform.h"
#include "shell/game_setup.h"
#include "toolkit/screen.h"

namespace {

using plat::headless::PushKey;
using plat::headless::PushText;

constexpr int32_t Vis = 1, Home = 2;

std::string Positions(int32_t team) {
  std::string codes;
  for (int32_t s = 1; s <= 9; ++s) codes += std::to_string(Teams.PosCode[s][team]) + " ";
  return codes;
}

int32_t PitchersPlace(int32_t team) {
  for (int32_t s = 1; s <= 9; ++s)
    if (Teams.PosCode[s][team] == 1) return s;
  return 0;
}

// Two fixture teams, both managed by people (so the computer manager stays out), the visitors
// at bat in the third, the home starter (slot 10) on the mound. The fixture plays with the
// designated hitter; unless a test keeps him the pitchers bat in his place. Each side's bullpen
// screen lists slots 15 to 20 first.
class PersonsGame : public ::testing::Test {
 protected:
  void SetUp() override { StartGame(false); }
  void StartGame(bool designatedHitter) {
    ResetSharedState();
    Cfg.DataPath = std::string(CORVANTIS_SOURCE_DIR) + "/tests/fixtures/teams/";
    Disp.DisplayOn = false;
    Cfg.HomeStarter = "1";
    ASSERT_TRUE(GameSetup("FULL", "FULL"));
    ASSERT_EQ(Sit.DHInUse, TrueVal);
    if (!designatedHitter) {
      Sit.DHInUse = FalseVal;
      for (int32_t team : {Vis, Home})
        for (int32_t s = 1; s <= 9; ++s)
          if (Teams.PosCode[s][team] == 10) MovePitcherIn(s, team);
    }
    Sit.AutoManager[Vis] = Sit.AutoManager[Home] = FalseVal;
    Sit.Inning = 3;
    Sit.it = Vis;
    Sit.id = Home;
    Sit.ip = Tally.CurPitcher[Home];
    Sit.BatterSlot = 1;
    Sit.Ref = Teams.RefPtr[1][Vis];
    Cfg.WarmupRule = FalseVal;
    Cfg.DaysOffRule = FalseVal;
    starter = Tally.CurPitcher[Home];
    ASSERT_EQ(starter, 10);
  }
  int32_t starter = 0;
};

TEST_F(PersonsGame, VisitToTheMoundBringsInThePick) {
  for (const bool designatedHitter : {false, true}) {
    SCOPED_TRACE(designatedHitter ? "with the designated hitter" : "pitcher bats");
    StartGame(designatedHitter);
    const int32_t logged = Tally.PlayLogCount;
    Flags.VisitMound = TrueVal;
    PushKey(KeyEnter);  // the pitch count
    PushKey(KeyEnter);  // the first of the bullpen
    EXPECT_EQ(ManagingActions(), PassStep::Introduction);
    EXPECT_EQ(Tally.CurPitcher[Home], 15);
    EXPECT_EQ(Sit.ip, 15);
    EXPECT_EQ(Teams.Removed[starter][Home], TrueVal);
    EXPECT_EQ(Tally.PosPlayed[15][Home][1], 1);
    EXPECT_EQ(Tally.PlayLogCount, logged + 1);
    EXPECT_EQ(Tally.PlayLog[Tally.PlayLogCount].text.rfind("[Relief] ", 0), 0u);
    EXPECT_EQ(Flags.VisitMound, FalseVal);
    // Only a side whose pitcher bats is offered the double switch on the lineup screen.
    EXPECT_EQ(Sit.DblSwitchOffer, designatedHitter ? FalseVal : TrueVal);
  }
}

TEST_F(PersonsGame, LeavingTheBullpenScreenChangesNothing) {
  const int32_t logged = Tally.PlayLogCount;
  Flags.VisitMound = TrueVal;
  PushKey(KeyEnter);
  PushKey(KeyEsc);
  EXPECT_EQ(ManagingActions(), PassStep::Introduction);
  EXPECT_EQ(Tally.CurPitcher[Home], starter);
  EXPECT_EQ(Teams.Removed[starter][Home], FalseVal);
  EXPECT_EQ(Tally.np[Home], 1);
  EXPECT_EQ(Tally.PlayLogCount, logged);
  EXPECT_EQ(Sit.DblSwitchOffer, FalseVal);
  EXPECT_EQ(Flags.VisitMound, FalseVal);
}

TEST_F(PersonsGame, TheComputersChangeMakesNoOffer) {
  Sit.AutoManager[Home] = TrueVal;
  Cfg.NoDoubleSwitch = TrueVal;
  Flags.VisitMound = TrueVal;
  EXPECT_EQ(ManagingActions(), PassStep::Introduction);
  EXPECT_NE(Tally.CurPitcher[Home], starter);
  EXPECT_EQ(Sit.DblSwitchOffer, FalseVal);
}

TEST_F(PersonsGame, BullpenCallWarmsAManUpForTheNextInning) {
  Cfg.WarmupRule = TrueVal;
  const int32_t visitorsPitcher = Tally.CurPitcher[Vis];
  Flags.CallBullpen = TrueVal;
  PushKey(KeyEnter);  // the pitch count of the batting side's pitcher
  PushKey(KeyEnter);  // he starts throwing ...
  PushKey(KeyEnter);  // ... and is ready when his side takes the field
  EXPECT_EQ(ManagingActions(), PassStep::Introduction);
  EXPECT_EQ(Tally.WarmUp[15][Vis], 10);
  EXPECT_EQ(Tally.CurPitcher[Vis], visitorsPitcher);
  EXPECT_EQ(Teams.Removed[visitorsPitcher][Vis], FalseVal);
}

TEST_F(PersonsGame, PositionSwapOfTheFieldingSide) {
  const std::string before = Positions(Home);
  const int32_t logged = Tally.PlayLogCount;
  Flags.SwapPositions = TrueVal;
  PushText("12");
  PushKey(KeyEsc);
  PushKey(KeyEsc);
  EXPECT_EQ(ManagingActions(), PassStep::Introduction);
  std::string swapped = before;
  // The first two codes of "a b c ..." trade places.
  const size_t first = swapped.find(' '), second = swapped.find(' ', first + 1);
  swapped = before.substr(first + 1, second - first - 1) + " " + before.substr(0, first) + before.substr(second);
  EXPECT_EQ(Positions(Home), swapped);
  EXPECT_EQ(Tally.PlayLogCount, logged + 2);
  EXPECT_EQ(Sit.CreditPositions, TrueVal);
}

// The first bench player pinch hit in the home side's pitcher's place (the starter's line went
// to the bench); the home side takes the field.
class PersonFillsThePitchersPlace : public PersonsGame {
 protected:
  void SetUp() override {
    PersonsGame::SetUp();
    place = PitchersPlace(Home);
    ASSERT_NE(place, 0);
    SwitchPlayers(place, Teams.StaffEnd[Home] + 1, Home);
    Teams.PosCode[place][Home] = 1;
    Sit.it = Vis;
  }
  int32_t place = 0;
};

TEST_F(PersonFillsThePitchersPlace, TheRelieverComesInOnAFreshScreen) {
  QPrint(12, 30, "LEFT OVER", Colors.AttrWindow);
  PushText("N");      // the pinch hitter does not stay in
  PushKey(KeyEnter);  // the first of the bullpen
  HalfInningSetup();
  EXPECT_EQ(Tally.CurPitcher[Home], 15);
  EXPECT_EQ(Teams.PlayerName[place][Home], "Arm15, Pitcher");
  EXPECT_EQ(Sit.DblSwitchOffer, TrueVal);
  // The whole screen is cleared in the scheme's colours; with the game screen off nothing is
  // drawn again.
  for (const std::string& row : plat::headless::ScreenText()) EXPECT_EQ(row, std::string(80, ' '));
}

TEST_F(PersonFillsThePitchersPlace, WarmUpRuleSetAsideWhenOnlyAUsedManIsWarm) {
  Cfg.WarmupRule = TrueVal;
  // Arm16 is warm but has played in the game already (his bench line is out of it): he cannot
  // come in, so the rule is set aside and a cold man may be picked.
  const int32_t bench = Teams.StaffEnd[Home] + 2;
  Teams.PlayerName[bench][Home] = "Arm16, Pitcher";
  Teams.Removed[bench][Home] = TrueVal;
  Tally.WarmUp[16][Home] = 5;
  PushText("N");
  PushKey(KeyEnter);
  HalfInningSetup();
  EXPECT_EQ(Tally.CurPitcher[Home], 15);
  EXPECT_EQ(Cfg.WarmupRule, TrueVal);  // back on after the choice
}

}  // namespace
