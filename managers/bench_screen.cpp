// The bench screen of the person's pinch hitter and pinch runner (see bench_screen.h).
#include "managers/bench_screen.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "common/display.h"
#include "common/settings.h"
#include "common/tallies.h"
#include "common/team_tables.h"
#include "common/text.h"
#include "common/truth.h"
#include "toolkit/format.h"
#include "toolkit/picture.h"
#include "toolkit/screen.h"
#include "toolkit/windows.h"

namespace {

constexpr size_t BenchLineWidth = 80;

// A field placed at its 1-based column of the line.
void Put(std::string& line, int32_t col, const std::string& text) {
  // The column turns into a zero-based offset, so column 1 is offset 0. Text running past the end
  // lengthens the line, and a column more than one past the end makes replace throw.
  line.replace(static_cast<size_t>(col - 1), text.size(), text);
}

}  // namespace

// Matches by name rather than by slot, so a pitcher who is also listed on the bench is recognised
// there under his other slot number.
bool PitchedToday(int32_t slot, int32_t team) {
  // The clamp keeps k inside the list of pitchers used, whatever the count holds.
  const int32_t used = std::clamp(Tally.np[team], 0, MaxPitchersUsed);
  for (int32_t k = 1; k <= used; ++k) {
    const int32_t pitcher = Tally.iyp[k][team];
    if (pitcher >= 1 && pitcher <= MaxPlayerSlot && Teams.PlayerName[pitcher][team] == Teams.PlayerName[slot][team])
      return true;
  }
  return false;
}

std::string BenchLine(int32_t slot, int32_t team) {
  std::string line(BenchLineWidth, ' ');
  // The x is only a mark: the player still gets his line and stays in the list that BuildBenchList
  // makes.
  if (Teams.Removed[slot][team] != FalseVal || PitchedToday(slot, team)) Put(line, 1, "x");
  Put(line, 3, PadRight(Teams.PlayerName[slot][team], 16));
  const int32_t position = Teams.PosCode[slot][team];
  Put(line, 20, position >= 0 && position < static_cast<int32_t>(PosAbbr.size()) ? PosAbbr[position] : "  ");
  Put(line, 23, FormatLong(Teams.DatAbIp[slot][team], "###"));
  Put(line, 27, FormatLong(Teams.DatH[slot][team], "###"));
  Put(line, 31, FormatLong(Teams.Dat2B[slot][team], "###"));
  Put(line, 35, FormatLong(Teams.Dat3B[slot][team], "##"));
  Put(line, 38, FormatLong(Teams.DatHR[slot][team], "###"));
  Put(line, 42, FormatLong(Teams.DatRbiEra[slot][team], "###"));
  Put(line, 46, FormatLong(Teams.DatBB[slot][team], "###"));
  Put(line, 50, FormatLong(Teams.DatSO[slot][team], "###"));
  Put(line, 54, PadRight(Teams.Hand[slot][team], 1));
  Put(line, 56, FormatLong(Teams.Speed[slot][team], "##"));
  Put(line, 59, FormatLong(Teams.DatSbL[slot][team], "###"));
  Put(line, 63, FormatLong(Teams.DatCsS[slot][team], "##"));
  Put(line, 66, FormatLong(Teams.DatFldW[slot][team], "###"));
  const int32_t atBats = Teams.DatAbIp[slot][team];
  // Without at-bats the average is set to 0 instead of dividing by zero; 30 hits in 120 at-bats
  // give 0.25.
  const float average = atBats == 0 ? 0.0f : static_cast<float>(Teams.DatH[slot][team]) / static_cast<float>(atBats);
  Put(line, 70, FormatNum(average, ".###"));
  // Put can lengthen the line when a field is wider than its place, so the result is cut back to
  // the fixed width.
  return line.substr(0, BenchLineWidth);
}

std::string BenchHeader(int32_t team) {
  std::string header = "   Name              P  AB HIT  2B 3B  HR RBI  BB  SO B  S  SB CS Def  Avg";
  // Offset 66 counts from zero, unlike the columns of Put, and falls on "Def"; the new title is
  // equally long, so "Avg" stays in place.
  if (Teams.ErrData[team] != FalseVal) header.replace(66, 3, "ERR");
  return header;
}

void BuildBenchList(int32_t team, std::vector<PlayerPickEntry>& list, int32_t& count) {
  // Entry 0 is a filler, so the players occupy 1 to count and a picked index can be used directly.
  list.assign(1, PlayerPickEntry{});
  count = 0;
  for (int32_t slot = std::max(Teams.StaffEnd[team] + 1, 1); slot <= MaxPlayerSlot; ++slot) {
    // The bench ends at the first slot without a name.
    if (std::string_view(Teams.PlayerName[slot][team]) < std::string_view(".")) break;
    if (count == MaxBenchEntries) continue;
    // The slot travels with the text because the position in the list is not the player's slot
    // number.
    list.push_back(PlayerPickEntry{BenchLine(slot, team), static_cast<int16_t>(slot)});
    ++count;
  }
}

// Returns the team slot of the picked player, or 0 when the index is outside the list; bottom
// hands the window's last row back to the caller.
int32_t PickFromBench(int32_t team, const std::vector<PlayerPickEntry>& list, int32_t count, int32_t top,
                      int32_t hole, int32_t& bottom) {
  const int32_t left = Geo.OriginCol + 2, right = Geo.OriginCol + 78;
  // With top 5 and 6 players bottom is 13, which leaves 13 - 5 - 2 = 6 rows, one each; the console
  // height caps longer lists, which then scroll.
  bottom = std::min(top + 2 + count, Geo.ConsoleRows - 2);
  if (Geo.GfxOn) WinHole(hole, top, left, bottom + 1, Geo.OriginCol + 80);
  DispWindow(top, left, bottom, right, Colors.AttrWindow, "'" + RTrim(Teams.TeamName[team]) + " Bench",
             "Dbl-click (or Enter) selection or ESC", 1, 0, 2);
  const int32_t rows = bottom - top - 2;
  if (count > rows) {
    // A list longer than the window scrolls: the marks on the right frame say so.
    const int32_t mark = (top + bottom) / 2 - 1;
    QPrint(mark, right, "\xc1", Colors.AttrWindow);
    QPrint(mark + 1, right, Glyph.PtrUp, Colors.AttrWindow);
    QPrint(mark + 2, right, Glyph.PtrDown, Colors.AttrWindow);
    QPrint(mark + 3, right, "\xc2", Colors.AttrWindow);
  }
  QPrint(top + 1, Geo.OriginCol + 3, BenchHeader(team), Colors.AttrWindow);
  int32_t index = 0, key = 0;
  PickFrPL(list, count, std::max(rows, 1), 1, 74, top + 1, left, bottom, right, Colors.AttrDim, Colors.AttrInput,
           index, key, "", FalseVal);
  if (index < 1 || index > count) return 0;
  return list[static_cast<size_t>(index)].Slot;
}
