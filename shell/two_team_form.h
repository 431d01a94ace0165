// The option forms of a run: the two-team "Simulation Options" form, the "Default Pitching
// Rotation Method" form of a schedule or series start, and the "Play again with same teams?"
// form of the game-over menu.
#pragma once
#include <cstdint>

#include "toolkit/forms.h"

// Draws the "Simulation Options" window and loads its eight fields with their first values.
void TwoTeamForm(int32_t top, int32_t& count, FormArray<int32_t>& lengths, FormArray<int32_t>& inputRows,
                 FormArray<int32_t>& inputCols, FormArray<std::string>& types,
                 FormArray<std::string>& labels, FormArray<int32_t>& labelRows,
                 FormArray<int32_t>& labelCols, FormArray<std::string>& values);
// Runs the form until every field passes its check.
void TwoTeamInput(int32_t count, int32_t& startField, FormArray<int32_t>& lengths,
                  FormArray<int32_t>& inputRows, FormArray<int32_t>& inputCols,
                  FormArray<std::string>& types, FormArray<std::string>& labels,
                  FormArray<int32_t>& labelRows, FormArray<int32_t>& labelCols,
                  FormArray<std::string>& values);
// The rotation form: sets RotMethod ("S5", "R4" ...; empty when aborted with F3) and SpotStarters.
void RotationMethod(int32_t& count, FormArray<int32_t>& lengths, FormArray<int32_t>& inputRows,
                    FormArray<int32_t>& inputCols, FormArray<std::string>& types,
                    FormArray<std::string>& labels, FormArray<int32_t>& labelRows,
                    FormArray<int32_t>& labelCols, FormArray<std::string>& values);
// "Play again with same teams? [y/N] ": exitKey F3 when cancelled, else values[1] is "Y" or "N".
void SameTeams(int32_t& exitKey, int32_t& count, FormArray<int32_t>& lengths,
               FormArray<int32_t>& inputRows, FormArray<int32_t>& inputCols,
               FormArray<std::string>& types, FormArray<std::string>& labels,
               FormArray<int32_t>& labelRows, FormArray<int32_t>& labelCols,
               FormArray<std::string>& values);

// The first field of the two-team form whose value fails its check (0 when all pass): a game
// count above 0, "Y", "N", "C" or "F" for the batting orders, "Y" or "N" for the others.
int32_t FirstBadTwoTeamField(const FormArray<std::string>& values);
