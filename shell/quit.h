// Quitting during a game, the reset after a run, the program's exit and handing both sides to
// the computer manager.
#pragma once

// The quit key during a game: ends the program, returns to the main menu (both by ShellJump),
// marks the run to stop after this game, or returns and the game goes on.
void QuitGame();
// Back to a clean main-menu state: files closed, run flags and counters zeroed, the run's names
// emptied, the per-run tables emptied.
void ResetSession();
// Closes every file, restores the console colours and ends the program (throws ShellJump Exit).
[[noreturn]] void ExitProgram();
// The computer manages both sides.
void BothComputer();
// The closing part of ExitProgram without the jump (for the entry's own end).
void CloseAllAndRestore();
