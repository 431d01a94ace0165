// A small two-team game for the ball-in-play tests: the visitor bats, the home side fields with
// one player at each position (slot k plays position k, slot 1 is the DH), its pitcher in slot
// 10, and every roster reference equal to its slot. Fielders are rated from a .990 season, so
// the scripted draws below stay well clear of every threshold.
#pragma once
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "common/display.h"
#include "common/game_state.h"
#include "common/messages.h"
#include "common/settings.h"
#include "common/tallies.h"
#include "common/team_tables.h"
#include "common/truth.h"

namespace grounders_test {

constexpr int32_t Bat = 1;       // batting team
constexpr int32_t Fld = 2;       // fielding team
constexpr int32_t Pitcher = 10;  // the fielding team's pitcher (slot and reference)
constexpr int32_t Batter = 4;    // the batter's batting-order slot (and reference)

inline void SetUpGame() {
  for (int32_t team = 1; team <= 2; ++team) {
    for (int32_t slot = 1; slot <= MaxPlayerSlot; ++slot) {
      Teams.RefPtr[slot][team] = slot;
      Teams.PlayerName[slot][team] = "Player" + std::to_string(slot) + ", Joe";
      Teams.Hand[slot][team] = "R";
      Teams.Speed[slot][team] = 5;
      Teams.DatAbIp[slot][team] = 500;
      Teams.DatH[slot][team] = 130;
      Teams.DatSO[slot][team] = 100;
      Teams.DatFldW[slot][team] = 990;
      Teams.DatG[slot][team] = 140;
    }
    for (int32_t slot = 1; slot <= 9; ++slot) {
      Teams.PosCode[slot][team] = slot == 1 ? 10 : slot;
      Teams.PlayPos[1][slot][team] = Teams.PosCode[slot][team];
      Teams.PlayPosG[1][slot][team] = 140;
    }
    Teams.PosCode[Pitcher][team] = 1;
    Teams.PlayPos[1][Pitcher][team] = 1;
    Teams.PlayPosG[1][Pitcher][team] = 30;
    Teams.DatAbIp[Pitcher][team] = 200;
    Teams.DatH[Pitcher][team] = 180;
    Teams.DatBB[Pitcher][team] = 60;
    Teams.DatSO[Pitcher][team] = 150;
    Teams.DatG[Pitcher][team] = 30;
    Teams.LgSOperOut[team] = 0.239f;
    Teams.LgBBRate[team] = 0.0815f;
    Tally.CurPitcher[team] = Pitcher;
  }
  Sit.it = Bat;
  Sit.id = Fld;
  Sit.ip = Pitcher;
  Sit.BatterSlot = Batter;
  Sit.Ref = Batter;
  Sit.Inning = 1;
  Sit.Outs = 0;
  Sit.AutoManager[1] = TrueVal;
  Sit.AutoManager[2] = TrueVal;
  Sit.RespPitcher[Batter] = 0;
  Disp.DelayLevel = 0;
  Cfg.RegulationInnings = 9;
}

// Puts runners (batting-order slots, 0 = empty) on base, each charged to the pitcher.
inline void PutRunners(int32_t first, int32_t second, int32_t third) {
  Sit.RunnerOn1 = first;
  Sit.RunnerOn2 = second;
  Sit.RunnerOn3 = third;
  for (int32_t r : {first, second, third})
    if (r != 0) Sit.RespPitcher[r] = Pitcher;
}

// Fills the message catalogue with one variant per key (key = C P S D, six characters).
inline void UseMessages(std::vector<std::pair<std::string, std::string>> lines) {
  std::sort(lines.begin(), lines.end());
  Catalogue.MessageTab.assign(1, MessageRec{});
  for (const auto& [key, text] : lines) {
    MessageRec rec;
    std::string body = key + "001" + text;
    body.resize(MessageRec::Width, ' ');
    rec.Rec = body;
    Catalogue.MessageTab.push_back(rec);
  }
  Catalogue.MsgCount = static_cast<int32_t>(lines.size());
}

// Fielding credits of the home side's player at a position (slot = position; 1 = the pitcher).
inline int32_t PO(int32_t pos) { return Tally.PosPO[pos == 1 ? Pitcher : pos][Fld][pos]; }
inline int32_t A(int32_t pos) { return Tally.PosA[pos == 1 ? Pitcher : pos][Fld][pos]; }
inline int32_t E(int32_t pos) { return Tally.PosPlayed[pos == 1 ? Pitcher : pos][Fld][pos]; }

inline int32_t TotalPO() {
  int32_t n = 0;
  for (int32_t ref = 1; ref <= MaxPlayerSlot; ++ref)
    for (int32_t pos = 1; pos <= 10; ++pos) n += Tally.PosPO[ref][Fld][pos];
  return n;
}
inline int32_t TotalA() {
  int32_t n = 0;
  for (int32_t ref = 1; ref <= MaxPlayerSlot; ++ref)
    for (int32_t pos = 1; pos <= 10; ++pos) n += Tally.PosA[ref][Fld][pos];
  return n;
}

}  // namespace grounders_test
