// Pinch hitters of the computer manager (see pinch_hitters.h): who on the bench may still come
// in, the candidates for the batter's position with their ratings, and the substitution itself.
// Ratings are single precision, as the game computes them.
#include "managers/pinch_hitters.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/display.h"
#include "common/game_state.h"
#include "common/scoped_value.h"
#include "common/settings.h"
#include "common/tallies.h"
#include "common/team_tables.h"
#include "common/text.h"
#include "common/truth.h"
#include "model/model.h"
#include "model/tallies.h"
#include "managers/batter_ratings.h"
#include "managers/bench_screen.h"
#include "managers/pitching_changes.h"
#include "platform/input.h"
#include "toolkit/format.h"
#include "toolkit/picture.h"
#include "toolkit/screen.h"
#include "toolkit/windows.h"

PinchHitCandidates PHList;

namespace {

int32_t Checked(int32_t value, int32_t low, int32_t high, const char* what) {
  if (value < low || value > high) throw std::out_of_range(what);
  return value;
}

bool FitsPosition(int32_t batterPos, int32_t i, int32_t it) {
  // Anyone may bat for the pitcher or the designated hitter.
  if (batterPos == 1 || batterPos == 10) return true;
  if (Teams.PlayPos[1][i][it] > 0 && Teams.PlayPosG[1][i][it] > 0)
    return CanPlayPos(batterPos, i, it) != FalseVal;
  return FitsByPosCode(batterPos, Teams.PosCode[i][it]);
}

// A bench specialist's mark on his bat: the share of his games he did not take the field in.
float SpecialistMark(float v, int32_t i, int32_t it) {
  if (Teams.DatG[i][it] > 0 && Teams.DatAbIp[i][it] > 40) {
    int32_t fieldGames = 0;
    for (int32_t k = 1; k <= 4; ++k)
      if (Teams.PlayPos[k][i][it] > 1) fieldGames += Teams.PlayPosG[k][i][it];
    if (fieldGames > 0) {
      const float games = static_cast<float>(Teams.DatG[i][it]);
      const float bonus = (games - static_cast<float>(fieldGames)) / games / 5.0f;
      v += std::clamp(bonus, 0.0f, 0.07f);
    }
  }
  return v;
}

// The platoon edge against a pitcher batting hand p (upper case) and a small nod to the first
// bench lines of the team file.
float HandsAndNod(float v, int32_t i, int32_t it, char p) {
  const char h = UpperFirst(Teams.Hand[i][it]);
  if (h == 'S' || h == 'B' || h != p) v += 0.07f;
  if (h == 'L' && p == 'L') v = std::max(v - 0.2f, 0.001f);
  const int32_t reference = Teams.RefPtr[i][it];
  if (reference >= Teams.StaffEnd[it] + 1 && reference <= Teams.StaffEnd[it] + 3) v += 0.02f;
  return v;
}

// The hand of the pitcher the batting team faces.
char PitcherHand() {
  const int32_t id = Checked(Sit.id, 1, 2, "team in the field");
  const int32_t ip = Checked(Sit.ip, 0, MaxPlayerSlot, "pitcher's slot");
  return UpperFirst(Teams.Hand[ip][id]);
}

// The candidate's rating for this plate appearance: his bat, a bench specialist's mark, the
// platoon edge against the pitcher and a small nod to the first bench lines of the team file.
float MatchupRating(float v, int32_t i, int32_t it) {
  v = SpecialistMark(v, i, it);
  return HandsAndNod(v, i, it, PitcherHand());
}

void AddCandidate(int32_t i, int32_t it, int32_t& tried) {
  ++tried;
  if (PHList.Av >= MaxPHCand) return;  // a sixteenth candidate is not kept
  const float v = OveruseOPS(i, it);
  PHCandRec& entry = PHList.PHCand[++PHList.Av];
  entry.Slot = static_cast<int16_t>(i);
  entry.RawKey = PackRatingKey(v);
  entry.RawValue = entry.RawKey.Value();
  entry.AdjKey = PackRatingKey(MatchupRating(v, i, it));
}

// Relievers left to take the mound; a person may bring in a pitcher who needs a day off, so the
// rest-day rule does not count for a person's side.
int32_t RelieversLeft(int32_t it) {
  ScopedValue<int32_t> restRule(Cfg.DaysOffRule);
  if (Sit.AutoManager[it] == FalseVal) Cfg.DaysOffRule = FalseVal;
  int32_t relievers = 0, lastSlot = 0;
  CountBullpen(it, relievers, lastSlot);
  return relievers;
}

// The pinch hitter goes in; popupRow is the bench window's bottom row for a person's refusal.
void Substitute(int32_t& substituteSlot, int32_t popupRow) {
  const int32_t it = Checked(Sit.it, 1, 2, "team at bat");
  const int32_t s = Checked(substituteSlot, 1, MaxPlayerSlot, "pinch hitter's slot");
  const int32_t batter = Checked(Sit.BatterSlot, 1, 9, "batter's slot");
  AddPlay(it, Teams.RefPtr[batter][it], "9", "(for PH)");
  const int32_t position = Teams.PosCode[batter][it];
  if (position == 1 && RelieversLeft(it) == 0) {
    // Nobody could pitch the next inning: the pitcher bats for himself.
    if (Sit.AutoManager[it] == FalseVal) {
      int32_t key = 0;
      PopMsg(popupRow, Geo.OriginCol + 23, " You don't have any pitchers left! ", Colors.AttrPopup, 2, key);
    }
    substituteSlot = 0;
    return;
  }
  SwitchPlayers(s, batter, it);
  Teams.PosCode[batter][it] = position;  // he takes the place (1: the pitcher's place)
  Teams.Removed[s][it] = TrueVal;
  if (position == 1) {
    const int32_t current = Checked(Tally.CurPitcher[it], 0, MaxPlayerSlot, "current pitcher");
    Teams.Removed[current][it] = TrueVal;
    NoteSlotMark(current, it);
  }
  AddSub(batter, it, Teams.RefPtr[batter][it]);
}

// The person's bench screen: a player taken out or one who pitched today is refused and the
// list shown again; ESC sends nobody in.
void PersonsPinchHitter(int32_t& substituteSlot) {
  const int32_t it = Sit.it;
  PushScreen();
  std::vector<PlayerPickEntry> bench;
  int32_t count = 0;
  BuildBenchList(it, bench, count);
  int32_t bottom = 0;
  for (;;) {
    substituteSlot = PickFromBench(it, bench, count, Geo.OriginRow + 5, 30, bottom);
    if (substituteSlot == 0) break;
    const char* refusal = nullptr;
    if (Teams.Removed[substituteSlot][it] != FalseVal) refusal = " Player has already hit the showers! Try again. ";
    else if (PitchedToday(substituteSlot, it)) refusal = " Already used as a pitcher! Try again. ";
    if (refusal == nullptr) {
      Substitute(substituteSlot, bottom);
      break;
    }
    int32_t key = 0;
    PopMsg(bottom, Geo.OriginCol + 16, refusal, Colors.AttrPopup, 2, key);
  }
  PopScreen();
  if (Geo.GfxOn) {
    WinHoleFill(30);
    WinGfxRefresh();
  }
}

}  // namespace

