// The lineup screen of a side a person manages: the batting order and the bench as scrollable
// statistics tables with the opposing starter underneath, exchanges of two players by their
// numbers under the rules of the game (no return of a player taken out, pitching changes only
// through the bullpen, the batting order fixed once the game is under way), the double-switch
// offer after a pitching change, and another automatic lineup before the game.
//
// Used before the game (the pre-game steps and the managed-team screens) and during it (the
// person's player-substitution request, for the side in the field).
#pragma once
#include <cstdint>
#include <string>

// Re-creates the roster listing (Pickers.RosterLines) for the team's slots from..to: one line
// per player, and with headers set a header line ("~...") before each run of batters and each
// run of pitchers. Listing from slot 1 with headers: line 1 the batters' header, lines 2..10
// the batting order, line 11 the pitchers' header, then the staff, a batters' header and the
// bench, whose first player is line StaffEnd + 4. Stops at the first slot without a name;
// lastSlot = the last slot listed.
void BuildRoster(int32_t team, int32_t fromSlot, int32_t toSlot, int32_t headers, int32_t& lastSlot);

// One roster line of the slot: a pitcher's line for a staff slot whose player pitches, else a
// batter's line.
std::string RosterLine(int32_t slot, int32_t team);

// Runs the lineup screen of the team until the person leaves it (ESC, or both swap numbers
// left blank). changed = TrueVal when at least one exchange was made, else FalseVal.
void LineUp(int32_t team, int32_t& changed);
