// The computer manager's decisions for the coming pass of the plate-appearance loop.
#pragma once
#include <cstdint>

// Sets all three outputs to 0, then may raise strategy requests for a computer-managed side:
// subSlot the bench player sent in, secondValue a new pitcher's slot, runnerSlot the batting
// slot of the runner to replace.
void Manage(int32_t& subSlot, int32_t& secondValue, int32_t& runnerSlot);
