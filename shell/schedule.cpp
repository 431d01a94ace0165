// Schedule replay. The schedule file is read whole when a run starts and held for its length;
// the run walks its records and slots in file order. The restart point of a run with a
// statistics set is part of the set: each game's commit carries the restart record as it
// stands once that game counts, with the rotation and standings tables, so a run stopped or
// killed at any instant takes up where the set's last finished game leaves it.
#include "shell/schedule.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "common/text.h"
#include "common/display.h"
#include "common/game_state.h"
#include "common/numeric.h"
#include "common/rotation_table.h"
#include "common/schedule_dates.h"
#include "common/season_records.h"
#include "common/settings.h"
#include "common/truth.h"
#include "game/team_file.h"
#include "managers/rotation.h"
#include "platform/console.h"
#include "platform/files.h"
#include "platform/platform.h"
#include "shell/dh_rules.h"
#include "shell/file_manager.h"
#include "shell/more_options_form.h"
#include "shell/option_strings.h"
#include "shell/quit.h"
#include "shell/series.h"
#include "shell/text_util.h"
#include "shell/two_team_form.h"
#include "stats/stat_commit.h"
#include "stats/stat_form.h"
#include "stats/stat_set.h"
#include "stats/standings.h"
#include "toolkit/pickers.h"
#include "toolkit/screen.h"
#include "toolkit/viewer.h"
#include "toolkit/windows.h"

ScheduleFileState ScheduleFile;
std::vector<std::string> SchStatNames;

