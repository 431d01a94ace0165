// The computer's batting order: the pitcher ninth without a designated hitter, the team file's
// order when asked for, and otherwise the places filled by season rates.
#pragma once
#include <cstdint>

// Reorders batting slots 1..9 of the team (exchanges only, through SwitchPlayers).
void AdjustBO(int32_t team);
