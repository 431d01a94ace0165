// Strikeouts (see strikeouts.h): the out, the strikeout credits and the catcher's putout, the
// call of the play, and the third strike that gets away with the bases empty. Chances are
// single precision; the variant of the call is drawn only while the play is told.
#include "game/strikeouts.h"

#include <string>

#include "common/display.h"
#include "common/game_state.h"
#include "common/random.h"
#include "common/tallies.h"
#include "common/team_tables.h"
#include "common/text.h"
#include "common/truth.h"
#include "model/messages.h"
#include "model/model.h"
#include "model/ratings.h"
#include "toolkit/format.h"
#include "toolkit/sounds.h"

namespace {

// The catcher's putout, by his roster reference, at position 2.
void CatcherPutout(int32_t delta) {
  const int32_t catcher = FielderAt(2);
  const int32_t ref = Teams.RefPtr[catcher][Sit.id];
  Tally.PosPO[ref][Sit.id][2] = static_cast<uint8_t>(Tally.PosPO[ref][Sit.id][2] + delta);
}

// A pitcher's hand is compared upper-cased.
bool PitcherIsLefty() { return EqualsUpper(Teams.Hand[Sit.ip][Sit.id], "L"); }

// The league's walks per batter faced; the built-in default stands in for a missing figure so
// that odd league data never divides by zero.
float LeagueWalkRate(int32_t team) {
  const float rate = Teams.LgBBRate[team];
  return rate > 0.0f ? rate : 0.0815f;
}

// The strikeout's sound: the strikeout call for the first variant, the walk sound for the second.
void StrikeOutSound(bool walkSound) {
  if (walkSound)
    WavWalk();
  else
    WavStrikeOut();
}

}  // namespace

void StrikeOut() {
  const int32_t it = Sit.it;
  const int32_t id = Sit.id;
  const int32_t ip = Sit.ip;
  const int32_t ref = Sit.Ref;
  const bool showText = Disp.DelayLevel > 0;

  // The out and the credits.
  ++Sit.Outs;
  ++Tally.BatSO[ref][it];
  if (PitcherIsLefty())
    ++Tally.BatSOvL[ref][it];
  else
    ++Tally.BatSOvR[ref][it];
  ++Tally.PitOuts[ip][id];
  ++Tally.PitSO[ip][id];
  CatcherPutout(1);

  // The call of the play.
  if (showText) {
    if (Flags.HitAndRun != FalseVal) {
      AddComment(it, "Swing and a miss!");
      AddComment(it, "Struck him out!");
      StrikeOutSound(false);
    } else {
      const std::string v = PadZero(std::to_string(RandInt(2)), 2);
      MsgLine("19", "0", "1", v, Sit.BatterSlot, it, 0, 0);
      MsgLine("19", "0", "2", v, Sit.BatterSlot, it, 0, 0);
      StrikeOutSound(v != "01");
    }
  }
  Sit.PlayCode.assign(1, 'K');  // not = "K": GCC 12 at -O2 warns falsely on that form

  // With the bases empty the third strike may get away from the catcher.
  if (Sit.RunnerOn1 != 0 || Sit.RunnerOn2 != 0 || Sit.RunnerOn3 != 0) return;
  const float r = RND();
  const float faced = BattersFaced(Teams.DatAbIp[ip][id], Teams.DatH[ip][id],
                                   Teams.DatBB[ip][id], Teams.DatSO[ip][id]);
  const float walkRate = faced > 0.0f ? static_cast<float>(Teams.DatBB[ip][id]) / faced : 0.0f;
  const float wildChance = 0.017f / 9.0f * walkRate / LeagueWalkRate(id);
  bool wildPitch = false;
  if (r < wildChance) {
    wildPitch = true;
    Tally.WPList[id] += PadZero(std::to_string(ip), 2);
    Sit.PlayCode += "-DTS WP";
  } else {
    // A fielding rating lies between 0 and 1, so the passed-ball chance is at most 0.03: past
    // wildChance + 0.03 the catcher's rating need not be asked.
    if (!(r < wildChance + 0.03f)) return;
    const int32_t catcher = FielderAt(2);
    const float passedChance = 0.03f * (1.0f - FieldRating(catcher));
    if (!(r < wildChance + passedChance)) return;
    Tally.PBList[id] += PadZero(std::to_string(Teams.RefPtr[catcher][id]), 2);
    Sit.PlayCode += "-DTS PB";
  }

  // The batter reaches first: the out and the putout are taken back, the strikeout stays.
  --Sit.Outs;
  --Tally.PitOuts[ip][id];
  CatcherPutout(-1);
  if (showText) {
    AddComment(id, "The ball gets away!");
    AddComment(it, "And the batter is going to be safe at first!");
    AddComment(id, wildPitch ? "Score that one a 'wild pitch'" : "Score that one a 'passed ball'");
  }
  Sit.RunnerOn1 = Sit.BatterSlot;
  Sit.RespPitcher[Sit.BatterSlot] = -ip;
}
