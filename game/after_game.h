// The key reading and the report keys shared by the menus after the game (the game-over and
// end-of-run menus themselves are steps of the driver, declared in game/driver_steps.h).
#pragma once
#include <cstdint>

// AfterGameKey's answer when nobody can answer the menu (a headless run with no key left).
constexpr int32_t NoKeyAtAll = -1000;

// One key of an after-game menu: typed letters upper-cased, a press on the menu bar (the
// console's last row) as the letter under the pointer after blinking it, 0 for any other
// click, minus the scan code for an extended key.
int32_t AfterGameKey();

// The report keys of both menus: "B" box score, "C" score card, "R" standings, "S" statistics
// report, "D" documentation. False when the key is none of them.
bool AfterGameReport(int32_t key);

// The diagnostic tally screen between a finished run and its end-of-run menu (a "/DEBUG" run
// only): the counters drawn, one key, the screen cleared.
void TallyScreen();
// The counters of the tally screen drawn on a cleared screen; rows below the console's last
// one are left out.
void DrawTallies();
