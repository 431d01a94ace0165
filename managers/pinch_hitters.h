// The pinch-hit candidates of the computer manager (the bench players who may bat for the
// current batter at his position, each rated raw and for the matchup), the bench tests shared
// with the pinch-runner search, and PinchH, which sends the pinch hitter in.
#pragma once
#include <cstdint>

#include "toolkit/format.h"

// One candidate: the raw and the matchup rating as 4-digit keys (RatingKey, held packed), his
// bench slot, and the raw key read back as a number (RawKey.Value()), worked out with the key.
struct PHCandRec {
  PackedRatingKey RawKey{};
  PackedRatingKey AdjKey{};
  int16_t Slot = 0;
  float RawValue = 0.0f;

  bool operator==(const PHCandRec&) const = default;
};

constexpr int32_t MaxPHCand = 15;
// Candidates 1..Av (entry 0 unused), re-created at every Manage call.
struct PinchHitCandidates {
  PHCandRec PHCand[MaxPHCand + 1]{};
  int32_t Av = 0;

  bool operator==(const PinchHitCandidates&) const = default;
};
extern PinchHitCandidates PHList;

// ClearPHCand's work for a table with entries.
void ClearPHCandEntries();
// Empty the candidate table; inline, as the manager asks it at every pass, mostly of an empty one.
inline void ClearPHCand() {
  if (PHList.Av != 0) ClearPHCandEntries();
}
// True when bench slot i of team `it` may come into the game: a name, not removed, not a staff
// pitcher, has not pitched today, and not the last reliever of a team with a two-way player.
// forRunner uses the pinch runner's name test and always applies the last-reliever test;
// batterIsPitcher skips that test for a pinch hitter batting for a pitcher.
bool BenchEligible(int32_t i, int32_t it, bool forRunner, bool batterIsPitcher);
// Fill PHList with the bench players who may bat for the batter in Sit.BatterSlot of Sit.it;
// adds 1 to tried for every candidate tried. i follows the bench slot being looked at,
// for the computer manager's error report. What it finds on a team's bench is kept for the next
// search until the team's roster edits count (RosterEdits) or the pitchers it used change.
void FindPHCandidates(int32_t& tried, int32_t& i);
// The pinch runner for a runner at `position` of team `it` (1 or 2): the fastest bench player
// at least `needed` fast who may come in (BenchEligible as a runner) and lists that position,
// the first by slot among equals; 0 when there is none.
int32_t FastestPinchRunner(int32_t it, int32_t position, int32_t needed);
// Drop what the searches kept of both benches.
void ForgetBenchMemos();
// Put a pinch hitter in for the batter: for a computer-managed side the bench player it chose
// (substituteSlot; a value not above StaffEnd changes nothing), for a person's side the one
// picked on the bench screen. Out: the bench slot now holding the replaced batter, 0 when
// nobody went in (the person left the screen, or a pitcher was to be replaced and no reliever
// is left).
void PinchH(int32_t& substituteSlot);
