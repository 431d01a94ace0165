// The defensive positioning dialog: a person swaps the fielding positions of two batting slots
// of his team's lineup (a swap that makes a staff pitcher the pitcher makes him the team's
// current pitcher), and the yes/no question that leads to it before a game.
#pragma once
#include <cstdint>
#include <string>

#include "toolkit/forms.h"

// Shows the team's lineup with every player's fielding record and takes pairs of slot numbers
// until the person leaves with both numbers blank. topOffset is added to every row.
void DefDialog(int32_t topOffset, int32_t team);

// "Want to change defensive positioning? [y/N] " in the caller's form arrays; count comes
// back 1, the answer "Y" or "N" in values[1], exitKey the key that ended the form (F3 when the
// person cancelled).
void DefDialogAsk(int32_t& exitKey, int32_t& count, FormArray<int32_t>& lengths, FormArray<int32_t>& inputRows,
                  FormArray<int32_t>& inputCols, FormArray<std::string>& types, FormArray<std::string>& labels,
                  FormArray<int32_t>& labelRows, FormArray<int32_t>& labelCols, FormArray<std::string>& values);
