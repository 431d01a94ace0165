// Stolen bases (see steals.h): the runner's base chance from his season line, the pitcher's hand
// and the pitch-out, the steal made, the runner caught, the catcher throwing the ball away, and
// the steal of home. Chances are single precision; one roll at entry decides the attempt.
#include "game/steals.h"

#include <algorithm>
#include <new>
#include <stdexcept>
#include <string>

#include "common/display.h"
#include "common/game_state.h"
#include "common/numeric.h"
#include "common/random.h"
#include "common/tallies.h"
#include "common/team_tables.h"
#include "common/text.h"
#include "common/truth.h"
#include "model/messages.h"
#include "model/model.h"
#include "game/play_checks.h"
#include "model/ratings.h"
#include "game/runners.h"
#include "model/tallies.h"
#include "platform/console.h"
#include "platform/input.h"
#include "toolkit/windows.h"

namespace {

using play::CheckBattingSlot;
using play::CheckSlot;
using play::CheckTeam;
using play::FieldRef;
using play::Talking;

// One play-by-play line about a player (slot 0: no name); MsgLine itself keeps quiet in quick
// play.
void Line(const char* c, const char* d, int32_t slot, int32_t team) {
  MsgLine(c, "0", "0", d, slot, team, 0, 0);
}
void Comment(int32_t team, const char* text) {
  if (Talking()) AddComment(team, std::string(text));
}

// Roster reference of a runner of the batting team (by his batting slot).
int32_t RunnerRef(int32_t slot) {
  return CheckSlot(Teams.RefPtr[CheckBattingSlot(slot)][CheckTeam(Sit.it)]);
}

// A pitcher running the bases: he plays pitcher and is one of the staff.
bool PitcherRunning(int32_t slot) {
  const int32_t it = Sit.it;
  const int32_t ref = Teams.RefPtr[slot][it];
  return Teams.PosCode[slot][it] == 1 && ref >= 10 && ref <= Teams.StaffEnd[it];
}

// The batting side asks for a double steal: a person answers the pop-up, the computer goes with
// the chance given (the draw is made only for a computer-managed side).
bool DoubleStealCalled(float computerChance) {
  if (Sit.AutoManager[CheckTeam(Sit.it)] == FalseVal) {
    int32_t key = 0;
    PopMsg(Geo.OriginRow + 10, Geo.OriginCol + 30, " Attempt double steal? [y/N]", Colors.AttrPopup,
           0, key);
    return key == 'Y' || key == 'y';
  }
  return RND() < computerChance;
}

// The runner's own chance of stealing a base, from his team-file line.
float BaseChance(int32_t runner) {
  const int32_t it = Sit.it;
  if (Teams.StealData[it] == 0) return static_cast<float>(Teams.Speed[runner][it]) / 10.0f;
  // A team file that carries no caught-stealing figures at all gets 0.6 per stolen base.
  int32_t teamCaught = 0;
  for (int32_t s = 1; s <= 9; ++s)
    if (Teams.PosCode[s][it] > 1) teamCaught += Teams.DatCsS[s][it];
  const int32_t sb = std::max(0, Teams.DatSbL[runner][it]);
  const int32_t cs = std::max(0, teamCaught > 0 ? Teams.DatCsS[runner][it]
                                                : RoundHalfEven(0.6f * static_cast<float>(sb)));
  if (PitcherRunning(runner)) return 0.33f;
  if (sb + cs > 10) return static_cast<float>(sb) / static_cast<float>(sb + cs);
  if (sb + cs > 0)
    return std::clamp(static_cast<float>(sb) / static_cast<float>(sb + cs), 0.2f, 0.7f);
  return 0.5f;
}

// The attempts thrown against a pitch-out, by the runner's base chance.
void PitchOutBucket(float p) {
  if (p < 0.4f)
    ++Dbg.DbgSBRate40;
  else if (p < 0.5f)
    ++Dbg.DbgSBRate50;
  else if (p < 0.6f)
    ++Dbg.DbgSBRate60;
  else if (p < 0.7f)
    ++Dbg.DbgSBRate70;
  else if (p < 0.8f)
    ++Dbg.DbgSBRate80;
  else if (p < 0.9f)
    ++Dbg.DbgSBRate90;
  else
    ++Dbg.DbgSBRate99;
}

void CreditSteal(int32_t runner) {
  ++Tally.BatSB[RunnerRef(runner)][Sit.it];
  if (PitcherRunning(runner)) ++Dbg.DbgStealSucPit;
}

void FieldPutout(int32_t position) {
  const int32_t ref = FieldRef(FielderAt(position));
  ++Tally.PosPO[ref][Sit.id][position];
}
void FieldAssist(int32_t position) {
  const int32_t ref = FieldRef(FielderAt(position));
  ++Tally.PosA[ref][Sit.id][position];
}

// The middle infielder who takes the throw: the second baseman behind a right-handed batter,
// else the shortstop.
int32_t MiddleCover() { return Teams.Hand[Sit.BatterSlot][Sit.it] == "R" ? 4 : 6; }

// A steal of second (the runner on first) or of third (the runner on second, perhaps with the
// runner on first going too). The roll was made at entry.
void StealBase(float roll, int32_t runner, bool toThird) {
  const int32_t it = CheckTeam(Sit.it);
  const int32_t id = CheckTeam(Sit.id);
  int32_t trailing = 0;
  if (Sit.RunnerOn1 != 0 && Sit.RunnerOn2 != 0 && DoubleStealCalled(0.75f)) trailing = Sit.RunnerOn1;
  const bool doubleSteal = trailing != 0;

  const float p = BaseChance(runner);
  float m = 1.0f;
  if (Flags.PitchOut == FalseVal) {
    ++Dbg.DbgNoPitchOut;
    // A left-hander holds the runner at first better, a right-hander the runner at second.
    const std::string& hand = Teams.Hand[Sit.ip][id];
    if (toThird)
      m = EqualsUpper(hand, "R") ? 0.84f : 1.05f;
    else
      m = EqualsUpper(hand, "L") ? 0.84f : 1.05f;
  } else {
    // Against a pitch-out the runner's chance becomes q = 0.567 - 1.987 p + 2.34 p^2.
    if (p < 0.5f)
      m = 0.32f;
    else
      m = (0.567f - 1.987f * p + 2.34f * p * p) / p;
    PitchOutBucket(p);
    ++Dbg.DbgPitchOut;
  }
  const float chance = std::clamp(m * p, 0.01f, 0.99f);
  const int32_t catcher = FielderAt(2);
  Line("25", "07", catcher, id);

  if (roll < chance) {
    Line("25", "03", runner, it);
    Line("25", "04", runner, it);
    CreditSteal(runner);
    if (doubleSteal) ++Tally.BatSB[RunnerRef(trailing)][it];
    const int32_t none = 0, one = 1;
    if (toThird && !doubleSteal)
      Advance(none, one, none);
    else
      Advance(one, one, none);
    AddPlay(it, RunnerRef(runner), "6", "SB");
    if (doubleSteal) AddPlay(it, RunnerRef(trailing), "6", "SB");
    ++Dbg.DbgSB;
    RemoveAB();
    return;
  }

  const float t = std::max(0.95f * FieldRating(catcher), 0.7f);
  const int32_t catcherRef = FieldRef(catcher);
  if (RND() > t) {
    // The throw gets away: the runners take an extra base and the steal still counts.
    ++Tally.Errors[id];
    ++Sit.HalfInnErrors;
    ++Sit.AdvanceErrors;
    Tally.PosPlayed[catcherRef][id][2] = static_cast<uint8_t>(Tally.PosPlayed[catcherRef][id][2] + 1);
    ++Tally.BatErr[catcherRef][id];
    ++Dbg.TallyE[2];
    Line("30", "02", 0, id);
    Line("30", "09", catcher, id);
    CreditSteal(runner);
    if (doubleSteal) ++Tally.BatSB[RunnerRef(trailing)][it];
    const int32_t one = 1, two = 2;
    Sit.ErrorOnPlay = TrueVal;
    Advance(two, two, one);
    Sit.ErrorOnPlay = FalseVal;
    AddPlay(it, RunnerRef(runner), "6", "SB/E-2");
    // The runs the throw let in are marked on the lead runner's entry only.
    Sit.RunsBefore = Tally.Runs[it];
    if (doubleSteal) AddPlay(it, RunnerRef(trailing), "6", "SB");
    ++Dbg.DbgCatcherErr;
    RemoveAB();
    return;
  }

  // Caught stealing.
  Line("25", "05", runner, it);
  const int32_t runnerRef = RunnerRef(runner);
  ++Tally.BatCS[runnerRef][it];
  Line("25", "06", catcher, id);
  if (toThird)
    Sit.RunnerOn2 = 0;
  else
    Sit.RunnerOn1 = 0;
  if (Sit.RunnerOn1 != 0) {
    Sit.RunnerOn2 = Sit.RunnerOn1;
    Sit.RunnerOn1 = 0;
  }
  ++Tally.PosA[catcherRef][id][2];
  const int32_t cover = toThird ? 5 : MiddleCover();
  FieldPutout(cover);
  ++Sit.Outs;
  ++Tally.PitOuts[CheckSlot(Sit.ip)][id];
  AddPlay(it, runnerRef, toThird ? "3" : "2", "CS 2-" + std::to_string(cover));
  Sit.ForcedOutcome = 90;
  ++Dbg.DbgCS;
  RemoveAB();
}

// The runner on third goes for home, alone or with the runner on first; when the runner on first
// is sent alone, the play is his steal of second.
void StealHome(float roll) {
  const int32_t it = CheckTeam(Sit.it);
  const int32_t id = CheckTeam(Sit.id);
  const int32_t runner = Sit.RunnerOn3;
  float p = static_cast<float>(Teams.Speed[CheckBattingSlot(runner)][it]) / 10.0f;
  if (Flags.PitchOut != FalseVal) p /= 2.0f;
  float t = 0.48f;
  if (Sit.RunnerOn1 != 0 && Sit.RunnerOn2 == 0) {
    if (DoubleStealCalled(0.1f)) {
      t = 0.28f;  // the throw to second lets the runner on third go
    } else {
      Line("25", "08", Sit.RunnerOn1, it);
      StealBase(roll, Sit.RunnerOn1, false);
      return;
    }
  }
  Comment(it, "The 'Steal' is on!!");
  Line("24", "10", runner, it);
  const int32_t runnerRef = RunnerRef(runner);

  if (roll < p - t) {
    Line("15", "04", runner, it);
    Comment(it, "He stole home!!!");
    Line("40", "00", 0, it);
    ++Tally.BatSB[runnerRef][it];
    const int32_t one = 1;
    Sit.NoRBIOnPlay = TrueVal;
    Advance(one, one, one);
    Sit.NoRBIOnPlay = FalseVal;
    AddPlay(it, runnerRef, "6", "SB");
    Sit.RunsBefore = Tally.Runs[it];
    // The runners who moved up behind him stole their bases too.
    for (const int32_t other : {Sit.RunnerOn3, Sit.RunnerOn2}) {
      if (other == 0) continue;
      ++Tally.BatSB[RunnerRef(other)][it];
      AddPlay(it, RunnerRef(other), "6", "SB");
    }
    RemoveAB();
    return;
  }

  // Out at the plate; the others move up on the throw home.
  ++Tally.BatCS[runnerRef][it];
  Line("14", "04", runner, it);
  Line("40", "00", 0, it);
  Sit.RunnerOn3 = Sit.RunnerOn2;
  Sit.RunnerOn2 = Sit.RunnerOn1;
  Sit.RunnerOn1 = 0;
  for (const int32_t other : {Sit.RunnerOn3, Sit.RunnerOn2})
    if (other != 0) ++Tally.BatSB[RunnerRef(other)][it];
  FieldPutout(2);
  const int32_t cover = MiddleCover();
  FieldAssist(cover);
  ++Sit.Outs;
  ++Tally.PitOuts[CheckSlot(Sit.ip)][id];
  Sit.ForcedOutcome = 90;
  AddPlay(it, runnerRef, "4", "CS " + std::to_string(cover) + "-2");
  RemoveAB();
}

void StealBody() {
  if (Sit.RunnerOn1 == 0 && Sit.RunnerOn2 == 0 && Sit.RunnerOn3 == 0) {
    int32_t key = 0;
    PopMsg(Geo.OriginRow + 18, Geo.OriginCol + 26, " There are no baserunners! ", Colors.AttrPopup, 2,
           key);
    RemoveAB();
    return;
  }
  const float roll = RND();
  if (Sit.RunnerOn3 != 0) {
    StealHome(roll);
    return;
  }
  const bool toThird = Sit.RunnerOn2 != 0;
  const int32_t runner = toThird ? Sit.RunnerOn2 : Sit.RunnerOn1;
  Line("25", Flags.HitAndRun != FalseVal ? "02" : "01", runner, Sit.it);
  StealBase(roll, runner, toThird);
}

}  // namespace

void STEAL() {
  // A bad runner or fielder index is reported and the at-bat left as it is.
  play::GuardedPlay(10, 30, "STEAL_Error", StealBody);
}
