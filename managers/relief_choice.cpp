// The computer's choice of a reliever (see relief_choice.h): the closer list, the reliever list
// weighted by relief work, the draw that rests a tiring workhorse late, and the emergency arm.
// Weights and draws are single precision, as the game computes them.
#include "managers/relief_choice.h"

#include <algorithm>

#include "common/game_state.h"
#include "common/random.h"
#include "common/settings.h"
#include "common/tallies.h"
#include "common/team_tables.h"
#include "common/truth.h"
#include "model/model.h"
#include "managers/lineups.h"
#include "managers/rotation.h"
#include "platform/input.h"
#include "stats/score_card.h"
#include "toolkit/windows.h"

namespace {

constexpr int32_t FirstStaffSlot = 10;
constexpr int32_t MaxReliefCand = 25;
constexpr int32_t CloserSlot = 15;  // without save figures the sixth man of the staff closes

struct ReliefCandRec {
  float weight = 0.0f;
  int16_t slot = 0;
};

// One computer choice: the staff pitchers standing in the batting order, the candidates and
// the workhorse of the reliever list.
struct ChoiceState {
  bool PitInLineup[MaxPitcherSlot + 1] = {};
  ReliefCandRec ReliefCand[MaxReliefCand + 1];
  int32_t count = 0;
  int32_t workhorse = 0;
};

int32_t LastStaffSlot(int32_t team) { return std::min(Teams.StaffEnd[team], MaxPitcherSlot); }

bool Eligible(const ChoiceState& st, int32_t slot, int32_t team) {
  if (slot < FirstStaffSlot || slot > MaxPitcherSlot) return false;
  if (Teams.Removed[slot][team] != FalseVal) return false;
  if (Cfg.DaysOffRule != FalseVal && Teams.RestDays[slot][team] != 0) return false;
  return !st.PitInLineup[slot];
}

int32_t GamesStarted(int32_t slot, int32_t team) { return Teams.PlayPosG[1][slot][team]; }

// The team's rotation starters, who stay out of the bullpen unless the team lets spot-rotation
// starters relieve. Looked up once for a whole list: the rotation table does not change while
// the list is built.
struct RotationStarters {
  bool starter[MaxPitcherSlot + 1] = {};

