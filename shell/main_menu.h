// The main menu and its loop: each pass restores a clean screen and clean run tables, shows the
// menu and carries out the choice; also the two steps that lead back to it, AbortLoad and
// AskMainMenu, and the editing of the configuration file.
#pragma once
#include <string>

#include "shell/program_entry.h"

// Shows the menu and returns one of "M", "T", "S", "E", "A", "F", "P", "Q".
std::string MainMenu();
// One pass of the menu loop; returns the next step.
ShellStep MenuLoop();
// "P": the configuration file in the text editor; true when the user wants the changes applied.
bool EditConfigFile();
// Saves an open statistics set, then AskMainMenu.
ShellStep AbortLoad();
// " Return to Main Menu? [y/N]   ": "Y" resets the run and gives the menu, else the program ends.
ShellStep AskMainMenu();
