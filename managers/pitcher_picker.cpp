// The pitcher picker and the rotation screen (see pitcher_picker.h).
#include "managers/pitcher_picker.h"

#include <algorithm>

#include "common/display.h"
#include "common/rotation_table.h"
#include "common/settings.h"
#include "common/team_tables.h"
#include "common/truth.h"
#include "managers/rotation.h"
#include "platform/input.h"
#include "toolkit/format.h"
#include "toolkit/screen.h"
#include "toolkit/windows.h"

namespace {

// Lets a person choose starting pitchers from a list of a team's staff, one at a time or
// repeatedly to build a rotation. StarterList selects the roster slots and turns each into a
// fixed-width row; PickFromStaff shows those rows and hands back the slot picked, 0 meaning
// nobody. PickPitcher is a single such pass. UserRotation repeats it, showing the picks so far,
// and writes the rotation method and the rotation table only after the person confirms.
constexpr int32_t FirstStaffSlot = 10;
constexpr int32_t MaxListed = 20;        // starters the list holds at most
constexpr int32_t MostPicks = 5;         // a rotation has five places
constexpr int32_t RowWidth = 60;

// Titles for the columns PickerRow fills, so the two must be changed together: wins start at
// column 26, two wide, and end under the W in column 27.
const char* const Header = "  Name              L/R   W  L  G  St  Inn Hits  BB  SO  ERA";

// Columns are 1-based as the row's layout gives them.
void Put(std::string& row, int32_t col, const std::string& text) {
  // Overwrites in place, so the row keeps its length only while the text ends inside it.
  row.replace(static_cast<size_t>(col - 1), text.size(), text);
}

// Rest matters only with a stat set named and the days-off rule on; the row's rest figure and the
// day-off question both depend on this.
bool RestCounts() { return IsSetText(Cfg.StatSetName) && Cfg.DaysOffRule != FalseVal; }

std::string PickerRow(int32_t slot, int32_t team) {
  std::string row(RowWidth, ' ');
  const int32_t rest = RestCounts() ? RestNeeded(slot, team) : 0;
  // Column 1 stays blank for a rested pitcher, and for the whole list when rest does not count.
  if (rest > 0) Put(row, 1, FormatLong(rest, "#"));
  Put(row, 3, PadRight(Teams.PlayerName[slot][team], 17));
  Put(row, 22, PadRight(Teams.Hand[slot][team], 1));
  // Staff slots share their fields with batters: here DatFldW is printed as wins, DatSbL as losses
  // and DatAbIp as innings.
  Put(row, 26, FormatLong(Teams.DatFldW[slot][team], "##"));
  Put(row, 29, FormatLong(Teams.DatSbL[slot][team], "##"));
  Put(row, 32, FormatLong(Teams.DatG[slot][team], "##"));
  Put(row, 36, FormatLong(Teams.PlayPosG[1][slot][team], "##"));
  Put(row, 39, FormatLong(Teams.DatAbIp[slot][team], "####"));
  Put(row, 44, FormatLong(Teams.DatH[slot][team], "####"));
  Put(row, 49, FormatLong(Teams.DatBB[slot][team], "###"));
  Put(row, 53, FormatLong(Teams.DatSO[slot][team], "###"));
  // The ERA is held in hundredths: 345 is shown as 3.45.
  Put(row, 57, FormatNum(static_cast<float>(Teams.DatRbiEra[slot][team]) / 100.0f, "#.##"));
  // The ERA starts at column 57, so more than four characters would lengthen the row; the cut
  // keeps it at RowWidth.
  return row.substr(0, RowWidth);
}

int32_t StaffEnd(int32_t team) { return std::min(Teams.StaffEnd[team], MaxPitcherSlot); }

// The list with its top edge at OriginRow + topRow; keepPosition brings the highlight back to
// where the previous pick left it.
void PickFromStaff(int32_t team, int32_t topRow, bool keepPosition, int32_t& slot) {
  slot = 0;
  if (team < 1 || team > 2) return;
  const std::vector<PlayerPickEntry> rows = StarterList(team);
  // Entry 0 of the list is a filler, so it is not counted.
  const int32_t count = static_cast<int32_t>(rows.size()) - 1;
  const int32_t r = Geo.OriginRow, c = Geo.OriginCol;
  // Two borders and the header take three rows. With topRow 3, five pitchers give bottom 10 and
  // five visible rows; twenty would give 25, held to 23, which leaves 18 visible.
  const int32_t bottom = std::min(count + topRow + 2, 23);
  const std::string name = Teams.TeamName[team];
  std::string title = "Select Starting Pitcher for '" + name;
  std::string footer = "Dbl-click (or Enter) selection or ESC to Abort";
  int32_t buttons = 2;
  if (Cfg.ModeLetter != "M") {
    if (Cfg.ManagedCount == 0) {
      title = "Select Pitching Rotation for '" + name;
      footer = "Dbl-click (or Enter) selection -- ESC When Done";
    } else {
      footer = "Dbl-click (or Enter) selection";
      buttons = 1;
    }
  }
  const bool asksAboutRest = Cfg.ManagedCount != 0 && RestCounts();
  // When no listed pitcher is rested the question is skipped, since it would otherwise come up for
  // whichever one was picked.
  bool someoneRested = false;
  if (asksAboutRest)
    for (int32_t i = 1; i <= count; ++i) someoneRested = someoneRested || RestNeeded(rows[static_cast<size_t>(i)].Slot, team) == 0;
  bool resume = false;
  for (;;) {
    DispWindow(r + topRow, c + 7, r + bottom, c + 71, Colors.AttrWindow, title, footer, 1, 0, buttons);
    QPrint(r + topRow + 1, c + 10, Header, Colors.AttrDim);
    int32_t index = 0, key = 0;
    PickFrPL(rows, count, bottom - topRow - 2, 1, RowWidth, r + topRow + 1, c + 8, r + bottom, c + 71,
             Colors.AttrDim, Colors.AttrInput, index, key, "", keepPosition || resume ? 1 : 0);
    if (index < 1 || index > count) return;
    slot = rows[static_cast<size_t>(index)].Slot;
    if (!asksAboutRest || !someoneRested || RestNeeded(slot, team) <= 0) return;
    int32_t answer = 0;
    PopMsg(Geo.CenterRow + 8, Geo.CenterCol - 20,
           " That pitcher seems to have the day off. | Start this pitcher anyway? [Y/n] ", Colors.AttrPopup, 0, answer);
    // Only N refuses; any other answer accepts the tired pitcher.
    if (answer != 'N' && answer != 'n') return;
    // Forget the refused pitcher, so that leaving the list on the next pass returns 0 and not his
    // slot.
    slot = 0;
    resume = true;
  }
}

// The "Selected" window with the names picked so far.
void ShowPicks(const std::vector<int32_t>& picks, int32_t team) {
  const int32_t r = Geo.OriginRow, c = Geo.OriginCol;
  // The frame leaves rows 19 to 23 inside, exactly enough for MostPicks names.
  DispWindow(r + 18, c + 30, r + 24, c + 50, Colors.AttrWindow, "Selected", "", 0, 0, 0);
  for (size_t i = 0; i < picks.size(); ++i)
    QPrint(r + 18 + static_cast<int32_t>(i) + 1, c + 32, Teams.PlayerName[picks[i]][team], Colors.AttrDim);
}

// The OK / Clear / Cancel buttons; returns the choice as "O", "L" or "C".
char AskRotationDone() {
  const int32_t r = Geo.OriginRow, c = Geo.OriginCol;
  std::string saved;
  GetScreen(saved, r + 1, c + 33, r + 8, c + 46);
  DispWindow(r + 1, c + 33, r + 8, c + 46, 63, "", "", 0, 0, 0);
  Button(r + 2, c + 35, Colors.AttrPopup, " [O]K ", 1);
  Button(r + 4, c + 35, Colors.AttrPopup, " C[L]ear ", 1);
  Button(r + 6, c + 35, Colors.AttrPopup, " [C]ancel ", 1);
  int32_t key = 0;
  for (;;) {
    const plat::KeyEvent ev = plat::WaitEvent();
    if (ev.kind == plat::KeyEvent::Mouse) {
      // Mouse moves and releases must not count as an answer, so wait on.
      if (ev.mouseKind != plat::kMousePressed && ev.mouseKind != plat::kMouseDouble) continue;
      FlashText(ev.row, ev.col, 1, 2, 100, 0);
      key = ClickedChar(ev);
    } else if (ev.kind == plat::KeyEvent::Key) {
      key = ev.ch & 0xFF;
    } else {
      key = ev.Code();
    }
    break;
  }
  if (key >= 'a' && key <= 'z') key = key - 'a' + 'A';
  if (key == 'O' || key == KeyEnter) return 'O';
  if (key == 'C') return 'C';
  // Only this path goes back to picking, so only here is the screen under the buttons restored.
  // Keys other than O, Enter and C end up here too.
  PutScreen(saved, r + 1, c + 33, r + 8, c + 46);
  return 'L';
}

}  // namespace

