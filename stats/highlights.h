// Highlights of the season and of the game in progress.
#pragma once

// Build a highlight from the player (Sit.Ref, Sit.it) and Season.HighlightText, and store it.
void HighlightLine();
// Store Season.HighlightText in the season list (at most 400) and the game's first five.
void AddHighlight();
