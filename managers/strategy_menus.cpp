// The person's strategy menus (see strategy_menus.h): which request each item raises, the
// pop-up lists, and the side panels with their pointer and On/Off marks.
#include "managers/strategy_menus.h"

#include <string>
#include <vector>

#include "common/display.h"
#include "common/game_state.h"
#include "common/settings.h"
#include "common/team_tables.h"
#include "common/text.h"
#include "common/truth.h"
#include "platform/console.h"
#include "platform/platform.h"
#include "toolkit/format.h"
#include "toolkit/pickers.h"
#include "toolkit/screen.h"
#include "toolkit/windows.h"

// Keeps the pointer rows and exit flags of both sides between calls: MovePointer changes a row,
// and a later SetStrat reads it to decide which request to switch.
StrategyMenuState Menus;

namespace {

// Byte C4 draws a horizontal line in the DOS character set. The 27 matches the width of the pop-up
// texts.
const std::string Separator27(27, '\xc4');
const std::string Separator20(20, '\xc4');

// The index is the entry number that PopupRequest switches on, so both must be reordered together.
// The nullptr only holds the separator's place; ManagerMenu must substitute Separator27 there,
// because a std::string cannot be built from a null pointer.
const char* const OffensePopup[OffenseEntries + 1] = {
    "",
    " Pinch Hit                 ",
    " Pinch Run                 ",
    " View Lineup               ",
    " View Opponent             ",
    " Call Bullpen              ",
    nullptr,
    " Steal                     ",
    " Bunt/Squeeze              ",
    " Hit and Run               ",
};

const char* const DefensePopup[DefenseEntries + 1] = {
    "",
    " Visit Mound               ",
    " Player Substitution       ",
    " Swap Positions            ",
    " View Line-up              ",
    " View Opponent             ",
    nullptr,
    " Intentional Walk          ",
    " Infield Tight             ",
    " Pitch-Out                 ",
    " Pitch-Around              ",
};

// The panels open with an EXIT row that the pop-ups lack, so each request sits one number higher
// here: Steal is pop-up entry 7 but panel row 8.
constexpr int32_t OffensePanelRows = 10;
constexpr int32_t DefensePanelRows = 11;
constexpr int32_t PanelSeparator = 7;
constexpr int32_t PanelBullpenRow = 6;

// Indexed by panel row, in step with the cases of PanelRequest; PrintMenu replaces the nullptr at
// PanelSeparator with a drawn line.
const char* const OffensePanel[OffensePanelRows + 1] = {
    "",
    "     EXIT             ",
    "     Pinch Hit        ",
    "     Pinch Run        ",
    "     View Line-up     ",
    "     View Opponent    ",
    "     Call Bullpen     ",
    nullptr,
    "     Steal            ",
    "     Bunt/Squeeze     ",
    "     Hit & Run        ",
};

const char* const DefensePanel[DefensePanelRows + 1] = {
    "",
    "     EXIT             ",
    "     Visit Mound      ",
    "     Substitute       ",
    "     Swap Positions   ",
    "     View Line-up     ",
    "     View Opponent    ",
    nullptr,
    "     Intent. Walk     ",
    "     Infield In       ",
    "     Pitch-Out        ",
    "     Pitch-Around     ",
};

bool WarmupOn() { return Cfg.WarmupRule != FalseVal; }

// The lineup view of the side's own team and of its opponent.
int32_t* OwnView(int32_t side) { return side == 1 ? &Flags.ViewVisLineup : &Flags.ViewHomeLineup; }
int32_t* OpponentView(int32_t side) { return side == 1 ? &Flags.ViewHomeLineup : &Flags.ViewVisLineup; }

// The request of a pop-up entry; nullptr for the separator (and any other number).
int32_t* PopupRequest(int32_t side, bool offense, int32_t entry) {
  if (offense) {
    switch (entry) {
      case 1: return &Flags.PinchHit;
      case 2: return &Flags.PinchRun;
      case 3: return OwnView(side);
      case 4: return OpponentView(side);
      case 5: return &Flags.CallBullpen;
      case 7: return &Flags.StealAttempt;
      case 8: return &Flags.BuntSqueeze;
      case 9: return &Flags.HitAndRun;
      default: return nullptr;
    }
  }
  // The same number means something else on defense: entry 4 is the opponent's lineup on offense
  // but the side's own lineup here.
  switch (entry) {
    case 1: return &Flags.VisitMound;
    case 2: return &Flags.PlayerSub;
    case 3: return &Flags.SwapPositions;
    case 4: return OwnView(side);
    case 5: return OpponentView(side);
    case 7: return &Flags.IntWalk;
    case 8: return &Flags.InfieldTight;
    case 9: return &Flags.PitchOut;
    case 10: return &Flags.PitchAround;
    default: return nullptr;
  }
}

// What a panel row switches: the side's exit on row 1, else its request; nullptr for the
// separator and, without the warm-up rule, the bullpen call.
int32_t* PanelRequest(int32_t side, bool offense, int32_t row) {
  // Tested before the offense split because row 1 is the exit in both panels.
  if (row == 1) return side == 1 ? &Menus.VMenuExit : &Menus.HMenuExit;
  if (offense) {
    switch (row) {
      case 2: return &Flags.PinchHit;
      case 3: return &Flags.PinchRun;
      case 4: return OwnView(side);
      case 5: return OpponentView(side);
      // With the rule off, nullptr makes SetStrat leave the bullpen flag as it is, even if the
      // side's row stands at 6.
      case 6: return WarmupOn() ? &Flags.CallBullpen : nullptr;
      case 8: return &Flags.StealAttempt;
      case 9: return &Flags.BuntSqueeze;
      case 10: return &Flags.HitAndRun;
      default: return nullptr;
    }
  }
  switch (row) {
    case 2: return &Flags.VisitMound;
    case 3: return &Flags.PlayerSub;
    case 4: return &Flags.SwapPositions;
    case 5: return OwnView(side);
    case 6: return OpponentView(side);
    case 8: return &Flags.IntWalk;
    case 9: return &Flags.InfieldTight;
    case 10: return &Flags.PitchOut;
    case 11: return &Flags.PitchAround;
    default: return nullptr;
  }
}

// Shows the offense list when the side is the one in Sit.it, otherwise the defense list, and
// raises the flag of the picked entry. It can only set a request; clearing one goes through
// SetStrat.
void ManagerMenu(int32_t side, int32_t& chosen) {
  const bool offense = Sit.it == side;
  const int32_t count = offense ? OffenseEntries : DefenseEntries;
  // Element 0 is a blank filler, so the picker's index equals the entry number.
  std::vector<std::string> items(1);
  for (int32_t e = 1; e <= count; ++e) {
    std::string text = e == MenuSeparator ? Separator27 : (offense ? OffensePopup[e] : DefensePopup[e]);
    // Without the warm-up rule nobody can be started throwing: the bullpen call is shown but
    // cannot be picked.
    if (offense && e == 5 && !WarmupOn()) text = "%" + text;
    items.push_back(PadRight(text, PickEntryLength));
  }
  // The defense window is one row taller for its extra entry: offense covers rows 10 to 20, nine
  // entries plus two border rows.
  const int32_t top = Geo.OriginRow + 10, bottom = Geo.OriginRow + (offense ? 20 : 21);
  const int32_t left = Geo.OriginCol + (side == 1 ? 8 : 42), right = left + 30;
  DispWindow(top, left, bottom, right, Colors.AttrWindow, RTrim(Teams.TeamName[side]), "", 0, 0, 2);
  int32_t index = 0, key = 0, mouse = 0;
  std::string keyText;
  PickFrList(items, count, count, 1, 27, top, left, bottom, right, Colors.AttrDim, Colors.AttrInput, index, key, "",
             mouse, keyText);
  chosen = index;
  // An index without a request, such as 0 or the separator, yields nullptr and leaves the flags
  // alone.
  if (int32_t* request = PopupRequest(side, offense, index)) *request = TrueVal;
}

// Erases the pointer at the old row, moves it and draws it at the new one. It stops at both ends
// without wrapping, and a key other than U or D just redraws it in place.
void MovePointer(int32_t& menuRow, bool offense, const std::string& key, int32_t baseRow, int32_t col) {
  QPrint(baseRow + menuRow, col, " ", Colors.AttrWindow);
  if (key == "U") {
    if (menuRow > 1) --menuRow;
    // The separator test must come before the bullpen test: without the warm-up rule, going up
    // from row 8 passes 7, then 6, and ends on 5.
    if (menuRow == PanelSeparator) menuRow = PanelBullpenRow;
    if (offense && !WarmupOn() && menuRow == PanelBullpenRow) menuRow = PanelBullpenRow - 1;
  } else if (key == "D") {
    if (offense) {
      if (menuRow < OffensePanelRows) ++menuRow;
      // Handing on the separator's row lets the test below finish the jump: going down from row 5
      // gives 6, then 7, then 8.
      if (!WarmupOn() && menuRow == PanelBullpenRow) menuRow = PanelSeparator;
    } else if (menuRow < DefensePanelRows) {
      ++menuRow;
    }
    if (menuRow == PanelSeparator) menuRow = PanelSeparator + 1;
  }
  QPrint(baseRow + menuRow, col, "\xaf", Colors.AttrWindow);
}

// Marks the choice of menu row `row` in the side's On and Off columns.
void MarkChoice(int32_t side, int32_t row, bool on, bool show) {
  // Matches PrintMenu's row + 1 + n for a panel whose top is at OriginRow + 10; menu row 2 lands
  // on OriginRow + 13.
  const int32_t screenRow = Geo.OriginRow + row + 11;
  const int32_t onCol = Geo.OriginCol + (side == 1 ? 16 : 47), offCol = Geo.OriginCol + (side == 1 ? 34 : 65);
  // The visitor's marks take the console's colour of the moment, the home side's the window's.
  const int32_t attr = side == 1 ? con::Color() : Colors.AttrWindow;
  // Both columns are written each time, so switching from On to Off also wipes the old mark.
  auto mark = [&](const char* onText, const char* offText) {
    QPrint(screenRow, onCol, onText, attr);
    QPrint(screenRow, offCol, offText, attr);
  };
  if (show) {
    if (on) mark("x", " ");
    else mark(" ", "x");
    return;
  }
  // Concealed: the other person sees that something was switched, not what.
  for (int32_t k = 0; k < 3; ++k) {
    // Three flashes of 80 ms hold the program for about a quarter of a second and end with both
    // columns blank, so no earlier mark stays visible.
    mark("*", "*");
    plat::SleepMs(40);
    mark(" ", " ");
    plat::SleepMs(40);
  }
}

// Switches the request under the side's pointer: "T" turns it on, and any other answer turns it
// off. The pointer row must therefore be in place before the call.
void SetStrat(int32_t side, const std::string& answer, int32_t show) {
  const bool on = answer == "T";
  const int32_t row = side == 1 ? Menus.VMenuRow : Menus.HMenuRow;
  MarkChoice(side, row, on, show != FalseVal);
  if (int32_t* request = PanelRequest(side, Sit.it == side, row)) *request = on ? TrueVal : FalseVal;
}

}  // namespace

