// The one reset of the program's shared state: every global table struct of common/ is
// re-created with its fixed index ranges. Start-up and every test begin from it.
#pragma once

void ResetSharedState();
