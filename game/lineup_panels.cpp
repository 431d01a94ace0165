// The panels that follow the batting side (see game/lineup_panels.h): both batting orders at the
// bottom corners, the batter's name beside home plate, the line score box at the top left, the
// inning summary, the pitcher's pitch-count share and the redraw of the whole game screen.
// Positions follow the console size: R rows and C columns, the order boxes in the corners. The
// pitch-count share is computed in single precision, as the game always has.
#include "game/lineup_panels.h"

#include <algorithm>

#include "common/display.h"
#include "common/game_state.h"
#include "common/numeric.h"
#include "common/settings.h"
#include "common/tallies.h"
#include "common/team_tables.h"
#include "common/text.h"
#include "common/truth.h"
#include "game/field_diagram.h"
#include "game/play_by_play.h"
#include "model/messages.h"
#include "model/model.h"
#include "model/ratings.h"
#include "game/status_panels.h"
#include "platform/console.h"
#include "platform/gfx.h"
#include "toolkit/format.h"
#include "toolkit/menubar.h"
#include "toolkit/picture.h"
#include "toolkit/screen.h"
#include "toolkit/windows.h"

namespace {

// Team indexes are 1 for the visitors and 2 for the home side. A caller checks here before it uses
// Sit.it or Sit.id as a table index.
bool ValidTeam(int32_t team) { return team >= 1 && team <= 2; }

std::string Code(int code) { return std::string(1, static_cast<char>(code)); }
// A count of zero or less gives an empty string. Without that test a negative count, such as C -
// 44 on a narrow console, would turn into a huge size_t.
std::string Repeated(int code, int32_t count) {
  return count > 0 ? std::string(static_cast<size_t>(count), static_cast<char>(code))
                   : std::string();
}

std::string First(const std::string& text, size_t n) {
  return text.substr(0, std::min(n, text.size()));
}

// One line of a batting-order panel: position, short name and the batting hand in its last cell.
std::string OrderLine(int32_t slot, int32_t team) {
  // Any code outside 0 to 11 is shown as 11, the blank abbreviation, which also keeps the PosAbbr
  // lookup in range.
  int32_t position = Teams.PosCode[slot][team];
  if (position < 0 || position > 11) position = 11;
  std::string name = PadRight(ShortName(slot, team), 12);
  // The hand overwrites the twelfth cell, so a longer name gives up that letter. The line comes to
  // 2 + 1 + 12 = 15 cells, the width MarkUp recolours.
  name[11] = UpperFirst(Teams.Hand[slot][team]);
  // The abbreviation takes two cells, so a blank one (code 11) keeps the names in their column.
  return PadRight(PosAbbr[static_cast<size_t>(position)], 2) + " " + name;
}

// The runs of one inning cell of the line score: the team at bat's current inning shows the
// block glyph, then the digit of its runs (blank for none); ten or more print plainly.
std::string InningCell(int32_t runs, bool current) {
  // Each result up to 99 fills exactly two cells, so a rewrite covers the old content: 3 settled
  // runs give a blank and "3", none in progress give the block and a blank, 12 gives "12" either
  // way.
  if (!current) return PadLeft(std::to_string(runs), 2);
  if (runs == 0) return Code(219) + " ";
  if (runs <= 9) return Code(219) + std::to_string(runs);
  return PadLeft(std::to_string(runs), 2);
}

// The title of a batting-order box; a team file's title longer than the box is cut so the
// frame's corners stay.
constexpr size_t MaxBoxTitle = 13;
std::string BoxTitle(int32_t team) { return First(Teams.TeamWL[team], MaxBoxTitle); }

// Recolours the order line of the team's slot in Tally.BatUp. Row and column must match those
// BatOrder prints at: with 25 rows, slot 4 is on row 25 - 12 + 4 = 17. A slot outside 1 to 9 marks
// nothing.
void MarkUp(int32_t team, int32_t attr) {
  const int32_t up = Tally.BatUp[team];
  if (up < 1 || up > 9) return;
  const int32_t col = team == 1 ? 3 : Geo.ConsoleCols - 16;
  ChangeColor(Geo.ConsoleRows - 12 + up, col, 15, attr);
}

}  // namespace

