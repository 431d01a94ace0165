// Pitching changes and the pitcher's place in the batting order: the reliever brought in (named
// or chosen by the computer), the pitcher put into the order, the count of relievers left.
// The starters of a game come from the rotation (managers/rotation.h).
#pragma once
#include <cstdint>

#include "managers/rotation.h"

// Put each team's current pitcher into the batting slot holding position 1 (slot 9 when none).
void PutPitchers();
// Put the team's current pitcher into the batting slot with his batting figures.
void MovePitcherIn(int32_t slot, int32_t team);
// A relief change for the team in the field: the preset pitcher, else the computer's choice for
// a computer-managed side, else the bullpen screen (always with callBullpen set, which only
// warms relievers up); newSlot gets the pitcher brought in (0 = none).
void BULL1(int32_t& newSlot, int32_t team, int32_t presetSlot, int32_t callBullpen);
// Relievers the team still has and the highest slot among them.
void CountBullpen(int32_t team, int32_t& count, int32_t& lastSlot);
// Whether the pitcher in the slot is one of the relievers CountBullpen counts.
bool CanRelieve(int32_t slot, int32_t team);
// The pitcher p the team has just brought in becomes the save candidate of each rule his lead
// meets: the tying run on base, at bat or on deck; a lead of three or less with the bases empty.
void MarkSaveCandidates(int32_t p, int32_t team);
