// The lineup screen (see lineup_screen.h): the roster listing, the screen's frame and panels,
// the swap prompt and its refusals, and the exchange with its play-log entries.
#include "managers/lineup_screen.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "common/display.h"
#include "common/game_state.h"
#include "common/settings.h"
#include "common/tallies.h"
#include "common/team_tables.h"
#include "common/truth.h"
#include "model/model.h"
#include "model/tallies.h"
#include "managers/auto_lineup.h"
#include "managers/batting_order.h"
#include "managers/rotation.h"
#include "platform/console.h"
#include "platform/input.h"
#include "platform/platform.h"
#include "stats/end_of_game_stats.h"
#include "toolkit/format.h"
#include "toolkit/forms.h"
#include "toolkit/picture.h"
#include "toolkit/pickers.h"
#include "toolkit/screen.h"
#include "toolkit/windows.h"

namespace {

// Width of the blank filler BuildRoster gives each entry of the listing before real lines replace
// some of them; those replacements may be shorter or longer.
constexpr int32_t LineWidth = 140;
// A listing from slot 1 normally needs one line per player plus three headers, with index 0 left
// blank. A staff slot whose player is not coded as a pitcher breaks the run and adds headers,
// which is why BuildRoster checks the size before each append.
constexpr int32_t RosterLineCount = MaxPlayerSlot + 4;  // lines 0 .. MaxPlayerSlot + 4
constexpr int32_t NameWidth = 20;                       // the name column that never scrolls

// The labels stand over the columns that BatterLine fills, so a column moved in one must move in
// the other. BuildRoster also overwrites the three characters at offset 64 ("Def").
const char* const BatterHeader =
    "~    Name           Pos AB Hit  2B 3B HR RBI  BB  SO B S  SB CS Def  Avg Games@Pos";
const char* const PitcherHeader = "~    Name             L/R   W  L  S  G  St   Inn  Hits HR  BB  SO  ERA";

// Label row, label column, label text, input row, input column, input length, type.
constexpr std::array<std::string_view, 2 * 7> SwapNumbersForm = {
    "23", "36", "", "23", "37", "02", "X ",
    "23", "42", "", "23", "43", "02", "X ",
};

// Columns are 1-based as the line layouts give them.
void Put(std::string& line, int32_t col, const std::string& text) {
  // The column must be 1 or more, because 0 would wrap round to a huge unsigned offset. Column 24
  // with three characters covers offsets 23 to 25.
  const size_t at = static_cast<size_t>(col - 1);
  // Growing the line first keeps the replace inside the string, so a text that reaches past the
  // end lengthens the line instead of being cut.
  if (line.size() < at + text.size()) line.resize(at + text.size(), ' ');
  line.replace(at, text.size(), text);
}

std::string TrimRight(const std::string& text) {
  const size_t end = text.find_last_not_of(' ');
  return end == std::string::npos ? std::string() : text.substr(0, end + 1);
}

bool ValidTeam(int32_t team) { return team >= 1 && team <= 2; }

// Both conditions matter: a pitcher standing in the batting order gets a batter's line, and so
// does a staff slot whose player is not coded as position 1.
bool IsPitcherLine(int32_t slot, int32_t team) {
  return slot >= 10 && slot <= Teams.StaffEnd[team] && Teams.PosCode[slot][team] == 1;
}

bool RestCounts() { return IsSetText(Cfg.StatSetName) && Cfg.DaysOffRule != FalseVal; }

std::string SlotNumber(int32_t slot) { return FormatLong(slot, "##"); }

// The Dat tables serve both kinds of player, and their meaning depends on the line that prints
// them: DatFldW appears under Def here but under W in PitcherLine, and DatRbiEra is RBI here but
// ERA there.
std::string BatterLine(int32_t slot, int32_t team) {
  std::string line(114, ' ');
  Put(line, 1, SlotNumber(slot));
  if (Teams.Removed[slot][team] != FalseVal) Put(line, 4, "x");
  Put(line, 5, PadRight(Teams.PlayerName[slot][team], 15));
  const int32_t pos = Teams.PosCode[slot][team];
  // A position code outside 0 to 11 prints as blanks rather than indexing past the abbreviations.
  Put(line, 21, pos >= 0 && pos <= 11 ? PosAbbr[static_cast<size_t>(pos)] : "  ");
  const int32_t ab = Teams.DatAbIp[slot][team], hits = Teams.DatH[slot][team];
  Put(line, 24, FormatLong(ab, "###"));
  Put(line, 28, FormatLong(hits, "###"));
  Put(line, 32, FormatLong(Teams.Dat2B[slot][team], "###"));
  Put(line, 36, FormatLong(Teams.Dat3B[slot][team], "##"));
  Put(line, 39, FormatLong(Teams.DatHR[slot][team], "##"));
  Put(line, 42, FormatLong(Teams.DatRbiEra[slot][team], "###"));
  Put(line, 46, FormatLong(Teams.DatBB[slot][team], "###"));
  Put(line, 50, FormatLong(Teams.DatSO[slot][team], "###"));
  Put(line, 54, PadRight(Teams.Hand[slot][team], 1));
  Put(line, 56, FormatLong(Teams.Speed[slot][team], "#"));
  Put(line, 58, FormatLong(Teams.DatSbL[slot][team], "###"));
  Put(line, 62, FormatLong(Teams.DatCsS[slot][team], "##"));
  Put(line, 65, FormatLong(Teams.DatFldW[slot][team], "###"));
  // The casts keep the fraction that integer division would drop: 45 hits in 150 at bats give 0.3.
  // A player without at bats shows zero instead of dividing by zero.
  Put(line, 69, FormatNum(ab > 0 ? static_cast<float>(hits) / static_cast<float>(ab) : 0.0f, ".###"));
  std::string games;
  // Up to four position and games pairs are joined; a pair without a position or without games is
  // skipped, so later pairs close up. Position 10 prints as DH, the others as their number.
  for (int32_t k = 1; k <= 4; ++k) {
    const int32_t at = Teams.PlayPos[k][slot][team], g = Teams.PlayPosG[k][slot][team];
    if (at <= 0 || g <= 0) continue;
    games += FormatLong(g, "####") + " at" + (at == 10 ? std::string(" DH") : FormatLong(at, "###"));
  }
  // The average ends in column 72. Cutting there drops the 42 blanks left of the 114, so the games
  // text starts at column 73 directly under its header.
  return line.substr(0, 72) + games;
}

std::string PitcherLine(int32_t slot, int32_t team) {
  std::string line(70, ' ');
  Put(line, 1, SlotNumber(slot));
  if (Teams.Removed[slot][team] != FalseVal) Put(line, 4, "x");
  Put(line, 5, PadRight(Teams.PlayerName[slot][team], 17));
  Put(line, 24, PadRight(Teams.Hand[slot][team], 1));
  Put(line, 28, FormatLong(Teams.DatFldW[slot][team], "##"));
  Put(line, 31, FormatLong(Teams.DatSbL[slot][team], "##"));
  Put(line, 34, FormatLong(Teams.DatCsS[slot][team], "##"));
  Put(line, 37, FormatLong(Teams.DatG[slot][team], "##"));
  Put(line, 41, FormatLong(Teams.PlayPosG[1][slot][team], "##"));
  Put(line, 45, FormatLong(Teams.DatAbIp[slot][team], "####"));
  Put(line, 51, FormatLong(Teams.DatH[slot][team], "####"));
  Put(line, 56, FormatLong(Teams.DatHR[slot][team], "##"));
  Put(line, 59, FormatLong(Teams.DatBB[slot][team], "###"));
  Put(line, 63, FormatLong(Teams.DatSO[slot][team], "###"));
  // The earned run average is stored in hundredths, so 345 prints as 3.45.
  Put(line, 67, FormatNum(static_cast<float>(Teams.DatRbiEra[slot][team]) / 100.0f, "#.##"));
  return line;
}

// The frame of the screen: centred, 25 rows by 80 columns.
struct Frame {
  int32_t top, bottom, left, right;
  bool shadow;
};
// On a 25 by 80 console this gives rows 1 to 25 and columns 1 to 80, which leaves no room for a
// shadow; on 50 rows the frame runs from 13 to 37.
Frame ScreenFrame() {
  const int32_t top = (Geo.ConsoleRows - 23) / 2, left = (Geo.ConsoleCols - 78) / 2;
  return {top, top + 24, left, left + 79, Geo.ConsoleRows >= 26 && Geo.ConsoleCols >= 82};
}

// The swap prompt's rectangle: one row lower on consoles of 26 rows or more.
struct Prompt {
  int32_t top, bottom, left, right;
};
Prompt SwapPrompt() {
  // AskSwap computes the same shift for the form's input fields. The two must agree, or the fields
  // would no longer sit inside the prompt's window.
  const int32_t shift = Geo.ConsoleRows >= 26 ? 1 : 0;
  return {Geo.OriginRow + 22 + shift, Geo.OriginRow + 24 + shift, Geo.OriginCol + 23, Geo.OriginCol + 61};
}

// Draws only the parts that stay put, so LineUp calls it once; the tables and the pitcher panel
// are repainted inside it on each pass.
void DrawFrame(const Frame& f, int32_t team) {
  DispWindow(f.top, f.left, f.bottom, f.right, Colors.AttrWindow, "Lineup for '" + TrimRight(Teams.TeamName[team]),
             Glyph.ArrowBoth + ":SCROLL  [S]wap  [M]ore Lineups  ESC:Continue", f.shadow ? 1 : 0, 0, 1);
  // The dividing rule sits one row above the opposing pitcher's panel, which takes rows bottom - 3
  // to bottom - 1.
  const int32_t rule = f.bottom - 4;
  QPrint(rule, f.left + 1, std::string(static_cast<size_t>(f.right - f.left - 1), '\xc4'), Colors.AttrWindow);
  QPrint(rule, f.left + 36, "\xb4 " + Glyph.PtrLeft + " " + Glyph.PtrRight + " \xc3", Colors.AttrWindow);
  QPrint(Geo.CenterRow + 3, f.right, "\xc1", Colors.AttrWindow);
  QPrint(Geo.CenterRow + 4, f.right, Glyph.PtrUp, Colors.AttrWindow);
  QPrint(Geo.CenterRow + 5, f.right, Glyph.PtrDown, Colors.AttrWindow);
  QPrint(Geo.CenterRow + 6, f.right, "\xc2", Colors.AttrWindow);
}

void ShowTables(const Frame& f, int32_t team, int32_t rowOff, int32_t colOff) {
  const int32_t view = f.right - f.left + 1 - 3;
  // The batting order stands still; the bench scrolls under it.
  RosterGrid(1, 9, 0, colOff, f.top + 2, f.left + 2, 1, NameWidth, view);
  QPrint(f.top + 12, f.left + 1, std::string(35, '\xc4') + " Bench " + std::string(36, '\xc4'), Colors.AttrWindow);
  RosterGrid(Teams.StaffEnd[team] + 4, f.bottom - f.top - 17, rowOff, colOff, f.top + 13, f.left + 2, 0, NameWidth,
             view);
}

void ShowOpposingPitcher(const Frame& f, int32_t team) {
  // Teams are numbered 1 and 2, so 3 - team gives the opponent.
  const int32_t other = 3 - team;
  const int32_t p = Tally.CurPitcher[other];
  // The slot is checked before it indexes any table; when it is out of range, the panel is still
  // redrawn, with its "not determined" title, and the function stops there.
  const bool known = p >= 10 && p <= MaxPitcherSlot;
  DispWindow(f.bottom - 3, f.left + 1, f.bottom - 1, f.right - 1, Colors.AttrWindow,
             known ? "Opposing Pitcher                     W  L   ERA    SIM:  W   L   ERA"
                   : "Opposing Pitcher not determined",
             "", 0, 0, 0);
  if (!known) return;
  std::string line(69, ' ');
  Put(line, 1, PadRight(TrimRight(Teams.TeamName[other]), 12));
  Put(line, 14, PadRight(FullName(Teams.PlayerName[p][other]), 20));
  Put(line, 35, PadRight(Teams.Hand[p][other], 1));
  Put(line, 37, FormatLong(Teams.DatFldW[p][other], "##"));
  Put(line, 40, FormatLong(Teams.DatSbL[p][other], "##"));
  Put(line, 43, FormatNum(static_cast<float>(Teams.DatRbiEra[p][other]) / 100.0f, "#0.##"));
  // Rest days are looked up only when the settings make them count, and a pitcher who needs none
  // leaves the column blank.
  const int32_t rest = RestCounts() ? RestNeeded(p, other) : 0;
  if (rest > 0) Put(line, 53, FormatLong(rest, "#"));
  int32_t wins = 0, losses = 0, saves = 0;
  float era = 0.0f;
  PitSimStats(other, p, wins, losses, saves, era);
  Put(line, 56, FormatLong(wins, "###"));
  Put(line, 60, FormatLong(losses, "###"));
  Put(line, 64, FormatNum(era, "#0.##"));
  QPrint(f.bottom - 2, f.left + 5, line.substr(0, 69), Colors.AttrDim);
}

// The batting slot of the pitcher also bats in another place: a lineup the person must mend.
void CheckPitcherTwice(int32_t team) {
  // Only the first batting slot coded as pitcher is examined, and players are matched by name.
  // With no pitcher in the order, as under a designated hitter, nothing is shown.
  for (int32_t s = 1; s <= 9; ++s) {
    if (Teams.PosCode[s][team] != 1) continue;
    for (int32_t o = 1; o <= 9; ++o) {
      if (o == s || Teams.PlayerName[o][team] != Teams.PlayerName[s][team]) continue;
      int32_t key = 0;
      PopMsg(Geo.OriginRow + 20, Geo.OriginCol + 6, " WARNING: The current pitcher is also in the lineup! Please correct. ",
             Colors.AttrPopup, 4, key);
      return;
    }
    return;
  }
}

void Refuse(const Prompt& pr, int32_t col, const std::string& text) {
  int32_t key = 0;
  PopMsg(pr.top - 1, Geo.OriginCol + col, text, Colors.AttrPopup, 2, key);
}

bool GameStarted() { return Sit.Inning != 0; }

bool IsBench(int32_t slot, int32_t team) { return slot > Teams.StaffEnd[team]; }

// The bench player carries the name of a pitcher this team has used in the game.
bool IsUsedPitcher(int32_t slot, int32_t team) {
  // The count is held within the table, whose entry 0 is not read, so the loop cannot run past its
  // end.
  const int32_t used = std::clamp(Tally.np[team], 0, static_cast<int32_t>(std::size(Tally.iyp)) - 1);
  for (int32_t i = 1; i <= used; ++i) {
    const int32_t p = Tally.iyp[i][team];
    if (p >= 1 && p <= MaxPlayerSlot && Teams.PlayerName[p][team] == Teams.PlayerName[slot][team]) return true;
  }
  return false;
}

// A two-digit field as a number: 0 for anything that is not one.
int32_t FieldNumber(const std::string& text) {
  // Only two characters are read and either may be blank, so "7 " and " 7" both give 7 while "1x"
  // gives 0. Zero is below the lowest slot, so AskSwap's range check refuses it.
  const std::string t = TrimRight(text.substr(0, std::min<size_t>(text.size(), 2)));
  size_t first = t.find_first_not_of(' ');
  if (first == std::string::npos) return 0;
  int32_t n = 0;
  for (size_t i = first; i < t.size(); ++i) {
    if (t[i] < '0' || t[i] > '9') return 0;
    n = n * 10 + (t[i] - '0');
  }
  return n;
}

std::string Blank(const std::string& text) { return TrimRight(text); }

// Removes the last two characters of the slot's history, the room of one entry; a shorter history
// is left alone. OfferDoubleSwitch uses it before entering the crossed batting places.
void TakeBackLastSub(int32_t slot, int32_t team) {
  std::string& history = Tally.BatSlotHist[slot][team];
  if (history.size() >= 2) history.resize(history.size() - 2);
}

// Exchanges slots a and b of the team, with the play-log entry and the removal of a player
// taken out during the game; returns the batting slot the newcomer took (0 for none).
int32_t Exchange(int32_t a, int32_t b, int32_t team) {
  const bool aBats = a <= 9, bBats = b <= 9;
  // When both slots bat, a is taken, but the function then returns 0 right after the switch. With
  // a = 4 and b = 27, batSlot is 4 and other is 27.
  const int32_t batSlot = aBats ? a : (bBats ? b : 0);
  const int32_t other = batSlot == a ? b : a;
  // Saved before the switch so that the newcomer can be given the fielding position of the man he
  // replaces.
  const int32_t position = batSlot != 0 ? Teams.PosCode[batSlot][team] : 0;
  // The entry must be written before SwitchPlayers, while other still names the newcomer and
  // batSlot the man going out; afterwards the names would be reversed.
  if (GameStarted() && batSlot != 0 && !(aBats && bBats) && IsBench(other, team))
    AddPlay(0, 0, "X",
            "[SUB]" + ShortName(other, team) + "(" + TrimRight(PosAbbr[static_cast<size_t>(std::clamp(position, 0, 11))]) +
                ") for " + ShortName(batSlot, team));
  SwitchPlayers(a, b, team);
  // Trades within the order or within the bench are no substitution: no removal, no history entry
  // and, through the 0, no double-switch offer.
  if (batSlot == 0 || (aBats && bBats)) return 0;
  Teams.PosCode[batSlot][team] = position;
  if (GameStarted()) {
    // The switch has already put the departing man in other, so the flag falls on him, and AskSwap
    // will refuse to bring him back.
    if (other >= 11) Teams.Removed[other][team] = TrueVal;
    AddSub(batSlot, team, Teams.RefPtr[batSlot][team]);
  }
  return batSlot;
}

// After a substitution that follows this side's pitching change: the newcomer may take the
// pitcher's place in the batting order.
void OfferDoubleSwitch(int32_t newcomerSlot, int32_t team) {
  if (!GameStarted() || Sit.DHInUse != FalseVal || Sit.DblSwitchOffer == FalseVal || newcomerSlot == 0) return;
  const int32_t r = Geo.OriginRow, c = Geo.OriginCol;
  std::string saved;
  // The saved area is one row and two columns larger than the window, so that its shadow is
  // restored as well.
  GetScreen(saved, r + 12, c + 13, r + 15, c + 69);
  DispWindow(r + 12, c + 13, r + 14, c + 67, Colors.AttrWindow, "", "", 1, 0, 0);
  const std::string question = "Want to Double-Switch with the new pitcher? [y/N]";
  QPrint(r + 13, c + 15, question, Colors.AttrWindow);
  con::SetCursor(r + 13, c + 15 + static_cast<int32_t>(question.size()) + 1);
  const std::string answer = YesNo(Colors.InputFg, Colors.InputBg, Colors.WindowFg, Colors.WindowBg, "N");
  PutScreen(saved, r + 12, c + 13, r + 15, c + 69);
  // Declining leaves DblSwitchOffer set, so the question comes up again after the next
  // substitution; only an accepted switch clears it.
  if (answer != "Y") return;
  const int32_t s = newcomerSlot;
  int32_t p = 0;
  for (int32_t k = 1; k <= 9 && p == 0; ++k)
    if (Teams.PosCode[k][team] == 1) p = k;
  if (p == 0) {
    ErrorBox("ERROR(LineUp): No Pitcher Found in Lineup|" + Teams.TeamFileName[team]);
    return;
  }
  Sit.DblSwitchOffer = FalseVal;
  // The latest history entries of both slots are taken back and replaced with crossed references.
  // All of this, and the log, reads the slots before SwitchPlayers runs: with the newcomer in slot
  // 3 and the pitcher in 9, the log says the newcomer bats #9 and the pitcher #3. Switching first
  // would turn both statements round.
  TakeBackLastSub(s, team);
  TakeBackLastSub(p, team);
  AddSub(s, team, Teams.RefPtr[p][team]);
  AddSub(p, team, Teams.RefPtr[s][team]);
  AddPlay(0, 0, "X", "[DBL-SW]" + ShortName(s, team) + " bats #" + std::to_string(p));
  AddPlay(0, 0, "X", std::string(8, ' ') + ShortName(p, team) + " bats #" + std::to_string(s));
  SwitchPlayers(s, p, team);
}

// LineUp leaves the screen only on Done; after Again or Swapped it rebuilds the listing and
// carries on.
enum class SwapOutcome { Again, Done, Swapped };

// The "Player Numbers to Swap" prompt: the two numbers, every refusal, and the exchange.
SwapOutcome AskSwap(int32_t team, int32_t lastSlot, int32_t& changed) {
  const Prompt pr = SwapPrompt();
  std::string saved;
  GetScreen(saved, pr.top, pr.left, pr.bottom, pr.right);
  const bool hole = Geo.GfxOn && Disp.DisplayOn;
  if (hole) WinHole(32, pr.top, pr.left, pr.bottom, pr.right);
  // Every way out of AskSwap must run this, since it both puts back the text under the prompt and
  // closes the graphics hole when one was opened.
  auto restore = [&] {
    PutScreen(saved, pr.top, pr.left, pr.bottom, pr.right);
    if (hole) WinHoleFill(32);
  };
  DispWindow(pr.top, pr.left, pr.bottom, pr.right, Colors.AttrWindow, "Player Numbers to Swap", "ESC:Continue F3:Cancel",
             0, 0, 2);
  QPrint(pr.top + 1, Geo.OriginCol + 40, Glyph.ArrowLeft + Glyph.ArrowRight, Colors.AttrWindow);
  FormField form;
  const int32_t count = LoadFormTable(SwapNumbersForm, form);
  const int32_t shift = Geo.ConsoleRows >= 26 ? 1 : 0;
  for (int32_t i = 1; i <= count; ++i) {
    form.FldRow[i] += shift;
    form.FldLblRow[i] += shift;
  }
  form.FldValue[1] = form.FldValue[2] = "  ";
  int32_t start = 1;
  for (;;) {
    int32_t exitKey = 0;
    ScreenForm(exitKey, KeyF3, 0, KeyEsc, count, start, form.FldLen, form.FldRow, form.FldCol, form.FldType,
               form.FldLabel, form.FldLblRow, form.FldLblCol, form.FldValue);
    if (exitKey == KeyF3) {
      MyBeep();
      restore();
      return SwapOutcome::Again;
    }
    // Any exit key but F3 reaches this point, so ESC with numbers typed goes ahead with the swap
    // and ESC with both fields blank leaves the lineup screen. A single blank field counts as 0
    // and is refused below.
    if (Blank(form.FldValue[1]).empty() && Blank(form.FldValue[2]).empty()) {
      restore();
      return SwapOutcome::Done;
    }
    const int32_t a = FieldNumber(form.FldValue[1]), b = FieldNumber(form.FldValue[2]);
    // Accepts the batting order and the listed bench but not the staff: with StaffEnd 20, 9 and 21
    // pass while 10 to 20 do not. This check has to come first, because the later ones index the
    // tables with these numbers.
    auto valid = [&](int32_t n) { return n >= 1 && !(n >= 10 && n <= Teams.StaffEnd[team]) && n <= lastSlot; };
    if (!valid(a) || !valid(b)) {
      Refuse(pr, 33, " Out of range! ");
      // The cursor goes to the first field that is wrong; what was typed stays in the form.
      start = valid(a) ? 2 : 1;
      continue;
    }
    start = 1;
    if (GameStarted() && a < 10 && b < 10) {
      Refuse(pr, 11, " Can't change the batting order after the game starts! ");
      continue;
    }
    if (Teams.Removed[a][team] != FalseVal || Teams.Removed[b][team] != FalseVal) {
      Refuse(pr, 15, " You already sent that player to the showers. Try again. ");
      continue;
    }
    // Staff numbers are already refused, so 10 or more means the bench here. This blocks replacing
    // the pitcher from the bench, before the game too, while moving him within the order stays
    // possible until the start.
    if ((Teams.PosCode[a][team] == 1 && b >= 10) || (Teams.PosCode[b][team] == 1 && a >= 10)) {
      Refuse(pr, 15, " Select [Bullpen] option to change pitchers! ");
      continue;
    }
    const bool aBench = IsBench(a, team), bBench = IsBench(b, team);
    // Checked only when exactly one of the two is on the bench, since a trade between two bench
    // slots puts nobody into the game.
    if (aBench != bBench && IsUsedPitcher(aBench ? a : b, team)) {
      Refuse(pr, 15, " The bench player seems to be a used pitcher. Try again. ");
      continue;
    }
    const int32_t newcomer = Exchange(a, b, team);
    // Set only once an exchange has been made; a cancel or refusal keeps the value from earlier
    // swaps of the same visit.
    changed = TrueVal;
    restore();
    if (Geo.GfxOn) WinGfxRefresh();
    OfferDoubleSwitch(newcomer, team);
    return SwapOutcome::Swapped;
  }
}

}  // namespace

