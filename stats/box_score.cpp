// The box score: batting lines with a notes column beside each team, pitching lines, pitching
// notes and the line score of the game so far, the visitor in the left half and the home team
// in the right, written anew into the work file "~BOX.PRN" of this process. It reads only
// the game's tallies, so the driver may call it during a game as well as after it. The copies
// into the StarBox and box-score files are box_files.cpp's.
#include "stats/box_score.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "common/display.h"
#include "common/game_state.h"
#include "common/season_records.h"
#include "common/settings.h"
#include "common/tallies.h"
#include "common/team_tables.h"
#include "common/text.h"
#include "common/truth.h"
#include "model/model.h"
#include "platform/files.h"
#include "stats/line_score.h"
#include "stats/stat_set.h"
#include "toolkit/format.h"
#include "toolkit/screen.h"
#include "toolkit/windows.h"

BoxCopyTarget BoxCopy;

void ResetBoxCopy() { BoxCopy = BoxCopyTarget{}; }

namespace {
std::optional<std::vector<std::string>> LastBox;
// The work file stays open between games: it is written over from its start and cut to its
// new length, which costs no more than the write itself.
plat::OpenFile WorkFile;
std::string WorkFilePath;
int64_t WorkFileLength = -1;  // as last written; -1 before the first write
}  // namespace

const std::optional<std::vector<std::string>>& LastBoxWritten() { return LastBox; }

void ResetBoxWork() {
  LastBox.reset();
  WorkFile.Close();
  WorkFilePath.clear();
  WorkFileLength = -1;
}

// The work file lies in a folder of this process alone (its exact name, made by the platform),
// so two runs in one write folder never copy each other's box scores; without one it falls
// back to the write folder.
std::string BoxWorkPath() {
  const std::string own = plat::PrivateWorkFolder();
  return own.empty() ? plat::ResolvePath(Cfg.WritePath + BoxWorkName) : own + BoxWorkName;
}

namespace {

constexpr int32_t MaxBoxRows = 30;      // rows of the batting section per team
constexpr size_t NotesWidth = 18;       // the notes column beside the batting lines
constexpr size_t NameWidth = 11;        // a player's name in the batting lines and notes
constexpr size_t PitchWidth = 39;       // one team's pitcher or pitching-note line
constexpr size_t HalfStart = 45;        // the home half of a pitcher line starts at column 46
constexpr size_t HeadingHalf = 46;      // ... and of a heading at column 47 (after the "~")
constexpr int32_t FileWriteError = 75;  // error number of a work file that cannot be written

// A failure of the box score, reported by the handler at the routine's boundary.
struct BoxScoreError : std::runtime_error {
  int32_t number;
  explicit BoxScoreError(int32_t n) : std::runtime_error("BoxScore"), number(n) {}
};

std::string Fit(const std::string& text, size_t width) {
  std::string fitted(width, ' ');
  const size_t n = std::min(text.size(), width);
  fitted.replace(0, n, text, 0, n);
  return fitted;
}

// Places text into line from 1-based column col, widening the line as needed.
void Place(std::string& line, size_t col, const std::string& text) {
  if (line.size() < col - 1 + text.size()) line.resize(col - 1 + text.size(), ' ');
  line.replace(col - 1, text.size(), text);
}

// The display name of a player: his short name, cut to 11 characters.
std::string BoxName(int32_t reference, int32_t team) {
  return ShortNameDat(reference, team).substr(0, NameWidth);
}

// A count in one column: the first character of its digits (10 or more shows the first digit).
std::string OneColumn(int32_t count) { return std::to_string(count).substr(0, 1); }

bool ValidRef(int32_t reference) { return reference >= 1 && reference <= MaxPlayerSlot; }

// Two-digit roster references (or slots) of a history or event list; entries that are not two
// digits or not a roster slot are passed over rather than read out of range.
int32_t TwoDigitAt(const std::string& list, size_t at) {
  const char hi = list[at], lo = list[at + 1];
  if (hi < '0' || hi > '9' || lo < '0' || lo > '9') return 0;
  return (hi - '0') * 10 + (lo - '0');
}

std::vector<int32_t> TwoDigitEntries(const std::string& list, size_t stride, size_t offset) {
  std::vector<int32_t> entries;
  for (size_t at = offset; at + 2 <= list.size(); at += stride) entries.push_back(TwoDigitAt(list, at));
  return entries;
}

// The notes column of one team: rows 1..29 of 18 characters (headings may reach row 30); the
// returned count is how far the row counter went, which may pass 30.
struct NotesColumn {
  std::vector<std::string> rows = std::vector<std::string>(MaxBoxRows + 1);
  int32_t count = 0;

