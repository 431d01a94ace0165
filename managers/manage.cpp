// The computer manager (see manage.h): the frame of a call, with its checkpoint trail and error
// report, and the fielding side's tactics: infield in, pitch-out, the intentional walk, the
// pitch around, then the pitching change (managers/mound_visit.cpp); the batting side's half is
// managers/offense.cpp. Single precision, as the game computes them.
#include "managers/manage.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>

#include "common/display.h"
#include "common/game_state.h"
#include "common/random.h"
#include "common/settings.h"
#include "common/tallies.h"
#include "common/team_tables.h"
#include "common/truth.h"
#include "model/messages.h"
#include "model/model.h"
#include "model/ratings.h"
#include "managers/batter_ratings.h"
#include "managers/mound_visit.h"
#include "managers/offense.h"
#include "managers/pinch_hitters.h"
#include "managers/pitching_changes.h"
#include "platform/input.h"
#include "toolkit/screen.h"

ManageCall LastManage;

namespace {

// Pitch-out base by the runner on first's speed 0..9: the faster he is, the more likely he goes.
constexpr int32_t PitchOutSpeedBase[10] = {140, 140, 140, 140, 140, 135, 135, 145, 150, 165};
// Pitch-out base with the lead runner on second, by outs 0..2.
constexpr int32_t PitchOutOutsBase[3] = {160, 140, 180};

int32_t Checked(int32_t value, int32_t low, int32_t high, const char* what) {
  if (value < low || value > high) throw std::out_of_range(what);
  return value;
}

bool HomeLeagueIsA() { return Teams.League[2] == "A"; }

void CountPair(int32_t& american, int32_t& other) { (HomeLeagueIsA() ? american : other) += 1; }

// Stealing threats make a pitch-out more likely; a runner who has run a lot today draws less.
int32_t StealPenalty(int32_t runnerSlot, int32_t it) {
  int32_t penalty = Tally.TeamStealTry[it] > 4 ? 10 : 0;
  const int32_t reference = Checked(Teams.RefPtr[runnerSlot][it], 0, MaxPlayerSlot, "runner's reference");
  if (Tally.StealTry[reference][it] > 2) penalty += 20;
  return penalty;
}

void InfieldIn(int32_t lead, int32_t reg) {
  if (Sit.Outs >= 2 || Sit.RunnerOn3 == 0) return;
  if (Sit.Inning <= reg - 3) {
    if (Sit.RunnerOn1 != 0 && Sit.Outs != 0) return;
    // Early the infield comes in only when the fielding team trails enough for the inning.
    if (Sit.Inning - lead >= reg - 3) Flags.InfieldTight = TrueVal;
  } else if (lead < 2) {
    Flags.InfieldTight = TrueVal;
  }
}

void PitchOutCall(int32_t it, int32_t id, int32_t lead, int32_t reg, CheckpointDigits& passed) {
  if (lead < -4 || lead > 2) {
    passed.Pass('4');
    return;
  }
  if (Sit.Inning >= reg && std::abs(lead) > 1) return;
  if (Sit.RunnerOn3 != 0) return;  // nobody steals home against a pitch-out
  const int32_t leadRunner = Sit.RunnerOn2 != 0 ? Sit.RunnerOn2 : Sit.RunnerOn1;
  if (leadRunner == 0) return;
  const int32_t runner = Checked(leadRunner, 1, 9, "lead runner's slot");
  const int32_t penalty = StealPenalty(runner, it);
  const int32_t speed = Teams.Speed[runner][it];
  const int32_t outCount = Flags.PitchOutCount;
  if (Sit.RunnerOn2 == 0) {
    const int32_t base = PitchOutSpeedBase[std::clamp(speed, 0, 9)];
    const int32_t threshold = base + 20 * outCount - penalty;
    if (outCount < 2 && RandInt(100) + 10 * speed > threshold) Flags.PitchOut = TrueVal;
    if (Sit.Inning >= reg - 1 && std::abs(lead) < 2 && speed > 5 && outCount < 2 && RandInt(10) > 5)
      Flags.PitchOut = TrueVal;
  }
  passed.Pass('3');
  if (Sit.RunnerOn2 != 0) {
    if (lead == 0 && Sit.Inning >= reg - 1) return;
    const int32_t ip = Checked(Sit.ip, 0, MaxPlayerSlot, "pitcher's slot");
    const std::string& hand = Teams.Hand[ip][id];
    const bool rightHanded = !hand.empty() && (hand[0] == 'R' || hand[0] == 'r');
    const int32_t base = PitchOutOutsBase[std::clamp(Sit.Outs, 0, 2)] + (rightHanded ? 20 : 0);
    const int32_t threshold = base + 20 * outCount - penalty;
    if (outCount < 2 && RandInt(100) + 10 * speed > threshold) Flags.PitchOut = TrueVal;
  }
  passed.Pass('4');
}

// The factor (0.5 to 3) on the walk's margin for the era of a season against 1970: the fewer
// batters its league walked on purpose, the wider the margin.
float EraAdjust(const std::string& league, const std::string& year) {
  const float then = IBBShare(league, "1970");
  const float now = IBBShare(league, year);
  float adjust = 3.0f;
  if (now > 0.0f) adjust = std::clamp(1.0f + 0.6f * (then / now - 1.0f), 0.5f, 3.0f);
  return adjust;
}

// EraAdjust for team 1..2, kept with its league letter and four-character season (they change
// only when a team loads; other texts are worked out each time).
struct KeptEraAdjust {
  uint64_t key = 0;  // 0: none kept
  float adjust = 0.0f;
};
KeptEraAdjust EraAdjustKept[TeamCount];

[[gnu::noinline]] float WalkEraAdjust(int32_t id) {
  const std::string& league = Teams.League[id];
  const std::string& year = Teams.TeamYear[id];
  if (league.size() != 1 || year.size() != 4) return EraAdjust(league, year);
  uint32_t season = 0;
  std::memcpy(&season, year.data(), sizeof season);
  const uint64_t key = uint64_t{1} << 40 | uint64_t{static_cast<unsigned char>(league[0])} << 32 | season;
  KeptEraAdjust& kept = EraAdjustKept[id];
  if (kept.key != key) {
    kept.adjust = EraAdjust(league, year);
    kept.key = key;
  }
  return kept.adjust;
}

// Intentional walk and pitch around; the walk-off walk and the two-homer pitch around settle
// the batter at once.
void WalkOrPitchAround(int32_t it, int32_t id, int32_t lead, int32_t reg, int32_t runnersOn,
                       CheckpointDigits& passed) {
  if (Sit.Inning >= reg && it == 2 && lead == 0 && Sit.Outs < 2 && Sit.RunnerOn3 != 0 &&
      (Sit.RunnerOn1 == 0 || Sit.RunnerOn2 == 0)) {
    // The winning run is on third: fill the bases for a force at every base.
    Flags.IntWalk = TrueVal;
    if (Disp.DelayLevel != 0) {
      AddComment(id, std::string("A critical point has been reached!"));
      AddComment(id, std::string("They're gonna load 'em up!"));
    }
    CountPair(Dbg.DbgIWalk1A, Dbg.DbgIWalk1N);
    return;
  }
  passed.Pass('5');
  if (runnersOn >= 3) return;
  const int32_t batter = Checked(Sit.BatterSlot, 1, 9, "batter's slot");
  const int32_t next = batter == 9 ? 1 : batter + 1;
  const int32_t reference = Checked(Teams.RefPtr[batter][it], 0, MaxPlayerSlot, "batter's reference");
  if (Tally.BatHR[reference][it] >= 2) {
    Flags.PitchAround = TrueVal;  // two home runs today: nothing good to hit
    return;
  }
  const bool pitcherNext = Teams.PosCode[next][it] == 1;
  // The figures below are worked out only for a pass that asks for them: with first base taken,
  // or with a lead of 4 or more, neither the walk nor the pitch around is considered.
  const bool considered = Sit.RunnerOn1 == 0 && lead < 4;
  const float gap = considered ? OveruseOPS(batter, it) - OveruseOPS(next, it) : 0.0f;

  if (Sit.Inning >= reg - 3 && Sit.RunnerOn1 == 0 && (Sit.RunnerOn2 != 0 || Sit.RunnerOn3 != 0) && lead <= 2 &&
      Sit.Outs >= 1) {
    // Managers walked far more batters on purpose in some eras than in others.
    const float adjust = WalkEraAdjust(id);
    const float margin = pitcherNext ? 0.18f : Sit.Inning >= reg - 1 ? 0.13f : 0.155f;
    if (gap > adjust * margin) {
      Flags.IntWalk = TrueVal;
      if (Disp.DelayLevel != 0) {
        MsgLine("29", "0", "0", "18", batter, it, 0, 0);
        MsgLine("29", "0", "0", "19", next, it, 0, 0);
      }
      if (pitcherNext)
        CountPair(Dbg.DbgIWalk2A, Dbg.DbgIWalk2N);
      else
        CountPair(Dbg.DbgIWalk3A, Dbg.DbgIWalk3N);
      return;
    }
  }
  passed.Pass('6');
  if (Sit.RunnerOn1 == 0 && lead < 4) {
    const float margin = pitcherNext ? 0.2f : 0.15f;
    if (gap > margin) {
      Flags.PitchAround = TrueVal;
      if (Disp.DelayLevel != 0) {
        MsgLine("29", "0", "0", "21", batter, it, 0, 0);
        MsgLine("29", "0", "0", "22", next, it, 0, 0);
      }
      if (pitcherNext)
        CountPair(Dbg.DbgPArndG2pA, Dbg.DbgPArndG2pN);
      else
        CountPair(Dbg.DbgPArndRegA, Dbg.DbgPArndRegN);
    }
  }
}

// The fielding side's half of the call; true when a pitching change ends the call.
bool DefensiveHalf(int32_t runnersOn, CheckpointDigits& passed) {
  const int32_t it = Checked(Sit.it, 1, 2, "team at bat");
  const int32_t id = Checked(Sit.id, 1, 2, "team in the field");
  const int32_t reg = Cfg.RegulationInnings;
  const int32_t lead = Tally.Runs[id] - Tally.Runs[it];
  InfieldIn(lead, reg);
  passed.Pass('2');
  PitchOutCall(it, id, lead, reg, passed);
  WalkOrPitchAround(it, id, lead, reg, runnersOn, passed);
  return PitchingChangeFor(id, it, runnersOn, LastManage.Av, passed);
}

// The relievers the pitching change counted; a pass that only looked for one left has them
// counted now (nothing in the call changes the bullpen).
int32_t ReportedRelievers() {
  if (LastManage.Av != BullpenNotCounted) return LastManage.Av;
  int32_t count = 0, lastSlot = 0;
  CountBullpen(Sit.id, count, lastSlot);
  return count;
}

void ErrorReport(int32_t number) {
  const auto text = [](int32_t value) { return std::to_string(value); };
  auto name = [](int32_t slot, int32_t team) {
    return slot >= 0 && slot <= MaxPlayerSlot && team >= 0 && team <= 2 ? Teams.PlayerName[slot][team] : std::string();
  };
  const int32_t batter = Sit.BatterSlot;
  QPrint(10, 10, "ERROR in Manage " + text(number), Colors.AttrWindow);
  QPrint(11, 10, ManageTrail(), Colors.AttrWindow);
  QPrint(12, 10,
         "Av:" + text(ReportedRelievers()) + " i:" + text(LastManage.i) + " it:" + text(Sit.it) + " id:" +
             text(Sit.id) + " ip:" + text(Sit.ip) + " " + name(batter, Sit.it) + " " + name(Sit.ip, Sit.id),
         Colors.AttrWindow);
  // The pinch-hit candidates found so far: bench slot, raw and matchup rating keys, five a row.
  const int32_t candidates = std::clamp(PHList.Av, 0, MaxPHCand);
  for (int32_t k = 1; k <= candidates; k += 5) {
    std::string line = k == 1 ? "PHCand:" : "       ";
    for (int32_t j = k; j <= std::min(k + 4, candidates); ++j) {
      const PHCandRec& c = PHList.PHCand[j];
      line += " " + text(c.Slot) + "/" + c.RawKey.Text() + "/" + c.AdjKey.Text();
    }
    QPrint(13 + (k - 1) / 5, 10, line, Colors.AttrWindow);
  }
  plat::WaitEvent();
}

}  // namespace

