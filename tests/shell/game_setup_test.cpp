// Game set-up for teams known in advance: the rules applied after the starters, and the
// chance to stop before a manually managed game of a run that is under way.
#include <gtest/gtest.h>

#include <string>

#include "common/display.h"
#include "common/game_state.h"
#include "common/settings.h"
#include "common/team_tables.h"
#include "common/truth.h"
#include "platform/platform.h"
#include "shell/game_setup.h"
#include "shell/managed_teams.h"
#include "shell/option_strings.h"
#include "shell/program_entry.h"

namespace {

class KnownTeams : public ::testing::Test {
 protected:
  void SetUp() override {
    int32_t count = 0;
    ParseOptions("", count);
    SimSwitches(count);
    Cfg.DataPath = std::string(CORVANTIS_SOURCE_DIR) + "/tests/fixtures/twoteam/";
    Disp.DisplayOn = false;
  }
};

TEST_F(KnownTeams, HomeRulesAndTheAutomaticRunnerComeFromTheHomeClub) {
  Cfg.DHRule = "H";
  Cfg.AutoRunnerRule = "Y";
  ASSERT_TRUE(GameSetup("PITBAT", "DHTEAM"));  // at an American League park of 1987
  EXPECT_EQ(Sit.DHInUse, TrueVal);
  EXPECT_EQ(Sit.AutoRunnerOn, TrueVal);
  for (int32_t slot = 1; slot <= 9; ++slot) EXPECT_NE(Teams.PosCode[slot][1], 1) << slot;
  ASSERT_TRUE(GameSetup("DHTEAM", "PITBAT"));  // at a National League park
  EXPECT_EQ(Sit.DHInUse, FalseVal);
  EXPECT_EQ(Teams.PosCode[9][1], 1);
}

TEST_F(KnownTeams, NoQuestionBeforeTheFirstManagedGame) {
  AddManaged("DHTEAM");
  Sched.GamesPlayed = 0;
  ASSERT_TRUE(GameSetup("DHTEAM", "PITBAT"));
  EXPECT_EQ(Sit.ManagedGame, TrueVal);
  EXPECT_TRUE(Disp.DisplayOn);  // a managed game is shown in full
}

TEST_F(KnownTeams, QuitBeforeALaterManagedGame) {
  AddManaged("PITBAT");
  Sched.GamesPlayed = 3;
  plat::headless::PushText("x");  // any other key goes on
  ASSERT_TRUE(GameSetup("DHTEAM", "PITBAT"));
  bool asked = false;
  for (const std::string& row : plat::headless::ScreenText())
    asked = asked || row.find("The next game is \"Manually-Managed\".") != std::string::npos;
  EXPECT_TRUE(asked);
  plat::headless::PushText("q");
  try {
    GameSetup("DHTEAM", "PITBAT");
    ADD_FAILURE() << "the program went on";
  } catch (const ShellJump& jump) {
    EXPECT_EQ(jump.next, ShellStep::Exit);
  }
}

TEST_F(KnownTeams, GamesWithoutManagedTeamsRunAsStarted) {
  AddManaged("SOMEONE");
  Sched.GamesPlayed = 3;
  ASSERT_TRUE(GameSetup("DHTEAM", "PITBAT"));  // no question: neither team is managed
  EXPECT_EQ(Sit.ManagedGame, FalseVal);
  EXPECT_FALSE(Disp.DisplayOn);
}

}  // namespace
