// The in-game options form: the fields it dims, the first values from the running settings,
// the answers it refuses and what it stores, driven by scripted keys.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "common/display.h"
#include "common/game_state.h"
#include "common/settings.h"
#include "common/truth.h"
#include "game/driver_steps.h"
#include "platform/input.h"
#include "platform/platform.h"
#include "shell/game_setup.h"
#include "shell/options_form.h"

namespace {

using plat::headless::PushKey;
using plat::headless::PushText;

bool ScreenHas(const std::string& text) {
  for (const std::string& row : plat::headless::ScreenText())
    if (row.find(text) != std::string::npos) return true;
  return false;
}

int32_t Beeps() {
  int32_t n = 0;
  for (const std::string& line : plat::headless::Log())
    if (line.find("beep") != std::string::npos || line.find("Beep") != std::string::npos) ++n;
  return n;
}

// A manual game between two people at delay 3 with sound, scheme 5.
void ManualGame() {
  Cfg.ModeLetter = "M";
  Sit.AutoManager[1] = Sit.AutoManager[2] = FalseVal;
  Disp.DelayLevel = 3;
  Disp.SoundEffects = true;
  Disp.SpokenPBP = false;
  Cfg.ColorScheme = 5;
  Cfg.Focusing = "N";
  Cfg.PauseGame = "N";
  Cfg.PauseDate = "N";
}

// Runs both halves of the form as the driver does.
FormField RunForm() {
  int32_t exitKey = 7, count = 0;
  FormField f;
  OptionsForm(exitKey, count, f.FldLen, f.FldRow, f.FldCol, f.FldType, f.FldLabel, f.FldLblRow, f.FldLblCol,
              f.FldValue);
  EXPECT_EQ(exitKey, 0);
  EXPECT_EQ(count, 12);
  OptionsScreen(count, f.FldLen, f.FldRow, f.FldCol, f.FldType, f.FldLabel, f.FldLblRow, f.FldLblCol, f.FldValue);
  return f;
}

TEST(OptionsForm, DimsTheFieldsThatDoNotApply) {
  struct Case {
    const char* name;
    const char* mode;
    bool computerBoth;
    int32_t delay;
    const char* statSet;
    const char* filterTeam;
    bool quickDim, focusDim, pauseGameDim, pauseDateDim;
  };
  const Case cases[] = {
      {"manual game, no statistics set", "M", false, 3, "", "", false, true, true, true},
      {"schedule run, computer at delay 0", "S", true, 0, "SEASON", "", true, false, false, false},
      {"schedule run filtered by team", "S", true, 2, "SEASON", "HARBOR", false, false, false, true},
      {"series run", "E", true, 0, "", "", true, true, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Cfg.ModeLetter = c.mode;
    Sit.AutoManager[1] = Sit.AutoManager[2] = c.computerBoth ? TrueVal : FalseVal;
    Disp.DelayLevel = c.delay;
    Cfg.StatSetName = c.statSet;
    Sched.FilterTeam = c.filterTeam;
    int32_t exitKey = 0, count = 0;
    FormField f;
    f.FldValue[3] = "stale";
    OptionsForm(exitKey, count, f.FldLen, f.FldRow, f.FldCol, f.FldType, f.FldLabel, f.FldLblRow, f.FldLblCol,
                f.FldValue);
    EXPECT_EQ(f.FldLen[1] < 0, c.quickDim);
    EXPECT_LT(f.FldLen[7], 0);  // a plain 80 x 25 console has no background picture
    EXPECT_EQ(f.FldLen[10] < 0, c.focusDim);
    EXPECT_EQ(f.FldLen[11] < 0, c.pauseGameDim);
    EXPECT_EQ(f.FldLen[12] < 0, c.pauseDateDim);
    EXPECT_EQ(f.FldLen[5], 1);
    EXPECT_EQ(f.FldRow[2], 0);  // "Auto Manager:" is a heading only
    EXPECT_EQ(f.FldValue[3], "");
  }
}

TEST(OptionsForm, ShowsTheRunningSettings) {
  ManualGame();
  Disp.SpokenPBP = true;
  Cfg.ColorScheme = 2;
  PushKey(KeyEsc);
  const FormField f = RunForm();
  EXPECT_EQ(f.FldValue[1], "N");
  EXPECT_EQ(f.FldValue[3], "N");
  EXPECT_EQ(f.FldValue[5], "3");
  EXPECT_EQ(f.FldValue[6], "2");
  EXPECT_EQ(f.FldValue[8], "Y");
  EXPECT_EQ(f.FldValue[9], "Y");
  EXPECT_TRUE(ScreenHas("Color Scheme          [1-6] 2"));
  EXPECT_TRUE(ScreenHas("Delay (Play-by-Play)  [0-7] 3"));
  // Accepted unchanged: nothing moves.
  EXPECT_EQ(Sit.AutoManager[1], FalseVal);
  EXPECT_EQ(Disp.DelayLevel, 3);
  EXPECT_TRUE(Disp.SoundEffects);
  EXPECT_EQ(Cfg.ColorScheme, 2);
  EXPECT_EQ(Cfg.ChangeBackground, "N");
}

TEST(OptionsForm, StoresTheAnswers) {
  struct Case {
    const char* name;
    void (*script)();
    int32_t visitorAuto, homeAuto, delay, scheme;
    bool sound;
  };
  const Case cases[] = {
      // Quick play wins over the other fields: both sides to the computer, no delay, no sound.
      {"quick play with one manager N and delay 3",
       [] { PushText("y"); PushKey(KeyTab); PushText("Y"); PushKey(KeyEsc); }, TrueVal, TrueVal, 0, 5, false},
      {"computer both sides at delay 0 silences the sound",
       [] { PushKey(KeyTab); PushText("YY0"); PushKey(KeyEsc); }, TrueVal, TrueVal, 0, 5, false},
      {"new colour scheme and visitor to the computer",
       [] { PushKey(KeyTab); PushText("Y"); PushKey(KeyTab); PushKey(KeyTab); PushText("4"); PushKey(KeyEsc); },
       TrueVal, FalseVal, 3, 4, true},
      {"delay 7, sound off",
       [] { PushKey(KeyTab); PushKey(KeyTab); PushKey(KeyTab); PushText("7"); PushKey(KeyTab); PushText("N");
            PushKey(KeyEsc); },
       FalseVal, FalseVal, 7, 5, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ManualGame();
    c.script();
    RunForm();
    EXPECT_EQ(Sit.AutoManager[1], c.visitorAuto);
    EXPECT_EQ(Sit.AutoManager[2], c.homeAuto);
    EXPECT_EQ(Disp.DelayLevel, c.delay);
    EXPECT_EQ(Cfg.ColorScheme, c.scheme);
    EXPECT_EQ(Disp.SoundEffects, c.sound);
  }
}

TEST(OptionsForm, RefusesBadAnswersAndReopensAtTheField) {
  struct Case {
    const char* name;
    void (*script)();
    bool beeps;
    int32_t delay, scheme;
  };
  const Case cases[] = {
      {"quick play answered X", [] { PushText("X"); PushKey(KeyEsc); PushText("N"); PushKey(KeyEsc); }, true, 3, 5},
      {"colour scheme 7",
       [] { PushKey(KeyTab); PushKey(KeyTab); PushKey(KeyTab); PushKey(KeyTab); PushText("7"); PushKey(KeyEsc);
            PushKey(KeyEsc); PushText("1"); PushKey(KeyEsc); },
       false, 3, 1},
      {"colour scheme 0",
       [] { PushKey(KeyTab); PushKey(KeyTab); PushKey(KeyTab); PushKey(KeyTab); PushText("0"); PushKey(KeyEsc);
            PushKey(KeyEsc); PushText("6"); PushKey(KeyEsc); },
       false, 3, 6},
      {"delay 0 while a person manages",
       [] { PushKey(KeyTab); PushKey(KeyTab); PushKey(KeyTab); PushText("0"); PushKey(KeyEsc);
            PushKey(KeyEsc); PushText("2"); PushKey(KeyEsc); },
       false, 2, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ManualGame();
    plat::headless::Log().clear();
    c.script();
    RunForm();
    EXPECT_EQ(Beeps() > 0, c.beeps);
    EXPECT_EQ(Disp.DelayLevel, c.delay);
    EXPECT_EQ(Cfg.ColorScheme, c.scheme);
  }
}

TEST(OptionsForm, OpensAtTheVisitorFieldInQuickPlay) {
  Cfg.ModeLetter = "S";
  Sit.AutoManager[1] = Sit.AutoManager[2] = TrueVal;
  Disp.DelayLevel = 0;
  Cfg.ColorScheme = 5;
  // The first typed answer lands on the visitor's manager field, not on quick play.
  PushText("N");
  PushKey(KeyTab);
  PushText("4");
  PushKey(KeyEsc);
  RunForm();
  EXPECT_EQ(Sit.AutoManager[1], FalseVal);
  EXPECT_EQ(Disp.DelayLevel, 4);
}

// The "O" key of a game the computer plays on both sides opens the form over the game screen,
// puts the screen back and takes a new colour scheme into use; "/NOOPT" turns the key off.
class OptionsKey : public ::testing::Test {
 protected:
  void SetUp() override {
    Cfg.DataPath = std::string(CORVANTIS_SOURCE_DIR) + "/tests/fixtures/teams/";
    dir_ = std::filesystem::temp_directory_path() / ("options_key_" + std::to_string(getpid()));
    std::filesystem::create_directories(dir_);
    Cfg.WritePath = dir_.string() + "/";
    ASSERT_TRUE(GameSetup("FULL", "NOSTEAL"));
    Sit.AutoManager[1] = Sit.AutoManager[2] = TrueVal;
    Disp.DisplayOn = true;
    Disp.DelayLevel = 0;
    Cfg.ColorScheme = 5;
    Cfg.PauseGame = Cfg.PauseDate = "N";
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  std::filesystem::path dir_;
};

TEST_F(OptionsKey, ChangesTheDelayAndTheSchemeDuringTheGame) {
  // Quick play is on, so the form opens at the visitor's manager field.
  PushText("O");
  PushKey(KeyTab);
  PushKey(KeyTab);
  PushText("23");
  PushKey(KeyEsc);
  KeyCommands();
  EXPECT_EQ(Disp.DelayLevel, 2);
  EXPECT_EQ(Cfg.ColorScheme, 3);
  EXPECT_EQ(Colors.SchemeFg, 0);  // scheme 3: black on green
  EXPECT_EQ(Colors.SchemeBg, 2);
  EXPECT_EQ(Sit.AutoManager[1], TrueVal);
  EXPECT_FALSE(ScreenHas("Color Scheme          [1-6]"));
  EXPECT_FALSE(plat::EventPending());
}

TEST_F(OptionsKey, QuickPlayFromAPersonsStrategyTurnEndsIt) {
  // The visitor is the user's; quick play hands both sides to the computer and the strategy
  // loop ends at once with every inning shown in the next line score.
  Sit.AutoManager[1] = FalseVal;
  Disp.DelayLevel = 3;
  Sit.LineScoreAll = FalseVal;
  PushText("O");
  PushText("Y");
  PushKey(KeyEsc);
  EXPECT_EQ(KeyCommands(), PassStep::Managing);
  EXPECT_EQ(Sit.AutoManager[1], TrueVal);
  EXPECT_EQ(Disp.DelayLevel, 0);
  EXPECT_FALSE(Disp.SoundEffects);
  EXPECT_EQ(Sit.LineScoreAll, TrueVal);
  EXPECT_FALSE(plat::EventPending());
}

TEST_F(OptionsKey, IsIgnoredUnderNoOptions) {
  Cfg.NoOptions = "Y";
  PushText("O");
  KeyCommands();
  EXPECT_EQ(Disp.DelayLevel, 0);
  EXPECT_EQ(Cfg.ColorScheme, 5);
  EXPECT_FALSE(ScreenHas("Color Scheme          [1-6]"));
}

}  // namespace
