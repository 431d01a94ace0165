// The computer's batting order: the pitcher ninth, the team file's order restored, and the
// places filled by on-base-plus-slugging, run production, steals and slugging.
#include <gtest/gtest.h>

#include <string>

#include "common/game_state.h"
#include "common/settings.h"
#include "common/team_tables.h"
#include "managers/batting_order.h"
#include "managers_support.h"

namespace {

using managers_test::BuildTeam;

struct Hitter {
  const char* name;
  int32_t ab, h, d, t, hr, bb, rbi, sb;
};

// Slot s gets hitter s - 1 of the list, loaded as the file's line s.
void Lineup(const Hitter (&hitters)[9]) {
  BuildTeam(1, "VIS.DAT", 20);
  for (int32_t s = 1; s <= 9; ++s) {
    const Hitter& h = hitters[s - 1];
    Teams.PlayerName[s][1] = h.name;
    Teams.OrigName[s][1] = h.name;
    Teams.DatAbIp[s][1] = h.ab;
    Teams.DatH[s][1] = h.h;
    Teams.Dat2B[s][1] = h.d;
    Teams.Dat3B[s][1] = h.t;
    Teams.DatHR[s][1] = h.hr;
    Teams.DatBB[s][1] = h.bb;
    Teams.DatRbiEra[s][1] = h.rbi;
    Teams.DatSbL[s][1] = h.sb;
  }
}

std::string Order() {
  std::string names;
  for (int32_t s = 1; s <= 9; ++s) names += std::string(Teams.PlayerName[s][1]) + (s < 9 ? " " : "");
  return names;
}

// The pitcher first in the file; the others each lead in one rate.
constexpr Hitter Club[9] = {
    {"P", 80, 30, 10, 2, 5, 10, 20, 0},      // hits best of all, still bats ninth
    {"Slug1", 500, 130, 30, 2, 35, 40, 80, 1},
    {"Speed1", 500, 140, 20, 5, 2, 60, 40, 50},
    {"OPS", 500, 170, 40, 3, 30, 100, 90, 2},
    {"RBI", 500, 140, 30, 1, 28, 40, 130, 1},
    {"Speed2", 500, 130, 20, 5, 3, 50, 40, 30},
    {"Slug2", 500, 130, 25, 2, 25, 40, 70, 0},
    {"Slug3", 500, 125, 25, 2, 15, 40, 70, 0},
    {"Slug4", 500, 120, 20, 2, 10, 40, 60, 0},
};

TEST(AdjustBO, PlacesEachHitterByHisRate) {
  Lineup(Club);
  Teams.PosCode[1][1] = 1;
  Teams.PosCode[9][1] = 7;
  Sit.DHInUse = 0;
  Cfg.OptBatOrder[1] = "Y";
  AdjustBO(1);
  EXPECT_EQ(Order(), "Speed1 Speed2 OPS RBI Slug1 Slug2 Slug3 Slug4 P");
}

TEST(AdjustBO, WithTheDesignatedHitterTheLastManBatsNinth) {
  Lineup(Club);
  Teams.PosCode[1][1] = 10;
  Teams.PosCode[9][1] = 7;
  Teams.DatAbIp[1][1] = 500;  // "P" is a weak designated hitter now
  Teams.DatH[1][1] = 100;
  Teams.DatHR[1][1] = 0;
  Teams.Dat2B[1][1] = 0;
  Teams.DatSbL[1][1] = 0;
  Teams.DatRbiEra[1][1] = 10;
  Sit.DHInUse = -1;
  Cfg.OptBatOrder[1] = "Y";
  AdjustBO(1);
  EXPECT_EQ(Order(), "Speed1 Speed2 OPS RBI Slug1 Slug2 Slug3 Slug4 P");
}

TEST(AdjustBO, FileOrderComesBackAfterPairsWereExchanged) {
  Lineup(Club);
  Sit.DHInUse = 0;  // the pitcher (file line 9 here) bats ninth
  Teams.PosCode[1][1] = 7;
  Teams.PosCode[9][1] = 1;
  const std::string file = Order();
  std::swap(Teams.PlayerName[1][1], Teams.PlayerName[2][1]);
  std::swap(Teams.PlayerName[5][1], Teams.PlayerName[7][1]);
  Cfg.OptBatOrder[1] = "F";
  AdjustBO(1);
  EXPECT_EQ(Order(), file);
}

TEST(AdjustBO, FileOrderLeavesASubstituteInHisSlot) {
  Lineup(Club);
  Sit.DHInUse = 0;
  Teams.PosCode[1][1] = 7;
  Teams.PosCode[9][1] = 1;
  Teams.PlayerName[6][1] = "Sub";
  Cfg.OptBatOrder[1] = "F";
  AdjustBO(1);
  EXPECT_EQ(Teams.PlayerName[6][1], "Sub");
}

TEST(AdjustBO, EqualRatesKeepTheLowerSlot) {
  Hitter same[9];
  for (int32_t i = 0; i < 9; ++i) same[i] = {"", 0, 0, 0, 0, 0, 0, 0, 0};
  const char* names[9] = {"A", "B", "C", "D", "E", "F", "G", "H", "I"};
  for (int32_t i = 0; i < 9; ++i) same[i].name = names[i];
  Lineup(same);
  Sit.DHInUse = -1;
  Cfg.OptBatOrder[1] = "Y";
  AdjustBO(1);
  // Nobody has a rate: each place takes the first unplaced hitter.
  EXPECT_EQ(Order(), "D B A C E F G H I");
}

}  // namespace
