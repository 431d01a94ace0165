// The menus after a game. Without a person at the keyboard (both sides computer-managed) the
// game-over menu and the end-of-run menu go back to the main menu; the end of a run zeroes
// the run's diagnostic counters after they could have been shown.
#include "game/driver_steps.h"
#include "game/tallies.h"

AfterGame GameOverMenu() { return AfterGame::MainMenu; }

AfterGame EndOfRun() {
  ResetGameTallies();
  return AfterGame::MainMenu;
}
