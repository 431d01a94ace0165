// Stolen bases: STEAL plays one attempt before the pitch (second or third by one runner, the
// double steal, the steal of home), with caught stealing and the catcher's throwing error. A
// steal never completes the plate appearance: it takes the batter's at-bat back.
#pragma once

// One stolen-base attempt by the lead runner (the pre-pitch phase has counted the attempt).
void STEAL();
