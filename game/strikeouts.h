// Strikeouts: counts and credits the strikeout, tells it, and lets a third strike with the bases
// empty get away as a wild pitch or passed ball (the batter reaches first, the out is undone).
#pragma once

// Records the strikeout of the current batter by the current pitcher.
void StrikeOut();
