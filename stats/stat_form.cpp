// The statistics recording form: building it, running it, checking the answers, guarding a set
// that belongs to a stopped schedule run, storing the names and clearing the marked files. The
// chosen set is loaded by the caller afterwards.
#include "stats/stat_form.h"

#include <algorithm>
#include <array>
#include <functional>
#include <string_view>
#include <vector>

#include "common/scoped_value.h"
#include "common/display.h"
#include "common/settings.h"
#include "common/text.h"
#include "common/truth.h"
#include "platform/console.h"
#include "platform/files.h"
#include "stats/stat_commit.h"
#include "toolkit/pickers.h"
#include "toolkit/screen.h"
#include "toolkit/viewer.h"
#include "toolkit/windows.h"

namespace {

// Label row, label column, label text, input row, input column, input length, type. The even
// fields from 4 on are the one-letter "clear the existing file" flags beside each name.
constexpr std::array<std::string_view, 12 * 7> StatRecordingForm = {
    "09", "52", " Clear",             "0",  "0",  "0",  "X ",
    "10", "52", "Existing?",          "0",  "0",  "0",  "X ",
    "11", "15", "Statistics File: ",  "11", "32", "16", "X ",
    "0",  "0",  "",                   "11", "55", "1",  "XR",
    "13", "15", "Line Score File: ",  "13", "32", "18", "X ",
    "0",  "0",  "",                   "13", "55", "1",  "XR",
    "15", "15", "Box Score File:  ",  "15", "32", "18", "X ",
    "0",  "0",  "",                   "15", "55", "1",  "XR",
    "17", "15", "Score Card File: ",  "17", "32", "18", "X ",
    "0",  "0",  "",                   "17", "55", "1",  "XR",
    "19", "15", "StarBox File:    ",  "19", "32", "18", "X ",
    "0",  "0",  "",                   "19", "55", "1",  "XR",
};

// The statistics set's own files and its restart files: clearing the set removes them all, so
// a stopped schedule run of that set starts again from its first game.
constexpr std::array<const char*, 8> StatSetExtensions = {".STS", ".STB", ".STP", ".STF",
                                                          ".STH", ".RES", ".ROT", ".STD"};

// The clear flags, in the order they are checked.
constexpr std::array<int32_t, 5> ClearFlagFields = {4, 6, 8, 10, 12};
// The text-file name fields that the statistics name may not equal.
constexpr std::array<int32_t, 4> TextFileFields = {5, 7, 9, 11};

constexpr int32_t StatSetListLimit = 500;  // statistics sets offered by F4
constexpr int32_t RestartRecLength = 30;   // the one record of a ".RES" file

bool IsPrinter(const std::string& name) { return name.rfind("LPT", 0) == 0; }

// The statistics set name as it is stored: the text before its first "." (so "MYSET.STS"
// records into MYSET), or the whole text without trailing blanks; empty when nothing is set.
std::string StoredSetName(const std::string& value) {
  if (!IsSetText(value)) return {};
  const size_t dot = value.find('.');
  return dot == std::string::npos ? RTrim(value) : value.substr(0, dot);
}

// A text file's name as it is stored: empty when nothing is set, else without trailing blanks.
std::string StoredFileName(const std::string& value) { return IsSetText(value) ? RTrim(value) : std::string(); }

// A number in the restart windows: a blank before it, or its minus sign.
std::string Signed(int32_t n) { return n < 0 ? std::to_string(n) : " " + std::to_string(n); }

// The restart point a stopped schedule run left in its ".RES" file; a short file reads as
// though completed with zero bytes.
struct RestartRec {
  std::string SchName;  // 12 characters
  std::string SchDate;  // 8 characters
  int32_t SchSlot = 0;
  int32_t RepeatGame = 0;
  int32_t RepeatCount = 0;
  int32_t GamesPlayed = 0;
};

bool ReadRestartRec(const std::string& path, RestartRec& rec) {
  std::string bytes;
  if (!plat::ReadFileBytes(path, bytes)) return false;
  bytes.resize(RestartRecLength, '\0');
  plat::RecordReader in{bytes};
  rec.SchName = in.Text(12);
  rec.SchDate = in.Text(8);
  rec.SchSlot = in.I16();
  rec.RepeatGame = in.I16();
  rec.RepeatCount = in.I16();
  rec.GamesPlayed = in.I32();
  return true;
}

// The set chosen for this run was left by a run of another schedule: its restart point
// belongs to that schedule, and recording into it here would spoil the other run's restart.
void ForeignScheduleWindow(const std::string& restartPath, const RestartRec& rec) {
  PushScreen();
  DispWindow(9, 14, 22, 64, Colors.AttrBox, "*** ERROR ***", "", 0, 0, 0);
  const std::array<std::pair<int32_t, std::string>, 11> lines = {{
      {10, " ZOV believes this Stat File is currently "},
      {11, " being used by another Schedule file.     "},
      {13, " Selected SCH Name: " + RTrim(Sched.SchName)},
      {14, " Restart File     : " + restartPath},
      {15, " Restart SCH Name : " + RTrim(rec.SchName)},
      {16, " Restart Date     : " + rec.SchDate},
      {17, " Restart Slot     : " + Signed(rec.SchSlot)},
      {18, " Slot Game        : " + Signed(rec.RepeatGame)},
      {19, "        of        : " + Signed(rec.RepeatCount)},
      {20, " Restart Sch Game : " + Signed(rec.GamesPlayed)},
      {21, " (The SCH names must match)"},
  }};
  for (const auto& [row, text] : lines) QPrint(row, 16, text, Colors.AttrPopup);
  Pause();
  PopScreen();
}

// A single game or a series that names a set with a restart point: the user decides.
bool UseSetOfAScheduleAnyway() {
  PushScreen();
  DispWindow(9, 14, 14, 64, Colors.AttrBox, "*** WARNING ***", "", 0, 0, 0);
  QPrint(10, 16, " ZOV believes this Stat File may be currently ", Colors.AttrPopup);
  QPrint(11, 16, " in use by a Schedule file.     ", Colors.AttrPopup);
  QPrint(12, 16, " Do you want to use it anyway? [y/N]:", Colors.AttrPopup);
  con::SetCursor(12, 54);
  const std::string answer = YesNo(Colors.InputFg, Colors.InputBg, Colors.WindowFg, Colors.WindowBg, "N");
  PopScreen();
  return answer == "Y";
}

// The statistics sets of WRITE-PATH in the narrow list beside the form, latest name on top.
// Returns the chosen file name ("MYSET.STS"), empty when the list was left without a choice.
std::string PickStatSet() {
  const int32_t r = Geo.OriginRow, c = Geo.OriginCol;
  const int32_t top = r + 3, left = c + 57, bottom = r + 21, right = c + 79;
  std::vector<std::string> list;
  const int32_t count = LoadPickFiles(Cfg.WritePath + "*.STS", StatSetListLimit, list);
  DispWindow(top, left, bottom, right, Colors.AttrWindow, "", "", 0, 0, 2);
  // The scroll mark on the right frame line.
  const std::array<std::string, 4> mark = {"\xc1", Glyph.PtrUp, Glyph.PtrDown, "\xc2"};
  for (int32_t k = 0; k < 4; ++k) QPrint(r + 10 + k, right, mark[static_cast<size_t>(k)], Colors.AttrWindow);
  int32_t index = 0, key = 0, mouse = FalseVal;
  std::string keyText;
  PickFrList(list, count, 17, 1, 20, top, left, bottom, right, Colors.AttrDim, Colors.AttrInput, index, key, "",
             mouse, keyText);
  if (keyText == std::string(1, static_cast<char>(CloseGlyph)) || index <= 0 || index > count) return {};
  return RTrim(list[static_cast<size_t>(index)]);
}

// The first check the answers fail: the field to start again on (0 when all pass), after the
// beep or the message that tells the user why.
int32_t CheckAnswers(const FormArray<std::string>& values) {
  for (int32_t field : ClearFlagFields) {
    const std::string flag = RTrim(values[static_cast<size_t>(field)]);
    if (flag != "Y" && flag != "N") {
      MyBeep();
      return field;
    }
  }
  auto differentNames = [](int32_t startAt) {
    int32_t key = 0;
    PopMsg(Geo.OriginRow + 18, Geo.OriginCol + 26, " File names must be different! ", Colors.AttrPopup, 2, key);
    return startAt;
  };
  // Names are compared as typed, case and all; the fields only differ in their padding.
  const std::string statName = RTrim(values[3]);
  if (IsSetText(statName)) {
    for (int32_t field : TextFileFields)
      if (statName == RTrim(values[static_cast<size_t>(field)])) return differentNames(3);
  }
  // Box score and score card may both go to the printer, but not into one disk file.
  const std::string boxName = RTrim(values[7]);
  if (IsSetText(boxName) && !IsPrinter(boxName) && boxName == RTrim(values[9])) return differentNames(8);

  const std::string setName = StoredSetName(values[3]);
  if (!setName.empty()) {
    const std::string restartPath = Cfg.WritePath + setName + ".RES";
    if (plat::FileExists(restartPath)) {
      if (IsSetText(Sched.SchName)) {
        RestartRec rec;
        if (ReadRestartRec(restartPath, rec) && Upper(RTrim(rec.SchName)) != Upper(RTrim(Sched.SchName))) {
          ForeignScheduleWindow(restartPath, rec);
          return 3;
        }
      } else if (!UseSetOfAScheduleAnyway()) {
        return 3;
      }
    }
  }
  return 0;
}

// A name field and its clear flag: the name stored, and its file deleted when asked.
void StoreTextFile(std::string& setting, const std::string& value, const std::string& clearFlag) {
  setting = StoredFileName(value);
  if (setting.empty() || IsPrinter(setting) || RTrim(clearFlag) != "Y") return;
  const std::string path = Cfg.WritePath + setting;
  if (plat::FileExists(path)) plat::DeleteFile(path);
}

void StoreAnswers(const FormArray<std::string>& values) {
  Cfg.StatSetName = StoredSetName(values[3]);
  // With no set named there is nothing to clear (and no ".STS" of an empty name to delete).
  if (!Cfg.StatSetName.empty() && RTrim(values[4]) == "Y") {
    // A set another run records into is not cleared under it.
    ClearStatSetFiles(Cfg.WritePath + Cfg.StatSetName,
                      std::vector<std::string>(StatSetExtensions.begin(), StatSetExtensions.end()));
  }
  StoreTextFile(Cfg.LineScoreName, values[5], values[6]);
  StoreTextFile(Cfg.BoxScoreName, values[7], values[8]);
  StoreTextFile(Cfg.ScoreCardName, values[9], values[10]);
  StoreTextFile(Cfg.StarBoxName, values[11], values[12]);
}

}  // namespace

