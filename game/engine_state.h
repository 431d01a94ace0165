// The one reset of the game folder's own state: what the bunt's error report shows. (The game
// situation, the tallies and the team tables are shared state of common/.)
#pragma once

void ResetEngineState();
