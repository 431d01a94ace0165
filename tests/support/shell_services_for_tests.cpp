// The test programs above the toolkit run the game with the shell's services in, as the
// program does from its start-up, and begin every test from the whole program's reset.
#include "shell/program_state.h"
#include "shell/shell_services.h"

extern void (*ProgramReset)();

namespace {
const bool installed = (InstallShellServices(), ProgramReset = &ResetProgramState, true);
}  // namespace