void StatRecForm(int32_t& count, FormArray<int32_t>& lengths, FormArray<int32_t>& inputRows,
                 FormArray<int32_t>& inputCols, FormArray<std::string>& types,
                 FormArray<std::string>& labels, FormArray<int32_t>& labelRows,
                 FormArray<int32_t>& labelCols, FormArray<std::string>& values) {
  const int32_t r = Geo.OriginRow, c = Geo.OriginCol;
  DispWindow(r + 2, c + 7, r + 23, c + 73, Colors.AttrWindow, "Statistics Recording",
             "ESC (or close window) to Continue", 1, 0, 1);
  QPrint(r + 3, c + 22, "Specify Files to Save Statistical Data", Colors.AttrWindow);
  QPrint(r + 5, c + 9, "Note: These entries are all optional, but if you want to record ", Colors.AttrDim);
  QPrint(r + 6, c + 9, "basic statistics in order to generate a stat report, you must   ", Colors.AttrDim);
  QPrint(r + 7, c + 9, "at least enter a filename for 'Statistics File'. To select an   ", Colors.AttrDim);
  QPrint(r + 8, c + 9, "existing Statistics file press     .", Colors.AttrDim);
  QPrint(r + 8, c + 40, "[F4]", Colors.AttrWindow);
  QPrint(r + 21, c + 9, "The STARBOX file contains box scores of outstanding individual  ", Colors.AttrDim);
  QPrint(r + 22, c + 9, "performances. Leave fields BLANK where data is not desired.     ", Colors.AttrDim);
  // The extensions of the set's files are added to the name typed here.
  QPrint(r + 11, c + 49, "+", Colors.AttrInput);
  QPrint(r + 11, c + 58, "Caution:       ", Colors.AttrDim);
  QPrint(r + 12, c + 58, "[Y] will erase ", Colors.AttrDim);
  QPrint(r + 13, c + 58, "all data in    ", Colors.AttrDim);
  QPrint(r + 14, c + 58, "specified file.", Colors.AttrDim);

  FormField form;
  count = LoadFormTable(StatRecordingForm, form);
  SpreadForm(form, lengths, inputRows, inputCols, types, labels, labelRows, labelCols, values);
  values[3] = Cfg.StatSetName;
  values[5] = Cfg.LineScoreName;
  values[7] = Cfg.BoxScoreName;
  values[9] = Cfg.ScoreCardName;
  values[11] = Cfg.StarBoxName;
  for (int32_t field : ClearFlagFields) values[static_cast<size_t>(field)] = "N";
}

