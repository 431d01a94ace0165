// Silent games between the bundled teams with the computer managing both sides: the rotation
// turns from game to game, tired starters leave for relievers, and nobody pitches twice.
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>

#include "common/display.h"
#include "common/game_state.h"
#include "common/settings.h"
#include "common/tallies.h"
#include "common/team_tables.h"
#include "game/driver.h"
#include "game/resolver.h"
#include "shell/game_setup.h"

namespace {

int PlateAppearances = 0;
void GuardedEncounter() {
  if (++PlateAppearances > 200000) throw std::runtime_error("games do not end");
  Encounter();
}

TEST(SilentGames, RelieversComeInAndNobodyPitchesTwice) {
  Cfg.DataPath = std::string(CORVANTIS_SOURCE_DIR) + "/data/";
  Disp.DisplayOn = false;
  Disp.DelayLevel = 0;
  SetPlateAppearanceRoutine(GuardedEncounter);
  const char* pairs[][2] = {{"HARBOR", "REDFIELD"}, {"LAKEPORT", "SUMMIT"}, {"CEDAR", "GRANITE"}};
  int games = 0, relieved = 0;
  for (auto& pair : pairs) {
    std::set<int32_t> starters[3];
    ASSERT_TRUE(GameSetup(pair[0], pair[1]));
    for (int g = 0; g < 5; ++g) {
      SCOPED_TRACE(std::string(pair[0]) + " at " + pair[1] + ", game " + std::to_string(g + 1));
      if (g > 0) PreGame();
      Sched.RepeatCount = 1;
      Sched.RepeatGame = 0;
      PlayOneGame();
      ++games;
      for (int32_t t = 1; t <= 2; ++t) {
        ASSERT_GE(Tally.np[t], 1);
        starters[t].insert(Tally.iyp[1][t]);
        std::set<int32_t> used;
        for (int32_t k = 1; k <= Tally.np[t]; ++k) {
          const int32_t p = Tally.iyp[k][t];
          EXPECT_GE(p, 10);
          EXPECT_LE(p, Teams.StaffEnd[t]);
          EXPECT_TRUE(used.insert(p).second) << "pitcher " << p << " used twice";
        }
        if (Tally.np[t] > 1) ++relieved;
      }
    }
    // Five games of a five-man rotation: five different starters on each side.
    EXPECT_EQ(starters[1].size(), 5u);
    EXPECT_EQ(starters[2].size(), 5u);
  }
  SetPlateAppearanceRoutine(nullptr);
  // Modern staffs: most starters are relieved.
  EXPECT_GT(relieved, games);
}

}  // namespace
