// Lineups of a game: the snapshot of both teams' slots at the start of the game and its
// restore before the next game of the same teams, and the substitution histories started with
// the starters, and the check of the fielding side's alignment. The computer's lineup, batting
// order and platoon have files of their own.
#include "managers/lineups.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "common/display.h"
#include "common/game_state.h"
#include "common/tallies.h"
#include "common/team_tables.h"
#include "common/truth.h"
#include "model/model.h"
#include "model/tallies.h"
#include "toolkit/format.h"
#include "toolkit/windows.h"

SlotSnapshot Snapshot;

namespace {

// Every fielding position from catcher to right field must be held by one of the nine in the
// order; each empty one is named in an alert that leads with the check's label.
void CheckDefence(const char* label) {
  for (int32_t team = 1; team <= 2; ++team) {
    uint32_t held = 0;  // bit p: position p is held by one of the nine
    for (int32_t slot = 1; slot <= 9; ++slot) {
      const int32_t position = Teams.PosCode[slot][team];
      if (position >= 2 && position <= 9) held |= 1u << position;
    }
    constexpr uint32_t everyPosition = 0x3FCu;  // bits 2..9
    if (held == everyPosition) continue;
    for (int32_t position = 2; position <= 9; ++position)
      if ((held & (1u << position)) == 0)
        ErrorBox(std::string(label) + " error: Defense position  " + std::to_string(position) + " is empty ");
  }
}

// The batting order, then the bench: the slots a restore moves players between, in the order
// it looks through them. The pitching staff's slots are never touched.
struct RestoredSlots {
  explicit RestoredSlots(int32_t team) {
    for (int32_t s = 1; s <= 9; ++s) slot[count++] = s;
    for (int32_t s = std::max(Teams.StaffEnd[team] + 1, 10); s <= MaxPlayerSlot; ++s) slot[count++] = s;
  }
  int32_t slot[SlotCount];
  int32_t count = 0;
};

// One team's restore. Each snapshot reference is looked up in a table of where the references
// now are: a reference that one slot of the scan holds is found there at once, one that is in no
// slot is not looked for, and only one that several slots hold (a damaged roster) or that lies
// outside the roster's range is searched for slot by slot, in the scan order, as always.
void RestoreTeam(int32_t team) {
  NoteRosterEdit(team);
  const RestoredSlots slots(team);
  const SlotSnapshot& snap = Snapshot;
  // The scan stops after the last bench slot with anything to restore: the empty slots past the
  // roster hold nobody now or at the start and keep their starting position, so that looking
  // through them would change nothing. The bench slots end the scan, up to the last slot.
  int32_t count = slots.count;
  for (int32_t c = MaxPlayerSlot;
       count > 9 && (Teams.RefPtr[c][team] | snap.Ref[c][team] | (Teams.PosCode[c][team] ^ snap.Pos[c][team])) == 0;
       --c)
    --count;
  int32_t holders[SlotCount] = {};  // how many scanned slots hold each reference
  int32_t at[SlotCount] = {};       // the scan index of a reference that one slot holds
  auto inRange = [](int32_t ref) { return ref >= 1 && ref <= MaxPlayerSlot; };
  for (int32_t i = 0; i < count; ++i) {
    const int32_t ref = Teams.RefPtr[slots.slot[i]][team];
    if (!inRange(ref)) continue;
    ++holders[ref];
    at[ref] = i;
  }
  for (int32_t i = 0; i < count; ++i) {
    const int32_t c = slots.slot[i];
    const int32_t wanted = snap.Ref[c][team];
    // An empty slot (reference 0) has nobody to bring back.
    int32_t found = -1;
    if (wanted != 0 && inRange(wanted) && holders[wanted] == 1) {
      found = at[wanted];
    } else if (wanted != 0 && (!inRange(wanted) || holders[wanted] > 1)) {
      for (int32_t j = 0; j < count && found < 0; ++j)
        if (Teams.RefPtr[slots.slot[j]][team] == wanted) found = j;
    }
    if (found >= 0 && found != i) {
      SwitchPlayers(c, slots.slot[found], team);
      // The two references changed places, and so do their entries.
      for (const int32_t k : {i, found}) {
        const int32_t ref = Teams.RefPtr[slots.slot[k]][team];
        if (inRange(ref)) at[ref] = k;
      }
    }
    Teams.PosCode[c][team] = snap.Pos[c][team];
  }
}

}  // namespace

