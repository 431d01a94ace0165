// The computer manager's batting ratings: on-base plus slugging from a batter's team-file line,
// scaled down when a replayed season has already used him more than the real one did.
#pragma once
#include <cstdint>

// On-base plus slugging of the player in the slot (0 with no at-bats).
float CalcOPS(int32_t slot, int32_t team);
// CalcOPS, reduced for a batter used beyond 115% of his real at-bats in a replayed season.
float OveruseOPS(int32_t slot, int32_t team);
