// Outs, errors and fly balls: the last band of the plate appearance. OUTorERR splits it into a
// strikeout (left to the strikeout routines), a ground ball (a fielding error is charged here and
// finished by the single; a clean play goes to Ground) and a fly ball, line drive or pop-up
// (foul, catch at the wall, infield fly, dropped fly); FLY finishes a caught fly: the line-drive
// double off, the tag-up from third or second and the sacrifice fly.
#pragma once
#include <cstdint>
#include <string_view>

// Resolves an out, strikeout or error for the current plate appearance. Called by Encounter only.
void OUTorERR();

// Finishes a caught fly ball or line drive. DoubleOffChance: the runners were caught off their
// bases (the caller passes NoRBIOnPlay). DeepFly: the fly was a deep drive; set to FALSE here
// when an infielder or the catcher made the catch. QuickDeep: stands in for the depth words in
// quick play. FlyVariant: "01" or "02", the message variant of an outfield fly.
void FLY(int32_t& DoubleOffChance, int32_t& DeepFly, int32_t& QuickDeep, std::string_view FlyVariant);