  explicit RotationStarters(int32_t team) {
    const int32_t entry = FindRotation(Teams.TeamFileName[team]);
    if (entry == 0) return;
    const RotationRec& rec = Rotation.RotationTab[entry];
    if (rec.SpotFlag == "Y" && Cfg.StartersMayRelieve != FalseVal) return;
    for (int32_t i = 1; i <= 5; ++i) {
      const int32_t slot = rec.Starter[i] == 0 ? 9 + i : rec.Starter[i];
      if (slot >= 0 && slot <= MaxPitcherSlot) starter[slot] = true;
    }
  }
};

void AddCandidate(ChoiceState& st, int32_t slot, float weight) {
  if (st.count >= MaxReliefCand) return;
  st.count += 1;
  st.ReliefCand[st.count].slot = static_cast<int16_t>(slot);
  st.ReliefCand[st.count].weight = weight;
}

void BuildCloserList(ChoiceState& st, int32_t team) {
  st.count = 0;
  st.workhorse = 0;
  const int32_t end = Teams.StaffEnd[team];
  if (Teams.HasSaveData[team] != FalseVal) {
    const int32_t first = end < 15 ? 10 : end <= 17 ? 14 : 15;
    int32_t best = 0;
    for (int32_t s = first; s <= LastStaffSlot(team); ++s) {
      if (!Eligible(st, s, team) || Teams.DatCsS[s][team] <= 0) continue;
      if (best == 0 || Teams.DatCsS[s][team] > Teams.DatCsS[best][team]) best = s;
    }
    if (best != 0) AddCandidate(st, best, 1.0f);
  } else {
    const int32_t closer = end < CloserSlot ? end : CloserSlot;
    if (Eligible(st, closer, team)) AddCandidate(st, closer, 1.0f);
  }
}

void BuildRelieverList(ChoiceState& st, int32_t team) {
  st.count = 0;
  st.workhorse = 0;
  const int32_t end = Teams.StaffEnd[team];
  if (Teams.HasSaveData[team] != FalseVal) {
    // The staff slots with relief work, in slot order, and their work.
    int32_t valued[MaxPitcherSlot + 1], value[MaxPitcherSlot + 1];
    int32_t count = 0;
    int32_t total = 0;
    const RotationStarters rotation(team);
    const int32_t last = LastStaffSlot(team);
    for (int32_t s = FirstStaffSlot; s <= last; ++s) {
      if (!Eligible(st, s, team) || rotation.starter[s]) continue;
      const int32_t games = Teams.DatG[s][team];
      const int32_t starts = GamesStarted(s, team);
      const int32_t reliefGames = games - starts;
      if (reliefGames <= 0) continue;
      // A pitcher with a save every fifth relief game or more is a closer, kept for the closer list.
      if (static_cast<float>(Teams.DatCsS[s][team]) / static_cast<float>(reliefGames) >= 0.2f) continue;
      // A swingman's innings less six per start are his relief work; a starter who relieved
      // now and then counts two per relief game.
      const int32_t v = starts < games / 2 ? Teams.DatAbIp[s][team] - 6 * starts : 2 * reliefGames;
      if (v <= 0) continue;
      valued[count] = s;
      value[count++] = v;
      total += v;
    }
    if (total == 0) return;
    int32_t bestValue = 0;
    for (int32_t k = 0; k < count; ++k) {
      AddCandidate(st, valued[k], static_cast<float>(value[k]) / static_cast<float>(total));
      if (value[k] > bestValue) {
        bestValue = value[k];
        st.workhorse = valued[k];
      }
    }
  } else {
    const int32_t first = end < 15 ? end : end == 15 ? 14 : 16;
    int32_t total = 0;
    for (int32_t s = std::max(first, FirstStaffSlot); s <= LastStaffSlot(team); ++s)
      if (s != CloserSlot && Eligible(st, s, team)) total += Teams.DatAbIp[s][team];
    if (total <= 0) return;
    for (int32_t s = std::max(first, FirstStaffSlot); s <= LastStaffSlot(team); ++s)
      if (s != CloserSlot && Eligible(st, s, team))
        AddCandidate(st, s, static_cast<float>(Teams.DatAbIp[s][team]) / static_cast<float>(total));
  }
}

int32_t DrawOnce(const ChoiceState& st) {
  const float r = RND();
  float sum = 0.0f;
  for (int32_t i = 1; i <= st.count; ++i) {
    sum += st.ReliefCand[i].weight;
    if (sum > r) return st.ReliefCand[i].slot;
  }
  return st.ReliefCand[st.count].slot;
}

int32_t Draw(const ChoiceState& st) {
  if (st.count == 1) return st.ReliefCand[1].slot;
  int32_t chosen = DrawOnce(st);
  // Late in the game the workhorse is given a rest one time in four.
  while (chosen == st.workhorse && Sit.Inning > 6 && RND() < 0.25f) chosen = DrawOnce(st);
  return chosen;
}

// Anyone who can still throw, rested or not: the closer's slot first, then the last man up.
int32_t EmergencyArm(const ChoiceState& st, int32_t team, const char* message) {
  auto free = [&](int32_t s) {
    return s >= FirstStaffSlot && s <= MaxPitcherSlot && Teams.Removed[s][team] == FalseVal && !st.PitInLineup[s];
  };
  if (Teams.StaffEnd[team] > 14 && free(CloserSlot)) return CloserSlot;
  for (int32_t s = LastStaffSlot(team); s >= FirstStaffSlot; --s)
    if (free(s)) return s;
  // Out of pitchers: keep the score card of the game so far, then tell the user.
  if (IsSetText(Cfg.ScoreCardName)) ScoreCardFile();
  ErrorBox(std::string(message) + "|" + Teams.TeamFileName[team]);
  plat::WaitEvent();
  return 0;
}

}  // namespace

int32_t CloserSituation(int32_t team) {
  if (team < 1 || team > 2) return FalseVal;
  const int32_t lead = Tally.Runs[team] - Tally.Runs[3 - team];
  if (lead < 0 || lead > 3) return FalseVal;
  if (Cfg.StrictCloserRule != FalseVal) return Sit.Inning >= 9 && lead >= 1 ? TrueVal : FalseVal;
  if (Sit.Inning >= 9) return TrueVal;
  return Sit.Inning == 8 && (Sit.Outs >= 1 || RunnersOn() >= 1) ? TrueVal : FalseVal;
}

int32_t ComputerReliever(int32_t team) {
  if (team < 1 || team > 2) return 0;
  ChoiceState st;
  if (Teams.LineupDup[team] != FalseVal)
    for (int32_t s = FirstStaffSlot; s <= LastStaffSlot(team); ++s)
      if (NotInLineup(Teams.PlayerName[s][team], team) == FalseVal) st.PitInLineup[s] = true;
  const int32_t current = Tally.CurPitcher[team];
  if (current >= 0 && current <= MaxPlayerSlot) Teams.Removed[current][team] = TrueVal;
  NoteSlotMark(current, team);

  if (CloserSituation(team) != FalseVal) {
    BuildCloserList(st, team);
    if (st.count > 0) {
      Tally.CloserUsed[team] = TrueVal;
      return Draw(st);
    }
    BuildRelieverList(st, team);
    if (st.count == 0) return EmergencyArm(st, team, "Bullpen Error-Closer: Out of Pitchers");
    return Draw(st);
  }
  BuildRelieverList(st, team);
  if (st.count == 0) return EmergencyArm(st, team, "Bullpen Error-General: Out of Pitchers");
  return Draw(st);
}