namespace {


constexpr int32_t RestartRecLen = 30, RotationRecLen = 29, StandingsRecLen = 26;
constexpr const char* RestartExt = ".RES";
constexpr const char* RotationExt = ".ROT";
constexpr const char* StandingsExt = ".STD";
// The largest count a restart file may hold: far beyond any season, and low enough that a
// team's wins and losses together, and the run's counters as games go on, stay within 32 bits.
constexpr int32_t MostRunGames = 1'000'000'000;

bool IsSet(const std::string& text) { return text > "!"; }

std::string SchedulePath() { return plat::ResolvePath(Cfg.DataPath + Sched.SchName); }
std::string SetFile(const char* ext) { return plat::ResolvePath(Cfg.WritePath + Cfg.StatSetName + ext); }

// The games a slot's options ask for: the number after "/N:" (three characters), 1 without it.
int32_t SlotGames(const std::string& options) {
  const std::string text = Upper(options);
  const size_t at = text.find("/N:");
  if (at == std::string::npos) return 1;
  return RoundHalfEven(shelltext::LeadingNumber(text.substr(at + 3, 3)));
}

SlotFilter RunFilter() { return {Sched.FilterLeague, Sched.FilterTeam, Sched.FilterFrom, Sched.FilterTo}; }

// The message of a schedule run that cannot go on: a box, or a line on standard error when
// nobody is at the keyboard.
void ScheduleAlert(const std::string& text) { StatSetAlert(text); }

// --- restart files ---------------------------------------------------------------------

struct RestartPoint {
  std::string SchName, SchDate;
  int32_t SchSlot = 0, RepeatGame = 0, RepeatCount = 0, GamesPlayed = 0;
};

std::string RestartBytes(const RestartPoint& p) {
  plat::RecordWriter w;
  w.Text(p.SchName, 12);
  w.Text(p.SchDate, 8);
  w.I16(p.SchSlot);
  w.I16(p.RepeatGame);
  w.I16(p.RepeatCount);
  w.I32(p.GamesPlayed);
  return w.bytes;
}

std::string RotationBytes() {
  plat::RecordWriter w;
  const int32_t count = std::clamp(Rotation.RotationCount, 0, MaxRotations);
  for (int32_t i = 1; i <= count; ++i) {
    const RotationRec& r = Rotation.RotationTab[i];
    w.Text(r.TeamDatName, 12);
    w.Text(r.Method, 2);
    w.Text(r.SpotFlag, 1);
    w.I16(r.Turn);
    for (int32_t k = 0; k <= 5; ++k) w.I16(r.Starter[k]);
  }
  return w.bytes;
}

std::string StandingsBytes(const std::vector<StandingsRow>& rows) {
  plat::RecordWriter w;
  for (size_t i = 1; i < rows.size(); ++i) {
    const StandingsRow& r = rows[i];
    w.Text(r.Team, 12);
    w.I32(r.Wins);
    w.I32(r.Losses);
    w.Text(r.League, 1);
    w.Text(r.Division, 1);
    w.Text(StandingsPct(r.Wins, r.Losses), 4);
  }
  return w.bytes;
}

// Stages the three files as the given restart point and the tables as they stand. Each is
// written whole, so its size is its record count: a shorter table never brings back records of
// an earlier, longer one.
void StageRestart(const RestartPoint& p, const std::vector<StandingsRow>& standings) {
  StageSetMember({RestartExt, true, RestartBytes(p)});
  StageSetMember({RotationExt, Rotation.RotationCount > 0, RotationBytes()});
  StageSetMember({StandingsExt, standings.size() > 1, StandingsBytes(standings)});
}

RestartPoint CurrentPoint() {
  return {Sched.SchName, Sched.SchDate, Sched.SchSlot, Sched.RepeatGame, Sched.RepeatCount, Sched.GamesPlayed};
}

// The restart point the last game's commit carried. A stop whose counters have not yet taken
// in that game (a menu left before it was counted) saves this point instead, so the game the
// set holds is never played again.
RestartPoint committedPoint;
bool committedValid = false;

bool RunRecordsRestart() { return ScheduleFile.Open && Sched.ScheduleMode != FalseVal && StatSetHeld(); }

// Each game's commit: the restart point as it stands once the finished game is counted. The
// standings already hold the game (the driver tallies them before the statistics).
void StageAfterGame() {
  if (!RunRecordsRestart()) return;
  RestartPoint p = CurrentPoint();
  p.RepeatGame += 1;
  p.GamesPlayed += 1;
  StageRestart(p, Season.Standings);
  committedPoint = p;
  committedValid = true;
}

bool Countable(int32_t n) { return n >= 0 && n <= MostRunGames; }

// The message of a restart file whose record holds what no run of this program writes.
std::string DamagedRestart(const char* ext, int32_t record, const std::string& what) {
  return "The restart file " + SetFile(ext) + " is damaged:|record " + std::to_string(record) + " holds " + what +
         ".|Nothing was played; the set is unchanged.";
}

// Reads the restart point; false when there is none. A point whose counts no run can reach
// leaves a message in error.
bool ReadRestartFile(RestartPoint& p, std::string& error) {
  std::string bytes;
  if (!plat::ReadFileBytes(SetFile(RestartExt), bytes)) return false;
  bytes.resize(RestartRecLen, '\0');
  plat::RecordReader in{bytes};
  p.SchName = in.Text(12);
  p.SchDate = in.Text(8);
  p.SchSlot = in.I16();
  p.RepeatGame = in.I16();
  p.RepeatCount = in.I16();
  p.GamesPlayed = in.I32();
  if (!Countable(p.RepeatGame) || !Countable(p.RepeatCount) || !Countable(p.GamesPlayed))
    error = DamagedRestart(RestartExt, 1, "a game count below 0 or beyond " + std::to_string(MostRunGames));
  return true;
}

// Record count of a table file: its size over the record length, rounded to the nearest.
int32_t RecordCount(const std::string& bytes, int32_t length, int32_t cap) {
  const int64_t n = (static_cast<int64_t>(bytes.size()) + length / 2) / length;
  return static_cast<int32_t>(std::min<int64_t>(n, cap));
}

void LoadRotationFile() {
  std::string bytes;
  if (!plat::ReadFileBytes(SetFile(RotationExt), bytes)) return;
  const int32_t count = RecordCount(bytes, RotationRecLen, MaxRotations);
  bytes.resize(static_cast<size_t>(count) * RotationRecLen, '\0');
  plat::RecordReader in{bytes};
  for (int32_t i = 1; i <= count; ++i) {
    RotationRec& r = Rotation.RotationTab[i];
    r.TeamDatName = in.Text(12);
    r.Method = in.Text(2);
    r.SpotFlag = in.Text(1);
    r.Turn = in.I16();
    for (int32_t k = 0; k <= 5; ++k) r.Starter[k] = in.I16();
  }
  Rotation.RotationCount = count;
}

// The standings of the stopped run; a won-lost record no run can reach leaves a message in
// error and the table empty.
void LoadStandingsFile(std::string& error) {
  std::string bytes;
  if (!plat::ReadFileBytes(SetFile(StandingsExt), bytes)) return;
  const int32_t count = RecordCount(bytes, StandingsRecLen, MaxStandings);
  bytes.resize(static_cast<size_t>(count) * StandingsRecLen, '\0');
  plat::RecordReader in{bytes};
  Season.Standings.assign(1, StandingsRow{});
  for (int32_t i = 1; i <= count; ++i) {
    StandingsRow r;
    r.Team = in.Text(12);
    r.Wins = in.I32();
    r.Losses = in.I32();
    r.League = in.Text(1);
    r.Division = in.Text(1);
    in.Text(4);  // the percentage is worked out again from the games
    if (!Countable(r.Wins) || !Countable(r.Losses)) {
      error = DamagedRestart(StandingsExt, i, "wins or losses below 0 or beyond " + std::to_string(MostRunGames));
      Season.Standings.assign(1, StandingsRow{});
      return;
    }
    Season.Standings.push_back(r);
  }
}

// --- the run's walk through the file ----------------------------------------------------

// The next live record into SchRecord; false at the end of the file.
bool ReadNextRecord() {
  auto& records = ScheduleFile.Image.Records;
  while (ScheduleFile.NextRecord < records.size()) {
    const std::string& rec = records[ScheduleFile.NextRecord++];
    if (!rec.empty() && rec[0] == 'D') continue;
    Sched.SchRecord = rec;
    Sched.SchDate = rec.substr(2, 8);
    Sched.SchSlot = 0;
    return true;
  }
  return false;
}

// The slot just read names two teams, passes the filter and asks for at least one game. A slot
// whose options ask for no games is passed over: playing it would leave the run with a game it
// does not count.
bool SlotIsGame() { return IsSet(Sched.VisDatName) && IsSet(Sched.HomeDatName) && Sched.SlotPlay != FalseVal && Sched.RepeatCount > 0; }

// A live record whose date does not read as "MM/DD/YY": its number, or 0 when all are good.
size_t BadDateRecord(const ScheduleFileImage& image) {
  for (size_t i = 1; i < image.Records.size(); ++i) {
    const std::string& rec = image.Records[i];
    if (rec[0] == 'D') continue;
    const std::string date = rec.substr(2, 8);
    if (!IsValidDate(date) || date.size() < 8 || date.find(' ') != std::string::npos) return i + 1;
  }
  return 0;
}

bool OpenSchedule(std::string& error) {
  CloseScheduleFile();
  ScheduleFileImage image;
  const std::string path = SchedulePath();
  if (!ReadScheduleFile(path, image, error)) return false;
  if (const size_t bad = BadDateRecord(image)) {
    error = "The schedule file " + path + " is damaged: record " + std::to_string(bad) +
            " has no date in MM/DD/YY form.";
    return false;
  }
  ScheduleFile.Open = true;
  ScheduleFile.AtEnd = false;
  ScheduleFile.Path = path;
  ScheduleFile.Image = std::move(image);
  ScheduleFile.NextRecord = 1;  // record 1 is the header
  Sched.SlotsPerRecord = SlotsForLength(ScheduleFile.Image.RecordLength);
  Sched.SchRecord = ScheduleFile.Image.Records.empty() ? std::string() : ScheduleFile.Image.Records[0];
  return true;
}

std::string Cut12(const std::string& name) { return Upper(RTrim(shelltext::PadTo(name, 12))); }

}  // namespace

