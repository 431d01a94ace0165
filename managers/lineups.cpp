// Lineups of a game: the snapshot of both teams' slots at the start of the game and its
// restore before the next game of the same teams, and the substitution histories started with
// the starters. The computer's lineup, batting order and platoon have files of their own.
#include "managers/lineups.h"

#include "common/tallies.h"
#include "common/team_tables.h"
#include "common/truth.h"
#include "model/model.h"
#include "model/tallies.h"

SlotSnapshot Snapshot;

namespace {

template <typename Table>
void CopyTable(Table& to, const Table& from) {
  for (int32_t s = 0; s < SlotCount; ++s)
    for (int32_t t = 0; t < TeamCount; ++t) to[s][t] = from[s][t];
}

template <typename Target, typename Source>
void CopyAll(Target& to, const Source& from) {
  CopyTable(to.PlayerName, from.PlayerName);
  CopyTable(to.PlatoonCode, from.PlatoonCode);
  CopyTable(to.Hand, from.Hand);
  CopyTable(to.PitBatGrade, from.PitBatGrade);
  CopyTable(to.HbpGrade, from.HbpGrade);
  CopyTable(to.RefPtr, from.RefPtr);
  CopyTable(to.PosCode, from.PosCode);
  CopyTable(to.DatAbIp, from.DatAbIp);
  CopyTable(to.DatH, from.DatH);
  CopyTable(to.Dat2B, from.Dat2B);
  CopyTable(to.Dat3B, from.Dat3B);
  CopyTable(to.DatHR, from.DatHR);
  CopyTable(to.DatBB, from.DatBB);
  CopyTable(to.DatSO, from.DatSO);
  CopyTable(to.DatRbiEra, from.DatRbiEra);
  CopyTable(to.DatFldW, from.DatFldW);
  CopyTable(to.DatSbL, from.DatSbL);
  CopyTable(to.DatCsS, from.DatCsS);
  CopyTable(to.DatG, from.DatG);
  CopyTable(to.Speed, from.Speed);
  for (int32_t k = 0; k <= 4; ++k) {
    CopyTable(to.PlayPos[k], from.PlayPos[k]);
    CopyTable(to.PlayPosG[k], from.PlayPosG[k]);
  }
}

}  // namespace

void StartSnap() {
  CopyAll(Snapshot, Teams);
  for (int32_t s = 0; s <= MaxPlayerSlot; ++s)
    for (int32_t t = 0; t <= 2; ++t) {
      Teams.StartLineupRef[s][t] = Teams.RefPtr[s][t];
      Teams.StartLineupPos[s][t] = Teams.PosCode[s][t];
    }
  for (auto& slotRow : Tally.BatSlotHist)
    for (auto& history : slotRow) history.clear();
  for (int32_t t = 1; t <= 2; ++t)
    for (int32_t slot = 1; slot <= 9; ++slot) AddSub(slot, t, Teams.RefPtr[slot][t]);
}

void RESTFRSNAP() { CopyAll(Teams, Snapshot); }

void DefCheck(int32_t) {}

