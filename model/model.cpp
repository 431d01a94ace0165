// Game-model helpers over the team tables and the game situation: the exchange and copy of
// roster slots on which every lineup change rests, name look-ups, short display names,
// position tests, the count of runners, the fielder at a position and the anthem test.
#include "model/model.h"

#include <algorithm>
#include <utility>

#include "common/game_state.h"
#include "common/team_tables.h"
#include "common/text.h"
#include "common/truth.h"
#include "toolkit/format.h"
#include "toolkit/windows.h"

namespace {

// A number as the game prints it: a blank where a positive number's sign would be.
std::string SignedNumber(int32_t value) {
  return value < 0 ? std::to_string(value) : " " + std::to_string(value);
}

bool ValidSlot(int32_t slot) { return slot >= 1 && slot <= MaxPlayerSlot; }
bool ValidTeam(int32_t team) { return team >= 1 && team <= 2; }

template <typename Table>
void SwapCell(Table& table, int32_t slot1, int32_t slot2, int32_t team) {
  std::swap(table[slot1][team], table[slot2][team]);
}

// The whole text swap, kept out of line so the letter trade below needs no room for it.
[[gnu::noinline]] void SwapTexts(std::string& a, std::string& b) { a.swap(b); }

// Texts trade places the same way. The one-letter texts (hands, grades, platoon codes) hold a
// letter or nothing: two of them trade just their letters, and a letter moves to an empty one
// in the text's own room, which is all a swap of them changes.
[[gnu::always_inline]] inline void SwapCell(PerPlayer<std::string>& table, int32_t slot1, int32_t slot2,
                                            int32_t team) {
  std::string& a = table[slot1][team];
  std::string& b = table[slot2][team];
  const size_t sizeA = a.size(), sizeB = b.size();
  if (sizeA > 1 || sizeB > 1) {
    SwapTexts(a, b);
  } else if (sizeA == sizeB) {
    if (sizeA == 1) std::swap(a[0], b[0]);
  } else if (sizeA == 1) {
    b.push_back(a[0]);
    a.pop_back();
  } else {
    a.push_back(b[0]);
    b.pop_back();
  }
}

std::string ShortFrom(const std::string& name, int32_t sameLastName) {
  if (sameLastName == FalseVal) return LastName(name);
  std::string first = FirstName(name);
  return first.substr(0, 1) + "." + LastName(name);
}

}  // namespace

void SwitchPlayers(int32_t slot1, int32_t slot2, int32_t team) {
  NoteSlotEdit(slot1, team);
  NoteSlotEdit(slot2, team);
  if (!ValidSlot(slot1)) {
    ErrorBox("Bad call to player switch: P1=" + SignedNumber(slot1));
    return;
  }
  if (!ValidSlot(slot2)) {
    ErrorBox("Bad call to player switch: P2=" + SignedNumber(slot2));
    return;
  }
  if (!ValidTeam(team)) {
    ErrorBox("Bad call to player switch: team=" + SignedNumber(team));
    return;
  }
  TeamTables& t = Teams;
  SwapCell(t.Removed, slot1, slot2, team);
  SwapCell(t.PlayerName, slot1, slot2, team);
  SwapCell(t.PlatoonCode, slot1, slot2, team);
  SwapCell(t.Hand, slot1, slot2, team);
  SwapCell(t.PitBatGrade, slot1, slot2, team);
  SwapCell(t.RefPtr, slot1, slot2, team);
  SwapCell(t.PosCode, slot1, slot2, team);
  SwapCell(t.DatAbIp, slot1, slot2, team);
  SwapCell(t.DatH, slot1, slot2, team);
  SwapCell(t.Dat2B, slot1, slot2, team);
  SwapCell(t.Dat3B, slot1, slot2, team);
  SwapCell(t.DatHR, slot1, slot2, team);
  SwapCell(t.DatBB, slot1, slot2, team);
  SwapCell(t.HbpGrade, slot1, slot2, team);
  SwapCell(t.DatSO, slot1, slot2, team);
  SwapCell(t.DatRbiEra, slot1, slot2, team);
  SwapCell(t.DatFldW, slot1, slot2, team);
  SwapCell(t.DatSbL, slot1, slot2, team);
  SwapCell(t.DatCsS, slot1, slot2, team);
  SwapCell(t.DatG, slot1, slot2, team);
  for (int32_t k = 1; k <= 4; ++k) {
    SwapCell(t.PlayPos[k], slot1, slot2, team);
    SwapCell(t.PlayPosG[k], slot1, slot2, team);
  }
  SwapCell(t.Speed, slot1, slot2, team);
}