std::string LeagueLetter(const std::string& teamFile) {
  const bool year4 = teamFile.size() >= 4 &&
                     std::all_of(teamFile.begin(), teamFile.begin() + 4, [](char c) { return c >= '0' && c <= '9'; });
  const size_t at = year4 ? 4 : 2;
  return at < teamFile.size() ? Upper(teamFile.substr(at, 1)) : std::string();
}

bool SlotPasses(const std::string& visitor, const std::string& home, const std::string& date,
                const SlotFilter& filter, bool bothDates) {
  const std::string v = RTrim(Upper(visitor)), h = RTrim(Upper(home));
  if (!filter.League.empty() && LeagueLetter(v) != filter.League && LeagueLetter(h) != filter.League) return false;
  if (!filter.Team.empty() && v != filter.Team && h != filter.Team) return false;
  const bool dates = bothDates ? !filter.From.empty() && !filter.To.empty() : !filter.From.empty();
  if (dates && (date < filter.From || date > filter.To)) return false;
  return true;
}

int32_t CountSchGames(const std::string& league, const std::string& team, const std::string& from,
                      const std::string& to, int32_t slotWidth, int32_t visCol, int32_t homeCol, int32_t optCol) {
  ScheduleFileImage image;
  std::string error;
  if (!ReadScheduleFile(SchedulePath(), image, error)) return 0;
  Sched.SlotsPerRecord = SlotsForLength(image.RecordLength);
  const SlotFilter filter{league, team, from, to};
  int64_t count = 0;
  for (size_t i = 1; i < image.Records.size(); ++i) {
    const std::string& rec = image.Records[i];
    if (rec[0] == 'D') continue;
    Sched.SchDate = rec.substr(2, 8);
    for (int32_t k = 1; k <= Sched.SlotsPerRecord; ++k) {
      const size_t at = 10 + static_cast<size_t>(slotWidth) * static_cast<size_t>(k - 1);
      const std::string visitor = Upper(rec.substr(at + static_cast<size_t>(visCol) - 1, 8));
      const std::string home = Upper(rec.substr(at + static_cast<size_t>(homeCol) - 1, 8));
      if (visitor == std::string(8, ' ') || home == std::string(8, ' ')) continue;
      if (!SlotPasses(visitor, home, Sched.SchDate, filter, false)) continue;
      const std::string options = rec.substr(at + static_cast<size_t>(optCol) - 1, 12);
      // A slot asking for no games (or fewer) counts none and takes none off the others.
      count += std::max(SlotGames(options), 0);
    }
  }
  return static_cast<int32_t>(std::min<int64_t>(count, 2147483647));
}

