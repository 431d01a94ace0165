// The managed-team list: team files whose games the user manages in a schedule or series run.
// Names are kept upper-cased without their extension.
#pragma once
#include <cstdint>
#include <string>

// TrueVal when the team file name (extension cut, upper-cased) is in the list.
int32_t IsManagedTeam(const std::string& fileName);
// Adds the team (nothing when the list is full or the name is empty).
void AddManaged(const std::string& fileName);
// Removes the team when it is in the list.
void DelManaged(const std::string& fileName);
