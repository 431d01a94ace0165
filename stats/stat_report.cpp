// The statistics report's frame: the checks on the set's files, the header, the team table
// built from the game log with the standings (home and road splits), the highlights and the
// hitting streaks in progress, and the run of StatPrint with its progress window and abort key.
// The team, summary and leader sections of each league are stat_report_league.cpp's.
#include "stats/stat_report.h"

#include <algorithm>
#include <cstdio>

#include "common/display.h"
#include "common/numeric.h"
#include "common/season_records.h"
#include "common/settings.h"
#include "common/truth.h"
#include "platform/console.h"
#include "platform/files.h"
#include "platform/input.h"
#include "platform/platform.h"
#include "stats/stat_files.h"
#include "stats/stat_set.h"
#include "stats/stat_report_parts.h"
#include "toolkit/format.h"
#include "toolkit/screen.h"
#include "toolkit/windows.h"

namespace statreport {

// Overwrites part of a line of fixed length; column counts from 1. A field is cut at its width and
// at the end of the line, and a shorter one leaves the rest of its columns as they were. The text
// never grows or shifts, so columns already placed stay put.
void ReportLine::Put(int32_t column, int32_t width, std::string_view field) {
  if (column < 1 || width <= 0) return;
  const size_t at = static_cast<size_t>(column - 1);
  if (at >= text.size()) return;
  size_t n = std::min(field.size(), static_cast<size_t>(width));
  n = std::min(n, text.size() - at);
  text.replace(at, n, field.substr(0, n));
}

// Only the first character decides, in either case, because the team table holds the American
// league as "a". An empty or unknown letter comes back unchanged.
std::string LeagueName(const std::string& letter) {
  const char c = letter.empty() ? ' ' : letter[0];
  switch (c) {
    case 'A':
    case 'a': return "A.L.";
    case 'N':
    case 'n': return "N.L.";
    case 'F':
    case 'f': return "Federal";
    default: return letter;
  }
}

std::string NulsToBlanks(std::string line) {
  std::replace(line.begin(), line.end(), '\0', ' ');
  return line;
}

}  // namespace statreport

using statreport::ReportLine;

namespace {

constexpr int32_t DefaultTeamLimit = 750;
const std::string TitleLine = "ZOV 4.9.4" + std::string(25, ' ') + "Corvantis Statistics";

// One team of the standings, gathered from the game log.
struct StatTeamRec {
  // Pct holds the thousandths as four digits, "0625" or "1000", so that comparing the text orders
  // it like the number.
  std::string League, Division, Pct = "0000", Team;
  int32_t W = 0, L = 0, HomeW = 0, HomeL = 0, HomeRS = 0, HomeRA = 0, RoadW = 0, RoadL = 0, RoadRS = 0,
          RoadRA = 0, RS = 0, RA = 0, Hits = 0, Errors = 0, LOB = 0, DP = 0;
  // League and division come before the percentage, so that sorting puts the teams of a division
  // side by side. StandingsSection depends on that.
  std::string SortKey() const { return League + Division + Pct; }
};

struct TeamTable {
  std::vector<StatTeamRec> teams;
  size_t limit = DefaultTeamLimit;
  int32_t mostGames = 0;

