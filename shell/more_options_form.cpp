// The "More Simulation Options" form: loads its fields below the caller's top row, checks the
// answers and stores them into the run's settings. The caller derives DisplayOn afterwards.
#include "shell/more_options_form.h"

#include <array>
#include <string_view>

#include "common/display.h"
#include "common/settings.h"
#include "common/team_tables.h"
#include "common/truth.h"
#include "platform/console.h"
#include "shell/text_util.h"
#include "toolkit/windows.h"

namespace {

// Label row, label column, label text, input row, input column, input length, type; rows are
// counted from the form's top row.
constexpr std::array<std::string_view, 7 * 7> MoreSimOptionsForm = {
    "02", "23", "Cross-Era Normalization  [YYYYL] ", "02", "57", "05", "X ",
    "04", "23", "Performance Focusing?      [y/N] ", "04", "57", "01", "XR",
    "06", "23", "Pause after every game?    [y/N] ", "06", "57", "01", "XR",
    "08", "23", "Pause after date change?   [y/N] ", "08", "57", "01", "XR",
    "10", "23", "Delay Factor               [0-7] ", "10", "57", "01", "N ",
    "12", "23", "Auto-Lineup?               [Y/n] ", "12", "57", "01", "XR",
    "14", "23", "Optimize Batting Order?[Y/n/c/f] ", "14", "57", "01", "XR",
};

// True only for exactly one character out of the given letters; an empty or longer answer fails,
// and so does a lower-case letter when the list holds capitals.
bool OneOf(const std::string& value, std::string_view letters) {
  return value.size() == 1 && letters.find(value[0]) != std::string_view::npos;
}

}  // namespace

// Apart from the short codes, the length must be exactly five before the characters are examined:
// "1975N" passes, "975N" fails on its length and "1975n" on its last letter.
bool ValidNormCode(const std::string& value) {
  const std::string code = RTrim(value);
  if (code.empty() || code == "H" || code == "V" || code == "B") return true;
  if (code.size() != 5) return false;
  for (size_t i = 0; i < 4; ++i)
    if (code[i] < '0' || code[i] > '9') return false;
  return code[4] >= 'A' && code[4] <= 'Z';
}

// The arrays belong to the caller and are refilled here on each call. Settings are written only
// after the loop has accepted all the answers, which is why leaving early changes none of them.
void MoreSimOptions(int32_t top, int32_t& count, FormArray<int32_t>& lengths, FormArray<int32_t>& inputRows,
                    FormArray<int32_t>& inputCols, FormArray<std::string>& types, FormArray<std::string>& labels,
                    FormArray<int32_t>& labelRows, FormArray<int32_t>& labelCols, FormArray<std::string>& values) {
  // In a two-team run the lineup choices were made on the two-team form already.
  const bool twoTeam = Cfg.ModeLetter == "T";
  const int32_t r = Geo.OriginRow, c = Geo.OriginCol;
  // The window ends two rows below the last field shown: row 10 in a two-team run, row 14
  // otherwise.
  DispWindow(r + top, c + 21, r + top + (twoTeam ? 12 : 16), c + 63, Colors.AttrWindow, "More Simulation Options",
             "ESC (or close window) to Continue", 1, 0, 1);
  FormField form;
  LoadFormTable(MoreSimOptionsForm, form);
  // The lineup and batting-order fields are the last two of the table, so a count of 5 leaves them
  // out.
  count = twoTeam ? 5 : 7;
  // Table rows become rows below the caller's top: with top 6, row 2 becomes 8. Entries whose row
  // is 0 are not moved.
  for (int32_t i = 1; i <= FormFieldCap; ++i) {
    if (form.FldLblRow[i] > 0) form.FldLblRow[i] += top;
    if (form.FldRow[i] > 0) form.FldRow[i] += top;
  }
  SpreadForm(form, lengths, inputRows, inputCols, types, labels, labelRows, labelCols, values);
  // Preset to "H" only when a two-team run pairs teams of different leagues.
  values[1] = twoTeam && Teams.League[1] != Teams.League[2] ? "H" : "";
  values[2] = values[3] = values[4] = "N";
  values[5] = "0";
  values[6] = values[7] = "Y";
  // Negated after SpreadForm has filled the lengths. The date pause keeps its positive length only
  // in a schedule run with neither a team nor a league filter.
  if (!IsSetText(Cfg.StatSetName)) lengths[2] = -lengths[2];
  if (Cfg.ModeLetter != "S" || IsSetText(Sched.FilterTeam) || IsSetText(Sched.FilterLeague))
    lengths[4] = -lengths[4];

  // A rejected answer reopens the form at its field, with the other answers kept in values.
  int32_t startField = 1;
  for (;;) {
    int32_t exitKey = 0;
    ScreenForm(exitKey, KeyF3, 0, KeyEsc, count, startField, lengths, inputRows, inputCols, types, labels,
               labelRows, labelCols, values);
    if (exitKey == KeyF3) return;
    if (!ValidNormCode(values[1])) {
      int32_t key = 0;
      PopMsg(r + top + 3, c + 7, "Response must be [H, V, B] or [####L] where ####=Year L=League", Colors.AttrPopup, 5,
             key);
      startField = 1;
      continue;
    }
    // Number of the field to go back to; 0 means that every answer passed.
    int32_t bad = 0;
    for (int32_t field = 2; field <= 4 && bad == 0; ++field)
      if (!OneOf(values[field], "YN")) bad = field;
    if (bad == 0 && !OneOf(values[5], "0123456789")) bad = 5;
    // In a two-team run these fields lie beyond count and hold their preset "Y", which passes both
    // tests.
    if (bad == 0) {
      if (!OneOf(values[6], "YN")) bad = 6;
      if (!OneOf(values[7], "YNCF")) bad = 7;
    }
    if (bad == 0) break;
    startField = bad;
  }
  con::SetCursorVisible(false);
  Cfg.NormCode = RTrim(values[1]);
  Cfg.Focusing = values[2];
  Cfg.PauseGame = values[3];
  Cfg.PauseDate = values[4];
  // The check above left exactly one digit here, so subtracting '0' gives its value: "5" becomes
  // 5.
  Disp.DelayLevel = values[5][0] - '0';
  Cfg.SimDelay = Disp.DelayLevel;
  // Storing the presets of a two-team run would overwrite its earlier choices. In other runs one
  // answer serves both teams.
  if (!twoTeam) {
    for (int32_t team = 1; team <= 2; ++team) {
      Cfg.AutoLineupFlag[team] = values[6] == "Y" ? TrueVal : FalseVal;
      Cfg.OptBatOrder[team] = values[7];
    }
  }
}
