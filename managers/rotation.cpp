// Rotation and starting pitchers (see rotation.h): the run's rotation table, the rotation's man
// by the team's method, the spot-starter draw and the installation of both starters.
// Weights and draws are single precision, as the game computes them.
#include "managers/rotation.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "common/random.h"
#include "common/season_records.h"
#include "common/settings.h"
#include "common/tallies.h"
#include "common/team_tables.h"
#include "common/text.h"
#include "common/truth.h"
#include "model/ratings.h"
#include "platform/platform.h"
#include "stats/end_of_game_stats.h"
#include "stats/stat_set.h"
#include "toolkit/windows.h"

namespace {

constexpr int32_t FirstStaffSlot = 10;
constexpr int32_t MaxSpotCandidates = 25;
constexpr int32_t SpotDraws = 4;  // a rested spot starter is sought at most four times

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Value of the method's second character as the game reads it (0 when it is not a digit).
int32_t SecondValue(const std::string& method) {
  return method.size() >= 2 && IsDigit(method[1]) ? method[1] - '0' : 0;
}

// Size of a sequential or random rotation: 1..5 (anything else counts as 5), never more than
// the pitchers on the staff.
int32_t RotationSize(const std::string& method, int32_t staffSize) {
  int32_t n = SecondValue(method);
  if (n < 1 || n > 5) n = 5;
  return std::max(1, std::min(n, staffSize));
}

// The turn after the one used last in a rotation of that size (a damaged turn restarts at 1).
int32_t NextTurn(int32_t turn, int32_t size) { return turn >= 0 && turn < size ? turn + 1 : 1; }

// A slot the team's staff really holds; the rotation's slots may come from a restart file.
bool OnStaff(int32_t slot, int32_t team) {
  return slot >= FirstStaffSlot && slot <= Teams.StaffEnd[team] && slot <= MaxPitcherSlot;
}

int32_t GamesStarted(int32_t slot, int32_t team) { return Teams.PlayPosG[1][slot][team]; }

// "S2".."S5" or "R2".."R5", read character by character.
bool IsStoredMethod(const std::string& m) {
  return m.size() == 2 && (m[0] == 'S' || m[0] == 'R') && m[1] >= '2' && m[1] <= '5';
}

bool IsSpotMethod(const std::string& m) {
  return m == "S1" || IsStoredMethod(m);
}

// The spot-starter step: the rotation's man keeps his turn in proportion to his share of the
// staff's starts; otherwise a pitcher outside the rotation is drawn by his starts.
int32_t SpotStarter(int32_t team, const std::string& method, int32_t rotationMan) {
  const int32_t n = SecondValue(method);
  int32_t staffStarts = 0;
  for (int32_t s = FirstStaffSlot; OnStaff(s, team); ++s) staffStarts += GamesStarted(s, team);
  if (staffStarts == 0) return rotationMan;
  const bool rested = Cfg.DaysOffRule == FalseVal || RestNeeded(rotationMan, team) <= 0;
  const float r = RND();
  const float share = static_cast<float>(n * GamesStarted(rotationMan, team)) / static_cast<float>(staffStarts);
  if (share >= r && rested) return rotationMan;

  int32_t inRotation[6] = {0, 10, 11, 12, 13, 14};
  const int32_t entry = FindRotation(Teams.TeamFileName[team]);
  if (entry == 0) {
    ErrorBox("AutoPit: Spot Starter Error: " + Teams.TeamFileName[team]);
  } else {
    for (int32_t i = 1; i <= 5; ++i) {
      int32_t s = Rotation.RotationTab[entry].Starter[i];
      inRotation[i] = s == 0 ? 9 + i : s;
    }
  }
  int32_t candidates[MaxSpotCandidates + 1] = {};
  float weights[MaxSpotCandidates + 1] = {};
  int32_t count = 0, total = 0;
  for (int32_t s = FirstStaffSlot; OnStaff(s, team) && count < MaxSpotCandidates; ++s) {
    if (std::find(inRotation + 1, inRotation + 6, s) != inRotation + 6) continue;
    candidates[++count] = s;
    total += GamesStarted(s, team);
  }
  if (total == 0) return rotationMan;
  for (int32_t i = 1; i <= count; ++i)
    weights[i] = static_cast<float>(GamesStarted(candidates[i], team)) / static_cast<float>(total);
  const bool restMatters = !RTrim(Cfg.StatSetName).empty() && Cfg.DaysOffRule != FalseVal;
  for (int32_t draw = 1; draw <= SpotDraws; ++draw) {
    const float pick = RND();
    float sum = 0.0f;
    int32_t chosen = candidates[count];
    for (int32_t i = 1; i <= count; ++i) {
      sum += weights[i];
      if (sum > pick) {
        chosen = candidates[i];
        break;
      }
    }
    if (!restMatters || RestNeeded(chosen, team) == 0) return chosen;
  }
  return rotationMan;
}

}  // namespace

void ResetRotations() { Rotation = RotationTable{}; }

int32_t FindRotation(const std::string& name) {
  const std::string_view wanted = RTrimmed(name);
  const int32_t count = std::clamp(Rotation.RotationCount, 0, MaxRotations);
  for (int32_t i = 1; i <= count; ++i)
    if (RTrimmed(Rotation.RotationTab[i].TeamDatName) == wanted) return i;
  return 0;
}