void ReadSchGame() {
  const GameSlot slot = SlotOf(Sched.SchRecord, Sched.SchSlot);
  Sched.VisDatName = RTrim(Upper(slot.Visitor));
  Sched.HomeDatName = RTrim(Upper(slot.Home));
  Sched.RepeatCount = 1;
  if (slot.Options != std::string(12, ' ')) {
    int32_t count = 0;
    ParseOptions(slot.Options, count);
    SimSwitches(count);
    // A slot whose "/N:" asks for no games plays none, as the game count has it.
    if (SlotGames(slot.Options) <= 0) Sched.RepeatCount = 0;
  }
  Sched.LastOfRecord = TrueVal;
  for (int32_t k = Sched.SchSlot + 1; k <= Sched.SlotsPerRecord; ++k)
    if (SlotNamesTeams(SlotOf(Sched.SchRecord, k))) Sched.LastOfRecord = FalseVal;
  Sched.SlotPlay = TrueVal;
  SlotFilter filter = RunFilter();
  if (Sched.VisDatName.empty() || Sched.HomeDatName.empty()) filter.League.clear(), filter.Team.clear();
  if (!SlotPasses(Sched.VisDatName, Sched.HomeDatName, Sched.SchDate, filter, true)) Sched.SlotPlay = FalseVal;
}

