// The one reset of the game folder's own state: what the bunt's error report shows, when the
// quiet run last drew its progress line and the rates the pre-pitch phase keeps. (The game
// situation, the tallies and the team tables are shared state of common/.)
#pragma once

void ResetEngineState();
