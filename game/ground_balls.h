// Ground balls fielded cleanly: the out at first, force plays, double plays, the fielder's
// choice at the plate, the runner on third who breaks or holds, the dropped throws and the wild
// relay, with the scorebook notation and the fielding credits. Fielding errors on the grounder
// itself are charged by OUTorERR before it gets here.
#pragma once
#include <cstdint>

// Resolves the ground ball fielded by the fielder at WhoAtPos (1..6); PlayCode holds that
// position's digit on entry. The caller adds one out to the pitcher afterwards.
void Ground();
// The same when the caller has already found the fielder's roster slot (FielderAt(WhoAtPos)).
void Ground(int32_t fielderSlot);
