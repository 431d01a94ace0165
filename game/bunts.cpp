// Bunts (see bunts.h): the fielder by the pass's die, the pitch-out, the bunt for a hit, the
// bunt out, the batter's bunting skill, the squeeze and the sacrifice with the defence's answers
// (lead runner forced, bunt popped up, runner out at the plate). Chances are single precision.
#include "game/bunts.h"

#include <algorithm>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/display.h"
#include "common/game_state.h"
#include "common/random.h"
#include "common/tallies.h"
#include "common/team_tables.h"
#include "common/text.h"
#include "common/truth.h"
#include "model/messages.h"
#include "model/model.h"
#include "game/play_checks.h"
#include "game/runners.h"
#include "model/tallies.h"
#include "platform/console.h"
#include "platform/input.h"
#include "toolkit/sounds.h"
#include "toolkit/windows.h"

BuntWork LastBunt;

namespace {

using play::CheckBattingSlot;
using play::CheckPosition;
using play::CheckSlot;
using play::CheckTeam;
using play::FieldRef;
using play::Talking;

// Bunt-for-a-hit chances by the batter's speed (below 4, 4-6, 7-8, 9 and up): the first figure
// alone with the bases empty, the first less the second with runners on.
constexpr float BuntHitBase[5] = {0.0f, 0.13f, 0.18f, 0.23f, 0.28f};
constexpr float BuntHitCharged[5] = {0.0f, 0.11f, 0.13f, 0.15f, 0.17f};


void Line(const char* c, const char* p, const char* s, const char* d, int32_t slot, int32_t team) {
  MsgLine(c, p, s, d, slot, team, 0, 0);
}
void Comment(int32_t team, const char* text) {
  if (Talking()) AddComment(team, std::string(text));
}

void Putout(int32_t position) {
  CheckPosition(position);
  ++Tally.PosPO[FieldRef(FielderAt(position))][Sit.id][position];
}
void Assist(int32_t position) {
  CheckPosition(position);
  ++Tally.PosA[FieldRef(FielderAt(position))][Sit.id][position];
}

// The out the bunt costs the batting side, charged to the pitcher.
void BuntOutCharged() {
  ++Sit.Outs;
  ++Tally.PitOuts[CheckSlot(Sit.ip)][CheckTeam(Sit.id)];
}
void BatterFaced() { ++Tally.PitBF[CheckSlot(Sit.ip)][CheckTeam(Sit.id)]; }

bool PitcherThrowsLeft() { return EqualsUpper(Teams.Hand[Sit.ip][Sit.id], "L"); }

// A sacrifice is no at-bat.
void CreditSacrifice() {
  const int32_t ref = CheckSlot(Sit.Ref);
  const int32_t it = Sit.it;
  ++Tally.BatSH[ref][it];
  --Tally.BatAB[ref][it];
  if (PitcherThrowsLeft())
    --Tally.BatABvL[ref][it];
  else
    --Tally.BatABvR[ref][it];
}

void BuntSound() { play::Sound(WavBunt); }

// The batter reaches first, charged to the pitcher on the mound.
void BatterOnFirst() {
  Sit.RunnerOn1 = Sit.BatterSlot;
  Sit.RespPitcher[Sit.BatterSlot] = Sit.ip;
}

float BuntHitChance(int32_t speed, bool runnersOn) {
  const int32_t row = speed < 4 ? 1 : speed <= 6 ? 2 : speed <= 8 ? 3 : 4;
  return runnersOn ? BuntHitBase[row] - BuntHitCharged[row] : BuntHitBase[row];
}

// The batter's bunting skill, 0.35 .. 0.85: his speed on the bases and his singles against the
// league's singles rate. A pitcher batting is read from his pitching line; the bounds keep the
// figure in range, and a line with no at-bats or a league without a singles rate gets the floor.
float BuntSkill() {
  const int32_t s = Sit.BatterSlot;
  const int32_t it = Sit.it;
  const int32_t singles = Teams.DatH[s][it] - Teams.Dat2B[s][it] - Teams.Dat3B[s][it] - Teams.DatHR[s][it];
  const int32_t chances = Teams.DatBB[s][it] + Teams.DatAbIp[s][it];
  const float league = Teams.Lg1BRate[it];
  if (chances <= 0 || !(league > 0.0f)) return 0.35f;
  const float rate =
      static_cast<float>(Teams.DatSbL[s][it] + singles - Teams.DatCsS[s][it]) / static_cast<float>(chances);
  const float rel = rate / league;
  const bool pitcher = Teams.PosCode[s][it] == 1 && Teams.RefPtr[s][it] <= Teams.StaffEnd[it];
  const float q = pitcher ? rel - 0.1f : rel - 0.2f;
  return std::clamp(q, 0.35f, 0.85f);
}

// With runners on first and third only, the batting side decides whether to squeeze.
bool SqueezeCalled() {
  const int32_t it = Sit.it;
  if (Sit.AutoManager[it] == FalseVal) {
    int32_t key = 0;
    PopMsg(Geo.OriginRow + 10, Geo.OriginCol + 30, " Attempt squeeze? [y/N]", Colors.AttrPopup, 0, key);
    return key == 'Y' || key == 'y';
  }
  if (Flags.InfieldTight != FalseVal) return false;
  const float speed = static_cast<float>(Teams.Speed[CheckBattingSlot(Sit.RunnerOn3)][it]);
  const int32_t next = Sit.BatterSlot % 9 + 1;
  return RND() < speed / 9.0f || Teams.PosCode[next][it] == 1;
}

void Squeeze(float q) {
  const int32_t it = Sit.it, id = Sit.id;
  Line("24", "0", "0", "04", 0, it);
  const bool tight = Flags.InfieldTight != FalseVal;
  const bool made = Flags.PitchOut == FalseVal && RND() < (tight ? 0.66f * q : q);
  if (made) {
    BuntSound();
    Line("24", "0", "0", "10", Sit.RunnerOn3, it);
    Line("15", "0", "0", "05", Sit.RunnerOn3, it);
    const int32_t one = 1;
    Advance(one, one, one);  // the run scores with an RBI
    Line("02", "4", "3", "00", Sit.BatterSlot, it);
    BuntOutCharged();
    CreditSacrifice();
    if (Sit.WhoAtPos == 3) {
      // The first baseman fielded it: the second baseman covers first.
      Sit.PlayCode += "-4 SQZ";
      LastBunt.cover = 4;
      Putout(4);
    } else {
      Sit.PlayCode += "-3 SQZ";
      LastBunt.cover = 3;
      Assist(Sit.WhoAtPos);
      Putout(3);
    }
    BatterFaced();
    return;
  }
  // The runner from third is out at the plate and the batter stays up.
  if (Flags.PitchOut != FalseVal) Comment(id, "They Pitchout!");
  Line("24", "0", "0", "03", Sit.BatterSlot, it);
  Line("24", "0", "0", "10", Sit.RunnerOn3, it);
  Comment(it, "He is...OUT at the plate!");
  Line("29", "0", "0", "11", 0, id);
  BuntOutCharged();
  const int32_t runnerRef = CheckSlot(Teams.RefPtr[CheckBattingSlot(Sit.RunnerOn3)][it]);
  Sit.RunnerOn3 = Sit.RunnerOn2;
  Sit.RunnerOn2 = Sit.RunnerOn1;
  Sit.RunnerOn1 = 0;
  Sit.PlayCode.clear();
  AddPlay(it, runnerRef, "4", "1-2 FAIL SQ");
  LastBunt.cover = 2;
  Putout(2);
  ++Tally.BatCS[runnerRef][it];
  RemoveAB();
  Sit.WhoAtPos = 0;
}

void Sacrifice(float q) {
  const int32_t it = Sit.it, id = Sit.id;
  const bool tight = Flags.InfieldTight != FalseVal;
  BuntSound();
  Line("24", "0", "0", "01", Sit.BatterSlot, it);
  if (RND() < (tight ? 0.55f : q)) {
    ++Dbg.DbgSacOK;
    Line("24", "0", "0", "02", Sit.BatterSlot, it);
    Line("24", "0", "0", "11", LastBunt.fielder, id);
    BuntOutCharged();
    CreditSacrifice();
    const int32_t none = 0, one = 1;
    Advance(one, one, none);  // a runner on third holds
    Line("02", "4", "3", "00", Sit.BatterSlot, it);
    Line("24", "0", "0", "07", Sit.BatterSlot, it);
    if (Sit.WhoAtPos == 3) {
      // The first baseman fielded it: the pitcher covers first.
      Sit.PlayCode += "-1 SAC";
      LastBunt.cover = 1;
      Putout(1);
    } else {
      Sit.PlayCode += "-3 SAC";
      LastBunt.cover = 3;
      Assist(Sit.WhoAtPos);
      Putout(3);
    }
    BatterFaced();
    return;
  }
  ++Dbg.DbgSacFail;
  BuntOutCharged();
  if (RND() < (tight ? 0.9f : 0.5f)) {
    // The defence gets the lead runner and the batter is safe at first.
    std::string mark = " FO";
    if (Sit.RunnerOn2 != 0 && Sit.RunnerOn3 == 0) {
      if (Sit.RunnerOn1 == 0) mark = " FC";
      Sit.RunnerOn2 = Sit.RunnerOn1;
      Sit.RunnerOn1 = 0;
      LastBunt.cover = 5;
      if (Sit.WhoAtPos == 5) {
        // The third baseman fielded it and cannot cover his own base: the pitcher makes the play.
        Sit.WhoAtPos = 1;
        LastBunt.fielder = FielderAt(1);
        Sit.PlayCode = "1";
      }
    } else {
      Sit.RunnerOn1 = 0;
      LastBunt.cover = 4;
    }
    BatterOnFirst();
    Sit.PlayCode += "-" + std::to_string(LastBunt.cover) + mark;
    Assist(Sit.WhoAtPos);
    Putout(LastBunt.cover);
    Line("24", "0", "0", "02", Sit.BatterSlot, it);
    Line("24", "0", "0", "11", LastBunt.fielder, id);
    Line("24", "0", "0", "06", 0, id);
    Line("24", "0", "0", "08", Sit.BatterSlot, it);
    BatterFaced();
    return;
  }
  // Popped up and caught; the runners hold.
  Putout(Sit.WhoAtPos);
  Line("05", "0", "3", "00", 0, it);
  Line("24", "0", "0", "09", LastBunt.fielder, id);
  BatterFaced();
}

void BuntBody() {
  const int32_t it = CheckTeam(Sit.it);
  const int32_t id = CheckTeam(Sit.id);
  CheckBattingSlot(Sit.BatterSlot);
  if (Sit.PlayDie < 1 || Sit.PlayDie > 4) throw std::out_of_range("bunt die");
  Sit.WhoAtPos = Sit.PlayDie == 4 ? 5 : Sit.PlayDie;
  LastBunt.fielder = FielderAt(Sit.WhoAtPos);
  Sit.PlayCode = std::to_string(Sit.WhoAtPos);

  const bool runnersOn = Sit.RunnerOn1 != 0 || Sit.RunnerOn2 != 0 || Sit.RunnerOn3 != 0;
  const bool squeezeSpot = Sit.RunnerOn3 != 0 && Sit.Outs < 2;
  if (Flags.PitchOut != FalseVal && !squeezeSpot) {
    Comment(id, "Pitchout!");
    Comment(it, "The batter pulls the bat back...");
    Comment(it, "And the runner holds...");
    RemoveAB();
    Sit.PlayCode.clear();
    Sit.WhoAtPos = 0;
    return;
  }

  if (Flags.PitchOut == FalseVal) {
    const float hitChance = Flags.InfieldTight != FalseVal
                                ? 0.0f
                                : BuntHitChance(Teams.Speed[Sit.BatterSlot][it], runnersOn);
    if (RND() < hitChance) {
      BuntSound();
      Line("24", "0", "0", "01", Sit.BatterSlot, it);
      Line("24", "0", "0", "02", Sit.BatterSlot, it);
      Line("02", "4", "2", "00", LastBunt.fielder, id);
      Line("23", "0", "0", "01", 0, it);
      const int32_t one = 1;
      Advance(one, one, one);
      BatterOnFirst();
      CreditHit();
      BatterFaced();
      Sit.PlayCode = "1B";
      return;
    }
    if (!runnersOn || Sit.Outs >= 2) {
      BuntSound();
      Line("24", "0", "0", "01", Sit.BatterSlot, it);
      Line("24", "0", "0", "02", Sit.BatterSlot, it);
      Line("02", "4", "2", "00", LastBunt.fielder, id);
      Line("02", "4", "3", "00", Sit.BatterSlot, it);
      BuntOutCharged();
      if (Sit.WhoAtPos == 3) {
        Sit.PlayCode += "UN";
      } else {
        Sit.PlayCode += "-3";
        Assist(Sit.WhoAtPos);
      }
      LastBunt.cover = 3;
      Putout(3);
      BatterFaced();
      return;
    }
  }

  const float q = BuntSkill();
  if (Sit.RunnerOn3 != 0) {
    const bool firstAndThird = Sit.RunnerOn1 != 0 && Sit.RunnerOn2 == 0;
    if (!firstAndThird || SqueezeCalled()) {
      Squeeze(q);
      return;
    }
  }
  Sacrifice(q);
}

}  // namespace

void BUNT() {
  LastBunt = BuntWork{};
  // The report names the fielder and the base he covers.
  play::GuardedPlay(
      10, 30, "BUNT_Error",
      [] {
        return std::vector<std::string>{"wag=" + std::to_string(LastBunt.fielder) +
                                        " WhoAtPos=" + std::to_string(Sit.WhoAtPos) +
                                        " n=" + std::to_string(LastBunt.cover)};
      },
      BuntBody);
}
