// The one reset of the managers' own state (see managers_state.h).
#include "managers/managers_state.h"

#include "managers/lineups.h"
#include "managers/manage.h"
#include "managers/pinch_hitters.h"

void ResetManagersState() {
  PHList = PinchHitCandidates{};
  // The snapshot is as big as the team tables: copied from a blank kept in static storage
  // rather than built on the stack.
  static const SlotSnapshot blankSnapshot;
  Snapshot = blankSnapshot;
  LastManage = ManageCall{};
}
