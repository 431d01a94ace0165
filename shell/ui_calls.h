// The input helper of the shell's own screens: a one-key reader that returns the key as text.
// (Lists go through the toolkit's PickFrList.)
#pragma once
#include <cstdint>
#include <string>

namespace shellui {

// Waits for one key or click and returns it as text (a plain key its character, an extended
// key NUL + scan code, a click the character under the pointer).
std::string WaitKeyText();

}  // namespace shellui
