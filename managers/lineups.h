// Lineups of a game: the starting snapshot and its restore and the check of the defensive
// alignment; the computer's lineup, batting order and platoon come with it.
#pragma once
#include <cstdint>
#include <string>

#include "common/team_tables.h"

#include "managers/auto_lineup.h"
#include "managers/batting_order.h"
#include "managers/platoon.h"

// One slot of the starting snapshot: who was in it (his roster reference) and where he played.
struct SnapRec {
  int16_t Ref = 0;
  int16_t Pos = 0;

  bool operator==(const SnapRec&) const = default;
};
// The starting lineups of both teams as StartSnap recorded them, for RESTFRSNAP.
struct SlotSnapshot {
  SnapRec LineupSnap[SlotCount][TeamCount]{};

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
