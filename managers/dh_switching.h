// Putting a designated hitter into a team's batting order (the first bench line bats for the
// pitcher) or taking him out (the pitcher bats ninth again).
#pragma once
#include <cstdint>

// The pitcher's place moves up to fifth and the first bench line takes it as designated hitter;
// nothing changes when the order already has one or the team has no bench.
void SwitchToDH(int32_t team);
// The designated hitter goes back to the head of the bench and the current pitcher bats; a full
// roster, which has no room on its bench, keeps its designated hitter.
void SwitchToNoDH(int32_t team);