void StartSnap() {
  std::memcpy(Teams.StartLineupRef, Teams.RefPtr, sizeof Teams.RefPtr);
  std::memcpy(Teams.StartLineupPos, Teams.PosCode, sizeof Teams.PosCode);
  static_assert(sizeof Snapshot.Ref == sizeof Teams.RefPtr && sizeof Snapshot.Pos == sizeof Teams.PosCode);
  std::memcpy(Snapshot.Ref, Teams.RefPtr, sizeof Teams.RefPtr);
  std::memcpy(Snapshot.Pos, Teams.PosCode, sizeof Teams.PosCode);
  // Each batting slot's history starts with the player now in it; slot 0 and team 0 keep none.
  for (int32_t slot = 0; slot <= 9; ++slot) Tally.BatSlotHist[slot][0].clear();
  for (int32_t team = 1; team <= 2; ++team) Tally.BatSlotHist[0][team].clear();
  SetupSubs();
}

void RESTFRSNAP() {
  CheckDefence("RESTFRSNAP1");
  // Each starter is moved back into his slot from wherever the game's changes put him; a
  // player no longer in the order or on the bench (a pitcher's batting line written over by
  // a reliever's) leaves the slot as it is, and the pitchers' places are filled afresh before
  // the next game.
  for (int32_t team = 1; team <= 2; ++team) RestoreTeam(team);
  CheckDefence("RESTFRSNAP2");
}

namespace {

// Without listed positions a player is judged by the position he was loaded with: a third
// baseman covers first, a shortstop second and third, an outfielder any outfield spot.
bool FitsByLoadedPosition(int32_t position, int32_t loaded) {
  switch (position) {
    case 2: return loaded == 2;
    case 3: return loaded == 3 || loaded == 5;
    case 4: return loaded == 4 || loaded == 6;
    case 5: return loaded == 5 || loaded == 6;
    case 6: return loaded == 6;
    case 7:
    case 8:
    case 9: return loaded >= 7 && loaded <= 9;
    default: return false;
  }
}

bool FitsPosition(int32_t slot, int32_t team) {
  const int32_t position = Teams.PosCode[slot][team];
  if (position == 1 || position == 10) return true;
  if (Teams.PlayPos[1][slot][team] >= 1 && Teams.PlayPosG[1][slot][team] >= 1)
    return CanPlayPos(position, slot, team) != FalseVal;
  const int32_t reference = Teams.RefPtr[slot][team];
  const int32_t loaded = reference >= 0 && reference <= MaxPlayerSlot ? Teams.OrigPos[reference][team] : 0;
  return FitsByLoadedPosition(position, loaded);
}

}  // namespace

void DefCheck(int32_t showNotes) {
  const int32_t team = Sit.id;
  if (team < 1 || team > 2) return;
  int32_t key = 0;
  for (int32_t slot = 1; slot <= 9; ++slot)
    if (showNotes != FalseVal && !FitsPosition(slot, team))
      PopMsg(Geo.OriginRow + 9, Geo.OriginCol + 20,
             "Note: " + LastName(Teams.PlayerName[slot][team]) + " is playing out-of-position. ", Colors.AttrPopup, 2,
             key);
  const bool designatedHitter = Sit.DHInUse != FalseVal;
  for (int32_t position = designatedHitter ? 2 : 1; position <= (designatedHitter ? 10 : 9); ++position) {
    bool held = false;
    for (int32_t slot = 1; slot <= 9 && !held; ++slot) held = Teams.PosCode[slot][team] == position;
    if (!held)
      PopMsg(Geo.OriginRow + 10, Geo.OriginCol + 20, "Lineup error: No Position " + std::to_string(position),
             Colors.AttrPopup, 2, key);
  }
}

