// A small two-team set-up for the ball-in-play routines (singles, outfield errors,
// strikeouts): the visitors bat, the home side fields with one player at each position.
//   fielding team 2: slot k plays position k (k = 2..9), slot 1 is the DH, slot 10 pitches;
//                    every fielder a .990 fielder at his only listed position.
//   batting team 1:  slots 1..9, speed 5 unless a test changes it.
// The pitcher strikes out one batter per five outs, as his league does, so the batted-ball
// direction is the straight-away 0.58 for a right-handed batter.
#pragma once
#include <cstdint>
#include <string>

#include "common/display.h"
#include "common/game_state.h"
#include "common/settings.h"
#include "common/tallies.h"
#include "common/team_tables.h"
#include "common/truth.h"

namespace singles_test {

inline constexpr int32_t Bat = 1;
inline constexpr int32_t Fld = 2;
inline constexpr int32_t Pitcher = 10;

// The uniform draw that makes RandInt(n) come out as k.
inline float DieFace(int32_t k, int32_t n) {
  return (static_cast<float>(k) - 0.5f) / static_cast<float>(n);
}

inline void SetUpTeams() {
  for (int32_t team = 1; team <= 2; ++team) {
    Teams.LgSOperOut[team] = 0.2f;
    Teams.LgBBRate[team] = 0.08f;
    Teams.TeamName[team] = team == 1 ? "26Visitors  " : "26Hosts     ";
    for (int32_t s = 1; s <= 10; ++s) {
      const int32_t pos = team == Fld ? (s == 1 ? 10 : (s == 10 ? 1 : s)) : (s == 10 ? 1 : s);
      Teams.PlayerName[s][team] = "Player" + std::to_string(s) + ", Pat";
      Teams.OrigName[s][team] = Teams.PlayerName[s][team];
      Teams.PosCode[s][team] = pos;
      Teams.OrigPos[s][team] = pos;
      Teams.PlayPos[1][s][team] = pos;
      Teams.PlayPosG[1][s][team] = 100;
      Teams.RefPtr[s][team] = s;
      Teams.Hand[s][team] = "R";
      Teams.Speed[s][team] = s == 10 ? 0 : 5;
      Teams.DatAbIp[s][team] = 400;
      Teams.DatH[s][team] = 100;
      Teams.DatFldW[s][team] = 990;
      Teams.DatG[s][team] = 100;
    }
    // The pitcher: 200 innings, 180 hits, 60 walks, 120 strikeouts (0.2 per out).
    Teams.DatAbIp[Pitcher][team] = 200;
    Teams.DatH[Pitcher][team] = 180;
    Teams.DatBB[Pitcher][team] = 60;
    Teams.DatSO[Pitcher][team] = 120;
    Teams.DatFldW[Pitcher][team] = 952;
    Tally.CurPitcher[team] = Pitcher;
  }
  Sit.it = Bat;
  Sit.id = Fld;
  Sit.ip = Pitcher;
  Sit.BatterSlot = 1;
  Sit.Ref = 1;
  Sit.Inning = 1;
  Sit.Outs = 0;
  Sit.AutoManager[1] = TrueVal;
  Sit.AutoManager[2] = TrueVal;
  for (int32_t s = 1; s <= 9; ++s) Sit.RespPitcher[s] = Pitcher;
  Disp.DelayLevel = 0;
  Disp.SoundEffects = false;
  Cfg.RegulationInnings = 9;
}

// Puts runners (batting slots, 0 = empty) on the bases.
inline void Bases(int32_t first, int32_t second, int32_t third) {
  Sit.RunnerOn1 = first;
  Sit.RunnerOn2 = second;
  Sit.RunnerOn3 = third;
}

}  // namespace singles_test
