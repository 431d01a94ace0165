// The computer manager's batting ratings: on-base plus slugging, and the cut for a batter
// used beyond his real season in a replay.
#include <gtest/gtest.h>

#include "common/season_records.h"
#include "common/settings.h"
#include "common/team_tables.h"
#include "managers/batter_ratings.h"
#include "stats/stat_set.h"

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

TEST(BatterRatings, WithoutFocusingTheSetsBattingRecordCounts) {
  Cfg.BatterOveruse = -1;
  Cfg.StatSetName = "SEASON";
  Sched.SchName = "SEASON.SCH";
  Cfg.Focusing = "N";
  Teams.League[1] = "A";
  Teams.TeamName[1] = "Gulls";
  Teams.PlayerName[2][1] = "Jack Abbott";
  Teams.DatAbIp[2][1] = 40;
  Teams.DatH[2][1] = 10;
  Teams.SimAB[2][1] = 0;  // the season-to-date figures are not the ones read here
  const float whole = CalcOPS(2, 1);
  NewBatStats();
  EXPECT_FLOAT_EQ(OveruseOPS(2, 1), whole);  // no record yet: no at-bats
  // His record goes before the all-"Z" sentinel, which the header count includes.
  BatStatRec rec;
  rec.Key = MakeStatKey(1, "Jack Abbott");
  rec.AB = 80;
  StatSet.BatStats.insert(StatSet.BatStats.begin() + 1, rec);
  StatCount(StatSet.BatStats) += 1;
  EXPECT_FLOAT_EQ(OveruseOPS(2, 1), whole * 0.5f);
  Teams.PlayerName[2][1] = "Someone Else";
  EXPECT_FLOAT_EQ(OveruseOPS(2, 1), CalcOPS(2, 1));
  Cfg.BatterOveruse = 0;
  Cfg.StatSetName.clear();
  Sched.SchName.clear();
  NewBatStats();
}

}  // namespace