void ForgetEraAdjust() {
  for (KeptEraAdjust& kept : EraAdjustKept) kept = KeptEraAdjust{};
}

std::string ManageTrail() { return LastManage.Fielding.Text() + LastManage.Trail.Text(); }

void Manage(int32_t& subSlot, int32_t& secondValue, int32_t& runnerSlot) {
  // The fielding half's digits are kept here and stored with the call once it is through them
  // (or a fault ends it).
  CheckpointDigits passed;
  passed.Pass('1');
  LastManage.Trail = OffenceTrail{};
  LastManage.Av = 0;
  LastManage.i = 0;
  subSlot = 0;
  secondValue = 0;
  runnerSlot = 0;
  ClearPHCand();
  try {
    const int32_t runnersOn = RunnersOn();
    const int32_t id = Sit.id;
    const bool changed = id >= 1 && id <= 2 && Sit.AutoManager[id] != FalseVal && DefensiveHalf(runnersOn, passed);
    if (!changed) passed.Pass('2');
    LastManage.Fielding = passed;
    if (changed) return;
    const int32_t it = Sit.it;
    if (it >= 1 && it <= 2 && Sit.AutoManager[it] != FalseVal)
      OffensiveHalf(runnersOn, LastManage.Trail, LastManage.i, LastManage.Av, subSlot, runnerSlot);
  } catch (const plat::EndOfInput&) {
    LastManage.Fielding = passed;
    throw;
  } catch (const std::exception&) {
    // The pass goes on with whatever was raised before the fault.
    LastManage.Fielding = passed;
    ErrorReport(9);
  }
}