void VManagerMenu(int32_t& chosen) { ManagerMenu(1, chosen); }
void HManagerMenu(int32_t& chosen) { ManagerMenu(2, chosen); }

// A kind of 1 prints the offense panel, any other value the defense panel. Entry n goes to row + 1
// + n, below the On/Off heading.
void PrintMenu(int32_t row, int32_t col, int32_t, int32_t, int32_t kind) {
  con::SetColor(ColorAttr(Colors.WindowFg, Colors.WindowBg));
  const bool offense = kind == 1;
  const int32_t rows = offense ? OffensePanelRows : DefensePanelRows;
  QPrint(row + 1, col + 1, "  On               Off", Colors.AttrWindow);
  for (int32_t n = 1; n <= rows; ++n) {
    const std::string text = n == PanelSeparator ? Separator20 : (offense ? OffensePanel[n] : DefensePanel[n]);
    // The row dimmed here is the one that MovePointer steps over and PanelRequest refuses under
    // the same condition.
    const bool dimmed = offense && n == PanelBullpenRow && !WarmupOn();
    QPrint(row + 1 + n, col + 1, text, dimmed ? ColorAttr(0, 1) : Colors.AttrWindow);
  }
}

// The side's role is looked up on every call because one stored row serves both panels, and row 6
// is skipped only on offense.
void MovePointer1(const std::string& key, int32_t baseRow, int32_t col) {
  MovePointer(Menus.VMenuRow, Sit.it == 1, key, baseRow, col);
}

void MovePointer2(const std::string& key, int32_t baseRow, int32_t col) {
  MovePointer(Menus.HMenuRow, Sit.it == 2, key, baseRow, col);
}

void SetStratV(const std::string& answer, int32_t show) { SetStrat(1, answer, show); }
void SetStratH(const std::string& answer, int32_t show) { SetStrat(2, answer, show); }
