// Bunts: BUNT plays the batting side's bunt request before the pitch: the bunt for a hit, the
// bunt out, the sacrifice and the squeeze, with the pitch-out that meets them and the defence's
// answers to a failed sacrifice or squeeze.
#pragma once

// One bunt by the current batter, fielded by the pitcher, catcher, first or third baseman as
// the pass's die (PlayDie) says.
void BUNT();
