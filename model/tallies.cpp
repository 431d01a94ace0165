// The per-game tallies' small operations: creating the tables for a game, the ball count, the
// play log (the score card's source), the batting slots' substitution histories, crediting a
// hit and taking back the at-bat of a pass that did not complete the plate appearance.
#include "model/tallies.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "common/game_state.h"
#include "common/tallies.h"
#include "common/team_tables.h"
#include "common/truth.h"

namespace {

// A roster reference written with a leading zero below 10, two digits, as the histories keep it,
// added to the history in its own room.
void AppendTwoDigits(std::string& history, int32_t player) {
  if (player >= 0 && player <= 99) {
    const char digits[2] = {static_cast<char>('0' + player / 10), static_cast<char>('0' + player % 10)};
    history.append(digits, 2);
    return;
  }
  std::string digits = std::to_string(player);
  if (digits.size() < 2) digits.insert(0, 2 - digits.size(), '0');
  history.append(digits, digits.size() - 2, 2);
}

// The field takes the text cut or blank-padded to its width. Every field of the log is at its
// width already but for a caller's own odd entry, so the characters are simply overwritten in
// the room the field has: through a blank line of the field's width, whose fixed size lets the
// copies stay plain moves.
template <size_t Width>
void FitInto(std::string& field, std::string_view text) {
  if (field.size() != Width) field.assign(Width, ' ');
  char line[Width];
  std::memset(line, ' ', Width);
  if (text.size() >= Width)
    std::memcpy(line, text.data(), Width);
  else
    for (size_t i = 0; i < text.size(); ++i) line[i] = text[i];
  std::memcpy(field.data(), line, Width);
}

// A base of the entry: " X" occupied, " ." empty.
void MarkBase(std::string& field, bool occupied) {
  if (field.size() == 2) {
    field[0] = ' ';
    field[1] = occupied ? 'X' : '.';
  } else {
    field = occupied ? " X" : " .";
  }
}

bool PitcherThrowsLeft() {
  const std::string& hand = Teams.Hand[Sit.ip][Sit.id];
  return !hand.empty() && (hand[0] == 'L' || hand[0] == 'l');
}

bool InRange(int32_t value, int32_t low, int32_t high) { return value >= low && value <= high; }

// A table of plain counters back to zero.
template <typename Table>
void Zero(Table& table) {
  std::memset(&table, 0, sizeof table);
}

// The current batter, pitcher and both teams are inside the tables.
bool SituationInRange() {
  return InRange(Sit.it, 1, 2) && InRange(Sit.id, 1, 2) && InRange(Sit.Ref, 0, MaxPlayerSlot) &&
         InRange(Sit.ip, 0, MaxPlayerSlot);
}

}  // namespace

void ClearGameStats() {
  // Counter tables are zeroed one by one instead of copying a blank set of tallies over them:
  // that copy is about 100 KB with the play log, at every game. The play log is only emptied
  // (AddPlay writes every field of an entry it reaches), and the batting-slot histories are the
  // lineup snapshot's, so they stay as they are.
  GameTallies& t = Tally;
  for (PerRef<int32_t>* table :
       {&t.PitOuts, &t.PitSO,   &t.PitH,    &t.PitBB,    &t.PitR,    &t.PitBF,    &t.PitER,   &t.Pit2B,
        &t.Pit3B,   &t.PitHR,   &t.PitHBP,  &t.PitBS,    &t.WarmUp,  &t.BatAB,    &t.BatABvR, &t.BatABvL,
        &t.BatR,    &t.BatH,    &t.BatHvR,  &t.BatHvL,   &t.BatRBI,  &t.BatHR,    &t.BatHRvR, &t.BatHRvL,
        &t.Bat3B,   &t.Bat3BvR, &t.Bat3BvL, &t.Bat2B,    &t.Bat2BvR, &t.Bat2BvL,  &t.BatBB,   &t.BatBBvR,
        &t.BatBBvL, &t.BatHBP,  &t.BatErr,  &t.BatSO,    &t.BatSOvR, &t.BatSOvL,  &t.BatSB,   &t.BatCS,
        &t.BatGIDP, &t.BatSF,   &t.BatSH,   &t.StealTry})
    Zero(*table);
  Zero(t.InningRuns);
  for (int32_t (*totals)[3] : {&t.Runs, &t.Hits, &t.Errors, &t.CurPitcher, &t.np, &t.BatUp, &t.DoublePlays,
                               &t.LeftOnBase, &t.CloserUsed, &t.PHUsed, &t.PitchCount, &t.TeamStealTry})
    Zero(*totals);
  Zero(t.iyp);
  for (int32_t team = 0; team <= 2; ++team) {
    t.WPList[team].clear();
    t.PBList[team].clear();
    t.HBPList[team].clear();
  }
  Zero(t.PosPlayed);
  Zero(t.PosPO);
  Zero(t.PosA);
  t.PlayLogCount = 0;
  for (auto& slotRow : Teams.Removed)
    for (auto& removed : slotRow) removed = FalseVal;
  for (int32_t team = 0; team < TeamCount; ++team) NoteRosterEdit(team);
  Por = PitchersOfRecord{};
  Sit.WinningTeam = 0;
  Sit.Inning = 0;
  Sit.HomeRunHit = FalseVal;
  Sit.PinchEntered = FalseVal;
}

