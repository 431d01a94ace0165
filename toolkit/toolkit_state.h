// The one reset of the toolkit's own state: the screen stack and any batch copy, the shared
// form arrays and click mode, and the picture window's open text holes.
#pragma once

void ResetToolkitState();
