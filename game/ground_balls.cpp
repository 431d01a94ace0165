// Ground balls fielded cleanly: the out at first, the force plays, the double plays, the
// fielder's choice at the plate, the runner on third who breaks or holds, the dropped throws and
// the wild relay, with the notation, the credits and the lines. Errors on the grounder itself are
// OUTorERR's; moving and scoring runners is Advance's.
//
// The game computes these chances in single precision (float). Draws inside compound conditions
// follow the engine's short-circuit rule (game/resolver.h). Where a forced runner is put out,
// the play relies on Advance (or the batter reaching first) overwriting his base.
#include "game/ground_balls.h"

#include <exception>
#include <new>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "common/display.h"
#include "common/game_state.h"
#include "common/random.h"
#include "common/settings.h"
#include "common/tallies.h"
#include "common/team_tables.h"
#include "common/text.h"
#include "common/truth.h"
#include "model/messages.h"
#include "model/model.h"
#include "game/play_checks.h"
#include "model/ratings.h"
#include "game/runners.h"
#include "platform/console.h"
#include "platform/input.h"
#include "toolkit/sounds.h"

namespace {

// The steps a ground ball took, for the error report. Every mark starts with a character of its
// own, so a step keeps only that character; the marks are spelled out when the report is shown,
// after the "1" of the start, leaving out a mark that would run the text past 63 characters.
class StepTrace {
 public:
  template <size_t N>
  StepTrace& operator+=(const char (&mark)[N]) {
    if (count_ < sizeof firsts_) firsts_[count_++] = mark[0];
    return *this;
  }
  std::string Text() const {
    std::string text = "1";
    for (size_t k = 0; k < count_; ++k) {
      const std::string_view mark = Spelled(firsts_[k]);
      if (mark.size() <= 63 - text.size()) text += mark;
    }
    return text;
  }

