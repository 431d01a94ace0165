// The key commands of a game the computer manages on both sides, driven by scripted keys on
// the headless console and its virtual clock: the pace of a pass with and without a key, the
// quit prompt, standings mode at quick play, the reports, and clicks on the menu bar.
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
#include "common/state.h"
#include "platform/console.h"
#include "managers/strategy_menus.h"
#include "stats/box_score.h"
#include "game/driver_steps.h"
#include "platform/input.h"
#include "platform/platform.h"
#include "stats/stat_set.h"
#include "shell/game_setup.h"
#include "shell/program_entry.h"
#include "toolkit/menubar.h"
#include "toolkit/picture.h"

namespace {

using plat::headless::PushClick;
using plat::headless::PushKey;
using plat::headless::PushText;

bool ScreenHas(const std::string& text) {
  for (const std::string& row : plat::headless::ScreenText())
    if (row.find(text) != std::string::npos) return true;
  return false;
}

class KeyCommandsPass : public ::testing::Test {
 protected:
  void SetUp() override {
    Cfg.DataPath = std::string(CORVANTIS_SOURCE_DIR) + "/tests/fixtures/teams/";
    dir_ = std::filesystem::temp_directory_path() / ("key_commands_" + std::to_string(getpid()));
    std::filesystem::create_directories(dir_);
    Cfg.WritePath = dir_.string() + "/";
    ASSERT_TRUE(GameSetup("FULL", "NOSTEAL"));
    Disp.DisplayOn = true;
    Disp.DelayLevel = 0;
    Cfg.PauseGame = Cfg.PauseDate = "N";
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  // Runs the step and measures how long it kept the game waiting on the virtual clock.
  PassStep Run(uint64_t& waitedMs) {
    const uint64_t before = plat::NowMs();
    const PassStep next = KeyCommands();
    waitedMs = plat::NowMs() - before;
    return next;
  }

  std::filesystem::path dir_;
};

TEST_F(KeyCommandsPass, ThePaceOfAPass) {
  struct Case {
    const char* name;
    int32_t delay;
    const char* keys;  // typed before the step
    uint64_t waited;
  } cases[] = {
      {"no key at quick play: no wait", 0, "", 0},
      {"no key: DelayLevel seconds", 3, "", 3000},
      {"an unknown key: 800 ms a level", 2, "x", 1600},
      {"a key at quick play: no wait", 0, "x", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Disp.DelayLevel = c.delay;
    PushText(c.keys);
    uint64_t waited = 0;
    EXPECT_EQ(Run(waited), PassStep::Managing);
    EXPECT_EQ(waited, c.waited);
    EXPECT_FALSE(plat::EventPending());
  }
}

TEST_F(KeyCommandsPass, QuitPrompt) {
  // Any other key after "Q" lets the game go on: the pass starts again at the introduction.
  PushText("Qx");
  uint64_t waited = 0;
  EXPECT_EQ(Run(waited), PassStep::Introduction);
  EXPECT_FALSE(plat::EventPending());  // the prompt took the second key

  struct Case {
    const char* name;
    const char* keys;
    ShellStep next;
  } cases[] = {{"Q twice ends the program", "QQ", ShellStep::Exit},
               {"Q then N returns to the main menu", "qn", ShellStep::MenuLoop}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PushText(c.keys);
    try {
      KeyCommands();
      ADD_FAILURE() << "the game went on";
    } catch (const ShellJump& jump) {
      EXPECT_EQ(jump.next, c.next);
    }
  }

  // Without the options, "Q" is no command.
  Cfg.NoOptions = "Y";
  PushText("Q");
  EXPECT_EQ(Run(waited), PassStep::Managing);
  EXPECT_FALSE(plat::EventPending());
}

TEST_F(KeyCommandsPass, StandingsModeAtQuickPlay) {
  Season.Standings.resize(3);
  Season.Standings[1].Team = Teams.TeamName[1];
  Season.Standings[2].Team = Teams.TeamName[2];
  uint64_t waited = 0;
  PushText("t");
  Run(waited);
  EXPECT_FALSE(Disp.DisplayOn);
  EXPECT_TRUE(ScreenHas("Standings"));
  PushText("T");
  Run(waited);
  EXPECT_TRUE(Disp.DisplayOn);
  EXPECT_FALSE(ScreenHas("Standings"));

  // Not above quick play.
  Disp.DelayLevel = 1;
  PushText("T");
  Run(waited);
  EXPECT_TRUE(Disp.DisplayOn);
}

TEST_F(KeyCommandsPass, StandingsModeIsRefusedWhileARunPauses) {
  Cfg.PauseGame = "Y";
  PushText("T");
  PushKey(KeyEnter);  // takes the pop-up down
  uint64_t waited = 0;
  Run(waited);
  EXPECT_TRUE(Disp.DisplayOn);
  EXPECT_FALSE(plat::EventPending());

  // On a larger console the notice stands where the field's layout puts it: (18, 12) shifted by
  // the screen origin (10, 11).
  plat::StartHeadless(44, 102);
  SetGeometry(44, 102);
  PushText("T");
  EXPECT_THROW(Run(waited), plat::EndOfInput);  // the notice waits for its key
  EXPECT_EQ(con::RowBytes(28).find("Can't switch to Standings Mode"), size_t{23 - 1});  // column 23
}

TEST_F(KeyCommandsPass, ReportsAndMenuBarClicks) {
  uint64_t waited = 0;
  // "R" without standings does nothing (no key is waited for).
  PushText("R");
  EXPECT_EQ(Run(waited), PassStep::Managing);
  // "B": the box score so far, written and shown in the viewer until ESC.
  PushText("B");
  PushKey(KeyEsc);
  EXPECT_EQ(Run(waited), PassStep::Managing);
  EXPECT_TRUE(std::filesystem::exists(BoxWorkPath()));
  EXPECT_FALSE(plat::EventPending());

  // A click off the menu bar is no command; on the bar the letter under the pointer is the key.
  Disp.DelayLevel = 1;
  PushClick(5, 10);
  EXPECT_EQ(Run(waited), PassStep::Managing);
  EXPECT_EQ(waited, 800u);  // the tail of the step still runs
  PutMenuBar(0);  // the game screen's bar: " Options  Box  Card  Results  Toggle Display  Quit "
  const std::vector<std::string> rows = plat::headless::ScreenText();
  const size_t quit = rows.back().find("Quit");
  ASSERT_NE(quit, std::string::npos) << rows.back();
  PushClick(Geo.ConsoleRows, static_cast<int32_t>(quit) + 1);
  PushText("x");  // answers the quit prompt: the game goes on
  EXPECT_EQ(Run(waited), PassStep::Introduction);
}

}  // namespace

namespace {

// A pass with the visitor managed by a person: the keys that leave the loop, the player's
// card of a click on a batting order, and the quit prompt.
class StrategyLoop : public ::testing::Test {
 protected:
  void SetUp() override {
    Cfg.DataPath = std::string(CORVANTIS_SOURCE_DIR) + "/tests/fixtures/teams/";
    ASSERT_TRUE(GameSetup("FULL", "NOSTEAL"));
    Disp.DisplayOn = true;
    Sit.AutoManager[1] = FalseVal;
    Sit.AutoManager[2] = TrueVal;
    Sit.ViewBoxScore = Sit.ViewDoc = Sit.ViewScoreCard = FalseVal;
  }
};

TEST_F(StrategyLoop, KeysThatEndTheInputStep) {
  struct Case {
    const char* name;
    const char* keys;
    PassStep next;
    int32_t box, doc, card;
  } cases[] = {
      {"Enter", "\n", PassStep::Managing, 0, 0, 0},
      {"a blank, after a key that is no command", "z ", PassStep::Managing, 0, 0, 0},
      {"B asks for the box score", "b", PassStep::Managing, TrueVal, 0, 0},
      {"D asks for the documentation", "D", PassStep::Managing, 0, TrueVal, 0},
      {"C asks for the score card", "c", PassStep::Managing, 0, 0, TrueVal},
      {"Q, then any other key: the pass starts again", "qx", PassStep::Introduction, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Sit.ViewBoxScore = Sit.ViewDoc = Sit.ViewScoreCard = FalseVal;
    PushText(c.keys);
    EXPECT_EQ(KeyCommands(), c.next);
    EXPECT_EQ(Sit.ViewBoxScore, c.box);
    EXPECT_EQ(Sit.ViewDoc, c.doc);
    EXPECT_EQ(Sit.ViewScoreCard, c.card);
    EXPECT_FALSE(plat::EventPending());
  }
}

TEST_F(StrategyLoop, AClickOnABattingOrderShowsThePlayersCard) {
  const int32_t rows = Geo.ConsoleRows, cols = Geo.ConsoleCols;
  struct Case {
    const char* name;
    int32_t row, col;
    bool card;
    int32_t slot, team;
  } cases[] = {
      {"the visitor's first row is batting slot 1", rows - 11, 10, true, 1, 1},
      {"the home box's last row is batting slot 9", rows - 3, cols - 10, true, 9, 2},
      {"the header row of the box opens no card", rows - 12, 10, false, 0, 0},
      {"the bottom border opens no card", rows - 2, 10, false, 0, 0},
      {"the box's left border opens no card", rows - 8, 2, false, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    plat::StartHeadless(25, 80);
    PushClick(c.row, c.col);
    // With a card open the next key only closes it: "B" asks for nothing, Enter ends the step.
    PushText("b\n");
    EXPECT_EQ(KeyCommands(), PassStep::Managing);
    EXPECT_EQ(Sit.ViewBoxScore, c.card ? FalseVal : TrueVal);
    Sit.ViewBoxScore = FalseVal;
    EXPECT_FALSE(ScreenHas(".DAT File"));  // a card is closed again by its key
  }
}

TEST_F(StrategyLoop, ThePlayersCardShowsHisTeamFileLine) {
  const int32_t rows = Geo.ConsoleRows;
  Teams.DatAbIp[1][1] = 500;
  Teams.DatH[1][1] = 150;
  Teams.DatHR[1][1] = 21;
  Teams.DatG[1][1] = 140;
  PushClick(rows - 11, 10);
  EXPECT_THROW(KeyCommands(), plat::EndOfInput);  // the card waits for its key
  EXPECT_TRUE(ScreenHas(Teams.PlayerName[1][1]));
  EXPECT_TRUE(ScreenHas(".DAT File"));
  EXPECT_TRUE(ScreenHas(" Avg    G    AB  Hit   2B  3B  HR  RBI   BB   SO S  SB  CS"));
  EXPECT_TRUE(ScreenHas(".300  140   500  150"));
}

TEST_F(StrategyLoop, OnALargerConsoleTheCardStandsOverTheField) {
  plat::StartHeadless(44, 102);
  SetGeometry(44, 102);
  PushClick(Geo.ConsoleRows - 11, 10);
  EXPECT_THROW(KeyCommands(), plat::EndOfInput);
  // The field's layout is shifted by the screen origin (10, 11): the card's corner at (18, 20).
  EXPECT_EQ(con::RowBytes(18)[19], '\xda');
  EXPECT_NE(con::RowBytes(19).find(".DAT File"), std::string::npos);
}

TEST_F(StrategyLoop, WithASetTheCardShowsHisSeasonPlusThisGame) {
  const int32_t rows = Geo.ConsoleRows;
  Cfg.StatSetName = "CARD";
  const int32_t ref = Teams.RefPtr[1][1];
  BatStatRec season;
  season.Key = MakeStatKey(1, Teams.OrigName[ref][1]);
  season.G = 9;
  season.AB = 30;
  season.H = 9;
  season.Doubles = 2;
  season.HR = 1;
  season.BB = 4;
  season.HBP = 1;
  season.SF = 2;
  StatSet.BatStats.assign(3, BatStatRec{});
  StatSet.BatStats[1] = season;
  StatSet.BatStats[2].Key = std::string(StatKeyLength, 'Z');
  StatCount(StatSet.BatStats) = 2;
  // Two for four today.
  Tally.BatAB[ref][1] = 4;
  Tally.BatH[ref][1] = 2;
  PushClick(rows - 11, 10);
  EXPECT_THROW(KeyCommands(), plat::EndOfInput);
  EXPECT_TRUE(ScreenHas("Sim Stats"));
  EXPECT_TRUE(ScreenHas(" Avg    G    AB  Hit   2B  3B  HR  RBI   BB   SO    SB  CS"));
  // Season plus this game: 11 for 34 in 10 games.
  EXPECT_TRUE(ScreenHas(".324   10    34   11    2   0   1    0    4    0"));
  EXPECT_TRUE(ScreenHas("   TB   SH   SF   HB GIDP    OB   SLG  HR%   OPS  TAvg RC/27"));
  // The season alone: 14 total bases; on base 14 of 35, slugging 14 of 30.
  EXPECT_TRUE(ScreenHas("   14    0    2    1    0  .400  .467  3.3  .867  .905"));
}

TEST_F(StrategyLoop, ASeasonAverageOfAThousandShowsAsNineNineNine) {
  Cfg.StatSetName = "CARD";
  const int32_t ref = Teams.RefPtr[1][1];
  StatSet.BatStats.assign(2, BatStatRec{});
  StatSet.BatStats[1].Key = MakeStatKey(1, Teams.OrigName[ref][1]);
  StatSet.BatStats[1].AB = StatSet.BatStats[1].H = 3;
  StatCount(StatSet.BatStats) = 1;
  PushClick(Geo.ConsoleRows - 11, 10);
  EXPECT_THROW(KeyCommands(), plat::EndOfInput);
  EXPECT_TRUE(ScreenHas(".999    1     3    3"));
}

}  // namespace

namespace {

// Both sides managed by people, the visitor at bat: the pop-up menus, and the side panels used
// when the two conceal their strategy from each other.
class TwoPeople : public ::testing::Test {
 protected:
  void SetUp() override {
    Cfg.DataPath = std::string(CORVANTIS_SOURCE_DIR) + "/tests/fixtures/teams/";
    ASSERT_TRUE(GameSetup("FULL", "NOSTEAL"));
    Disp.DisplayOn = true;
    Sit.AutoManager[1] = Sit.AutoManager[2] = FalseVal;
    Sit.it = 1;
    Sit.id = 2;
    Sit.ViewBoxScore = Sit.ViewDoc = Sit.ViewScoreCard = FalseVal;
    Cfg.WarmupRule = FalseVal;
  }
  // The requests and reports raised, in a fixed order.
  static std::string Raised() {
    const std::pair<const char*, int32_t> all[] = {
        {"PinchHit", Flags.PinchHit},       {"StealAttempt", Flags.StealAttempt},
        {"BuntSqueeze", Flags.BuntSqueeze}, {"CallBullpen", Flags.CallBullpen},
        {"VisitMound", Flags.VisitMound},   {"IntWalk", Flags.IntWalk},
        {"PitchOut", Flags.PitchOut},       {"ViewBoxScore", Sit.ViewBoxScore},
        {"ViewDoc", Sit.ViewDoc},
    };
    std::string names;
    for (const auto& [name, value] : all)
      if (value != FalseVal) names += std::string(names.empty() ? "" : " ") + name;
    return names;
  }
};

TEST_F(TwoPeople, SidePanelKeys) {
  Flow.ShowStrategy = FalseVal;
  // The visitor's EXIT is switched on with W (up to EXIT) and A; the home side's with 8 and 4.
  struct Case {
    const char* name;
    int32_t warmup;
    const char* keys;
    const char* raised;
  } cases[] = {
      {"both finish at once", FalseVal, "SA5" "4", ""},
      {"the visitor steals (down over the separator), home pitches out", FalseVal,
       "SXXXXXA" "WWWWWA" "5" "222222224" "888888884", "StealAttempt PitchOut"},
      {"D switches the pointed item off again, not the documentation", FalseVal,
       "SXXXXXXADWWWWWWA5" "4", ""},
      {"with the warm-up rule the bullpen row stops the pointer", TrueVal, "SXXXXXAWWWWWA54",
       "CallBullpen"},
      {"ESC finishes nobody while the other side is a person's; Enter leaves no open panel", FalseVal,
       "S\x1b\n" "A5\x1b\n" "4", ""},
      {"the home side's defence: intentional walk is two rows below the separator", FalseVal,
       "SA" "52222224" "8888884", "IntWalk"},
      {"B leaves the loop with a panel open", FalseVal, "S5XB", "ViewBoxScore"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    plat::StartHeadless(25, 80);
    Flags = StrategyFlags{};
    Sit.ViewBoxScore = FalseVal;
    Cfg.WarmupRule = c.warmup;
    PushText(c.keys);
    EXPECT_EQ(KeyCommands(), PassStep::Managing);
    EXPECT_EQ(Raised(), c.raised);
    EXPECT_FALSE(plat::EventPending());
    // Every panel is closed again when the step ends.
    EXPECT_FALSE(ScreenHas("Offense"));
    EXPECT_FALSE(ScreenHas("Defense"));
  }
}

TEST_F(TwoPeople, ThePanelsStandOnEachSideWithTheirFooters) {
  Flow.ShowStrategy = FalseVal;
  PushText("S5");
  EXPECT_THROW(KeyCommands(), plat::EndOfInput);
  const std::vector<std::string> rows = plat::headless::ScreenText();
  EXPECT_NE(rows[9].find("Offense"), std::string::npos) << rows[9];
  EXPECT_NE(rows[9].find("Defense"), std::string::npos) << rows[9];
  EXPECT_NE(rows[22].find("W\\X   A-D"), std::string::npos) << rows[22];  // the visitor's, row 23
  EXPECT_NE(rows[23].find("8|2   4-6"), std::string::npos) << rows[23];  // the home side's, row 24
  EXPECT_NE(rows[10].find("On               Off"), std::string::npos);
}

TEST_F(TwoPeople, ThePictureWindowHasAHoleUnderEachOpenPanel) {
  Flow.ShowStrategy = FalseVal;
  plat::StartHeadless(44, 102);
  SetGeometry(44, 102);
  Geo.GfxOn = true;
  // The visitor has finished (his panel closed again), the home panel is open.
  PushText("SA5");
  EXPECT_THROW(KeyCommands(), plat::EndOfInput);
  EXPECT_FALSE(Pic.HoleOpen[17]);
  EXPECT_TRUE(Pic.HoleOpen[18]);
  ResetPictureHoles();
  // Both finish: no hole is left open.
  PushText("SA54");
  EXPECT_EQ(KeyCommands(), PassStep::Managing);
  EXPECT_FALSE(Pic.HoleOpen[17]);
  EXPECT_FALSE(Pic.HoleOpen[18]);
}

TEST_F(TwoPeople, PopUpMenus) {
  Flow.ShowStrategy = TrueVal;
  constexpr int32_t Down = -80;
  // A play keeps the loop open for the other person; Enter ends it.
  PushText("V");
  for (int32_t k = 0; k < 4; ++k) PushKey(Down);  // over the cold bullpen and the separator
  PushText("\n");
  PushText("H");
  for (int32_t k = 0; k < 5; ++k) PushKey(Down);
  PushText("\n\n");
  EXPECT_EQ(KeyCommands(), PassStep::Managing);
  EXPECT_EQ(Raised(), "StealAttempt IntWalk");
  EXPECT_FALSE(plat::EventPending());

  // An action is carried out at once: the loop ends without Enter.
  Flags = StrategyFlags{};
  PushText("H\n");
  EXPECT_EQ(KeyCommands(), PassStep::Managing);
  EXPECT_EQ(Raised(), "VisitMound");
  EXPECT_FALSE(ScreenHas("Visit Mound"));  // the menu's rectangle is put back

  // Leaving a menu without a choice leaves the loop running.
  Flags = StrategyFlags{};
  PushText("V\x1b\n");
  EXPECT_EQ(KeyCommands(), PassStep::Managing);
  EXPECT_EQ(Raised(), "");
  EXPECT_FALSE(plat::EventPending());

  // With the computer managing the home side, any use of the visitor's menu ends the step;
  // "H" is no key of his.
  Sit.AutoManager[2] = TrueVal;
  PushText("H" "V\x1b");
  EXPECT_EQ(KeyCommands(), PassStep::Managing);
  EXPECT_FALSE(plat::EventPending());
}

}  // namespace
