// The computer manager's batting ratings: on-base plus slugging, and the cut for a batter
// used beyond his real season in a replay.
#include <gtest/gtest.h>

#include "common/settings.h"
#include "common/team_tables.h"
#include "managers/batter_ratings.h"

namespace {

TEST(BatterRatings, OnBasePlusSlugging) {
  Teams.DatAbIp[1][1] = 500;
  Teams.DatH[1][1] = 150;
  Teams.Dat2B[1][1] = 30;
  Teams.Dat3B[1][1] = 5;
  Teams.DatHR[1][1] = 20;
  Teams.DatBB[1][1] = 50;
  // (150 + 50) / 550 + (150 + 30 + 10 + 60) / 500
  EXPECT_NEAR(CalcOPS(1, 1), 200.0f / 550.0f + 0.5f, 1e-6f);
  Teams.DatH[1][1] = Teams.Dat2B[1][1] = Teams.Dat3B[1][1] = Teams.DatHR[1][1] = Teams.DatBB[1][1] = 0;
  EXPECT_EQ(CalcOPS(1, 1), 0.0f);  // no hit and no walk
  Teams.DatAbIp[1][1] = 0;
  EXPECT_EQ(OveruseOPS(1, 1), 0.0f);
}

TEST(BatterRatings, OveruseCutsInJustPastOneFifteenTimesTheRealAtBats) {
  struct Case {
    int32_t real, replayed;
    bool cut;
  } cases[] = {{40, 45, false}, {40, 46, true}, {100, 114, false}, {100, 115, true}};
  Cfg.BatterOveruse = -1;
  Cfg.StatSetName = "SEASON";
  Sched.SchName = "SEASON.SCH";
  Cfg.Focusing = "Y";
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.real) + " real, " + std::to_string(c.replayed) + " replayed");
    Teams.RefPtr[2][1] = 2;
    Teams.DatAbIp[2][1] = c.real;
    Teams.DatH[2][1] = c.real / 4;
    Teams.SimAB[2][1] = c.replayed;
    const float whole = CalcOPS(2, 1);
    const float expected = c.cut ? whole * (static_cast<float>(c.real) / static_cast<float>(c.replayed)) : whole;
    EXPECT_FLOAT_EQ(OveruseOPS(2, 1), expected);
  }
  Cfg.BatterOveruse = 0;  // the rule off: the rating stays whole
  EXPECT_FLOAT_EQ(OveruseOPS(2, 1), CalcOPS(2, 1));
}

}  // namespace
