// Outs, errors and fly balls: OUTorERR splits the resolver's last band into a strikeout, a ground
// ball (an infielder's misplay is charged here and finished by SingleHit; a clean play goes to
// Ground) and a fly ball; FLY finishes a caught fly with the double off, the tag-ups and the
// sacrifice fly. Runner bookkeeping is Advance's; the strikeout itself is StrikeOut's.
//
// The game computes these chances in single precision (float), as everywhere in the engine.
// Draws inside compound conditions follow the engine's short-circuit rule (game/resolver.h).
#include "game/outs_fly_balls.h"

#include <exception>
#include <new>
#include <stdexcept>
#include <string>
#include <string_view>

#include "common/display.h"
#include "common/game_state.h"
#include "common/numeric.h"
#include "common/random.h"
#include "common/settings.h"
#include "common/tallies.h"
#include "common/team_tables.h"
#include "common/text.h"
#include "common/truth.h"
#include "game/extra_bases.h"
#include "game/ground_balls.h"
#include "game/play_by_play.h"
#include "model/messages.h"
#include "model/model.h"
#include "game/play_checks.h"
#include "model/ratings.h"
#include "game/resolver.h"
#include "game/runners.h"
#include "game/singles.h"
#include "game/strikeouts.h"
#include "model/tallies.h"
#include "platform/console.h"
#include "platform/input.h"
#include "platform/platform.h"
#include "toolkit/format.h"
#include "toolkit/sounds.h"
#include "toolkit/windows.h"

