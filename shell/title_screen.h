// The title screen: a framed box with the field outline, the large logo, "S I M U L A T O R" and
// the version; waits for one key.
#pragma once
#include <string>

// Draws the title screen and waits for one key; key := the key, upper-cased (an extended key
// as its two-character key text).
void LogoScreen(std::string& key);
