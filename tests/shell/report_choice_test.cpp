// The main menu's "Statistics Reports" and the game-over menu's "S": the set picked from the
// write path, the options form accepted as it opens, the report written and shown.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/settings.h"
#include "common/truth.h"
#include "game/after_game.h"
#include "platform/input.h"
#include "platform/platform.h"
#include "shell/main_menu.h"
#include "shell/program_entry.h"
#include "stats/stat_report_fixture.h"
#include "stats/stats_fixture.h"

namespace {

using plat::headless::PushKey;

bool ScreenHas(const std::string& text) {
  for (const std::string& row : plat::headless::ScreenText())
    if (row.find(text) != std::string::npos) return true;
  return false;
}

TEST(StatReportChoice, MainMenuPicksASetAndShowsItsReport) {
  statsfix::TempWritePath dir{"choice"};
  reportfix::WriteFixtureSet(dir.dir);
  for (int k = 0; k < 4; ++k) PushKey(KeyDown);
  PushKey(KeyEnter);  // "Statistics Reports"
  PushKey(KeyEnter);  // the only set, FIX.STS
  PushKey(KeyEsc);    // the options form as it opens
  EXPECT_THROW(MenuLoop(), plat::EndOfInput);  // the viewer waits with the report
  EXPECT_EQ(Cfg.ModeLetter, "A");
  EXPECT_TRUE(std::filesystem::exists(dir.dir + "FIX.PRN"));
  EXPECT_TRUE(ScreenHas("Corvantis Statistics"));
}

TEST(StatReportChoice, LeavingTheListOrTheFormWritesNothing) {
  struct {
    const char* name;
    std::vector<int> keys;
  } const cases[] = {
      {"ESC in the list of sets", {KeyEsc}},
      {"F3 on the form", {KeyEnter, KeyF3}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    statsfix::TempWritePath dir{"nochoice"};
    reportfix::WriteFixtureSet(dir.dir);
    for (int k = 0; k < 4; ++k) PushKey(KeyDown);
    PushKey(KeyEnter);
    for (int key : c.keys) PushKey(key);
    EXPECT_EQ(MenuLoop(), ShellStep::MenuLoop);
    EXPECT_FALSE(std::filesystem::exists(dir.dir + "FIX.PRN"));
    EXPECT_TRUE(Cfg.StatSetName.empty());
  }
}

TEST(StatReportChoice, GameOverMenuReportsOnTheSetOfTheRun) {
  statsfix::TempWritePath dir{"gameover"};
  reportfix::WriteFixtureSet(dir.dir);
  Cfg.StatSetName = "FIX";
  PushKey(KeyEsc);  // the options form as it opens
  EXPECT_THROW(AfterGameReport('S'), plat::EndOfInput);
  EXPECT_TRUE(std::filesystem::exists(dir.dir + "FIX.PRN"));
  // Without a set the menu says so and writes nothing.
  std::filesystem::remove(dir.dir + "FIX.PRN");
  Cfg.StatSetName.clear();
  EXPECT_TRUE(AfterGameReport('S'));
  EXPECT_FALSE(std::filesystem::exists(dir.dir + "FIX.PRN"));
}

}  // namespace
