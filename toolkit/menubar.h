// The menu bar on the console's bottom row: the keys of the game screen and of the after-game
// menus, the run mode and the program's short name and version.
#pragma once
#include <cstdint>

// kind >= 1: the after-game bar; kind <= 0: the in-game bar for the current managers.
void PutMenuBar(int32_t kind);
