// Small helpers shared by the outcome routines that keep their own error reports: the guarded
// frame that reports a fault, checked table indexes (a bad one throws, and the frame reports it
// instead of writing out of range), the scorebook credits built on them, and the play-by-play
// and sound switches.
#pragma once
#include <cstdint>
#include <exception>
#include <new>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/display.h"
#include "common/game_state.h"
#include "common/tallies.h"
#include "common/team_tables.h"
#include "platform/console.h"
#include "platform/input.h"

namespace play {

// The play is told (text, pauses, sounds) only above delay 0.
inline bool Talking() { return Disp.DelayLevel > 0; }
// Sounds of the play are heard only while it is told and with sound effects on.
inline bool SoundsOn() { return Talking() && Disp.SoundEffects; }

// A sound effect of the play (its file draw is made only when it is heard).
inline void Sound(void (*wav)()) {
  if (SoundsOn()) wav();
}

// The run-time error number a routine's report shows for a fault.
inline int32_t ErrorNumber(const std::exception& e) {
  if (dynamic_cast<const std::out_of_range*>(&e)) return 9;  // subscript out of range
  if (dynamic_cast<const std::bad_alloc*>(&e)) return 7;     // out of memory
  return 5;                                                  // illegal function call
}

// The frame of a play routine that keeps its own error report: runs body; a fault in it prints
// label and the error number at (row, col), a fixed place not shifted by the screen origin,
// then the lines of trace (what the routine had reached) on the rows below, and waits for one
// key. The play stands as the fault left it and the game goes on. The end of a scripted run's
// input is no fault and passes through.
template <typename Trace, typename Body>
void GuardedPlay(int32_t row, int32_t col, const char* label, Trace&& trace, Body&& body) {
  try {
    body();
  } catch (const plat::EndOfInput&) {
    throw;
  } catch (const std::exception& e) {
    const auto attr = static_cast<uint8_t>(Colors.AttrPlain);
    con::WriteAt(row, col, std::string(label) + " " + std::to_string(ErrorNumber(e)), attr);
    const std::vector<std::string> lines = trace();
    for (const std::string& line : lines) con::WriteAt(++row, col, line, attr);
    plat::WaitEvent();
  }
}
// The frame of a routine whose report is its label and number alone.
template <typename Body>
void GuardedPlay(int32_t row, int32_t col, const char* label, Body&& body) {
  GuardedPlay(row, col, label, [] { return std::vector<std::string>(); }, std::forward<Body>(body));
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
// A position 1-10 as the text the notation and the message keys write it, without building one.
inline std::string_view PositionText(int32_t pos) {
  static constexpr std::string_view Texts[] = {"", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10"};
  return Texts[CheckPosition(pos)];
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
// The same credits for the fielding team a play has already checked and holds as team.
inline int32_t FieldRef(int32_t slot, int32_t team) {
  return CheckSlot(Teams.RefPtr[CheckSlot(slot)][CheckTeam(team)]);
}
inline void CreditPutout(int32_t fielderSlot, int32_t pos, int32_t team) {
  Tally.PosPO[FieldRef(fielderSlot, team)][team][CheckPosition(pos)] += 1;
}
inline void CreditAssist(int32_t fielderSlot, int32_t pos, int32_t team) {
  Tally.PosA[FieldRef(fielderSlot, team)][team][CheckPosition(pos)] += 1;
}

}  // namespace play
