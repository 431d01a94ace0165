// Game set-up for teams known in advance: the rules applied after the starters, and the
// chance to stop before a manually managed game of a run that is under way.
#include <gtest/gtest.h>

#include <string>

#include "common/text.h"
#include "common/display.h"
#include "common/game_state.h"
#include "common/settings.h"
#include "common/team_tables.h"
#include "common/truth.h"
#include "platform/input.h"
#include "platform/platform.h"
#include "common/tallies.h"
#include "shell/game_setup.h"
#include "shell/managed_teams.h"
#include "shell/option_strings.h"
#include "shell/program_entry.h"
#include "shell/text_util.h"
#include "toolkit/format.h"
#include "managers/pitcher_picker.h"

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

// The keys of a managed team's screens that change nothing: the starter stays, the lineup is
// left as it is with its defensive positions, the opponent's lineup is not looked at.
void KeepTheManagedTeamAsItIs() {
  plat::headless::PushText("n");
  plat::headless::PushKey(KeyEsc);
  plat::headless::PushKey(KeyEsc);  // no change of defensive positioning
  plat::headless::PushText("n");
}

bool ScreenHas(const std::string& text) {
  for (const std::string& row : plat::headless::ScreenText())
    if (row.find(text) != std::string::npos) return true;
  return false;
}

TEST_F(KnownTeams, NoQuestionBeforeTheFirstManagedGame) {
  AddManaged("DHTEAM");
  Sched.GamesPlayed = 0;
  KeepTheManagedTeamAsItIs();
  ASSERT_TRUE(GameSetup("DHTEAM", "PITBAT"));
  EXPECT_EQ(Sit.ManagedGame, TrueVal);
  EXPECT_TRUE(Disp.DisplayOn);  // a managed game is shown in full
}

TEST_F(KnownTeams, QuitBeforeALaterManagedGame) {
  AddManaged("PITBAT");
  Sched.GamesPlayed = 3;
  // The question waits for its key (the input ends there, the question still on the screen).
  try {
    GameSetup("DHTEAM", "PITBAT");
  } catch (const plat::EndOfInput&) {
  }
  bool asked = false;
  for (const std::string& row : plat::headless::ScreenText())
    asked = asked || row.find("The next game is \"Manually-Managed\".") != std::string::npos;
  EXPECT_TRUE(asked);
  plat::headless::PushText("x");  // any other key goes on
  KeepTheManagedTeamAsItIs();
  ASSERT_TRUE(GameSetup("DHTEAM", "PITBAT"));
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

// The user's team in a run: its starter shown beside the opponent's, another starter picked
// from the list, then both lineup screens (the opponent's on request).
TEST_F(KnownTeams, ManualManageOptionsOfTheUsersTeam) {
  AddManaged("PITBAT");
  Sched.GamesPlayed = 0;
  Sched.GamesToPlay = 162;
  Sched.SchDate = "04/12/87";
  plat::headless::PushText("y");
  plat::headless::PushKey(KeyDown);
  plat::headless::PushKey(KeyEnter);  // the second man listed
  plat::headless::PushKey(KeyEsc);    // the home team's lineup
  plat::headless::PushKey(KeyEsc);    // its positions as they are
  plat::headless::PushText("y");
  plat::headless::PushKey(KeyEsc);    // the visitor's lineup
  plat::headless::PushKey(KeyEsc);    // and its positions
  ASSERT_TRUE(GameSetup("DHTEAM", "PITBAT"));
  EXPECT_EQ(Sit.ManagedGame, TrueVal);
  EXPECT_EQ(Sit.FreshScreen, TrueVal);
  const int32_t chosen = StarterList(2)[2].Slot;
  EXPECT_EQ(Tally.CurPitcher[2], chosen);
  EXPECT_EQ(Tally.iyp[1][2], chosen);
  EXPECT_EQ(Tally.np[2], 1);
  // The last screen was the visitor's lineup, opened from the opponent question.
  EXPECT_TRUE(ScreenHas("Lineup for '" + RTrim(Teams.TeamName[1])));
}

TEST_F(KnownTeams, TheManageWindowShowsBothStarters) {
  AddManaged("PITBAT");
  Sched.GamesPlayed = 2;
  Sched.GamesToPlay = 162;
  Sched.SchDate = "04/12/87";
  plat::headless::PushText("x");
  // The question of the starter is the last thing asked before the lineup: the input ends
  // there and the window is still on the screen.
  try {
    GameSetup("DHTEAM", "PITBAT");
  } catch (const plat::EndOfInput&) {
  }
  EXPECT_TRUE(ScreenHas("Manual Manage Options"));
  EXPECT_TRUE(ScreenHas("04/12/87         This is game  3 of 162"));
  EXPECT_TRUE(ScreenHas("Scheduled to start for YOUR " + RTrim(Teams.TeamName[2]) + ":"));
  EXPECT_TRUE(ScreenHas("Starting for " + RTrim(Teams.TeamName[1]) + ":"));
  EXPECT_TRUE(ScreenHas(FullName(Teams.PlayerName[Tally.CurPitcher[2]][2])));
  EXPECT_TRUE(ScreenHas(" [SIM]"));
  EXPECT_TRUE(ScreenHas("Want to change your starting pitcher? [y/N]"));
}

}  // namespace