std::vector<PlayerPickEntry> StarterList(int32_t team) {
  // The pick list counts from 1, so an empty entry 0 is always present, even for an invalid team.
  std::vector<PlayerPickEntry> rows(1);
  if (team < 1 || team > 2) return rows;
  std::vector<int32_t> starters;
  // The limit applies in slot order, before the sort: with more than MaxListed starters, those in
  // the highest slots are left out however often they started.
  for (int32_t s = FirstStaffSlot; s <= StaffEnd(team) && static_cast<int32_t>(starters.size()) < MaxListed; ++s)
    if (Teams.PosCode[s][team] == 1 && Teams.PlayPosG[1][s][team] > 0) starters.push_back(s);
  if (starters.size() > 4) {
    // Most starts first; equal counts keep their slot order.
    std::stable_sort(starters.begin(), starters.end(), [team](int32_t a, int32_t b) {
      return Teams.PlayPosG[1][a][team] > Teams.PlayPosG[1][b][team];
    });
  } else {
    // With four starters or fewer the selection is dropped and the first staff slots are listed
    // whether or not they have started.
    starters.clear();
    // A StaffEnd of 0 lists slots 10 and 11; a StaffEnd of 12 lists 10 to 12, and 14 or more lists
    // 10 to 14.
    const int32_t last = Teams.StaffEnd[team] == 0 ? 11 : std::min(StaffEnd(team), 14);
    for (int32_t s = FirstStaffSlot; s <= last; ++s) starters.push_back(s);
  }
  for (int32_t s : starters) rows.push_back({PickerRow(s, team), static_cast<int16_t>(s)});
  return rows;
}