bool SimRestart() {
  std::string error;
  RestartPoint pending;
  bool restartPending = false;
  if (IsSet(Cfg.StatSetName)) {
    restartPending = ReadRestartFile(pending, error);
    // A set that holds a stopped run of another schedule would mix two seasons.
    if (error.empty() && restartPending && Cut12(pending.SchName) != Cut12(Sched.SchName))
      error = "Statistics set " + Cfg.StatSetName + " holds a stopped run of the schedule " + RTrim(pending.SchName) +
              ",|not of " + Sched.SchName + ".|Name another statistics set for this schedule.";
    if (error.empty()) {
      LoadRotationFile();
      LoadStandingsFile(error);
    }
    if (!error.empty()) {
      ScheduleAlert(error);
      return false;
    }
    if (restartPending) Sched.GamesPlayed = pending.GamesPlayed;
  }
  Disp.SoundEffects = false;
  if (!OpenSchedule(error)) {
    ScheduleAlert(error);
    return false;
  }
  while (ReadNextRecord()) {
    while (Sched.SchSlot < Sched.SlotsPerRecord) {
      ++Sched.SchSlot;
      ReadSchGame();
      if (!SlotIsGame()) continue;
      if (!restartPending) return true;
      if (pending.SchDate == Sched.SchDate && pending.SchSlot == Sched.SchSlot) {
        if (pending.RepeatCount > pending.RepeatGame && Sched.RepeatCount > pending.RepeatGame) {
          Sched.RepeatGame = pending.RepeatGame;
          return true;
        }
        // The stopped slot was complete: the next playable slot is the first game.
        Sched.RepeatGame = 0;
        restartPending = false;
      }
    }
  }
  Sched.SchSlot = 0;
  CloseScheduleFile();
  if (restartPending)
    ScheduleAlert("The restart point of statistics set " + Cfg.StatSetName + " (" + pending.SchDate + ", slot " +
                  std::to_string(pending.SchSlot) + ")|lies at no game of the schedule " + Sched.SchName +
                  ".|Nothing was played; the set is unchanged.");
  else
    ScheduleAlert("The schedule " + Sched.SchName + " has no game left to play.");
  return false;
}

bool NextScheduleGame() {
  if (!ScheduleFile.Open) return false;
  for (;;) {
    while (Sched.SchSlot < Sched.SlotsPerRecord) {
      ++Sched.SchSlot;
      if (Cfg.ManagedCount != 0) SimSave();
      ReadSchGame();
      if (SlotIsGame()) {
        BothComputer();
        return true;
      }
    }
    if (!ReadNextRecord()) break;
  }
  // The schedule is done: the restart files go, the set leaves the header's list.
  ScheduleFile.AtEnd = true;
  SimSave();
  UseSchStat("DEL");
  CloseScheduleFile();
  return false;
}

void SimSave() {
  if (!IsSet(Cfg.StatSetName) || !StatSetHeld()) return;
  if (ScheduleFile.AtEnd) {
    for (const char* ext : {RestartExt, RotationExt, StandingsExt}) StageSetMember({ext, false, {}});
  } else {
    RestartPoint p = CurrentPoint();
    if (committedValid && p.GamesPlayed < committedPoint.GamesPlayed) p = committedPoint;
    StageRestart(p, Season.Standings);
  }
  CommitSetMembers();
}

void UseSchStat(const std::string& mode) {
  if (Cfg.ProtectSch != FalseVal || !ScheduleFile.Open || ScheduleFile.Image.Records.empty()) return;
  std::string& header = ScheduleFile.Image.Records[0];
  std::vector<std::string> names = HeaderStatNames(header);
  const std::string wanted = Upper(RTrim(Cfg.StatSetName));
  auto at = std::find_if(names.begin(), names.end(), [&](const std::string& n) { return Upper(RTrim(n)) == wanted; });
  if (mode == "DEL") {
    if (at == names.end()) return;
    names.erase(at);
  } else {
    if (!IsSet(Cfg.StatSetName) || at != names.end() || names.size() >= ScheduleStatNameCount) return;
    names.push_back(Cfg.StatSetName.substr(0, ScheduleStatNameWidth));
  }
  SetHeaderStatNames(header, names);
  // Only the header changes; the file is written whole under a temporary name, as it was read.
  ScheduleFileImage image;
  std::string error;
  if (!ReadScheduleFile(ScheduleFile.Path, image, error) || image.RecordLength != ScheduleFile.Image.RecordLength) {
    ScheduleAlert(error.empty() ? "The schedule file " + ScheduleFile.Path + " changed during the run." : error);
    return;
  }
  image.Records[0] = header;
  if (!WriteScheduleFile(ScheduleFile.Path, image))
    ScheduleAlert("The schedule file " + ScheduleFile.Path + " could not be written.");
}

void CopyStatNames() {
  SchStatNames.clear();
  ScheduleFileImage image;
  std::string error;
  if (!ReadScheduleFile(SchedulePath(), image, error) || image.Records.empty()) return;
  SchStatNames = HeaderStatNames(image.Records[0]);
}

