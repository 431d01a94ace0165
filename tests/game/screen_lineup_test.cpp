// The panels that follow the batting side: the batter beside the plate, the line score cells,
// the pitch-count share, the batting-order marks and the redraw of the whole game screen.
#include <gtest/gtest.h>

#include <string>

#include "common/display.h"
#include "common/game_state.h"
#include "common/tallies.h"
#include "model/ratings.h"
#include "game/screen_panels.h"
#include "platform/console.h"
#include "platform/platform.h"
#include "screen_support.h"
#include "toolkit/screen.h"

namespace {

std::string Cells(int32_t row, int32_t col, size_t n) {
  return con::RowBytes(row).substr(static_cast<size_t>(col - 1), n);
}
uint8_t AttrAt(int32_t row, int32_t col) { return con::GetCell(row, col).attr; }

class LineupPanels : public ::testing::Test {
 protected:
  void SetUp() override {
    screentest::SetUpGame();
    Disp.DisplayOn = true;
    Disp.DelayLevel = 1;
  }
};

// On 80 x 25 the catcher's label is at (21, 36): the batter's name is on row 20, ending at
// column 36 on the left of the plate or starting at column 42 on its right.
TEST_F(LineupPanels, BatterStandsOnHisSideOfThePlate) {
  struct Case {
    const char* name;
    const char* bats;
    const char* pitcherThrows;
    int32_t col;  // where "Quintero/4" starts
  } const cases[] = {
      {"switch hitter against a left-hander bats right", "S", "L", 27},
      {"switch hitter against a right-hander bats left", "S", "R", 42},
      {"a 'B' is a switch hitter too", "B", "r", 42},
      {"left-handed batter", "L", "L", 42},
      {"right-handed batter", "R", "R", 27},
      {"unknown hand bats right", "", "R", 27},
  };
  for (const auto& c : cases) {
    BatterUp("", "", TrueVal);
    Teams.Hand[4][2] = c.bats;
    Teams.Hand[10][1] = c.pitcherThrows;
    SetBatterSide();
    EXPECT_EQ(Cells(20, c.col, 10), "Quintero/4") << c.name;
    const int32_t other = c.col == 27 ? 42 : 23;
    EXPECT_EQ(Cells(20, other, 14), std::string(14, ' ')) << c.name;
  }
}

TEST_F(LineupPanels, LongNamesAreCutBeforeTheSpeed) {
  Sit.BatterLastName = "Delacroix-Moreau";
  BatterUp(Sit.BatterLastName, "L", FalseVal);
  EXPECT_EQ(Cells(20, 42, 15), "Delacroix-Mo/4 ");
}

TEST_F(LineupPanels, AtQuickPlayTheBatterIsOnlyErased) {
  SetBatterSide();
  ASSERT_EQ(Cells(20, 27, 10), "Quintero/4");
  Disp.DelayLevel = 0;
  SetBatterSide();
  EXPECT_EQ(Cells(20, 23, 14), std::string(14, ' '));
}

TEST_F(LineupPanels, LineScoreMarksTheInningInProgress) {
  const std::string block = "\xDB";  // the full-block glyph of the inning in progress
  struct Case {
    const char* name;
    int32_t battingTeam, runs;
    int32_t row;
    std::string cell;
    int32_t attr;
  } const cases[] = {
      {"visitor batting, one run so far", 1, 1, 3, block + "1", Colors.AttrInput},
      {"visitor batting, none yet", 1, 0, 3, block + " ", Colors.AttrInput},
      {"home half started: the visitor's inning is settled", 2, 1, 3, " 1", Colors.AttrPlain},
      {"a dozen runs print plainly", 1, 12, 3, "12", Colors.AttrInput},
      {"home batting, three runs", 2, 3, 4, block + "3", Colors.AttrInput},
  };
  for (const auto& c : cases) {
    Sit.Inning = 3;
    Sit.ScoreboardInning = 3;
    Sit.it = c.battingTeam;
    Sit.ScreenRuns[1][3] = Sit.ScreenRuns[2][3] = 0;
    Sit.ScreenRuns[c.row - 2][3] = c.runs;
    ScrLineScore(TrueVal, TrueVal);
    EXPECT_EQ(Cells(c.row, 18, 2), c.cell) << c.name;
    EXPECT_EQ(AttrAt(c.row, 18), c.attr) << c.name;
  }
  // The home row's current inning stays empty while the visitor bats.
  Sit.it = 1;
  Sit.ScreenRuns[2][3] = 0;
  ScrLineScore(TrueVal, TrueVal);
  EXPECT_EQ(Cells(4, 18, 2), "  ");
  EXPECT_EQ(Cells(5, 5, 6), "Out: 1");
}

// Once the last out is made no team is at bat: the last inning shows its runs like the others
// (the box score's "011 013 000"), and a home side that did not need its ninth leaves it empty.
TEST_F(LineupPanels, TheFinalLineScoreSettlesTheLastInning) {
  struct Case {
    const char* name;
    int32_t lastHalf;  // the side that batted last
    bool homeBatted;
    std::string visitors, home;
  } const cases[] = {
      {"the home side led after the visitors' ninth", 1, false, " 0 1 1 0 1 3 0 0 0", " 2 0 0 0 3 1 0 0  "},
      {"a walk-off single in the ninth", 2, true, " 0 1 1 0 1 3 0 0 0", " 2 0 0 0 3 1 0 0 1"},
  };
  const int32_t visitors[10] = {0, 0, 1, 1, 0, 1, 3, 0, 0, 0};
  const int32_t home[10] = {0, 2, 0, 0, 0, 3, 1, 0, 0, 1};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Sit.Inning = Sit.ScoreboardInning = 9;
    Sit.it = c.lastHalf;
    for (int32_t k = 1; k <= 9; ++k) {
      Sit.ScreenRuns[1][k] = visitors[k];
      Sit.ScreenRuns[2][k] = c.homeBatted ? home[k] : (k == 9 ? 0 : home[k]);
    }
    ScrLineScore(TrueVal, TrueVal);  // the screen as the last play left it, with a team at bat
    FinalLineScore(c.homeBatted);
    EXPECT_EQ(Cells(3, 14, 18), c.visitors);
    EXPECT_EQ(Cells(4, 14, 18), c.home);
    EXPECT_EQ(AttrAt(3, 30), Colors.AttrPlain);
  }
}

