// Singles: SingleHit settles every play that leaves the batter on first with the ball in play
// (a clean single, or the end of an infield misplay), from where the ball goes to the runners'
// decisions, the throws, the credits, a wild throw, a move-up on the throw and the stretch.
// BackupOF names the outfielder who picks up a ball that gets through the infield.
#pragma once
#include <cstdint>

// Plays the single (or finishes the misplay handed over by OUTorERR).
void SingleHit();
// Outfielder behind an infield position: 8 up the middle, else 7 behind 5/6, 8 behind 1/2,
// 9 behind 3/4, any other position unchanged.
int32_t BackupOF(const int32_t& position, const int32_t& UpTheMiddle);
