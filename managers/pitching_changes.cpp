// Pitching changes and the pitcher's place in the batting order: the one entry for every
// relief change (a named pitcher, the computer's choice or the person's pick on the bullpen
// screen), the new pitcher installed with his batting figures, the pitcher put into the order
// at the start of a game, and the count of relievers a team has left.
#include "managers/pitching_changes.h"

#include <algorithm>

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
#include "model/tallies.h"
#include "managers/bullpen_screen.h"
#include "managers/lineups.h"
#include "managers/relief_choice.h"
#include "platform/platform.h"
#include "toolkit/windows.h"

namespace {

constexpr int32_t FirstStaffSlot = BullpenRules::First;

bool ValidTeam(int32_t team) { return team >= 1 && team <= 2; }
bool ValidSlot(int32_t slot) { return slot >= 1 && slot <= MaxPlayerSlot; }

// The pitcher's batting line in batting slot k: a bench line of the same name lends its
// ratings; otherwise the figures follow his hitting grade or his own batting line.
void PitcherBattingFigures(int32_t pitcher, int32_t k, int32_t team) {
  NoteSlotEdit(k, team);  // his callers give the slot his name and roster reference too
  const std::string& name = Teams.PlayerName[pitcher][team];
  int32_t benchFrom = std::max(Teams.StaffEnd[team] + 1, FirstStaffSlot);
  int32_t bench = benchFrom <= MaxPlayerSlot ? FindPlayer(benchFrom, MaxPlayerSlot, team, name, 0) : 0;
  if (bench != 0) {
    CopyPlayer(bench, k, team);
    return;
  }
  // Hits per 100 at-bats by hitting grade A..E; any other grade is a coin between 17 and 16.
  constexpr int32_t GradeHits[5] = {25, 20, 15, 10, 5};
  const char letter = UpperFirst(Teams.PitBatGrade[pitcher][team]);
  int32_t atBats = 100;
  int32_t hits = (letter >= 'A' && letter <= 'E') ? GradeHits[letter - 'A'] : (RND() >= 0.5f ? 17 : 16);
  int32_t homeRuns = RoundHalfEven(0.025 * hits);
  int32_t strikeouts = RoundHalfEven(49.1 - 0.9 * hits);
  int32_t walks = 5;
  if (pitcher <= MaxPitcherSlot && Teams.PitBatAB[pitcher][team] > 0) {
    atBats = Teams.PitBatAB[pitcher][team];
    hits = Teams.PitBatH[pitcher][team];
    homeRuns = Teams.PitBatHR[pitcher][team];
    walks = Teams.PitBatBB[pitcher][team];
    strikeouts = Teams.PitBatSO[pitcher][team];
  }
  Teams.DatAbIp[k][team] = atBats;
  Teams.DatH[k][team] = hits;
  Teams.DatHR[k][team] = homeRuns;
  Teams.DatBB[k][team] = walks;
  Teams.DatSO[k][team] = strikeouts;
  Teams.Dat2B[k][team] = RoundHalfEven(0.14 * hits);
  Teams.Dat3B[k][team] = RoundHalfEven(0.02 * hits);
  Teams.DatRbiEra[k][team] = RoundHalfEven(hits / 2.4);
  const std::string& throws = Teams.Hand[pitcher][team];
  // "r" and "l" throw one way and bat the other. Each hand is assigned as it is, without a text
  // made for the choice.
  std::string& bats = Teams.Hand[k][team];
  const bool oneLetter = throws.size() == 1;
  if (oneLetter && throws[0] == 'r')
    bats = "L";
  else if (oneLetter && throws[0] == 'l')
    bats = "R";
  else
    bats = throws;
  Teams.DatFldW[k][team] = 0;
  Teams.DatSbL[k][team] = 1;
  Teams.DatCsS[k][team] = 1;
  Teams.Speed[k][team] = 1;
}

bool OrderHasDH(int32_t team) {
  for (int32_t s = 1; s <= 9; ++s)
    if (Teams.PosCode[s][team] == 10) return true;
  return false;
}

}  // namespace

void MarkSaveCandidates(int32_t p, int32_t team) {
  const int32_t batting = Sit.it >= 1 && Sit.it <= 2 ? Sit.it : 3 - team;
  const int32_t lead = Tally.Runs[team] - Tally.Runs[batting];
  if (lead <= 0) return;
  if (lead < RunnersOn() + 3) {
    Por.SaveTyingPitcher = p;
    Por.SaveTyingTeam = team;
  }
  if (lead < 4 && RunnersOn() == 0) {
    Por.SaveLeadPitcher = p;
    Por.SaveLeadTeam = team;
  }
}

