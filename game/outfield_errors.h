// Outfield errors: gives the outfielder who fielded a clean hit one chance to misplay it; on a
// misplay every runner and the batter-runner take one more base and the error is charged.
#pragma once
#include <cstdint>

// The outfielder at `position` may misplay the hit; the outcome is in OutfieldErrorOnPlay.
void OutfieldError(const int32_t& position);
