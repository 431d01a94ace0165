// The bullpen screen and the warm-ups (see bullpen_screen.h).
#include "managers/bullpen_screen.h"

#include <algorithm>

#include "common/display.h"
#include "common/game_state.h"
#include "common/numeric.h"
#include "common/settings.h"
#include "common/tallies.h"
#include "common/team_tables.h"
#include "common/text.h"
#include "common/truth.h"
#include "managers/auto_lineup.h"
#include "managers/pitching_changes.h"
#include "model/ratings.h"
#include "toolkit/format.h"
#include "toolkit/picture.h"
#include "toolkit/screen.h"
#include "toolkit/windows.h"

namespace {

constexpr int32_t FirstStaffSlot = 10;
constexpr int32_t MostRows = 25;
constexpr int32_t RowWidth = 66;
constexpr int32_t EntryWidth = 80;

// Warm-up levels: a man who starts throwing gets 12 in the field (10 while his side bats) and
// is lowered by one each plate appearance; at 10 or less he is warm.
constexpr int32_t StartThrowing = 12;
constexpr int32_t StartThrowingAtBat = 10;
constexpr int32_t WarmLevel = 10;

const char* const Header = "  Name              L/R   W  L  S  G  St   Inn  Hits   BB  SO  ERA";

void Put(std::string& row, int32_t col, const std::string& text) {
  row.replace(static_cast<size_t>(col - 1), text.size(), text);
}

int32_t LastStaffSlot(int32_t team) { return std::min(Teams.StaffEnd[team], MaxPitcherSlot); }

bool ValidTeam(int32_t team) { return team >= 1 && team <= 2; }

// The level above which a man is still throwing (not yet warm) in the mode.
int32_t ThrowingAbove(int32_t warmUpOnly) { return warmUpOnly != FalseVal ? 8 : WarmLevel; }

std::string StatusMark(int32_t slot, int32_t team, int32_t warmUpOnly) {
  if (Teams.Removed[slot][team] != FalseVal || slot == Tally.CurPitcher[team]) return "x";
  std::string mark;
  if (Cfg.DaysOffRule != FalseVal) {
    const int32_t rest = Teams.RestDays[slot][team];
    // A man picked in spite of his rest shows "--".
    if (rest > 0) mark = std::to_string(rest);
    if (rest < 0) mark = "-" + std::to_string(rest);
  }
  if (Cfg.WarmupRule != FalseVal) {
    const int32_t level = Tally.WarmUp[slot][team];
    if (level > ThrowingAbove(warmUpOnly))
      mark = "T";
    else if (level > 0)
      mark = "W";
  }
  return mark.substr(0, 2);
}

// Pop-ups of the screen stand below the list.
int32_t PopRow(int32_t count) { return std::min(Geo.OriginRow + count + 9, Geo.ConsoleRows - 1); }

void Refuse(int32_t count, int32_t col, const std::string& text) {
  int32_t key = 0;
  PopMsg(PopRow(count), Geo.OriginCol + col, text, Colors.AttrPopup, 2, key);
}

// Pitchers of the team throwing and not yet warm.
int32_t ThrowingNow(int32_t team, int32_t warmUpOnly) {
  int32_t throwing = 0;
  for (int32_t s = FirstStaffSlot; s <= MaxPitcherSlot; ++s)
    if (Tally.WarmUp[s][team] > ThrowingAbove(warmUpOnly)) ++throwing;
  return throwing;
}

enum class Verdict { Refused, Accepted, StartedThrowing };

// The rules of a pick, in their order. A refusal changes nothing; the rest days of a resting
// man the person insists on are set aside only when the pick goes through.
Verdict Judge(int32_t p, int32_t team, int32_t count, int32_t warmUpOnly) {
  if (Teams.Removed[p][team] != FalseVal) {
    Refuse(count, 10, " Sorry, that pitcher has been used and is out of the game.");
    return Verdict::Refused;
  }
  bool restAnyway = false;
  if (Cfg.DaysOffRule != FalseVal && Teams.RestDays[p][team] > 0) {
    int32_t key = 0;
    PopMsg(PopRow(count), Geo.OriginCol + 10,
           " This pitcher needs the day off. | Hit 'Y' to select anyway (with performance penalty). ",
           Colors.AttrPopup, 0, key);
    if (key != 'Y' && key != 'y') return Verdict::Refused;
    restAnyway = true;
  }
  if (NotInLineup(Teams.PlayerName[p][team], team) == FalseVal) {
    Refuse(count, 23, " Sorry, that pitcher is/has been in the lineup! ");
    return Verdict::Refused;
  }
  if (p == Tally.CurPitcher[team]) {
    Refuse(count, 22, " Oops, that player seems to be pitching now! ");
    return Verdict::Refused;
  }
  const bool she = Teams.Female[team] != FalseVal;
  Verdict verdict = Verdict::Accepted;
  if (Cfg.WarmupRule != FalseVal) {
    const int32_t level = Tally.WarmUp[p][team];
    if (level > WarmLevel) {
      Refuse(count, 28, she ? " She's not quite warm yet! " : " He's not quite warm yet! ");
      return Verdict::Refused;
    }
    if (level <= 0) {
      if (ThrowingNow(team, warmUpOnly) >= 2) {
        Refuse(count, 23, " You already have two people throwing! ");
        return Verdict::Refused;
      }
      verdict = Verdict::StartedThrowing;
    }
  }
  if (restAnyway) Teams.RestDays[p][team] = -Teams.RestDays[p][team];
  if (verdict == Verdict::StartedThrowing) {
    Tally.WarmUp[p][team] = warmUpOnly != FalseVal ? StartThrowingAtBat : StartThrowing;
    Refuse(count, 25, she ? " She'll get up and start throwing! " : " He'll get up and start throwing! ");
  }
  return verdict;
}

// The first man of the staff who is throwing, 0 when nobody is.
int32_t FirstThrowing(int32_t team) {
  for (int32_t s = FirstStaffSlot; s <= LastStaffSlot(team); ++s)
    if (Tally.WarmUp[s][team] > 0) return s;
  return 0;
}

}  // namespace