namespace {

// League strikeouts per out when the league table has none.
constexpr float DefaultLgSOperOut = 0.239f;
// Strikeouts per out of a batter whose at-bats equal his hits (no outs to divide by).
constexpr float DefaultBatterSOperOut = 0.25f;
// Ground-ball divisor: balls in play split 1 / G on the ground; a tiring pitcher's rises.
constexpr float FreshGroundDivisor = 1.85f;
constexpr float MaxGroundDivisor = 2.2f;

using play::CheckBattingSlot;
using play::CheckPosition;
using play::CheckSlot;
using play::AddPitcherOut;
using play::CheckTeam;
using play::CreditAssist;
using play::CreditPutout;
using play::FieldRef;
using play::Sound;
using play::Talking;

// Roster reference of the batting team's player in a batting-order slot.
int32_t BatRef(int32_t slot) {
  int32_t ref = Teams.RefPtr[CheckBattingSlot(slot)][CheckTeam(Sit.it)];
  return CheckSlot(ref);
}


// A fielding error on the batted ball: the team, the half-inning, the fielder and the run's
// position tally all count it, and the runs of the play become unearned.
void ChargeError(int32_t fielderSlot, int32_t pos) {
  Sit.ErrorOnPlay = TrueVal;
  Tally.Errors[CheckTeam(Sit.id)] += 1;
  Sit.HalfInnErrors += 1;
  int32_t ref = FieldRef(fielderSlot);
  Tally.PosPlayed[ref][Sit.id][CheckPosition(pos)] += 1;
  Tally.BatErr[ref][Sit.id] += 1;
  Dbg.TallyE[pos] += 1;
}

// One play-by-play line; lines of this routine appear only with text shown (the caller tests).
void Line(const char* c, std::string_view p, const char* s, std::string_view d, int32_t slot,
          int32_t team) {
  MsgLine(c, p, s, d, slot, team, 0, 0);
}
void Comment(int32_t team, const char* text) { AddComment(team, std::string(text)); }

bool HasText(const std::string& line, const char* word) {
  return line.find(word) != std::string::npos;
}

// The first comment line of the play: the fly's first line, unless an earlier line of the same
// play (a hit-and-run line) came before it.
std::string FirstPlayLine() { return Sit.CommentCount >= 1 ? Sit.CommentLines[1] : std::string(); }

// The tag-up prompt for a person managing the batting side: shows the play so far, then asks
// with the chance of success. TRUE when the key is "Y".
bool AskTagUp(const char* base, float outChance) {
  PrintPBP(true, false);
  Sit.CommentCount = 0;
  plat::SleepMs(1200);
  float success = 100.0f * (1.0f - outChance);
  if (success > 99.9f) success = 99.9f;
  int32_t key = 0;
  PopMsg(Geo.OriginRow + 10, Geo.OriginCol + 25,
         std::string(" Tag-up at ") + base + "? [y/N]  (" + FormatNum(success, "##.#") + "%)",
         Colors.AttrPopup, 0, key);
  return key == 'Y' || key == 'y';
}

// A pitcher's hand is compared upper-cased.
bool PitcherThrowsLeft() {
  return EqualsUpper(Teams.Hand[CheckSlot(Sit.ip)][CheckTeam(Sit.id)], "L");
}

bool PersonCoachesBatters() {
  return Sit.AutoManager[CheckTeam(Sit.it)] == FalseVal && Cfg.AutoCoach == FalseVal;
}

// The runner on third tags and scores on a fly to the outfield.
void SacrificeFly() {
  int32_t runner = Sit.RunnerOn3;
  if (Talking()) {
    Line("17", "0", "0", "03", runner, Sit.it);
    Line("17", "0", "0", "04", runner, Sit.it);
  }
  Sit.ScoreAnnounced = TrueVal;
  // The runner on second follows on a throw from center or right two times in five.
  if (Sit.RunnerOn2 != 0 && (Sit.WhoAtPos == 8 || Sit.WhoAtPos == 9) && RND() < 0.4f) {
    if (Talking()) Comment(Sit.it, "Runner on 2nd also advances...");
    Advance(0, 1, 1);
  } else {
    Advance(0, 0, 1);
  }
  int32_t it = CheckTeam(Sit.it);
  int32_t ref = CheckSlot(Sit.Ref);
  Tally.BatSF[ref][it] += 1;
  Tally.BatAB[ref][it] -= 1;
  if (PitcherThrowsLeft()) {
    Tally.BatABvL[ref][it] -= 1;
  } else {
    Tally.BatABvR[ref][it] -= 1;
  }
  Sit.PlayCode += " SACF";
}

// The runner on third is thrown out at the plate trying to score; the others move up on the
// throw home.
void OutAtThePlate(int32_t catchSlot) {
  int32_t runner = Sit.RunnerOn3;
  if (Talking()) Line("17", "0", "0", "03", runner, Sit.it);
  Sit.RunnerOutRef = BatRef(runner);
  Sit.RunnerOutCode = std::to_string(Sit.WhoAtPos) + "-2 DP";
  Sit.RunnerOutBase = "4";
  CreditAssist(catchSlot, Sit.WhoAtPos);
  CreditPutout(FielderAt(2), 2);
  if (Talking()) Line("14", "0", "0", "04", runner, Sit.it);
  Sit.RunnerOn3 = 0;
  Sit.Outs += 1;
  AddPitcherOut(1);
  Tally.DoublePlays[CheckTeam(Sit.id)] += 1;
  Advance(1, 1, 0);
}

// A line drive caught with the runners going: the runner who cannot get back is doubled off.
// TRUE when a runner was found (the play is over).
bool DoubleOff(int32_t catchSlot) {
  float h = RND();
  int32_t covering = 0;
  int32_t base = 0;
  if (Sit.WhoAtPos == 3 || Sit.WhoAtPos == 4) {
    if (Sit.RunnerOn2 != 0) {
      base = 2;
      covering = 6;
    } else if (Sit.RunnerOn1 != 0) {
      base = 1;
      covering = 3;
    }
  } else if (Sit.WhoAtPos == 5 || Sit.WhoAtPos == 6) {
    if (Sit.RunnerOn2 != 0) {
      base = 2;
      covering = 4;
    } else if (Sit.RunnerOn1 != 0 && (h < 0.5f || Flags.HitAndRun != FalseVal)) {
      // From the left side the throw to first is long: he gets back half the time, unless he
      // was running with the pitch.
      base = 1;
      covering = 3;
    }
  }
  if (base == 0) return false;
  int32_t runner = base == 2 ? Sit.RunnerOn2 : Sit.RunnerOn1;
  CheckBattingSlot(runner);
  if (base == 2) {
    Sit.RunnerOn2 = 0;
  } else {
    Sit.RunnerOn1 = 0;
  }
  if (Talking()) {
    Line("29", "0", "0", "07", runner, Sit.it);
    Line("40", "0", "0", "00", runner, Sit.it);
  }
  Sit.Outs += 2;
  AddPitcherOut(1);
  Tally.DoublePlays[CheckTeam(Sit.id)] += 1;
  // The first baseman who catches the liner and steps on the bag makes it alone.
  bool alone = Sit.WhoAtPos == 3 && covering == 3;
  if (alone) {
    Sit.PlayCode += "UN DP!";
  } else {
    Sit.PlayCode.append(1, '-').append(play::PositionText(covering)).append(" DP!");
  }
  CreditPutout(FielderAt(covering), covering);
  if (!alone) CreditAssist(catchSlot, Sit.WhoAtPos);
  return true;
}

// The runner on third after an outfield catch: a deep fly scores him outright; otherwise the
// manager decides and the throw may beat him. FALSE when he holds.
bool TagFromThird(int32_t catchSlot, int32_t QuickDeep) {
  const int32_t runner = CheckBattingSlot(Sit.RunnerOn3);
  bool shallow = false;
  // How deep the fly was is read from the words that told it; quick play has a flag instead.
  if (Talking()) {
    const std::string first = FirstPlayLine();
    if (HasText(first, "eep") || HasText(first, "ong")) {
      SacrificeFly();
      return true;
    }
    for (const char* w : {"loop", "litt", "dump", "slap", "shallow", "shot", "short"}) {
      if (HasText(first, w)) shallow = true;
    }
  } else if (QuickDeep != FalseVal) {
    SacrificeFly();
    return true;
  }
  const float a = shallow ? 60.0f : 18.0f;
  const float b = shallow ? 3.0f : 2.0f;
  const int32_t speed = Teams.Speed[runner][CheckTeam(Sit.it)];
  const float q = (a - b * static_cast<float>(speed)) / 100.0f;
  bool sent;
  if (PersonCoachesBatters()) {
    sent = AskTagUp("3rd", q);
  } else {
    sent = Sit.Outs + speed + RandInt(10) >= 8;  // Outs already counts the catch
  }
  if (!sent) return false;
  if (RND() >= q) {
    SacrificeFly();
  } else {
    OutAtThePlate(catchSlot);
  }
  return true;
}

// The caught fly; catchSlot is the roster slot of the fielder at WhoAtPos, who made the catch.
void FlyBody(int32_t catchSlot, int32_t& DoubleOffChance, int32_t& DeepFly, int32_t& QuickDeep,
             std::string_view FlyVariant) {
  const int32_t it = CheckTeam(Sit.it);

  if (DoubleOffChance != FalseVal && Sit.Outs < 2 && DoubleOff(catchSlot)) return;

  // The catch.
  if (Sit.WhoAtPos < 7) DeepFly = FalseVal;
  if (Talking()) {
    if (DeepFly != FalseVal) {
      Line("07", "0", "4", FlyVariant, catchSlot, Sit.id);
      Line("07", "0", "5", FlyVariant, catchSlot, Sit.id);
    } else {
      Line("06", "0", "3", "00", catchSlot, Sit.id);
    }
  }
  Sit.Outs += 1;
  if (Sit.Outs > 2) return;  // the catch was the third out: nobody moves

  if (Sit.RunnerOn3 != 0) {
    const int32_t runner = CheckBattingSlot(Sit.RunnerOn3);
    // Nobody tags on an infield catch; on an outfield catch he may be sent.
    if (Sit.WhoAtPos >= 7 && TagFromThird(catchSlot, QuickDeep)) return;
    if (Talking()) Line("16", "0", "0", "03", runner, Sit.it);
    return;
  }

  if (Sit.RunnerOn2 != 0 && Flags.HitAndRun == FalseVal &&
      (Sit.WhoAtPos == 8 || Sit.WhoAtPos == 9)) {
    const int32_t runner = CheckBattingSlot(Sit.RunnerOn2);
    int32_t k;
    if (Talking()) {
      const std::string first = FirstPlayLine();
      k = (HasText(first, "deep") || HasText(first, "long")) ? 1 : 2;
    } else {
      if (QuickDeep == FalseVal) return;
      k = 1;
    }
    const float q2 = 0.15f + 0.1f * static_cast<float>(k) -
                     static_cast<float>(Teams.Speed[runner][it] - 1) / 40.0f;
    bool sent;
    if (PersonCoachesBatters()) {
      sent = AskTagUp("2nd", q2);
    } else {
      sent = RandInt(10) + Teams.Speed[runner][it] >= 10 && Sit.Outs != 2;
    }
    if (!sent) return;
    if (Talking()) Line("17", "0", "0", "02", runner, Sit.it);
    if (RND() >= q2) {
      if (Talking()) Comment(Sit.it, "He's in there safely...");
      Sit.RunnerOn3 = Sit.RunnerOn2;
      Sit.RunnerOn2 = 0;
    } else {
      if (Talking()) Line("14", "0", "0", "03", runner, Sit.it);
      CreditAssist(catchSlot, Sit.WhoAtPos);
      CreditPutout(FielderAt(5), 5);
      Sit.RunnerOutRef = BatRef(runner);
      Sit.RunnerOutCode = std::to_string(Sit.WhoAtPos) + "-5 DP";
      Sit.RunnerOutBase = "3";
      if (Talking()) Line("29", "0", "0", "14", catchSlot, Sit.id);
      Sit.RunnerOn2 = 0;
      Sit.Outs += 1;
      AddPitcherOut(1);
      Tally.DoublePlays[CheckTeam(Sit.id)] += 1;
    }
    return;
  }

  // On a hit and run the runner has to go back to his base.
  if (Flags.HitAndRun != FalseVal && Talking()) {
    int32_t runner = Sit.RunnerOn2 != 0 ? Sit.RunnerOn2 : Sit.RunnerOn1;
    if (runner != 0) Line("31", "0", "0", "08", runner, Sit.it);
  }
}

// FLY's guarded frame, for a caller that has found the fielder who made the catch.
void CaughtFly(int32_t catchSlot, int32_t& DoubleOffChance, int32_t& DeepFly, int32_t& QuickDeep,
               std::string_view FlyVariant) {
  play::GuardedPlay(10, 30, "FLY_Error",
                    [&] { FlyBody(catchSlot, DoubleOffChance, DeepFly, QuickDeep, FlyVariant); });
}

// Sound effects are muted while a dropped fly is finished, and come back even if it fails.
struct MuteSounds {
  bool saved = Disp.SoundEffects;
  MuteSounds() { Disp.SoundEffects = false; }
  ~MuteSounds() { Disp.SoundEffects = saved; }
};

// The strikeout share of this batter against this pitcher, a probability in [0, 1] for any
// team line (a batter with more hits than at-bats gives a negative rate, which is clamped).
float StrikeoutShare() {
  const int32_t it = CheckTeam(Sit.it), id = CheckTeam(Sit.id);
  const int32_t bat = CheckSlot(Sit.BatterSlot), pit = CheckSlot(Sit.ip);
  const int32_t outs = Teams.DatAbIp[bat][it] - Teams.DatH[bat][it];
  float b = outs == 0 ? DefaultBatterSOperOut
                      : static_cast<float>(Teams.DatSO[bat][it]) / static_cast<float>(outs);
  const int32_t innings = Teams.DatAbIp[pit][id] > 0 ? Teams.DatAbIp[pit][id] : 1;
  float p = static_cast<float>(Teams.DatSO[pit][id]) / (3.0f * static_cast<float>(innings));
  float l = Teams.LgSOperOut[id];
  if (!(l > 0.0f && l < 1.0f)) l = DefaultLgSOperOut;
  auto clamp01 = [](float v) { return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v); };
  b = clamp01(b);
  p = clamp01(p);
  const float x = b * p / l;
  const float den = x + (1.0f - b) * (1.0f - p) / (1.0f - l);
  if (!(den > 0.0f)) return x > 0.0f ? 1.0f : 0.0f;
  const float pK = x / den;
  return pK != pK ? 0.0f : clamp01(pK);
}

