// The managed-team list: team files whose games the user manages in a schedule or series run.
// Names are kept as given, cut before their first "." and blank-padded to 8; they compare
// exactly, case counting.
#pragma once
#include <cstdint>
#include <string>

// TrueVal when the team file name (extension cut, trailing blanks removed) is in the list.
int32_t IsManagedTeam(const std::string& fileName);
// Appends the team (nothing when the list is full or the name is empty); it does not look for
// the name in the list, which its caller does.
void AddManaged(const std::string& fileName);
// Removes the team when it is in the list.
void DelManaged(const std::string& fileName);