TEST_F(LineupPanels, LineScoreKeepsTheScreenDuringAHomeRun) {
  ScrLineScore(TrueVal, TrueVal);
  Tally.Runs[2] = 4;
  Sit.HomeRunHit = TrueVal;
  Tally.Runs[1] = 9;
  ScrLineScore(FalseVal, FalseVal);
  EXPECT_EQ(Cells(3, 34, 3), "  5");  // not yet the new score
  // A walk-off home run shows at once.
  Tally.Runs[1] = 5;
  Tally.Runs[2] = 7;
  ScrLineScore(FalseVal, FalseVal);
  EXPECT_EQ(Cells(4, 34, 3), "  7");
}

TEST_F(LineupPanels, FatigueShowsThePitchCountShare) {
  // Sixty strikeouts in twenty innings over three games: 300 pitches, 100 a game.
  Teams.DatG[10][1] = 3;
  Teams.DatAbIp[10][1] = 20;
  Teams.DatSO[10][1] = 60;
  Teams.DatH[10][1] = Teams.DatBB[10][1] = 0;
  Teams.StaffGperGS[1] = 3.0f;  // a staff of the lively-ball era
  ASSERT_EQ(PitcherStamina(10, 1), 100);
  struct Case {
    int32_t pitches;
    std::string shown;
  } const cases[] = {{60, "(60%) "}, {105, "(105%)"}, {0, "(0%)  "}};
  for (const auto& c : cases) {
    Tally.PitchCount[1] = c.pitches;
    ShowFatigue();
    EXPECT_EQ(Cells(25, 63, 6), c.shown) << c.pitches;
    EXPECT_EQ(AttrAt(25, 63), Colors.AttrPlain);
  }
}

TEST_F(LineupPanels, QuickPlayDrawsTheOrdersWithoutMarks) {
  Disp.DelayLevel = 0;
  BatOrder();
  for (int32_t slot = 1; slot <= 9; ++slot) {
    EXPECT_EQ(AttrAt(13 + slot, 3), Colors.AttrBox) << slot;
    EXPECT_EQ(AttrAt(13 + slot, 64), Colors.AttrBox) << slot;
  }
  EXPECT_EQ(Cells(14, 3, 15), "CF Okafor     L");
  EXPECT_EQ(Cells(17, 64, 15), "3B Quintero   R");
}

// The eleventh position (a player in the order without a fielding position) has a one-blank
// abbreviation; the panel keeps his name in the column of the others.
TEST_F(LineupPanels, APlayerWithoutAPositionKeepsTheNameColumn) {
  Disp.DelayLevel = 0;
  Teams.PosCode[1][1] = 11;
  BatOrder();
  EXPECT_EQ(Cells(14, 3, 15), "   Okafor     L");
}

TEST_F(LineupPanels, RedrawGameRebuildsTheWholeScreen) {
  Disp.DelayLevel = 0;
  for (int32_t row = 1; row <= 25; ++row) QPrint(row, 1, std::string(80, '#'), 7);
  RedrawGame();
  for (int32_t row = 1; row <= 24; ++row)
    EXPECT_EQ(con::RowBytes(row).find('#'), std::string::npos) << row;
  EXPECT_EQ(Cells(1, 1, 1), "\xD5");
  EXPECT_EQ(Cells(14, 3, 15), "CF Okafor     L");
  EXPECT_EQ(Cells(14, 51, 9), "Whitcombe");
  EXPECT_EQ(Cells(15, 48, 11), "Fairweath/3");
  EXPECT_EQ(Cells(23, 22, 5), ".DAT ");
  EXPECT_EQ(AttrAt(12, 20), static_cast<uint8_t>(ColorAttr(Colors.SchemeFg, Colors.SchemeBg)));
}

}  // namespace
