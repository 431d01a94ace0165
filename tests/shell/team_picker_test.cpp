// The two-team run from the main menu: "T" leads to the team picker, the visitor and the home
// team are picked, the "Simulation Options" form is answered and the games are played with
// both sides computer-managed; cancelling the picker returns to the menu.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include <filesystem>
#include <string>
#include <vector>

#include "common/display.h"
#include "common/game_state.h"
#include "common/settings.h"
#include "common/tallies.h"
#include "common/team_tables.h"
#include "common/truth.h"
#include "common/rotation_table.h"
#include "game/driver.h"
#include "game/shell_host.h"
#include "managers/pitcher_picker.h"
#include "managers/rotation.h"
#include "platform/console.h"
#include "platform/files.h"
#include "platform/input.h"
#include "platform/platform.h"
#include "shell/game_setup.h"
#include "shell/main_menu.h"
#include "shell/option_strings.h"
#include "shell/shell_services.h"
#include "shell/team_picker.h"
#include "shell/text_util.h"
#include "toolkit/viewer.h"
#include "support/temp_path.h"

namespace {

using plat::headless::PushKey;
using plat::headless::PushText;

bool ScreenHas(const std::string& text) {
  for (const std::string& row : plat::headless::ScreenText())
    if (row.find(text) != std::string::npos) return true;
  return false;
}

// Each side's rotation: the first pitcher listed, then ESC and OK.
void FirstListedRotations() {
  for (int team = 1; team <= 2; ++team) {
    PushKey(KeyEnter);
    PushKey(KeyEsc);
    PushText("O");
  }
}

// The lineup screen of each side left as it is, and no change of defensive positioning.
void LeaveBothLineups() {
  for (int team = 1; team <= 2; ++team) {
    PushKey(KeyEsc);
    PushKey(KeyEsc);
  }
}

class TwoTeamRun : public ::testing::Test {
 protected:
  void SetUp() override {
    int32_t count = 0;
    ParseOptions("", count);
    SimSwitches(count);
    Cfg.DataPath = std::string(CORVANTIS_SOURCE_DIR) + "/tests/fixtures/twoteam/";
    Flow.StartDataPath = Cfg.DataPath;
    Cfg.LineScoreName.clear();
    Cfg.BoxScoreName.clear();
    Cfg.ScoreCardName.clear();
    Cfg.StarBoxName.clear();
    Disp.DelayLevel = 0;
  }
};

TEST_F(TwoTeamRun, MenuChoiceToPlayedGames) {
  // "T" is the second entry of the main menu.
  PushKey(KeyDown);
  PushKey(KeyEnter);
  ASSERT_EQ(MenuLoop(), ShellStep::TeamPicker);
  EXPECT_EQ(Cfg.ModeLetter, "T");

  // The team files of the data folder in sorted order: DHTEAM, then PITBAT.
  PushKey(KeyEnter);
  PushKey(KeyDown);
  PushKey(KeyEnter);
  ASSERT_EQ(PickTeams(), ShellStep::LoadPickedTeams);
  EXPECT_EQ(Teams.TeamFileName[1], "DHTEAM.DAT");
  EXPECT_EQ(Teams.TeamFileName[2], "PITBAT.DAT");
  EXPECT_TRUE(ScreenHas("Visiting Team: DHTEAM.DAT"));
  EXPECT_TRUE(ScreenHas("Home Team: PITBAT.DAT"));

  // The visitor's rotation: the second starter listed, then the first; the home team's: the
  // first listed alone.
  PushKey(KeyDown);
  PushKey(KeyEnter);
  PushKey(KeyUp);
  PushKey(KeyEnter);
  PushKey(KeyEsc);
  PushText("O");
  PushKey(KeyEnter);
  PushKey(KeyEsc);
  PushKey(KeyEnter);  // Enter is OK too
  // Two games, the rest as the form offers them: a National League home club of 1987 gives no
  // designated hitter, so the visitor's goes back to the bench.
  PushText("2");
  PushKey(KeyEsc);
  LeaveBothLineups();
  PushKey(KeyEsc);  // the more simulation options as offered
  ASSERT_EQ(LoadPickedTeams(), ShellStep::PlayGame);
  const std::vector<PlayerPickEntry> listed = StarterList(1);
  const RotationRec& rotation = Rotation.RotationTab[FindRotation("DHTEAM.DAT")];
  EXPECT_EQ(rotation.Method, "S2");
  EXPECT_EQ(rotation.Turn, 1);
  EXPECT_EQ(rotation.Starter[1], listed[2].Slot);
  EXPECT_EQ(rotation.Starter[2], listed[1].Slot);
  EXPECT_EQ(rotation.Starter[3], 0);
  EXPECT_EQ(Tally.CurPitcher[1], listed[2].Slot);  // the first pick starts the first game
  EXPECT_EQ(Tally.CurPitcher[2], StarterList(2)[1].Slot);
  EXPECT_EQ(Cfg.RotMethod, "S1");  // the home team's one-man rotation was the last set up
  EXPECT_EQ(Sched.RepeatCount, 2);
  EXPECT_EQ(Sched.GamesToPlay, 2);
  EXPECT_EQ(Cfg.DHRule, "N");
  EXPECT_EQ(Cfg.AutoRunnerRule, "N");
  EXPECT_EQ(Cfg.OptBatOrder[1], "N");
  EXPECT_EQ(Cfg.AutoLineupFlag[1], FalseVal);
  EXPECT_EQ(Sit.DHInUse, FalseVal);
  EXPECT_EQ(Teams.PosCode[9][1], 1);
  EXPECT_EQ(Sit.AutoManager[1], TrueVal);
  EXPECT_EQ(Sit.AutoManager[2], TrueVal);
  EXPECT_FALSE(Disp.DisplayOn);  // quick play: no delay and no pause
  EXPECT_EQ(Cfg.DataPath, Flow.StartDataPath);

  Sched.RepeatGame = 0;
  Sched.GamesPlayed = 0;
  EXPECT_EQ(PlayGame(), AfterGame::MainMenu);
  EXPECT_EQ(Sched.GamesPlayed, 2);
  EXPECT_NE(Tally.Runs[1], Tally.Runs[2]);
  // The second game was started by the rotation's second man.
  EXPECT_EQ(Tally.iyp[1][1], listed[1].Slot);
}

// Runs the program's steps from the main menu until the scripted keys are used up.
void PlayUntilTheKeysRunOut() {
  try {
    RunSteps(ShellStep::MenuLoop);
  } catch (const plat::EndOfInput&) {
    // the headless console has no key left to give
  }
}

TEST_F(TwoTeamRun, TheWholeFlowFromTheMenuThroughTheGames) {
  const std::string lines = testsupport::OwnTempPath("corvantis_twoteam_lines").string() + ".txt";
  std::filesystem::remove(lines);
  Cfg.LineScoreName = lines;
  PushKey(KeyDown);
  PushKey(KeyEnter);  // "T"
  PushKey(KeyEsc);    // the statistics recording form as it stands
  PushKey(KeyEnter);
  PushKey(KeyDown);
  PushKey(KeyEnter);  // DHTEAM at PITBAT
  FirstListedRotations();
  PushText("2");
  PushKey(KeyEsc);    // two games
  LeaveBothLineups();
  PushKey(KeyEsc);    // the more simulation options as offered
  // The menus after the run find no key left and the script ends there.
  PlayUntilTheKeysRunOut();
  const auto written = plat::ReadTextLines(lines);
  ASSERT_TRUE(written.has_value());
  int games = 0;
  for (const std::string& line : *written) games += line.find("  # ") != std::string::npos;
  EXPECT_EQ(games, 2);
  std::filesystem::remove(lines);
}

TEST_F(TwoTeamRun, TheDesignatedHitterAnsweredOnTheForm) {
  PushKey(KeyEnter);
  PushKey(KeyDown);
  PushKey(KeyEnter);
  ASSERT_EQ(PickTeams(), ShellStep::LoadPickedTeams);
  FirstListedRotations();
  // Three games; down to the designated-hitter field and "Y".
  PushText("3");
  for (int k = 0; k < 5; ++k) PushKey(KeyTab);
  PushText("y");
  PushKey(KeyEsc);
  LeaveBothLineups();
  PushKey(KeyEsc);  // the more simulation options as offered
  ASSERT_EQ(LoadPickedTeams(), ShellStep::PlayGame);
  EXPECT_EQ(Sched.RepeatCount, 3);
  EXPECT_EQ(Cfg.DHRule, "Y");
  EXPECT_EQ(Sit.DHInUse, TrueVal);
  for (int32_t slot = 1; slot <= 9; ++slot) EXPECT_NE(Teams.PosCode[slot][2], 1) << slot;
}

TEST_F(TwoTeamRun, LeavingThePickerReturnsToTheMenu) {
  struct Case {
    const char* name;
    void (*script)();
  };
  const Case cases[] = {
      {"ESC on the visitor", [] { PushKey(KeyEsc); }},
      {"F3 on the home team", [] { PushKey(KeyEnter); PushKey(KeyF3); }},
      // F4 gives the folder pane the keys; leaving it without a choice goes back to the team list.
      {"F4, ESC in the folders, then ESC", [] { PushKey(KeyF4); PushKey(KeyEsc); PushKey(KeyEsc); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.script();
    EXPECT_EQ(PickTeams(), ShellStep::MenuLoop);
  }
}

TEST_F(TwoTeamRun, TheFolderAboveIsChosenInTheFolderPane) {
  // F4, then ".." (the first folder entry): the team list shows the folder above the data folder,
  // which holds no team files; ESC leaves.
  PushKey(KeyF4);
  PushKey(KeyEnter);
  PushKey(KeyEsc);
  EXPECT_EQ(PickTeams(), ShellStep::MenuLoop);
  EXPECT_EQ(Browse.BrowseDir, Upper(std::string(CORVANTIS_SOURCE_DIR) + "/tests/fixtures\\"));
}

TEST_F(TwoTeamRun, TeamsArePickedInASubFolder) {
  // From the folder above, the sub-folder of the fixture teams is chosen in the folder pane.
  Cfg.DataPath = std::string(CORVANTIS_SOURCE_DIR) + "/tests/fixtures/";
  SetBrowseFolder();
  ListFolders();
  int32_t entry = 0;
  for (int32_t i = 1; i <= Browse.PickCount; ++i)
    if (Browse.PickList[static_cast<size_t>(i)] == "\xc0\xc4 TWOTEAM") entry = i;
  ASSERT_GT(entry, 0);
  PushKey(KeyF4);
  for (int32_t i = 1; i < entry; ++i) PushKey(KeyDown);
  PushKey(KeyEnter);
  PushKey(KeyEnter);
  PushKey(KeyDown);
  PushKey(KeyEnter);
  ASSERT_EQ(PickTeams(), ShellStep::LoadPickedTeams);
  EXPECT_EQ(Teams.TeamFileName[1], "DHTEAM.DAT");
  EXPECT_EQ(Picked.TeamDir[1].substr(Picked.TeamDir[1].size() - 8), "TWOTEAM\\");
  // Each team is loaded from the folder it was picked in.
  FirstListedRotations();
  PushText("1");
  PushKey(KeyEsc);
  LeaveBothLineups();
  PushKey(KeyEsc);  // the more simulation options as offered
  ASSERT_EQ(LoadPickedTeams(), ShellStep::PlayGame);
  EXPECT_EQ(Teams.League[2], "N");
  EXPECT_EQ(Cfg.DataPath, std::string(CORVANTIS_SOURCE_DIR) + "/tests/fixtures/");
}

TEST_F(TwoTeamRun, AMissingTeamFileAbandonsTheSetUp) {
  Teams.TeamFileName[1] = "NOSUCH.DAT";
  Teams.TeamFileName[2] = "PITBAT.DAT";
  Picked.TeamDir[1] = Picked.TeamDir[2] = Cfg.DataPath;
  PushKey(KeyEnter);  // the alert of the missing file
  EXPECT_EQ(LoadPickedTeams(), ShellStep::AbortLoad);
  EXPECT_EQ(Cfg.DataPath, Flow.StartDataPath);
}

// Playing a manual game again with the same teams: the driver hands over to the pre-game
// steps, which start at the starting pitchers; no starter chosen starts the set-up over.
TEST_F(TwoTeamRun, AManualGamePlayedAgainChoosesItsStartersAgain) {
  InstallShellServices();
  ASSERT_TRUE(GameSetup("DHTEAM", "PITBAT"));
  Cfg.ModeLetter = "M";
  Sit.AutoManager[1] = Sit.AutoManager[2] = FalseVal;
  PushKey(KeyEnter);                    // the visitor's starter: the first listed
  PushKey(KeyDown);
  PushKey(KeyEnter);                    // the home starter: the second listed
  PushText("nn");                       // no designated hitter, no automatic runner
  LeaveBothLineups();
  PushText("NY1");
  PushKey(KeyEsc);                      // the visitor is the person's, delay 1
  PushText("z");                        // the start window
  Shell().PreGame();
  EXPECT_EQ(Tally.CurPitcher[1], StarterList(1)[1].Slot);
  EXPECT_EQ(Tally.CurPitcher[2], StarterList(2)[2].Slot);
  EXPECT_EQ(Sit.AutoManager[1], FalseVal);
  EXPECT_EQ(Sit.AutoManager[2], TrueVal);
  EXPECT_EQ(Disp.DelayLevel, 1);
  EXPECT_TRUE(ScreenHas("Visiting team: Press \"V\" to pop up Strategy window."));

  PushKey(KeyEsc);  // no starter for the visitor
  try {
    Shell().PreGame();
    ADD_FAILURE() << "the game went on without a starter";
  } catch (const ShellJump& jump) {
    EXPECT_EQ(jump.next, ShellStep::TeamPicker);
  }
  InstallShellHost(nullptr);
}

TEST_F(TwoTeamRun, ATeamFileIsViewedFromTheList) {
  // "V" shows the highlighted team file in the file viewer (the script ends while it is open).
  PushText("V");
  try {
    PickTeams();
  } catch (const plat::EndOfInput&) {
  }
  EXPECT_TRUE(ScreenHas("Haddix, Ralph"));
  // ESC leaves the viewer and the list goes on where it was.
  PushText("V");
  PushKey(KeyEsc);
  PushKey(KeyEnter);
  PushKey(KeyDown);
  PushKey(KeyEnter);
  ASSERT_EQ(PickTeams(), ShellStep::LoadPickedTeams);
  EXPECT_EQ(Teams.TeamFileName[1], "DHTEAM.DAT");
  EXPECT_EQ(Teams.TeamFileName[2], "PITBAT.DAT");
}

}  // namespace

namespace {

TEST_F(TwoTeamRun, TheFileKeysOfTheTitleStartTheOutsidePrograms) {
  struct Case {
    const char* name;
    std::function<void()> keys;
    std::string logged;
  };
  const std::string first = plat::ResolvePath(Upper(Cfg.DataPath) + "DHTEAM.DAT");
  const Case cases[] = {
      {"[E]dit", [] { PushText("E"); }, "run: /bin/cat " + first},
      {"[A]ux", [] { PushText("a"); }, "run: /bin/echo " + first},
      // The name field starts with the data folder: cleared, then the new name typed.
      {"[N]ew makes a team file",
       [] {
         PushText("N");
         for (int k = 0; k < 20; ++k) PushKey(KeyDel);
         PushText("NEWTEAM.X\r");
       },
       "run: /bin/cat NEWTEAM.DAT"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Cfg.EditorPath = "/bin/cat ";
    Cfg.AuxProgram = "/bin/echo ";
    plat::headless::Log().clear();
    c.keys();
    PushKey(KeyEsc);
    EXPECT_EQ(PickTeams(), ShellStep::MenuLoop);
    const auto& log = plat::headless::Log();
    EXPECT_NE(std::find(log.begin(), log.end(), c.logged), log.end()) << (log.empty() ? "" : log.back());
  }
}

}  // namespace
