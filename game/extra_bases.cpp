// Walks, hit batsmen, doubles, triples and home runs (see extra_bases.h): the narration, the
// runners' decisions, the throws, the advances and the credits of each, in that order. Lines,
// prompts and sounds come only with the play-by-play on; counts and runner moves always.
#include "game/extra_bases.h"

#include <string>

#include "common/display.h"
#include "common/game_state.h"
#include "common/random.h"
#include "common/settings.h"
#include "common/tallies.h"
#include "common/team_tables.h"
#include "common/text.h"
#include "common/truth.h"
#include "game/play_by_play.h"
#include "model/messages.h"
#include "model/model.h"
#include "game/outfield_errors.h"
#include "game/play_checks.h"
#include "game/resolver.h"
#include "game/runners.h"
#include "model/tallies.h"
#include "platform/platform.h"
#include "toolkit/format.h"
#include "toolkit/sounds.h"
#include "toolkit/windows.h"

namespace {

using play::SoundsOn;
using play::Talking;

bool InSlot(int32_t v) { return v >= 0 && v <= MaxPlayerSlot; }

// The home run's remark is put together here, in room taken when the program starts.
std::string HomeRunLine = WithRoom(CommentLineWidth);

// The batter, the pitcher and both teams name real table entries (the routines index by them).
bool SituationOk() {
  const GameSituation& s = Sit;
  return s.it >= 1 && s.it <= 2 && s.id >= 1 && s.id <= 2 && InSlot(s.ip) && InSlot(s.Ref) &&
         s.BatterSlot >= 1 && s.BatterSlot <= 9;
}

// Whether the current pitcher throws left-handed (the batter's "vL" splits).
bool PitcherIsLefty() {
  const std::string& hand = Teams.Hand[Sit.ip][Sit.id];
  return !hand.empty() && (hand[0] == 'L' || hand[0] == 'l');
}

// The pitcher charged with the batter once he is on base (negative: his run is unearned).
void ChargeBatterTo(int32_t pitcher) {
  if (Sit.BatterSlot >= 1 && Sit.BatterSlot <= 9) Sit.RespPitcher[Sit.BatterSlot] = pitcher;
}

// The batter's per-game line is kept by his roster reference.
int32_t BatterRef() { return InSlot(Sit.Ref) ? Sit.Ref : 0; }

// Roster reference of the fielding team's player at a position.
int32_t FielderRef(int32_t pos) {
  int32_t slot = FielderAt(pos);
  if (!InSlot(slot)) return 0;
  int32_t ref = Teams.RefPtr[slot][Sit.id];
  return InSlot(ref) ? ref : 0;
}

// A person manages the batting side and makes the base-running calls himself.
bool BattingSideAsks() { return !IsTrue(Sit.AutoManager[Sit.it]) && !IsTrue(Cfg.AutoCoach); }

// Shows the play so far, pauses and asks a yes/no question of the batting side's manager.
bool AskBattingSide(int32_t pauseMs, int32_t col, const std::string& question) {
  PrintPBP(true, false);
  Sit.CommentCount = 0;
  plat::SleepMs(pauseMs);
  int32_t key = 0;
  PopMsg(Geo.OriginRow + 10, Geo.OriginCol + col, question, Colors.AttrPopup, 0, key);
  return key == 'Y' || key == 'y';
}

void Line(const char* c, const char* p, const char* sCode, const std::string& d, int32_t slot,
          int32_t team) {
  MsgLine(c, p, sCode, d, slot, team, 0, 0);
}

// Runners forced by the batter taking first, then the batter on first.
void ForcedRunnersAndBatter() {
  GameSituation& s = Sit;
  if (s.RunnerOn1 != 0 && s.RunnerOn2 != 0 && s.RunnerOn3 != 0)
    Advance(1, 1, 1);
  else if (s.RunnerOn1 != 0 && s.RunnerOn2 != 0)
    Advance(1, 1, 0);
  else if (s.RunnerOn1 != 0)
    Advance(1, 0, 0);
  s.RunnerOn1 = s.BatterSlot;
  ChargeBatterTo(s.ip);
}

// A walk or hit batter is no at-bat: take back the one the driver adds after the pass.
void NoAtBat() {
  const int32_t ref = BatterRef(), it = Sit.it;
  --Tally.BatAB[ref][it];
  if (PitcherIsLefty())
    --Tally.BatABvL[ref][it];
  else
    --Tally.BatABvR[ref][it];
}

// The narration of a long drive (category "11" for a double, "10" to the wall); returns the
// variant it told, "01" .. "04".
std::string LongDrive(const char* category, int32_t fielderSlot) {
  const GameSituation& s = Sit;
  int32_t v = 1;
  if (s.WhoAtPos == 8) {
    v = RandInt(3);
  } else {
    float r = RND();
    if (s.WhoAtPos == 7)
      v = r < 0.33f ? 1 : r < 0.67f ? 3 : 4;
    else
      v = r < 0.33f ? 1 : r < 0.67f ? 2 : 4;
  }
  const std::string d = "0" + std::to_string(v);
  Line(category, "0", "1", d, 0, s.it);
  if (v == 4)
    Line(category, "0", "2", d, s.BatterSlot, s.it);
  else
    Line(category, "0", "2", d, fielderSlot, s.id);
  if (v == 1)
    Line(category, "0", "3", d, fielderSlot, s.id);
  else
    Line(category, "0", "3", d, s.BatterSlot, s.it);
  return d;
}

// Pitchers of record after the home run's own run (the runners' runs were settled by Advance).
void RecordAfterHomeRun() {
  const GameSituation& s = Sit;
  PitchersOfRecord& r = Por;
  if (Tally.Runs[s.it] == Tally.Runs[s.id]) {
    r.WinTeam = r.WinPitcher = r.LossTeam = r.LossPitcher = r.SaveTeam = r.SavePitcher = 0;
    if (r.SaveTyingPitcher != 0 || r.SaveLeadPitcher != 0) {
      r.SaveTyingPitcher = r.SaveTyingTeam = r.SaveLeadPitcher = r.SaveLeadTeam = 0;
      if (s.Inning > Cfg.RegulationInnings - 3) ++Tally.PitBS[s.ip][s.id];
    }
  } else if (Tally.Runs[s.it] - Tally.Runs[s.id] == 1) {
    r.WinTeam = s.it;
    r.WinPitcher = Tally.CurPitcher[s.it];
    r.LossTeam = s.id;
    r.LossPitcher = s.ip;
  }
}

// The batter runs for a triple off his double; a person managing the batting side decides.
void StretchToTriple() {
  GameSituation& s = Sit;
  const int32_t it = s.it, id = s.id, ip = s.ip, ref = BatterRef();
  const int32_t chance = 5 * Teams.Speed[s.BatterSlot][it] + 30;
  if (!AskBattingSide(1200, 23, " Stretch hit to a triple? [y/N]  (" + FormatLong(chance, "##") + "%)"))
    return;
  if (Talking()) {
    Line("31", "0", "0", "10", s.BatterSlot, it);
    Line("31", "0", "0", "06", s.BatterSlot, it);
  }
  if (RND() < static_cast<float>(chance) / 100.0f) {
    // Safe: the double becomes a triple in every count.
    --Tally.Bat2B[ref][it];
    --Tally.Pit2B[ip][id];
    ++Tally.Bat3B[ref][it];
    ++Tally.Pit3B[ip][id];
    if (PitcherIsLefty()) {
      --Tally.Bat2BvL[ref][it];
      ++Tally.Bat3BvL[ref][it];
    } else {
      --Tally.Bat2BvR[ref][it];
      ++Tally.Bat3BvR[ref][it];
    }
    s.PlayCode = "3B";
    s.RunnerOn3 = s.BatterSlot;
    s.RunnerOn2 = 0;
    if (Talking()) {
      Line("15", "0", "0", "09", s.BatterSlot, it);
      Line("31", "0", "0", "11", s.BatterSlot, it);
    }
  } else {
    // Out at third: he keeps his double.
    ++Tally.PitOuts[ip][id];
    if (Talking()) Line("14", "0", "0", "03", s.BatterSlot, it);
    s.RunnerOutRef = ref;
    if (s.WhoAtPos >= 1 && s.WhoAtPos <= 10) ++Tally.PosA[FielderRef(s.WhoAtPos)][id][s.WhoAtPos];
    ++Tally.PosPO[FielderRef(5)][id][5];
    s.RunnerOutCode = std::to_string(s.WhoAtPos) + "-5";
    s.RunnerOutBase = "3";
    s.RunnerOn2 = 0;
    ++s.Outs;
  }
}

}  // namespace