std::string RosterLine(int32_t slot, int32_t team) {
  if (!ValidTeam(team) || slot < 1 || slot > MaxPlayerSlot) return {};
  return IsPitcherLine(slot, team) ? PitcherLine(slot, team) : BatterLine(slot, team);
}

void BuildRoster(int32_t team, int32_t fromSlot, int32_t toSlot, int32_t headers, int32_t& lastSlot) {
  std::vector<std::string>& lines = Pickers.RosterLines;
  // Blanking the whole list first keeps lines of an earlier, longer listing from showing below
  // this one.
  lines.assign(static_cast<size_t>(RosterLineCount) + 1, std::string(LineWidth, ' '));
  lastSlot = toSlot;
  if (!ValidTeam(team)) return;
  const int32_t from = std::max(fromSlot, 1), to = std::min(toSlot, MaxPlayerSlot);
  std::string batterHeader = BatterHeader;
  // Offset 64 is column 65, where BatterLine prints DatFldW; the replacement has the same length,
  // so the later labels do not move.
  if (Teams.ErrData[team] != FalseVal) batterHeader.replace(64, 3, "ERR");
  size_t n = 0;
  int32_t runOf = 0;  // 1 batters, 2 pitchers: a header starts each run
  for (int32_t slot = from; slot <= to; ++slot) {
    // The first unnamed slot ends the listing, and lastSlot then becomes the highest number
    // AskSwap accepts. Without such a gap it stays at the toSlot passed in.
    if (!IsSetText(Teams.PlayerName[slot][team])) {
      lastSlot = slot - 1;
      return;
    }
    const int32_t kind = IsPitcherLine(slot, team) ? 2 : 1;
    if (headers != FalseVal && kind != runOf && n + 1 < lines.size()) lines[++n] = kind == 2 ? PitcherHeader : batterHeader;
    runOf = kind;
    if (n + 1 < lines.size()) lines[++n] = RosterLine(slot, team);
  }
}