void ClearPHCandEntries() {
  // Asked at every pass: only the entries the last search filled need emptying (entry 0 is
  // never filled), and each is reset in place rather than built anew.
  const int32_t used = std::clamp(PHList.Av, 0, MaxPHCand);
  for (int32_t k = 1; k <= used; ++k) PHList.PHCand[k] = PHCandRec{};
  PHList.Av = 0;
}

namespace {

// What the bench tests read of the team as a whole, gathered once for a scan of its bench: the
// names of the pitchers it has used today and, asked for only when a test needs it, its
// bullpen count. The tables do not change during a scan.
class BenchScan {
 public:
  explicit BenchScan(int32_t it) : it_(it) {
    const int32_t used = std::clamp(Tally.np[it], 0, MaxPitchersUsed);
    for (int32_t k = 1; k <= used; ++k) {
      const int32_t pitcher = Tally.iyp[k][it];
      if (pitcher >= 1 && pitcher <= MaxPlayerSlot) pitched_[pitchedCount_++] = &Teams.PlayerName[pitcher][it];
    }
  }
  bool PitchedToday(const std::string& name) const {
    for (int32_t k = 0; k < pitchedCount_; ++k)
      if (*pitched_[k] == name) return true;
    return false;
  }
  // Whether name is the one reliever the team has left.
  bool LastReliever(const std::string& name) {
    if (!bullpenCounted_) {
      int32_t relievers = 0;
      CountBullpen(it_, relievers, lastSlot_);
      if (relievers != 1) lastSlot_ = 0;
      bullpenCounted_ = true;
    }
    return lastSlot_ >= 1 && lastSlot_ <= MaxPlayerSlot && Teams.PlayerName[lastSlot_][it_] == name;
  }