void Walk() {
  if (!SituationOk()) return;
  GameSituation& s = Sit;
  const bool intentional = IsTrue(Flags.IntWalk);
  if (Talking()) {
    if (SoundsOn()) WavWalk();
    Line("18", "0", "0", intentional ? "02" : "01", s.BatterSlot, s.it);
  }
  ForcedRunnersAndBatter();
  NoAtBat();
  const int32_t ref = BatterRef();
  if (PitcherIsLefty())
    ++Tally.BatBBvL[ref][s.it];
  else
    ++Tally.BatBBvR[ref][s.it];
  ++Tally.BatBB[ref][s.it];
  ++Tally.PitBB[s.ip][s.id];
  // Each literal keeps its own length: the text is copied without measuring it.
  if (intentional)
    s.PlayCode = "Int BB";
  else
    s.PlayCode = "BB";
}

void HitByPitch() {
  if (!SituationOk()) return;
  GameSituation& s = Sit;
  if (Talking()) {
    if (SoundsOn()) WavWalk();
    Line("29", "0", "0", "16", s.BatterSlot, s.it);
    Line("29", "0", "0", "17", s.BatterSlot, s.it);
  }
  ForcedRunnersAndBatter();
  NoAtBat();
  const int32_t ref = BatterRef();
  ++Tally.BatHBP[ref][s.it];
  ++Tally.PitHBP[s.ip][s.id];
  s.PlayCode = "HBP";
  // Four digits per hit batter: the pitcher's slot, then the batter's reference.
  Tally.HBPList[s.id] += PadZero(std::to_string(s.ip), 2) + PadZero(std::to_string(ref), 2);
  ++Dbg.DbgHBP;
}

