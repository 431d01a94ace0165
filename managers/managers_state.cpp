// The one reset of the managers' own state (see managers_state.h).
#include "managers/managers_state.h"

#include "common/team_tables.h"
#include "managers/batter_ratings.h"
#include "managers/lineups.h"
#include "managers/manage.h"
#include "managers/mound_visit.h"
#include "managers/pinch_hitters.h"
#include "managers/strategy_menus.h"

void ResetManagersState() {
  PHList = PinchHitCandidates{};
  ForgetBenchMemos();
  ForgetKeptOPS();
  Snapshot = SlotSnapshot{};
  LastManage = ManageCall{};
  // The kept factors sit in manage.cpp's unnamed namespace, so they are cleared through a call.
  ForgetEraAdjust();
  // PitchingChangeFor skips the bullpen count while this reliever can still come in, so a leftover
  // slot could vouch for another staff.
  for (int32_t& slot : LastCountedReliever) slot = 0;
  Menus = StrategyMenuState{};
}
