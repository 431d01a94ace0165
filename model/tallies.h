// The small operations that keep the per-game tallies: creating them for a game, the ball
// count, the play log, the substitution histories, crediting a hit and taking an at-bat back.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "common/game_state.h"

// Create the per-game tables anew and reset the pitchers of record, WinningTeam and Inning.
void ClearGameStats();
// Zero the run's diagnostic counters.
void ResetGameTallies();
// PitchOutCount = 0 and WildPitchBalls = 0. Asked at every plate appearance and more, so it is
// built into its callers.
inline void ResetBallCount() {
  Flags.PitchOutCount = 0;
  Sit.WildPitchBalls = 0;
}
// Append one entry to the play log (dropped once it holds 300).
void AddPlay(int32_t team, int32_t player, std::string_view code, std::string_view text);
// Append a player to a batting slot's substitution history (slots above 9 are ignored).
void AddSub(int32_t slot, int32_t team, int32_t player);
// Start both teams' histories of slots 1..9 with the players now in them.
void SetupSubs();
// Credit a base hit to the current batter and pitcher.
void CreditHit();
// Take back the current batter's at-bat and step his team's batting order back.
void RemoveAB();