 private:
  int32_t it_;
  const std::string* pitched_[MaxPitchersUsed];
  int32_t pitchedCount_ = 0;
  bool bullpenCounted_ = false;
  int32_t lastSlot_ = 0;
};

// BenchEligible for a slot of the team being scanned (slot and team in range).
[[gnu::always_inline]] inline bool EligibleInScan(int32_t i, int32_t it, bool forRunner, bool batterIsPitcher,
                                                 BenchScan& scan) {
  const std::string& name = Teams.PlayerName[i][it];
  if (name.empty()) return false;  // an empty slot of the roster
  // The name must sort after "!" as text (a runner's after "A"): a first character above that
  // one, or that one followed by more.
  const unsigned char first = static_cast<unsigned char>(name[0]), bar = forRunner ? 'A' : '!';
  if (first < bar || (first == bar && name.size() == 1)) return false;
  if (Teams.Removed[i][it] != FalseVal) return false;
  const int32_t reference = Teams.RefPtr[i][it];
  if (!(reference > Teams.StaffEnd[it] || reference < 10)) return false;  // a staff pitcher
  if (scan.PitchedToday(name)) return false;
  // A two-way player who is also the last arm in the bullpen stays out of the batting order.
  if (Teams.LineupDup[it] != FalseVal && (forRunner || !batterIsPitcher) && scan.LastReliever(name)) return false;
  return true;
}

}  // namespace

bool BenchEligible(int32_t i, int32_t it, bool forRunner, bool batterIsPitcher) {
  if (i < 1 || i > MaxPlayerSlot || it < 1 || it > 2) return false;
  BenchScan scan(it);
  return EligibleInScan(i, it, forRunner, batterIsPitcher, scan);
}

