// The "Manager Options and other Preferences" form before a manual game: who manages each
// side, the play-by-play delay, sound, the background picture, the announcer, cross-era
// normalisation and performance focusing.
#pragma once
#include <cstdint>
#include <string>

#include "toolkit/forms.h"

// Shows the form in the caller's arrays (count comes back 11) and stores the answers once
// every field passes. There is no cancel: ESC accepts.
void HandlePrefs(int32_t& count, FormArray<int32_t>& lengths, FormArray<int32_t>& inputRows,
                 FormArray<int32_t>& inputCols, FormArray<std::string>& types, FormArray<std::string>& labels,
                 FormArray<int32_t>& labelRows, FormArray<int32_t>& labelCols, FormArray<std::string>& values);
