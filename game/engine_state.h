// The one reset of the game folder's own state: what the bunt's error report shows and when
// the quiet run last drew its progress line. (The game situation, the tallies and the team
// tables are shared state of common/.)
#pragma once

void ResetEngineState();
