// The plate appearance: Encounter works out the chances of a walk, hit batter, single, double,
// triple and home run, draws once, hands the play to its outcome routine and adds the pitches.
// Also the batted-ball direction helpers PullFactor, GroundDir and FlyDir.
//
// Draw rule for the whole play engine: a draw inside a compound condition is made only when the
// earlier terms have not already decided it, exactly as C++ short-circuit evaluation does
// (`a && RND() < p` draws only when a holds). Write such tests with && and || so the order of
// draws, and hence every seeded replay, follows from the code as written.
//
// The diagnostic counters Encounter keeps are members of the run's debug tallies (DebugTally).
#pragma once
#include <cstdint>

// Pitches thrown in one plate appearance, by one RandInt(10) draw (entry 0 unused).
inline constexpr int32_t PitchesOut[11] = {0, 1, 1, 2, 3, 3, 4, 4, 4, 5, 6};  // ball in play out
inline constexpr int32_t PitchesHit[11] = {0, 1, 1, 2, 3, 3, 4, 4, 5, 5, 6};  // hit, hit batter
inline constexpr int32_t PitchesK[11] = {0, 3, 3, 4, 5, 5, 5, 6, 6, 6, 7};    // strikeout
inline constexpr int32_t PitchesBB[11] = {0, 4, 4, 5, 5, 5, 5, 5, 6, 6, 8};   // walk

// The chances of one plate appearance, as Encounter works them out before its draw.
struct MatchUpChances {
  float A = 1.0f;       // batting-advantage factor, 0..2
  float q = 0.0f;       // hit by pitch
  float w = 0.0f;       // walk
  float bI = 0.0f;      // the batter's intentional-walk rate (leaves the pool when 0 < bI < 0.25)
  float P1 = 0.0f, P2 = 0.0f, P3 = 0.0f, P4 = 0.0f;  // single, double, triple, home run
  float BrkPt[7] = {};  // cumulative break points 1..6 (entry 0 unused)
};

// The chances of the current batter against the current pitcher, everything Encounter works
// out before its draw. Keeps the diagnostic tallies and makes the catch-up draw, as Encounter
// does.
MatchUpChances MatchUp();
// Resolves the current batter's plate appearance against the current pitcher.
void Encounter();
// Share (0.38 .. 0.78 before mirroring for the batter's side) of batted balls to the left side.
float PullFactor();
// Position 1..6 of the infielder or battery member who fields a ground ball.
int32_t GroundDir(float pull);
// Position 7, 8 or 9 of the outfielder who plays a fly ball.
int32_t FlyDir(float pull);

// The odds-ratio rule: combines a pitcher's rate p and a batter's rate b against the league rate
// l; the result is clamped to 0..1 (odd team data never yields a negative or NaN chance).
float OddsRatio(float p, float b, float l);
