// The computer's starting lineup (see auto_lineup.h): every batting slot but the pitcher's, in
// a shuffled order, is drawn among its own player, the bench players who list the position and
// the other regulars who could move there with a bench player taking their place. Weights and
// the draw are single precision, as the game computes them.
#include "managers/auto_lineup.h"

#include <string>

#include "common/random.h"
#include "common/tallies.h"
#include "common/team_tables.h"
#include "common/text.h"
#include "common/truth.h"
#include "model/model.h"
#include "toolkit/windows.h"

namespace {

constexpr int32_t MaxCandidates = 12;
constexpr int32_t ShuffleSwaps = 20;

struct Candidate {
  int32_t slot = 0;
  float weight = 0.0f;
  float share = 0.0f;
  int32_t replacement = 0;  // the bench player who takes a moving regular's place
};

// Playable position k (1..4); a player who lists nothing plays the position he stands at.
int32_t Playable(int32_t k, int32_t slot, int32_t team) {
  if (k == 1 && Teams.PlayPos[1][slot][team] == 0) return Teams.PosCode[slot][team];
  return Teams.PlayPos[k][slot][team];
}

// The bench runs from the slot after the staff to the first empty position.
int32_t BenchEnd(int32_t team) {
  int32_t last = Teams.StaffEnd[team];
  for (int32_t s = Teams.StaffEnd[team] + 1; s >= 1 && s <= MaxPlayerSlot && Teams.PosCode[s][team] != 0; ++s) last = s;
  return last;
}

// The first bench player who lists the position (never the pitcher's), 0 when none.
int32_t BenchReplacement(int32_t position, int32_t team) {
  if (position == 1) return 0;
  for (int32_t s = Teams.StaffEnd[team] + 1; s >= 1 && s <= BenchEnd(team); ++s)
    for (int32_t k = 1; k <= 4; ++k)
      if (Playable(k, s, team) == position) return s;
  return 0;
}

// At-bats shared out by the games at each listed position (pitching not counted).
float Weight(int32_t slot, int32_t k, int32_t team, const std::string& starterName) {
  int32_t fieldGames = 0;
  for (int32_t j = 1; j <= 4; ++j)
    if (Teams.PlayPos[j][slot][team] > 1) fieldGames += Teams.PlayPosG[j][slot][team];
  const float atBats = static_cast<float>(Teams.DatAbIp[slot][team]);
  float weight = fieldGames == 0 ? atBats
                                 : atBats * (static_cast<float>(Teams.PlayPosG[k][slot][team]) /
                                             static_cast<float>(fieldGames));
  // A platoon player sits against a pitcher who throws from his side.
  const int32_t opponent = 3 - team;
  const int32_t opposingStarter = Tally.CurPitcher[opponent];
  if (Upper(Teams.PlatoonCode[slot][team]) == "X" && opposingStarter >= 1 && opposingStarter <= MaxPlayerSlot &&
      Teams.Hand[slot][team] == Upper(Teams.Hand[opposingStarter][opponent]))
    weight = 1.0f;
  // Today's starting pitcher, listed among the batters too, hardly ever plays the field.
  if (Teams.PlayerName[slot][team] == starterName) weight = 0.0001f;
  return weight;
}

void CheckPositions(int32_t team) {
  for (int32_t position = 2; position <= 9; ++position) {
    bool held = false;
    for (int32_t s = 1; s <= 9; ++s) held = held || Teams.PosCode[s][team] == position;
    if (!held) ErrorBox("AUTOLINEUP detected error:|Def. position  " + std::to_string(position) + " unfilled");
  }
}

}  // namespace

void AUTOLINEUP(int32_t team, int32_t& changed) {
  changed = FalseVal;
  if (team < 1 || team > 2) return;
  CheckPositions(team);
  int32_t order[10] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
  bool settled[10] = {};
  for (int32_t i = 0; i < ShuffleSwaps; ++i) {
    const int32_t a = RandInt(9);
    const int32_t b = RandInt(9);
    std::swap(order[a], order[b]);
  }
  const int32_t starter = Tally.CurPitcher[team];
  const std::string starterName =
      starter >= 1 && starter <= MaxPlayerSlot ? Teams.PlayerName[starter][team] : std::string();
  const int32_t benchEnd = BenchEnd(team);

  for (int32_t i = 1; i <= 9; ++i) {
    const int32_t q = order[i];
    const int32_t position = Teams.PosCode[q][team];
    if (position != 1) {
      Candidate candidates[MaxCandidates + 1];
      int32_t count = 0;
      float total = 0.0f;
      auto consider = [&](int32_t s) {
        for (int32_t k = 1; k <= 4; ++k) {
          if (Playable(k, s, team) != position) continue;
          int32_t replacement = 0;
          if (s <= 9 && s != q) {
            if (settled[s]) continue;
            replacement = BenchReplacement(Teams.PosCode[s][team], team);
            if (replacement == 0) continue;
          }
          if (count >= MaxCandidates) return;
          Candidate& c = candidates[++count];
          c.slot = s;
          c.replacement = replacement;
          c.weight = Weight(s, k, team, starterName);
          total += c.weight;
        }
      };
      for (int32_t s = 1; s <= 9; ++s) consider(s);
      for (int32_t s = Teams.StaffEnd[team] + 1; s >= 1 && s <= benchEnd; ++s) consider(s);
      if (count > 0) {
        for (int32_t c = 1; c <= count; ++c) candidates[c].share = total > 0.0f ? candidates[c].weight / total : 0.0f;
        const float r = RND();
        float sum = 0.0f;
        int32_t chosen = count;
        for (int32_t c = 1; c <= count; ++c) {
          sum += candidates[c].share;
          if (sum > r) {
            chosen = c;
            break;
          }
        }
        const Candidate& pick = candidates[chosen];
        const int32_t a = pick.slot;
        if (a != q) {
          if (a > 9) {
            SwitchPlayers(q, a, team);
            Teams.PosCode[q][team] = position;
          } else {
            // The regular moves over; the bench player takes his old position in his slot.
            const int32_t oldPosition = Teams.PosCode[a][team];
            SwitchPlayers(q, a, team);
            Teams.PosCode[q][team] = position;
            SwitchPlayers(a, pick.replacement, team);
            Teams.PosCode[a][team] = oldPosition;
          }
          changed = TrueVal;
        }
      }
    }
    settled[q] = true;
  }
}

int32_t NotInLineup(const std::string& name, int32_t team) {
  if (team < 1 || team > 2) return TrueVal;
  if (FindPlayer(1, 9, team, name, 0) != 0) return FalseVal;
  const int32_t from = Teams.StaffEnd[team] + 1;
  if (from < 1 || from > MaxPlayerSlot) return TrueVal;
  const int32_t bench = FindPlayer(from, MaxPlayerSlot, team, name, 0);
  if (bench != 0 && Teams.Removed[bench][team] != FalseVal) return FalseVal;
  return TrueVal;
}

int32_t LineupHasDH(int32_t team) {
  if (team < 1 || team > 2) return FalseVal;
  for (int32_t s = 1; s <= 9; ++s)
    if (Teams.PosCode[s][team] == 10) return TrueVal;
  return FalseVal;
}