void PickPitcher(int32_t team, int32_t topRow, int32_t& slot) { PickFromStaff(team, topRow, false, slot); }

void UserRotation(int32_t team, int32_t& first) {
  first = 0;
  if (team < 1 || team > 2) return;
  std::vector<int32_t> picks;
  // Each pass builds one complete rotation; Clear starts the next pass with no picks.
  for (;;) {
    picks.clear();
    for (;;) {
      ShowPicks(picks, team);
      int32_t slot = 0;
      // From the second pick on, the highlight stays where the last pick left it.
      PickFromStaff(team, 3, !picks.empty(), slot);
      if (slot == 0) break;
      // Picks beyond the fifth are ignored and the list stays open until the person leaves it.
      // Nothing bars a repeat, so one pitcher can fill two places.
      if (static_cast<int32_t>(picks.size()) < MostPicks) picks.push_back(slot);
    }
    const char done = AskRotationDone();
    if (done == 'C') return;
    if (done == 'O') break;
  }
  // Set before the table is searched, so the method changes even when the table has no room for
  // the entry.
  Cfg.RotMethod = "S" + std::to_string(picks.size());
  RotationRec rec;
  rec.TeamDatName = Teams.TeamFileName[team];
  rec.Method = Cfg.RotMethod;
  const std::string& sideSpot = team == 1 ? Cfg.VisSpotStarters : Cfg.HomeSpotStarters;
  // The general setting turns spot starters on for both sides; the side's own setting does so for
  // that team alone.
  rec.SpotFlag = sideSpot == "Y" || Cfg.SpotStarters == "Y" ? "Y" : "N";
  rec.Turn = 1;
  // Starter places count from 1, picks from 0.
  for (size_t i = 0; i < picks.size(); ++i) rec.Starter[i + 1] = picks[i];
  // An existing entry for this team file is overwritten whole; 0 means there is none yet and a new
  // one is appended.
  int32_t entry = FindRotation(Teams.TeamFileName[team]);
  // With a full table the picks still give this game's starter but are not kept.
  if (entry == 0 && Rotation.RotationCount < MaxRotations) entry = ++Rotation.RotationCount;
  if (entry != 0) Rotation.RotationTab[entry] = rec;
  first = rec.Starter[1];
}