void ClearStatNames() {
  SchStatNames.clear();
  ScheduleFileImage image;
  std::string error;
  const std::string path = SchedulePath();
  if (!ReadScheduleFile(path, image, error) || image.Records.empty()) return;
  SetHeaderStatNames(image.Records[0], {});
  if (!WriteScheduleFile(path, image)) ScheduleAlert("The schedule file " + path + " could not be written.");
}

void StopScheduleRun() {
  if (!ScheduleFile.Open) return;
  SimSave();
  UseSchStat(" ");
  CloseScheduleFile();
}

void CloseScheduleFile() {
  committedValid = false;
  ScheduleFile.Open = false;
  ScheduleFile.Image = ScheduleFileImage{};
  ScheduleFile.NextRecord = 0;
}

void InstallScheduleRestart() {
  for (const char* ext : {RestartExt, RotationExt, StandingsExt}) AddSetMember(ext);
  SetGameCommitHook(&StageAfterGame);
}

// --- the filter form ---------------------------------------------------------------------

namespace {

// Label row, label column, label text, input row, input column, input length, type.
constexpr std::array<std::string_view, 4 * 7> ScheduleFilterForm = {
    "08", "20", "Single League [A/N]   :", "08", "43", "01", "X ",
    "10", "20", "Single Team [filename]:", "10", "43", "08", "X ",
    "12", "20", "Date Range  [MM/DD/YY]:", "12", "43", "08", "X ",
    "12", "51", "-",                       "12", "52", "08", "X ",
};

}  // namespace

void SchFilter(int32_t& exitKey, int32_t& count, FormArray<int32_t>& lengths, FormArray<int32_t>& inputRows,
               FormArray<int32_t>& inputCols, FormArray<std::string>& types, FormArray<std::string>& labels,
               FormArray<int32_t>& labelRows, FormArray<int32_t>& labelCols, FormArray<std::string>& values) {
  const int32_t r = Geo.OriginRow, c = Geo.OriginCol;
  FormField form;
  LoadFormTable(ScheduleFilterForm, form);
  count = 4;
  SpreadForm(form, lengths, inputRows, inputCols, types, labels, labelRows, labelCols, values);
  int32_t start = 1;
  DispWindow(r + 6, c + 16, r + 15, c + 63, Colors.AttrWindow, "Schedule Filter", "ESC:Continue  F3:Abort", 1, 0, 1);
  QPrint(r + 14, c + 27, "[Leave Blank for All Games]", Colors.AttrDim);
  for (;;) {
    ScreenForm(exitKey, KeyF3, 0, KeyEsc, count, start, lengths, inputRows, inputCols, types, labels, labelRows,
               labelCols, values);
    if (exitKey == KeyF3) return;
    const std::string league = Upper(RTrim(values[1])), team = Upper(RTrim(values[2]));
    const std::string from = RTrim(values[3]), to = RTrim(values[4]);
    bool failed = false;
    auto refuse = [&](int32_t col, const std::string& text, int32_t field) {
      MyBeep();
      QPrint(r + 13, c + col, text, Colors.AttrWindow);
      plat::SleepMs(1000);
      start = field;
      failed = true;
    };
    if (!to.empty() && !IsValidDate(to)) refuse(23, "** Date must be in MM/DD/YY form **", 4);
    if (!from.empty() && !IsValidDate(from)) refuse(20, "** Date must be in MM/DD/YY form **", 3);
    if (!team.empty() && CountSchGames("", team, "", "", SlotWidth, SlotVisCol, SlotHomeCol, SlotOptCol) == 0)
      refuse(20, "** Team does not appear in .SCH! **", 2);
    if (failed) continue;
    Sched.FilterLeague = league;
    Sched.FilterTeam = team;
    Sched.FilterFrom = from;
    Sched.FilterTo = to.empty() ? from : to;
    return;
  }
}

// --- starting a run ------------------------------------------------------------------------

