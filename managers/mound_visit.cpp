// The computer manager's pitching change (see mound_visit.h): the run limits by the staff's
// appearances per start, the pitch-count and complete-game rules, the closer in a save
// situation and the ten-inning limit. Single precision, as the game computes them.
#include "managers/mound_visit.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include "common/game_state.h"
#include "common/numeric.h"
#include "common/random.h"
#include "common/settings.h"
#include "common/tallies.h"
#include "common/team_tables.h"
#include "common/truth.h"
#include "model/ratings.h"
#include "managers/pitching_changes.h"

namespace {

// Rows of the pitching-change reasons on the tally screen.
constexpr int32_t BombedEarly = 1, BombedLate = 2, BombedOther = 3, PitchCountRow = 4, CompleteGameRow = 5;

bool Rested(int32_t slot, int32_t team) {
  return Cfg.DaysOffRule == FalseVal || Teams.RestDays[slot][team] == 0;
}

bool Raise(int32_t row, bool starter) {
  Flags.VisitMound = TrueVal;
  if (row != 0 && starter) Dbg.TallyPitChg[row] += 1;
  return true;
}

// Whether the save situation calls for the closer now (K is the one draw of the decision).
bool CloserWanted(int32_t lead, int32_t runnersOn, int32_t outsByPitcher) {
  const float k = RND();
  const int32_t inning = Sit.Inning;
  const bool cleanInning = Sit.Outs == 0 && runnersOn == 0;
  if (inning > 8) {
    if (lead > 1) return (cleanInning && k < 1.0f - 0.1f * static_cast<float>(lead)) || lead < runnersOn + 2;
    if (lead == 1) return (cleanInning && k < 0.9f) || lead < runnersOn + 1;
    return Cfg.StrictCloserRule == FalseVal && runnersOn > 0 && k < 0.3f;
  }
  if (Cfg.StrictCloserRule != FalseVal || inning != 8) return false;
  const int32_t need = lead > 1 ? runnersOn + 2 : runnersOn + 1;
  return lead >= 1 && Sit.Outs >= 1 && lead < need && outsByPitcher > 1 && k < 0.8f;
}

// Somebody rested is there to close: a saver with save figures, else the sixth man of the staff.
bool CloserAvailable(int32_t team, int32_t pitcher) {
  const int32_t end = std::min(Teams.StaffEnd[team], MaxPitcherSlot);
  if (Teams.HasSaveData[team] != FalseVal) {
    for (int32_t s = 10; s <= end; ++s)
      if (s != pitcher && Teams.Removed[s][team] == FalseVal && Teams.DatCsS[s][team] > 0 && Rested(s, team))
        return true;
    return false;
  }
  const int32_t closer = std::min(Teams.StaffEnd[team], 15);
  if (closer < 10 || closer > MaxPitcherSlot) return false;
  return Teams.Removed[closer][team] == FalseVal && closer != pitcher && Rested(closer, team);
}

}  // namespace

bool HasSaver(int32_t team, int32_t saves) {
  if (team < 1 || team > 2) return saves < 0;
  const int32_t end = std::min(Teams.StaffEnd[team], MaxPitcherSlot);
  for (int32_t s = 10; s <= end; ++s)
    if (Teams.DatCsS[s][team] > saves) return true;
  return saves < 0;
}

int32_t MaxSaves(int32_t team) {
  if (team < 1 || team > 2) return 0;
  int32_t most = 0;
  for (int32_t s = 10; s <= std::min(Teams.StaffEnd[team], MaxPitcherSlot); ++s)
    most = std::max(most, Teams.DatCsS[s][team]);
  return most;
}

float CompleteGameCurve(float x) {
  return 330.17f - 206.33f * x + 42.39f * x * x - 2.84f * x * x * x;
}

int32_t LastCountedReliever[3] = {};

int32_t CountRelievers(int32_t team, int32_t& available) {
  int32_t lastSlot = 0;
  CountBullpen(team, available, lastSlot);
  LastCountedReliever[team] = lastSlot;
  return available;
}

