// The computer manager's batting ratings: on-base plus slugging from a batter's team-file line,
// scaled down when a replayed season has already used him more than the real one did. Single
// precision, as the game computes them. Inline: the manager asks them for several batters at
// every pass.
#pragma once
#include <cstdint>

#include "common/settings.h"
#include "common/team_tables.h"
#include "common/truth.h"

// On-base plus slugging of the player in the slot (0 with no at-bats).
inline float CalcOPS(int32_t slot, int32_t team) {
  if (slot < 1 || slot > MaxPlayerSlot || team < 1 || team > 2) return 0.0f;
  const float ab = static_cast<float>(Teams.DatAbIp[slot][team]);
  if (ab < 1.0f) return 0.0f;
  const float h = static_cast<float>(Teams.DatH[slot][team]);
  const float bb = static_cast<float>(Teams.DatBB[slot][team]);
  const float totalBases = h + static_cast<float>(Teams.Dat2B[slot][team]) +
                           2.0f * static_cast<float>(Teams.Dat3B[slot][team]) +
                           3.0f * static_cast<float>(Teams.DatHR[slot][team]);
  const float onBase = ab + bb > 0.0f ? (h + bb) / (ab + bb) : 0.0f;
  return onBase + totalBases / ab;
}

// The rating v of the batter in the slot scaled down when the replayed season has used him more
// than the real one (out of line: most ratings are asked without a replayed season).
float ScaledForOveruse(float v, int32_t slot, int32_t team);

// A slot's CalcOPS as last worked out, with the slot's edits count (SlotEdits) at the time: the
// figures it is worked out from change only together with that count.
struct KeptOPS {
  uint64_t Edits = ~uint64_t{0};  // none kept
  float OPS = 0.0f;

  bool operator==(const KeptOPS&) const = default;
};
extern KeptOPS KeptBatterOPS[SlotCount][TeamCount];
// Drop every kept rating.
void ForgetKeptOPS();

// CalcOPS, reduced for a batter used beyond 115% of his real at-bats in a replayed season.
inline float OveruseOPS(int32_t slot, int32_t team) {
  if (slot < 1 || slot > MaxPlayerSlot || team < 1 || team > 2) return 0.0f;
  KeptOPS& kept = KeptBatterOPS[slot][team];
  if (kept.Edits != SlotEdits[slot][team]) {
    kept.OPS = CalcOPS(slot, team);
    kept.Edits = SlotEdits[slot][team];
  }
  // With no at-bats CalcOPS is 0, and so is the rating: without the cut it is that 0 as kept.
  const float v = kept.OPS;
  if (Cfg.BatterOveruse == FalseVal || !IsSetText(Cfg.StatSetName) || !IsSetText(Sched.SchName)) return v;
  if (Teams.DatAbIp[slot][team] == 0) return 0.0f;
  return ScaledForOveruse(v, slot, team);
}
