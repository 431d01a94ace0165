// The option forms of a run: the two-team "Simulation Options" form (how many games, the
// computer's lineup and batting-order choices per team, the rules), the "Default Pitching
// Rotation Method" form of a schedule or series start, and the "Play again with same teams?"
// form. The callers copy the answers into the settings.
#include "shell/two_team_form.h"

#include <array>
#include <cmath>
#include <string_view>

#include "common/scoped_value.h"
#include "common/display.h"
#include "common/numeric.h"
#include "common/settings.h"
#include "common/truth.h"
#include "platform/console.h"
#include "shell/dh_rules.h"
#include "shell/text_util.h"
#include "toolkit/screen.h"
#include "toolkit/windows.h"

namespace {

// Label row, label column, label text, input row, input column, input length, type.
constexpr std::array<std::string_view, 8 * 7> SimOptionsForm = {
    "02", "14", "How many games do you want to simulate?", "02", "54", "6", "N ",
    "04", "14", "Auto-Lineup         (Visitor)    [y/N] ", "04", "53", "01", "XR",
    "06", "14", "                    (Home)       [y/N] ", "06", "53", "01", "XR",
    "08", "14", "Adjust Batting Order(Visitor)[y/N/c/f] ", "08", "53", "01", "XR",
    "10", "14", "                    (Home)   [y/N/c/f] ", "10", "53", "01", "XR",
    "12", "14", "Use Designated-Hitter?           [Y/N] ", "12", "53", "01", "XR",
    "14", "14", "Use Automatic Runner?            [Y/N] ", "14", "53", "01", "XR",
    "16", "14", "Use Spot Starters?               [y/N] ", "16", "53", "01", "XR",
};

constexpr std::array<std::string_view, 3 * 7> RotationMethodForm = {
    "8",  "25", "Number In Rotation  [2-5]:       ", "08", "58", "1", "X ",
    "10", "25", "[S]equential or [R]andom Order?: ", "10", "58", "1", "X ",
    "12", "25", "Use Spot Starters?:              ", "12", "58", "1", "X ",
};

constexpr std::array<std::string_view, 1 * 7> SameTeamsForm = {
    "20", "24", "Play again with same teams? [y/N] ", "20", "58", "01", "X ",
};

// Loads a form table into the caller's arrays; rows and columns keep the table's own origin
// shift (the screen origin), and rowOffset moves the whole form down.
int32_t LoadInto(FormTable table, int32_t rowOffset, FormArray<int32_t>& lengths, FormArray<int32_t>& inputRows,
                 FormArray<int32_t>& inputCols, FormArray<std::string>& types, FormArray<std::string>& labels,
                 FormArray<int32_t>& labelRows, FormArray<int32_t>& labelCols, FormArray<std::string>& values) {
  FormField form;
  const int32_t count = LoadFormTable(table, form);
  for (int32_t i = 0; i <= FormFieldCap; ++i) {
    lengths[i] = form.FldLen[i];
    inputRows[i] = form.FldRow[i] + (i <= count && form.FldRow[i] > 0 ? rowOffset : 0);
    inputCols[i] = form.FldCol[i];
    types[i] = form.FldType[i];
    labels[i] = form.FldLabel[i];
    labelRows[i] = form.FldLblRow[i] + (i <= count && form.FldLblRow[i] > 0 ? rowOffset : 0);
    labelCols[i] = form.FldLblCol[i];
    values[i].clear();
  }
  return count;
}

std::string Answer(const std::string& value) { return Upper(Trim(value)); }

bool OneOf(const std::string& value, std::string_view letters) {
  const std::string a = Answer(value);
  return a.size() == 1 && letters.find(a[0]) != std::string_view::npos;
}

// The game count as typed, rounded; 0 when the field holds no number.
// The game count as a number rounded to the nearest whole game ("2.5" plays 2, "2.6" plays 3);
// text that is not a number gives 0, which the check refuses.
int32_t GameCount(const std::string& value) {
  const std::string text = Trim(value);
  if (text.empty() || text.size() > 9) return 0;
  bool point = false, digit = false;
  for (char c : text) {
    if (c == '.' && !point) {
      point = true;
    } else if (c >= '0' && c <= '9') {
      digit = true;
    } else {
      return 0;
    }
  }
  if (!digit) return 0;
  return RoundHalfEven(std::stod(text));
}

}  // namespace

void TwoTeamForm(int32_t top, int32_t& count, FormArray<int32_t>& lengths, FormArray<int32_t>& inputRows,
                 FormArray<int32_t>& inputCols, FormArray<std::string>& types,
                 FormArray<std::string>& labels, FormArray<int32_t>& labelRows,
                 FormArray<int32_t>& labelCols, FormArray<std::string>& values) {
  const int32_t r = Geo.OriginRow, c = Geo.OriginCol;
  DispWindow(r + top, c + 12, r + top + 18, c + 69, Colors.AttrWindow, "Simulation Options",
             "ESC (or close window) to continue", 1, 0, 1);
  con::SetColor(ColorAttr(7, Colors.WindowBg) & 0xFF);
  count = LoadInto(SimOptionsForm, top, lengths, inputRows, inputCols, types, labels, labelRows, labelCols, values);
  values[1] = "";
  values[2] = values[3] = values[4] = values[5] = "N";
  values[6] = DHDefault();
  values[7] = AutoRunnerDefault();
  values[8] = "N";
}

