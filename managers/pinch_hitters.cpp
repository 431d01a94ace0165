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

// The candidate's rating for this plate appearance: his bat, a bench specialist's mark, the
// platoon edge against the pitcher and a small nod to the first bench lines of the team file.
float MatchupRating(float v, int32_t i, int32_t it) {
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
  const int32_t id = Checked(Sit.id, 1, 2, "team in the field");
  const int32_t ip = Checked(Sit.ip, 0, MaxPlayerSlot, "pitcher's slot");
  const char h = UpperFirst(Teams.Hand[i][it]), p = UpperFirst(Teams.Hand[ip][id]);
  if (h == 'S' || h == 'B' || h != p) v += 0.07f;
  if (h == 'L' && p == 'L') v = std::max(v - 0.2f, 0.001f);
  const int32_t reference = Teams.RefPtr[i][it];
  if (reference >= Teams.StaffEnd[it] + 1 && reference <= Teams.StaffEnd[it] + 3) v += 0.02f;
  return v;
}

void AddCandidate(int32_t i, int32_t it, std::string& trail) {
  trail += '2';
  if (PHList.Av >= MaxPHCand) return;  // a sixteenth candidate is not kept
  const float v = OveruseOPS(i, it);
  PHCandRec& entry = PHList.PHCand[++PHList.Av];
  entry.Slot = static_cast<int16_t>(i);
  entry.RawKey = PackRatingKey(v);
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

void ClearPHCand() {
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
bool EligibleInScan(int32_t i, int32_t it, bool forRunner, bool batterIsPitcher, BenchScan& scan) {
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

void FindPHCandidates(std::string& trail, int32_t& i) {
  const int32_t it = Checked(Sit.it, 1, 2, "team at bat");
  const int32_t batter = Checked(Sit.BatterSlot, 1, 9, "batter's slot");
  PHList.Av = 0;
  const int32_t position = Teams.PosCode[batter][it];
  const bool batterIsPitcher = position == 1;
  BenchScan scan(it);
  const int32_t first = std::max(Teams.StaffEnd[it] + 1, 1);
  i = first;
  for (int32_t slot = first; slot <= MaxPlayerSlot; ++slot) {
    // An empty slot is turned away first, here: most of the slots past the bench are empty.
    if (Teams.PlayerName[slot][it].empty()) continue;
    i = slot;  // the slot being looked at, for the error report
    if (!EligibleInScan(slot, it, false, batterIsPitcher, scan)) continue;
    if (FitsPosition(position, slot, it)) AddCandidate(slot, it, trail);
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