void ToTheWall(int32_t fielderSlot) {
  LongDrive("10", fielderSlot);
  const GameSituation& s = Sit;
  if (s.RunnerOn3 != 0) AnnounceScore(s.RunnerOn3);
  if (s.RunnerOn2 != 0) AnnounceScore(s.RunnerOn2);
  if (s.RunnerOn1 != 0) AnnounceScore(s.RunnerOn1);
}

void DoubleHit() {
  if (!SituationOk()) return;
  GameSituation& s = Sit;
  const int32_t it = s.it, id = s.id;
  const bool misplay = IsTrue(s.ErrorOnPlay);
  std::string variant = "01";
  if (!misplay) {
    s.WhoAtPos = FlyDir(PullFactor());
    if (Talking()) variant = LongDrive("11", FielderAt(s.WhoAtPos));
  }
  if (SoundsOn()) WavLiner();

  // How far the runners go: second and third score; the runner from first is held at third
  // unless he is sent home.
  int32_t first = 2, second = 2, leadOutPct = 0;
  bool tryToScore = false;
  if (IsTrue(Flags.HitAndRun)) {
    first = 3;  // running with the pitch: he scores without a throw
  } else if (s.RunnerOn1 != 0) {
    int32_t chance = 4 * Teams.Speed[s.RunnerOn1][it] + 52;
    if (s.Outs == 2) chance += 14;
    if (s.WhoAtPos == 7 || s.WhoAtPos == 9) chance -= 4;
    chance += 9 - RandInt(15);
    if (chance > 98) chance = 98;
    if (BattingSideAsks()) {
      if (AskBattingSide(1000, 22, " Score runner from 1st? [y/N]  (" + FormatLong(chance, "##") + "%)")) {
        first = 3;
        leadOutPct = 100 - chance;
      }
    } else {
      int32_t threshold = s.Outs == 0 ? 85 : s.Outs == 1 ? 72 : 60;
      if (s.Outs == 2) {
        // With two out, send him when his run (and those ahead of him) ties or wins it.
        int32_t onBase = 1 + (s.RunnerOn2 != 0 ? 1 : 0) + (s.RunnerOn3 != 0 ? 1 : 0);
        int32_t lead = Tally.Runs[id] - Tally.Runs[it];
        if (onBase == lead || onBase == lead + 1) threshold = 50;
      }
      if (chance >= threshold) {
        first = 3;
        leadOutPct = 100 - chance;
        if (threshold == 50 && chance < 80) tryToScore = true;
      }
    }
  }

  if (Talking()) {
    if (s.RunnerOn3 != 0) AnnounceScore(s.RunnerOn3);
    if (s.RunnerOn2 != 0) AnnounceScore(s.RunnerOn2);
    if (tryToScore && s.RunnerOn1 != 0)
      AddComment(it, "They'll try to score " + LastName(Teams.PlayerName[s.RunnerOn1][it]) + "...");
  }
  if (s.RunnerOn1 != 0) THROWOUT(first, second, leadOutPct, 0, FalseVal, FalseVal);
  // Always: the runners from second and third score even when first base is empty.
  Advance(first, second, 1);
  if (Talking() && !misplay) Line("11", "0", "4", variant, s.BatterSlot, it);
  const bool runnerOut = s.RunnerOutRef != 0;
  if (runnerOut) ++s.Outs;

  // The walk-off stop can leave the runner from second (and first) standing once the winning
  // run from third is in. The batter must not take an occupied base (that runner would vanish
  // from the books): the runners ahead of him move up as forced and he stops behind them.
  if (s.RunnerOn2 != 0 && s.RunnerOn3 == 0) {
    s.RunnerOn3 = s.RunnerOn2;
    s.RunnerOn2 = 0;
    if (s.RunnerOn1 != 0) {
      s.RunnerOn2 = s.RunnerOn1;
      s.RunnerOn1 = s.BatterSlot;
    }
  }
  if (s.RunnerOn2 == 0) s.RunnerOn2 = s.BatterSlot;
  ChargeBatterTo(s.ip);
  if (misplay) {
    ChargeBatterTo(-s.ip);  // reached on the dropped fly: his run is unearned
    return;
  }

  CreditHit();
  const int32_t ref = BatterRef();
  ++Tally.Bat2B[ref][it];
  if (PitcherIsLefty())
    ++Tally.Bat2BvL[ref][it];
  else
    ++Tally.Bat2BvR[ref][it];
  ++Tally.Pit2B[s.ip][id];
  s.PlayCode = "2B";

  if (runnerOut) return;
  OutfieldError(s.WhoAtPos);
  if (IsTrue(s.OutfieldErrorOnPlay)) return;

  const int32_t trailBy = Tally.Runs[id] - Tally.Runs[it];
  if (s.Outs < 2 && BattingSideAsks() && s.RunnerOn2 == s.BatterSlot && s.RunnerOn3 == 0 &&
      s.Inning > Cfg.RegulationInnings - 4 && (trailBy == 1 || trailBy == 0))
    StretchToTriple();
}

