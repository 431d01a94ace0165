// The "Statistics Report Options" form: the set to report on and the report's sections. An
// accepted form has the report written and opens it in the file viewer.
#include <array>
#include <cstdlib>
#include <string_view>

#include "common/display.h"
#include "common/numeric.h"
#include "common/settings.h"
#include "common/truth.h"
#include "stats/stat_report.h"
#include "toolkit/forms.h"
#include "toolkit/viewer.h"
#include "toolkit/windows.h"

namespace {

// Label row, label column, label text, input row, input column, input length, type.
constexpr std::array<std::string_view, 9 * 7> StatReportForm = {
    "10", "10", "Stat File:",                      "10", "21", "48", "X ",
    "12", "10", "Standings                 [Y,n]", "12", "42", "1",  "X ",
    "13", "10", "Highlights                [Y,n]", "13", "42", "1",  "X ",
    "14", "10", "Batting/Pitching/Fielding [Y,n]", "14", "42", "1",  "X ",
    "15", "10", "  Min. AB                      ", "15", "40", "3",  "N ",
    "16", "10", "  Batting R/L Breakdown   [y,N]", "16", "42", "1",  "X ",
    "17", "10", "  Fielding                [Y,n]", "17", "42", "1",  "X ",
    "18", "10", "    Fielding Detail       [y,N]", "18", "42", "1",  "X ",
    "19", "10", "League Leaders            [Y,n]", "19", "42", "1",  "X ",
};

// The at-bats minimum is the one field from 2 to 9 that holds a number, so the Y/N check has to
// step over it.
constexpr int32_t MinABField = 5;

// Removes trailing blanks only; a leading blank stays, so " Y" does not count as "Y".
std::string RTrim(std::string s) {
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

// Any text but an upper-case "Y" gives FalseVal. The form loop has already turned such entries
// back, so here the rest can only be "N".
int32_t Flag(const std::string& value) { return RTrim(value) == "Y" ? TrueVal : FalseVal; }

// The minimum at-bats as typed, rounded; text that is no number counts as 0.
int32_t MinimumAtBats(const std::string& value) {
  const std::string text = RTrim(value);
  const char* start = text.c_str();
  char* end = nullptr;
  // strtod skips leading blanks, so the default "  0" reads as 0. It stops at the first character
  // that is no part of a number, and the loop below lets only blanks follow: "50 " gives 50, "50x"
  // gives 0.
  const double number = std::strtod(start, &end);
  if (end == start) return 0;
  for (const char* rest = end; *rest != '\0'; ++rest)
    if (*rest != ' ') return 0;
  // The range is tested before rounding because the result has to fit an int32_t, whose limit is a
  // little above 2.1e9.
  if (number > 2.0e9 || number < -2.0e9) return 0;
  return RoundHalfEven(number);
}

}  // namespace

std::vector<int32_t> InvalidReportFields(const FormArray<std::string>& values) {
  std::vector<int32_t> invalid;
  for (int32_t field = 2; field <= 9; ++field) {
    if (field == MinABField) continue;
    // Field numbers index the array directly, counting from 1.
    const std::string value = RTrim(values[static_cast<size_t>(field)]);
    if (value != "Y" && value != "N") invalid.push_back(field);
  }
  return invalid;
}

void StatOptions(int32_t& count, FormArray<int32_t>& lengths, FormArray<int32_t>& inputRows,
                 FormArray<int32_t>& inputCols, FormArray<std::string>& types, FormArray<std::string>& labels,
                 FormArray<int32_t>& labelRows, FormArray<int32_t>& labelCols, FormArray<std::string>& values) {
  // The window is placed relative to the screen origin kept in Geo.
  const int32_t r = Geo.OriginRow, c = Geo.OriginCol;
  DispWindow(r + 8, c + 8, r + 21, c + 72, Colors.AttrWindow, "Statistics Report Options",
             "ESC (or close window):Generate Report  F3:Cancel", 1, 0, 2);
  FormField form;
  count = LoadFormTable(StatReportForm, form);
  SpreadForm(form, lengths, inputRows, inputCols, types, labels, labelRows, labelCols, values);
  // The defaults are set once, before the loop, so a form that is shown again keeps what the user
  // typed.
  values[1] = Cfg.WritePath + Cfg.StatSetName;
  values[2] = values[3] = values[4] = values[7] = values[9] = "Y";
  values[5] = "  0";
  values[6] = values[8] = "N";
  int32_t startField = 1;
  for (;;) {
    // The form runs with the window colour dimmed. The saved colour is put back before any of the
    // returns below, or the change would outlast the form.
    const int32_t savedFg = Colors.WindowFg;
    Colors.WindowFg = Colors.DimFg;
    int32_t exitKey = 0;
    ScreenForm(exitKey, KeyF3, 0, KeyEsc, count, startField, lengths, inputRows, inputCols, types, labels,
               labelRows, labelCols, values);
    Colors.WindowFg = savedFg;
    if (exitKey == KeyF3) return;
    if (!IsSetText(values[1])) return;
    const std::vector<int32_t> invalid = InvalidReportFields(values);
    if (invalid.empty()) break;
    // The form reopens at the lowest field that failed the check.
    startField = invalid.front();
  }
  // StatPrint cuts an extension off the name in place, so it gets a local copy and the form's own
  // value stays as typed.
  std::string setName = RTrim(values[1]);
  std::string reportName;
  StatPrint(setName, reportName, Flag(values[2]), Flag(values[3]), Flag(values[4]), Flag(values[7]),
            Flag(values[9]), MinimumAtBats(values[5]), Flag(values[6]), Flag(values[8]));
  // A refused set has had its message; there is no report to show.
  if (!reportName.empty()) ListFile(reportName);
}
