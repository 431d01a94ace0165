// Lineups of a game: the starting snapshot and its restore and the check of the defensive
// alignment; the computer's lineup, batting order and platoon come with it.
#pragma once
#include <cstdint>
#include <string>

#include "common/team_tables.h"

#include "managers/auto_lineup.h"
#include "managers/batting_order.h"
#include "managers/platoon.h"

// The starting lineups of both teams as StartSnap recorded them, for RESTFRSNAP: who was in each
// slot (his roster reference) and where he played.
struct SlotSnapshot {
  int32_t Ref[SlotCount][TeamCount]{};
  int32_t Pos[SlotCount][TeamCount]{};

  bool operator==(const SlotSnapshot&) const = default;
};
extern SlotSnapshot Snapshot;

// Record every slot's reference and position of both teams and start the batting-slot
// histories with the starters.
void StartSnap();
// Put both teams' starting lineups back as they were at the start of the game.
void RESTFRSNAP();
// Check the fielding team's alignment before play (notes shown when showNotes is set).
void DefCheck(int32_t showNotes);