  void Heading(const std::string& text) {
    ++count;
    if (count <= MaxBoxRows) rows[count] = Fit(text, NotesWidth);
  }
  void Entry(const std::string& text) {
    ++count;
    if (count < MaxBoxRows) rows[count] = Fit(text, NotesWidth);
  }
};

struct NoteCategory {
  const char* heading;
  PerRef<int32_t> GameTallies::*counter;
  int32_t BatStatRec::*season;
};

// The batting notes: errors, extra-base hits and steals of the game, in this order.
constexpr NoteCategory NoteCategories[] = {
    {"Errors:", &GameTallies::BatErr, &BatStatRec::E},
    {"Doubles:", &GameTallies::Bat2B, &BatStatRec::Doubles},
    {"Triples:", &GameTallies::Bat3B, &BatStatRec::Triples},
    {"Home Runs:", &GameTallies::BatHR, &BatStatRec::HR},
    {"Stolen Bases:", &GameTallies::BatSB, &BatStatRec::SB},
    {"Caught Stealing:", &GameTallies::BatCS, &BatStatRec::CS},
};

// The season records in memory, as far as the game is in them: at the game-over step the
// finished game has been added, during a game it has not.
bool SeasonOpen() { return IsSetText(Cfg.StatSetName); }

const BatStatRec* SeasonBatting(int32_t reference, int32_t team) {
  int32_t found = 0, at = 0;
  BinSearch1(StatSet.BatStats, 1, StatKeyLength, 1, StatCount(StatSet.BatStats),
             StatKeyOf(team, Teams.OrigName[reference][team]), found, at);
  return found > 0 ? &StatSet.BatStats[static_cast<size_t>(found)] : nullptr;
}

const PitStatRec* SeasonPitching(int32_t pitcher, int32_t team) {
  int32_t found = 0, at = 0;
  BinSearch2(StatSet.PitStats, 1, StatKeyLength, 1, StatCount(StatSet.PitStats),
             StatKeyOf(team, Teams.OrigName[pitcher][team]), found, at);
  return found > 0 ? &StatSet.PitStats[static_cast<size_t>(found)] : nullptr;
}

NotesColumn BattingNotes(int32_t team) {
  NotesColumn notes;
  for (const NoteCategory& category : NoteCategories) {
    bool first = true;
    for (int32_t ref = 1; ref <= MaxPlayerSlot; ++ref) {
      const int32_t count = (Tally.*category.counter)[ref][team];
      if (count <= 0) continue;
      if (first) notes.Heading(category.heading);
      first = false;
      std::string note = " " + BoxName(ref, team) + (count > 1 ? " " + std::to_string(count) : "");
      // With a statistics set the season's figure follows in brackets.
      if (SeasonOpen())
        if (const BatStatRec* season = SeasonBatting(ref, team))
          note = RTrim(note) + " (" + std::to_string(season->*category.season) + ")";
      notes.Entry(note);
    }
  }
  if (Tally.DoublePlays[team] > 0) notes.Entry("Double Play: " + std::to_string(Tally.DoublePlays[team]));
  if (Tally.LeftOnBase[team] > 0) notes.Entry("LOB: " + std::to_string(Tally.LeftOnBase[team]));
  return notes;
}

struct BattingRow {
  char mark = ' ';
  int32_t reference = 0;
};

char PositionMark(int32_t position) {
  if (position >= 1 && position <= 9) return static_cast<char>('0' + position);
  return position == 10 ? '0' : ' ';  // the designated hitter shows "0"
}

std::vector<BattingRow> BattingRows(int32_t team) {
  std::vector<BattingRow> rows;
  rows.reserve(MaxBoxRows);
  const int32_t staffEnd = Teams.StaffEnd[team];
  for (int32_t slot = 1; slot <= 9; ++slot) {
    const int32_t startPos = Teams.StartLineupPos[slot][team];
    // The slot's history, two digits an entry, read in place.
    const std::string& held = Tally.BatSlotHist[slot][team];
    for (size_t k = 0; 2 * k + 2 <= held.size(); ++k) {
      const int32_t ref = TwoDigitAt(held, 2 * k);
      if (!ValidRef(ref)) continue;
      // Relief pitchers in the pitcher's batting slot who neither batted nor scored are left
      // out (a walk or a strikeout alone does not list him; an at-bat does).
      if (startPos == 1 && k > 0 && ref >= 10 && ref <= staffEnd && Tally.BatAB[ref][team] == 0 &&
          Tally.BatR[ref][team] == 0 && Tally.BatH[ref][team] == 0 && Tally.BatRBI[ref][team] == 0)
        continue;
      if (static_cast<int32_t>(rows.size()) >= MaxBoxRows) continue;
      rows.push_back({k == 0 ? PositionMark(startPos) : ' ', ref});
    }
  }
  return rows;
}

// One team's half of a batting line, from the half's first column.
void PlaceBatter(std::string& line, size_t first, const BattingRow& row, int32_t team) {
  const int32_t ref = row.reference;
  Place(line, first, std::string(1, row.mark));
  Place(line, first + 2, BoxName(ref, team));
  const int32_t counts[] = {Tally.BatAB[ref][team], Tally.BatR[ref][team],  Tally.BatH[ref][team],
                            Tally.BatRBI[ref][team], Tally.BatBB[ref][team], Tally.BatSO[ref][team]};
  size_t col = first + 14;
  for (int32_t count : counts) {
    Place(line, col, OneColumn(count));
    col += 2;
  }
}

void BattingSection(std::vector<std::string>& out) {
  const NotesColumn notes[3] = {{}, BattingNotes(1), BattingNotes(2)};
  const std::vector<BattingRow> batters[3] = {{}, BattingRows(1), BattingRows(2)};
  int32_t rows = std::max({notes[1].count, notes[2].count, static_cast<int32_t>(batters[1].size()),
                           static_cast<int32_t>(batters[2].size())});
  rows = std::min(rows, MaxBoxRows);

  std::string heading = "~" + Fit(Teams.TeamName[1], NameWidth) + "  AB R H B W K";
  heading.resize(HeadingHalf, ' ');
  heading += Fit(Teams.TeamName[2], NameWidth) + "  AB R H B W K";
  out.push_back(std::move(heading));

  static const std::string blankNote(NotesWidth, ' ');
  for (int32_t row = 1; row <= rows; ++row) {
    std::string line(90, ' ');
    for (int32_t team = 1; team <= 2; ++team) {
      const size_t first = team == 1 ? 1 : 46;
      if (row <= static_cast<int32_t>(batters[team].size()))
        PlaceBatter(line, first, batters[team][row - 1], team);
      const std::string& note = notes[team].rows[row];
      Place(line, first + 26, note.empty() ? blankNote : note);
    }
    out.push_back(std::move(line));
  }
}

// The two halves of a pitcher or pitching-note line, the home half from column 46.
std::string TwoHalves(const std::vector<std::string>& visitor, const std::vector<std::string>& home,
                      size_t row) {
  static_assert(PitchWidth <= HalfStart);
  std::string line(HalfStart + PitchWidth, ' ');
  auto put = [&line](size_t from, const std::string& text) {
    const size_t n = std::min(text.size(), PitchWidth);
    line.replace(from, n, text, 0, n);
  };
  if (row < visitor.size()) put(0, visitor[row]);
  if (row < home.size()) put(HalfStart, home[row]);
  return line;
}

std::string DecisionMark(int32_t pitcher, int32_t team) {
  if (team == Por.WinTeam && pitcher == Por.WinPitcher) return " W";
  if (team == Por.LossTeam && pitcher == Por.LossPitcher) return " L";
  if (team == Por.SaveTeam && pitcher == Por.SavePitcher) return " S";
  return "";
}

std::string PitcherLine(int32_t pitcher, int32_t team) {
  const std::string mark = DecisionMark(pitcher, team);
  std::string name = RTrim(ShortNameDat(pitcher, team) + mark);
  // A pitcher of record shows his season's won-lost record or saves after the mark, the name
  // cut so that both fit.
  if (!mark.empty() && SeasonOpen()) {
    if (const PitStatRec* season = SeasonPitching(pitcher, team)) {
      const std::string record = mark == " S" ? "(" + std::to_string(season->SV) + ")"
                                              : "(" + std::to_string(season->W) + "-" + std::to_string(season->L) + ")";
      name = name.substr(0, record.size() < 18 ? 18 - record.size() : 0) + record;
    }
  }
  std::string line = Fit(name, 18);
  const int32_t outs = Tally.PitOuts[pitcher][team];
  static constexpr const char* Thirds[] = {"   ", "1/3", "2/3"};
  line += FormatNum(static_cast<float>(outs / 3), "##") + " " + Thirds[((outs % 3) + 3) % 3];
  for (int32_t figure : {Tally.PitH[pitcher][team], Tally.PitR[pitcher][team], Tally.PitER[pitcher][team],
                         Tally.PitBB[pitcher][team], Tally.PitSO[pitcher][team]})
    line += " " + FormatLong(figure, "##");
  return line;
}

std::vector<std::string> PitcherLines(int32_t team) {
  std::vector<std::string> lines;
  std::vector<int32_t> listed;
  const int32_t used = std::clamp(Tally.np[team], 0, MaxPitchersUsed);
  lines.reserve(static_cast<size_t>(used));
  listed.reserve(static_cast<size_t>(used));
  for (int32_t k = 1; k <= used; ++k) {
    const int32_t pitcher = Tally.iyp[k][team];
    if (!ValidRef(pitcher)) continue;
    // A pitcher who left and came back is listed once, with his whole game.
    if (std::find(listed.begin(), listed.end(), pitcher) != listed.end()) continue;
    listed.push_back(pitcher);
    lines.push_back(PitcherLine(pitcher, team));
  }
  return lines;
}

std::vector<std::string> PitchingNotes(int32_t team) {
  std::vector<std::string> rows;
  bool first = true;
  for (int32_t slot = 10; slot <= MaxPitcherSlot; ++slot) {
    const int32_t blown = Tally.PitBS[slot][team];
    if (blown <= 0) continue;
    if (first) rows.push_back("Blown Save:");
    first = false;
    rows.push_back(" " + BoxName(slot, team) + (blown > 1 ? "(" + std::to_string(blown) + ")" : ""));
  }
  const std::pair<const char*, const std::string*> lists[] = {{"WP:", &Tally.WPList[team]},
                                                             {"Passed Ball:", &Tally.PBList[team]}};
  for (const auto& [heading, list] : lists) {
    if (list->empty()) continue;
    rows.push_back(heading);
    for (int32_t ref : TwoDigitEntries(*list, 2, 0))
      if (ValidRef(ref)) rows.push_back(" " + BoxName(ref, team));
  }
  const std::string& hbp = Tally.HBPList[team];
  if (!hbp.empty()) {
    rows.push_back("HBP:");
    const std::vector<int32_t> pitchers = TwoDigitEntries(hbp, 4, 0);
    const std::vector<int32_t> batters = TwoDigitEntries(hbp, 4, 2);
    for (size_t k = 0; k < std::min(pitchers.size(), batters.size()); ++k) {
      if (!ValidRef(pitchers[k]) || !ValidRef(batters[k])) continue;
      rows.push_back(" " + BoxName(pitchers[k], team) + "(" + BoxName(batters[k], 3 - team) + ")");
    }
  }
  return rows;
}

void PitchingSection(std::vector<std::string>& out) {
  out.emplace_back();
  std::string heading = "~Pitcher           IP      H  R ER BB SO";
  heading.resize(HeadingHalf, ' ');
  out.push_back(heading + "Pitcher           IP      H  R ER BB SO");
  const std::vector<std::string> visitor = PitcherLines(1), home = PitcherLines(2);
  for (size_t row = 0; row < std::max(visitor.size(), home.size()); ++row)
    out.push_back(TwoHalves(visitor, home, row));

  const std::vector<std::string> visitorNotes = PitchingNotes(1), homeNotes = PitchingNotes(2);
  const size_t noteRows = std::max(visitorNotes.size(), homeNotes.size());
  if (noteRows == 0) return;
  out.emplace_back();
  for (size_t row = 0; row < noteRows; ++row) out.push_back(TwoHalves(visitorNotes, homeNotes, row));
}

void LineScoreSection(std::vector<std::string>& out) {
  const std::string visitor = LineScoreText(1);
  out.emplace_back();
  // "R  H  E" over the last digits of the three right-justified totals.
  out.push_back(std::string(visitor.size() > 7 ? visitor.size() - 7 : 0, ' ') + "R  H  E");
  out.push_back(visitor);
  out.push_back(LineScoreText(2));
  out.emplace_back();
}

}  // namespace