  // The entry of a team, a new one at the end when it is not there yet. A full table sends
  // the team's games to its last entry.
  size_t AddStatTeam(const std::string& league, const std::string& team) {
    // Both league and team must match, so the same team name in two leagues makes two entries. The
    // division plays no part in the search.
    for (size_t i = 0; i < teams.size(); ++i)
      if (teams[i].League == league && teams[i].Team == team) return i;
    if (teams.size() >= limit) {
      con::Write(" ERR: Number of Teams in a Stat printout may not exceed 750");
      Pause();
      // The limit is at least 1, since BuildTeamTable takes the setting only when it is above 0; a
      // full table therefore has a last entry to return.
      return teams.size() - 1;
    }
    teams.push_back({});
    teams.back().League = league;
    teams.back().Team = team;
    return teams.size() - 1;
  }
};

// The American league's letter is kept in lower case, so that it sorts before every other
// league in the descending order of the table.
std::string TableLeague(const std::string& letter) { return letter == "A" ? std::string("a") : letter; }

// Reads the log once, adding each game to both teams' entries, then works out the percentages and
// sorts. The sort must come last, because the indexes held during the reading point into the
// unsorted table and SortKey needs the finished Pct.
TeamTable BuildTeamTable(const std::string& gameLog) {
  TeamTable table;
  if (Cfg.StatTeamLimit > 0) table.limit = static_cast<size_t>(Cfg.StatTeamLimit);
  // The whole-number division leaves out an incomplete record at the end of the log.
  const size_t games = gameLog.size() / GameLogRecLen;
  for (size_t g = 0; g < games; ++g) {
    GameLogRec rec;
    // A record that can't be decoded ends the reading; the games before it still count.
    if (!DecodeGameLog(gameLog, g * GameLogRecLen, rec)) break;
    const GameLogTeam& visitor = rec.Side[1];
    const GameLogTeam& home = rec.Side[2];
    // Indexed like rec.Side, 1 for the visitor and 2 for the home team, with slot 0 unused.
    // Indexes are kept rather than references, because adding the second team can move the
    // vector's storage.
    size_t sides[3] = {0, 0, 0};
    for (int32_t s = 1; s <= 2; ++s) {
      const GameLogTeam& side = rec.Side[s];
      // 3 - s turns 1 into 2 and 2 into 1, so each side's runs allowed are the other side's runs
      // scored.
      const GameLogTeam& other = rec.Side[3 - s];
      sides[s] = table.AddStatTeam(TableLeague(side.League), side.Team);
      StatTeamRec& t = table.teams[sides[s]];
      // The last game read names the team's league and division.
      t.League = TableLeague(side.League);
      // A team that changes division within the log stays one entry, listed under the division of
      // its latest game.
      t.Division = side.Division;
      // A damaged log's figures make enormous sums, held at the 32-bit limit.
      AddCapped(t.RS, side.Runs);
      AddCapped(t.RA, other.Runs);
      AddCapped(s == 1 ? t.RoadRS : t.HomeRS, side.Runs);
      AddCapped(s == 1 ? t.RoadRA : t.HomeRA, other.Runs);
      AddCapped(t.Hits, side.Hits);
      AddCapped(t.Errors, side.Errors);
      AddCapped(t.LOB, side.LOB);
      AddCapped(t.DP, side.DP);
    }
    // A tie counts as a win of the visitor.
    StatTeamRec& homeTeam = table.teams[sides[2]];
    StatTeamRec& visitorTeam = table.teams[sides[1]];
    if (home.Runs > visitor.Runs) {
      ++homeTeam.W;
      ++homeTeam.HomeW;
      ++visitorTeam.L;
      ++visitorTeam.RoadL;
    } else {
      ++visitorTeam.W;
      ++visitorTeam.RoadW;
      ++homeTeam.L;
      ++homeTeam.HomeL;
    }
  }
  // Each game gave one win or one loss to each team, so W + L is the number of games played. The
  // 0.5 rounds to the nearest thousandth: 2 wins in 3 games give 666.7 + 0.5, cut to 667 and
  // stored as "0667".
  for (StatTeamRec& t : table.teams) {
    const int32_t played = t.W + t.L;
    table.mostGames = std::max(table.mostGames, played);
    const int32_t pct =
        played > 0 ? static_cast<int32_t>(1000.0f * static_cast<float>(t.W) / static_cast<float>(played) + 0.5f) : 0;
    t.Pct = PadZero(std::to_string(pct), 4);
  }
  // Descending text order puts the W division ahead of E, and E ahead of C. Teams with equal keys
  // stay in the order in which the log first named them.
  std::stable_sort(table.teams.begin(), table.teams.end(),
                   [](const StatTeamRec& a, const StatTeamRec& b) { return a.SortKey() > b.SortKey(); });
  return table;
}

// The playing-time minimums follow the team with the most games in the whole table: 162 games give
// 3.05 * 162 = 494.1, so 494 plate appearances, and 0.9 * 162 = 145.8, so 146 innings. An empty
// log gives 0 and 1.
statreport::Qualifiers QualifiersOf(const TeamTable& table) {
  statreport::Qualifiers q;
  q.MinPA = RoundHalfEven(static_cast<double>(3.05f * static_cast<float>(table.mostGames)));
  q.MinInnings = std::max(1, RoundHalfEven(static_cast<double>(0.9f * static_cast<float>(table.mostGames))));
  return q;
}

// Games behind the division's leader, by wins minus losses; "    -" for the leader and for a
// team level with him or ahead of him by one, blanks further ahead.
std::string GamesBehind(int32_t leaderMargin, int32_t margin, bool leader) {
  // The division truncates toward zero. A leader at 10-4 (margin 6) and a team at 7-6 (margin 1)
  // differ by 5: whole is 2, exact is 2.5, and the text is "2.5". A difference of -1 gives whole 0
  // and prints the dash; -3 gives whole -1 and prints blanks.
  const int32_t whole = (leaderMargin - margin) / 2;
  const float exact = static_cast<float>(leaderMargin - margin) / 2.0f;
  if (leader || (whole == 0 && exact < 0.002f)) return "    -";
  std::string text = whole < 0 ? std::string(4, ' ') : std::to_string(whole);
  if (exact - 0.002f > static_cast<float>(whole)) text += ".5";
  return PadLeft(text, 5);
}

std::string PerGame(int32_t runs, int32_t games) {
  return FormatNum(games > 0 ? static_cast<float>(runs) / static_cast<float>(games) : 0.0f, "##.#");
}

std::string LeftTrimmed(const std::string& text) {
  const size_t first = text.find_first_not_of(' ');
  return first == std::string::npos ? std::string() : text.substr(first);
}

// The home, road and season columns shared by a team's line and the totals lines.
void PutSplitColumns(ReportLine& line, const StatTeamRec& t) {
  // The columns here and in TeamLine are tied to the heading texts in StandingsSection: the first
  // W heading stands at column 18, the last column of the field that starts at 13. Moving a field
  // means moving its heading too.
  line.Put(36, 6, FormatLong(t.HomeW, "######"));
  line.Put(42, 6, FormatLong(t.HomeL, "######"));
  line.Put(48, 7, FormatLong(t.HomeRS, "#######"));
  line.Put(55, 7, FormatLong(t.HomeRA, "#######"));
  line.Put(62, 6, FormatLong(t.RoadW, "######"));
  line.Put(68, 6, FormatLong(t.RoadL, "######"));
  line.Put(74, 7, FormatLong(t.RoadRS, "#######"));
  line.Put(81, 7, FormatLong(t.RoadRA, "#######"));
  line.Put(90, 7, FormatLong(t.RS, "#######"));
  line.Put(97, 7, FormatLong(t.RA, "#######"));
  line.Put(104, 7, FormatLong(t.Hits, "#######"));
  line.Put(111, 6, FormatLong(t.Errors, "######"));
  line.Put(117, 7, FormatLong(t.LOB, "#######"));
  line.Put(124, 6, FormatLong(t.DP, "######"));
  const int32_t games = t.W + t.L;
  line.Put(131, 4, PerGame(t.RS, games));
  line.Put(135, 1, "-");
  // Leading blanks are dropped so that the runs allowed stand directly against the dash at column
  // 135.
  line.Put(136, 4, LeftTrimmed(PerGame(t.RA, games)));
}

std::string TeamLine(const StatTeamRec& t, int32_t leaderMargin, bool leader) {
  ReportLine line(139);
  line.Put(1, 12, t.Team);
  line.Put(13, 6, FormatLong(t.W, "######"));
  line.Put(19, 6, FormatLong(t.L, "######"));
  // Both are four-digit texts, so this compares like numbers. "0999" and "1000" both print as
  // 1.000, which starts one column earlier to make room for its first digit; "0625" prints as
  // ".625".
  if (t.Pct > "0998") {
    line.Put(26, 5, "1.000");
  } else {
    line.Put(27, 1, ".");
    line.Put(28, 3, t.Pct.substr(1, 3));
  }
  line.Put(31, 5, GamesBehind(leaderMargin, t.W - t.L, leader));
  PutSplitColumns(line, t);
  return line.text;
}

// The sums of the columns from home wins on; wins and losses stand only for the per-game
// averages.
StatTeamRec Sum(const std::vector<const StatTeamRec*>& teams) {
  StatTeamRec s;
  for (const StatTeamRec* t : teams) {
    // Only the fields in this list are summed, so a new column in PutSplitColumns must be added
    // here or the totals lines will show 0 for it. League, Division and Pct keep their defaults,
    // which the totals lines don't read.
    for (auto field : {&StatTeamRec::W, &StatTeamRec::L, &StatTeamRec::HomeW, &StatTeamRec::HomeL,
                       &StatTeamRec::HomeRS, &StatTeamRec::HomeRA, &StatTeamRec::RoadW, &StatTeamRec::RoadL,
                       &StatTeamRec::RoadRS, &StatTeamRec::RoadRA, &StatTeamRec::RS, &StatTeamRec::RA,
                       &StatTeamRec::Hits, &StatTeamRec::Errors, &StatTeamRec::LOB, &StatTeamRec::DP})
      AddCapped(s.*field, t->*field);
  }
  return s;
}

// W, L, Pct and GB stay blank here. A label has room up to column 35; anything longer would be
// overwritten by the columns that follow.
std::string TotalsLine(const std::string& label, const std::vector<const StatTeamRec*>& teams) {
  ReportLine line(139);
  line.Put(1, static_cast<int32_t>(label.size()), label);
  PutSplitColumns(line, Sum(teams));
  return line.text;
}

std::string DivisionLine(const std::string& division) {
  if (division == "E") return "E Division";
  if (division == "C") return "C Division";
  if (division == "W") return "W Division";
  return std::string(16, ' ');
}

// Walks the sorted table once. A change of league starts new headings and a change of division
// starts a new group, so a table out of order would repeat headings and split totals. Only the
// innermost loop advances i, and it always takes at least the team that opened the group. The
// collected pointers stay valid because the table is not changed meanwhile.
void StandingsSection(const TeamTable& table, std::vector<std::string>& out) {
  std::vector<const StatTeamRec*> everyone;
  int32_t leagues = 0;
  for (size_t i = 0; i < table.teams.size();) {
    const std::string league = table.teams[i].League;
    ++leagues;
    out.emplace_back();
    out.push_back(statreport::LeagueName(league));
    out.push_back("                                      --------- Home --------   --------- Road --------"
                  "                                               Avg. ");
    out.push_back("Team             W     L   Pct   GB     W     L     RS     RA     W     L     RS     RA"
                  "       RS     RA   Hits  Errs    LOB    DP    Score");
    std::vector<const StatTeamRec*> leagueTeams;
    while (i < table.teams.size() && table.teams[i].League == league) {
      const std::string division = table.teams[i].Division;
      out.emplace_back();
      out.push_back(DivisionLine(division));
      // The leader is the first team listed, the one with the best percentage, and need not have
      // the best margin: a 2-0 team leads a 10-5 team, whose margin of 5 beats its 2. That is how
      // GamesBehind can meet a negative difference.
      const int32_t leaderMargin = table.teams[i].W - table.teams[i].L;
      bool leader = true;
      while (i < table.teams.size() && table.teams[i].League == league && table.teams[i].Division == division) {
        out.push_back(TeamLine(table.teams[i], leaderMargin, leader));
        leagueTeams.push_back(&table.teams[i]);
        everyone.push_back(&table.teams[i]);
        leader = false;
        ++i;
      }
    }
    out.push_back(TotalsLine("League Totals", leagueTeams));
  }
  // With a single league the grand totals would only repeat the league's own.
  if (leagues > 1) out.push_back(TotalsLine("**** Grand Totals ****", everyone));
}

// A missing or empty ".STH" file drops just the highlights; the streaks heading is always written,
// with "None" below it when no streak qualifies.
void HighlightsSection(const std::string& setName, const std::string& batting, std::vector<std::string>& out) {
  const std::string highlightFile = setName + ".STH";
  if (plat::FileExists(highlightFile)) {
    const auto lines = plat::ReadTextLines(highlightFile);
    if (lines && !lines->empty()) {
      out.insert(out.end(), {"", "Highlights of this Simulation", "", "Game/Event"});
      out.insert(out.end(), lines->begin(), lines->end());
    }
  }
  out.insert(out.end(), {"", "Batting Streaks in Progress (at least 10 games)", ""});
  bool any = false;
  const int32_t records = static_cast<int32_t>(batting.size() / BatStatRecLen);
  // r counts records from 1, and the first and last records are passed over. With 30 records it
  // reads 2 to 29, the first of them at offset 1 * BatStatRecLen.
  for (int32_t r = 2; r <= records - 1; ++r) {
    BatStatRec rec;
    if (!DecodeBatStat(batting, static_cast<size_t>(r - 1) * BatStatRecLen, rec)) break;
    if (rec.Streak < 10) continue;
    // The first character of Key is skipped, then come fields of 12 and 16 characters. substr
    // throws when its start lies beyond the end, so Key must hold at least 13 characters.
    out.push_back(statreport::NulsToBlanks(rec.Key.substr(1, 12) + " " + rec.Key.substr(13, 16) + "  " +
                                           std::to_string(rec.Streak)));
    any = true;
  }
  if (!any) out.push_back("None");
}

// Clearing first means that a file that isn't there leaves bytes empty, not holding an earlier
// file's contents.
bool ReadIfThere(const std::string& name, std::string& bytes) {
  bytes.clear();
  return plat::FileExists(name) && plat::ReadFileBytes(name, bytes);
}

// Escape pressed while the report is written: the league in hand is finished, then it stops.
// A scripted run's keys are all waiting from the start and belong to the screens after the
// report, so it is not asked there.
bool EscapeWaiting() {
  if (plat::IsHeadless()) return false;
  bool escape = false;
  // Takes waiting events until an Escape turns up or none are left. Other keys read on the way are
  // dropped, while anything behind the Escape stays in the queue.
  while (!escape && plat::EventPending()) {
    plat::KeyEvent ev;
    if (!plat::PollEvent(ev)) break;
    escape = ev.kind == plat::KeyEvent::Key && ev.ch == KeyEsc;
  }
  if (escape) {
    con::SetCursor(std::min(con::CursorRow() + 1, con::Rows()), 1);
    con::Write("Report Aborted!");
  }
  return escape;
}

std::string TwoDigits(int32_t n) { return PadZero(std::to_string(n), 2); }

// The report is written under a name beside it and then takes the old report's place, so a
// failed write never leaves half a report.
bool WriteReport(const std::string& name, const std::string& text) {
  // The temporary name is built from the resolved path, so both names lie in the same folder and
  // the rename need not cross drives. If either step fails, the temporary file is removed.
  const std::string real = plat::ResolvePath(name);
  const std::string temporary = real + ".$$$";
  if (plat::WriteFileBytes(temporary, text) && plat::RenameFile(temporary, real)) return true;
  plat::DeleteFile(temporary);
  return false;
}

void ClearConsoleInWindowColours() {
  const int32_t attr = ColorAttr(Colors.WindowFg, Colors.WindowBg);
  con::SetColor(attr);
  for (int32_t row = 1; row <= con::Rows(); ++row) {
    con::FillChar(row, 1, con::Cols(), ' ');
    con::FillAttr(row, 1, con::Cols(), static_cast<uint8_t>(attr));
  }
}

}  // namespace

