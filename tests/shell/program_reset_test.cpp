// The program reset: after games have been played and the shell's, the statistics', the
// managers' and the toolkit's state has been used, every global is again what a fresh start
// makes.
#include <gtest/gtest.h>

#include <string>

#include "common/display.h"
#include "common/game_state.h"
#include "common/messages.h"
#include "common/rotation_table.h"
#include "common/season_records.h"
#include "common/settings.h"
#include "common/tallies.h"
#include "common/team_tables.h"
#include "game/bunts.h"
#include "game/driver.h"
#include "managers/batter_ratings.h"
#include "managers/lineups.h"
#include "managers/manage.h"
#include "managers/mound_visit.h"
#include "managers/pinch_hitters.h"
#include "shell/game_setup.h"
#include "shell/option_strings.h"
#include "shell/program_state.h"
#include "shell/series.h"
#include "shell/team_picker.h"
#include "stats/box_score.h"
#include "stats/standings.h"
#include "toolkit/forms.h"
#include "toolkit/pickers.h"
#include "toolkit/picture.h"
#include "toolkit/screen.h"
#include "toolkit/viewer.h"

namespace {

// Compares a global with a freshly made instance kept in static storage (some are too big for
// the stack).
template <typename T>
bool Fresh(const T& global) {
  static const T blank{};
  return global == blank;
}

TEST(ProgramReset, EveryGlobalIsFreshAfterGamesAndScreens) {
  Cfg.DataPath = std::string(CORVANTIS_SOURCE_DIR) + "/data/";
  Disp.DisplayOn = false;
  Disp.DelayLevel = 0;
  ASSERT_TRUE(GameSetup("HARBOR", "REDFIELD"));
  for (int g = 0; g < 3; ++g) {
    if (g > 0) PreGame();
    Sched.RepeatCount = 1;
    Sched.RepeatGame = 0;
    PlayOneGame();
  }
  // State that the games leave alone, used the way the screens and runs use it.
  Opt.OptWords[1] = "/N:3";
  Picked.TeamDir[1] = "teams\\";
  SeriesFile.Lines = {"/V:HARBOR /H:REDFIELD"};
  InManagedList[2] = -1;
  BoxCopy.OutFileName = "BOX.TXT";
  StandingsMemory.Leagues = 2;
  Browse.PickCount = 4;
  Form.FldValue[1] = "Y";
  Pic.PhotoLost = -1;
  PushScreen();
  Rotation.RotationCount = 3;
  Season.SeasonHighlights.push_back("a highlight");
  Catalogue.MsgCount = 5;
  LastBunt.cover = 4;
  Progress.ShownMs = 99;
  ASSERT_FALSE(Fresh(Teams));
  ASSERT_FALSE(Fresh(Tally));
  ASSERT_FALSE(Fresh(Snapshot));

  ResetProgramState();

  // common/
  EXPECT_TRUE(Fresh(Geo));
  EXPECT_TRUE(Fresh(Disp));
  EXPECT_TRUE(Fresh(Colors));
  EXPECT_TRUE(Fresh(Catalogue));
  EXPECT_TRUE(Fresh(Teams));
  EXPECT_TRUE(Fresh(LgAvg));
  EXPECT_TRUE(Fresh(Sit));
  EXPECT_TRUE(Fresh(Flags));
  EXPECT_TRUE(Fresh(Por));
  EXPECT_TRUE(Fresh(Tally));
  EXPECT_TRUE(Fresh(Dbg));
  EXPECT_TRUE(Fresh(Season));
  EXPECT_TRUE(Fresh(StatSet));
  EXPECT_TRUE(Fresh(Cfg));
  EXPECT_TRUE(Fresh(Sched));
  EXPECT_TRUE(Fresh(Flow));
  EXPECT_TRUE(Fresh(Glyph));
  EXPECT_TRUE(Fresh(Anthem));
  EXPECT_TRUE(Fresh(Rotation));
  // toolkit/
  EXPECT_TRUE(Fresh(Form));
  EXPECT_EQ(FormClickMode, 0);
  EXPECT_TRUE(Fresh(Pickers));
  EXPECT_TRUE(Fresh(Pic));
  EXPECT_TRUE(Fresh(Screens));
  EXPECT_TRUE(Fresh(Browse));
  EXPECT_EQ(LineScoreTextHook, nullptr);
  // stats/
  EXPECT_TRUE(Fresh(BoxCopy));
  EXPECT_TRUE(Fresh(StandingsMemory));
  // managers/
  EXPECT_TRUE(Fresh(PHList));
  EXPECT_TRUE(Fresh(Snapshot));
  EXPECT_TRUE(Fresh(LastManage));
  for (int32_t slot : LastCountedReliever) EXPECT_EQ(slot, 0);
  for (const auto& slotRow : KeptBatterOPS)
    for (const KeptOPS& kept : slotRow) EXPECT_EQ(kept, KeptOPS{});
  // game/
  EXPECT_TRUE(Fresh(LastBunt));
  EXPECT_TRUE(Fresh(Progress));
  // shell/
  EXPECT_TRUE(Fresh(Opt));
  EXPECT_TRUE(Fresh(Picked));
  EXPECT_TRUE(Fresh(SeriesFile));
  for (int32_t managed : InManagedList) EXPECT_EQ(managed, 0);
}

}  // namespace
