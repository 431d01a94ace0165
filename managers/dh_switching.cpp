// Designated-hitter switching (see dh_switching.h). Team files put the designated hitter on
// the first bench line; every move goes through SwitchPlayers.
#include "managers/dh_switching.h"

#include <string>

#include "common/team_tables.h"
#include "common/truth.h"
#include "model/model.h"
#include "managers/pitching_changes.h"
#include "toolkit/windows.h"

namespace {

bool RealPlayer(int32_t slot, int32_t team) { return Teams.PlayerName[slot][team] > "A"; }

bool RealDH(int32_t slot, int32_t team) { return Teams.PosCode[slot][team] == 10 && RealPlayer(slot, team); }

bool ValidTeam(int32_t team) { return team >= 1 && team <= 2; }

int32_t FirstBench(int32_t team) { return Teams.StaffEnd[team] + 1; }

}  // namespace

void SwitchToDH(int32_t team) {
  if (!ValidTeam(team)) return;
  for (int32_t s = 1; s <= 9; ++s)
    if (RealDH(s, team)) return;
  // A roster without a bench has nobody to bat in the pitcher's place: the pitcher bats, and
  // the order stays as it is rather than sending an empty line up as designated hitter.
  const int32_t bench = FirstBench(team);
  if (bench < 10 || bench > MaxPlayerSlot || !RealPlayer(bench, team)) return;
  // The ninth hitter (the pitcher's place) moves up to fifth; fifth to eighth move down one.
  for (int32_t s = 8; s >= 5; --s) SwitchPlayers(s, s + 1, team);
  int32_t k = 0;
  for (int32_t s = 1; s <= 9 && k == 0; ++s)
    if (Teams.PosCode[s][team] == 1) k = s;
  if (k == 0) {
    ErrorBox("No Pitcher Found in .DAT");
    return;
  }
  SwitchPlayers(k, bench, team);
  Teams.PosCode[k][team] = 10;
  // The pitcher's batting line leaves the roster: moved to the end, then cleared.
  for (int32_t s = bench; s < MaxPlayerSlot; ++s) SwitchPlayers(s, s + 1, team);
  Teams.PosCode[MaxPlayerSlot][team] = 0;
  Teams.PlayerName[MaxPlayerSlot][team] = std::string(18, ' ');
  for (int32_t j = 1; j <= 4; ++j) {
    Teams.PlayPos[j][MaxPlayerSlot][team] = 0;
    Teams.PlayPosG[j][MaxPlayerSlot][team] = 0;
  }
}

void SwitchToNoDH(int32_t team) {
  if (!ValidTeam(team)) return;
  int32_t dh = 0, pitcher = 0;
  for (int32_t s = 1; s <= 9; ++s) {
    if (RealDH(s, team)) dh = s;
    if (Teams.PosCode[s][team] == 1) pitcher = s;
  }
  const int32_t bench = FirstBench(team);
  if (dh != 0 && bench >= 10 && bench <= MaxPlayerSlot) {
    // A full roster has no empty last slot to open the bench with: the player there would be
    // pushed off the roster, so the designated hitter keeps his place and the pitcher does not
    // bat.
    if (RealPlayer(MaxPlayerSlot, team)) return;
    // Room at the head of the bench, the designated hitter back there as an outfielder, and
    // the hitters after him up one place so that the pitcher bats ninth.
    for (int32_t s = MaxPlayerSlot - 1; s >= bench; --s) SwitchPlayers(s, s + 1, team);
    SwitchPlayers(dh, bench, team);
    Teams.PosCode[bench][team] = 7;
    for (int32_t s = dh + 1; s <= 9; ++s) SwitchPlayers(s, s - 1, team);
    pitcher = 9;
  }
  if (pitcher == 0) pitcher = 9;
  MovePitcherIn(pitcher, team);
}