namespace {

// A team's bench as the pinch-hitter search last found it: every bench player it may try, in
// slot order, with the batting positions he may stand in for. It stays good while its staff
// end and the pitchers it has used today (and their names) are those it was built with; a
// slot past the staff end edited since is looked at again (RosterEditSlots names the last
// few), and a new pitcher only takes his namesakes off it. Kept only where nothing else counts: no two-way player's last-reliever test (the
// bullpen changes from pitch to pitch) and no scaling for overuse (the replayed season's
// figures).
struct BenchEntry {
  int16_t slot = 0;
  uint32_t positions = 0;  // bit p: he may bat for a batter at position p (0..31)
  // His candidate record as the search last made it from the slot's ratings, good while the
  // slot's edits count, the pitcher's hand and the staff end are those it was made at.
  char candHand = 0;       // the pitcher's hand it was made against (0: none made)
  int32_t candStaffEnd = 0;
  uint64_t candEdits = 0;
  PHCandRec cand{};
};

// A matchup key kept for one pitcher's hand.
struct MatchupKey {
  char pitcherHand = 0;   // the pitcher's hand the key holds the edge against (0: none)
  int32_t staffEnd = 0;
  PackedRatingKey adj{};
};

// A slot's ratings, worked out the first time a search needs them and kept while the slot's
// edits count stays; the matchup key follows the pitcher's hand, one kept against left-handers
// and one against the rest, as pitching changes bring either back.
struct SlotRating {
  bool rated = false;
  uint64_t edits = 0;     // the slot's edits count when rated
  float marked = 0.0f;    // his bat with the specialist's mark
  PackedRatingKey raw{};
  float rawValue = 0.0f;  // raw.Value()
  MatchupKey matchup[2]{};  // against a left-hander, against any other hand
  // The positions he may bat for (PositionsFor), kept while the slot's edits count and
  // position code stay: the listed positions change only with the edits count.
  bool positionsKept = false;
  uint64_t positionsEdits = 0;
  int32_t positionsPosCode = 0;
  uint32_t positions = 0;
};

struct BenchMemo {
  bool built = false;
  uint64_t edits = 0;
  int32_t staffEnd = 0;
  int32_t pitchedCount = 0;
  int32_t pitched[MaxPitchersUsed + 1]{};          // Tally.iyp 1..pitchedCount
  uint64_t pitchedEdits[MaxPitchersUsed + 1]{};    // their slots' edits counts
  int32_t count = 0;
  BenchEntry entry[SlotCount]{};
  SlotRating rating[SlotCount]{};
};

BenchMemo BenchMemos[TeamCount];

constexpr int32_t MemoPositions = 32;

bool InRoster(int32_t slot) { return slot >= 1 && slot <= MaxPlayerSlot; }

// The batting positions 0..31 slot i may pinch-hit for: FitsPosition for each.
uint32_t PositionsFor(int32_t i, int32_t it) {
  uint32_t bits = 1u << 1 | 1u << 10;
  if (Teams.PlayPos[1][i][it] > 0 && Teams.PlayPosG[1][i][it] > 0) {
    for (int32_t k = 1; k <= 4; ++k) {
      const int32_t listed = Teams.PlayPos[k][i][it];
      if (listed >= 0 && listed < MemoPositions) bits |= 1u << listed;
    }
  } else {
    for (int32_t p = 2; p <= 9; ++p)
      if (FitsByPosCode(p, Teams.PosCode[i][it])) bits |= 1u << p;
  }
  return bits;
}

uint32_t KeptPositionsFor(BenchMemo& memo, int32_t slot, int32_t it) {
  SlotRating& kept = memo.rating[slot];
  if (!kept.positionsKept || kept.positionsEdits != SlotEdits[slot][it] ||
      kept.positionsPosCode != Teams.PosCode[slot][it]) {
    kept.positions = PositionsFor(slot, it);
    kept.positionsKept = true;
    kept.positionsEdits = SlotEdits[slot][it];
    kept.positionsPosCode = Teams.PosCode[slot][it];
  }
  return kept.positions;
}

void NotePitched(BenchMemo& memo, int32_t k, int32_t it) {
  const int32_t pitcher = Tally.iyp[k][it];
  memo.pitched[k] = pitcher;
  memo.pitchedEdits[k] = InRoster(pitcher) ? SlotEdits[pitcher][it] : 0;
}

// Slot `slot` of the memo's bench looked at again: out of it, and back in its place when he
// may still come in.
void LookAgain(BenchMemo& memo, int32_t slot, int32_t it) {
  int32_t at = 0;
  while (at < memo.count && memo.entry[at].slot < slot) ++at;
  if (at < memo.count && memo.entry[at].slot == slot) {
    for (int32_t e = at + 1; e < memo.count; ++e) memo.entry[e - 1] = memo.entry[e];
    --memo.count;
  }
  if (slot < std::max(memo.staffEnd + 1, 1) || Teams.PlayerName[slot][it].empty()) return;
  BenchScan scan(it);
  if (!EligibleInScan(slot, it, false, false, scan)) return;
  for (int32_t e = memo.count; e > at; --e) memo.entry[e] = memo.entry[e - 1];
  memo.entry[at] = BenchEntry{};
  memo.entry[at].slot = static_cast<int16_t>(slot);
  memo.entry[at].positions = KeptPositionsFor(memo, slot, it);
  ++memo.count;
}

// Whether the memo holds the bench as a look over it would find it now, after looking again
// at the slots edited since and taking the namesakes of any pitcher come in since off it.
bool BringUpToDate(BenchMemo& memo, int32_t it, int32_t used) {
  if (!memo.built || memo.staffEnd != Teams.StaffEnd[it] || used < memo.pitchedCount ||
      RosterEdits[it] - memo.edits > RosterEditLog)
    return false;
  for (int32_t k = 1; k <= memo.pitchedCount; ++k) {
    const int32_t pitcher = memo.pitched[k];
    if (Tally.iyp[k][it] != pitcher || (InRoster(pitcher) && SlotEdits[pitcher][it] != memo.pitchedEdits[k]))
      return false;
  }
  for (uint64_t e = memo.edits + 1; e <= RosterEdits[it]; ++e)
    if (RosterEditSlots[it][e % RosterEditLog] < 0) return false;
  for (; memo.edits < RosterEdits[it]; ++memo.edits)
    LookAgain(memo, RosterEditSlots[it][(memo.edits + 1) % RosterEditLog], it);
  for (int32_t k = memo.pitchedCount + 1; k <= used; ++k) {
    NotePitched(memo, k, it);
    const int32_t pitcher = memo.pitched[k];
    if (!InRoster(pitcher)) continue;
    const std::string& name = Teams.PlayerName[pitcher][it];
    int32_t kept = 0;
    for (int32_t e = 0; e < memo.count; ++e)
      if (Teams.PlayerName[memo.entry[e].slot][it] != name) memo.entry[kept++] = memo.entry[e];
    memo.count = kept;
  }
  memo.pitchedCount = used;
  return true;
}

// Whether the memo holds the bench as it stands with nothing to bring up to date: no roster
// edit, staff end or pitcher since it was, and no edit of those pitchers' slots. BringUpToDate
// would change nothing then.
bool UpToDate(const BenchMemo& memo, int32_t it, int32_t used) {
  if (!memo.built || memo.edits != RosterEdits[it] || memo.staffEnd != Teams.StaffEnd[it] ||
      memo.pitchedCount != used)
    return false;
  for (int32_t k = 1; k <= used; ++k) {
    const int32_t pitcher = memo.pitched[k];
    if (Tally.iyp[k][it] != pitcher || (InRoster(pitcher) && SlotEdits[pitcher][it] != memo.pitchedEdits[k]))
      return false;
  }
  return true;
}

// The memo brought up to date, or built anew when it cannot be.
[[gnu::noinline]] BenchMemo& RenewedMemo(BenchMemo& memo, int32_t it, int32_t used) {
  if (BringUpToDate(memo, it, used)) return memo;
  memo.built = true;
  memo.edits = RosterEdits[it];
  memo.staffEnd = Teams.StaffEnd[it];
  memo.pitchedCount = used;
  for (int32_t k = 1; k <= used; ++k) NotePitched(memo, k, it);
  memo.count = 0;
  BenchScan scan(it);
  for (int32_t slot = std::max(Teams.StaffEnd[it] + 1, 1); slot <= MaxPlayerSlot; ++slot) {
    if (Teams.PlayerName[slot][it].empty() || !EligibleInScan(slot, it, false, false, scan)) continue;
    BenchEntry& entry = memo.entry[memo.count++];
    entry = BenchEntry{};
    entry.slot = static_cast<int16_t>(slot);
    entry.positions = KeptPositionsFor(memo, slot, it);
  }
  return memo;
}

// The team's bench memo as a look over the bench would find it now. Most searches find it
// so already; the checks for that are made here, in the searches themselves.
inline BenchMemo& CurrentMemo(int32_t it) {
  BenchMemo& memo = BenchMemos[it];
  const int32_t used = std::clamp(Tally.np[it], 0, MaxPitchersUsed);
  return UpToDate(memo, it, used) ? memo : RenewedMemo(memo, it, used);
}

// The search from the team's bench memo: the same candidates, keys and tries as the scan.
void CandidatesFromMemo(int32_t it, int32_t position, char pitcherHand, int32_t& triedSoFar) {
  BenchMemo& memo = CurrentMemo(it);
  const int32_t staffEnd = Teams.StaffEnd[it];
  int32_t tried = 0;
  for (int32_t k = 0; k < memo.count; ++k) {
    BenchEntry& entry = memo.entry[k];
    if ((entry.positions >> position & 1u) == 0) continue;
    ++tried;
    if (PHList.Av >= MaxPHCand) continue;  // a sixteenth candidate is not kept
    const int32_t slot = entry.slot;
    if (entry.candHand == pitcherHand && pitcherHand != 0 && entry.candStaffEnd == staffEnd &&
        entry.candEdits == SlotEdits[slot][it]) {
      PHList.PHCand[++PHList.Av] = entry.cand;
      continue;
    }
    SlotRating& rating = memo.rating[slot];
    if (!rating.rated || rating.edits != SlotEdits[slot][it]) {
      const float v = OveruseOPS(slot, it);
      rating.raw = PackRatingKey(v);
      rating.rawValue = rating.raw.Value();
      rating.marked = SpecialistMark(v, slot, it);
      rating.rated = true;
      rating.edits = SlotEdits[slot][it];
      rating.matchup[0].pitcherHand = rating.matchup[1].pitcherHand = 0;
    }
    MatchupKey& matchup = rating.matchup[pitcherHand == 'L' ? 0 : 1];
    if (matchup.pitcherHand != pitcherHand || pitcherHand == 0 || matchup.staffEnd != staffEnd) {
      matchup.adj = PackRatingKey(HandsAndNod(rating.marked, slot, it, pitcherHand));
      matchup.pitcherHand = pitcherHand;
      matchup.staffEnd = staffEnd;
    }
    PHCandRec& candidate = entry.cand;
    candidate.Slot = entry.slot;
    candidate.RawKey = rating.raw;
    candidate.RawValue = rating.rawValue;
    candidate.AdjKey = matchup.adj;
    entry.candHand = pitcherHand;
    entry.candStaffEnd = staffEnd;
    entry.candEdits = rating.edits;
    PHList.PHCand[++PHList.Av] = candidate;
  }
  triedSoFar += tried;
}

}  // namespace

