// The status and statistics panels of the game screen: the game number of a run, the
// normalisation label and the pitcher's and batter's statistics lines. ShowPlayerStats renews
// the batter's replayed-season figures (CurSimAB, CurSimH, CurSimHR) even with the screen off.
#pragma once

#include <cstdint>

#include "common/display.h"
#include "common/game_state.h"
#include "common/settings.h"
#include "common/truth.h"

void ShowGameOf();
void ShowNorm();
// The panels drawn (with the display on) and the replayed-season figures renewed (with a
// statistics set) for the teams at bat and in the field.
void RenewPlayerStats(bool withSim, int32_t it, int32_t id);
// Asked at every pass: quick play without a statistics set only zeroes the batter's figures,
// here in the caller.
inline void ShowPlayerStats() {
  const bool withSim = IsSetText(Cfg.StatSetName);
  const int32_t it = Sit.it, id = Sit.id;
  if (it < 1 || it > 2 || id < 1 || id > 2) return;
  if (withSim || Disp.DisplayOn) {
    RenewPlayerStats(withSim, it, id);
    return;
  }
  Sit.CurSimAB = Sit.CurSimH = Sit.CurSimHR = 0;
}
