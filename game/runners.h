// Advancing runners and throwing them out: Advance moves the runners and keeps all the
// bookkeeping of a run that scores; AnnounceScore tells a run before the runners move; THROWOUT
// settles the throws on a single or a double in one draw.
#pragma once
#include <cstdint>

#include "common/game_state.h"

// The move of Advance once somebody is on base.
void AdvanceRunners(int32_t FirstBases, int32_t SecondBases, int32_t ThirdBases);
// Moves the runner on first, second and third by that many bases (0 = stays), third base first.
// Built into its callers: with the bases empty nobody moves and nothing is counted.
inline void Advance(const int32_t& FirstBases, const int32_t& SecondBases, const int32_t& ThirdBases) {
  if ((Sit.RunnerOn1 | Sit.RunnerOn2 | Sit.RunnerOn3) == 0) return;
  AdvanceRunners(FirstBases, SecondBases, ThirdBases);
}
// Tells that the runner in a batting-order slot scores (slot 0: nothing).
void AnnounceScore(const int32_t& runner);
// Settles the throws on a single (home on the runner from second, third on the runner from
// first) or a double (home on the runner from first). Out chances are whole percents; ThrowTo3rd
// and HoldBatter are truth values that only change the text. Nothing is written back.
void THROWOUT(const int32_t& FirstBases, const int32_t& SecondBases, const int32_t& LeadOutPct,
              const int32_t& TrailOutPct, const int32_t& ThrowTo3rd, const int32_t& HoldBatter);