void StatSetup(int32_t& exitKey, int32_t count, int32_t& startField, FormArray<int32_t>& lengths,
               FormArray<int32_t>& inputRows, FormArray<int32_t>& inputCols,
               FormArray<std::string>& types, FormArray<std::string>& labels,
               FormArray<int32_t>& labelRows, FormArray<int32_t>& labelCols,
               FormArray<std::string>& values) {
  const int32_t r = Geo.OriginRow, c = Geo.OriginCol;
  for (;;) {
    // A click on the "[F4]" of the note acts as F4.
    FormClickMode = 2;
    ScreenForm(exitKey, KeyF3, KeyF4, KeyEsc, count, startField, lengths, inputRows, inputCols, types, labels,
               labelRows, labelCols, values);
    FormClickMode = 0;
    if (exitKey == KeyF3) return;
    if (exitKey == KeyF4) {
      std::string covered;
      GetScreen(covered, r + 3, c + 57, r + 21, c + 79);
      std::string chosen;
      {
        // The menu bar shows mode "1" while the set picker is up.
        const ScopedValue<std::string> mode(Cfg.ModeLetter, "1");
        chosen = PickStatSet();
      }
      // The set's name without its ".STS".
      if (!chosen.empty()) values[3] = chosen.size() > 4 ? chosen.substr(0, chosen.size() - 4) : std::string();
      PutScreen(covered, r + 3, c + 57, r + 21, c + 79);
      continue;
    }
    const int32_t retry = CheckAnswers(values);
    if (retry != 0) {
      startField = retry;
      continue;
    }
    StoreAnswers(values);
    return;
  }
}