// "OUT.DIR\MYSET.STS" becomes "OUT.DIR\MYSET": the search for the dot starts after the last slash
// of either kind. Trailing blanks are removed only when the file name has no dot.
std::string ReportSetName(const std::string& typed) {
  // Only the file name's own "." cuts: a folder of the write path may hold one.
  const size_t folderEnd = typed.find_last_of("\\/");
  const size_t dot = typed.find('.', folderEnd == std::string::npos ? 0 : folderEnd + 1);
  if (dot != std::string::npos) return typed.substr(0, dot);
  std::string name = typed;
  while (!name.empty() && name.back() == ' ') name.pop_back();
  return name;
}

// Collects the report in lines without writing a file. A refused set leaves lines untouched, since
// they are cleared only after the checks have passed. The team table is built even when no
// standings are wanted, because the league sections take their qualifying minimums from it.
StatReportRefusal BuildStatReport(const std::string& setName, const StatReportOptions& options,
                                  const std::string& dateText, const std::string& timeText,
                                  std::vector<std::string>& lines, bool (*abortRequested)()) {
  std::string gameLog;
  statreport::SeasonFiles season;
  if (!ReadIfThere(setName + ".STS", gameLog)) return StatReportRefusal::NoGameLog;
  if (!ReadIfThere(setName + ".STP", season.pitching)) return StatReportRefusal::NoPitchingFile;
  if (!ReadIfThere(setName + ".STB", season.batting)) return StatReportRefusal::NoBattingFile;
  // A length that is not a whole number of records marks another record layout. An empty file
  // passes this test.
  if (season.pitching.size() % PitStatRecLen != 0 || season.batting.size() % BatStatRecLen != 0)
    return StatReportRefusal::OldFormat;
  // The result is ignored on purpose: the fielding file is optional, and without it
  // season.fielding is empty.
  ReadIfThere(setName + ".STF", season.fielding);

  const TeamTable table = BuildTeamTable(gameLog);
  lines.clear();
  lines.insert(lines.end(), {"", TitleLine, "Date: " + dateText, "Time: " + timeText, "File: " + setName, ""});
  if (options.Standings) StandingsSection(table, lines);
  if (options.Highlights) HighlightsSection(setName, season.batting, lines);
  if (options.Sections || options.Leaders)
    statreport::LeaguePass(season, options, QualifiersOf(table), lines, abortRequested);
  return StatReportRefusal::None;
}

