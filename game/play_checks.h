// Small helpers shared by the outcome routines that keep their own error reports: checked
// table indexes (a bad one throws, and the routine's handler reports it instead of writing out
// of range), the scorebook credits built on them, and the play-by-play and sound switches.
#pragma once
#include <cstdint>
#include <stdexcept>

#include "common/display.h"
#include "common/game_state.h"
#include "common/tallies.h"
#include "common/team_tables.h"

namespace play {

// The play is told (text, pauses, sounds) only above delay 0.
inline bool Talking() { return Disp.DelayLevel > 0; }

// A sound effect of the play; heard only with the play-by-play shown and sounds on.
inline void Sound(void (*wav)()) {
  if (Talking() && Disp.SoundEffects) wav();
}

inline int32_t CheckTeam(int32_t team) {
  if (team < 1 || team > 2) throw std::out_of_range("team index");
  return team;
}
inline int32_t CheckSlot(int32_t slot) {
  if (slot < 1 || slot > MaxPlayerSlot) throw std::out_of_range("roster slot");
  return slot;
}
inline int32_t CheckBattingSlot(int32_t slot) {
  if (slot < 1 || slot > 9) throw std::out_of_range("batting slot");
  return slot;
}
inline int32_t CheckPosition(int32_t pos) {
  if (pos < 1 || pos > 10) throw std::out_of_range("position");
  return pos;
}
// Roster reference of the fielding team's player in a slot.
inline int32_t FieldRef(int32_t slot) {
  return CheckSlot(Teams.RefPtr[CheckSlot(slot)][CheckTeam(Sit.id)]);
}

// Scorebook credits of the fielding team: putouts and assists by the fielder's roster
// reference at his position, and the outs recorded by the pitcher on the mound.
inline void CreditPutout(int32_t fielderSlot, int32_t pos) {
  Tally.PosPO[FieldRef(fielderSlot)][Sit.id][CheckPosition(pos)] += 1;
}
inline void CreditAssist(int32_t fielderSlot, int32_t pos) {
  Tally.PosA[FieldRef(fielderSlot)][Sit.id][CheckPosition(pos)] += 1;
}
inline void AddPitcherOut(int32_t n) { Tally.PitOuts[CheckSlot(Sit.ip)][CheckTeam(Sit.id)] += n; }

}  // namespace play
