// The teams-picked branch of the game set-up for a two-team run from the menu: the two-pane
// team picker (folders and team files), loading the two picked teams, and the pre-game steps
// (starters, the two-team options form, the rules, the start snapshot) before the game driver.
#pragma once
#include <string>

#include "shell/program_entry.h"

// The picked teams' files and the folders they were picked in (teams 1 and 2; 0 unused).
struct PickedTeams {
  std::string TeamDir[3];

  bool operator==(const PickedTeams&) const = default;
};
extern PickedTeams Picked;

// The entry steps of the game set-up for the teams picked from the menu (tables cleared, the
// park photograph reset), then the team picker: the visitor, then the home team. Returns
// LoadPickedTeams when both are picked, MenuLoop when the user cancels.
ShellStep PickTeams();
// Loads the two picked team files (each from the folder it was picked in), then the pre-game
// steps; AbortLoad when a file fails to load.
ShellStep LoadPickedTeams();
// Starters, the two-team options form and the rules, the snapshot and the run's switches;
// returns PlayGame.
ShellStep PickedPreGame();
