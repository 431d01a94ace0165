// The two input helpers of the shell's own screens: the main menu's list (entries that the
// cursor skips, a click on the window's accept glyph) and a one-key reader that returns the
// key as text.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace shellui {

// The menu list inside a window: entries beginning "%" are drawn dim and skipped. Returns the
// chosen entry (0 when left without one); keyText := the key text that ended it (the accept
// glyph for a click on the window's button); mouse := TRUE when a click ended it.
int32_t PickMenu(const std::vector<std::string>& entries, int32_t top, int32_t left,
                 int32_t bottom, int32_t right, int32_t normalAttr, int32_t highAttr,
                 int32_t width, std::string& keyText, int32_t& mouse);
// Waits for one key or click and returns it as text (a plain key its character, an extended
// key NUL + scan code, a click the character under the pointer).
std::string WaitKeyText();

}  // namespace shellui
