// The preferences form of a manual game: loads its eleven fields, checks the answers in the
// form's own order (with the delay-0 warning while a person manages) and stores the settings.
#include "shell/preferences_form.h"

#include <array>
#include <string_view>
#include <vector>

#include "common/display.h"
#include "common/game_state.h"
#include "common/settings.h"
#include "common/team_tables.h"
#include "common/truth.h"
#include "game/ballparks.h"
#include "platform/console.h"
#include "platform/files.h"
#include "platform/platform.h"
#include "shell/more_options_form.h"
#include "shell/text_util.h"
#include "toolkit/picture.h"
#include "toolkit/screen.h"
#include "toolkit/windows.h"

namespace {

// Label row, label column, label text, input row, input column, input length, type.
constexpr std::array<std::string_view, 11 * 7> PreferencesForm = {
    "03", "07", "Automatic Manager:       ", "00", "00", "00", "  ",
    "04", "07", "   Visitor [Y/N]         ", "04", "32", "01", "XR",
    "05", "07", "   Home    [Y/N]         ", "05", "32", "01", "XR",
    "07", "07", "Delay seconds:           ", "00", "00", "00", "  ",
    "08", "07", "[This determines how quickly the play-by-play progresses]", "00", "00", "00", "  ",
    "09", "07", "   Delay [0-7]           ", "09", "32", "01", "NR",
    "11", "07", "Sound Effects [y/n]      ", "11", "32", "01", "XR",
    "11", "39", "Background Picture ", "11", "58", "15", "X ",
    "12", "07", "Audio Announcer [y/n]    ", "12", "32", "01", "XR",
    "13", "07", "Cross-Era Normalization  ", "13", "32", "05", "X ",
    "13", "39", "Performance Focusing [y/N]", "13", "66", "01", "XR",
};

constexpr const char* StadiumFile = "STADIUM.TXT";

bool YesOrNo(const std::string& value) { return value == "Y" || value == "N"; }

}  // namespace

void HandlePrefs(int32_t& count, FormArray<int32_t>& lengths, FormArray<int32_t>& inputRows,
                 FormArray<int32_t>& inputCols, FormArray<std::string>& types, FormArray<std::string>& labels,
                 FormArray<int32_t>& labelRows, FormArray<int32_t>& labelCols, FormArray<std::string>& values) {
  const int32_t r = Geo.OriginRow, c = Geo.OriginCol;
  DispWindow(r + 2, c + 5, r + 15, c + 76, Colors.AttrWindow, "Manager Options and other Preferences",
             "ESC (or close window) to Continue", 1, 0, 1);
  // The "+" after the picture field marks the park list behind F4.
  QPrint(r + 11, c + 74, "+", Colors.AttrInput);
  FormField form;
  count = LoadFormTable(PreferencesForm, form);
  SpreadForm(form, lengths, inputRows, inputCols, types, labels, labelRows, labelCols, values);
  const bool parksKnown = plat::FileExists(plat::ResolvePath(StadiumFile));
  values[2] = values[3] = "N";
  values[6] = std::to_string(Disp.DelayLevel);
  values[7] = Cfg.MModeSound;
  values[8] = parksKnown ? Cfg.ParkPhoto : "";
  values[9] = "Y";
  values[10] = Teams.League[1] != Teams.League[2] ? "H" : "";
  values[11] = "N";
  if (!IsSetText(Cfg.StatSetName)) lengths[11] = -lengths[11];
  // The park list behind F4, "--NONE--" first.
  std::vector<std::string> parks(200);
  int32_t parkCount = 0;
  if (parksKnown) LoadStadiums(parks, parkCount);

  int32_t startField = 2;
  for (;;) {
    int32_t exitKey = 0;
    ScreenForm(exitKey, KeyEsc, KeyF4, KeyEsc, count, startField, lengths, inputRows, inputCols, types, labels,
               labelRows, labelCols, values);
    // F4 shows the park list; a chosen park's photograph goes into the picture field, a
    // cancelled choice keeps it.
    if (exitKey == KeyF4) {
      if (parksKnown) {
        std::string park;
        SelectPark(parks, parkCount, park);
        if (!park.empty()) values[8] = park;
      }
      continue;
    }
    int32_t bad = 0;
    for (int32_t field : {2, 3})
      if (bad == 0 && !YesOrNo(values[field])) bad = field;
    // The label offers 0-7, but 8 and 9 have always been taken.
    if (bad == 0 && !(values[6].size() == 1 && values[6][0] >= '0' && values[6][0] <= '9')) bad = 6;
    if (bad == 0 && !YesOrNo(values[7])) bad = 7;
    if (bad != 0) {
      MyBeep();
      startField = bad;
      continue;
    }
    if (!ValidNormCode(values[10])) {
      int32_t key = 0;
      PopMsg(r + 14, c + 7, "Response must be [H, V, B] or [####L] where ####=Year L=League", Colors.AttrPopup, 5,
             key);
      startField = 10;
      continue;
    }
    for (int32_t field : {9, 11})
      if (bad == 0 && !YesOrNo(values[field])) bad = field;
    if (bad != 0) {
      MyBeep();
      startField = bad;
      continue;
    }
    if (values[6] == "0" && (values[2] == "N" || values[3] == "N")) {
      // A delay of 0 runs the game without text: only for a game nobody plays.
      MyBeep();
      QPrint(r + 12, c + 7, "Do not choose Delay = 0 UNLESS the computer is managing BOTH sides!", Colors.AttrWindow);
      plat::SleepMs(3000);
      QPrint(r + 12, c + 7, std::string(68, ' '), Colors.AttrWindow);
      startField = 6;
      continue;
    }
    break;
  }
  con::SetCursorVisible(false);
  Sit.AutoManager[1] = values[2] == "Y" ? TrueVal : FalseVal;
  Sit.AutoManager[2] = values[3] == "Y" ? TrueVal : FalseVal;
  Disp.DelayLevel = values[6][0] - '0';
  Disp.SoundEffects = values[7] == "Y";
  Cfg.ParkPhoto = RTrim(values[8]);
  Disp.SpokenPBP = values[9] == "Y";
  Cfg.NormCode = RTrim(values[10]);
  Cfg.Focusing = values[11];
  if (Disp.DelayLevel == 0) Disp.SoundEffects = false;
}
