// The computer's starting lineup: who plays each fielding position today, drawn by how much
// each candidate played there; and two small tests of the lineup.
#pragma once
#include <cstdint>
#include <string>

// Draws the team's starting players into batting slots 1..9 (through SwitchPlayers);
// changed = TrueVal when at least one slot got another player.
void AUTOLINEUP(int32_t team, int32_t& changed);
// FalseVal when a player of that name stands in batting slots 1..9 or his first bench line is
// marked removed (he is or has been in the game); TrueVal otherwise.
int32_t NotInLineup(const std::string& name, int32_t team);
// TrueVal when one of batting slots 1..9 plays designated hitter.
int32_t LineupHasDH(int32_t team);
