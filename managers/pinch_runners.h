// PinchR: the computer manager's pinch runner goes in for a runner of the side at bat.
#pragma once
#include <cstdint>

// Put bench slot substituteSlot in for the runner in batting slot runnerSlot of Sit.it. Out:
// substituteSlot is the bench slot now holding the replaced runner, 0 when a pitcher was to be
// replaced and no reliever is left; unchanged (and nothing done) with no runner on base or a
// slot not above StaffEnd.
void PinchR(int32_t& substituteSlot, int32_t& runnerSlot);
