// The per-game tallies' small operations: creating the tables for a game, the ball count, the
// play log (the score card's source), the batting slots' substitution histories, crediting a
// hit and taking back the at-bat of a pass that did not complete the plate appearance.
#include "model/tallies.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <string_view>

#include "common/game_state.h"
#include "common/tallies.h"
#include "common/team_tables.h"
#include "common/truth.h"

namespace {

// The two digits of 0..99, a leading zero below 10, as the histories write a roster reference.
struct TwoDigitTexts {
  char text[100][2];
  constexpr TwoDigitTexts() : text{} {
    for (int32_t n = 0; n < 100; ++n) {
      text[n][0] = static_cast<char>('0' + n / 10);
      text[n][1] = static_cast<char>('0' + n % 10);
    }
  }
};
constexpr TwoDigitTexts TwoDigits;

// A roster reference written with a leading zero below 10, two digits, as the histories keep it,
// added to the history in its own room.
void AppendTwoDigits(std::string& history, int32_t player) {
  if (player >= 0 && player <= 99) {
    history.append(TwoDigits.text[player], 2);
    return;
  }
  std::string digits = std::to_string(player);
  if (digits.size() < 2) digits.insert(0, 2 - digits.size(), '0');
  history.append(digits, digits.size() - 2, 2);
}

// A base of the entry: " X" occupied, " ." empty.
void MarkBase(LogField<2>& field, bool occupied) {
  std::memcpy(field.chars, occupied ? " X" : " .", 2);
}

// The runs of an entry that has some: the number-to-text conversion, a blank for the sign of a
// positive number, cut to the field's two characters. Out of line: most plays score none.
[[gnu::noinline]] void MarkRuns(LogField<2>& field, int32_t runs) {
  char digits[16];
  digits[0] = ' ';
  char* const from = runs > 0 ? digits + 1 : digits;
  const char* const to = std::to_chars(from, digits + sizeof digits, runs).ptr;
  field.Assign(std::string_view(digits, static_cast<size_t>(to - digits)));
}

bool PitcherThrowsLeft() {
  // 'L' or 'l' are the only letters that turn into 'l' with the lower-case bit set; an empty
  // hand reads its terminating zero.
  const std::string& hand = Teams.Hand[Sit.ip][Sit.id];
  return (hand[0] | 0x20) == 'l';
}

bool InRange(int32_t value, int32_t low, int32_t high) { return value >= low && value <= high; }

// A table of plain counters back to zero.
template <typename Table>
void Zero(Table& table) {
  std::memset(&table, 0, sizeof table);
}

// The same for stretches of at least 512 bytes, 512 at a time (the last step may overlap the one
// before) written as plain vector stores, built twice, for processors with and without the wider
// vector unit: a large clear otherwise compiles to a string-store loop of 8 bytes a step.
using ZeroChunk [[gnu::vector_size(32), gnu::aligned(1), gnu::may_alias]] = long long;
constexpr size_t ZeroStep = 512;
__attribute__((target_clones("avx2", "default"))) void ZeroLarge(void* table, size_t size) {
  auto* const from = static_cast<unsigned char*>(table);
  unsigned char* const last = from + size - ZeroStep;
  const auto clear = [](unsigned char* p) {
    for (size_t i = 0; i < ZeroStep / sizeof(ZeroChunk); ++i) reinterpret_cast<ZeroChunk*>(p)[i] = ZeroChunk{};
  };
  for (unsigned char* p = from; p < last; p += ZeroStep) clear(p);
  clear(last);
}

// The tables from first to last (both included), when they lie next to each other in memory with
// nothing between them: then they are cleared as one stretch, else one by one. The members'
// places are known when the program is built, so the test costs nothing and the one-by-one clear
// is only there for a layout that would break the stretch.
template <typename First, typename Last, typename OneByOne>
void ZeroSpan(First& first, Last& last, size_t tablesSize, OneByOne oneByOne) {
  auto* const from = reinterpret_cast<unsigned char*>(&first);
  auto* const to = reinterpret_cast<unsigned char*>(&last) + sizeof last;
  if (static_cast<size_t>(to - from) == tablesSize && tablesSize >= ZeroStep)
    ZeroLarge(from, tablesSize);
  else
    oneByOne();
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
  // The batting and pitching counters, the line score, the team totals and the pitchers used.
  constexpr size_t counterTables = 44 * sizeof(PerRef<int32_t>) + sizeof t.InningRuns + 12 * sizeof t.Runs + sizeof t.iyp;
  ZeroSpan(t.PitOuts, t.iyp, counterTables, [&t] {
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
  });
  for (int32_t team = 0; team <= 2; ++team) {
    t.WPList[team].clear();
    t.PBList[team].clear();
    t.HBPList[team].clear();
  }
  ZeroSpan(t.PosPlayed, t.PosA, sizeof t.PosPlayed + sizeof t.PosPO + sizeof t.PosA, [&t] {
    Zero(t.PosPlayed);
    Zero(t.PosPO);
    Zero(t.PosA);
  });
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

void AddPlay(int32_t team, int32_t player, std::string_view code, std::string_view text) {
  const int32_t count = Tally.PlayLogCount;
  if (count >= MaxPlayLog) return;  // the score card keeps the first 300 entries
  Tally.PlayLogCount = count + 1;
  PlayRec& entry = Tally.PlayLog[count + 1];
  entry.text.Assign(text);
  entry.code.chars[0] = code.empty() ? ' ' : code[0];
  entry.inning = static_cast<int16_t>(Sit.Inning);
  entry.team = static_cast<int16_t>(team);
  entry.player = static_cast<int16_t>(player);
  MarkBase(entry.first, Sit.RunnerOn1 != 0);
  MarkBase(entry.second, Sit.RunnerOn2 != 0);
  MarkBase(entry.third, Sit.RunnerOn3 != 0);
  const int32_t runs = InRange(Sit.it, 0, 2) ? Tally.Runs[Sit.it] - Sit.RunsBefore : 0;
  if (runs == 0)
    std::memcpy(entry.runs.chars, "  ", 2);
  else
    MarkRuns(entry.runs, runs);
}

void AddSub(int32_t slot, int32_t team, int32_t player) {
  if (slot > 9 || slot < 0 || !InRange(team, 0, 2)) return;  // pitchers' and bench slots keep none
  AppendTwoDigits(Tally.BatSlotHist[slot][team], player);
}

void SetupSubs() {
  for (int32_t team = 1; team <= 2; ++team)
    for (int32_t slot = 1; slot <= 9; ++slot) {
      std::string& history = Tally.BatSlotHist[slot][team];
      const int32_t player = Teams.RefPtr[slot][team];
      // A history that already starts with this player (the last game's, in the same slot) is
      // cut back to him: the same two digits as a fresh start, without writing them again.
      if (player >= 0 && player <= 99 && history.size() >= 2 &&
          std::memcmp(history.data(), TwoDigits.text[player], 2) == 0) {
        history.resize(2);
        continue;
      }
      history.clear();
      AppendTwoDigits(history, player);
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