// Draws names, logos and frames only when they are missing or in the top of the first inning; the
// eighteen order lines are rewritten on each call.
void BatOrder() {
  const int32_t R = Geo.ConsoleRows, C = Geo.ConsoleCols;
  const int32_t r0 = R - 12, c2 = C - 16;
  // The screen itself records whether the frames stand: the cell tested is the top left corner of
  // the visitors' box. Wiping the screen to another colour is therefore enough to have the frames
  // drawn again.
  const bool framed = con::GetCell(r0, 2).attr == static_cast<uint8_t>(Colors.AttrBox & 0xFF);
  if (!framed || (Sit.Inning == 1 && Sit.it == 1)) {
    if (Geo.GfxOn) {
      for (int32_t team = 1; team <= 2; ++team) {
        if (!IsSetText(Teams.TeamLogo[team])) continue;
        gfx::DrawFrom(GfxCol(team == 1 ? 4 : c2 + 1, C), GfxRow(R - 24, R - 6));
        gfx::StretchImage(Teams.TeamLogo[team], 96, 64);
      }
    }
    const std::string visitor = RTrim(Teams.TeamName[1]), home = RTrim(Teams.TeamName[2]);
    const int32_t vLen = static_cast<int32_t>(visitor.size()),
                  hLen = static_cast<int32_t>(home.size());
    if (Geo.GfxOn) {
      // Holes 10 and 11 are filled before they are set again, because their width follows the team
      // names: a visitors' name of 7 letters takes columns 4 to 10.
      WinHoleFill(10);
      WinHoleFill(11);
      WinHole(10, r0 - 2, 4, r0 - 2, vLen + 3);
      WinHole(11, r0 - 2, c2 + 1, r0 - 2, hLen + c2);
    } else {
      QPrint(r0 - 2, 4, std::string(14, ' '), Colors.AttrScheme);
      QPrint(r0 - 2, c2 + 1, std::string(14, ' '), Colors.AttrScheme);
    }
    QPrint(r0 - 2, 4, visitor, Colors.AttrBox);
    QPrint(r0 - 2, c2 + 1, home, Colors.AttrBox);
    if (Geo.GfxOn) {
      WinHole(12, r0, 2, r0 + 10, 18);
      WinHole(13, r0, c2 - 1, r0 + 10, C - 1);
    }
    DispWindow(r0, 2, r0 + 10, 18, Colors.AttrBox, BoxTitle(1), "VISI", 0, 0, 0);
    DispWindow(r0, c2 - 1, r0 + 10, C - 1, Colors.AttrBox, BoxTitle(2), "HOME", 0, 0, 0);
  }
  // Printing all nine lines in the box colour also wipes the previous highlight, so the marking
  // below has to come after this loop.
  for (int32_t slot = 1; slot <= 9; ++slot) {
    QPrint(r0 + slot, 3, OrderLine(slot, 1), Colors.AttrBox);
    QPrint(r0 + slot, c2, OrderLine(slot, 2), Colors.AttrBox);
  }
  if (Disp.DelayLevel > 0) {
    const bool visitorBats = Sit.it == 1;
    MarkUp(1, visitorBats ? Colors.AttrPlain : Colors.AttrCyan);
    MarkUp(2, visitorBats ? Colors.AttrCyan : Colors.AttrPlain);
  }
}