namespace {

// Installs pitcher p as the team's pitcher: the pitchers used, his pitch count and day, the
// save candidates and, without the designated hitter, his place in the batting order.
void BringIn(int32_t& newSlot, int32_t team, int32_t p) {
  newSlot = p;
  Sit.ip = p;
  Tally.CurPitcher[team] = p;
  if (Tally.np[team] < MaxPitchersUsed) Tally.np[team] += 1;  // room for every player of a roster
  Tally.iyp[Tally.np[team]][team] = p;
  Tally.PitchCount[team] = 0;
  ArmFactor(team);
  if (Cfg.WarmupRule != FalseVal) Tally.WarmUp[p][team] = 0;

  MarkSaveCandidates(p, team);
  if (Sit.DHInUse == TrueVal) return;

  int32_t k = 0;
  for (int32_t s = 1; s <= 9; ++s)
    if (Teams.PosCode[s][team] == 1) {
      k = s;
      break;
    }
  if (k == 0) {
    // An order that kept its designated hitter (PutPitchers leaves it so) has no pitcher's
    // place to fill; only an order without either is out of joint.
    if (!OrderHasDH(team)) ErrorBox("ERROR(BULL1): No Pitcher Found in Lineup:" + Teams.TeamFileName[team]);
    return;
  }
  int32_t previous = Tally.np[team] >= 2 ? Tally.iyp[Tally.np[team] - 1][team] : 0;
  static const std::string nobody;
  const std::string& previousName = ValidSlot(previous) ? Teams.PlayerName[previous][team] : nobody;
  if (Teams.PlayerName[k][team] != previousName) {
    int32_t from = Teams.StaffEnd[team] + 1;
    int32_t w = from <= MaxPlayerSlot ? FindPlayer(from, MaxPlayerSlot, team, previousName, 1) : 0;
    if (w != 0) {
      SwitchPlayers(k, w, team);
      Teams.Removed[w][team] = TrueVal;
      int32_t reference = Teams.RefPtr[w][team];
      if (reference >= 0 && reference <= MaxPlayerSlot) Teams.PosCode[w][team] = Teams.OrigPos[reference][team];
    } else {
      ErrorBox("ERROR(BULL1): Failed to locate previous pitcher on bench|" + Teams.TeamFileName[team]);
    }
  }
  PitcherBattingFigures(p, k, team);
  Teams.PlayerName[k][team] = Teams.PlayerName[p][team];
  Teams.RefPtr[k][team] = p;
  Teams.Removed[k][team] = FalseVal;
  AddSub(k, team, p);
}

}  // namespace

void MovePitcherIn(int32_t slot, int32_t team) {
  if (!ValidSlot(slot) || !ValidTeam(team)) {
    plat::Beep();
    return;
  }
  int32_t pitcher = Tally.CurPitcher[team];
  if (!ValidSlot(pitcher)) return;
  Teams.RefPtr[slot][team] = pitcher;
  Teams.PosCode[slot][team] = 1;
  Teams.PlayerName[slot][team] = Teams.PlayerName[pitcher][team];
  PitcherBattingFigures(pitcher, slot, team);
  for (int32_t k = 1; k <= 4; ++k) {
    Teams.PlayPos[k][slot][team] = 0;
    Teams.PlayPosG[k][slot][team] = 0;
  }
}

void PutPitchers() {
  for (int32_t team = 1; team <= 2; ++team) {
    int32_t slot = 0;
    bool designatedHitter = false;
    for (int32_t s = 1; s <= 9; ++s) {
      if (Teams.PosCode[s][team] == 1 && slot == 0) slot = s;
      if (Teams.PosCode[s][team] == 10) designatedHitter = true;
    }
    // An order that plays with a designated hitter and has no pitcher's place keeps its DH:
    // the pitcher does not bat for that team.
    if (slot == 0 && designatedHitter) continue;
    MovePitcherIn(slot == 0 ? 9 : slot, team);
  }
}

void BULL1(int32_t& newSlot, int32_t team, int32_t presetSlot, int32_t callBullpen) {
  newSlot = 0;
  if (!ValidTeam(team)) return;
  int32_t p = 0;
  if (presetSlot != 0) {
    // A pitcher named by the caller comes in at once; the caller has dealt with the old one.
    if (!ValidSlot(presetSlot)) {
      plat::Beep();
      return;
    }
    p = presetSlot;
  } else if (callBullpen == FalseVal && Sit.AutoManager[team] != FalseVal) {
    p = ComputerReliever(team);
    if (p == 0) return;
  } else {
    // The person's bullpen screen; warming relievers up only, nobody comes in.
    BullpenScreen(p, team, callBullpen);
    if (p == 0) return;
    const int32_t previous = Tally.CurPitcher[team];
    if (ValidSlot(previous)) Teams.Removed[previous][team] = TrueVal;
    NoteSlotMark(previous, team);
  }
  BringIn(newSlot, team, p);
}

void CountBullpen(int32_t team, int32_t& count, int32_t& lastSlot) {
  count = 0;
  lastSlot = 0;
  if (!ValidTeam(team)) return;
  // Counted into locals: the tables do not change during the scan.
  const BullpenRules rules(team);
  int32_t found = 0, last = 0;
  for (int32_t s = FirstStaffSlot; s <= rules.end; ++s) {
    if (!rules.Counts(s)) continue;
    ++found;
    last = s;
  }
  count = found;
  lastSlot = last;
}

