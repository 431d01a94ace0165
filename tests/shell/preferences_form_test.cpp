// The preferences form of a manual game: its first values, what an accepted form stores, the
// answers it refuses (with the delay-0 warning and the normalisation pop-up), by scripted keys.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "common/display.h"
#include "common/game_state.h"
#include "common/settings.h"
#include "common/team_tables.h"
#include "common/truth.h"
#include "platform/platform.h"
#include "shell/preferences_form.h"

namespace {

using plat::headless::PushKey;
using plat::headless::PushText;

// Looks within one row at a time, so text that wraps onto a second row is not found.
bool ScreenHas(const std::string& text) {
  for (const std::string& row : plat::headless::ScreenText())
    if (row.find(text) != std::string::npos) return true;
  return false;
}

// Counts over the whole log, so a test that wants only its own beeps must clear the log first.
int32_t Beeps() {
  int32_t n = 0;
  for (const std::string& line : plat::headless::Log())
    if (line == "beep") ++n;
  return n;
}

// Both teams share a league here, which leaves the normalisation field blank at the start; a test
// wanting the home-league default changes one league afterwards.
void ManualGame() {
  Teams.League[1] = "A";
  Teams.League[2] = "A";
  Disp.DelayLevel = 3;
  Cfg.MModeSound = "Y";
  Cfg.StatSetName = "";
  // A marker no form answer produces: a test expecting an empty code thereby shows that the
  // accepted form stored it.
  Cfg.NormCode = "kept";
}

// The form reads its keys from the script, so they must all be pushed before this call and must
// end with an accepted ESC.
FormField RunPrefs() {
  int32_t count = 0;
  FormField f;
  HandlePrefs(count, f.FldLen, f.FldRow, f.FldCol, f.FldType, f.FldLabel, f.FldLblRow, f.FldLblCol, f.FldValue);
  EXPECT_EQ(count, 11);
  return f;
}

// Tab from the visitor's field to the given field (field 11 is dim without a statistics set).
void TabTo(int32_t field) {
  // Fields 4 and 5 are no Tab stops. Reaching field 6 takes two Tabs (2 to 3, 3 to 6) and field 10
  // takes six.
  constexpr int32_t order[] = {2, 3, 6, 7, 8, 9, 10, 11};
  for (int32_t f : order) {
    if (f == field) return;
    PushKey(KeyTab);
  }
}

TEST(PreferencesForm, ShowsTheFirstValuesAndStoresThem) {
  ManualGame();
  Teams.League[2] = "N";  // teams of different leagues start normalised to the home league
  PushKey(KeyEsc);
  const FormField f = RunPrefs();
  EXPECT_EQ(f.FldValue[2], "N");
  EXPECT_EQ(f.FldValue[6], "3");
  EXPECT_EQ(f.FldValue[7], "Y");
  EXPECT_EQ(f.FldValue[10], "H");
  EXPECT_LT(f.FldLen[11], 0);  // no statistics set: focusing is not offered
  EXPECT_TRUE(ScreenHas("Manager Options and other Preferences"));
  EXPECT_TRUE(ScreenHas("   Delay [0-7]           3"));
  EXPECT_EQ(Sit.AutoManager[1], FalseVal);
  EXPECT_EQ(Sit.AutoManager[2], FalseVal);
  EXPECT_EQ(Disp.DelayLevel, 3);
  EXPECT_TRUE(Disp.SoundEffects);
  EXPECT_TRUE(Disp.SpokenPBP);
  EXPECT_EQ(Cfg.NormCode, "H");
  EXPECT_EQ(Cfg.Focusing, "N");
}

TEST(PreferencesForm, ChecksTheAnswers) {
  struct Case {
    const char* name;
    void (*script)();
    bool beeps;
    int32_t delay;
    bool sound;
    const char* norm;
    int32_t visitorAuto;
  };
  // A filled one-character field moves on by itself, so "YY0" answers fields 2, 3 and 6 without a
  // Tab. After a refusal the form reopens at the refused field, and the next text replaces that
  // answer. In the pop-up cases the second ESC closes the pop-up, and "V" is padded to five
  // characters to overwrite all of "1927"; the stored code comes back without the blanks.
  const Case cases[] = {
      {"both computer at delay 0: accepted, sound off", [] { PushText("YY0"); PushKey(KeyEsc); }, false, 0, false,
       "", TrueVal},
      {"one manager N at delay 0: warned, delay 5 taken",
       [] { TabTo(6); PushText("0"); PushKey(KeyEsc); PushText("5"); PushKey(KeyEsc); }, true, 5, true, "", FalseVal},
      {"delay 9 passes although the label says 0-7",
       [] { TabTo(6); PushText("9"); PushKey(KeyEsc); }, false, 9, true, "", FalseVal},
      {"manager answered Q is refused",
       [] { PushText("Q"); PushKey(KeyEsc); PushText("Y"); PushKey(KeyEsc); }, true, 3, true, "", TrueVal},
      {"year and league letter", [] { TabTo(10); PushText("1927a"); PushKey(KeyEsc); }, false, 3, true, "1927A",
       FalseVal},
      {"a year alone brings the pop-up",
       [] { TabTo(10); PushText("1927"); PushKey(KeyEsc); PushKey(KeyEsc); PushText("V    "); PushKey(KeyEsc); },
       false, 3, true, "V", FalseVal},
      {"a letter in the year brings the pop-up",
       [] { TabTo(10); PushText("192AX"); PushKey(KeyEsc); PushKey(KeyEsc); PushText("B    "); PushKey(KeyEsc); },
       false, 3, true, "B", FalseVal},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ManualGame();
    // Beeps of the previous case would otherwise be counted in this one.
    plat::headless::Log().clear();
    c.script();
    RunPrefs();
    EXPECT_EQ(Beeps() > 0, c.beeps);
    EXPECT_EQ(Disp.DelayLevel, c.delay);
    EXPECT_EQ(Disp.SoundEffects, c.sound);
    EXPECT_EQ(Cfg.NormCode, c.norm);
    EXPECT_EQ(Sit.AutoManager[1], c.visitorAuto);
    // The delay-0 warning must be off the screen once the form is accepted, also in the case that
    // raised it.
    EXPECT_FALSE(ScreenHas("Do not choose Delay = 0"));
  }
}

TEST(PreferencesForm, FocusingIsOfferedWithAStatisticsSet) {
  ManualGame();
  Cfg.StatSetName = "SEASON";
  TabTo(11);
  PushText("y");
  PushKey(KeyEsc);
  const FormField f = RunPrefs();
  // A positive length marks a live field; the same field is negative when no statistics set is
  // named.
  EXPECT_EQ(f.FldLen[11], 1);
  EXPECT_EQ(Cfg.Focusing, "Y");
}

TEST(PreferencesForm, F4OffersTheParkListForThePictureField) {
  // The park list comes from the ballpark file of the current folder.
  const auto old = std::filesystem::current_path();
  const auto dir = std::filesystem::temp_directory_path() / ("corvantis_prefs_" + std::to_string(::getpid()));
  // Clears what an earlier run with the same process number may have left.
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  std::filesystem::copy_file(std::string(CORVANTIS_SOURCE_DIR) + "/tests/fixtures/screen/STADIUM.TXT",
                             dir / "STADIUM.TXT");
  // The current folder belongs to the whole process, so it is put back at the end of the test.
  std::filesystem::current_path(dir);
  struct Case {
    const char* name;
    void (*keys)();
    std::string photo;
  } const cases[] = {
      {"a park chosen", [] { PushKey(KeyF4); PushKey(KeyDown); PushKey(KeyEnter); PushKey(KeyEsc); }, "HARBOR.JPG"},
      {"the picker cancelled keeps the field", [] { PushKey(KeyF4); PushKey(KeyEsc); PushKey(KeyEsc); }, "KEPT.JPG"},
      {"no photograph", [] { PushKey(KeyF4); PushKey(KeyEnter); PushKey(KeyEsc); }, "--NONE--"},
  };
  for (const auto& c : cases) {
    plat::StartHeadless(25, 80);
    ManualGame();
    // Set before the keys run, so that a cancelled picker can be told from a choice. F4 is pressed
    // without any Tab, so it works from the field where the form opens. The list starts on the
    // entry for no photograph, and one Down reaches HARBOR.JPG.
    Cfg.ParkPhoto = "KEPT.JPG";
    c.keys();
    RunPrefs();
    EXPECT_EQ(Cfg.ParkPhoto, c.photo) << c.name;
  }
  // Goes back before the folder is deleted; otherwise later tests would run in a folder that no
  // longer exists.
  std::filesystem::current_path(old);
  std::filesystem::remove_all(dir);
}

}  // namespace
