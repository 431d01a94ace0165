// The computer manager's decisions for the coming pass of the plate-appearance loop.
#pragma once
#include <cstdint>
#include <string>

// Sets all three outputs to 0, then raises strategy requests for a computer-managed fielding
// side: infield in, pitch-out, intentional walk, pitch around and the pitching change
// (VisitMound; the bullpen routine picks the new pitcher). The batting side asks for nothing,
// so subSlot (pinch player) and runnerSlot (the runner he replaces) stay 0; secondValue is
// always 0.
void Manage(int32_t& subSlot, int32_t& secondValue, int32_t& runnerSlot);
// The checkpoint digits of the latest call, shown by its error report.
const std::string& ManageTrail();