// Balls in play split 1 / G on the ground; the tiring pitcher's G rises to at most 2.2.
float GroundDivisor() {
  const int32_t id = CheckTeam(Sit.id), pit = CheckSlot(Sit.ip);
  float g = FreshGroundDivisor;
  if (Teams.HasGSData[id] != FalseVal && Teams.DatG[pit][id] != 0 && Teams.DatAbIp[pit][id] != 0) {
    int32_t stamina = PitcherStamina(pit, id);
    if (stamina < 1) stamina = 1;
    g = FreshGroundDivisor +
        0.25f * static_cast<float>(Tally.PitchCount[id]) / static_cast<float>(stamina) - 0.15f;
    if (g > MaxGroundDivisor) g = MaxGroundDivisor;
  }
  return g;
}

// A grounder: an infielder's misplay is told and charged here and finished by SingleHit; a
// clean play goes to Ground, and the pitcher gets its out.
void GroundBall(float pull) {
  Sit.WhoAtPos = GroundDir(pull);
  const int32_t where = CheckPosition(Sit.WhoAtPos);
  const int32_t fielderSlot = where == 1 ? Sit.ip : FielderAt(where);
  const std::string_view pos = play::PositionText(where);
  // The play is clean unless the draw passes 0.98 times the fielder's rating. A fielding rating
  // is never below 0.6, so a draw up to 0.49 is clean whoever fields the ball.
  const float d = RND();
  bool clean = d <= 0.49f;
  if (!clean) {
    // The pitcher fields at the default pitcher's average.
    const float rating = where == 1 ? PosFldPct[1] : FieldRating(fielderSlot);
    clean = !(d > 0.98f * rating);
  }
  if (clean) {
    Sit.PlayCode = pos;
    Ground(fielderSlot);
    AddPitcherOut(1);
    return;
  }
  ChargeError(fielderSlot, where);
  const int32_t id = Sit.id;
  if (Talking()) Line("02", pos, "1", "00", fielderSlot, id);
  // The pass die tells how the misplay ends: a flip the pitcher drops, a bobble that gives one
  // base, or (to an infielder) a ball through to the outfield.
  if (Sit.PlayDie == 1) {
    if (Talking()) {
      if (where == 3) {
        Comment(id, "He flips to the pitcher covering...");
      } else {
        Line("02", pos, "2", "00", fielderSlot, id);
      }
      Line("30", "0", "0", "02", fielderSlot, id);
    }
    Sit.ErrorTwoBases = TrueVal;
  } else if (Sit.PlayDie > 1 && (where == 1 || where == 2)) {
    if (Talking()) Line("21", pos, "0", "00", fielderSlot, id);
    Sit.ErrorOneBase = TrueVal;
  } else if ((Sit.PlayDie == 3 || Sit.PlayDie == 4) && where >= 3) {
    if (Talking()) Line("21", pos, "0", "01", fielderSlot, id);
    Sit.ErrorOneBase = TrueVal;
  } else if (Sit.PlayDie == 2 && where >= 3) {
    if (Talking()) Line("21", pos, "0", "02", fielderSlot, id);
  }
  if (Talking()) Line("30", "0", "0", "09", fielderSlot, id);
  Sit.PlayCode.assign("E-").append(pos);
  SingleHit();
}

