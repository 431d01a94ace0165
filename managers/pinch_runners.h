// PinchR: a pinch runner goes in for a runner of the side at bat, the computer manager's choice
// or the person's (the base asked when more than one runner is on, then the bench screen).
#pragma once
#include <cstdint>

// For a computer-managed side: put bench slot substituteSlot in for the runner in batting slot
// runnerSlot of Sit.it; unchanged (and nothing done) with no runner on base or a slot not above
// StaffEnd. For a person's side both come from the screens (runnerSlot is written back).
// Out: substituteSlot is the bench slot now holding the replaced runner, 0 when nobody went in
// (the person left the question or the list, or a pitcher was to be replaced and no reliever is
// left); with the bases empty a person is told so and it stays as it came.
void PinchR(int32_t& substituteSlot, int32_t& runnerSlot);
