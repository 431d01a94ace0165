// The pre-pitch phase of a pass: positions credited after a change in the field, pinch players
// credited when they take the field, the computer's steal request carried over passes of the
// same batter, and at most one event before the plate appearance: the intentional walk, the
// pickoff throw, the pitch-out, the bunt, the steal, the hit and run, the wild pitch, the passed
// ball and the long foul ball. Then relievers warm and the batter faced is charged. The bunt
// and the steal themselves are game/bunts.cpp and game/steals.cpp. Chances are single precision.
#include <algorithm>
#include <bit>
#include <cstdlib>
#include <string>

#include "common/display.h"
#include "common/game_state.h"
#include "common/random.h"
#include "common/settings.h"
#include "common/tallies.h"
#include "common/team_tables.h"
#include "common/text.h"
#include "common/truth.h"
#include "game/bunts.h"
#include "game/driver_steps.h"
#include "game/extra_bases.h"
#include "game/play_by_play.h"
#include "game/play_checks.h"
#include "model/messages.h"
#include "model/model.h"
#include "model/ratings.h"
#include "game/resolver.h"
#include "game/runners.h"
#include "game/steals.h"
#include "game/strikeouts.h"
#include "model/tallies.h"
#include "platform/platform.h"
#include "toolkit/format.h"
#include "toolkit/sounds.h"

