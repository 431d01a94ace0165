// The one reset of the statistics' own state: the copy target of the box-score and score-card
// windows and the standings screen's memory. (The statistics set itself is shared state of
// common/.)
#pragma once

void ResetStatsState();
