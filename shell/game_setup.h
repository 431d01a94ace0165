// Game set-up for two teams known in advance (named on the command line, a series line or a
// schedule slot): both teams loaded, the computer's starters, lineups and batting orders, the
// designated-hitter, automatic-runner and platoon rules, ready for PlayGame.
#pragma once
#include <cstdint>
#include <string>

// Teams of the coming game that the user manages in this run (teams 1 and 2).
extern int32_t InManagedList[3];

// Load the visitor's and the home team's files and prepare the first game. False when a team
// file could not be loaded (its alert has been shown); the games are then abandoned.
bool GameSetup(const std::string& visitorFile, const std::string& homeFile);
// Prepare a further game with the same teams already loaded: the starting lineups restored,
// fresh tallies, then the same starters, lineup and rule steps as the first game.
void PreGame();
// The computer's lineup, rule and batting-order steps of a game whose starters are set:
// AUTOLINEUP by AutoLineupFlag, SetDH, SetAutoRunner, SetupPlatoon, AdjustBO by OptBatOrder.
void ComputerLineups();
// The lineup screen of a side a person manages before a game, then the question of defensive
// positioning (F3 there goes back to the lineup screen) and, on "Y", the positioning dialog.
void PreGameLineup(int32_t team);
