// Silent games between the bundled teams with the computer managing both sides at bat: pinch
// hitters, runners and double switches come in, every batting slot's history names each person
// once, and the books still balance (runs against the line score and the batters' runs scored).
#include <gtest/gtest.h>

#include <iostream>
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

TEST(PinchSilentGames, BenchPlayersComeInAndTheBooksBalance) {
  Cfg.DataPath = std::string(CORVANTIS_SOURCE_DIR) + "/data/";
  Disp.DisplayOn = false;
  Disp.DelayLevel = 0;
  Cfg.DHRule = "N";  // the pitchers bat: the bench matters most
  SetPlateAppearanceRoutine(GuardedEncounter);
  const char* pairs[][2] = {{"HARBOR", "REDFIELD"}, {"LAKEPORT", "SUMMIT"}, {"CEDAR", "GRANITE"},
                            {"BAYSIDE", "IRONTON"}, {"NORTHGAT", "PINEHOLW"}, {"RIVERTON", "WESTBRK"}};
  int pinchHitters = 0, pinchRunners = 0, doubleSwitches = 0;
  for (auto& pair : pairs) {
    ASSERT_TRUE(GameSetup(pair[0], pair[1]));
    for (int g = 0; g < 4; ++g) {
      SCOPED_TRACE(std::string(pair[0]) + " at " + pair[1] + ", game " + std::to_string(g + 1));
      if (g > 0) PreGame();
      Sched.RepeatCount = 1;
      Sched.RepeatGame = 0;
      PlayOneGame();
      for (int32_t k = 1; k <= Tally.PlayLogCount && k <= MaxPlayLog; ++k)
        doubleSwitches += Tally.PlayLog[k].text.rfind("[DBL-SW]", 0) == 0;
      for (int32_t t = 1; t <= 2; ++t) {
        // Each person enters the batting order once: no one in two slots or twice in one.
        std::set<std::string> entered;
        for (int32_t slot = 1; slot <= 9; ++slot) {
          const std::string& history = Tally.BatSlotHist[slot][t];
          ASSERT_EQ(history.size() % 2, 0u) << "slot " << slot;
          ASSERT_FALSE(history.empty()) << "slot " << slot;
          for (size_t k = 0; k < history.size(); k += 2)
            EXPECT_TRUE(entered.insert(history.substr(k, 2)).second)
                << "team " << t << " slot " << slot << " history " << history;
        }
        for (int32_t ref = 1; ref <= MaxPlayerSlot; ++ref) {
          const bool pinchHit = Tally.PosPlayed[ref][t][11] != 0, pinchRan = Tally.PosPlayed[ref][t][12] != 0;
          pinchHitters += pinchHit;
          pinchRunners += pinchRan;
          if (pinchHit || pinchRan) {
            const std::string key = (ref < 10 ? "0" : "") + std::to_string(ref);
            EXPECT_TRUE(entered.count(key)) << "pinch player " << ref << " of team " << t << " not in the order";
          }
        }
        int32_t lineScore = 0, scored = 0;
        for (int32_t inning = 1; inning <= MaxKeptInning; ++inning) lineScore += Tally.InningRuns[t][inning];
        for (int32_t ref = 1; ref <= MaxPlayerSlot; ++ref) scored += Tally.BatR[ref][t];
        if (Sit.Inning <= MaxKeptInning) {
          EXPECT_EQ(lineScore, Tally.Runs[t]) << "team " << t;
        }
        EXPECT_EQ(scored, Tally.Runs[t]) << "team " << t;
      }
    }
  }
  SetPlateAppearanceRoutine(nullptr);
  EXPECT_GT(pinchHitters, 0);
  EXPECT_GT(pinchRunners, 0);
  EXPECT_GT(doubleSwitches, 0);
  std::cout << "pinch hitters " << pinchHitters << ", pinch runners " << pinchRunners << ", double switches "
            << doubleSwitches << " in 24 games\n";
}

}  // namespace