// A fly ball, line drive or pop-up.
void FlyBall(float pull) {
  const int32_t it = CheckTeam(Sit.it), id = CheckTeam(Sit.id);
  bool foul = false;
  const float d = RND();  // drawn before the zone: it picks the fielder within it
  const int32_t zone = FlyDir(pull);
  if (zone == 7) {
    Sit.WhoAtPos = d > 0.24f ? 7 : 7 - RandInt(2);
  } else if (zone == 8) {
    if (d > 0.47f && d < 0.52f) {
      Sit.WhoAtPos = 2;
    } else if (d > 0.2f) {
      Sit.WhoAtPos = 8;
    } else if (d > 0.1f) {
      Sit.WhoAtPos = 6;
    } else {
      Sit.WhoAtPos = 4;
    }
  } else {
    Sit.WhoAtPos = d > 0.24f ? 9 : 5 - RandInt(2);
  }
  const int32_t where = CheckPosition(Sit.WhoAtPos);
  const int32_t fielderSlot = FielderAt(where);
  Sit.NoRBIOnPlay = FalseVal;
  const std::string_view pos = play::PositionText(where);

  if (where < 7) {
    const float e = RND();
    if (e < 0.1f && where != 2) {
      // A line drive at an infielder; with the runners off early it can double one off.
      if (Talking()) Line("04", "0", "0", "00", fielderSlot, id);
      Sound(WavInPlay);
      if (e < 0.05f || Flags.HitAndRun != FalseVal) Sit.NoRBIOnPlay = TrueVal;
    } else {
      Sound(WavCatch);
      if (Talking()) {
        Line("05", "0", "1", "00", 0, it);
        Line("05", "0", "2", "00", fielderSlot, id);
      }
      const float g = RND();
      foul = ((where == 3 || where == 5) && g < 0.3f) || (where == 2 && g < 0.7f);
      if (foul && Talking()) Line("29", "0", "0", "20", fielderSlot, id);
    }
  }

  int32_t deep = Flag(RND() < 0.11f);
  int32_t quickDeep = FalseVal;
  // The message variant of an outfield fly, "01" or "02"; the view shows the digit drawn below.
  char variantText[2] = {'0', '1'};
  const std::string_view variant(variantText, 2);
  bool caught;

  if (where >= 7 && RND() < 0.06f) {
    // A catch at the wall: never dropped, always deep.
    Sound(WavHomer);
    if (Talking()) {
      Line("09", "0", "1", "01", fielderSlot, id);
      Line("09", "0", "2", RND() < 0.1f ? "02" : "01", fielderSlot, id);
    }
    deep = TrueVal;  // the variant stays "01"
    quickDeep = TrueVal;
    caught = true;
  } else {
    if (where >= 7) {
      variantText[1] = RandInt(2) == 1 ? '1' : '2';
      if (Talking()) {
        if (deep != FalseVal) {
          Sound(variant == "01" ? WavHomer : WavCatchB);
          Line("07", "0", "1", variant, fielderSlot, id);
          Line("07", "0", "2", variant, fielderSlot, id);
          Line("07", "0", "3", variant, fielderSlot, id);
        } else {
          Sound(WavFoul);
          Line("06", "0", "1", "00", fielderSlot, id);
          Line("06", "0", "2", "00", fielderSlot, id);
        }
      } else {
        quickDeep = Flag(RND() < 0.38f);
      }
    }
    // The chance of the catch is never below 0.4 for an outfielder (r + 0.4 (1 - r) for a rating
    // r between 0 and 1), nor below 0.6 for an infielder (1.03 r, with r never below 0.6): a
    // lower draw is a catch without asking the fielder's rating.
    const float d = RND();
    if (d <= (where >= 7 ? 0.39f : 0.59f)) {
      caught = true;
    } else {
      const float rating = FieldRating(fielderSlot);
      float c;
      if (where < 7) {
        c = 1.03f * rating;
        if (c > 0.99999f) c = 0.99999f;
      } else {
        c = rating + 0.4f * (1.0f - rating);
      }
      caught = d <= c;
    }
  }

  if (caught) {
    Sit.PlayCode.assign(pos);
    if (foul) Sit.PlayCode.append(" (Foul)");
    CreditPutout(fielderSlot, where, id);
    CaughtFly(fielderSlot, Sit.NoRBIOnPlay, deep, quickDeep, variant);
    AddPitcherOut(1);
    return;
  }

  if (Sit.RunnerOn1 != 0 && Sit.RunnerOn2 != 0 && Sit.Outs < 2 && where < 7 && !foul) {
    // Infield fly: the batter is out whether the ball is caught or not, and nobody may advance.
    if (Talking()) {
      Line("30", "0", "0", "01", fielderSlot, id);
      Comment(id, "Infield fly rule is in effect! (No error)");
      Comment(id, "Batter is declared out! No advance...");
    }
    Sit.PlayCode.assign("I-FLY-").append(pos);
    Sit.Outs += 1;
    AddPitcherOut(1);
    CreditPutout(fielderSlot, where);
    return;
  }

  ChargeError(fielderSlot, where);
  if (Talking()) {
    Line("30", "0", "0", "01", fielderSlot, id);
    Line("30", "0", "0", "09", fielderSlot, id);
  }
  Sit.PlayCode.assign("E-").append(pos);
  if (foul) {
    // A dropped foul pop: the error counts, nobody moves and the batter stays at the plate.
    AddPlay(it, BatRef(Sit.BatterSlot), " ", Sit.PlayCode + " (Foul)");
    RemoveAB();
    return;
  }
  MuteSounds mute;
  if (where < 7) {
    Sit.ErrorOneBase = TrueVal;
    SingleHit();
  } else {
    DoubleHit();
  }
}

