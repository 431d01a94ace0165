// A small game situation for the plate-appearance, runner and extra-base tests: the visitors
// (team 1) bat with slots 1..9 as references 1..9; the home side (team 2) fields slots 1..9 at
// positions 10 (slot 1) and 2..9 (slots 2..9), with pitcher slot 10 on the mound.
#pragma once
#include "common/game_state.h"
#include "common/settings.h"
#include "common/tallies.h"
#include "common/team_tables.h"
#include "common/truth.h"

namespace resolver_test {

// A .280 hitter with some power and a league-average pitcher, league "A" of 1975 for both.
inline void SetUpMatchUp() {
  TeamTables& t = Teams;
  for (int team = 1; team <= 2; ++team) {
    for (int slot = 1; slot <= 9; ++slot) {
      t.RefPtr[slot][team] = slot;
      t.PlayerName[slot][team] = "Batter" + std::to_string(slot) + ", Sam";
      t.Hand[slot][team] = "R";
      t.Speed[slot][team] = 5;
      t.DatAbIp[slot][team] = 500;
      t.DatH[slot][team] = 140;
      t.Dat2B[slot][team] = 25;
      t.Dat3B[slot][team] = 3;
      t.DatHR[slot][team] = 15;
      t.DatBB[slot][team] = 50;
      t.HbpGrade[slot][team] = "E";
      t.PosCode[slot][team] = slot == 1 ? 10 : slot;
      t.OrigPos[slot][team] = t.PosCode[slot][team];
      t.DatFldW[slot][team] = 980;  // a sure-handed .980 fielder at his own position
    }
    t.RefPtr[10][team] = 10;
    t.PlayerName[10][team] = "Pitcher, Pat";
    t.Hand[10][team] = "R";
    t.PosCode[10][team] = 1;
    t.DatAbIp[10][team] = 200;
    t.DatH[10][team] = 190;
    t.Dat2B[10][team] = 35;
    t.Dat3B[10][team] = 4;
    t.DatHR[10][team] = 20;
    t.DatBB[10][team] = 60;
    t.DatSO[10][team] = 130;
    t.DatG[10][team] = 32;
    t.League[team] = "A";
    t.TeamYear[team] = "1975";
    t.LgBBRate[team] = 0.085f;
    t.LgSOperOut[team] = 0.2f;
    t.Lg1BRate[team] = 0.155f;
    t.Lg2BRate[team] = 0.045f;
    t.Lg3BRate[team] = 0.006f;
    t.LgHRRate[team] = 0.022f;
    t.Lg1BShare[team] = 0.68f;
    t.Lg2BShare[team] = 0.2f;
    t.Lg3BShare[team] = 0.025f;
    t.LgHRShare[team] = 0.095f;
    t.LgLevel[team] = 100;
    t.TeamSpeed[team] = 2.0f;
    t.StaffGperGS[team] = 3.0f;
  }
  for (int x = 1; x <= 3; ++x) {
    t.LgIP[x] = 14000;
    t.LgH[x] = 14000;
    t.Lg2B[x] = 2300;
    t.Lg3B[x] = 350;
    t.LgHR[x] = 1300;
    t.LgBB[x] = 5000;
  }
  Cfg.HomeFieldFactor = 0;
  Sit.it = 1;
  Sit.id = 2;
  Sit.ip = 10;
  Sit.BatterSlot = 4;
  Sit.Ref = 4;
  Sit.Inning = 1;
  Sit.ScoreboardInning = 1;
  Tally.np[1] = Tally.np[2] = 1;
  Tally.CurPitcher[1] = Tally.CurPitcher[2] = 10;
  for (int slot = 1; slot <= 9; ++slot) Sit.RespPitcher[slot] = 10;
}

// Puts the batting team's slots on the bases (0 = empty).
inline void PutRunners(int first, int second, int third) {
  Sit.RunnerOn1 = first;
  Sit.RunnerOn2 = second;
  Sit.RunnerOn3 = third;
}

// A draw value that makes RandInt(n) return k.
inline float DrawFor(int k, int n) { return (static_cast<float>(k) - 0.5f) / static_cast<float>(n); }

}  // namespace resolver_test
