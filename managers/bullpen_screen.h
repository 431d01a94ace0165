// The bullpen screen of a side a person manages: the relievers with their status marks and
// season lines, the rules of a pick (a used pitcher, a resting one, one in the lineup or on the
// mound, the warm-up rule with at most two throwing), the warm-up-only mode of the batting side,
// the prompt to get someone throwing, and the pitch count shown before the screen opens.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "toolkit/pickers.h"

// One row of the bullpen list: the row's text and the pitcher's roster slot.
using BullpenEntry = PlayerPickEntry;

// The row of the pitcher in slot: status mark, name, hand and season line, 66 characters.
std::string BullpenLine(int32_t slot, int32_t team, int32_t warmUpOnly);
// Fills list (entries from 1; entry 0 unused) with the team's bullpen, at most 25 rows.
void BuildBullpen(int32_t team, std::vector<BullpenEntry>& list, int32_t& count, int32_t warmUpOnly);
// The screen itself for the team: picked is the pitcher the person picked and the rules let
// through (0 after ESC, and always 0 in warm-up-only mode, where a pick only starts a man
// throwing). The caller brings the pitcher in.
void BullpenScreen(int32_t& picked, int32_t team, int32_t warmUpOnly);
// The batting team's pitcher has left the batting order: unless someone is throwing already,
// the person is asked (up to three times) to start someone throwing.
void BullpenPrompt(int32_t team);
// "Current pitcher's pitch-count: ..." for the team, waiting for a key.
void ShowPitchCount(int32_t team);