 private:
  static std::string_view Spelled(const char& first) {
    switch (first) {
      case '*': return "*999*";
      case 'D': return "DFB";
      case 'C': return "ChA";
      default: return std::string_view(&first, 1);
    }
  }
  char firsts_[62];  // a mark is at least one character: no more fit after the "1"
  size_t count_ = 0;
};

// The working values of one ground ball. The error report shows the fielder, WhoAtPos and the
// trace of the steps taken.
struct GroundPlay {
  StepTrace trace;
  int32_t fielderSlot = 0;  // the fielder who handled the ball
  bool detailed = false;    // told in the detailed four-line form
  bool loaded = false;
  int32_t posAdj = 0;  // 0 for the pitcher, first and third base (close to the plate), else 10
  int32_t lead = 0;    // the fielding team's lead
  bool closeAndLate = false;
  int32_t runnerScore = 0;  // how hard the runner on third tries for the plate
  std::string_view pos;      // WhoAtPos as text
  std::string_view variant;  // two-digit message variant
  float unassisted = 0.0f;  // chance that the first baseman takes the out at first himself
  bool dropped = false;     // the first baseman dropped the throw
  int32_t heldRunner = 0;   // the runner on third who holds
};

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



// A throw dropped or thrown away: the team, the half-inning, the fielder at his position and the
// run's position tally all count it.
void ChargeError(int32_t fielderSlot, int32_t pos) {
  Tally.Errors[CheckTeam(Sit.id)] += 1;
  Sit.HalfInnErrors += 1;
  const int32_t ref = FieldRef(fielderSlot);
  Tally.PosPlayed[ref][Sit.id][CheckPosition(pos)] += 1;
  Tally.BatErr[ref][Sit.id] += 1;
  Dbg.TallyE[pos] += 1;
}

// The batter reaches first; the pitcher on the mound is charged with him (negative: unearned).
void BatterToFirst(int32_t responsible) {
  Sit.RunnerOn1 = Sit.BatterSlot;
  Sit.RespPitcher[CheckBattingSlot(Sit.BatterSlot)] = responsible;
}

// Moves the runners with a misplay flag up, so that the runs earn no RBI and are unearned.
void AdvanceOnError(int32_t first, int32_t second, int32_t third) {
  Sit.ErrorOnPlay = TrueVal;
  Advance(first, second, third);
  Sit.ErrorOnPlay = FalseVal;
}

// Lines with the fielder, the batter or nobody as subject (nobody: slot 0 of the fielding team).
void FielderLine(const char* c, std::string_view p, const char* s, std::string_view d,
                 const GroundPlay& g) {
  if (Talking()) MsgLine(c, p, s, d, g.fielderSlot, Sit.id, 0, 0);
}
void BatterLine(const char* c, std::string_view p, const char* s, std::string_view d) {
  if (Talking()) MsgLine(c, p, s, d, Sit.BatterSlot, Sit.it, 0, 0);
}
void RunnerLine(const char* c, const char* s, const char* d, int32_t runner) {
  if (Talking()) MsgLine(c, "0", s, d, runner, Sit.it, 0, 0);
}
void PlainLine(const char* c, const char* s, const char* d) {
  if (Talking()) MsgLine(c, "0", s, d, 0, Sit.id, 0, 0);
}
[[gnu::noinline]] void TellComment(int32_t team, const char* text) { AddComment(team, std::string(text)); }
inline void Comment(int32_t team, const char* text) {
  if (Talking()) TellComment(team, text);
}

// A message variant drawn from 1..4, as its two-digit text.
std::string_view VariantText(int32_t n) {
  static constexpr std::string_view Texts[] = {"00", "01", "02", "03", "04"};
  if (n < 0 || n > 4) throw std::out_of_range("message variant");
  return Texts[n];
}

// The sound of a detailed grounder: the slow roller for variant 04, else the sharp one.
inline void RollerSound(const GroundPlay& g) {
  if (play::SoundsOn()) (g.variant == "04" ? WavRoller : WavRollerB)();
}

// The two lines of a dropped throw at first, told with the first baseman.
void DropLines() {
  if (!Talking()) return;
  const int32_t firstBaseman = FielderAt(3);
  MsgLine("30", "0", "0", "05", firstBaseman, Sit.id, 0, 0);
  MsgLine("30", "0", "0", "09", firstBaseman, Sit.id, 0, 0);
}

// Scorebook clean-up: a first baseman's play at first reads "3UN", or "3-1" when the pitcher
// covered; the credits follow the notation. Out of line: most plays end with the test in
// FinalStep.
[[gnu::noinline]] void FirstBaseAlone(GroundPlay& g) {
  Sit.PlayCode = "3UN";
  bool flipped;
  if (Talking()) {
    flipped = false;
    for (int32_t k = 2; k <= 4 && k <= Sit.CommentCount; ++k) {
      if (Upper(Sit.CommentLines[k]).find("HE FLIPS") != std::string::npos) flipped = true;
    }
  } else {
    flipped = RND() > g.unassisted;
  }
  const int32_t firstRef = FieldRef(FielderAt(3));
  if (flipped) {
    Sit.PlayCode = "3-1";
    if (Tally.PosPO[firstRef][Sit.id][3] > 0) Tally.PosPO[firstRef][Sit.id][3] -= 1;
    CreditPutout(Sit.ip, 1);
  } else {
    if (Tally.PosA[firstRef][Sit.id][3] > 0) Tally.PosA[firstRef][Sit.id][3] -= 1;
  }
}

inline void FinalStep(GroundPlay& g) {
  g.trace += "*999*";
  if (std::string_view(Sit.PlayCode) == "3-3") FirstBaseAlone(g);
}

// An out with the throw to base L: assist to the fielder, putout to the man at L.
[[gnu::always_inline]] inline void CreditStep(GroundPlay& g, int32_t base) {
  const int32_t id = CheckTeam(Sit.id);
  CreditAssist(g.fielderSlot, Sit.WhoAtPos, id);
  CreditPutout(FielderAt(base), base, id);
  FinalStep(g);
}

// The first baseman drops the throw: everybody is safe and moves up one base, the batter on
// first, no out.
[[gnu::noinline]] void DroppedAtFirst(GroundPlay& g, int32_t firstBaseman) {
  g.dropped = true;
  ChargeError(firstBaseman, 3);
  AdvanceOnError(1, 1, 1);
  BatterToFirst(-Sit.ip);
  Sit.PlayCode += "/E-3";
  AddPitcherOut(-1);
}

// The first baseman may drop the throw (not when he fielded the ball himself). Built into its
// callers: nine throws in ten end at the first test of the draw.
inline void FirstBasemanCheck(GroundPlay& g) {
  g.trace += "DFB";
  if (!Sit.PlayCode.empty() && Sit.PlayCode[0] == '3') return;
  // He holds a throw when the draw is within r + 0.9 (1 - r) of his rating r; with r between 0
  // and 1 that is never below 0.9, so a lower draw needs no rating.
  const float d = RND();
  if (d <= 0.89f) return;
  const int32_t firstBaseman = FielderAt(3);
  const float r = FieldRating(firstBaseman);
  if (!(d > r + 0.9f * (1.0f - r))) return;
  DroppedAtFirst(g, firstBaseman);
}

void OutAtFirst(GroundPlay& g) {
  g.trace += "2";
  FirstBasemanCheck(g);
  if (g.detailed) {
    RollerSound(g);
    FielderLine("03", g.pos, "1", g.variant, g);
    FielderLine("03", g.pos, "2", g.variant, g);
    FielderLine("03", g.pos, "3", g.variant, g);
    if (g.dropped) {
      DropLines();
    } else {
      FielderLine("03", g.pos, "4", g.variant, g);
    }
  } else {
    Sound(WavRollerB);
    FielderLine("02", g.pos, "1", "00", g);
    FielderLine("02", g.pos, "2", "00", g);
    if (g.dropped) {
      DropLines();
    } else {
      BatterLine("02", g.pos, "3", "00");
    }
  }
  if (g.dropped) {
    FinalStep(g);
    return;
  }
  Sit.Outs += 1;
  // A grounder to the right side moves the runner from second to third.
  if (Sit.WhoAtPos == 3 || Sit.WhoAtPos == 4) Advance(0, 1, 0);
  g.unassisted = 0.67f;
  Sit.PlayCode += "-3";
  CreditStep(g, 3);
}

void RunnerHolds(GroundPlay& g) {
  g.trace += "9";
  if (Sit.Outs != 2 && g.heldRunner != 0) RunnerLine("16", "0", "03", g.heldRunner);
  FielderLine("02", g.pos, "2", "00", g);
  if (g.dropped) {
    DropLines();
  } else {
    BatterLine("02", g.pos, "3", "00");
  }
  if (g.dropped) {
    FinalStep(g);
    return;
  }
  Sit.Outs += 1;
  if (Sit.RunnerOn1 != 0 && Sit.RunnerOn2 == 0) Advance(1, 0, 0);
  g.unassisted = 0.85f;
  Sit.PlayCode += "-3";
  CreditStep(g, 3);
}

// The runner from third is cut down at the plate; the batter reaches on the fielder's choice.
void OutAtThePlate(GroundPlay& g) {
  g.trace += "1";
  const int32_t runner = Sit.RunnerOn3;
  RunnerLine("29", "0", "04", runner);
  PlainLine("29", "0", "05");
  RunnerLine("14", "0", "04", runner);
  Sit.RunnerOn3 = 0;
  Sit.Outs += 1;
  Advance(1, 1, 0);
  BatterToFirst(Sit.ip);
  Sit.PlayCode += "-2 FC";
  CreditStep(g, 2);
}

// The throw home is late: the run scores and nobody is out.
void EverybodySafe(GroundPlay& g) {
  g.trace += "2";
  RunnerLine("29", "0", "04", Sit.RunnerOn3);
  PlainLine("29", "0", "05");
  if (Talking()) MsgLine("15", "0", "0", "05", 0, Sit.it, 0, 0);
  BatterLine("29", "0", "0", "03");
  Advance(1, 1, 1);
  BatterToFirst(Sit.ip);
  AddPitcherOut(-1);
  Sit.PlayCode = "Safe on FC";
  FinalStep(g);
}

// Bases loaded: the runner from third is forced at the plate.
void ForceAtHome(GroundPlay& g) {
  g.trace += "0";
  PlainLine("29", "0", "01");
  PlainLine("29", "0", "02");
  BatterLine("29", "0", "0", "03");
  Sit.RunnerOn3 = 0;
  Sit.Outs += 1;
  Advance(1, 1, 0);
  BatterToFirst(Sit.ip);
  Sit.PlayCode += "-2 FO";
  CreditStep(g, 2);
}

// The runner on third: he breaks for the plate or holds; the batter is thrown out at first.
void RunnerOnThird(GroundPlay& g, bool withLines) {
  if (withLines) {
    g.trace += "3";
    Sound(WavRollerB);
    FielderLine("02", g.pos, "1", "00", g);
  }
  if (Sit.Outs == 2) {
    FirstBasemanCheck(g);
    RunnerHolds(g);
    return;
  }
  if (g.runnerScore < 18) {
    g.heldRunner = Sit.RunnerOn3;
    FirstBasemanCheck(g);
    RunnerHolds(g);
    return;
  }
  // He breaks for the plate.
  if (Flags.InfieldTight != FalseVal) {
    OutAtThePlate(g);
    return;
  }
  if (g.closeAndLate) {
    if (g.posAdj + RandInt(5) <= 12) {
      OutAtThePlate(g);
    } else {
      EverybodySafe(g);
    }
    return;
  }
  // The defence concedes the run and takes the out at first.
  FirstBasemanCheck(g);
  g.trace += "3";
  PlainLine("29", "0", "06");
  if (g.dropped) {
    DropLines();
  } else {
    BatterLine("02", g.pos, "3", "00");
  }
  if (g.dropped) {
    FinalStep(g);
    return;
  }
  Sit.Outs += 1;
  Advance(1, 1, 1);
  g.unassisted = 0.75f;
  Sit.PlayCode += "-3";
  CreditStep(g, 3);
}

void HomeToFirstDoublePlay(GroundPlay& g) {
  Comment(Sit.id, "They throw to the plate for one...");
  PlainLine("08", "2", "00");
  Comment(Sit.id, "OUT! Double Play!");
  Advance(1, 1, 0);  // the runner from second takes the base of the one forced at the plate
  Sit.RunnerOn1 = 0;
  Sit.PlayCode += "-2-3 DP!";
  CreditAssist(g.fielderSlot, Sit.WhoAtPos);
  const int32_t catcher = FielderAt(2);
  CreditPutout(catcher, 2);
  CreditAssist(catcher, 2);
  CreditPutout(FielderAt(3), 3);
}

void ThirdToFirstDoublePlay(GroundPlay& g) {
  g.trace += "5";
  Comment(Sit.id, "He steps on the bag for one...");
  PlainLine("08", "2", "00");
  PlainLine("08", "3", "00");
  Advance(1, 0, 1);  // the runner from first takes second from the one forced at third
  Sit.PlayCode += "UN-3 DP";
  const int32_t third = FielderAt(5);
  CreditPutout(third, 5);
  CreditAssist(third, 5);
  CreditPutout(FielderAt(3), 3);
}

void StandardDoublePlay(GroundPlay& g, bool unassistedPivot) {
  g.trace += "6";
  PlainLine("08", unassistedPivot ? "4" : "1", "00");
  PlainLine("08", "2", "00");
  PlainLine("08", "3", "00");
  Advance(0, 1, 1);
  Sit.RunnerOn1 = 0;
  int32_t pivot;
  switch (Sit.WhoAtPos) {
    case 5:
      Sit.PlayCode += "-4-3 DP";
      pivot = 4;
      break;
    case 6:
      Sit.PlayCode += unassistedPivot ? "UN-3 DP" : "-4-3 DP";
      pivot = unassistedPivot ? 6 : 4;
      break;
    case 4:
      Sit.PlayCode += unassistedPivot ? "UN-3 DP" : "-6-3 DP";
      pivot = unassistedPivot ? 4 : 6;
      break;
    default:
      Sit.PlayCode += "-6-3 DP";
      pivot = 6;
      break;
  }
  if (!unassistedPivot) CreditAssist(g.fielderSlot, Sit.WhoAtPos);
  const int32_t pivotSlot = FielderAt(pivot);
  CreditPutout(pivotSlot, pivot);
  CreditAssist(pivotSlot, pivot);
  CreditPutout(FielderAt(3), 3);
}

void DoublePlay(GroundPlay& g) {
  g.variant = VariantText(RandInt(3));
  if (g.detailed && Talking() && RND() < 0.9f) {
    // The detailed telling steers the variant towards the way these fielders turn two.
    if (Sit.WhoAtPos == 4 && g.variant == "02") {
      g.variant = RND() >= 0.5f ? "03" : "01";
    } else if (Sit.WhoAtPos == 6 && g.variant == "01") {
      g.variant = RND() >= 0.5f ? "03" : "02";
    }
  }
  if (g.detailed) {
    RollerSound(g);
    FielderLine("03", g.pos, "1", g.variant, g);
    FielderLine("03", g.pos, "2", g.variant, g);
  } else {
    Sound(WavRollerB);
    FielderLine("02", g.pos, "1", "00", g);
  }
  g.trace += "4";
  const int32_t outsBefore = Sit.Outs;
  Sit.NoRBIOnPlay = TrueVal;  // no RBI on a double play, though the run stays earned
  Sit.Outs += 2;
  AddPitcherOut(1);
  Tally.DoublePlays[CheckTeam(Sit.id)] += 1;
  Sit.Ref = CheckSlot(Teams.RefPtr[CheckBattingSlot(Sit.BatterSlot)][CheckTeam(Sit.it)]);
  Tally.BatGIDP[Sit.Ref][Sit.it] += 1;

  const bool unassistedPivot = (Sit.WhoAtPos == 4 && g.variant == "01" && RND() < 0.15f) ||
                               (Sit.WhoAtPos == 6 && g.variant != "01" && RND() < 0.2f);
  const bool thirdForce =
      Sit.RunnerOn2 != 0 && Sit.WhoAtPos == 5 && g.variant == "01" && RND() < 0.3f;
  if (!g.loaded) {
    if (thirdForce) {
      ThirdToFirstDoublePlay(g);
    } else {
      StandardDoublePlay(g, unassistedPivot);
    }
  } else if ((outsBefore == 0 && g.closeAndLate) || Sit.WhoAtPos == 1) {
    HomeToFirstDoublePlay(g);
  } else {
    StandardDoublePlay(g, unassistedPivot);
  }
  Sit.NoRBIOnPlay = FalseVal;
  FinalStep(g);
}

// A slow chopper told in detail: the throw is re-told as the play at second.
[[gnu::noinline]] void ToldChopper(GroundPlay& g) {
  const std::string first = Sit.CommentCount >= 1 ? Upper(Sit.CommentLines[1]) : std::string();
  bool chopper = false;
  for (const char* w : {"SLOW", "CHOP", "DRIBBLE", "SQUIB", "KNUB", "TAP"}) {
    if (first.find(w) != std::string::npos) chopper = true;
  }
  if (!chopper) return;
  Sit.CommentCount = Sit.CommentCount >= 2 ? Sit.CommentCount - 2 : 0;
  g.variant = VariantText(RandInt(2));
  FielderLine("03", g.pos, "1", g.variant, g);
  FielderLine("03", g.pos, "2", g.variant, g);
}
inline void ChopperCheck(GroundPlay& g) {
  g.trace += "ChA";
  if (Talking() && g.detailed) ToldChopper(g);
}

// The throw to second (or third) that the force play starts with.
void ForcePlay(GroundPlay& g, bool hold, bool throwToThird) {
  g.trace += "7";
  const bool twoOut = Sit.Outs == 2;
  bool selfForce = throwToThird;
  if (!selfForce) {
    if (Sit.WhoAtPos == 4) {
      selfForce = g.detailed ? (g.variant == "01" && RND() < 0.25f) : RND() < 0.15f;
    } else if (Sit.WhoAtPos == 6) {
      selfForce = g.detailed ? (g.variant == "02" && RND() < 0.25f) : RND() < 0.15f;
    }
  }
  if (hold) {
    if (throwToThird) {
      Comment(Sit.id, "He steps on third...");
    } else if (selfForce) {
      Comment(Sit.id, "He steps on 2nd for the force...");
    } else {
      PlainLine("08", "1", "00");
    }
  } else if (g.detailed) {
    if (throwToThird) {
      Comment(Sit.id, "He races to 3rd - steps on the bag...");
    } else if (selfForce) {
      Comment(Sit.id, "He steps on 2nd for the force...");
    } else {
      Comment(Sit.id, "He fires to second...");
    }
  } else if (twoOut) {
    if (throwToThird) {
      Comment(Sit.id, "He steps on third for the force...");
    } else if (selfForce) {
      Comment(Sit.id, "He steps on 2nd for the force...");
    } else {
      Comment(Sit.id, "He flips to 2nd...");
    }
  } else {
    if (throwToThird) {
      Comment(Sit.id, "He steps on third for the force...");
    } else if (selfForce) {
      Comment(Sit.id, "He steps on 2nd for one...");
    } else {
      PlainLine("08", "1", "00");
    }
  }

  const int32_t receiver = selfForce ? Sit.WhoAtPos : (Sit.WhoAtPos <= 4 ? 6 : 4);
  const int32_t receiverSlot = FielderAt(receiver);
  const float r = FieldRating(receiverSlot);
  g.trace += "8";
  const std::string_view receiverText = play::PositionText(receiver);

  if (!selfForce && RND() > r + 0.8f * (1.0f - r)) {
    // The man covering drops the throw: everybody is safe.
    ChargeError(receiverSlot, receiver);
    if (Talking()) MsgLine("30", "0", "0", "05", receiverSlot, Sit.id, 0, 0);
    Comment(Sit.it, "Everybody's safe!");
    if (Talking()) MsgLine("30", "0", "0", "09", receiverSlot, Sit.id, 0, 0);
    AdvanceOnError(1, 1, 1);
    BatterToFirst(Sit.ip);
    // The runner now on second would have been out but for the error: his run is unearned.
    if (Sit.RunnerOn2 != 0) {
      int32_t& resp = Sit.RespPitcher[CheckBattingSlot(Sit.RunnerOn2)];
      if (resp > 0) resp = -resp;
    }
    Sit.PlayCode.append("/E-").append(receiverText);
    AddPitcherOut(-1);
    FinalStep(g);
    return;
  }

  const int32_t outsBefore = Sit.Outs;
  Sit.Outs += 1;
  bool wildRelay = false;
  if (!hold && !g.detailed && outsBefore != 2) {
    if (RND() >= 0.5f) {
      // The relay to first for two.
      PlainLine("08", "2", "00");
      wildRelay = RND() > r + 0.6f * (1.0f - r);
      if (wildRelay) {
        Comment(Sit.id, "Wild throw! Into the dugout!");
        if (RunnersOn() > 1) Comment(Sit.it, "Everybody gets an extra base!");
      } else {
        Comment(Sit.it, "Not in time! He beat it.");
      }
    } else {
      Comment(Sit.it, "Force out there -- no play at 1st.");
    }
  } else if (!hold && !g.detailed) {
    Comment(Sit.it, "Side out!");
  } else if (!hold) {
    Comment(Sit.id, "OUT on a close play!");
  } else {
    PlainLine("08", "2", "00");
    Comment(Sit.it, "SAFE!! He beat it!");
  }

  if (throwToThird) {
    Advance(1, 0, 1);
  } else {
    Advance(0, 1, 1);
  }
  BatterToFirst(Sit.ip);  // the batter takes the base of the runner forced at second
  if (selfForce) {
    Sit.PlayCode += "UN F";
  } else {
    Sit.PlayCode.append(1, '-').append(receiverText).append(" F");
    CreditAssist(g.fielderSlot, Sit.WhoAtPos);
  }
  CreditPutout(receiverSlot, receiver);
  if (wildRelay) {
    ChargeError(receiverSlot, receiver);
    Sit.AdvanceErrors += 1;
    AdvanceOnError(1, 1, 1);  // every runner, the batter too, takes one more base
    Sit.PlayCode.append("/E-").append(receiverText);
  }
  FinalStep(g);
}

void ForceOrOutAtFirst(GroundPlay& g) {
  if (g.detailed) {
    const float r = RND();
    g.variant = r < 0.25f ? "01" : (r < 0.5f ? "02" : "04");
    RollerSound(g);
    FielderLine("03", g.pos, "1", g.variant, g);
    FielderLine("03", g.pos, "2", g.variant, g);
  } else {
    Sound(WavRollerB);
    FielderLine("02", g.pos, "1", "00", g);
  }
  g.trace += "5";

  // With the infield in or the game close and late, the play may go home.
  bool hold = false;
  const bool tight = Flags.InfieldTight != FalseVal;
  if (Sit.Outs < 2 && (tight || g.closeAndLate)) {
    if (g.loaded && Sit.Outs == 0) {
      if (tight || g.posAdj + RandInt(5) <= 12) {
        ForceAtHome(g);
      } else {
        EverybodySafe(g);
      }
      return;
    }
    if (g.loaded) {
      if (tight) {
        ForceAtHome(g);
        return;
      }
      const float r = RND();
      if (g.posAdj == 0) {
        if (r < 0.95f) {
          ForceAtHome(g);
          return;
        }
      } else if (r < 0.78f) {
        ForceAtHome(g);
        return;
      } else if (r < 0.82f) {
        EverybodySafe(g);
        return;
      }
      hold = true;
    } else if (Sit.RunnerOn3 != 0) {
      RunnerOnThird(g, false);
      return;
    }
  }

  g.trace += "6";
  bool throwToSecond = false, throwToThird = false;
  const float r = RND();
  if (Flags.HitAndRun == FalseVal && !tight) {
    if (Sit.WhoAtPos >= 4 && Sit.Outs < 2) {
      if (r < 0.7f || g.loaded) {
        ChopperCheck(g);
        throwToSecond = true;
        if (Sit.WhoAtPos == 5 && Sit.RunnerOn2 != 0 && RND() < 0.2f) {
          throwToSecond = false;
          throwToThird = true;
        }
      }
    } else if (Sit.WhoAtPos >= 4) {
      if (r < 0.3f) {
        ChopperCheck(g);
        throwToSecond = true;
        if (Sit.WhoAtPos == 5 && Sit.RunnerOn2 != 0 && RND() < 0.5f) {
          throwToSecond = false;
          throwToThird = true;
        }
      }
    } else if (Sit.Outs < 2 && (r < 0.4f || g.loaded)) {
      ChopperCheck(g);
      throwToSecond = Sit.WhoAtPos != 2;  // the catcher's throw to second is called off
    }
  }

  if (!throwToSecond && !throwToThird && !hold) {
    // No play at second: the batter is out at first and every runner moves up.
    Sit.Outs += 1;
    if (Sit.Outs < 3) Comment(Sit.id, "No play at second...");
    if (g.detailed) {
      FielderLine("03", g.pos, "3", g.variant, g);
      BatterLine("03", g.pos, "4", g.variant);
    } else {
      FielderLine("02", g.pos, "2", "00", g);
      BatterLine("02", g.pos, "3", "00");
    }
    Advance(1, 1, 1);
    Sit.RunnerOn1 = 0;
    g.unassisted = 0.67f;
    Sit.PlayCode += "-3";
    CreditStep(g, 3);
    return;
  }
  ForcePlay(g, hold, throwToThird);
}

void RunnerOnFirst(GroundPlay& g) {
  g.trace += "4";
  const bool tight = Flags.InfieldTight != FalseVal;
  if (Sit.RunnerOn3 != 0 && Sit.RunnerOn2 == 0 && Sit.Outs == 0 && (tight || g.closeAndLate)) {
    RunnerOnThird(g, true);
    return;
  }
  // Chance that no double play is turned, each rule overriding the one before.
  const int32_t speed = Teams.Speed[CheckBattingSlot(Sit.BatterSlot)][CheckTeam(Sit.it)];
  float c = static_cast<float>(5 + speed) / 17.0f;
  if (c < 0.375f) c = 0.375f;
  if (Flags.HitAndRun != FalseVal) c = 1.0f;
  if (tight) c = 0.96f;
  if (Sit.WhoAtPos == 3) c = c + (1.0f - c) / 2.0f;
  if (Sit.WhoAtPos == 2) c = 0.99f;
  if (RND() > c && Sit.Outs < 2) {
    DoublePlay(g);
  } else {
    ForceOrOutAtFirst(g);
  }
}

void GroundBody(GroundPlay& g, bool fielderKnown) {
  CheckTeam(Sit.it);
  CheckTeam(Sit.id);
  CheckPosition(Sit.WhoAtPos);
  if (!fielderKnown) g.fielderSlot = FielderAt(Sit.WhoAtPos);
  g.detailed = RND() < 0.11f;
  g.loaded = Sit.RunnerOn1 != 0 && Sit.RunnerOn2 != 0 && Sit.RunnerOn3 != 0;
  g.posAdj = (Sit.WhoAtPos == 1 || Sit.WhoAtPos == 3 || Sit.WhoAtPos == 5) ? 0 : 10;
  g.lead = Tally.Runs[Sit.id] - Tally.Runs[Sit.it];
  g.closeAndLate = -4 < g.lead && g.lead < 2 && Sit.Inning > Cfg.RegulationInnings + g.lead - 3 &&
                   Sit.RunnerOn3 != 0;
  if (Sit.RunnerOn3 != 0) {
    g.runnerScore = Teams.Speed[CheckBattingSlot(Sit.RunnerOn3)][Sit.it] + g.posAdj + 5 * Sit.Outs +
                    RandInt(5) - (Flags.InfieldTight != FalseVal ? 10 : 0);
  }
  g.pos = play::PositionText(Sit.WhoAtPos);
  g.variant = VariantText(RandInt(4));

  if (Sit.RunnerOn1 != 0) {
    RunnerOnFirst(g);
  } else if (Sit.RunnerOn3 != 0) {
    RunnerOnThird(g, true);
  } else {
    OutAtFirst(g);
  }
}

// The ground ball in its guarded frame; the report names the fielder and the trace of the steps
// taken.
void PlayGroundBall(int32_t fielderSlot, bool fielderKnown) {
  GroundPlay g;
  g.fielderSlot = fielderSlot;
  play::GuardedPlay(
      10, 10, "ERROR: Ground",
      [&] {
        return std::vector<std::string>{
            "wag:" + std::to_string(g.fielderSlot) + " WhoAPos:" + std::to_string(Sit.WhoAtPos),
            g.trace.Text()};
      },
      [&] { GroundBody(g, fielderKnown); });
}

}  // namespace

void Ground() { PlayGroundBall(0, false); }

void Ground(int32_t fielderSlot) { PlayGroundBall(fielderSlot, true); }