// Both possible places of the name are cleared first, since the previous batter may have stood on
// the other side. Any eraseOnly value but FalseVal stops there.
void BatterUp(const std::string& name, const std::string& side, int32_t eraseOnly) {
  int32_t catcher = 2, row = 0, col = 0;
  // The name is placed relative to the catcher's spot (position 2) under the current camera. With
  // no valid row or column nothing is drawn, and nothing is erased either.
  DefCoordinates(catcher, row, col, Pic.CamX, Pic.CamY, Pic.CamZ, Pic.CamPitch, Pic.CamYaw);
  if (row < 1 || col < 1) return;
  int32_t textRow = row - 1;
  const int32_t C = Geo.ConsoleCols, R = Geo.ConsoleRows;
  if (Geo.GfxOn) {
    WinHoleFill(19);
    WinHoleFill(20);
  } else {
    // These blanks cover columns col - 13 to col on the left and col + 6 to col + 19 on the right,
    // the same places the name is printed in below.
    if (col - 13 > 0) QPrint(textRow, col - 13, std::string(14, ' '), Colors.AttrScheme);
    if (col + 20 <= C) QPrint(textRow, col + 6, std::string(14, ' '), Colors.AttrScheme);
  }
  if (eraseOnly != FalseVal) return;
  const int32_t it = Sit.it;
  if (!ValidTeam(it) || Sit.BatterSlot < 1 || Sit.BatterSlot > MaxPlayerSlot) return;
  std::string text = First(name, 12) + "/" + std::to_string(Teams.Speed[Sit.BatterSlot][it]);
  const int32_t len = static_cast<int32_t>(text.size());
  int32_t start = 0, hole = 0;
  if (side == "R") {
    // The left-hand text ends at the catcher's column: with col 40 and 10 characters it starts at
    // 31. It is held at column 1 if it would begin off the screen.
    start = std::max(col - len + 1, 1);
    hole = 19;
  } else if (side == "L") {
    start = col + 6;
    hole = 20;
    if (start > C) return;
    // The cut keeps the text within the last column: with 80 columns and a start at 75, 6
    // characters remain, in cells 75 to 80.
    if (start + len > C) text = text.substr(0, static_cast<size_t>(C - start + 1));
  } else {
    return;
  }
  // These two rectangles are the batting-order boxes as BatOrder draws them (C - 17 is its c2 -
  // 1). They must change together, or the batter's name is clipped against the wrong area.
  int32_t top1 = R - 12, left1 = 2, bottom1 = R - 2, right1 = 18;
  int32_t top2 = R - 12, left2 = C - 17, bottom2 = R - 2, right2 = C - 1;
  int32_t first = 0, last = 0;
  ClipText(text, textRow, start, top1, left1, bottom1, right1, top2, left2, bottom2, right2, first,
           last);
  if (first == 0 || text.empty()) return;
  if (Geo.GfxOn) WinHole(hole, textRow, first, textRow, last);
  // A team colour of 0 counts as not set and falls back to the default attribute.
  QPrint(textRow, first, text,
         Teams.TeamColor[it] != 0 ? Teams.TeamColor[it] : Colors.AttrWhiteBrown);
}

// Works out the batter's side from his hand and the pitcher's, then leaves the drawing to
// BatterUp. With no delay the name is only erased.
void SetBatterSide() {
  if (Disp.DelayLevel == 0) {
    BatterUp(Sit.BatterLastName, "", TrueVal);
    return;
  }
  const int32_t it = Sit.it, id = Sit.id;
  // "R" stands whenever the team, batter or hand gives no other answer, so an index out of range
  // never reaches the tables.
  std::string side = "R";
  if (ValidTeam(it) && ValidTeam(id) && Sit.BatterSlot >= 1 && Sit.BatterSlot <= MaxPlayerSlot) {
    const std::string& bats = Teams.Hand[Sit.BatterSlot][it];
    const bool pitcherKnown = Sit.ip >= 1 && Sit.ip <= MaxPlayerSlot;
    // An unknown pitcher counts as not right-handed, which puts a switch hitter on side "R".
    const char throws = pitcherKnown ? UpperFirst(Teams.Hand[Sit.ip][id]) : ' ';
    // A switch hitter stands on the side away from the pitcher's arm.
    if (bats == "S" || bats == "B")
      side = throws == 'R' ? "L" : "R";
    else if (bats == "L")
      side = "L";
  }
  BatterUp(Sit.BatterLastName, side, FalseVal);
}