int32_t FastestPinchRunner(int32_t it, int32_t position, int32_t needed) {
  int32_t fastest = 0;
  const auto consider = [&](int32_t slot) {
    bool plays = false;
    for (int32_t k = 1; k <= 4; ++k)
      if (Teams.PlayPos[k][slot][it] == position) plays = true;
    if (plays && (fastest == 0 || Teams.Speed[slot][it] > Teams.Speed[fastest][it])) fastest = slot;
  };
  if (Teams.LineupDup[it] == FalseVal) {
    // The kept bench holds, in slot order, everyone past the staff end that the pinch hitter's
    // test lets in. Without a two-way player the runner's test asks the same of a slot but for
    // a name that sorts after "A" rather than after "!", so it lets in nobody else.
    const BenchMemo& memo = CurrentMemo(it);
    for (int32_t k = 0; k < memo.count; ++k) {
      const int32_t slot = memo.entry[k].slot;
      if (Teams.Speed[slot][it] < needed) continue;
      const std::string& name = Teams.PlayerName[slot][it];
      if (static_cast<unsigned char>(name[0]) < 'A' || (name[0] == 'A' && name.size() == 1)) continue;
      consider(slot);
    }
    return fastest;
  }
  for (int32_t slot = std::max(Teams.StaffEnd[it] + 1, 1); slot <= MaxPlayerSlot; ++slot) {
    // The speed test first: it is cheap and turns most of the bench away.
    if (Teams.Speed[slot][it] < needed) continue;
    if (BenchEligible(slot, it, true, false)) consider(slot);
  }
  return fastest;
}

