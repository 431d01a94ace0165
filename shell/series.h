// Series replay: the series file (one option string per entry), the game count of a whole
// series, the start of a series run and the reading of each next entry after a game.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "shell/program_entry.h"

// The series file held for the length of a run: its lines and the next one to read.
struct SeriesFileState {
  int32_t Open = 0;                 // TrueVal while a run holds the file
  std::vector<std::string> Lines;   // the file's lines as read at the start of the run
  size_t NextLine = 0;              // index of the next line to read

  bool operator==(const SeriesFileState&) const = default;
};
extern SeriesFileState SeriesFile;

// The number of games of the whole series DataPath + SerName (0 when it cannot be read).
int32_t CountSerGames();
// Starts a series run: GamesToPlay, the rotation table emptied, the file opened and its first
// line applied as it stands; a blank first line names no game, so the first line that is not
// blank is applied after it.
// False when the file cannot be read.
bool StartSeriesRun();
// After an entry's games: reads lines until one is not blank and applies it; false (and the
// file closed) when only blank lines were left.
bool NextSeriesEntry();
// Releases the series file.
void CloseSeriesFile();

// The "E" choice of the main menu: a series file picked, the rotation method, the two rule
// questions and the run started. Returns GameSetupKnown when the run starts with a line that
// names both teams, MenuLoop when cancelled (or the first entry names no game).
ShellStep SeriesChoice();

// The switches a series or schedule run starts with (the more-options form), the league
// normalisation, a fresh screen, the display off for unattended-speed play, and the computer on
// both sides.
void StartRunSwitches();

