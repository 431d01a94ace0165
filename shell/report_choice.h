// The main menu's "Statistics Reports": a statistics set picked from the write path and its
// report written and shown.
#pragma once

#include "shell/program_entry.h"

// Always goes back to the main menu.
ShellStep StatReportChoice();
