// The computer's double switch: with a new pitcher just in and his place in the batting order
// coming up soon, a bench player replaces one of the three men who batted last and takes the
// pitcher's place, so the pitcher bats later.
#pragma once
#include <cstdint>

// For the fielding team Sit.id. done is TrueVal when a switch was made; then pitcherSlot is the
// batting slot the pitcher had (now the new fielder's) and benchSlot the bench slot where the
// player who left now sits. Nothing changes with a designated hitter in use.
void DoubleSwitch(int32_t& done, int32_t& pitcherSlot, int32_t& benchSlot);