// The first field of the two-team form that fails its check, 0 when all pass.
int32_t FirstBadTwoTeamField(const FormArray<std::string>& values) {
  if (GameCount(values[1]) <= 0) return 1;
  for (int32_t i = 2; i <= 8; ++i) {
    const bool ok = (i == 4 || i == 5) ? OneOf(values[i], "YNCF") : OneOf(values[i], "YN");
    if (!ok) return i;
  }
  return 0;
}

void TwoTeamInput(int32_t count, int32_t& startField, FormArray<int32_t>& lengths,
                  FormArray<int32_t>& inputRows, FormArray<int32_t>& inputCols,
                  FormArray<std::string>& types, FormArray<std::string>& labels,
                  FormArray<int32_t>& labelRows, FormArray<int32_t>& labelCols,
                  FormArray<std::string>& values) {
  for (;;) {
    int32_t exitKey = 0;
    // ESC or the window's glyphs end the form; there is no cancel.
    ScreenForm(exitKey, KeyEsc, 0, KeyEsc, count, startField, lengths, inputRows, inputCols, types, labels,
               labelRows, labelCols, values);
    const int32_t bad = FirstBadTwoTeamField(values);
    if (bad == 0) break;
    MyBeep();
    startField = bad;
  }
  for (int32_t i = 2; i <= 8; ++i) values[i] = Answer(values[i]);
  values[1] = std::to_string(GameCount(values[1]));
  con::SetCursorVisible(false);
}

void RotationMethod(int32_t& count, FormArray<int32_t>& lengths, FormArray<int32_t>& inputRows,
                    FormArray<int32_t>& inputCols, FormArray<std::string>& types,
                    FormArray<std::string>& labels, FormArray<int32_t>& labelRows,
                    FormArray<int32_t>& labelCols, FormArray<std::string>& values) {
  const int32_t r = Geo.OriginRow, c = Geo.OriginCol;
  DispWindow(r + 6, c + 16, r + 15, c + 64, Colors.AttrWindow, "Default Pitching Rotation Method",
             "ESC:Continue  F3:Abort", 1, 0, 2);
  count = LoadInto(RotationMethodForm, 0, lengths, inputRows, inputCols, types, labels, labelRows, labelCols, values);
  values[1] = "5";
  values[2] = "S";
  values[3] = "Y";
  int32_t startField = 1;
  for (;;) {
    int32_t exitKey = 0;
    ScreenForm(exitKey, KeyF3, 0, KeyEsc, count, startField, lengths, inputRows, inputCols, types, labels,
               labelRows, labelCols, values);
    if (exitKey == KeyF3) {
      Cfg.RotMethod.clear();
      return;
    }
    // A rotation of one is allowed although the label offers two to five.
    if (!OneOf(values[1], "12345")) {
      startField = 1;
    } else if (!OneOf(values[2], "RS")) {
      startField = 2;
    } else if (!OneOf(values[3], "YN")) {
      startField = 3;
    } else {
      break;
    }
  }
  Cfg.SpotStarters = Answer(values[3]);
  Cfg.RotMethod = Answer(values[2]) + Answer(values[1]);
}

void SameTeams(int32_t& exitKey, int32_t& count, FormArray<int32_t>& lengths,
               FormArray<int32_t>& inputRows, FormArray<int32_t>& inputCols,
               FormArray<std::string>& types, FormArray<std::string>& labels,
               FormArray<int32_t>& labelRows, FormArray<int32_t>& labelCols,
               FormArray<std::string>& values) {
  const int32_t r = Geo.OriginRow, c = Geo.OriginCol;
  DispWindow(r + 18, c + 22, r + 22, c + 61, Colors.AttrWindow, "", "ESC:Continue  F3:Cancel", 0, 0, 2);
  count = LoadInto(SameTeamsForm, 0, lengths, inputRows, inputCols, types, labels, labelRows, labelCols, values);
  values[1] = "N";
  // The form's input window is drawn dim while the question is up.
  const ScopedValue<int32_t> window(Colors.AttrWindow, Colors.AttrDim);
  int32_t startField = 1;
  for (;;) {
    ScreenForm(exitKey, KeyF3, 0, KeyEsc, count, startField, lengths, inputRows, inputCols, types, labels,
               labelRows, labelCols, values);
    if (exitKey == KeyF3) break;
    if (OneOf(values[1], "YN")) {
      values[1] = Answer(values[1]);
      break;
    }
  }
}
