// The computer manager's batting ratings (see batter_ratings.h). Single precision, as the game
// computes them.
#include "managers/batter_ratings.h"

#include <algorithm>
#include <vector>

#include "common/season_records.h"
#include "common/settings.h"
#include "common/team_tables.h"
#include "common/truth.h"
#include "stats/stat_set.h"

namespace {

bool ValidSlot(int32_t slot, int32_t team) { return slot >= 1 && slot <= MaxPlayerSlot && team >= 1 && team <= 2; }

// At-bats the batter has had so far in the replayed season: with performance focusing his
// season-to-date figures, otherwise his season batting record in the statistics set.
int32_t ReplayedAtBats(int32_t slot, int32_t team) {
  if (Cfg.Focusing == "Y") {
    const int32_t reference = Teams.RefPtr[slot][team];
    if (reference < 0 || reference > MaxPlayerSlot) return 0;
    return Teams.SimAB[reference][team];
  }
  std::vector<BatStatRec>& records = StatSet.BatStats;
  const int32_t count = std::min(StatCount(records), static_cast<int32_t>(records.size()) - 1);
  if (count <= 0) return 0;
  int32_t found = 0, insertAt = 0;
  BinSearch1(records, 1, StatKeyLength, 1, count, MakeStatKey(team, Teams.PlayerName[slot][team]), found, insertAt);
  return found > 0 ? records[static_cast<size_t>(found)].AB : 0;
}

// A rating v scaled down when the replayed season has used the batter more than the real one
// (out of line: most ratings are asked without a replayed season).
[[gnu::noinline]] float ScaledForOveruse(float v, int32_t slot, int32_t team) {
  const int32_t real = Teams.DatAbIp[slot][team];
  const int32_t used = ReplayedAtBats(slot, team);
  // The factor is held as a single (1.1499999762) and the product kept exact, so 1.15 x 40
  // falls just short of 46 and 46 at-bats already scale.
  constexpr float Allowance = 1.15f;
  if (static_cast<double>(Allowance) * real < static_cast<double>(used)) {
    const float share = static_cast<float>(real) / static_cast<float>(used);
    return v * share;
  }
  return v;
}

}  // namespace

float CalcOPS(int32_t slot, int32_t team) {
  if (!ValidSlot(slot, team)) return 0.0f;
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

float OveruseOPS(int32_t slot, int32_t team) {
  if (!ValidSlot(slot, team) || Teams.DatAbIp[slot][team] == 0) return 0.0f;
  const float v = CalcOPS(slot, team);
  if (Cfg.BatterOveruse == FalseVal || !IsSetText(Cfg.StatSetName) || !IsSetText(Sched.SchName)) return v;
  return ScaledForOveruse(v, slot, team);
}
