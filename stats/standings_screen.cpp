// The standings screen: every team of the run's standings table grouped by league and
// division, best winning percentage first, and below them the panel "Hi-Lites" with the
// season's highlights when new ones came in since it was last shown. The table itself and its
// percentages are standings.cpp's.
#include <algorithm>
#include <exception>
#include <vector>

#include "common/display.h"
#include "common/season_records.h"
#include "common/settings.h"
#include "common/truth.h"
#include "platform/console.h"
#include "stats/standings.h"
#include "toolkit/format.h"
#include "toolkit/menubar.h"
#include "toolkit/pickers.h"
#include "toolkit/screen.h"
#include "toolkit/windows.h"

StandingsScreenMemory StandingsMemory;

void ResetStandingsMemory() { StandingsMemory = StandingsScreenMemory{}; }

namespace {

constexpr int32_t MaxLeagueGroups = 3;    // leagues counted for the layout
constexpr int32_t MaxDivisionGroups = 3;  // divisions counted in one league
constexpr int32_t RightLimit = 56;        // nothing starts at this column or beyond it
constexpr int32_t LastTeamRow = 19;
constexpr int32_t FirstLeagueLastRow = 11;  // three divisions: the first league's teams end here

struct SortedEntry {
  StandingsRow row;
  std::string pct;
};

// The six characters the table is sorted on: league letter, division letter, percentage.
std::string SortKey(const SortedEntry& entry) {
  return PadRight(entry.row.League, 1) + PadRight(entry.row.Division, 1) + entry.pct;
}

// One entry's place in the groups: league group L and division D within it, both from 0.
struct Group {
  int32_t league = 0, division = 0;
};

std::vector<Group> GroupsOf(const std::vector<SortedEntry>& table, int32_t divisions[MaxLeagueGroups],
                            int32_t& leagues) {
  std::vector<Group> groups;
  leagues = 0;
  std::fill(divisions, divisions + MaxLeagueGroups, 0);
  int32_t league = -1, division = -1;
  for (size_t i = 0; i < table.size(); ++i) {
    const bool newLeague = i == 0 || table[i].row.League != table[i - 1].row.League;
    const bool newDivision = newLeague || table[i].row.Division != table[i - 1].row.Division;
    if (newLeague || (newDivision && division + 1 >= MaxDivisionGroups)) {
      // A fourth division of one league starts a new league group.
      ++league;
      division = 0;
    } else if (newDivision) {
      ++division;
    }
    if (league < MaxLeagueGroups) {
      leagues = std::max(leagues, league + 1);
      divisions[league] = std::max(divisions[league], division + 1);
    }
    groups.push_back({league, division});
  }
  return groups;
}

std::string LeagueName(const std::string& letter) {
  if (letter == "A") return "A.L.";
  if (letter == "N") return "N.L.";
  if (letter == "F") return "Federal";
  return letter;
}

std::string DivisionName(const std::string& letter) {
  if (letter == "N") return "North";
  if (letter == "S") return "South";
  if (letter == "E") return "East";
  if (letter == "C") return "Central";
  if (letter == "W") return "West";
  return std::string(16, ' ');
}

std::string PctShown(const std::string& pct) {
  if (pct > "0998") return "1.00";  // 999 thousandths show as 1.00 too
  return "." + pct.substr(pct.size() >= 3 ? pct.size() - 3 : 0);
}

// The columns of the won and lost counts: the two-team run's wide ones, the narrow ones of
// other runs, and for other runs whose counts outgrow the narrow columns (a long series), one
// more place each, so that 1582 won and 1418 lost do not run together as "15821418".
enum class CountColumns { Narrow, Wider, TwoTeam };

CountColumns ColumnsFor(const std::vector<SortedEntry>& table) {
  if (Cfg.ModeLetter == "T") return CountColumns::TwoTeam;
  for (const SortedEntry& e : table)
    if (e.row.Wins > 999 || e.row.Losses > 999) return CountColumns::Wider;
  return CountColumns::Narrow;
}

const char* ColumnHeading(CountColumns columns) {
  switch (columns) {
    case CountColumns::TwoTeam: return "              Won   Lost  Pct";
    case CountColumns::Wider: return "             Won Lost  Pct";
    case CountColumns::Narrow: break;
  }
  return "            Won Lost Pct";
}

std::string TeamLine(const SortedEntry& entry, CountColumns columns) {
  const std::string name = PadRight(entry.row.Team, 11);
  switch (columns) {
    case CountColumns::TwoTeam:
      return name + FormatLong(entry.row.Wins, "######") + " " + FormatLong(entry.row.Losses, "######") +
             " " + PctShown(entry.pct);
    case CountColumns::Wider:
      return name + FormatLong(entry.row.Wins, "#####") + FormatLong(entry.row.Losses, "#####") + " " +
             PctShown(entry.pct);
    case CountColumns::Narrow: break;
  }
  return name + FormatLong(entry.row.Wins, "####") + FormatLong(entry.row.Losses, "####") + " " +
         PctShown(entry.pct);
}

void ClearInWindowColours() {
  const int32_t attr = ColorAttr(Colors.WindowFg, Colors.WindowBg);
  con::SetColor(attr);
  for (int32_t row = 1; row <= con::Rows(); ++row) {
    con::FillChar(row, 1, con::Cols(), ' ');
    con::FillAttr(row, 1, con::Cols(), static_cast<uint8_t>(attr));
  }
}

// Draws the grouped table; returns the lowest row that got a team line (0 for none).
int32_t DrawTable(const std::vector<SortedEntry>& table, const std::vector<Group>& groups, bool threeDivisions) {
  const CountColumns columns = ColumnsFor(table);
  int32_t lowest = 0;
  int32_t row = 0;             // the row of the last team placed in the current division
  int32_t secondLeagueEnd = 0;  // three divisions: where a third league goes on
  for (size_t i = 0; i < table.size(); ++i) {
    const Group g = groups[i];
    const bool newLeague = i == 0 || g.league != groups[i - 1].league;
    const bool newDivision = newLeague || g.division != groups[i - 1].division;
    int32_t col = threeDivisions ? 27 * g.division + 1 : 31 * g.league + 1;
    if (newLeague) {
      int32_t leagueRow = 2, leagueCol = threeDivisions ? 1 : 31 * g.league + 1;
      if (threeDivisions && g.league == 1) leagueRow = 12;
      if (threeDivisions && g.league >= 2) leagueRow = secondLeagueEnd + 1;
      if (leagueCol < RightLimit) QPrint(leagueRow, leagueCol, LeagueName(table[i].row.League), Colors.AttrWindow);
    }
    if (newDivision) {
      int32_t divisionRow = 9 * g.division + 3;
      if (threeDivisions) {
        divisionRow = g.league == 0 ? 3 : (g.league == 1 ? 12 : secondLeagueEnd + 1);
      }
      const bool named = col < RightLimit && divisionRow < 13 && (!threeDivisions || g.league == 0);
      if (named) {
        QPrint(divisionRow, col, DivisionName(table[i].row.Division), Colors.AttrWindow);
        if (divisionRow == 3)
          QPrint(4, col, ColumnHeading(columns), Colors.AttrWindow);
      }
      row = divisionRow == 3 ? 4 : divisionRow;
    }
    ++row;
    if (threeDivisions && g.league == 1) secondLeagueEnd = std::max(secondLeagueEnd, row);
    const bool fits = row <= LastTeamRow && col < RightLimit &&
                      !(threeDivisions && g.league == 0 && row > FirstLeagueLastRow);
    if (!fits) continue;
    QPrint(row, col, TeamLine(table[i], columns), Colors.AttrDim);
    lowest = std::max(lowest, row);
  }
  return lowest;
}

// The season's highlights below the standings, when new ones came in since the panel was last
// shown. Returns true when the panel was shown (its paging took the place of the pause).
bool HighlightsPanel(int32_t lowestTeamRow, bool wait) {
  const int32_t count = static_cast<int32_t>(Season.SeasonHighlights.size());
  if (count <= 0 || count == StandingsMemory.HilitesShown) return false;
  StandingsMemory.HilitesShown = count;
  const int32_t top = lowestTeamRow + 2, bottom = Geo.ConsoleRows - 1;
  const int32_t left = 2, right = Geo.ConsoleCols - 1;
  // A panel needs a line of entries between its frame lines.
  if (bottom - top < 2) return false;
  // The game number, left-justified in six columns, before each highlight's text.
  std::vector<std::string> lines(1);
  for (size_t i = 0; i < Season.SeasonHighlights.size(); ++i) {
    const std::string game =
        i < Season.SeasonHighlightGames.size() ? std::to_string(Season.SeasonHighlightGames[i]) : std::string();
    lines.push_back(PadRight(PadRight(game, 6) + PadRight(Season.SeasonHighlights[i], 40), PickEntryLength));
  }
  const int32_t width = right - left + 1;
  QPrint(top - 1, left, std::string(static_cast<size_t>(width), ' '), Colors.AttrWindow);
  DispWindow(top, left, bottom, right, Colors.AttrWindow, "Hi-Lites", wait ? "ESC PgUp/PgDown" : "", 0, 0, 0);
  int32_t index = 0, key = wait ? PickBrowse : PickShow, mouse = FalseVal;
  std::string keyText;
  PickFrList(lines, count, bottom - top - 1, 2, (width - 1) / 2 - 2, top, left, bottom, right, Colors.AttrDim,
             Colors.AttrInput, index, key, "", mouse, keyText);
  return true;
}

void ShowStandings(bool wait) {
  const int32_t count = static_cast<int32_t>(Season.Standings.size()) - 1;
  if (count < 1) {
    if (wait) Pause();
    return;
  }
  // Refresh the percentages and sort the table in place, best first within each division.
  std::vector<SortedEntry> table;
  for (int32_t i = 1; i <= count; ++i) {
    const StandingsRow& row = Season.Standings[static_cast<size_t>(i)];
    table.push_back({row, StandingsPct(row.Wins, row.Losses)});
  }
  std::stable_sort(table.begin(), table.end(),
                   [](const SortedEntry& a, const SortedEntry& b) { return SortKey(a) > SortKey(b); });
  for (int32_t i = 1; i <= count; ++i) Season.Standings[static_cast<size_t>(i)] = table[static_cast<size_t>(i - 1)].row;

  int32_t divisions[MaxLeagueGroups] = {};
  int32_t leagues = 0;
  const std::vector<Group> groups = GroupsOf(table, divisions, leagues);
  const bool threeDivisions = std::any_of(divisions, divisions + MaxLeagueGroups, [](int32_t d) { return d > 2; });

  bool layoutChanged = leagues > StandingsMemory.Leagues;
  for (int32_t l = 0; l < MaxLeagueGroups; ++l)
    if (divisions[l] != StandingsMemory.Divisions[l + 1]) layoutChanged = true;
  if (layoutChanged) {
    StandingsMemory.Leagues = std::max(StandingsMemory.Leagues, leagues);
    for (int32_t l = 0; l < MaxLeagueGroups; ++l) StandingsMemory.Divisions[l + 1] = divisions[l];
    ClearInWindowColours();
    PutMenuBar(0);
  }
  QPrint(1, Geo.CenterCol - 5, "Standings", Colors.AttrWindow);
  const int32_t lowest = DrawTable(table, groups, threeDivisions);
  if (!HighlightsPanel(lowest, wait) && wait) Pause();
}

}  // namespace

void Standings(const int32_t& wait) {
  try {
    ShowStandings(wait != FalseVal);
  } catch (const std::exception&) {
    QPrint(10, 30, "ERROR: Standings", Colors.AttrPopup);
    Pause();
  }
}
