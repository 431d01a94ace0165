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

KeptOPS KeptBatterOPS[SlotCount][TeamCount];

void ForgetKeptOPS() {
  for (auto& slotRow : KeptBatterOPS)
    for (KeptOPS& kept : slotRow) kept = KeptOPS{};
}

namespace {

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

}  // namespace

float ScaledForOveruse(float v, int32_t slot, int32_t team) {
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

