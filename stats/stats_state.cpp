// The one reset of the statistics' own state (see stats_state.h).
#include "stats/stats_state.h"

#include "stats/box_score.h"
#include "stats/standings.h"
#include "stats/stat_commit.h"

void ResetStatsState() {
  BoxCopy = BoxCopyTarget{};
  StandingsMemory = StandingsScreenMemory{};
  ResetBoxWork();
  ResetStatCommit();
}
