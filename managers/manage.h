// The computer manager's decisions for the coming pass of the plate-appearance loop.
#pragma once
#include <cstdint>
#include <string>

#include "managers/checkpoint_digits.h"
#include "managers/offense.h"

// Sets all three outputs to 0, then raises strategy requests for a computer-managed fielding
// side (infield in, pitch-out, intentional walk, pitch around, the pitching change as
// VisitMound) and, unless a pitching change ended the call, for a computer-managed batting side
// (pinch hitter, bunt or squeeze, steal, hit and run, pinch runner; managers/offense.h).
// subSlot gets the bench slot of the pinch hitter or runner, runnerSlot the batting slot of the
// runner he replaces; secondValue is always 0.
void Manage(int32_t& subSlot, int32_t& secondValue, int32_t& runnerSlot);
// What the error report of the latest call shows: the checkpoint digits passed and the relievers
// the pitching change counted.
struct ManageCall {
  CheckpointDigits Fielding;  // the digits up to the batting side's half
  OffenceTrail Trail;  // the batting side's digits, after those
  int32_t Av = 0;  // the relievers counted, or BullpenNotCounted (managers/mound_visit.h)
  int32_t i = 0;  // the bench slot the pinch-hitter or pinch-runner search last looked at

  bool operator==(const ManageCall&) const = default;
};
extern ManageCall LastManage;

// The checkpoint digits of the latest call, shown by its error report.
std::string ManageTrail();
// Drops each team's era factor on the intentional walk that the fielding half keeps.
void ForgetEraAdjust();