void ScrLineScore(int32_t full, int32_t all) {
  con::SetCursorVisible(false);
  const int32_t C = Geo.ConsoleCols;
  const int32_t white = Colors.AttrWhite, plain = Colors.AttrPlain;
  if (full != FalseVal) {
    QPrint(1, 1, Code(213) + Repeated(205, 41), white);
    // The upper rule runs from column 43 to the last one: with 80 columns, one corner, 36 bars and
    // one corner fill 43 to 80.
    QPrint(1, 43, Code(209) + Repeated(205, C - 44) + Code(184), white);
    QPrint(2, 1, Code(179) + "             1 2 3 4 5 6 7 8 9 10 R  H  E", white);
    for (int32_t row = 2; row <= 4; ++row) {
      QPrint(row, 1, Code(179), white);
      QPrint(row, 43, Code(179), white);
      QPrint(row, C, Code(179), white);
    }
    QPrint(5, 1, Code(212) + Code(205) + Code(181) + " ", white);
    QPrint(5, 5, "Out:", Colors.AttrHot);
    QPrint(5, 11, " " + Code(198) + Repeated(205, 30), white);
    QPrint(5, 43, Code(207) + Repeated(205, C - 44) + Code(190), white);
    for (int32_t row = 2; row <= 4; ++row)
      QPrint(row, 44, std::string(static_cast<size_t>(std::max(C - 44, 0)), ' '), plain);
  }
  const int32_t it = Sit.it;
  // While a home run is flagged the names, innings and totals stay as they are on the screen,
  // unless the home side has just gone ahead in the last regulation inning or later. The outs are
  // printed in either case.
  const bool walkOffHomer =
      Sit.Inning >= Cfg.RegulationInnings && it == 2 && Tally.Runs[2] > Tally.Runs[1];
  if (Sit.HomeRunHit == FalseVal || walkOffHomer) {
    // The board has ten inning cells, so the index is held to 10; at 0 no inning is written.
    const int32_t current = std::clamp(Sit.ScoreboardInning, 0, 10);
    // The twenty blanks cover all ten two-column cells, from 14 to 33. The first inning's opening
    // half clears them too, so no older figures remain.
    if (all != FalseVal || (current == 1 && it == 1)) {
      QPrint(3, 14, std::string(20, ' '), plain);
      QPrint(4, 14, std::string(20, ' '), plain);
    }
    QPrint(3, 2, First(Teams.TeamName[1], 12), it == 1 ? white : plain);
    QPrint(4, 2, First(Teams.TeamName[2], 12), it == 2 ? white : plain);
    for (int32_t team = 1; team <= 2; ++team) {
      const int32_t row = team == 1 ? 3 : 4;
      for (int32_t k = 1; k <= current; ++k) {
        // Settled innings are rewritten only when all is asked; the home side's inning in
        // progress shows only once it bats.
        bool write = false;
        if (k == current)
          write = team == 1 || it == 2;
        else
          write = all != FalseVal || (team == 2 && k == current - 1);
        if (!write) continue;
        // A half that has ended must lose its block. The visitors' current cell is rewritten once
        // the home side bats, and the home side's previous cell once the visitors bat again.
        const bool atBatNow = k == current && it == team;
        // Inning 1 lands in column 14 and inning 10 in column 32. The three totals then take 34 to
        // 42, right up to the divider in column 43.
        QPrint(row, 2 * k + 12, InningCell(Sit.ScreenRuns[team][k], atBatNow),
               atBatNow ? Colors.AttrInput : plain);
      }
      QPrint(row, 34,
             FormatLong(Tally.Runs[team], "###") + FormatLong(Tally.Hits[team], "###") +
                 FormatLong(Tally.Errors[team], "###"),
             plain);
    }
  }
  QPrint(5, 9, " " + std::to_string(Sit.Outs), Colors.AttrHot);
}