namespace {

using play::SoundsOn;
using play::Talking;

void Line(const char* c, const char* p, const char* s, const char* d, int32_t slot, int32_t team) {
  MsgLine(c, p, s, d, slot, team, 0, 0);
}
void Comment(int32_t team, const char* text) {
  if (Talking()) AddComment(team, std::string(text));
}
void ShowPlay() {
  if (Talking()) {
    PrintPBP(true, false);
    Sit.CommentCount = 0;
  }
}

bool InRange(int32_t v, int32_t lo, int32_t hi) { return v >= lo && v <= hi; }

// Somebody is on base (asked twice a pass, so answered here rather than by counting them).
bool AnyRunnerOn() { return Sit.RunnerOn1 != 0 || Sit.RunnerOn2 != 0 || Sit.RunnerOn3 != 0; }

void ChargeBatterFaced() { Tally.PitBF[Sit.ip][Sit.id] += 1; }

// A quotient of season figures; a line without the divisor counts as no rate at all.
float Rate(float part, float whole) { return whole > 0.0f ? std::clamp(part / whole, 0.0f, 1.0f) : 0.0f; }

// The pitcher's rate of one figure per estimated batter faced.
float PitcherRate(int32_t figure) {
  const int32_t ip = Sit.ip, id = Sit.id;
  const float faced = BattersFaced(Teams.DatAbIp[ip][id], Teams.DatH[ip][id], Teams.DatBB[ip][id],
                                   Teams.DatSO[ip][id]);
  return Rate(static_cast<float>(figure), faced);
}

[[gnu::noinline]] void CreditFieldingLineup() {
  const int32_t id = Sit.id;
  for (int32_t slot = 1; slot <= 9; ++slot) {
    int32_t position = Teams.PosCode[slot][id];
    int32_t reference = Teams.RefPtr[slot][id];
    if (position == 1 || position < 1 || position > 12 || reference < 1 || reference > MaxPlayerSlot) continue;
    if (Tally.PosPlayed[reference][id][position] == 0) Tally.PosPlayed[reference][id][position] = 1;
  }
}

// Ball four: the batter walks and the plate appearance is complete.
PassStep BallFour() {
  Walk();
  ChargeBatterFaced();
  ResetBallCount();
  return PassStep::AfterPlay;
}

// The announcer's word about the pitcher before the pitch; it does not end the pass.
[[gnu::noinline]] void PrePitchRemark() {
  const int32_t ip = Sit.ip, id = Sit.id;
  Sit.CommentCount = 0;
  const int32_t n = RunnersOn();
  if (RND() < 0.3f) Line("32", "0", "1", "00", ip, id);
  if (RND() < 0.2f) {
    if (n == 1)
      Line("32", "0", "2", "01", ip, id);
    else if (n >= 2)
      Line("32", "0", "2", "02", ip, id);
  }
  if (RND() < 0.2f) Line("32", "0", "3", n > 0 ? "01" : "02", ip, id);
  Line("32", "0", "4", Sit.CommentCount > 0 ? "01" : "02", ip, id);
  PrintPBP(true, false);
  plat::SleepMs(450 * Disp.DelayLevel);
  Sit.CommentCount = 0;
}

// The runner on first is picked off: the pitcher to the first baseman.
[[gnu::noinline]] PassStep PickoffOut() {
  const int32_t it = Sit.it, id = Sit.id;
  Sit.LL = 150;
  if (Talking()) {
    AddComment(id, std::string("Throw to first..."));
    Line("31", "0", "0", "07", Sit.RunnerOn1, it);
    Line("40", "0", "0", "00", 0, it);
  }
  const int32_t runnerRef = Teams.RefPtr[Sit.RunnerOn1][it];
  Sit.RunnerOn1 = 0;
  AddPlay(it, runnerRef, "1", "1-3 PkOff");
  Sit.Outs += 1;
  Tally.PitOuts[Sit.ip][id] += 1;
  const int32_t pitcherRef = Teams.RefPtr[Sit.ip][id];
  if (InRange(pitcherRef, 1, MaxPlayerSlot)) Tally.PosA[pitcherRef][id][1] += 1;
  const int32_t firstRef = Teams.RefPtr[FielderAt(3)][id];
  if (InRange(firstRef, 1, MaxPlayerSlot)) Tally.PosPO[firstRef][id][3] += 1;
  RemoveAB();
  return PassStep::AfterPlay;
}

// A wild pitch moves every runner up one base and is a ball. The runs it lets in count as earned
// runs (the scorer charges a wild pitch to the pitcher) but bring in no RBI.
[[gnu::noinline]] PassStep WildPitch() {
  const int32_t it = Sit.it, id = Sit.id;
  if (Talking()) {
    Line("29", "0", "0", "08", 0, id);
    Line("31", "0", "0", RunnersOn() > 1 ? "05" : "04", 0, id);
    if (SoundsOn() && RND() < 0.33f) {
      plat::SleepMs(1000);
      PlayWav("15533.wav");
    }
  }
  const int32_t one = 1;
  Sit.NoRBIOnPlay = TrueVal;
  Advance(one, one, one);
  Sit.NoRBIOnPlay = FalseVal;
  AddPlay(it, 0, "5", "WP");
  Tally.WPList[id] += PadZero(std::to_string(Sit.ip), 2);
  Dbg.WPTally += 1;
  Sit.WildPitchBalls += 1;
  if (Sit.WildPitchBalls + Flags.PitchOutCount > 3) return BallFour();
  RemoveAB();
  return PassStep::AfterPlay;
}

// A passed ball moves every runner up one base; the catcher's misplay makes their runs unearned.
// It is no ball.
[[gnu::noinline]] PassStep PassedBall() {
  const int32_t it = Sit.it, id = Sit.id;
  if (Talking()) {
    AddComment(id, std::string("The pitch gets by the catcher..."));
    AddComment(id, std::string("That will be a passed ball!"));
    Line("31", "0", "0", RunnersOn() > 1 ? "05" : "04", 0, it);
  }
  const int32_t one = 1;
  Sit.ErrorOnPlay = TrueVal;
  Advance(one, one, one);
  Sit.ErrorOnPlay = FalseVal;
  AddPlay(it, 0, "5", "PB");
  Tally.PBList[id] += PadZero(std::to_string(Teams.RefPtr[FielderAt(2)][id]), 2);
  Dbg.PBTally += 1;
  RemoveAB();
  return PassStep::AfterPlay;
}

// The hit and run before the pitch: the batter may strike out (the runners going) or swing
// through the pitch; otherwise the play stays on for the plate appearance. True when the pass
// ended here.
bool HitAndRunPitch(PassStep& next) {
  const int32_t it = Sit.it, id = Sit.id, s = Sit.BatterSlot;
  next = PassStep::AfterPlay;
  if (Flags.PitchOut != FalseVal) {
    STEAL();
    return true;
  }
  const float b = Rate(static_cast<float>(Teams.DatSO[s][it]),
                       static_cast<float>(Teams.DatAbIp[s][it]) + 1.09f * static_cast<float>(Teams.DatBB[s][it]));
  const float p = PitcherRate(Teams.DatSO[Sit.ip][id]);
  const float pK = OddsRatio(p, b, Teams.LgSORate[id]);
  const float r = RND();
  if (r < pK) {
    StrikeOut();
    ChargeBatterFaced();
    if (Sit.Outs < 3) {
      // The runners were going: the catcher's throw may double them up.
      Sit.ForcedOutcome = 0;
      STEAL();
      if (Sit.ForcedOutcome == 90) {
        Sit.PlayCode += " DP";
        Tally.DoublePlays[id] += 1;
        Sit.ForcedOutcome = 0;
      }
      // The strikeout is the plate appearance: give back the at-bat the steal took back.
      if (Sit.BatterAgain != FalseVal) {
        Sit.BatterAgain = FalseVal;
        Tally.BatUp[it] += 1;
        Tally.BatAB[Sit.Ref][it] += 1;
        if (EqualsUpper(Teams.Hand[Sit.ip][id], "L"))
          Tally.BatABvL[Sit.Ref][it] += 1;
        else
          Tally.BatABvR[Sit.Ref][it] += 1;
      }
    }
    ResetBallCount();
    return true;
  }
  if (r < pK + 0.15f) {
    if (SoundsOn()) WavStrikeOut();
    Comment(it, "Swing and a miss....");
    STEAL();
    return true;
  }
  return false;
}

// A long drive hooks foul into the stands, down the line the batter pulls.
[[gnu::noinline]] PassStep LongFoul() {
  const int32_t it = Sit.it, id = Sit.id;
  const std::string& batHand = Teams.Hand[Sit.BatterSlot][it];
  int32_t field = 9;
  if (batHand == "R")
    field = 7;
  else if (batHand == "L")
    field = 9;
  else
    field = EqualsUpper(Teams.Hand[Sit.ip][id], "L") ? 7 : 9;
  if (RND() < 0.15f) field = field == 7 ? 9 : 7;
  Sit.WhoAtPos = field;
  if (SoundsOn()) WavHomer();
  const int32_t f = FielderAt(field);
  Line("09", "0", "1", "01", f, id);
  Line("09", "0", "2", RND() < 0.1f ? "02" : "01", f, id);
  Comment(it, "Foul ball!");
  RemoveAB();
  return PassStep::AfterPlay;
}

// Relievers of a human-managed side cool down while their side fields and stay warm at 2 while
// it bats. The computer manages its own bullpen.
[[gnu::noinline]] void WarmupProgress() {
  const int32_t id = Sit.id, it = Sit.it;
  if (Sit.AutoManager[id] == FalseVal) {
    for (int32_t s = 10; s <= MaxPitcherSlot; ++s) {
      if (Tally.WarmUp[s][id] <= 0) continue;
      Tally.WarmUp[s][id] -= 1;
      if (Tally.WarmUp[s][id] == 0 && Teams.RestDays[s][id] < 0) Teams.RestDays[s][id] = -Teams.RestDays[s][id];
    }
  }
  if (Sit.AutoManager[it] == FalseVal) {
    for (int32_t s = 10; s <= MaxPitcherSlot; ++s)
      if (Tally.WarmUp[s][it] > 2) Tally.WarmUp[s][it] -= 1;
  }
}

// The play on with the pitch: the pitch-out (only with a runner on: a ball, and the play on
// meets it), the bunt, the steal and the hit and run, in this order. True when the pass ended
// here. Kept out of line: most pitches have no play on.
[[gnu::noinline]] bool PlayOnThePitch(PassStep& next) {
  const int32_t it = Sit.it, id = Sit.id;
  next = PassStep::AfterPlay;
  if (AnyRunnerOn() && Flags.PitchOut != FalseVal) {
    if (Sit.WildPitchBalls + Flags.PitchOutCount >= 3) {
      next = BallFour();
      return true;
    }
    Comment(id, "Pitch Out!");
    Flags.PitchOutCount += 1;
    if (Flags.StealAttempt == FalseVal && Flags.BuntSqueeze == FalseVal && Flags.HitAndRun == FalseVal) {
      if (SoundsOn()) WavWalk();
      Comment(it, "Runner not going...");
      if (Disp.DisplayOn && Talking()) PrintPBP(true, false);
      Sit.CommentCount = 0;
      RemoveAB();
      return true;
    }
  }

  if (Flags.BuntSqueeze != FalseVal) {
    BUNT();
    ResetBallCount();
    return true;
  }

  if (Flags.StealAttempt != FalseVal) {
    const int32_t lead = Sit.RunnerOn3 != 0 ? Sit.RunnerOn3 : (Sit.RunnerOn2 != 0 ? Sit.RunnerOn2 : Sit.RunnerOn1);
    if (RND() < 0.12f && lead != 0) {
      // The runner holds: without a pitch-out the plate appearance may follow.
      if (Talking()) Line("31", "0", "0", "14", Sit.RunnerOn1, it);
      if (Flags.PitchOut != FalseVal) {
        if (SoundsOn()) WavWalk();
        RemoveAB();
        return true;
      }
    } else {
      if (lead != 0) {
        const int32_t leadRef = Teams.RefPtr[lead][it];
        Tally.TeamStealTry[it] += 1;
        if (InRange(leadRef, 1, MaxPlayerSlot)) Tally.StealTry[leadRef][it] += 1;
        if (Teams.PosCode[lead][it] == 1 && leadRef >= 10 && leadRef <= Teams.StaffEnd[it]) Dbg.DbgStealAttPit += 1;
      }
      if (SoundsOn()) WavWalk();
      STEAL();
      return true;
    }
  }

  if (Flags.HitAndRun != FalseVal) return HitAndRunPitch(next);
  return false;
}

// The throw to first that finds the runner back: no out, and the batter stays up.
[[gnu::noinline]] PassStep RunnerBack() {
  Comment(Sit.id, "Throw to first, the runner back...");
  ShowPlay();
  RemoveAB();
  return PassStep::AfterPlay;
}

// The intentional walk the manager called for.
[[gnu::noinline]] PassStep IntentionalWalk() {
  Walk();
  ChargeBatterFaced();
  Dbg.DbgMatchUps += 1;
  ResetBallCount();
  return PassStep::AfterPlay;
}

// The end of a phase with no event before the pitch: the long foul ball of a game that is
// shown, relievers warming, the batter faced charged. Built into the quiet pass with the bases
// empty, the commonest; called from the others.
[[gnu::always_inline]] inline PassStep NoEventHere() {
  // Long foul ball, only in a game that is shown. At most one homer per at-bat is counted, so
  // odd figures can never keep the batter fouling off pitches for ever.
  if (Talking()) {
    const int32_t s = Sit.BatterSlot, it = Sit.it;
    const float atBats = static_cast<float>(Teams.DatAbIp[s][it]);
    const float chance = Rate(static_cast<float>(Teams.DatHR[s][it]), atBats) / 15.0f;
    if (RND() < chance) return LongFoul();
  }

  if (Cfg.WarmupRule != FalseVal) WarmupProgress();

  ChargeBatterFaced();
  return PassStep::PlateAppearance;
}
[[gnu::noinline]] PassStep NoEvent() { return NoEventHere(); }

// The wild-pitch chance of a team's pitcher before it is halved with a runner on third, kept
// with the figures it is worked out from (his season's innings, hits, walks and strikeouts, the
// league's walk rate): asked at every pass with somebody on base, it is worked out again only
// when one of them differs from the kept ones.
struct WildPitchRate {
  bool known = false;
  int32_t innings = 0, hits = 0, walks = 0, strikeouts = 0;
  uint32_t league = 0;  // the league's walk rate, bit for bit
  float chance = 0.0f;
};
WildPitchRate KeptWildPitch[TeamCount];

[[gnu::noinline]] float WorkOutWildPitchChance(WildPitchRate& kept, int32_t innings, int32_t hits, int32_t walks,
                                               int32_t strikeouts, float league) {
  const float walkRate = Rate(static_cast<float>(walks), BattersFaced(innings, hits, walks, strikeouts));
  // A league without a walk rate leaves the pitcher at the league's usual wild-pitch rate.
  const float chance = league > 0.0f ? std::min(0.017f * walkRate / league, 1.0f) : 0.017f;
  kept = WildPitchRate{true, innings, hits, walks, strikeouts, std::bit_cast<uint32_t>(league), chance};
  return chance;
}

float WildPitchChance(int32_t ip, int32_t id) {
  const int32_t innings = Teams.DatAbIp[ip][id], hits = Teams.DatH[ip][id], walks = Teams.DatBB[ip][id],
                strikeouts = Teams.DatSO[ip][id];
  const float league = Teams.LgBBRate[id];
  const WildPitchRate& kept = KeptWildPitch[id];
  if (kept.known && kept.innings == innings && kept.hits == hits && kept.walks == walks &&
      kept.strikeouts == strikeouts && kept.league == std::bit_cast<uint32_t>(league))
    return kept.chance;
  return WorkOutWildPitchChance(KeptWildPitch[id], innings, hits, walks, strikeouts, league);
}

// The passed ball of a draw r at most 0.07 past the wild-pitch chance pWP, by the catcher's
// rating; else no event.
[[gnu::noinline]] PassStep PassedBallOrNone(float r, float pWP) {
  const float pPB = 0.07f * (1.0f - FieldRating(FielderAt(2)));
  if (r < pWP + pPB) return PassedBall();
  return NoEvent();
}

// Wild pitch or passed ball, with somebody on base; else no event.
PassStep RunnerOnEvents() {
  const float r = RND();
  float pWP = WildPitchChance(Sit.ip, Sit.id);
  if (Sit.RunnerOn3 != 0) pWP /= 2.0f;
  if (r < pWP) return WildPitch();
  // A fielding rating lies between 0 and 1, so the passed-ball chance is at most 0.07: a draw
  // past pWP + 0.07 is no passed ball whatever the catcher's rating, which is then not asked.
  if (r < pWP + 0.07f) return PassedBallOrNone(r, pWP);
  return NoEvent();
}

// The events of the phase, in their fixed order; the situation's indexes are checked first.
// The teams are read from the situation at each use: nothing before the pitch changes them.
PassStep Events() {
  if (Flags.IntWalk != FalseVal) return IntentionalWalk();

  if (Disp.DelayLevel > 0 && Disp.DisplayOn) PrePitchRemark();

  // Pickoff: one draw every pass, whether or not a throw is on.
  Sit.LL = 130;
  const float r = RND();
  const int32_t first = Sit.RunnerOn1;
  if (first != 0 && Sit.RunnerOn2 == 0 && std::abs(Tally.Runs[Sit.id] - Tally.Runs[Sit.it]) < 3 &&
      Teams.Speed[first][Sit.it] > 4) {
    const float s = static_cast<float>(Teams.Speed[first][Sit.it]);
    if (r < 0.0005f * s) return PickoffOut();
    if (r < 0.025f * s) return RunnerBack();
  }

  if ((Flags.PitchOut | Flags.BuntSqueeze | Flags.StealAttempt | Flags.HitAndRun) != FalseVal) {
    PassStep next = PassStep::AfterPlay;
    if (PlayOnThePitch(next)) return next;
  }

  if (AnyRunnerOn()) return RunnerOnEvents();
  return NoEventHere();
}

}  // namespace

