// The computer manager's pitching change: whether the fielding team's pitcher has been hit too
// hard, thrown too many pitches, should hand a save situation to the closer or has gone ten.
#pragma once
#include <cstdint>
#include <stdexcept>

#include "common/game_state.h"
#include "common/truth.h"
#include "common/tallies.h"
#include "common/team_tables.h"
#include "managers/checkpoint_digits.h"
#include "managers/pitching_changes.h"

// Most season saves among the team's staff (0 when none).
int32_t MaxSaves(int32_t team);
// Whether MaxSaves(team) > saves, found without walking the whole staff.
bool HasSaver(int32_t team, int32_t saves);
// The share of starts that were complete games for a staff with x appearances per start,
// times 162: P(x) = 330.17 - 206.33 x + 42.39 x^2 - 2.84 x^3.
float CompleteGameCurve(float x);
// What PitchingChangeDue leaves in available when the pass needed only to know that a reliever
// is left, not how many.
inline constexpr int32_t BullpenNotCounted = -1;
// The reliever each team's latest bullpen count found last (0 = none yet): while he can still
// come in, a pass knows somebody is left without counting them.
extern int32_t LastCountedReliever[3];
// Counts the team's relievers into available and keeps the last one found; returns the count.
int32_t CountRelievers(int32_t team, int32_t& available);
// The rules of PitchingChangeDue past its quick tests, for a team with relievers left.
bool PitchingChangeRules(int32_t runnersOn, int32_t& available, CheckpointDigits& trail);

// Whether the closer rule looks at the save situation of the fielding team id (the rule then
// draws): a staff of more than seven with more than 2.1 appearances per start that has not used
// its closer, a lead of 0 to 3 and more than one hit against it.
inline bool CloserRuleAsks(int32_t id, int32_t it) {
  const int32_t lead = Tally.Runs[id] - Tally.Runs[it];
  return Teams.StaffGperGS[id] > 2.1f && Teams.StaffEnd[id] > 16 && Tally.CloserUsed[id] == FalseVal &&
         Tally.Hits[it] > 1 && lead >= 0 && lead <= 3;
}

// PitchingChangeDue (below) for a caller that has checked Sit.id (in the field) and Sit.it (at
// bat) and passes them. Every pass of the computer manager asks it and most end in the quick
// tests here, so they are inline; the rules themselves are out of line.
inline bool PitchingChangeFor(int32_t id, int32_t it, int32_t runnersOn, int32_t& available, CheckpointDigits& trail) {
  trail.Pass('7');
  const int32_t ip = Sit.ip;
  if (ip < 0 || ip > MaxPlayerSlot) throw std::out_of_range("current pitcher's slot");
  available = 0;
  if (Tally.PitchCount[id] < 10) return false;
  // Most passes need only know that somebody is left: the reliever the team's latest count found
  // last, when he can still come in, shows it. The relievers are counted when he cannot, and
  // when a rule asks how many there are.
  if (CanRelieve(LastCountedReliever[id], id))
    available = BullpenNotCounted;
  else if (CountRelievers(id, available) < 1)
    return false;
  // Most passes cannot bring a change and end here with the rules' checkpoints: every run limit
  // is above 2 (two or three on count as one more run) and the ten-inning rule waits for 30
  // outs; the pitch-count and complete-game rules want the start of a clean inning after more
  // than one hit, the pitch-count rule a run as well and the complete-game rule the 7th or 8th;
  // the closer waits for the 8th and a save situation.
  const bool cleanStart = Sit.Outs == 0 && runnersOn == 0;
  const int32_t inning = Sit.Inning;
  const bool tiring =
      cleanStart && Tally.Hits[it] > 1 && (Tally.Runs[it] >= 1 || inning == 7 || inning == 8);
  if (runnersOn / 2 + Tally.PitR[ip][id] <= 2 && !tiring && Tally.PitOuts[ip][id] <= 29 &&
      (inning <= 7 || !CloserRuleAsks(id, it))) {
    trail.Pass('8', '9', '0');
    if (inning > 7) trail.Pass('1');
    return false;
  }
  // The rules pass their digits on a copy, so that the caller's can stay in a register.
  CheckpointDigits rulesTrail = trail;
  const bool due = PitchingChangeRules(runnersOn, available, rulesTrail);
  trail = rulesTrail;
  return due;
}

// Decides for the fielding team Sit.id; raises Flags.VisitMound and returns true when its
// pitcher is to be replaced. runnersOn is the runners counted at the start of the pass;
// available gets the relievers left (or BullpenNotCounted); trail collects the checkpoint digits.
inline bool PitchingChangeDue(int32_t runnersOn, int32_t& available, CheckpointDigits& trail) {
  const int32_t id = Sit.id, it = Sit.it;
  if (id < 1 || id > 2 || it < 1 || it > 2) {
    trail.Pass('7');
    throw std::out_of_range("teams at bat and in the field");
  }
  return PitchingChangeFor(id, it, runnersOn, available, trail);
}