void ResetGameTallies() {
  // Index 0 of the position tallies keeps its value, as the tally screen has always had it.
  int32_t keep[4] = {Dbg.TallyPitChg[0], Dbg.TallyE[0], Dbg.TallyPO[0], Dbg.TallyA[0]};
  int32_t wildPitches = Dbg.WPTally, passedBalls = Dbg.PBTally, shutouts = Dbg.DbgShutouts;
  Dbg = DebugTally{};
  Dbg.TallyPitChg[0] = keep[0];
  Dbg.TallyE[0] = keep[1];
  Dbg.TallyPO[0] = keep[2];
  Dbg.TallyA[0] = keep[3];
  Dbg.WPTally = wildPitches;
  Dbg.PBTally = passedBalls;
  Dbg.DbgShutouts = shutouts;
}

void ResetBallCount() {
  Flags.PitchOutCount = 0;
  Sit.WildPitchBalls = 0;
}

void AddPlay(int32_t team, int32_t player, std::string_view code, std::string_view text) {
  if (Tally.PlayLogCount >= MaxPlayLog) return;  // the score card keeps the first 300 entries
  PlayRec& entry = Tally.PlayLog[++Tally.PlayLogCount];
  entry.inning = static_cast<int16_t>(Sit.Inning);
  entry.team = static_cast<int16_t>(team);
  entry.player = static_cast<int16_t>(player);
  FitInto<1>(entry.code, code);
  FitInto<30>(entry.text, text);
  MarkBase(entry.first, Sit.RunnerOn1 != 0);
  MarkBase(entry.second, Sit.RunnerOn2 != 0);
  MarkBase(entry.third, Sit.RunnerOn3 != 0);
  int32_t runs = InRange(Sit.it, 0, 2) ? Tally.Runs[Sit.it] - Sit.RunsBefore : 0;
  if (runs == 0) {
    FitInto<2>(entry.runs, {});
  } else {
    // The number-to-text conversion: a blank for the sign of a positive number.
    const std::string digits = runs > 0 ? " " + std::to_string(runs) : std::to_string(runs);
    FitInto<2>(entry.runs, digits);
  }
}

void AddSub(int32_t slot, int32_t team, int32_t player) {
  if (slot > 9 || slot < 0 || !InRange(team, 0, 2)) return;  // pitchers' and bench slots keep none
  AppendTwoDigits(Tally.BatSlotHist[slot][team], player);
}

void SetupSubs() {
  for (int32_t team = 1; team <= 2; ++team)
    for (int32_t slot = 1; slot <= 9; ++slot) {
      std::string& history = Tally.BatSlotHist[slot][team];
      history.clear();
      AppendTwoDigits(history, Teams.RefPtr[slot][team]);
    }
}

void CreditHit() {
  if (!SituationInRange()) return;
  Tally.PitH[Sit.ip][Sit.id] += 1;
  Tally.BatH[Sit.Ref][Sit.it] += 1;
  Tally.Hits[Sit.it] += 1;
  Sit.HalfInnHits += 1;
  if (PitcherThrowsLeft())
    Tally.BatHvL[Sit.Ref][Sit.it] += 1;
  else
    Tally.BatHvR[Sit.Ref][Sit.it] += 1;
}

void RemoveAB() {
  Sit.BatterAgain = TrueVal;
  if (!SituationInRange()) return;
  // Slot 1 steps back to 0, which the next pass's advance turns into 1 again.
  Tally.BatUp[Sit.it] -= 1;
  Tally.BatAB[Sit.Ref][Sit.it] -= 1;
  if (PitcherThrowsLeft())
    Tally.BatABvL[Sit.Ref][Sit.it] -= 1;
  else
    Tally.BatABvR[Sit.Ref][Sit.it] -= 1;
}
