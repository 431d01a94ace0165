// The status and statistics panels of the game screen: the game number of a run, the
// normalisation label and the pitcher's and batter's statistics lines. ShowPlayerStats renews
// the batter's replayed-season figures (CurSimAB, CurSimH, CurSimHR) even with the screen off.
#pragma once

void ShowGameOf();
void ShowNorm();
void ShowPlayerStats();