std::string BullpenLine(int32_t slot, int32_t team, int32_t warmUpOnly) {
  std::string row(RowWidth, ' ');
  if (!ValidTeam(team) || slot < FirstStaffSlot || slot > MaxPitcherSlot) return row;
  Put(row, 1, StatusMark(slot, team, warmUpOnly));
  Put(row, 4, PadRight(Teams.PlayerName[slot][team], 17));
  Put(row, 22, PadRight(Teams.Hand[slot][team], 1));
  Put(row, 26, FormatLong(Teams.DatFldW[slot][team], "##"));
  Put(row, 29, FormatLong(Teams.DatSbL[slot][team], "##"));
  Put(row, 32, FormatLong(Teams.DatCsS[slot][team], "##"));
  Put(row, 35, FormatLong(Teams.DatG[slot][team], "##"));
  Put(row, 39, FormatLong(Teams.PlayPosG[1][slot][team], "##"));
  Put(row, 43, FormatLong(Teams.DatAbIp[slot][team], "####"));
  Put(row, 49, FormatLong(Teams.DatH[slot][team], "####"));
  Put(row, 55, FormatLong(Teams.DatBB[slot][team], "###"));
  Put(row, 59, FormatLong(Teams.DatSO[slot][team], "###"));
  Put(row, 63, FormatNum(static_cast<float>(Teams.DatRbiEra[slot][team]) / 100.0f, "#.##"));
  return row.substr(0, RowWidth);
}

