// The teams-picked branch of the game set-up for a manual game or a two-team run from the menu
// (and a manual game named on the command line): the two-pane team picker (folders and team
// files), loading the two picked teams, and the pre-game steps before the game driver.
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
// The pre-game steps, also of a further game with the same teams: the starters (the person's
// pick in a manual game, the person's rotation in a two-team run), the rules (the questions of
// a manual game, the two-team options form), the lineup screens of the sides a person manages,
// the snapshot, the preferences or more-simulation-options form and, when a person manages a
// side, the start window. Returns PlayGame; TeamPicker (MenuLoop for a game named on the
// command line) when the person chose no starter.
ShellStep PickedPreGame();
