// Outfield errors: gives the outfielder who fielded a clean hit one chance to misplay it; on a
// misplay every runner and the batter-runner take one more base and the error is charged.
#pragma once
#include <cstdint>

#include "common/game_state.h"
#include "common/random.h"
#include "common/truth.h"

// The rest of OutfieldError once the draw d has passed the lowest bound of a misplay.
void OutfieldErrorPastBound(int32_t position, float d);

// The outfielder at `position` may misplay the hit; the outcome is in OutfieldErrorOnPlay.
// Built into its callers up to the draw: he holds the ball unless the draw falls in half of his
// error rate, and with a rating between 0 and 1 that bound is never below 0.5, so a lower draw
// needs no rating.
inline void OutfieldError(const int32_t& position) {
  Sit.OutfieldErrorOnPlay = FalseVal;
  const int32_t pos = position;  // the caller may pass WhoAtPos itself
  if (pos < 1 || pos > 9) return;
  const float d = RND();
  if (d < 0.49f) return;
  OutfieldErrorPastBound(pos, d);
}
