// The one reset of the managers' own state: the pinch-hitter candidates, the starting-lineup
// snapshot and what the computer manager's error report shows of its latest call.
#pragma once

void ResetManagersState();
