// The person's strategy menus on the headless console: the pop-up lists picked by scripted
// keys, the side panels' pointer, the request each panel row switches and the marks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/display.h"
#include "common/game_state.h"
#include "common/settings.h"
#include "common/state.h"
#include "common/team_tables.h"
#include "common/truth.h"
#include "managers/strategy_menus.h"
#include "platform/console.h"
#include "platform/input.h"
#include "platform/platform.h"

namespace {

using plat::headless::PushKey;
using plat::headless::PushText;

constexpr int32_t KeyDown = -80;

// A console row as its glyph codes, one byte a cell.
std::string Row(int32_t row) { return con::RowBytes(row); }

// Row and column count from 1. Each string of ScreenAttrs holds two hex digits a cell, so column
// 19 is read from characters 36 and 37, and "10" there comes back as 16.
int32_t AttrAt(int32_t row, int32_t col) {
  const std::string attrs = plat::headless::ScreenAttrs()[static_cast<size_t>(row - 1)];
  return std::stoi(attrs.substr(static_cast<size_t>(2 * (col - 1)), 2), nullptr, 16);
}

// The names of the requests that are up, in a fixed order, for comparing with a case.
std::string Raised() {
  // The array copies the values at the call, so it shows the requests as they stand at that
  // moment. The two exits are kept in Menus and the rest in Flags, so clearing Flags alone does
  // not lower an exit.
  const std::pair<const char*, int32_t> all[] = {
      {"InfieldTight", Flags.InfieldTight}, {"VisitMound", Flags.VisitMound},
      {"CallBullpen", Flags.CallBullpen},   {"BuntSqueeze", Flags.BuntSqueeze},
      {"HitAndRun", Flags.HitAndRun},       {"PinchHit", Flags.PinchHit},
      {"PlayerSub", Flags.PlayerSub},       {"StealAttempt", Flags.StealAttempt},
      {"IntWalk", Flags.IntWalk},           {"PitchOut", Flags.PitchOut},
      {"PitchAround", Flags.PitchAround},   {"ViewHomeLineup", Flags.ViewHomeLineup},
      {"ViewVisLineup", Flags.ViewVisLineup}, {"SwapPositions", Flags.SwapPositions},
      {"PinchRun", Flags.PinchRun},         {"VMenuExit", Menus.VMenuExit},
      {"HMenuExit", Menus.HMenuExit},
  };
  std::string names;
  // Any value but FalseVal counts as up. A blank goes before each name after the first, so two
  // raised requests read "PinchHit PinchRun" and none reads "". A case that expects one name
  // therefore also proves that nothing else was raised.
  for (const auto& [name, value] : all)
    if (value != FalseVal) names += std::string(names.empty() ? "" : " ") + name;
  return names;
}

// SetUp leaves Flags, Menus and Cfg alone, so the tests that raise requests in a loop clear them
// again for each case.
class StrategyMenus : public ::testing::Test {
 protected:
  void SetUp() override {
    // Both names are padded to 12 characters. The pop-up's title is later expected to end right
    // after the last letter, so the padding has to matter here.
    Teams.TeamName[1] = "87 Alphas   ";
    Teams.TeamName[2] = "87 Betas    ";
    Sit.it = 1;
    Sit.id = 2;
  }
};

// The number handed back counts the separator, while a Down key does not stop on it. At bat with
// the warm-up rule, four Downs from entry 1 reach 5 and a fifth reaches 7. Without the rule the
// bullpen's entry 5 is skipped as well, so four Downs already give 7. In the field entry 6 is the
// separator, so eight Downs end on 10.
TEST_F(StrategyMenus, ThePopUpRaisesThePickedEntrysRequest) {
  struct Case {
    const char* name;
    int32_t side, batting, warmup;
    int32_t downs;       // Down keys before Enter; -1 leaves with ESC
    int32_t chosen;
    const char* raised;
  } cases[] = {
      {"the visitor at bat pinch-hits", 1, 1, FalseVal, 0, 1, "PinchHit"},
      {"the visitor at bat views his own lineup", 1, 1, FalseVal, 2, 3, "ViewVisLineup"},
      {"the home side at bat views the opponent", 2, 2, FalseVal, 3, 4, "ViewVisLineup"},
      {"without the warm-up rule the bullpen call is passed over", 1, 1, FalseVal, 4, 7, "StealAttempt"},
      {"with it the bullpen can be called", 2, 2, TrueVal, 4, 5, "CallBullpen"},
      {"the separator is passed over: a steal", 1, 1, TrueVal, 5, 7, "StealAttempt"},
      {"the visitor in the field visits the mound", 1, 2, FalseVal, 0, 1, "VisitMound"},
      {"the home side in the field views its own line-up", 2, 1, FalseVal, 3, 4, "ViewHomeLineup"},
      {"the home side walks the batter", 2, 1, FalseVal, 5, 7, "IntWalk"},
      {"the infield in", 2, 1, FalseVal, 6, 8, "InfieldTight"},
      {"pitch-around, the defensive list's last entry", 1, 2, FalseVal, 8, 10, "PitchAround"},
      {"ESC leaves without a choice", 1, 1, FalseVal, -1, 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Flags = StrategyFlags{};
    Sit.it = c.batting;
    // The sides are 1 and 2, so taking one from 3 gives the other.
    Sit.id = 3 - c.batting;
    Cfg.WarmupRule = c.warmup;
    // The keys are pushed before the menu is called, because the menu reads them until Enter or
    // ESC and the call would otherwise find no input.
    if (c.downs < 0) PushText("\x1b");
    for (int32_t k = 0; k < c.downs; ++k) PushKey(KeyDown);
    if (c.downs >= 0) PushText("\n");
    // No case expects -5, so a menu that left the number untouched would fail, even in the ESC
    // case, which expects 0.
    int32_t chosen = -5;
    // The side picks the function and the side at bat picks the list, so the visitor's menu with
    // side 2 batting offers the defensive entries.
    if (c.side == 1) VManagerMenu(chosen);
    else HManagerMenu(chosen);
    EXPECT_EQ(chosen, c.chosen);
    EXPECT_EQ(Raised(), c.raised);
  }
}

TEST_F(StrategyMenus, ThePopUpStandsOverItsSideOfTheField) {
  struct Case {
    const char* name;
    int32_t rows, cols, side;
    int32_t titleRow;
    const char* titleAt;  // the top row from the window's left column on
    int32_t leftCol;
  } cases[] = {
      {"the visitor's on 80 x 25", 25, 80, 1, 10, "\xda\xb4\xfe\xb3\xf9\xc3", 8},
      {"the home side's on 102 x 44", 44, 102, 2, 20, "\xda\xb4\xfe\xb3\xf9\xc3", 53},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The console and the geometry get the same size, since the window's place is worked out for
    // the screen it is drawn on. The home side's window starts at column 53 on the wide screen.
    plat::StartHeadless(c.rows, c.cols);
    SetGeometry(c.rows, c.cols);
    PushText("\x1b");
    int32_t chosen = 0;
    if (c.side == 1) VManagerMenu(chosen);
    else HManagerMenu(chosen);
    // The row is read after the menu has returned, so this also relies on the window staying on
    // the screen after ESC.
    const std::string top = Row(c.titleRow);
    EXPECT_EQ(top.substr(static_cast<size_t>(c.leftCol - 1), 6), c.titleAt);
    // The literals are split because a hex escape swallows the hex digits after it: "\xb4"
    // followed directly by 87 would be read as one number.
    EXPECT_NE(top.find(c.side == 1 ? "\xb4" "87 Alphas\xc3" : "\xb4" "87 Betas\xc3"), std::string::npos) << top;
    // The visitor bats: his offensive list, the home side's defensive one.
    EXPECT_NE(Row(c.titleRow + 1).find(c.side == 1 ? " Pinch Hit      " : " Visit Mound    "), std::string::npos);
  }
}

// Rows count from EXIT as 1, and row 7 is the separator. At bat without the warm-up rule five
// Downs go 2, 3, 4, 5, 8. With the rule the fifth stops on 6 and a sixth goes on to 8. In the
// field row 6 is no bullpen call, so the rule makes no difference there.
TEST_F(StrategyMenus, ThePanelsPointerPassesOverTheSeparatorAndAColdBullpen) {
  struct Case {
    const char* name;
    int32_t side, batting, warmup;
    const char* keys;  // U and D, in order
    int32_t row;       // the menu row pointed at afterwards
  } cases[] = {
      {"up from EXIT stays on EXIT", 1, 1, FalseVal, "U", 1},
      {"offense, no warm-up rule: down from 5 to 8", 1, 1, FalseVal, "DDDDD", 8},
      {"offense, no warm-up rule: up from 8 to 5", 2, 2, FalseVal, "DDDDDU", 5},
      {"offense with the warm-up rule stops on the bullpen", 1, 1, TrueVal, "DDDDD", 6},
      {"offense with it: up from 8 to 6", 1, 1, TrueVal, "DDDDDDU", 6},
      {"offense stops at 10", 2, 2, FalseVal, "DDDDDDDDDDDD", 10},
      {"defense: down from 6 to 8", 2, 1, FalseVal, "DDDDDD", 8},
      {"defense: up from 8 to 6", 1, 2, FalseVal, "DDDDDDU", 6},
      {"defense stops at 11", 1, 2, FalseVal, "DDDDDDDDDDDDD", 11},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Sit.it = c.batting;
    Cfg.WarmupRule = c.warmup;
    // Each step starts from the row kept in Menus, so the default state, which points at EXIT, has
    // to be restored before a case's keys are counted.
    Menus = StrategyMenuState{};
    // A blank screen is needed as well, or a pointer left by an earlier case in the same column
    // would fail the check below.
    plat::StartHeadless(25, 80);
    const int32_t col = c.side == 1 ? 14 : 45;
    for (const char* k = c.keys; *k != '\0'; ++k) {
      if (c.side == 1) MovePointer1(std::string(1, *k), 11, col);
      else MovePointer2(std::string(1, *k), 11, col);
    }
    EXPECT_EQ(c.side == 1 ? Menus.VMenuRow : Menus.HMenuRow, c.row);
    // One pointer on the panel, on the row pointed at.
    for (int32_t r = 12; r <= 22; ++r)
      EXPECT_EQ(Row(r)[static_cast<size_t>(col - 1)], r == 11 + c.row ? '\xaf' : ' ') << "row " << r;
  }
}

// The row is set directly, so rows the pointer would never stop on are tried too: the separator at
// 7, and 11 on the offensive list, which ends at 10. In both lists a side's own line-up comes
// before the opponent's.
TEST_F(StrategyMenus, EachPanelRowSwitchesItsRequest) {
  struct Case {
    int32_t side, batting;
    std::vector<const char*> byRow;  // rows 1 to 11; "" where the row switches nothing
  } cases[] = {
      {1, 1, {"VMenuExit", "PinchHit", "PinchRun", "ViewVisLineup", "ViewHomeLineup", "CallBullpen", "",
              "StealAttempt", "BuntSqueeze", "HitAndRun", ""}},
      {2, 2, {"HMenuExit", "PinchHit", "PinchRun", "ViewHomeLineup", "ViewVisLineup", "CallBullpen", "",
              "StealAttempt", "BuntSqueeze", "HitAndRun", ""}},
      {1, 2, {"VMenuExit", "VisitMound", "PlayerSub", "SwapPositions", "ViewVisLineup", "ViewHomeLineup", "",
              "IntWalk", "InfieldTight", "PitchOut", "PitchAround"}},
      {2, 1, {"HMenuExit", "VisitMound", "PlayerSub", "SwapPositions", "ViewHomeLineup", "ViewVisLineup", "",
              "IntWalk", "InfieldTight", "PitchOut", "PitchAround"}},
  };
  // With the rule off, row 6 of the offensive list would switch nothing and the CallBullpen cases
  // would fail.
  Cfg.WarmupRule = TrueVal;
  for (const Case& c : cases) {
    Sit.it = c.batting;
    for (int32_t row = 1; row <= 11; ++row) {
      SCOPED_TRACE("side " + std::to_string(c.side) + " batting " + std::to_string(c.batting) + " row " +
                   std::to_string(row));
      Flags = StrategyFlags{};
      Menus = StrategyMenuState{};
      (c.side == 1 ? Menus.VMenuRow : Menus.HMenuRow) = row;
      if (c.side == 1) SetStratV("T", TrueVal);
      else SetStratH("T", TrueVal);
      EXPECT_EQ(Raised(), c.byRow[static_cast<size_t>(row - 1)]);
      // "F" lowers it again.
      if (c.side == 1) SetStratV("F", TrueVal);
      else SetStratH("F", TrueVal);
      EXPECT_EQ(Raised(), "");
    }
  }
}

TEST_F(StrategyMenus, WithoutTheWarmUpRuleTheBullpenRowSwitchesNothing) {
  Cfg.WarmupRule = FalseVal;
  // Row 6 is the bullpen call just for the side at bat, which SetUp makes the visitors. In the
  // field the same row views a line-up.
  Menus.VMenuRow = 6;
  SetStratV("T", TrueVal);
  EXPECT_EQ(Raised(), "");
}

TEST_F(StrategyMenus, MarksAreShownOrConcealed) {
  plat::StartHeadless(44, 102);
  SetGeometry(44, 102);
  const int32_t r = Geo.OriginRow, k = Geo.OriginCol;
  Sit.it = 1;
  Menus.VMenuRow = 8;  // the visitor's steal
  SetStratV("T", TrueVal);
  // The On mark stands 16 columns from the origin and the Off mark 34, with 1 taken off to index
  // the string. Menu row 8 is at r + 19, the same 11 + n as on the small screen. A switch writes
  // one mark and blanks the other.
  EXPECT_EQ(Row(r + 19)[static_cast<size_t>(k + 16 - 1)], 'x');
  EXPECT_EQ(Row(r + 19)[static_cast<size_t>(k + 34 - 1)], ' ');
  SetStratV("F", TrueVal);
  EXPECT_EQ(Row(r + 19)[static_cast<size_t>(k + 16 - 1)], ' ');
  EXPECT_EQ(Row(r + 19)[static_cast<size_t>(k + 34 - 1)], 'x');
  EXPECT_EQ(Flags.StealAttempt, FalseVal);

  // Concealed: the flag changes the same way, the columns blink and are left blank.
  Menus.HMenuRow = 9;  // the home side's infield in
  const uint64_t before = plat::NowMs();
  SetStratH("T", FalseVal);
  // The headless clock moves by the time slept and not by real time, so the length of the blinking
  // can be compared exactly.
  EXPECT_EQ(plat::NowMs() - before, 240u);
  EXPECT_EQ(Flags.InfieldTight, TrueVal);
  // The home panel lies 31 columns to the right of the visitor's: 16 becomes 47 and 34 becomes 65.
  EXPECT_EQ(Row(r + 20)[static_cast<size_t>(k + 47 - 1)], ' ');
  EXPECT_EQ(Row(r + 20)[static_cast<size_t>(k + 65 - 1)], ' ');
}

TEST_F(StrategyMenus, PrintMenuDrawsThePanelsItems) {
  Cfg.WarmupRule = FalseVal;
  // The list starts one row below and one column right of the given place: row 11, column 14,
  // which is index 13 in the row's string.
  PrintMenu(10, 13, 0, 0, 1);
  EXPECT_EQ(Row(11).substr(13, 22), "  On               Off");
  EXPECT_EQ(Row(12).substr(13, 22), "     EXIT             ");
  EXPECT_EQ(Row(17).substr(13, 22), "     Call Bullpen     ");
  EXPECT_EQ(Row(18).substr(13, 20), std::string(20, '\xc4'));
  EXPECT_EQ(Row(21).substr(13, 22), "     Hit & Run        ");
  // The bullpen call is drawn black on blue while nobody may warm up.
  EXPECT_EQ(AttrAt(17, 19), 16);
  EXPECT_EQ(AttrAt(16, 19), Colors.AttrWindow);
  // The visitors are at bat from SetUp, so the home panel must show the defensive list, which has
  // an entry on row 22 too.
  PrintMenu(10, 44, 0, 0, 2);
  EXPECT_EQ(Row(14).substr(44, 22), "     Substitute       ");
  EXPECT_EQ(Row(22).substr(44, 22), "     Pitch-Around     ");
}

}  // namespace