PassStep PrePitchEvents() {
  if (Sit.CreditPositions != FalseVal) {
    CreditFieldingLineup();
    Sit.CreditPositions = FalseVal;
  }
  if (Sit.HalfInningId != Sit.CreditedHalfInning) {
    if (Sit.PinchEntered != FalseVal) {
      CreditFieldingLineup();
      if (Sit.PinchHitterUp == FalseVal) Sit.PinchEntered = FalseVal;
    }
    Sit.CreditedHalfInning = Sit.HalfInningId;
  }
  Sit.PassCount += 1;
  if (Sit.AutoManager[1] != FalseVal || Sit.AutoManager[2] != FalseVal) {
    if (Sit.PassCount == 1) {
      if (Sit.AutoManager[Sit.it] != FalseVal) Sit.StealCarry = Flags.StealAttempt;
    } else if (Sit.StealCarry != 0) {
      Flags.StealAttempt = Sit.StealCarry;
    }
  }
  // The events index the team tables by the situation: a situation out of range plays no event.
  const bool inRange = InRange(Sit.it, 1, 2) && InRange(Sit.id, 1, 2) && Sit.it != Sit.id &&
                       InRange(Sit.ip, 1, MaxPlayerSlot) && InRange(Sit.BatterSlot, 1, 9) &&
                       InRange(Sit.Ref, 0, MaxPlayerSlot) && InRange(Sit.RunnerOn1, 0, 9) &&
                       InRange(Sit.RunnerOn2, 0, 9) && InRange(Sit.RunnerOn3, 0, 9);
  if (!inRange) {
    Sit.LL = 130;
    return PassStep::PlateAppearance;
  }
  return Events();
}

void ForgetPrePitchRates() {
  for (WildPitchRate& kept : KeptWildPitch) kept = WildPitchRate{};
}