void ForgetBenchMemos() {
  for (BenchMemo& memo : BenchMemos) {
    memo.built = false;
    for (SlotRating& rating : memo.rating) rating = SlotRating{};
  }
}

void FindPHCandidates(int32_t& tried, int32_t& i) {
  const int32_t it = Checked(Sit.it, 1, 2, "team at bat");
  const int32_t batter = Checked(Sit.BatterSlot, 1, 9, "batter's slot");
  PHList.Av = 0;
  const int32_t position = Teams.PosCode[batter][it];
  const int32_t first = std::max(Teams.StaffEnd[it] + 1, 1);
  if (Teams.LineupDup[it] == FalseVal && Cfg.BatterOveruse == FalseVal && position >= 0 &&
      position < MemoPositions && Sit.id >= 1 && Sit.id <= 2 && Sit.ip >= 0 && Sit.ip <= MaxPlayerSlot) {
    // PitcherHand, with the slots it checks already checked.
    CandidatesFromMemo(it, position, UpperFirst(Teams.Hand[Sit.ip][Sit.id]), tried);
    i = std::max(first, MaxPlayerSlot + 1);
    return;
  }
  const bool batterIsPitcher = position == 1;
  BenchScan scan(it);
  i = first;
  for (int32_t slot = first; slot <= MaxPlayerSlot; ++slot) {
    // An empty slot is turned away first, here: most of the slots past the bench are empty.
    if (Teams.PlayerName[slot][it].empty()) continue;
    i = slot;  // the slot being looked at, for the error report
    if (!EligibleInScan(slot, it, false, batterIsPitcher, scan)) continue;
    if (FitsPosition(position, slot, it)) AddCandidate(slot, it, tried);
  }
  i = std::max(first, MaxPlayerSlot + 1);
}

void PinchH(int32_t& substituteSlot) {
  try {
    const int32_t it = Sit.it;
    if (it < 1 || it > 2) throw std::out_of_range("team at bat");
    if (Sit.AutoManager[it] == FalseVal) PersonsPinchHitter(substituteSlot);
    else if (substituteSlot > Teams.StaffEnd[it]) Substitute(substituteSlot, 0);
  } catch (const plat::EndOfInput&) {
    throw;
  } catch (const std::exception&) {
    // Nobody counts as having come in, so the driver does not announce a change that failed.
    substituteSlot = 0;
    QPrint(10, 30, "ERROR: PinchH 9", Colors.AttrWindow);
    plat::WaitEvent();
  }
}