// Checks the set, builds the lines under a progress window and writes them to the set's ".PRN"
// file. setName is changed to its cut form even when the set is then refused, but reportName is
// set only once the file has been written.
void StatPrint(std::string& setName, std::string& reportName, int32_t standings, int32_t highlights,
               int32_t sections, int32_t fielding, int32_t leaders, int32_t minAB, int32_t splits,
               int32_t fieldingDetail) {
  ClearConsoleInWindowColours();
  if (!IsSetText(setName)) {
    MyBeep();
    return;
  }
  setName = ReportSetName(setName);
  StatReportOptions options;
  options.Standings = standings != FalseVal;
  options.Highlights = highlights != FalseVal;
  options.Sections = sections != FalseVal;
  options.Fielding = fielding != FalseVal;
  options.Leaders = leaders != FalseVal;
  options.MinAB = minAB;
  options.Splits = splits != FalseVal;
  options.FieldingDetail = fieldingDetail != FalseVal;

  // The clock is read once, so the date and the time in the header belong to the same moment.
  const plat::LocalTime now = plat::Now();
  const std::string date = TwoDigits(now.month) + "-" + TwoDigits(now.day) + "-" + std::to_string(now.year);
  const std::string time = TwoDigits(now.hour) + ":" + TwoDigits(now.minute) + ":" + TwoDigits(now.second);
  const std::string name = setName + ".PRN";
  // The checks come before the progress window, so a refused set shows only its message.
  std::vector<std::string> lines;
  StatReportRefusal refusal = StatReportRefusal::None;
  {
    std::string probe;
    if (!plat::FileExists(setName + ".STS")) refusal = StatReportRefusal::NoGameLog;
    else if (!plat::FileExists(setName + ".STP")) refusal = StatReportRefusal::NoPitchingFile;
    else if (!plat::FileExists(setName + ".STB")) refusal = StatReportRefusal::NoBattingFile;
    else {
      int32_t pitchingOk = FalseVal, battingOk = FalseVal;
      CheckRecLen(setName + ".STP", PitStatRecLen, pitchingOk);
      CheckRecLen(setName + ".STB", BatStatRecLen, battingOk);
      if (pitchingOk == FalseVal || battingOk == FalseVal) refusal = StatReportRefusal::OldFormat;
    }
  }
  if (refusal == StatReportRefusal::None) {
    DispWindow(Geo.OriginRow + 9, Geo.OriginCol + 8, Geo.OriginRow + 13, Geo.OriginCol + 72, Colors.AttrWindow, "",
               "", 1, 0, 0);
    QPrint(Geo.OriginRow + 10, Geo.OriginCol + 10, "One moment, please.", Colors.AttrDim);
    QPrint(Geo.OriginRow + 11, Geo.OriginCol + 10, name + " being generated...", Colors.AttrDim);
    con::SetCursor(Geo.OriginRow + 12, 1);
    // BuildStatReport repeats the checks on the bytes it reads, and its answer goes through the
    // same switch below. Escape does not count as a refusal: the result is still None, and the
    // lines gathered so far are written as the report.
    refusal = BuildStatReport(setName, options, date, time, lines, EscapeWaiting);
  }
  int32_t key = 0;
  switch (refusal) {
    case StatReportRefusal::None: break;
    case StatReportRefusal::NoGameLog:
      MyBeep();
      PopMsg(11, 20, "Statistics File: " + setName + ".STS not found. ", Colors.AttrPopup, 0, key);
      PopMsg(11, 12, "Please check to make sure the stat file you want exists. ", Colors.AttrPopup, 5, key);
      return;
    case StatReportRefusal::NoPitchingFile:
      MyBeep();
      PopMsg(Geo.CenterRow, Geo.CenterCol - 12, "No Pitcher File Found.", Colors.AttrPopup, 0, key);
      return;
    case StatReportRefusal::NoBattingFile:
      MyBeep();
      PopMsg(Geo.CenterRow, Geo.CenterCol - 12, "No Batter File Found.", Colors.AttrPopup, 0, key);
      return;
    case StatReportRefusal::OldFormat:
      MyBeep();
      PopMsg(Geo.CenterRow, Geo.CenterCol - 24, "Sorry. Statistics File: " + setName + " is an old format. ",
             Colors.AttrPopup, 0, key);
      return;
  }
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  if (!WriteReport(name, text)) {
    ErrorBox("The report " + name + "|could not be written.");
    return;
  }
  reportName = name;
  con::SetColor(ColorAttr(Colors.WindowFg, Colors.WindowBg));
  con::SetCursor(1, 1);
}
