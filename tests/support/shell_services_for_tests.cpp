// The test programs above the toolkit run the game with the shell's services in, as the
// program does from its start-up.
#include "shell/shell_services.h"

namespace {
const bool installed = (InstallShellServices(), true);
}  // namespace