namespace {

// The statistics sets with a stopped run of this schedule, offered to take the run up again.
void OfferScheduleSets() {
  if (SchStatNames.empty() || Cfg.ProtectSch != FalseVal) return;
  const int32_t r = Geo.OriginRow, c = Geo.OriginCol;
  std::vector<std::string> list(1);
  list.insert(list.end(), SchStatNames.begin(), SchStatNames.end());
  DispWindow(r + 8, c + 22, r + 16, c + 60, Colors.AttrWindow, "Stat Files for this .SCH",
             "Dbl-click selection or ENTER", 1, 0, 1);
  QPrint(r + 15, c + 31, "F10:Reset  ESC:None", Colors.AttrDim);
  int32_t index = 0, key = 0, mouse = FalseVal;
  std::string keyText;
  PickFrList(list, static_cast<int32_t>(SchStatNames.size()), 5, 2, 16, r + 8, c + 22, r + 16, c + 60, Colors.AttrDim,
             Colors.AttrInput, index, key, "", mouse, keyText);
  if (key == KeyF10) {
    ClearStatNames();
    return;
  }
  if (index > 0) Cfg.StatSetName = RTrim(list[static_cast<size_t>(index)]);
}

// The run's preparation once the schedule and its set are known: the games counted, the set
// held (its last commit brings back the restart files) and the first game found.
bool PrepareRun() {
  Sched.ScheduleMode = TrueVal;
  Sched.GamesToPlay = CountSchGames(Sched.FilterLeague, Sched.FilterTeam, Sched.FilterFrom, Sched.FilterTo, SlotWidth,
                                    SlotVisCol, SlotHomeCol, SlotOptCol);
  if (IsSet(Cfg.StatSetName) && !LoadStats()) return false;
  if (!SimRestart()) return false;
  BothComputer();
  return true;
}

void AbandonRun() {
  CloseScheduleFile();
  Sched.ScheduleMode = FalseVal;
}

}  // namespace

namespace {

constexpr int32_t MaxScheduleFiles = 150;  // entries of the schedule list

}  // namespace

ShellStep ScheduleChoice() {
  CloseScheduleFile();
  for (;;) {
    ClearVisibleScreen();
    SetBrowseFolder();
    const RunFileChoice choice = RunFileLists("*.SCH", MaxScheduleFiles, "Schedule Files", "[E]dit [N]ew  ESC:Menu");
    // A new schedule was made: the folder is listed again with it.
    if (choice.key == 'N' || choice.key == 'n') continue;
    if (choice.chosen.empty()) return ShellStep::MenuLoop;
    Sched.SchName = choice.chosen;
    Cfg.DataPath = Browse.BrowseDir;
    int32_t count = 0, exitKey = 0;
    FormField f;
    SchFilter(exitKey, count, f.FldLen, f.FldRow, f.FldCol, f.FldType, f.FldLabel, f.FldLblRow, f.FldLblCol,
              f.FldValue);
    if (exitKey == KeyF3) {
      Sched.SchName.clear();
      return ShellStep::MenuLoop;
    }
    Sched.ScheduleMode = TrueVal;
    CopyStatNames();
    OfferScheduleSets();
    RotationMethod(count, f.FldLen, f.FldRow, f.FldCol, f.FldType, f.FldLabel, f.FldLblRow, f.FldLblCol, f.FldValue);
    // A cancelled rotation form starts the schedule choice again.
    if (!IsSetText(Cfg.RotMethod)) {
      Sched.SchName.clear();
      Sched.ScheduleMode = FalseVal;
      continue;
    }
    AskDH();
    AskAutoRunner();
    int32_t start = 3;
    StatRecForm(count, f.FldLen, f.FldRow, f.FldCol, f.FldType, f.FldLabel, f.FldLblRow, f.FldLblCol, f.FldValue);
    StatSetup(exitKey, count, start, f.FldLen, f.FldRow, f.FldCol, f.FldType, f.FldLabel, f.FldLblRow, f.FldLblCol,
              f.FldValue);
    if (!PrepareRun()) {
      AbandonRun();
      return ShellStep::MenuLoop;
    }
    break;
  }
  StartRunSwitches();
  return ShellStep::GameSetupKnown;
}

bool StartScheduleFromCommandLine() {
  ResetRotations();
  Cfg.ManagedList.assign(MaxManagedTeams + 1, std::string());
  Cfg.ManagedCount = 0;
  Season.Standings.clear();
  if (!PrepareRun()) {
    AbandonRun();
    return false;
  }
  return true;
}
