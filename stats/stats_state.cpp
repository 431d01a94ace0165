// The one reset of the statistics' own state (see stats_state.h).
#include "stats/stats_state.h"

#include "stats/box_score.h"
#include "stats/standings.h"

void ResetStatsState() {
  BoxCopy = BoxCopyTarget{};
  StandingsMemory = StandingsScreenMemory{};
}
