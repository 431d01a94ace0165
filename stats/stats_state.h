// The one reset of the statistics' own state: the copy target of the box-score and score-card
// windows, the box-score work file, the standings screen's memory and the held statistics set
// (its lock, staged member files and installed members). (The set's tables are shared state of
// common/.)
#pragma once

void ResetStatsState();
