// The computer manager's decisions for its side at bat: pinch hitter, sacrifice bunt, squeeze,
// steal, hit and run and pinch runner, raised as strategy requests for the driver to carry out.
#pragma once
#include <algorithm>
#include <cstdint>
#include <string>

#include "managers/checkpoint_digits.h"

// The checkpoint digits the batting side's half passes, kept as numbers like the fielding
// half's: those before the bench search, the bench players the search tried (a "2" each) and
// those after it. The text is built only when somebody reads it (the error report, the tests).
struct OffenceTrail {
  CheckpointDigits Head;
  int32_t BenchTried = 0;
  CheckpointDigits Tail;

  std::string Text() const {
    return Head.Text() + std::string(static_cast<size_t>(std::max(BenchTried, 0)), '2') + Tail.Text();
  }

  bool operator==(const OffenceTrail&) const = default;
};

// The batting team Sit.it's half of a Manage call. runnersOn is the bases occupied at the start
// of the call; trail, empty at the call, gets the checkpoint digits passed; available gets the
// candidate count (or the relievers counted for a pitcher at bat). subSlot gets the chosen bench
// slot when PinchHit or PinchRun is raised; runnerSlot the batting slot of the runner the
// pinch-runner stage looked at. i follows the bench slot the pinch-hitter and pinch-runner
// searches are looking at.
void OffensiveHalf(int32_t runnersOn, OffenceTrail& trail, int32_t& i, int32_t& available, int32_t& subSlot,
                   int32_t& runnerSlot);