void BuildBullpen(int32_t team, std::vector<BullpenEntry>& list, int32_t& count, int32_t warmUpOnly) {
  list.assign(1, BullpenEntry{});
  count = 0;
  if (!ValidTeam(team)) return;
  const int32_t last = LastStaffSlot(team);
  std::vector<int32_t> slots;
  if (Teams.HasGSData[team] != FalseVal && last > FirstStaffSlot) {
    // From the relievers' first slot round to the starters, who come only when they relieve.
    const int32_t a = std::min(15, last);
    for (int32_t s = a; s <= last; ++s) slots.push_back(s);
    for (int32_t s = FirstStaffSlot; s < a; ++s)
      if (Teams.PlayPosG[1][s][team] < Teams.DatG[s][team]) slots.push_back(s);
  } else {
    for (int32_t s = last < 18 ? FirstStaffSlot : 14; s <= last; ++s) slots.push_back(s);
  }
  for (int32_t s : slots) {
    if (count == MostRows) break;
    list.push_back({PadRight(BullpenLine(s, team, warmUpOnly), EntryWidth), static_cast<int16_t>(s)});
    ++count;
  }
}

void BullpenScreen(int32_t& picked, int32_t team, int32_t warmUpOnly) {
  picked = 0;
  if (!ValidTeam(team)) return;
  std::vector<BullpenEntry> list;
  int32_t count = 0;
  BuildBullpen(team, list, count, warmUpOnly);
  PushScreen();
  const int32_t r = Geo.OriginRow, c = Geo.OriginCol;
  const int32_t bottom = std::min(r + count + 7, Geo.ConsoleRows - 1);
  if (Geo.GfxOn) WinHole(30, r + 5, c + 5, bottom + 1, c + 77);
  const std::string title = "'" + RTrim(Teams.TeamName[team]) + " Bullpen";
  bool again = false;
  for (;;) {
    DispWindow(r + 5, c + 5, bottom, c + 75, Colors.AttrWindow, title, "Dbl-click (or Enter) selection or ESC", 1, 0,
               2);
    QPrint(r + 6, c + 7, Header, Colors.AttrWindow);
    int32_t index = 0, key = 0;
    PickFrPL(list, count, std::max(bottom - r - 7, 1), 1, RowWidth, r + 6, c + 5, bottom, c + 75, Colors.AttrDim,
             Colors.AttrInput, index, key, "", again ? 1 : 0);
    again = true;
    if (index < 1 || index > count) break;
    const int32_t p = list[static_cast<size_t>(index)].Slot;
    const Verdict verdict = Judge(p, team, count, warmUpOnly);
    if (verdict == Verdict::StartedThrowing) BuildBullpen(team, list, count, warmUpOnly);
    if (verdict != Verdict::Accepted) continue;
    // Only a change in the field brings him in; at bat he is just ready.
    if (warmUpOnly == FalseVal) picked = p;
    break;
  }
  if (Geo.GfxOn) WinHoleFill(30);
  PopScreen();
}

void BullpenPrompt(int32_t team) {
  if (!ValidTeam(team)) return;
  const int32_t throwing = FirstThrowing(team);
  // A man already throwing is held at a warm level while his side bats.
  if (throwing != 0) Tally.WarmUp[throwing][team] = std::min(Tally.WarmUp[throwing][team], 8);
  for (int32_t tries = 0; tries < 3 && FirstThrowing(team) == 0; ++tries) {
    int32_t key = 0;
    PopMsg(Geo.OriginRow + 8, Geo.OriginCol + 22, "Start someone throwing in your bullpen...", Colors.AttrPopup, 2,
           key);
    ClrKeys();
    int32_t newSlot = 0;
    BULL1(newSlot, team, 0, TrueVal);
  }
  if (Geo.GfxOn) WinGfxRefresh();
}

void ShowPitchCount(int32_t team) {
  if (!ValidTeam(team)) return;
  const int32_t pitches = Tally.PitchCount[team];
  const int32_t allowance = PitcherStamina(Tally.CurPitcher[team], team);
  // A pitch allowance is 15 and up; a pitcher without one shows no share of it.
  const int32_t share = allowance > 0 ? RoundHalfEven(100.0 * pitches / allowance) : 0;
  const std::string number = (pitches < 0 ? "" : " ") + std::to_string(pitches);
  int32_t key = 0;
  PopMsg(Geo.OriginRow + 12, Geo.OriginCol + 22,
         "Current pitcher's pitch-count:" + number + "  (" + std::to_string(share) + "%)", Colors.AttrPopup, 0, key);
}
