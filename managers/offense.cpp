// The computer manager's half for its side at bat (see offense.h): when to send a pinch hitter
// (above all for its own pitcher), bunt, squeeze, steal, hit and run or send a pinch runner.
// Each choice only raises a strategy request; the driver carries it out. Single precision, as
// the game computes them.
#include "managers/offense.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <string_view>

#include "common/game_state.h"
#include "common/numeric.h"
#include "common/random.h"
#include "common/settings.h"
#include "common/tallies.h"
#include "common/team_tables.h"
#include "common/text.h"
#include "common/truth.h"
#include "model/model.h"
#include "model/ratings.h"
#include "managers/batter_ratings.h"
#include "managers/mound_visit.h"
#include "managers/pinch_hitters.h"
#include "managers/pitching_changes.h"

namespace {

// Rows of the pitching-change tally that the pinch hitter for the pitcher bumps.
constexpr int32_t PHGenRelieverRow = 6, PHCloserRow = 7, PHAllRow = 8;

// Steal attempts per chance by running speed 1..9 for a runner with no caught-stealing line.
constexpr float StealRateBySpeed[10] = {0.001f, 0.001f, 0.005f, 0.03f, 0.05f,
                                        0.08f,  0.12f,  0.17f,  0.23f, 0.33f};

int32_t Checked(int32_t value, int32_t low, int32_t high, const char* what) {
  if (value < low || value > high) throw std::out_of_range(what);
  return value;
}

// The candidates 1..av by a key, highest first, equal keys in the order they were found: a
// stable insertion sort, which needs no buffer for the few bench players there are.
template <PackedRatingKey PHCandRec::*key>
void SortCandidates(int32_t av) {
  PHCandRec* cand = PHList.PHCand;
  for (int32_t k = 2; k <= av; ++k) {
    if (!(cand[k].*key > cand[k - 1].*key)) continue;
    const PHCandRec moving = cand[k];
    int32_t j = k;
    for (; j > 1 && moving.*key > cand[j - 1].*key; --j) cand[j] = cand[j - 1];
    cand[j] = moving;
  }
}

// The checkpoint digits of one call, gathered here and written to the trail in one go: when the
// half ends and when a fault ends it early. The digits before the bench search are the trail's
// head, written when the search starts; those after it its tail. Neither passes more than eight.
class Checkpoints {
 public:
  explicit Checkpoints(OffenceTrail& trail) : trail_(trail) {}
  void Pass(char digit) { digits_.Pass(digit); }
  // The count the bench search adds its tries to, once the digits so far are written.
  int32_t& BenchTried() {
    trail_.Head = digits_;
    digits_ = CheckpointDigits{};
    searched_ = true;
    return trail_.BenchTried;
  }
  void Write() { (searched_ ? trail_.Tail : trail_.Head) = digits_; }

