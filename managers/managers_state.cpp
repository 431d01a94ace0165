// The one reset of the managers' own state (see managers_state.h).
#include "managers/managers_state.h"

#include "managers/lineups.h"
#include "managers/manage.h"
#include "managers/pinch_hitters.h"
#include "managers/strategy_menus.h"

void ResetManagersState() {
  PHList = PinchHitCandidates{};
  Snapshot = SlotSnapshot{};
  LastManage = ManageCall{};
  LastManage.Trail.reserve(32);  // room for the longest trail of checkpoints, taken once
  Menus = StrategyMenuState{};
}