void TripleHit() {
  if (!SituationOk()) return;
  GameSituation& s = Sit;
  s.WhoAtPos = FlyDir(PullFactor());
  if (Talking()) ToTheWall(FielderAt(s.WhoAtPos));
  Advance(3, 2, 1);  // every runner scores
  if (Talking()) {
    if (SoundsOn()) WavLiner();
    Line("10", "0", "4", "00", s.BatterSlot, s.it);
    Line("10", "0", "5", "00", s.BatterSlot, s.it);
  }
  s.RunnerOn3 = s.BatterSlot;
  ChargeBatterTo(s.ip);
  CreditHit();
  const int32_t ref = BatterRef();
  ++Tally.Bat3B[ref][s.it];
  if (PitcherIsLefty())
    ++Tally.Bat3BvL[ref][s.it];
  else
    ++Tally.Bat3BvR[ref][s.it];
  ++Tally.Pit3B[s.ip][s.id];
  s.PlayCode = "3B";
}

void HomeRun() {
  if (!SituationOk()) return;
  GameSituation& s = Sit;
  const int32_t it = s.it, id = s.id;
  s.WhoAtPos = FlyDir(PullFactor());
  s.HomeRunHit = TrueVal;  // Advance counts every run and tells none
  if (Talking()) {
    if (SoundsOn()) WavHomer();
    const int32_t fielder = FielderAt(s.WhoAtPos);
    if (IsTrue(s.InsideParkHR)) {
      ToTheWall(fielder);
      Line("10", "0", "4", "00", s.BatterSlot, it);
      Line("31", "0", "0", "01", s.BatterSlot, it);
      Line("31", "0", "0", "06", s.BatterSlot, it);
      Line("15", "0", "0", "04", s.BatterSlot, it);
    } else {
      const std::string d = RND() < 0.1f ? "02" : "01";
      Line("09", "0", "1", "01", 0, it);
      Line("09", "0", "2", d, fielder, id);
      Line("09", "0", "3", d, 0, id);
    }
  }
  Advance(3, 2, 1);

  // The batter's own run.
  ++Tally.Runs[it];
  ++s.HalfInnRuns;
  if (s.ScoreboardInning >= 0 && s.ScoreboardInning <= 10) ++s.ScreenRuns[it][s.ScoreboardInning];
  if (s.Inning >= 0 && s.Inning < 31) ++Tally.InningRuns[it][s.Inning];
  ++Tally.PitR[s.ip][id];
  ++Tally.PitHR[s.ip][id];
  if (s.HalfInnErrors - s.AdvanceErrors + s.Outs < 3) ++Tally.PitER[s.ip][id];

  CreditHit();
  const int32_t ref = BatterRef();
  ++Tally.BatR[ref][it];
  ++Tally.BatHR[ref][it];
  if (PitcherIsLefty())
    ++Tally.BatHRvL[ref][it];
  else
    ++Tally.BatHRvR[ref][it];
  ++Tally.BatRBI[ref][it];  // the runners' RBI came from Advance

  RecordAfterHomeRun();
  s.PlayCode = "HR";
  HomeRunLine.assign("Home Run by ");
  AppendFullName(HomeRunLine, Teams.PlayerName[s.BatterSlot][it]);
  AddComment(id, HomeRunLine);
}
