// Pitching changes and the pitcher's place in the batting order: the reliever brought in (named
// or chosen by the computer), the pitcher put into the order, the count of relievers left.
// The starters of a game come from the rotation (managers/rotation.h).
#pragma once
#include <algorithm>
#include <cstdint>

#include "common/settings.h"
#include "common/tallies.h"
#include "common/team_tables.h"
#include "common/truth.h"
#include "managers/auto_lineup.h"
#include "managers/rotation.h"

// Put each team's current pitcher into the batting slot holding position 1 (slot 9 when none).
void PutPitchers();
// Put the team's current pitcher into the batting slot with his batting figures.
void MovePitcherIn(int32_t slot, int32_t team);
// A relief change for the team in the field: the preset pitcher, else the computer's choice for
// a computer-managed side, else the bullpen screen (always with callBullpen set, which only
// warms relievers up); newSlot gets the pitcher brought in (0 = none).
void BULL1(int32_t& newSlot, int32_t team, int32_t presetSlot, int32_t callBullpen);
// Relievers the team still has and the highest slot among them.
void CountBullpen(int32_t team, int32_t& count, int32_t& lastSlot);

// Who may relieve for a team, with the team's flags read once: the tables do not change while
// a staff is scanned.
struct BullpenRules {
  static constexpr int32_t First = 10;  // the first staff slot; the order and bench come before
  int32_t team, end, current;
  bool daysOff, startsKnown, dup;

  explicit BullpenRules(int32_t t)
      : team(t),
        end(std::min(Teams.StaffEnd[t], MaxPitcherSlot)),
        current(Tally.CurPitcher[t]),
        daysOff(Cfg.DaysOffRule != FalseVal),
        startsKnown(Teams.HasGSData[t] != FalseVal),
        dup(Teams.LineupDup[t] != FalseVal) {}

  // Staff slot s (First..end) counts: not removed, not pitching, rested, with a relief
  // appearance when games started are known, and not in the batting order.
  bool Counts(int32_t s) const {
    if (Teams.Removed[s][team] != FalseVal || s == current) return false;
    if (daysOff && Teams.RestDays[s][team] != 0) return false;
    if (startsKnown && Teams.PlayPosG[1][s][team] >= Teams.DatG[s][team]) return false;
    // The name search last: it is the dear test.
    return !dup || NotInLineup(Teams.PlayerName[s][team], team) != FalseVal;
  }
};

// Whether the pitcher in the slot is one of the relievers CountBullpen counts (inline: the
// pitching change asks it at every pass).
inline bool CanRelieve(int32_t slot, int32_t team) {
  if (team < 1 || team > 2) return false;
  const BullpenRules rules(team);
  return slot >= BullpenRules::First && slot <= rules.end && rules.Counts(slot);
}
// The pitcher p the team has just brought in becomes the save candidate of each rule his lead
// meets: the tying run on base, at bat or on deck; a lead of three or less with the bases empty.
void MarkSaveCandidates(int32_t p, int32_t team);
