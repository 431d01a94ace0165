// The "Statistics Recording" form shown before a game or a run: the statistics set and the
// line-score, box-score, score-card and StarBox files that will record it, each with a flag
// that clears the existing file. The callers load the chosen set afterwards (LoadStats).
#pragma once
#include <cstdint>
#include <string>

#include "toolkit/forms.h"

// Draws the window and its notes, loads the form into the caller's arrays (count = 12) and
// sets the initial values from the settings.
void StatRecForm(int32_t& count, FormArray<int32_t>& lengths, FormArray<int32_t>& inputRows,
                 FormArray<int32_t>& inputCols, FormArray<std::string>& types,
                 FormArray<std::string>& labels, FormArray<int32_t>& labelRows,
                 FormArray<int32_t>& labelCols, FormArray<std::string>& values);

// Runs the form until it is accepted or cancelled. exitKey = KeyF3 when cancelled (nothing is
// stored), else the accepting key; after acceptance the five names are stored in the settings
// and the files marked for clearing are deleted. Callers pass startField 3.
void StatSetup(int32_t& exitKey, int32_t count, int32_t& startField, FormArray<int32_t>& lengths,
               FormArray<int32_t>& inputRows, FormArray<int32_t>& inputCols,
               FormArray<std::string>& types, FormArray<std::string>& labels,
               FormArray<int32_t>& labelRows, FormArray<int32_t>& labelCols,
               FormArray<std::string>& values);
