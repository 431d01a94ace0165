// The resets of the shell's own state and of the whole program: each folder resets its own
// globals, and the program reset calls every folder's reset, bottom layer first.
#pragma once

// The option words of the latest option string, the picked teams' folders, the series file of
// the run and the managed sides of the coming game.
void ResetShellState();
// Every global of the program as a fresh start makes it.
void ResetProgramState();
