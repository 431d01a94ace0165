// Game set-up for two named team files: load both teams, install the starters and lineups and
// set the game's rules and switches, ready for PlayGame.
#pragma once
#include <string>

// Load the visitor's and the home team's files and prepare the first game. False when a team
// file could not be loaded (its alert has been shown); the games are then abandoned.
bool GameSetup(const std::string& visitorFile, const std::string& homeFile);
// Prepare a further game with the same teams already loaded.
void PreGame();