void FinalLineScore(bool homeBattedLast) {
  const int32_t current = std::clamp(Sit.ScoreboardInning, 0, 10);
  for (int32_t team = 1; team <= 2; ++team) {
    const int32_t row = team == 1 ? 3 : 4;
    // When the home side did not bat last, its final cell is left untouched: with 9 innings on the
    // board only its cells 1 to 8 are written.
    const int32_t last = team == 2 && !homeBattedLast ? current - 1 : current;
    for (int32_t k = 1; k <= last; ++k)
      QPrint(row, 2 * k + 12, InningCell(Sit.ScreenRuns[team][k], false), Colors.AttrPlain);
  }
}

void InningSummary(int32_t row, int32_t col) {
  QPrint(row, col, "Inning.......", Colors.AttrWindow);
  QPrint(row, col + 13, " " + std::to_string(Sit.Inning), Colors.AttrWindow);
  const char* labels[] = {"Runs.........", "Hits.........", "Errors.......", "LOB.........."};
  // These four figures belong to the half inning, while the two team lines below them show the
  // runs of the whole game.
  const int32_t figures[] = {Sit.HalfInnRuns, Sit.HalfInnHits, Sit.HalfInnErrors, Sit.HalfInnLOB};
  for (int i = 0; i < 4; ++i) {
    QPrint(row + 2 + i, col, labels[i], Colors.AttrDim);
    QPrint(row + 2 + i, col + 13, " " + std::to_string(figures[i]), Colors.AttrDim);
  }
  for (int32_t team = 1; team <= 2; ++team)
    QPrint(row + 6 + team, col,
           "'" + First(Teams.TeamName[team], 12) + FormatLong(Tally.Runs[team], "##"),
           Colors.AttrWindow);
}

void ShowFatigue() {
  const int32_t id = Sit.id;
  if (!ValidTeam(id)) return;
  const int32_t pitcher = Tally.CurPitcher[id];
  const int32_t stamina = PitcherStamina(pitcher, id);
  if (stamina <= 0) return;  // no allowance known: no share to show
  // The share is pitches thrown against the pitcher's stamina: 45 pitches with a stamina of 60
  // print "(75%)". Padding to 6 cells lets a shorter figure cover an earlier "(100%)".
  const int32_t share = RoundHalfEven(100.0f * static_cast<float>(Tally.PitchCount[id]) /
                                      static_cast<float>(stamina));
  QPrint(Geo.ConsoleRows, Geo.ConsoleCols - 17, PadRight("(" + std::to_string(share) + "%)", 6),
         Colors.AttrPlain);
}

// Rebuilds the screen from blank. The fill has to come first, because BatOrder reads a cell's
// colour to decide whether its frames are still there.
void RedrawGame() {
  const uint8_t scheme = static_cast<uint8_t>(ColorAttr(Colors.SchemeFg, Colors.SchemeBg) & 0xFF);
  for (int32_t row = 1; row <= con::Rows(); ++row) {
    con::FillChar(row, 1, con::Cols(), ' ');
    con::FillAttr(row, 1, con::Cols(), scheme);
  }
  if (Geo.GfxOn) WinGfxMode5();
  ScrLineScore(TrueVal, TrueVal);
  // The batter's introduction is printed again only when the game runs with a delay, and the
  // comment count then starts over.
  if (Disp.DelayLevel > 0) {
    MsgLine("33", "0", "0", "00", Sit.BatterSlot, Sit.it, 0, 0);
    PrintPBP(false, false);
    Sit.CommentCount = 0;
  }
  PutMenuBar(0);
  ShowNorm();
  ShowGameOf();
  ShowPlayerStats();
  Defens(0);
  BatOrder();
  BaseRunners();
  SetBatterSide();
  if (Geo.GfxOn) WinGfxRefresh();
}
