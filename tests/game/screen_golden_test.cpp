// Golden game screens: the field with fielders and runners, both batting orders with a
// substitution, the line score past the tenth inning, the statistics lines, the batter beside
// the plate and the inning summary, at 80 x 25 and at 102 x 44.
#include <gtest/gtest.h>

#include "common/display.h"
#include "common/game_state.h"
#include "common/settings.h"
#include "game/screen_panels.h"
#include "platform/console.h"
#include "platform/platform.h"
#include "screen_support.h"
#include "toolkit/screen.h"
#include "toolkit/windows.h"

namespace {

// The game screen as the driver builds it in the middle of a half-inning.
void DrawGameScreen() {
  const auto scheme = static_cast<uint8_t>(ColorAttr(Colors.SchemeFg, Colors.SchemeBg));
  for (int32_t row = 1; row <= con::Rows(); ++row) {
    con::FillChar(row, 1, con::Cols(), ' ');
    con::FillAttr(row, 1, con::Cols(), scheme);
  }
  ScrLineScore(TrueVal, TrueVal);
  // The foul-line dots come once per game, before the statistics lines of the first batter.
  if (Geo.ConsoleRows == 25 && Geo.ConsoleCols == 80) {
    const int32_t r = Geo.CenterRow + 5;
    PlotDot(r, Geo.CenterCol - 10);
    PlotDot(r, Geo.CenterCol + 8);
    PlotDot(r + 1, Geo.CenterCol - 7);
    PlotDot(r + 1, Geo.CenterCol + 5);
    if (Cfg.StatSetName.empty()) {
      PlotDot(r + 2, Geo.CenterCol - 4);
      PlotDot(r + 2, Geo.CenterCol + 2);
    }
  }
  ShowPlayerStats();
  Defens(0);
  BatOrder();
  BaseRunners();
  SetBatterSide();
  ShowFatigue();
}

void InningSummaryBox() {
  DispWindow(Geo.OriginRow + 7, Geo.OriginCol + 30, Geo.OriginRow + 19, Geo.OriginCol + 53,
             Colors.AttrWindow, "Inning Summary", "", 0, 0, 0);
  InningSummary(Geo.OriginRow + 9, Geo.OriginCol + 34);
}

class GoldenScreen : public ::testing::Test {
 protected:
  void SetUp() override {
    screentest::SetUpGame();
    Disp.DisplayOn = true;
    Disp.DelayLevel = 1;
  }
  void Console(int32_t rows, int32_t cols) {
    SetGeometry(rows, cols);
    plat::StartHeadless(rows, cols);
  }
};

TEST_F(GoldenScreen, StandardConsole) {
  DrawGameScreen();
  screentest::ExpectScreen("game_80x25");
}

TEST_F(GoldenScreen, StandardConsoleWithASeasonBeingRecorded) {
  Cfg.StatSetName = "SEASON98";
  Teams.SimG[4][2] = 99;
  Teams.SimAB[4][2] = 371;
  Teams.SimH[4][2] = 110;
  Teams.SimHR[4][2] = 17;
  Teams.SimIP[10][1] = 180.6667f;
  Teams.SimPitER[10][1] = 70;
  Teams.SimW[10][1] = 12;
  DrawGameScreen();
  screentest::ExpectScreen("game_stats_80x25");
}

TEST_F(GoldenScreen, LargeConsoleWithTheInningSummary) {
  Console(44, 102);
  DrawGameScreen();
  screentest::ExpectScreen("game_102x44");
  Sit.HalfInnRuns = 2;
  Sit.HalfInnHits = 3;
  Sit.HalfInnErrors = 1;
  Sit.HalfInnLOB = 2;
  InningSummaryBox();
  screentest::ExpectScreen("summary_102x44");
}

}  // namespace
