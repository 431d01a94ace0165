// The start-of-game platoon: a regular who bats from the side the opposing starter throws from
// sits for his platoon partner on the bench.
#pragma once

// The platoon swaps of both teams against the other team's starting pitcher.
void SetupPlatoon();
