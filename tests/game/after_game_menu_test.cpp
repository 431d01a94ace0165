// The menus after the game, driven by scripted keys on the headless console: where each
// choice of the game-over menu and of the end-of-run menu hands the program over, the reports
// they open, the menu-bar clicks, and the run that nobody is there to answer.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "common/display.h"
#include "common/game_state.h"
#include "common/season_records.h"
#include "common/settings.h"
#include "common/tallies.h"
#include "common/team_tables.h"
#include "common/truth.h"
#include "stats/box_score.h"
#include "game/after_game.h"
#include "game/driver.h"
#include "model/model.h"
#include "game/driver_steps.h"
#include "platform/files.h"
#include "platform/input.h"
#include "platform/platform.h"
#include "shell/game_setup.h"

namespace {

using plat::headless::PushClick;
using plat::headless::PushKey;
using plat::headless::PushText;

bool ScreenHas(const std::string& text) {
  for (const std::string& row : plat::headless::ScreenText())
    if (row.find(text) != std::string::npos) return true;
  return false;
}

// The column of a word on the console's last row (the menu bar), 0 when it is not there.
int32_t MenuBarCol(const std::string& word) {
  const std::vector<std::string> rows = plat::headless::ScreenText();
  const size_t at = rows.back().find(word);
  return at == std::string::npos ? 0 : static_cast<int32_t>(at) + 1;
}

class AfterGameMenu : public ::testing::Test {
 protected:
  void SetUp() override {
    Cfg.DataPath = std::string(CORVANTIS_SOURCE_DIR) + "/tests/fixtures/teams/";
    dir_ = std::filesystem::temp_directory_path() / ("after_game_" + std::to_string(getpid()));
    std::filesystem::create_directories(dir_);
    Cfg.WritePath = dir_.string() + "/";
    Disp.DisplayOn = true;
    Disp.DelayLevel = 0;
    Sched.RepeatCount = 0;
    ASSERT_TRUE(GameSetup("FULL", "NOSTEAL"));
    Sit.WinningTeam = 2;
    Tally.Runs[1] = 1;
    Tally.Runs[2] = 3;
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  std::filesystem::path dir_;
};

TEST_F(AfterGameMenu, ShowsTheWinnerAndTheMenuBar) {
  struct Case {
    const char* name;
    int32_t paused;
    bool continueLine;
  } cases[] = {{"a single game", FalseVal, false}, {"a paused run", TrueVal, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Sit.PauseAfterGame = c.paused;
    PushText("Q");
    EXPECT_EQ(GameOverMenu(), AfterGame::Quit);
    EXPECT_TRUE(ScreenHas("That's the ballgame!"));
    EXPECT_TRUE(ScreenHas("WINNER: '" + Teams.TeamName[2]));
    EXPECT_TRUE(ScreenHas("Select an Option from the Menu Bar below."));
    EXPECT_EQ(ScreenHas("Hit ENTER to continue your simulation."), c.continueLine);
    EXPECT_NE(MenuBarCol(" New  Box  Card  Results  Stats  Doc  Quit "), 0);
  }
}

TEST_F(AfterGameMenu, SingleGameGoesOnToThePlayAgainQuestion) {
  struct Case {
    const char* name;
    std::vector<int> keys;
    AfterGame next;
  } cases[] = {
      {"N, then yes: the same teams again", {'N', 'y', KeyEsc}, AfterGame::SameTeamsAgain},
      {"ENTER, then no: the main menu", {KeyEnter, 'n', KeyEsc}, AfterGame::MainMenu},
      {"a blank, then no: the main menu", {' ', 'N', KeyEsc}, AfterGame::MainMenu},
      {"ESC, then F3 cancels the form: back to the menu, then quit", {KeyEsc, KeyF3, 'q'}, AfterGame::Quit},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(GameSetup("FULL", "NOSTEAL"));
    Sit.WinningTeam = 1;
    Cfg.BoxScoreName = "BOXES.TXT";
    Tally.BatAB[1][1] = 4;
    const std::string starter = Teams.PlayerName[1][1];
    const int32_t position = Teams.PosCode[1][1];
    SwitchPlayers(1, Teams.StaffEnd[1] + 1, 1);  // a pinch hitter in the game, who stayed in
    Teams.PosCode[1][1] = position;
    for (int key : c.keys) PushKey(key);
    EXPECT_EQ(GameOverMenu(), c.next);
    if (c.next == AfterGame::SameTeamsAgain) {
      // The starting lineups back, fresh tallies, the run's names kept.
      EXPECT_EQ(Teams.PlayerName[1][1], starter);
      EXPECT_EQ(Tally.BatAB[1][1], 0);
      EXPECT_EQ(Cfg.BoxScoreName, "BOXES.TXT");
    } else if (c.next == AfterGame::MainMenu) {
      EXPECT_TRUE(Cfg.BoxScoreName.empty());  // the run is reset for the main menu
    } else {
      EXPECT_EQ(Cfg.BoxScoreName, "BOXES.TXT");
    }
  }
}

TEST_F(AfterGameMenu, StoppedRunGoesOnOrEnds) {
  struct Case {
    const char* name;
    int32_t paused, managed, stop;
    std::vector<int> keys;
    AfterGame next;
    bool asked;
    int32_t gamesPlayed;
  } cases[] = {
      // A two-team run pausing after each game plays its next game without a question.
      {"paused: ENTER plays the next game", TrueVal, FalseVal, FalseVal, {KeyEnter}, AfterGame::SameTeamsAgain,
       false, 1},
      {"paused: N plays the next game", TrueVal, FalseVal, FalseVal, {'n'}, AfterGame::SameTeamsAgain, false, 1},
      {"managed: yes goes on to the next game's set-up", FalseVal, TrueVal, FalseVal, {KeyEnter, KeyEnter},
       AfterGame::NextGameSetup, true, 1},
      {"managed: no returns to the main menu", FalseVal, TrueVal, FalseVal, {KeyEnter, 'n'}, AfterGame::MainMenu,
       true, 0},
      {"quit pending: no returns to the main menu", FalseVal, FalseVal, TrueVal, {' ', 'N'}, AfterGame::MainMenu,
       true, 0},
      {"managed: Q counts the game and quits", FalseVal, TrueVal, FalseVal, {'Q'}, AfterGame::Quit, false, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    plat::StartHeadless(25, 80);
    Sched.RepeatCount = 3;
    Sched.RepeatGame = 0;
    Sched.GamesPlayed = 0;
    Sit.PauseAfterGame = c.paused;
    Sit.ManagedGame = c.managed;
    Sit.StopRequested = c.stop;
    Sit.FreshScreen = FalseVal;
    for (int key : c.keys) PushKey(key);
    EXPECT_EQ(GameOverMenu(), c.next);
    EXPECT_EQ(ScreenHas("Want to continue the Simulation? [Y/n]"), c.asked);
    EXPECT_EQ(Sched.GamesPlayed, c.gamesPlayed);
    EXPECT_EQ(Sit.PauseAfterGame, FalseVal);
    if (c.next == AfterGame::SameTeamsAgain || c.next == AfterGame::NextGameSetup) {
      EXPECT_EQ(Sit.FreshScreen, TrueVal);
      EXPECT_EQ(Sit.StopRequested, FalseVal);
    }
  }
}

TEST_F(AfterGameMenu, ReportKeysShowTheirScreensAndTheMenuStays) {
  // "B": the box score in the viewer (ESC leaves it); "R": the standings (any key); "S" without
  // a statistics set: the notice for two seconds; then the menu is still there for "Q".
  PushText("B");
  PushKey(KeyEsc);
  PushText("r");
  PushKey(KeyEnter);
  PushText("S");
  PushText("Q");
  const uint64_t before = plat::NowMs();
  EXPECT_EQ(GameOverMenu(), AfterGame::Quit);
  EXPECT_TRUE(std::filesystem::exists(BoxWorkPath()));
  EXPECT_GE(plat::NowMs() - before, 2000u);
  EXPECT_TRUE(ScreenHas("That's the ballgame!"));  // every report put the menu back
}

TEST_F(AfterGameMenu, AClickOnTheMenuBarTakesItsLetter) {
  const int32_t rows = Geo.ConsoleRows;
  // A click off the bar does nothing; a click on the "Q" of "Quit" quits.
  GameOverMenu();  // draws the bar (nobody answers: back to the main menu)
  const int32_t quitCol = MenuBarCol("Quit");
  ASSERT_NE(quitCol, 0);
  PushClick(5, quitCol);
  PushClick(rows, quitCol);
  EXPECT_EQ(GameOverMenu(), AfterGame::Quit);
  EXPECT_FALSE(plat::EventPending());
}

TEST_F(AfterGameMenu, NobodyAtTheKeyboardGoesBackToTheMainMenu) {
  Cfg.BoxScoreName = "BOXES.TXT";
  EXPECT_EQ(GameOverMenu(), AfterGame::MainMenu);
  EXPECT_EQ(EndOfRun(), AfterGame::MainMenu);
  EXPECT_EQ(Cfg.BoxScoreName, "BOXES.TXT");  // nothing was reset on the way
}

TEST_F(AfterGameMenu, EndOfRunMenuChoices) {
  struct Case {
    const char* name;
    std::vector<int> keys;
    AfterGame next;
    bool reset;
  } cases[] = {
      {"N returns to the main menu", {'n'}, AfterGame::MainMenu, true},
      {"ESC returns to the main menu", {KeyEsc}, AfterGame::MainMenu, true},
      {"a blank returns to the main menu", {' '}, AfterGame::MainMenu, true},
      {"ENTER is no choice here; Q asks for the main menu", {KeyEnter, 'Q'}, AfterGame::Quit, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    plat::StartHeadless(25, 80);
    Sched.GamesPlayed = 3;
    Cfg.BoxScoreName = "BOXES.TXT";
    Dbg.DbgSB = 7;
    for (int key : c.keys) PushKey(key);
    EXPECT_EQ(EndOfRun(), c.next);
    EXPECT_TRUE(ScreenHas("Your 3 game simulation is complete! "));
    EXPECT_TRUE(ScreenHas("Select an Option from the list below."));
    EXPECT_EQ(Dbg.DbgSB, 0);  // the run's diagnostic counters are zeroed
    EXPECT_EQ(Cfg.BoxScoreName.empty(), c.reset);
    EXPECT_FALSE(plat::EventPending());
  }
}

TEST_F(AfterGameMenu, UnattendedRunEndsWithoutAMenu) {
  Cfg.Unattended = "Y";
  Disp.DisplayOn = false;
  PushText("N");  // would be a menu choice; it must stay unread
  EXPECT_EQ(EndOfRun(), AfterGame::ExitProgram);
  EXPECT_TRUE(plat::EventPending());
  EXPECT_FALSE(ScreenHas("simulation is complete"));
}

}  // namespace

namespace {

TEST(TallyScreen, DrawsTheRunsCountersOnAnySize) {
  struct Case {
    const char* name;
    int32_t rows, cols;
    bool reasonNames, lowerRows;
  } cases[] = {{"80 x 25: no reason names, the lower rows fall off", 25, 80, false, false},
               {"102 x 44: everything", 44, 102, true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    plat::StartHeadless(c.rows, c.cols);
    SetGeometry(c.rows, c.cols);
    Dbg = DebugTally{};
    Dbg.TallyE[6] = 3;
    Dbg.TallyPO[6] = 7;
    Dbg.TallyE[4] = 1;
    Dbg.TallyPitChg[4] = 2;
    Dbg.DbgShutouts = 5;
    DrawTallies();
    EXPECT_TRUE(ScreenHas("Pos  ERR  Chances    %Err    %Chances"));
    EXPECT_TRUE(ScreenHas(" 6 : 3  10 "));  // not overwritten by a right-hand line wrapping round
    EXPECT_TRUE(ScreenHas(" 75.0"));   // shortstop: three of the four errors
    EXPECT_TRUE(ScreenHas("Tot: 4  11 "));
    EXPECT_TRUE(ScreenHas("Tot shutouts: 5 "));
    EXPECT_TRUE(ScreenHas("AvgTeamSpeed:"));  // no speeds counted: still drawn
    EXPECT_EQ(ScreenHas("Pitch Count"), c.reasonNames);
    EXPECT_EQ(ScreenHas("Last HR Ctr:"), c.lowerRows);
  }
}

}  // namespace