void BoxScore() {
  LastBox.reset();
  try {
    std::vector<std::string> lines;
    lines.reserve(2 * MaxBoxRows + 30);  // room for the longest box score, taken at once
    BattingSection(lines);
    PitchingSection(lines);
    LineScoreSection(lines);
    size_t size = 0;
    for (const std::string& line : lines) size += line.size() + 1;
    std::string text;
    text.reserve(size);
    for (const std::string& line : lines) text.append(line).push_back('\n');
    const std::string work = BoxWorkPath();
    if (!WorkFile.IsOpen() || work != WorkFilePath) {
      WorkFilePath = work;
      WorkFileLength = -1;
      if (!WorkFile.Open(work, true)) throw BoxScoreError(FileWriteError);
    }
    const auto length = static_cast<int64_t>(text.size());
    if (!WorkFile.WriteAt(0, text) || (length < WorkFileLength && !WorkFile.Truncate(length)) ||
        (WorkFileLength < 0 && !WorkFile.Truncate(length)))
      throw BoxScoreError(FileWriteError);
    WorkFileLength = length;
    LastBox = std::move(lines);
  } catch (const BoxScoreError& failure) {
    QPrint(10, 30, "ERROR: BoxScore " + std::to_string(failure.number), Colors.AttrPopup);
    Pause();
  }
}
