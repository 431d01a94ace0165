// The in-game options form: loads the "Options" fields, checks the answers and stores them
// into the running settings (managers, delay, colour scheme, sound, announcer, focusing,
// pauses). Drawing the window and applying a new scheme or background is the driver's part.
#include "shell/options_form.h"

#include <array>
#include <cctype>
#include <string_view>

#include "common/display.h"
#include "common/game_state.h"
#include "common/settings.h"
#include "common/truth.h"
#include "platform/console.h"
#include "toolkit/windows.h"

namespace {

// Label row, label column, label text, input row, input column, input length, type.
constexpr std::array<std::string_view, 12 * 7> GameOptionsForm = {
    "08", "24", "Quick-Play game:      [Y/N] ", "08", "52", "01", "X ",
    "09", "24", "Auto Manager:               ", "00", "00", "00", "  ",
    "10", "24", "   Visitor            [Y/N] ", "10", "52", "01", "XR",
    "11", "24", "   Home               [Y/N] ", "11", "52", "01", "XR",
    "12", "24", "Delay (Play-by-Play)  [0-7] ", "12", "52", "01", "NR",
    "13", "24", "Color Scheme          [1-6] ", "13", "52", "01", "NR",
    "14", "24", "Change Background     [Y/N] ", "14", "52", "01", "XR",
    "15", "24", "Sound                 [Y/N] ", "15", "52", "01", "XR",
    "16", "24", "Announcer Audio       [Y/N] ", "16", "52", "01", "XR",
    "17", "24", "Focusing              [Y/N] ", "17", "52", "01", "XR",
    "18", "24", "Pause After Each Game [Y/N] ", "18", "52", "01", "XR",
    "19", "24", "Pause After Each Date [Y/N] ", "19", "52", "01", "XR",
};

bool YesOrNo(const std::string& value) { return value == "Y" || value == "N"; }

std::string YN(bool on) { return on ? "Y" : "N"; }

// The delay or scheme field as a number; the checks have made it one digit.
int32_t Digit(const std::string& value) { return value.empty() ? 0 : value[0] - '0'; }

// Quick play is already on when nobody plays and the game runs without delay.
bool QuickPlayOn() { return Sit.AutoManager[1] != FalseVal && Sit.AutoManager[2] != FalseVal && Disp.DelayLevel == 0; }

// A refused answer: the field the form reopens at (0 when every field passes), whether it
// beeps and the pop-up it shows.
struct Refusal {
  int32_t field = 0;
  bool beep = false;
  std::string popup;
  int32_t row = 0, col = 0;
};

// The checks in the form's order, each pass from the top. A delay of 0 also silences the
// sound field.
Refusal CheckOptions(FormArray<std::string>& values) {
  if (!YesOrNo(values[1])) return {1, true, "", 0, 0};
  for (int32_t field : {3, 4, 7, 8, 9, 10, 11, 12})
    if (!YesOrNo(values[field])) return {field, true, "", 0, 0};
  if (values[5] == "0") values[8] = "N";  // no sound at delay 0
  if (values[6].size() != 1 || values[6] < "1" || values[6] > "6")
    return {6, false, " Color Scheme out of range [1-6]", 18, 22};
  if (values[5] == "0" && (values[3] == "N" || values[4] == "N"))
    return {5, false, " Delay cannot be 0 if either AutoManager = N ", 18, 17};
  // The delay is typed as a number; a field the engine let through blank is no delay digit.
  if (values[5].size() != 1 || values[5][0] < '0' || values[5][0] > '9') return {5, true, "", 0, 0};
  return {};
}

}  // namespace

void OptionsForm(int32_t& exitKey, int32_t& count, FormArray<int32_t>& lengths, FormArray<int32_t>& inputRows,
                 FormArray<int32_t>& inputCols, FormArray<std::string>& types, FormArray<std::string>& labels,
                 FormArray<int32_t>& labelRows, FormArray<int32_t>& labelCols, FormArray<std::string>& values) {
  FormField form;
  count = LoadFormTable(GameOptionsForm, form);
  SpreadForm(form, lengths, inputRows, inputCols, types, labels, labelRows, labelCols, values);
  exitKey = 0;
  if (QuickPlayOn()) lengths[1] = -lengths[1];
  // Without a picture window (a plain 80 x 25 console) there is no background to change.
  if (Geo.ConsoleRows == 25 && Geo.ConsoleCols == 80) lengths[7] = -lengths[7];
  if (!IsSetText(Cfg.StatSetName)) lengths[10] = -lengths[10];
  if (Cfg.ModeLetter == "M") lengths[11] = -lengths[11];
  if (Cfg.ModeLetter != "S" || IsSetText(Sched.FilterTeam) || IsSetText(Sched.FilterLeague))
    lengths[12] = -lengths[12];
}

void OptionsScreen(int32_t count, FormArray<int32_t>& lengths, FormArray<int32_t>& inputRows,
                   FormArray<int32_t>& inputCols, FormArray<std::string>& types, FormArray<std::string>& labels,
                   FormArray<int32_t>& labelRows, FormArray<int32_t>& labelCols, FormArray<std::string>& values) {
  values[1] = "N";
  values[3] = YN(Sit.AutoManager[1] != FalseVal);
  values[4] = YN(Sit.AutoManager[2] != FalseVal);
  values[5] = std::to_string(Disp.DelayLevel % 10).substr(0, 1);
  values[6] = std::to_string(Cfg.ColorScheme);
  values[7] = "N";
  values[8] = YN(Disp.SoundEffects);
  values[9] = YN(Disp.SpokenPBP);
  // The settings may hold an empty or lower-case choice from an option string; the form shows
  // it as its one-letter answer so that an untouched field passes.
  auto letter = [](const std::string& s) {
    if (s.empty()) return std::string("N");
    return std::string(1, static_cast<char>(std::toupper(static_cast<unsigned char>(s[0]))));
  };
  values[10] = letter(Cfg.Focusing);
  values[11] = letter(Cfg.PauseGame);
  values[12] = letter(Cfg.PauseDate);
  int32_t startField = lengths[1] < 0 ? 3 : 1;
  for (;;) {
    int32_t exitKey = 0;
    ScreenForm(exitKey, KeyEsc, 0, KeyEsc, count, startField, lengths, inputRows, inputCols, types, labels,
               labelRows, labelCols, values);
    const Refusal r = CheckOptions(values);
    if (r.field == 0) break;
    if (r.beep) MyBeep();
    if (!r.popup.empty()) {
      int32_t key = 0;
      PopMsg(Geo.OriginRow + r.row, Geo.OriginCol + r.col, r.popup, Colors.AttrPopup, 2, key);
    }
    startField = r.field;
  }
  con::SetCursorVisible(false);
  Sit.AutoManager[1] = values[3] == "Y" ? TrueVal : FalseVal;
  Sit.AutoManager[2] = values[4] == "Y" ? TrueVal : FalseVal;
  Disp.DelayLevel = Digit(values[5]);
  Cfg.ColorScheme = Digit(values[6]);
  Cfg.ChangeBackground = values[7];
  Disp.SoundEffects = values[8] == "Y";
  Disp.SpokenPBP = values[9] == "Y";
  Cfg.Focusing = values[10];
  Cfg.PauseGame = values[11];
  Cfg.PauseDate = values[12];
  if (values[1] == "Y") {
    // Quick play: the computer takes both sides and the game runs without pause or sound.
    Sit.AutoManager[1] = Sit.AutoManager[2] = TrueVal;
    Disp.DelayLevel = 0;
    Disp.SoundEffects = false;
  }
}
