// The start-of-game platoon (see platoon.h): partners share a platoon code; the bench partner
// must bat from the other side and be able to play the regular's position.
#include "managers/platoon.h"

#include <algorithm>
#include <string>

#include "common/tallies.h"
#include "common/team_tables.h"
#include "common/text.h"
#include "common/truth.h"
#include "model/model.h"

namespace {

bool Blank(const std::string& code) {
  for (const char c : code)
    if (c != ' ') return false;
  return true;
}

bool CanCover(int32_t bench, int32_t position, int32_t team) {
  if (Teams.PlayPos[1][bench][team] > 0) return CanPlayPos(position, bench, team) != FalseVal;
  return FitsByPosCode(position, Teams.PosCode[bench][team]);
}

void PlatoonTeam(int32_t team) {
  const int32_t other = 3 - team;
  const int32_t starter = Tally.iyp[1][other];
  if (starter < 1 || starter > MaxPlayerSlot) return;
  const std::string throws = Upper(Teams.Hand[starter][other]);
  const int32_t pitcher = Tally.CurPitcher[team];
  const int32_t benchFrom = Teams.StaffEnd[team] + 1;
  // The own starter's name is read in place: the swaps below move only batting and bench slots,
  // so a staff pitcher's name stays where it is; a starter in one of those slots is copied.
  static const std::string none;
  const bool inPlace = pitcher > 9 && pitcher <= MaxPlayerSlot && pitcher < benchFrom;
  const std::string ownCopy = !inPlace && pitcher >= 1 && pitcher <= MaxPlayerSlot ? Teams.PlayerName[pitcher][team] : none;
  const std::string& ownPitcher = inPlace ? Teams.PlayerName[pitcher][team] : ownCopy;
  for (int32_t i = 1; i <= 9; ++i) {
    if (Teams.PosCode[i][team] == 1 || Blank(Teams.PlatoonCode[i][team])) continue;
    if (Teams.Hand[i][team] != throws) continue;
    const std::string code = Teams.PlatoonCode[i][team];
    const int32_t position = Teams.PosCode[i][team];
    // Every partner who passes is swapped in in turn, so the last one on the bench plays.
    for (int32_t c = std::max(benchFrom, 1); c <= MaxPlayerSlot; ++c) {
      if (Teams.PlatoonCode[c][team] != code || Teams.Hand[c][team] == throws) continue;
      if (!CanCover(c, position, team) || Teams.PlayerName[c][team] == ownPitcher) continue;
      SwitchPlayers(i, c, team);
      Teams.PosCode[i][team] = position;
    }
  }
}

}  // namespace

void SetupPlatoon() {
  for (int32_t team = 1; team <= 2; ++team) PlatoonTeam(team);
}
