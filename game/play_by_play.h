// The play-by-play panel of the game screen: the comment lines of the play shown three at a
// time at the game's pace, and handed to the announcer when the spoken play-by-play is on.
#pragma once

// Shows the comment lines of the play in the play-by-play panel, three at a time, paced by the
// delay level; starts the announcer for each line when the spoken play-by-play is on.
void PrintPBP(bool pause, bool flash);
