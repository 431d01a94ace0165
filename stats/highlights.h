// Highlights of the season and of the game in progress.
#pragma once

#include <cstdint>
#include <string>

// Store the highlight "<player's full name>,<text>" of the player of the team by roster
// reference (nothing for a player outside the tables).
void HighlightLine(int32_t team, int32_t reference, const std::string& text);
// Store a highlight in the season list (at most 400) and among the game's first five.
void AddHighlight(const std::string& text);
