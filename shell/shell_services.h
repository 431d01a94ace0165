// The shell's side of the game driver's host interface (game/shell_host.h).
#pragma once

// Installs the shell's services for the game driver; the program does it at start-up.
void InstallShellServices();
