// The one reset of the toolkit's own state: the screen stack and any batch copy, the shared
// form arrays and click mode, the picture window, the pickers, the file browser's folder and
// list, and the line-score hook of list dumps (the shell installs it again at start-up).
#pragma once

void ResetToolkitState();
