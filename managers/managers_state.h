// The one reset of the managers' own state: the pinch-hitter candidates, the starting-lineup
// snapshot, what the computer manager's error report shows of its latest call and the person's
// strategy panels.
#pragma once

void ResetManagersState();
