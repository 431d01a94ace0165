// Outcome routines for walks, hit batsmen, doubles, triples and home runs, and ToTheWall, the
// narration of a long drive shared by triples and inside-the-park home runs.
#pragma once
#include <cstdint>

// Ball four (also the intentional walk): forced runners move up, the batter takes first.
void Walk();
// The batter is hit by the pitch: forced runners move up, the batter takes first.
void HitByPitch();
// A double, with the runner from first sent home or held; also ends an outfielder's dropped fly.
void DoubleHit();
// A triple: every runner scores.
void TripleHit();
// A home run, over the fence or (when Encounter drew it) inside the park.
void HomeRun();
// Narrates the drive to the wall chased by the fielding team's player in a roster slot.
void ToTheWall(int32_t fielderSlot);
