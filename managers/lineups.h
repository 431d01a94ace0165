// Lineups of a game: the starting snapshot and its restore, the computer's lineup and batting
// order, the platoon swaps and the check of the defensive alignment.
#pragma once
#include <cstdint>

// Record every slot's reference and position of both teams and start the batting-slot
// histories with the starters.
void StartSnap();
// Put both teams' starting lineups back as they were at the start of the game.
void RESTFRSNAP();
// Build the team's starting lineup by the computer; changed = TrueVal when it changed it.
void AUTOLINEUP(int32_t team, int32_t& changed);
// Set the team's batting order by the computer.
void AdjustBO(int32_t team);
// The start-of-game platoon swaps of both teams.
void SetupPlatoon();
// Check the fielding team's alignment before play (notes shown when showNotes is set).
void DefCheck(int32_t showNotes);
