// The shell's reset and the one program reset (see program_state.h).
#include "shell/program_state.h"

#include "common/state.h"
#include "common/truth.h"
#include "game/engine_state.h"
#include "managers/managers_state.h"
#include "shell/game_setup.h"
#include "shell/option_strings.h"
#include "shell/series.h"
#include "shell/team_picker.h"
#include "stats/stats_state.h"
#include "toolkit/toolkit_state.h"

void ResetShellState() {
  // Assigning a freshly built value puts every member back to its declared default, so a field
  // added to one of these structs needs no line here.
  Opt = OptionWords{};
  Picked = PickedTeams{};
  SeriesFile = SeriesFileState{};
  for (int32_t& managed : InManagedList) managed = FalseVal;
}

// Holds no state itself: a new global returns to its starting value only if one of these resets
// covers it.
void ResetProgramState() {
  ResetSharedState();
  ResetToolkitState();
  ResetStatsState();
  ResetManagersState();
  ResetEngineState();
  ResetShellState();
}