 private:
  OffenceTrail& trail_;
  CheckpointDigits digits_;
  bool searched_ = false;
};

// What the offence's decisions read, taken once at the start of the half.
struct AtBat {
  int32_t it = 0, id = 0, batter = 0, next = 0, reg = 0;
  int32_t deficit = 0;  // runs the batting team trails by (negative when it leads)
  bool pitcherAtBat = false;
  bool pitcherBatting = false;  // a pitcher in the order, whether or not the one on the mound
  bool starterPitching = false;
};

// Reasons to hit for the pitcher whatever the bench's edge. Returns false when he must
// bat for himself (no reliever left, or his staff has a no-hitter going).
bool PitcherReasons(const AtBat& ab, int32_t& available, bool& want) {
  int32_t lastSlot = 0;
  CountBullpen(ab.it, available, lastSlot);
  if (available < 1 || Tally.Hits[ab.id] == 0) return false;
  const int32_t c = Checked(Tally.CurPitcher[ab.it], 0, MaxPlayerSlot, "current pitcher");
  if (Teams.DatG[c][ab.it] != 0 &&
      static_cast<float>(Tally.PitchCount[ab.it] + 7) >
          Sit.ArmToday[ab.it] * static_cast<float>(PitcherStamina(c, ab.it)))
    want = true;  // he is about done anyway
  const float x = Teams.StaffGperGS[ab.it];
  if (Sit.Inning == ab.reg - 2 && ab.starterPitching) {
    // A staff that finishes few of its starts goes to the bullpen about now.
    const float p = std::min(1.0f - CompleteGameCurve(x) / 162.0f, 0.99f);
    if (RND() < p / 2.0f) {
      want = true;
      Dbg.TallyPitChg[PHGenRelieverRow] += 1;
    }
  }
  const int32_t lead = -ab.deficit;
  // The staff's saves are counted last: they are the one scan among these tests.
  if (x > 2.1f && Teams.StaffEnd[ab.it] > 16 && Tally.CloserUsed[ab.it] == FalseVal && Sit.Inning >= ab.reg - 1 &&
      lead >= 0 && lead <= 3 && Tally.PitOuts[c][ab.it] > 0 && MaxSaves(ab.it) > 9) {
    want = true;  // the closer will finish it
    if (ab.starterPitching) Dbg.TallyPitChg[PHCloserRow] += 1;
  }
  if (ab.starterPitching && Tally.PitOuts[c][ab.it] < 27 && Tally.Runs[ab.id] == 0 && lead > 0)
    want = false;  // a shutout with a lead: let him finish what he started
  return true;
}

// The pinch hitter: whether the inning, the runners on and the score call for one, and the
// substitution when the bench has a better bat. True when a pinch hitter was sent.
bool PinchHitter(const AtBat& ab, int32_t runnersOn, bool want, Checkpoints& trail, int32_t& i,
                 int32_t& available, int32_t& subSlot) {
  trail.Pass('4');
  const int32_t L = std::min(Sit.Inning, ab.reg);
  int32_t R = runnersOn;
  if (runnersOn == 1 && (Sit.RunnerOn2 != 0 || Sit.RunnerOn3 != 0)) R = 2;  // a lone runner in scoring position
  int32_t earliest = 2, slack = 2;
  const float x = Teams.StaffGperGS[ab.it];
  if (ab.pitcherAtBat && x < 2.5f) {
    // Staffs that finish their starts let the pitcher bat deeper into the game.
    earliest = RoundHalfEven(11.0f - 3.0f * x);
    slack = RoundHalfEven(2.0f * x - 2.3f);
  }
  trail.Pass('5');
  if (!((earliest < L && ab.reg - slack < L + ab.deficit + R - Sit.Outs) || want)) return false;
  FindPHCandidates(trail.BenchTried(), i);
  trail.Pass('6');
  const int32_t av = PHList.Av;
  available = av;
  if (av < 1) return false;
  SortCandidates<&PHCandRec::RawKey>(av);
  const float best = PHList.PHCand[1].RawValue;
  if (!(best - OveruseOPS(ab.batter, ab.it) > 0.18f || want)) return false;
  SortCandidates<&PHCandRec::AdjKey>(av);
  const float r = RND();
  int32_t pick = 1;
  if (av == 2)
    pick = r < 0.75f ? 1 : 2;
  else if (av >= 3)
    pick = r < 0.7f ? 1 : r < 0.85f ? 2 : 3;
  Flags.PinchHit = TrueVal;
  subSlot = PHList.PHCand[pick].Slot;
  if (ab.pitcherAtBat && ab.starterPitching) Dbg.TallyPitChg[PHAllRow] += 1;
  Dbg.DbgPHit += 1;
  return true;
}

// The bunt or the squeeze: true when one was asked for.
bool BuntOrSqueeze(const AtBat& ab) {
  const int32_t absDeficit = std::abs(ab.deficit);
  const bool power = Teams.DatHR[ab.batter][ab.it] >= 20;
  if (ab.pitcherAtBat) {
    if (Sit.RunnerOn3 == 0 && Sit.RunnerOn1 != 0 && Sit.Outs < 2 && RND() < 0.8f &&
        !(Sit.Inning >= ab.reg - 1 && ab.deficit >= 2)) {
      Flags.BuntSqueeze = TrueVal;  // the pitcher moves the runner up
      return true;
    }
  } else if (Sit.RunnerOn3 == 0 && Sit.RunnerOn1 != 0 && Sit.Outs == 0 && absDeficit < 2 && !power &&
             Sit.Inning > ab.reg - 3 && RND() < 0.7f) {
    Flags.BuntSqueeze = TrueVal;  // late and close: play for one run
    return true;
  }
  if (Sit.RunnerOn3 != 0 && Sit.RunnerOn2 == 0 && Sit.Outs == 1 && absDeficit < 2 && !power && RND() < 0.25f) {
    Flags.BuntSqueeze = TrueVal;  // the squeeze
    return true;
  }
  return false;
}

// How often this runner tries to steal when he has the chance.
float StealRate(int32_t stealer, int32_t it) {
  const int32_t reference = Teams.RefPtr[stealer][it];
  if (Teams.PosCode[stealer][it] == 1 && reference >= 10 && reference <= Teams.StaffEnd[it]) return 0.001f;
  const int32_t speed = Teams.Speed[stealer][it];
  if (Teams.DatCsS[stealer][it] != 0) {
    int32_t singles = Teams.DatH[stealer][it] - Teams.DatHR[stealer][it] - Teams.Dat2B[stealer][it] -
                      Teams.Dat3B[stealer][it];
    if (singles == 0) singles = 1;
    int32_t chances = Teams.DatBB[stealer][it] + singles;
    if (chances <= 0) chances = 1;  // a damaged line must not divide by zero
    float rate = static_cast<float>(Teams.DatCsS[stealer][it] + Teams.DatSbL[stealer][it]) /
                 static_cast<float>(chances);
    if (speed == 7) rate *= 1.05f;
    if (speed == 8) rate *= 1.1f;
    if (speed == 9) rate *= 1.15f;
    return rate;
  }
  // Speeds outside 1..9 run like the nearest listed speed.
  return StealRateBySpeed[std::clamp(speed, 1, 9)];
}

// The steal: true when one was asked for; skipHitAndRun tells that the base state or the score
// rules out the hit and run as well.
bool Steal(const AtBat& ab, bool& skipHitAndRun) {
  skipHitAndRun = false;
  const bool on1 = Sit.RunnerOn1 != 0, on2 = Sit.RunnerOn2 != 0, on3 = Sit.RunnerOn3 != 0;
  const bool considered = (on1 && !on2 && !on3) || (!on1 && on2 && !on3) || (on1 && on2 && !on3) || (on1 && !on2 && on3);
  if (!considered) {
    skipHitAndRun = true;
    return false;
  }
  const bool fromSecond = on2;
  const int32_t stealer = Checked(fromSecond ? Sit.RunnerOn2 : Sit.RunnerOn1, 1, 9, "stealer's slot");
  if (fromSecond && Sit.Outs != 1) return false;  // third is stolen only with one out
  const int32_t d = ab.deficit, reg = ab.reg;
  const bool nextIsPitcher = Teams.PosCode[ab.next][ab.it] == 1;
  if ((fromSecond && d == 0 && Sit.Inning >= reg - 1) || d > 2 || -d > 4 || (d > 1 && Sit.Inning >= reg - 1) ||
      (ab.pitcherAtBat && Sit.Outs != 1) || (nextIsPitcher && Sit.Inning < reg - 1)) {
    skipHitAndRun = true;
    return false;
  }
  float rate = StealRate(stealer, ab.it);
  const int32_t ip = Checked(Sit.ip, 0, MaxPlayerSlot, "pitcher's slot");
  const char hand = UpperFirst(Teams.Hand[ip][ab.id]);
  if (fromSecond)
    rate *= hand == 'R' ? 0.2f : 0.8f;
  else
    rate *= hand == 'L' ? 0.5f : 1.13f;  // a left-hander watches first base
  if (Sit.Inning >= reg - 1 && std::abs(d) < 2 && rate > 0.25f) rate *= 1.5f;
  if (RND() < rate) {
    Flags.StealAttempt = TrueVal;
    return true;
  }
  return false;
}

// The hit and run: a contact hitter with a runner who can move; never ends the call.
void HitAndRun(const AtBat& ab) {
  if (Sit.RunnerOn1 == 0 || Sit.RunnerOn3 != 0 || Sit.Outs >= 2) return;
  const int32_t runner = Checked(Sit.RunnerOn2 != 0 ? Sit.RunnerOn2 : Sit.RunnerOn1, 1, 9, "runner's slot");
  if (Teams.Speed[runner][ab.it] <= 3) return;
  const int32_t atBats = Teams.DatAbIp[ab.batter][ab.it];
  if (atBats <= 0) return;  // no line to judge his contact by: he swings away
  const float contact =
      static_cast<float>(atBats - Teams.DatHR[ab.batter][ab.it] - Teams.DatSO[ab.batter][ab.it]) /
      static_cast<float>(atBats);
  // Dead-ball clubs put the runner in motion more often.
  const float era = std::string_view(Teams.TeamYear[ab.it]) < std::string_view("1920") ? 0.15f : 0.0f;
  const float x = RND();
  if ((contact > 0.9f && x > 0.65f + era) || (contact > 0.8f && contact <= 0.9f && x > 0.8f + era) ||
      (contact > 0.7f && contact <= 0.8f && x > 0.9f + era))
    Flags.HitAndRun = TrueVal;
}

// The pinch runner: a faster runner for the man on first or second, late in a close game.
bool PinchRunner(const AtBat& ab, int32_t& i, int32_t& subSlot, int32_t& runnerSlot) {
  if (!(Sit.Inning > ab.reg - 3 && std::abs(ab.deficit) < 3)) return false;
  runnerSlot = Sit.RunnerOn2 != 0 ? Sit.RunnerOn2 : Sit.RunnerOn1;  // never the runner on third
  if (runnerSlot == 0) return false;
  const int32_t r = Checked(runnerSlot, 1, 9, "runner's slot");
  const int32_t it = ab.it;
  const int32_t position = Teams.PosCode[r][it];
  if (position == 1) return false;
  const int32_t fastest = FastestPinchRunner(it, position, Teams.Speed[r][it] + 3);
  i = std::max(Teams.StaffEnd[it] + 1, MaxPlayerSlot + 1);  // where the scan ended, for the error report
  if (fastest != 0 && RND() < 0.8f) {
    Flags.PinchRun = TrueVal;
    subSlot = fastest;
    return true;
  }
  return false;
}


// The half's choices in their order; each one taken ends it.
void OffensiveChoices(int32_t runnersOn, Checkpoints& trail, int32_t& i, int32_t& available, int32_t& subSlot,
                      int32_t& runnerSlot) {
  AtBat ab;
  ab.it = Checked(Sit.it, 1, 2, "team at bat");
  ab.id = Checked(Sit.id, 1, 2, "team in the field");
  ab.batter = Checked(Sit.BatterSlot, 1, 9, "batter's slot");
  ab.next = ab.batter == 9 ? 1 : ab.batter + 1;
  ab.reg = Cfg.RegulationInnings;
  ab.deficit = Tally.Runs[ab.id] - Tally.Runs[ab.it];
  const int32_t used = Tally.np[ab.it];
  const int32_t current = used >= 1 && used <= MaxPitchersUsed ? Tally.iyp[used][ab.it] : 0;
  ab.pitcherBatting = Teams.PosCode[ab.batter][ab.it] == 1;
  ab.pitcherAtBat = ab.pitcherBatting && current >= 1 && current <= MaxPlayerSlot &&
                    Teams.PlayerName[ab.batter][ab.it] == Teams.PlayerName[current][ab.it];
  ab.starterPitching = used == 1;
  bool want = false;
  trail.Pass('3');

  bool mayPinchHit = true;
  if (ab.pitcherAtBat) mayPinchHit = PitcherReasons(ab, available, want);
  if (mayPinchHit && PinchHitter(ab, runnersOn, want, trail, i, available, subSlot)) return;

  trail.Pass('7');
  if (ab.pitcherAtBat) Tally.PHUsed[ab.it] = TrueVal;  // he was left in to bat
  if (!(ab.pitcherBatting && !ab.pitcherAtBat) && BuntOrSqueeze(ab)) return;

  trail.Pass('8');
  bool skipHitAndRun = false;
  if (Steal(ab, skipHitAndRun)) return;
  if (!skipHitAndRun) {
    trail.Pass('9');
    HitAndRun(ab);
  }
  trail.Pass('0');
  if (PinchRunner(ab, i, subSlot, runnerSlot)) return;
  trail.Pass('1');
}

}  // namespace

void OffensiveHalf(int32_t runnersOn, OffenceTrail& trail, int32_t& i, int32_t& available, int32_t& subSlot,
                   int32_t& runnerSlot) {
  Checkpoints checkpoints(trail);
  try {
    OffensiveChoices(runnersOn, checkpoints, i, available, subSlot, runnerSlot);
  } catch (...) {
    checkpoints.Write();  // the error report shows how far the half got
    throw;
  }
  checkpoints.Write();
}
