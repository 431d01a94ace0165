// The input step of a pass. With both sides computer-managed nothing is asked of the user:
// the pass goes straight on to the computer manager. The strategy menus of a human side are
// drawn by their own screens.
#include "game/driver_steps.h"

PassStep KeyCommands() { return PassStep::Managing; }