void AutoPitcher(int32_t team, std::string& method, std::string& spotFlag, const std::string& saveFlag,
                 int32_t& slot) {
  slot = FirstStaffSlot;
  if (team < 1 || team > 2) return;
  const std::string& name = Teams.TeamFileName[team];
  int32_t entry = FindRotation(name);
  if (entry == 0) {
    if (Rotation.RotationCount >= MaxRotations) {
      MyBeep();
      ErrorBox(" SUB AutoPitcher ERROR: Rotation List Full. " + name);
      return;
    }
    entry = std::max(Rotation.RotationCount, 0) + 1;
    Rotation.RotationCount = entry;
    RotationRec& fresh = Rotation.RotationTab[entry];
    fresh = RotationRec{};
    fresh.TeamDatName = name;
    fresh.Method = Cfg.RotMethod;
    fresh.SpotFlag = Cfg.SpotStarters;
    for (int32_t i = 1; i <= 5; ++i) fresh.Starter[i] = 9 + i;
  }
  RotationRec& rec = Rotation.RotationTab[entry];
  for (int32_t i = 1; i <= 5; ++i)
    if (rec.Starter[i] == 0) rec.Starter[i] = 9 + i;

  // Read in place: the texts they name are written below only with themselves or each other.
  const std::string& useMethod = method == "XX" ? rec.Method : method;
  const std::string& useSpot = spotFlag == "X" ? rec.SpotFlag : spotFlag;
  if (saveFlag == "Y") {
    // Only a true rotation is kept as the team's method; a one-game fixed starter is not.
    if (IsStoredMethod(useMethod)) rec.Method = useMethod;
    if (useSpot == "Y" || useSpot == "N") rec.SpotFlag = useSpot;
  }
  if (rec.Method.empty() || rec.Method < "!") {
    MyBeep();
    ErrorBox("AutoPitcher ERR: No Rotation Method on file: " + rec.Method);
    return;
  }

  const int32_t staffSize = Teams.StaffEnd[team] - 9;
  const char c1 = useMethod.empty() ? ' ' : useMethod[0];
  const char c2 = useMethod.size() >= 2 ? useMethod[1] : ' ';
  int32_t k = 0;
  if (c1 == 'S') {
    rec.Turn = NextTurn(rec.Turn, RotationSize(useMethod, staffSize));
    k = rec.Turn;
  } else if (c1 == 'R') {
    k = RandInt(RotationSize(useMethod, staffSize));
  } else if (c1 >= '1' && c1 <= '9') {
    k = IsDigit(c2) ? (c1 - '0') * 10 + (c2 - '0') : c1 - '0';
    // The rotation keeps moving while a fixed pitcher starts.
    rec.Turn = NextTurn(rec.Turn, SecondValue(rec.Method));
  } else if (c1 >= 'A' && c1 <= 'J') {
    k = c1 - 55;
  } else {
    MyBeep();
    ErrorBox(std::string("SUB AutoPitcher ERROR: Invalid Method: ") + c1);
    return;
  }

  int32_t chosen = 0;
  if (k >= 1 && k <= 5) {
    chosen = rec.Starter[k] == 0 ? 9 + k : rec.Starter[k];
  } else {
    chosen = 9 + k;
  }
  // A starter beyond the staff (a fixed number too large, or a rotation slot read from a
  // restart file that this staff does not reach) would send a bench player to the mound.
  if (OnStaff(chosen, team)) {
    slot = chosen;
  } else {
    plat::Beep();
    slot = FirstStaffSlot;
  }
  method = useMethod;
  spotFlag = useSpot;
}

void GameStarters() {
  std::string saveFlag;
  for (int32_t team = 1; team <= 2; ++team) {
    std::string method = "XX", spotFlag = "X";
    std::string& starterOpt = team == 1 ? Cfg.VisStarter : Cfg.HomeStarter;
    std::string& spotOpt = team == 1 ? Cfg.VisSpotStarters : Cfg.HomeSpotStarters;
    if (!starterOpt.empty()) {
      method = starterOpt;
      saveFlag = "Y";
      starterOpt.clear();
    }
    if (spotOpt == "Y" || spotOpt == "N") {
      spotFlag = spotOpt;
      saveFlag = "Y";
      spotOpt.clear();
    }
    int32_t slot = FirstStaffSlot;
    AutoPitcher(team, method, spotFlag, saveFlag, slot);
    if (IsSpotMethod(method) && spotFlag == "Y") slot = SpotStarter(team, method, slot);
    Tally.CurPitcher[team] = slot;
    Tally.np[team] = 1;
    Tally.iyp[1][team] = slot;
    ArmFactor(team);
  }
}

int32_t RestNeeded(int32_t slot, int32_t team) {
  // Rest is owed only for appearances recorded in the season pitching records of the
  // statistics set in memory.
  if (team < 1 || team > 2 || slot < 1 || slot > MaxPlayerSlot) return 0;
  std::vector<PitStatRec>& records = StatSet.PitStats;
  const int32_t count = std::min(StatCount(records), static_cast<int32_t>(records.size()) - 1);
  if (count <= 0) return 0;
  int32_t found = 0, insertAt = 0;
  BinSearch2(records, 1, StatKeyLength, 1, count, MakeStatKey(team, Teams.PlayerName[slot][team]), found, insertAt);
  if (found <= 0) return 0;
  return RestStillNeeded(records[static_cast<size_t>(found)]);
}
