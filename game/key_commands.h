// The input step of a computer-managed pass (KeyCommands, declared with the driver's steps in
// game/driver_steps.h) and the standings mode it switches.
#pragma once

// The "T" key at quick play: the game screen off (the standings shown instead) or back on.
// Refused with a pop-up while the display is on and a run pauses after games or dates.
void StandingsMode();
