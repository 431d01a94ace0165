// Singles (see singles.h): where a single goes and who fields it, the call of the play, the
// runners' decisions (fixed rules for the computer, yes/no prompts for a person), the throws,
// the credits, and the extras: a wild throw on an infield hit, the batter moving up on a throw,
// an outfield misplay and a single stretched into a double. Chances are single precision, as
// the game computes them. Some draws are made only while the play is told (the variants of the
// lines, the infielder's dive); a quick-play replay therefore differs from a told one.
#include "game/singles.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "common/display.h"
#include "common/game_state.h"
#include "common/random.h"
#include "common/settings.h"
#include "common/tallies.h"
#include "common/team_tables.h"
#include "common/text.h"
#include "common/truth.h"
#include "game/play_by_play.h"
#include "model/messages.h"
#include "model/model.h"
#include "game/outfield_errors.h"
#include "game/play_checks.h"
#include "model/ratings.h"
#include "game/resolver.h"
#include "game/runners.h"
#include "model/tallies.h"
#include "platform/platform.h"
#include "toolkit/format.h"
#include "toolkit/sounds.h"
#include "toolkit/windows.h"

namespace {

using play::Sound;
using play::Talking;

// A person decides for the batting side (runner and stretch prompts) ...
bool PersonCoaches() { return !IsTrue(Sit.AutoManager[Sit.it]) && !IsTrue(Cfg.AutoCoach); }
// ... or for the fielding side (the throw to third, conceding the run).
bool PersonDefends() { return !IsTrue(Sit.AutoManager[Sit.id]) && !IsTrue(Cfg.AutoDefense); }

// Shows the play so far, then asks a yes/no question in a pop-up; only Y or y means yes.
// The panel's blink of a misplayed ball must not move the play to another fielder: whoever
// decides, the outfielder who picked the ball up stays the fielder of the play.
bool AskPerson(const std::string& question, int32_t colOffset) {
  const int32_t fielderOfPlay = Sit.WhoAtPos;
  PrintPBP(true, true);
  Sit.WhoAtPos = fielderOfPlay;
  Sit.CommentCount = 0;
  plat::SleepMs(1200);
  int32_t key = 0;
  PopMsg(Geo.OriginRow + 10, Geo.OriginCol + colOffset, question, Colors.AttrPopup, 0, key);
  return key == 'Y' || key == 'y';
}

std::string Percent(int32_t chance) { return FormatLong(chance, "##") + "%)"; }

int32_t SpeedOf(int32_t slot) { return Teams.Speed[slot][Sit.it]; }

// The runs the single can bring in at most, as the decisions weigh them: 2 with a runner on
// third, else 1.
int32_t RunsInReach() { return Sit.RunnerOn3 != 0 ? 2 : 1; }
// The fielding side's lead (negative when it trails).
int32_t FieldingLead() { return Tally.Runs[Sit.id] - Tally.Runs[Sit.it]; }

bool PitcherIsLefty() { return EqualsUpper(Teams.Hand[Sit.ip][Sit.id], "L"); }

// When the winning run has scored, Advance leaves the other runners where they stood; the
// batter still takes first, so the runners ahead of him move up as forced (no further run
// counts) instead of the runner on first being overwritten.
void MakeRoomAtFirst() {
  if (Sit.RunnerOn1 == 0) return;
  if (Sit.RunnerOn2 != 0 && Sit.RunnerOn3 == 0) {
    Sit.RunnerOn3 = Sit.RunnerOn2;
    Sit.RunnerOn2 = 0;
  }
  if (Sit.RunnerOn2 == 0) {
    Sit.RunnerOn2 = Sit.RunnerOn1;
    Sit.RunnerOn1 = 0;
  }
}

// Charges the error of a wild throw to the fielder at a position.
void ChargeThrowingError(int32_t fielder, int32_t position) {
  const int32_t id = Sit.id;
  const int32_t ref = Teams.RefPtr[fielder][id];
  ++Tally.Errors[id];
  ++Sit.HalfInnErrors;
  ++Sit.AdvanceErrors;
  ++Tally.PosPlayed[ref][id][position];
  ++Tally.BatErr[ref][id];
  ++Dbg.TallyE[position];
}

// The batter tries to stretch the single into a double and is safe or out at second.
void StretchToDouble(int32_t chance) {
  const int32_t it = Sit.it, id = Sit.id, ip = Sit.ip;
  if (Talking()) {
    MsgLine("31", "0", "0", "09", Sit.BatterSlot, it, 0, 0);
    MsgLine("31", "0", "0", "06", Sit.BatterSlot, it, 0, 0);
  }
  if (RND() < static_cast<float>(chance) / 100.0f) {
    if (!IsTrue(Sit.ErrorOnPlay)) {
      ++Tally.Bat2B[Sit.Ref][it];
      if (PitcherIsLefty())
        ++Tally.Bat2BvL[Sit.Ref][it];
      else
        ++Tally.Bat2BvR[Sit.Ref][it];
      ++Tally.Pit2B[ip][id];
      Sit.PlayCode = "2B";
    }
    Sit.RunnerOn2 = Sit.RunnerOn1;
    Sit.RunnerOn1 = 0;
    if (Talking()) {
      MsgLine("15", "0", "0", "09", Sit.BatterSlot, it, 0, 0);
      MsgLine("31", "0", "0", "11", Sit.BatterSlot, it, 0, 0);
    }
    return;
  }
  // Out at second: the outfielder's throw to the second baseman (ball to left) or shortstop.
  ++Tally.PitOuts[ip][id];
  if (Talking()) MsgLine("14", "0", "0", "02", Sit.BatterSlot, it, 0, 0);
  Sit.RunnerOutRef = Sit.Ref;
  const int32_t outfielder = Sit.WhoAtPos;
  const int32_t cover = outfielder == 7 ? 4 : 6;
  if (outfielder >= 1 && outfielder <= 9) {
    const int32_t thrower = Teams.RefPtr[FielderAt(outfielder)][id];
    ++Tally.PosA[thrower][id][outfielder];
  }
  const int32_t taker = Teams.RefPtr[FielderAt(cover)][id];
  ++Tally.PosPO[taker][id][cover];
  Sit.RunnerOutCode = std::to_string(outfielder) + "-" + std::to_string(cover);
  Sit.RunnerOutBase.assign(1, '2');  // out at second (not = "2": GCC 12 -O3 warns falsely)
  Sit.RunnerOn1 = 0;
  ++Sit.Outs;
}

// What the steps of a single hand on to one another.
struct SinglePlay {
  bool throwHome = false;    // a throw went home and nobody was put out
  bool wildThrow = false;    // an infield hit thrown away
  int32_t fielder = 0;       // roster slot of the fielder who handled the ball
  int32_t firstBases = 1;    // bases for the runner on first
  int32_t secondBases = 1;   // bases for the runner on second
  bool decide = true;        // the runners' decisions are still to be taken
  int32_t leadOutPct = 0;    // the lead runner's chance of being thrown out
  int32_t trailOutPct = 0;   // the trailing runner's
  int32_t throwTo3rd = FalseVal;  // the defence throws to third for the runner from first
  int32_t holdBatter = FalseVal;  // the defence concedes the run to hold the batter on first
  bool gamble = false;       // two out in a close game: both runners go
};

// The base state the runners decide on, taken as the ball is hit.
struct RunnerSituation {
  int32_t runsInReach;
  int32_t lead;  // the fielding side's
  int32_t outs;
  int32_t on1, on2;
};

// A single through the air to an outfielder.
void AirSingle(SinglePlay& play, float pull) {
  const int32_t it = Sit.it, id = Sit.id;
  Sit.WhoAtPos = FlyDir(pull);
  play.fielder = FielderAt(Sit.WhoAtPos);
  if (!Talking()) return;
  const std::string p = std::to_string(Sit.WhoAtPos);
  if (RND() < 0.1f) {
    Sound(WavCatchB);
    MsgLine("07", "0", "1", "02", 0, id, 0, 0);
    MsgLine("07", "0", "2", "02", play.fielder, id, 0, 0);
    MsgLine("07", "0", "3", "02", 0, id, 0, 0);
    MsgLine("29", "0", "0", "15", 0, id, 0, 0);
    MsgLine("29", "0", "0", "09", Sit.BatterSlot, it, 0, 0);
  } else {
    Sound(WavLiner);
    const std::string v = PadZero(std::to_string(RandInt(4)), 2);
    MsgLine("12", p, "1", v, 0, id, 0, 0);
    if (v == "02")
      MsgLine("12", p, "2", v, Sit.BatterSlot, it, 0, 0);
    else
      MsgLine("12", p, "2", v, play.fielder, id, 0, 0);
    MsgLine("12", p, "3", v, Sit.BatterSlot, it, 0, 0);
  }
}

// An infield hit: the batter beats the throw, or the throw goes wild. r is the ground ball's
// variant draw.
void InfieldHit(SinglePlay& play, std::string_view p, float r) {
  const int32_t it = Sit.it, id = Sit.id;
  // The wild-throw draw is made whether or not the play is told (never for the first baseman,
  // who has no throw to make).
  const float rating = FieldRating(play.fielder);
  play.wildThrow = Sit.WhoAtPos != 3 && RND() > rating + 0.65f * (1.0f - rating);
  if (Talking()) {
    std::string v = r < 0.15f ? "01" : (r < 0.30f ? "02" : "04");
    if (Sit.WhoAtPos == 1) v = "04";
    Sound(v == "04" ? WavRoller : WavRollerB);
    MsgLine("03", p, "1", v, 0, id, 0, 0);
    MsgLine("03", p, "2", v, play.fielder, id, 0, 0);
    MsgLine("03", p, "3", v, play.fielder, id, 0, 0);
    MsgLine("23", "0", "0", "01", 0, it, 0, 0);
    if (play.wildThrow) {
      AddComment(id, "Wild throw! Into the dugout!");
      if (RunnersOn() > 0) AddComment(it, "Everybody gets an extra base!");
      AddComment(it, "The hitter will wind up on second.");
      AddComment(it, "Score that one: a hit and an error.");
    } else {
      MsgLine("23", "0", "0", "02", 0, it, 0, 0);
    }
  }
  Sit.InfieldSingle = TrueVal;
}

// A ground ball through the infield to the outfielder behind it. Without text no variant is
// drawn, so in quick play a ground single past the second baseman always goes to right field
// and one past the shortstop to left.
void SingleThroughTheInfield(SinglePlay& play, std::string_view p, float r) {
  const int32_t it = Sit.it, id = Sit.id;
  int32_t upTheMiddle = FalseVal;
  if (Talking()) {
    const std::string v = r < 0.5f ? "01" : "02";
    Sound(WavRollerB);
    MsgLine("03", p, "1", v, 0, id, 0, 0);
    if (RND() < 0.6f) MsgLine("22", "0", "0", "00", play.fielder, id, 0, 0);
    const int32_t fielderOfPlay = Sit.WhoAtPos;
    PrintPBP(true, true);
    Sit.WhoAtPos = fielderOfPlay;
    plat::SleepMs(1000);
    Sit.CommentCount = 0;
    MsgLine("29", "0", "0", "09", Sit.BatterSlot, it, 0, 0);
    if ((p == "4" && v == "01") || (p == "6" && v == "02")) upTheMiddle = TrueVal;
  }
  Sit.WhoAtPos = BackupOF(Sit.WhoAtPos, upTheMiddle);
  play.fielder = FielderAt(Sit.WhoAtPos);
}

// A single on the ground: an infield hit, or through the infield to an outfielder.
void GroundSingle(SinglePlay& play, float pull) {
  Sit.WhoAtPos = GroundDir(pull);
  play.fielder = FielderAt(Sit.WhoAtPos);
  const std::string_view p = play::PositionText(Sit.WhoAtPos);
  const float r = RND();
  if (RND() < 0.25f || Sit.WhoAtPos < 3)
    InfieldHit(play, p, r);
  else
    SingleThroughTheInfield(play, p, r);
}

// The end of an infield misplay handed over by OUTorERR: one base or two for everybody, or the
// ball goes on to the outfielder backing up the play.
void MisplayedSingle(SinglePlay& play) {
  Sound(WavRollerB);
  if (IsTrue(Sit.ErrorOneBase)) {
    play.decide = false;
  } else if (IsTrue(Sit.ErrorTwoBases)) {
    play.firstBases = play.secondBases = 2;
    play.decide = false;
  } else {
    Sit.MisplayPos = Sit.WhoAtPos;
    Sit.WhoAtPos = BackupOF(Sit.WhoAtPos, FalseVal);
    play.fielder = FielderAt(Sit.WhoAtPos);
  }
}

// The defence's choice with a runner on second and a lead worth protecting: throw to third for
// the runner from first, or concede the run to hold the batter on first.
void DefenceChoice(SinglePlay& play, const RunnerSituation& s) {
  if (s.on2 == 0 || s.runsInReach >= s.lead) return;
  if (s.on1 != 0) {
    const bool yes = PersonDefends() ? AskPerson(" Defense: Throw to 3rd? [y/N] ", 25)
                                     : (SpeedOf(s.on1) < 4 || SpeedOf(s.on2) > SpeedOf(s.on1) + 1);
    if (yes) {
      play.throwTo3rd = TrueVal;
      play.secondBases = 2;
    }
  } else {
    const char* q = Sit.RunnerOn3 != 0
                              ? " Defense: Concede runs / Hold batter on 1st? [y/N] "
                              : " Defense: Concede run / Hold batter on 1st? [y/N] ";
    const bool yes = PersonDefends() ? AskPerson(q, 16)
                                     : (SpeedOf(Sit.BatterSlot) > 7 || SpeedOf(s.on2) > 6);
    if (yes) {
      play.holdBatter = TrueVal;
      play.secondBases = 2;
    }
  }
}

// The runner from second tries to score; with two out in a close game the computer may gamble
// and send the runner from first as well.
void SendFromSecond(SinglePlay& play, const RunnerSituation& s) {
  if (s.on2 == 0 || IsTrue(play.throwTo3rd) || IsTrue(play.holdBatter)) return;
  const int32_t chance =
      std::min(4 * SpeedOf(s.on2) + 60 + (s.outs == 2 ? 12 : 0) + 7 - RandInt(13), 98);
  if (PersonCoaches()) {
    if (AskPerson(" Score runner from 2nd? [y/N]  (" + Percent(chance), 22)) {
      play.secondBases = 2;
      play.leadOutPct = 100 - chance;
    }
    return;
  }
  int32_t threshold = s.outs == 0 ? 80 : (s.outs == 1 ? 72 : 68);
  if (s.outs == 2 && (s.runsInReach == s.lead || s.runsInReach == s.lead + 1)) threshold = 50;
  if (chance >= threshold) {
    play.secondBases = 2;
    play.leadOutPct = 100 - chance;
    if (threshold == 50 && chance < 79) {
      play.gamble = true;
      play.firstBases = 2;
      play.trailOutPct = 3;
    }
  }
}

// The runner from first tries for third (he stays at second behind a runner who holds).
void SendFromFirst(SinglePlay& play, const RunnerSituation& s) {
  if (s.on1 == 0 || play.gamble) return;
  if (s.on2 != 0 && play.secondBases == 1) {
    play.firstBases = 1;
    return;
  }
  const int32_t field = Sit.WhoAtPos == 7 ? -8 : (Sit.WhoAtPos == 9 ? 8 : 0);
  const int32_t chance = std::min(4 * SpeedOf(s.on1) + 52 + (s.outs == 2 ? 12 : 0) -
                                      (IsTrue(play.throwTo3rd) ? 20 : 0) + field + 9 -
                                      RandInt(15),
                                  98);
  bool go = false;
  if (PersonCoaches()) {
    go = AskPerson(" Go 1st-to-3rd? [y/N]  (" + Percent(chance), 26);
  } else {
    const int32_t threshold = s.outs == 0 ? 88 : (s.outs == 1 ? 70 : 92);
    go = chance >= threshold;
  }
  if (go) {
    play.firstBases = 2;
    play.trailOutPct = 100 - chance;
  }
}

// The runners' decisions: on a hit and run or an infield hit the runners are already moving;
// otherwise the defence chooses, then the runners from second and first are sent or held. Then
// the runs are announced and the throws settle.
void RunnersDecide(SinglePlay& play) {
  const int32_t it = Sit.it;
  const RunnerSituation s{RunsInReach(), FieldingLead(), Sit.Outs, Sit.RunnerOn1, Sit.RunnerOn2};
  if (IsTrue(Flags.HitAndRun) || IsTrue(Sit.InfieldSingle)) {
    if (IsTrue(Flags.HitAndRun) && IsTrue(Sit.InfieldSingle)) {
      if (RND() < 0.33f) play.firstBases = play.secondBases = 2;
    } else if (IsTrue(Flags.HitAndRun)) {
      if (RND() < 0.9f) play.firstBases = play.secondBases = 2;
    }
  } else {
    DefenceChoice(play, s);
    SendFromSecond(play, s);
    SendFromFirst(play, s);
  }

  if (Talking()) {
    if (Sit.RunnerOn3 != 0) AnnounceScore(Sit.RunnerOn3);
    if (play.gamble)
      AddComment(it, "They'll gamble to score " + LastName(Teams.PlayerName[s.on2][it]) + "...");
  }
  if (s.on1 != 0 || s.on2 != 0) {
    THROWOUT(play.firstBases, play.secondBases, play.leadOutPct, play.trailOutPct,
             play.throwTo3rd, play.holdBatter);
    play.throwHome = s.on2 != 0 && play.secondBases == 2 && Sit.RunnerOutRef == 0 &&
                     !IsTrue(play.holdBatter);
  }
}

// Moves the runners and puts the batter on first, then credits the hit; on a misplay his run
// is unearned and no hit is credited. An infield hit thrown away gives everybody one base more
// and an error. False when the play ends here (the misplay's one or two bases, an infield hit).
bool BatterOnFirst(const SinglePlay& play) {
  const int32_t third = 1;
  Advance(play.firstBases, play.secondBases, third);
  if (Sit.RunnerOutRef != 0) ++Sit.Outs;
  MakeRoomAtFirst();
  Sit.RunnerOn1 = Sit.BatterSlot;
  Sit.RespPitcher[Sit.BatterSlot] = Sit.ip;

  if (IsTrue(Sit.ErrorOnPlay)) {
    Sit.RespPitcher[Sit.BatterSlot] = -Sit.ip;
    return !IsTrue(Sit.ErrorOneBase) && !IsTrue(Sit.ErrorTwoBases);
  }
  CreditHit();
  Sit.PlayCode = "1B";
  if (!IsTrue(Sit.InfieldSingle)) return true;
  if (play.wildThrow) {
    const int32_t position = Sit.WhoAtPos;
    ChargeThrowingError(play.fielder, position);
    Sit.ErrorOnPlay = TrueVal;
    const int32_t one = 1;
    Advance(one, one, one);
    Sit.ErrorOnPlay = FalseVal;
    Sit.PlayCode += "/E-" + std::to_string(position);
  }
  return false;
}

// After a ball that reached the outfield: the batter may take second on a throw home or to a
// runner, the outfielder may misplay the ball, and late in a close game a person may send the
// batter for two.
void AfterOutfieldSingle(const SinglePlay& play) {
  const int32_t it = Sit.it;
  if ((Sit.RunnerOutRef != 0 || play.throwHome) && Sit.RunnerOn2 == 0) {
    if (RandInt(10) + SpeedOf(Sit.BatterSlot) > 12) {
      Sit.RunnerOn2 = Sit.RunnerOn1;
      Sit.RunnerOn1 = 0;
      if (Talking()) AddComment(it, "Runner moves up on the throw.");
      return;
    }
  }
  if (Sit.RunnerOutRef != 0) return;

  OutfieldError(Sit.WhoAtPos);
  if (IsTrue(Sit.OutfieldErrorOnPlay)) return;
  const int32_t n = RunsInReach();
  const int32_t lead = FieldingLead();
  if (PersonCoaches() && Sit.RunnerOn1 == Sit.BatterSlot && Sit.RunnerOn2 == 0 &&
      Sit.Inning > Cfg.RegulationInnings - 4 && (n == lead || n == lead + 1)) {
    const int32_t chance = 5 * SpeedOf(Sit.BatterSlot) + 30;
    if (AskPerson(" Stretch hit to a double? [y/N]  (" + Percent(chance), 23))
      StretchToDouble(chance);
  }
}

}  // namespace

int32_t BackupOF(const int32_t& position, const int32_t& UpTheMiddle) {
  if (UpTheMiddle != 0) return 8;
  switch (position) {
    case 5: case 6: return 7;
    case 1: case 2: return 8;
    case 3: case 4: return 9;
    default: return position;
  }
}

void SingleHit() {
  Sit.InfieldSingle = FalseVal;
  SinglePlay play;
  if (!IsTrue(Sit.ErrorOnPlay)) {
    const float pull = PullFactor();
    if (RND() < 0.6f)
      AirSingle(play, pull);
    else
      GroundSingle(play, pull);
  } else {
    MisplayedSingle(play);
  }
  // With the bases empty only the hit and run draws: nobody else decides, throws or scores.
  const bool basesEmpty = (Sit.RunnerOn1 | Sit.RunnerOn2 | Sit.RunnerOn3) == 0;
  if (play.decide && (!basesEmpty || IsTrue(Flags.HitAndRun))) RunnersDecide(play);
  if (BatterOnFirst(play)) AfterOutfieldSingle(play);
}
