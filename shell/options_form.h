// The in-game options form (the "O" key of a game in progress): quick play, the managers, the
// play-by-play delay, the colour scheme, the background, sound, the announcer, focusing and the
// pauses. The game driver saves the screen, draws the window and applies what changed.
#pragma once
#include <cstdint>
#include <string>

#include "toolkit/forms.h"

// Loads the twelve fields into the caller's arrays, dims the ones that do not apply now and
// empties the values; exitKey comes back 0 and count 12.
void OptionsForm(int32_t& exitKey, int32_t& count, FormArray<int32_t>& lengths, FormArray<int32_t>& inputRows,
                 FormArray<int32_t>& inputCols, FormArray<std::string>& types, FormArray<std::string>& labels,
                 FormArray<int32_t>& labelRows, FormArray<int32_t>& labelCols, FormArray<std::string>& values);

// Sets the first values from the running settings, runs the form until every field passes
// and stores the settings. There is no cancel: ESC accepts.
void OptionsScreen(int32_t count, FormArray<int32_t>& lengths, FormArray<int32_t>& inputRows,
                   FormArray<int32_t>& inputCols, FormArray<std::string>& types, FormArray<std::string>& labels,
                   FormArray<int32_t>& labelRows, FormArray<int32_t>& labelCols, FormArray<std::string>& values);
