// The "More Simulation Options" form of computer-managed runs (a two-team run, a schedule or a
// series run): cross-era normalisation, focusing, the pauses, the delay and, outside two-team
// runs, the computer's lineup and batting-order choice for both teams.
#pragma once
#include <cstdint>
#include <string>

#include "toolkit/forms.h"

// Runs the form at the given top row (6 before a two-team run, 8 at a schedule or series
// start); count comes back 5 in a two-team run, 7 otherwise. F3 leaves every setting alone.
void MoreSimOptions(int32_t top, int32_t& count, FormArray<int32_t>& lengths, FormArray<int32_t>& inputRows,
                    FormArray<int32_t>& inputCols, FormArray<std::string>& types, FormArray<std::string>& labels,
                    FormArray<int32_t>& labelRows, FormArray<int32_t>& labelCols, FormArray<std::string>& values);

// A cross-era normalisation answer (trailing blanks ignored): none, "H", "V", "B", or a
// four-digit year followed by a league letter "A" to "Z".
bool ValidNormCode(const std::string& value);
