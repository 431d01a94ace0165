// The reset of common/'s shared state: every global table struct of common/ is re-created with
// its fixed index ranges. The program reset (shell/program_state.h) calls it first, then each
// other folder's own reset; start-up and every test begin from it.
#pragma once

void ResetSharedState();
