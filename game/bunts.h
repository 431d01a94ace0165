// Bunts: BUNT plays the batting side's bunt request before the pitch: the bunt for a hit, the
// bunt out, the sacrifice and the squeeze, with the pitch-out that meets them and the defence's
// answers to a failed sacrifice or squeeze.
#pragma once
#include <cstdint>

// What the error report of the latest bunt shows besides the error number.
struct BuntWork {
  int32_t fielder = 0;  // roster slot of the fielder of the bunt
  int32_t cover = 0;    // position of the fielder covering the base

  bool operator==(const BuntWork&) const = default;
};
extern BuntWork LastBunt;

// One bunt by the current batter, fielded by the pitcher, catcher, first or third baseman as
// the pass's die (PlayDie) says.
void BUNT();
