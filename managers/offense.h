// The computer manager's decisions for its side at bat: pinch hitter, sacrifice bunt, squeeze,
// steal, hit and run and pinch runner, raised as strategy requests for the driver to carry out.
#pragma once
#include <cstdint>
#include <string>

// The batting team Sit.it's half of a Manage call. runnersOn is the bases occupied at the start
// of the call; trail collects the checkpoint digits; available gets the candidate count (or the
// relievers counted for a pitcher at bat). subSlot gets the chosen bench slot when PinchHit or
// PinchRun is raised; runnerSlot the batting slot of the runner the pinch-runner stage looked at.
// i follows the bench slot the pinch-hitter and pinch-runner searches are looking at.
void OffensiveHalf(int32_t runnersOn, std::string& trail, int32_t& i, int32_t& available, int32_t& subSlot,
                   int32_t& runnerSlot);
