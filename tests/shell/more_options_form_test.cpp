// The "More Simulation Options" form of computer-managed runs: the fields per run mode, the
// stored settings, the refused answers and F3, by scripted keys.
#include <gtest/gtest.h>

#include <string>

#include "common/display.h"
#include "common/settings.h"
#include "common/team_tables.h"
#include "common/truth.h"
#include "platform/platform.h"
#include "shell/more_options_form.h"

namespace {

using plat::headless::PushKey;
using plat::headless::PushText;

// Runs the options form on scripted keys and checks both the field arrays it fills and the
// settings it stores. Settled first puts recognisable values in place, so that a stored default
// differs from a setting left alone; the keys are queued next, and RunMore then shows the form,
// which reads them until ESC accepts or F3 cancels. The number of fields and the ones dimmed
// depend on run mode, team filter and statistics set, so these are set before the form opens.
bool ScreenHas(const std::string& text) {
  for (const std::string& row : plat::headless::ScreenText())
    if (row.find(text) != std::string::npos) return true;
  return false;
}

// Fails the test on a wrong field count, then hands back the arrays for closer checks.
FormField RunMore(int32_t top, int32_t expectedCount) {
  int32_t count = 0;
  FormField f;
  MoreSimOptions(top, count, f.FldLen, f.FldRow, f.FldCol, f.FldType, f.FldLabel, f.FldLblRow, f.FldLblCol,
                 f.FldValue);
  EXPECT_EQ(count, expectedCount);
  return f;
}

void Settled() {
  Cfg.NormCode = "kept";
  Cfg.PauseGame = Cfg.PauseDate = "N";
  Cfg.Focusing = "N";
  Cfg.StatSetName = "SEASON";
  Disp.DelayLevel = 4;
  Cfg.SimDelay = 4;
  Cfg.AutoLineupFlag[1] = Cfg.AutoLineupFlag[2] = FalseVal;
  Cfg.OptBatOrder[1] = Cfg.OptBatOrder[2] = " ";
}

TEST(ValidNormCode, AcceptsTheLeagueCodes) {
  struct Case {
    const char* value;
    bool ok;
  };
  // Trailing blanks do not count, so a code padded to the field's width passes; a year needs a
  // league letter in upper case behind it.
  const Case cases[] = {{"", true},      {"H    ", true}, {"V", true},     {"B", true},   {"1927A", true},
                        {"1927", false}, {"192AX", false}, {"1927a", false}, {"X", false}, {"19271", false}};
  for (const Case& c : cases) EXPECT_EQ(ValidNormCode(c.value), c.ok) << '"' << c.value << '"';
}

TEST(MoreSimOptions, FieldsFollowTheRunMode) {
  struct Case {
    const char* name;
    const char* mode;
    const char* filterTeam;
    const char* statSet;
    int32_t count;
    bool focusDim, dateDim;
    const char* norm;
  };
  const Case cases[] = {
      {"two-team run of two leagues", "T", "", "SEASON", 5, false, true, "H"},
      {"schedule run", "S", "", "SEASON", 7, false, false, ""},
      {"schedule run filtered by team", "S", "HARBOR", "SEASON", 7, false, true, ""},
      {"series run without statistics", "E", "", "", 7, true, true, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Settled();
    Cfg.ModeLetter = c.mode;
    Sched.FilterTeam = c.filterTeam;
    Cfg.StatSetName = c.statSet;
    Teams.League[1] = "A";
    Teams.League[2] = "N";
    PushKey(KeyEsc);
    const FormField f = RunMore(8, c.count);
    // A negative length marks a dimmed field. In these cases focusing is dimmed without a
    // statistics set, and pause after date in runs other than an unfiltered schedule.
    EXPECT_EQ(f.FldLen[2] < 0, c.focusDim);
    EXPECT_EQ(f.FldLen[4] < 0, c.dateDim);
    EXPECT_EQ(f.FldValue[4], "N");
    EXPECT_EQ(f.FldRow[1], 10);  // rows follow the top row
    EXPECT_EQ(Cfg.NormCode, c.norm);
    EXPECT_EQ(Disp.DelayLevel, 0);
    EXPECT_EQ(Cfg.SimDelay, 0);
  }
  EXPECT_TRUE(ScreenHas("More Simulation Options"));
}

TEST(MoreSimOptions, StoresTheRunChoices) {
  Settled();
  Cfg.ModeLetter = "S";
  Sched.FilterTeam = "";
  // Normalisation, focusing, pause after game, pause after date, delay, lineup, order.
  PushText("1950Ayyy2nc");
  // Each field moves on when full: five characters fill the code, then y, y, y, 2, n and c take
  // one field each. ESC accepts the form.
  PushKey(KeyEsc);
  RunMore(8, 7);
  EXPECT_EQ(Cfg.NormCode, "1950A");
  EXPECT_EQ(Cfg.Focusing, "Y");
  EXPECT_EQ(Cfg.PauseGame, "Y");
  EXPECT_EQ(Cfg.PauseDate, "Y");
  EXPECT_EQ(Disp.DelayLevel, 2);
  EXPECT_EQ(Cfg.SimDelay, 2);
  for (int32_t team = 1; team <= 2; ++team) {
    EXPECT_EQ(Cfg.AutoLineupFlag[team], FalseVal);
    EXPECT_EQ(Cfg.OptBatOrder[team], "C");
  }
}

TEST(MoreSimOptions, RefusesBadAnswersAndCancelsWithF3) {
  struct Case {
    const char* name;
    void (*script)();
    const char* order;  // stored batting-order choice, " " when nothing was stored
    int32_t delay;
  };
  // A blank order and a delay of 4 mean nothing was stored, as Settled left them. In this series
  // run pause after date is dimmed and TAB passes over it, so three TABs reach the delay and five
  // the batting order. A refused ESC keeps the form open for the corrected answer.
  const Case cases[] = {
      {"F3 stores nothing", [] { PushText("1927A"); PushKey(KeyF3); }, " ", 4},
      {"a year alone is refused",
       [] { PushText("1927"); PushKey(KeyEsc); PushKey(KeyEsc); PushText("     "); PushKey(KeyEsc); }, "Y", 0},
      {"a blank delay is refused",
       [] { PushKey(KeyTab); PushKey(KeyTab); PushKey(KeyTab); PushText(" "); PushKey(KeyEsc); PushText("6");
            PushKey(KeyEsc); },
       "Y", 6},
      {"batting order X is refused, F taken",
       [] { for (int i = 0; i < 5; ++i) PushKey(KeyTab); PushText("X"); PushKey(KeyEsc); PushText("F");
            PushKey(KeyEsc); },
       "F", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Settled();
    Cfg.ModeLetter = "E";
    c.script();
    RunMore(8, 7);
    EXPECT_EQ(Cfg.OptBatOrder[1], c.order);
    EXPECT_EQ(Disp.DelayLevel, c.delay);
  }
}

}  // namespace
