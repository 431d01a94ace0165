// The one reset of the game folder's own state (see engine_state.h).
#include "game/engine_state.h"

#include "game/bunts.h"
#include "game/driver.h"
#include "game/driver_steps.h"

void ResetEngineState() {
  LastBunt = BuntWork{};
  Progress = RunProgress{};
  ForgetPrePitchRates();
}