bool PitchingChangeRules(int32_t runnersOn, int32_t& available, CheckpointDigits& trail) {
  const int32_t id = Sit.id, it = Sit.it, ip = Sit.ip;
  const auto relievers = [&] { return available == BullpenNotCounted ? CountRelievers(id, available) : available; };
  const int32_t crowd = runnersOn / 2;  // two or three on counts as one more run
  const int32_t runs = Tally.PitR[ip][id];
  const int32_t outs = Tally.PitOuts[ip][id];

  const float x = Teams.StaffGperGS[id];
  int32_t limit = 5, soft = 3, late = 2;
  if (x < 2.5f) {
    // A staff that finishes its own starts lets a starter give up more runs.
    limit = x < 1.2f ? 10 : RoundHalfEven(11.0 - 2.0 * static_cast<double>(x));
    soft = limit - 2;
    late = limit - 3;
  }
  const bool starter = Tally.np[id] == 1;
  const int32_t lead = Tally.Runs[id] - Tally.Runs[it];

  // A pass with fewer runs than any run rule wants goes through the rules below without a
  // change unless one of the others can take it: each run rule wants more than the starter's
  // limit less one (or, for a reliever, his soft or late limit); the pitch-count and
  // complete-game rules want the start of a clean inning after more than one hit, the first a
  // run as well and the second the 7th or 8th; the closer the 8th and a save situation; the
  // ten-inning rule 30 outs. Such a pass ends here with the rules' checkpoints and no draw.
  const int32_t inning = Sit.Inning;
  const bool tiring = Sit.Outs == 0 && runnersOn == 0 && Tally.Hits[it] > 1 &&
                      (Tally.Runs[it] >= 1 || inning == 7 || inning == 8);
  const int32_t quiet = starter ? limit - 1 : inning < 6 ? soft : late;
  if (crowd + runs <= quiet && !tiring && outs <= 29 && (inning <= 7 || !CloserRuleAsks(id, it))) {
    trail.Pass('8', '9', '0');
    if (inning > 7) trail.Pass('1');
    return false;
  }

  if (runs >= limit && outs < 9) return Raise(BombedEarly, starter);
  if (crowd + runs > limit + 2) return Raise(BombedLate, starter);
  trail.Pass('8');
  if (std::abs(lead) < runnersOn + 6) {
    if (starter && crowd + runs > limit) return Raise(BombedOther, starter);
    if (!starter && Sit.Inning < 6 && crowd + runs > soft) return Raise(0, starter);
    if (!starter && Sit.Inning >= 6 && crowd + runs > late) return Raise(0, starter);
  }
  trail.Pass('9');
  const float arm = Sit.ArmToday[id];
  // His stamina counts only at the start of a clean inning (both tests below ask for one).
  const bool cleanStart = Sit.Outs == 0 && runnersOn == 0 && Teams.DatG[ip][id] != 0;
  const int32_t stamina = cleanStart ? PitcherStamina(ip, id) : 0;
  const int32_t pitches = Tally.PitchCount[id];
  if (Sit.Outs == 0 && runnersOn == 0 && Tally.Hits[it] > 1 && Tally.Runs[it] >= 1 && Teams.DatG[ip][id] != 0 &&
      static_cast<float>(pitches) > arm * static_cast<float>(stamina))
    return Raise(PitchCountRow, starter);
  trail.Pass('0');
  // The relievers' number last: it may need a count.
  if (starter && Teams.DatG[ip][id] != 0 && Tally.PHUsed[id] == FalseVal && (Sit.Inning == 7 || Sit.Inning == 8) &&
      Sit.Outs == 0 && runnersOn == 0 && static_cast<float>(pitches) > 0.8f * static_cast<float>(stamina) * arm &&
      Tally.Hits[it] > 1 && relievers() > 2) {
    // Staffs that rarely finish their starts go to the bullpen before the starter tires.
    const float p = std::clamp(1.0f - CompleteGameCurve(x) / 162.0f, 0.01f, 0.99f);
    if (RND() < p / 2.0f) return Raise(CompleteGameRow, starter);
  }
  if (Sit.Inning > 7) {
    trail.Pass('1');
    // The staff's most saves last: it is the one test that walks the staff.
    if (CloserRuleAsks(id, it) && HasSaver(id, 9)) {
      bool wanted = CloserWanted(lead, runnersOn, outs);
      if (Tally.Runs[it] == 0 && starter && lead >= runnersOn) wanted = false;   // a shutout going
      if (Tally.PHUsed[id] != FalseVal && runnersOn + Sit.Outs < 2) wanted = false;  // he was left in to bat
      if (wanted && CloserAvailable(id, ip)) return Raise(0, starter);
    }
  }
  if (outs > 29) return Raise(0, starter);
  return false;
}
