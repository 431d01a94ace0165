// The status and statistics panels: the pitcher's and batter's lines with and without a
// statistics set, the wide layouts, the game number of a run and the normalisation label.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/display.h"
#include "common/game_state.h"
#include "common/settings.h"
#include "common/tallies.h"
#include "common/truth.h"
#include "game/screen_panels.h"
#include "platform/console.h"
#include "platform/gfx.h"
#include "platform/platform.h"
#include "screen_support.h"

namespace {

std::string Cells(int32_t row, int32_t col, size_t n) {
  return con::RowBytes(row).substr(static_cast<size_t>(col - 1), n);
}

std::vector<std::string> HoleCalls() {
  std::vector<std::string> calls;
  for (const std::string& line : plat::headless::Log())
    if (line.rfind("gfx: GfxTextHole", 0) == 0 || line.rfind("gfx: FillHole", 0) == 0)
      calls.push_back(line);
  return calls;
}

class StatusPanels : public ::testing::Test {
 protected:
  void SetUp() override {
    screentest::SetUpGame();
    Disp.DisplayOn = true;
    Disp.DelayLevel = 1;
    SetGeometry(44, 102);
    plat::StartHeadless(44, 102);
    // The visitors bat against the home starter.
    Sit.it = 1;
    Sit.id = 2;
    Sit.BatterSlot = 4;  // Whitcombe
  }
};

TEST_F(StatusPanels, SingleGameShowsOnlyTheTeamFileLines) {
  gfx::UseRecorder(true);
  Geo.GfxOn = true;
  ShowPlayerStats();
  gfx::UseRecorder(false);
  EXPECT_EQ(Sit.CurSimAB, 0);
  // The batter on the visitors' side at the left, the pitcher at the right.
  EXPECT_EQ(Cells(9, 2, 37), "       G  AB Hit  BB  SO  HR RBI  Avg");
  EXPECT_EQ(Cells(10, 2, 37), ".DAT 140 512 144  44  84  14  64 .281");
  EXPECT_EQ(Cells(9, 63, 39), "       G Inn Hit  BB  SO  W  L  S   ERA");
  EXPECT_EQ(Cells(10, 63, 39), ".DAT  33 221 198  61 187 15  9  0  3.41");
  EXPECT_EQ(Cells(11, 2, 40), std::string(40, ' '));
  // A player new to the team file: no games and no at-bats.
  Teams.DatG[4][1] = 0;
  Teams.DatAbIp[4][1] = 0;
  Teams.DatH[4][1] = 0;
  ShowPlayerStats();
  EXPECT_EQ(Cells(10, 2, 37), ".DAT   -   0   0  44  84  14  64 .000");
  // Holes of two rows, given as hole, left, top, right, bottom.
  EXPECT_EQ(HoleCalls(), (std::vector<std::string>{"gfx: GfxTextHole 7 63 9 101 10",
                                                   "gfx: GfxTextHole 6 2 9 38 10"}));
}

TEST_F(StatusPanels, SeasonLinesIncludeThisGame) {
  Cfg.StatSetName = "SEASON98";
  // The home starter has not yet got an out in the replayed season but gave up a run today.
  Tally.PitER[10][2] = 1;
  Tally.PitH[10][2] = 2;
  Teams.SimG[10][2] = 0;
  Teams.SimW[10][2] = 0;
  Teams.SimAB[4][1] = 300;
  Teams.SimH[4][1] = 90;
  Teams.SimHR[4][1] = 12;
  Teams.SimRBI[4][1] = 40;
  Teams.SimG[4][1] = 80;
  Tally.BatAB[4][1] = 3;
  Tally.BatH[4][1] = 1;
  Tally.BatRBI[4][1] = 2;
  ShowPlayerStats();
  EXPECT_EQ(Sit.CurSimAB, 303);
  EXPECT_EQ(Sit.CurSimH, 91);
  EXPECT_EQ(Sit.CurSimHR, 12);
  EXPECT_EQ(Cells(11, 2, 37), " Sim  81 303  91   0   0  12  42 .300");
  // Nine runs a game over a third of an inning.
  EXPECT_EQ(Cells(11, 63, 39), " Sim   1   0   2   0   0  0  0  0 27.27");
}

TEST_F(StatusPanels, AThousandAtBatsWidenTheBatterPanelForGood) {
  Cfg.StatSetName = "SEASON98";
  Teams.SimAB[4][1] = 998;
  Teams.SimH[4][1] = 300;
  ShowPlayerStats();
  EXPECT_EQ(Sit.WideBatPanel, FalseVal);
  Tally.BatAB[4][1] = 2;
  ShowPlayerStats();
  EXPECT_EQ(Sit.WideBatPanel, TrueVal);
  EXPECT_EQ(Cells(9, 2, 43), "        G   AB  Hit   BB   SO  HR  RBI  Avg");
  EXPECT_EQ(Cells(11, 2, 43), " Sim    1 1000  300    0    0   0    0 .300");
  // Another batter with a short season keeps the wide layout.
  Sit.BatterSlot = 1;
  ShowPlayerStats();
  EXPECT_EQ(Cells(9, 2, 43), "        G   AB  Hit   BB   SO  HR  RBI  Avg");
}

TEST_F(StatusPanels, WidePanelsOnTheStandardConsoleAreCut) {
  SetGeometry(25, 80);
  plat::StartHeadless(25, 80);
  Cfg.StatSetName = "SEASON98";
  Teams.SimSV[10][2] = 100;  // a closer past a hundred saves
  Teams.SimAB[4][1] = 1200;
  ShowPlayerStats();
  EXPECT_EQ(Cells(17, 19, 44), "     G  Inn  Hit   BB   SO   W   L   S   ERA");
  EXPECT_EQ(Cells(18, 19, 3), "DT ");
  EXPECT_EQ(Cells(19, 19, 3), "Sm ");
  EXPECT_EQ(Cells(22, 19, 43), "        G   AB  Hit   BB   SO  HR  RBI  Avg");
}

TEST_F(StatusPanels, GameNumberOfARun) {
  struct Case {
    const char* name;
    bool display;
    int32_t schedule, played, toPlay, repeat;
    int32_t row, col;
    std::string text;
  } const cases[] = {
      {"first of ten two-team games", true, 0, 0, 0, 10, 7, 2, " Game: 1 of 10 "},
      {"schedule run of 162", true, -1, 41, 162, 1, 7, 2, " Game: 42 of 162 "},
      {"quick play without the game screen", false, 0, 4, 0, 10, 1, 1, "Game: 5 of 10 "},
  };
  for (const auto& c : cases) {
    plat::StartHeadless(44, 102);
    Disp.DisplayOn = c.display;
    Sched.ScheduleMode = c.schedule;
    Sched.GamesPlayed = c.played;
    Sched.GamesToPlay = c.toPlay;
    Sched.RepeatCount = c.repeat;
    Sched.SchDate = "06/14/98";
    ShowGameOf();
    EXPECT_EQ(Cells(c.row, c.col, c.text.size() + 1), c.text + " ") << c.name;
    if (c.schedule != 0) {
      EXPECT_EQ(Cells(c.row, c.display ? 92 : 94, 8), "06/14/98") << c.name;
    }
  }
  // A run whose length is not known shows nothing.
  plat::StartHeadless(44, 102);
  Disp.DisplayOn = true;
  Sched.ScheduleMode = -1;
  Sched.GamesToPlay = 0;
  ShowGameOf();
  EXPECT_EQ(Cells(7, 2, 20), std::string(20, ' '));
}

TEST_F(StatusPanels, NormalisationLabel) {
  struct Case {
    const char* code;
    float leagueRate;
    std::string shown;
  } const cases[] = {
      {"V", 0.0f, "NORM YR/L = 1998A"},       {"H", 0.0f, "NORM YR/L = 1998N"},
      {"1927A", 0.0f, "NORM YR/L = 1998N"},  // no league record: the fielding side's season
      {"1927A", 0.021f, "NORM YR/L = 1927A"}, {"N", 0.0f, std::string(17, ' ')},
      {"", 0.0f, std::string(17, ' ')},
  };
  for (const auto& c : cases) {
    plat::StartHeadless(44, 102);
    Cfg.NormCode = c.code;
    Teams.NormHRRate = c.leagueRate;
    ShowNorm();
    EXPECT_EQ(Cells(6, 85, 17), c.shown) << c.code;
  }
}

}  // namespace