void CopyPlayer(int32_t fromSlot, int32_t toSlot, int32_t team) {
  NoteSlotEdit(toSlot, team);
  if (!ValidSlot(fromSlot) || !ValidSlot(toSlot) || !ValidTeam(team)) return;
  TeamTables& t = Teams;
  auto copy = [&](auto& table) { table[toSlot][team] = table[fromSlot][team]; };
  copy(t.DatAbIp);
  copy(t.DatH);
  copy(t.DatHR);
  copy(t.DatSO);
  copy(t.DatBB);
  copy(t.Dat2B);
  copy(t.Dat3B);
  copy(t.DatRbiEra);
  copy(t.Hand);
  copy(t.DatFldW);
  copy(t.DatSbL);
  copy(t.DatCsS);
  copy(t.Speed);
  for (int32_t k = 1; k <= 4; ++k) {
    copy(t.PlayPos[k]);
    copy(t.PlayPosG[k]);
  }
}

int32_t FindPlayer(int32_t fromSlot, int32_t toSlot, int32_t team, const std::string& name,
                   int32_t position) {
  if (!ValidTeam(team)) return 0;
  // The first slot is examined even when it lies past the last; the search never leaves the
  // roster and stops at the first name that is not set.
  const int32_t first = std::max(fromSlot, 0);
  const int32_t last = std::min(std::max(toSlot, first), MaxPlayerSlot);
  const auto initial = static_cast<unsigned char>(name.c_str()[0]);
  for (int32_t slot = first; slot <= last; ++slot) {
    const std::string& held = Teams.PlayerName[slot][team];
    // The first letter (the terminating zero of an empty name) tells most names apart, and one
    // above "!" is a set name: only the others are asked whether they are set at all.
    const auto letter = static_cast<unsigned char>(held.c_str()[0]);
    if (letter <= '!' && !IsSetText(held)) return 0;
    if (letter == initial && held == name && (position == 0 || Teams.PosCode[slot][team] == position))
      return slot;
  }
  return 0;
}

int32_t CanPlayPos(int32_t position, int32_t slot, int32_t team) {
  if (slot < 0 || slot > MaxPlayerSlot || team < 0 || team > 2) return FalseVal;
  for (int32_t k = 1; k <= 4; ++k)
    if (Teams.PlayPos[k][slot][team] == position) return TrueVal;
  return FalseVal;
}

std::string ShortName(int32_t slot, int32_t team) {
  if (slot < 0 || slot > MaxPlayerSlot || team < 0 || team > 2) return {};
  int32_t reference = Teams.RefPtr[slot][team];
  int32_t same = (reference >= 0 && reference <= MaxPlayerSlot)
                     ? Teams.SameLastName[reference][team]
                     : FalseVal;
  return ShortFrom(Teams.PlayerName[slot][team], same);
}

std::string ShortNameDat(int32_t reference, int32_t team) {
  if (reference < 0 || reference > MaxPlayerSlot || team < 0 || team > 2) return {};
  return ShortFrom(Teams.OrigName[reference][team], Teams.SameLastName[reference][team]);
}

int32_t IsCanadianTeam(const std::string& teamName) {
  std::string name = Upper(teamName);
  for (const char* club : {"JAYS", "EXPOS", "TORON", "MONT"})
    if (name.find(club) != std::string::npos) return TrueVal;
  if (name.size() >= 8) {
    std::string middle = name.substr(4, 4);
    if (middle == "ATOR" || middle == "NMON") return TrueVal;
  }
  return FalseVal;
}
