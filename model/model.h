// Small helpers over the team tables and the game situation that the whole game shares:
// exchanging and copying roster slots, name look-ups, short names, position tests, the count
// of runners, the fielder at a position and the anthem test for Canadian clubs.
#pragma once
#include <cstdint>
#include <string>

#include "common/game_state.h"
#include "common/team_tables.h"

// Exchange the player data of two roster slots of a team (the person's own tables, indexed by
// roster reference, stay put). A slot or team out of range alerts and changes nothing.
void SwitchPlayers(int32_t slot1, int32_t slot2, int32_t team);
// Copy one slot's season figures and positions onto another slot of the same team.
void CopyPlayer(int32_t fromSlot, int32_t toSlot, int32_t team);
// The first slot from..to holding the name (and the position, 0 = any), or 0.
int32_t FindPlayer(int32_t fromSlot, int32_t toSlot, int32_t team, const std::string& name,
                   int32_t position);
// TrueVal when the position is one of the slot's listed positions.
int32_t CanPlayPos(int32_t position, int32_t slot, int32_t team);
// Short display name of the player in the slot ("Smith", or "J.Smith" when names clash).
std::string ShortName(int32_t slot, int32_t team);
// The same for the player as loaded, by roster reference.
std::string ShortNameDat(int32_t reference, int32_t team);
// Number of occupied bases, 0-3. Asked many times in every play, so it is built into its
// callers.
inline int32_t RunnersOn() {
  return (Sit.RunnerOn1 != 0 ? 1 : 0) + (Sit.RunnerOn2 != 0 ? 1 : 0) + (Sit.RunnerOn3 != 0 ? 1 : 0);
}
// Roster slot of the fielding team's player at the position (1 = the current pitcher). Asked a
// few times in every play, so it is built into its callers.
inline int32_t FielderAt(int32_t position) {
  if (position == 1) return Sit.ip;
  if (Sit.id < 1 || Sit.id > 2) return 9;
  // A position nobody in slots 1-8 holds falls to the ninth man, as the game always had it.
  for (int32_t slot = 1; slot <= 8; ++slot)
    if (Teams.PosCode[slot][Sit.id] == position) return slot;
  return 9;
}
// TrueVal for a Canadian club's name.
int32_t IsCanadianTeam(const std::string& teamName);
