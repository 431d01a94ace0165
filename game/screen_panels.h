// The game screen's panels as the driver and the play engine call them: the status and
// statistics panels, the batting orders and line score, the field diagram with fielders and
// runners. With the game screen off they draw nothing; ShowPlayerStats still renews the CurSim*
// figures.
#pragma once
#include "game/field_diagram.h"
#include "game/lineup_panels.h"
#include "game/status_panels.h"