void OutOrErrorBody() {
  CheckTeam(Sit.it);
  CheckTeam(Sit.id);
  const float pK = StrikeoutShare();

  float r;
  const bool hitAndRun = Flags.HitAndRun != FalseVal;
  if (!hitAndRun) {
    r = RND();
    if (r < pK) {
      StrikeOut();
      return;
    }
  } else {
    // The hit-and-run strikeout was settled before the pitch, so this draw lands above pK.
    const int32_t n = RoundHalfEven(1000.0 * (1.0 - static_cast<double>(pK)));
    r = static_cast<float>(1000 - RandInt(n)) / 1000.0f;
  }
  // The ground share is worked out only for a ball in play (the divisor draws nothing).
  const float t = pK + (1.0f - pK) / GroundDivisor();
  if (hitAndRun) MsgLine("25", "0", "0", "02", 0, Sit.it, 0, 0);  // MsgLine itself keeps quiet in quick play
  const float pull = PullFactor();
  if (r <= t) {
    GroundBall(pull);
  } else {
    FlyBall(pull);
  }
}

}  // namespace

void OUTorERR() { play::GuardedPlay(10, 30, "OUTorERR_Error", OutOrErrorBody); }

void FLY(int32_t& DoubleOffChance, int32_t& DeepFly, int32_t& QuickDeep, std::string_view FlyVariant) {
  CaughtFly(FielderAt(Sit.WhoAtPos), DoubleOffChance, DeepFly, QuickDeep, FlyVariant);
}