void LineUp(int32_t team, int32_t& changed) {
  changed = FalseVal;
  if (!ValidTeam(team)) return;
  const Frame f = ScreenFrame();
  const bool hole = Geo.GfxOn;
  if (hole) WinHole(30, f.top, f.left, f.bottom + (f.shadow ? 1 : 0), f.right + (f.shadow ? 2 : 0));
  DrawFrame(f, team);
  bool done = false;
  // The outer loop rebuilds the listing and returns the scroll to the start after a swap or a new
  // lineup; the inner one only repaints while the person scrolls.
  while (!done) {
    int32_t rowOff = 0, colOff = 0, last = 0;
    BuildRoster(team, 1, MaxPlayerSlot, TrueVal, last);
    for (;;) {
      ShowTables(f, team, rowOff, colOff);
      ShowOpposingPitcher(f, team);
      // Runs on each repaint, so the warning returns with every key until the order is mended.
      CheckPitcherTwice(team);
      int32_t key = 0;
      GetScrollKey(key, rowOff, colOff);
      if (key == KeyEsc) {
        done = true;
        break;
      }
      if (key == 'M') {
        if (GameStarted()) {
          int32_t ignored = 0;
          PopMsg(f.bottom - 4, Geo.OriginCol + 10, " Sorry. Can't use this feature after the game has started. ",
                 Colors.AttrPopup, 2, ignored);
        } else {
          // The result is kept apart from changed, which reports only exchanges made through the
          // swap prompt.
          int32_t lineupChanged = FalseVal;
          AUTOLINEUP(team, lineupChanged);
          AdjustBO(team);
        }
        break;
      }
      if (key == 'S') {
        if (AskSwap(team, last, changed) == SwapOutcome::Done) done = true;
        break;
      }
    }
  }
  // The listing is shared state in Pickers, so it is emptied once the screen no longer needs it.
  Pickers.RosterLines.clear();
  if (hole) WinHoleFill(30);
}
