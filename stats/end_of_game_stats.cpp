// End-of-game statistics: a finished game added to the open statistics set (its game-log
// record, every player's batting, pitching and fielding line, the pitchers' rest bookkeeping
// and the hitting streaks), and the season-to-date figures read back before the next game.
// The tables change in memory only; stat_set.cpp writes them. Innings are single precision,
// as the game has always computed rest.
#include "stats/end_of_game_stats.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>

#include "common/game_state.h"
#include "common/season_records.h"
#include "common/schedule_dates.h"
#include "common/settings.h"
#include "common/tallies.h"
#include "common/team_tables.h"
#include "common/text.h"
#include "common/truth.h"
#include "platform/files.h"
#include "platform/platform.h"
#include "stats/highlights.h"
#include "stats/stat_commit.h"
#include "stats/stat_files.h"
#include "stats/stat_set.h"
#include "toolkit/format.h"
#include "toolkit/windows.h"

namespace {

constexpr int32_t MostRestCountedDown = 5;  // days a pitcher's need falls by in one game at most
constexpr float RelieverRestOffset = 1.6f;

bool InTeam(int32_t team) { return team >= 1 && team <= 2; }
bool InRoster(int32_t ref) { return ref >= 1 && ref <= MaxPlayerSlot; }
bool ScheduleRun() { return IsSetText(Sched.SchName); }

// The first season record of this game whose count the game would carry past the largest
// figure its file holds: the file's extension and the record's key; empty while all fit.
struct FullRecord {
  std::string Extension, Key;
};
FullRecord fullRecord;

// Adds a game's figure to one count of a season record. A count the figure would carry past
// the 32-bit range of the file is left as it is and its record noted: the whole game is then
// refused rather than recorded with a count that wrapped round.
class SeasonCounts {
 public:
  SeasonCounts(const char* extension, const std::string& key) : extension_(extension), key_(key) {}
  void operator()(int32_t& count, int64_t figure) const {
    const int64_t sum = static_cast<int64_t>(count) + figure;
    if (sum > std::numeric_limits<int32_t>::max() || sum < std::numeric_limits<int32_t>::min()) {
      if (fullRecord.Key.empty()) fullRecord = {extension_, key_};
      return;
    }
    count = static_cast<int32_t>(sum);
  }

 private:
  const char* extension_;
  const std::string& key_;
};

// Days between two days of the year, whatever a damaged record holds for the earlier one.
int64_t DaysSince(int32_t today, int32_t lastDay) { return static_cast<int64_t>(today) - lastDay; }

std::string Signed(int32_t n) { return n < 0 ? std::to_string(n) : " " + std::to_string(n); }


// The batting side stored for a player: a pitcher loaded as "r" or "l" bats the other way.
std::string BatsLetter(const std::string& hand) {
  if (hand == "r") return "L";
  if (hand == "l") return "R";
  return PadRight(hand, 1);
}

// Finds the player's record, inserting a new one in key order (growing the table by a step when
// full) when he has none yet. Returns its index.
template <typename Rec, typename Finder>
int32_t FindOrInsert(std::vector<Rec>& table, int32_t& capacity, int32_t step, std::string_view key,
                     const std::string& hand, Finder find) {
  int32_t found = 0, at = 0;
  find(table, 1, StatKeyLength, 1, StatCount(table), key, found, at);
  if (found > 0) return found;
  int32_t count = StatCount(table);
  if (count >= capacity) {
    capacity += step;
    table.resize(static_cast<size_t>(capacity) + 1);
  }
  if (table.size() < static_cast<size_t>(count) + 2) table.resize(static_cast<size_t>(count) + 2);
  at = std::clamp(at, 1, count + 1);
  for (int32_t i = count; i >= at; --i) table[static_cast<size_t>(i) + 1] = table[static_cast<size_t>(i)];
  Rec fresh{};
  fresh.Key = key;
  if constexpr (requires { fresh.Bats; })
    fresh.Bats = hand;
  else
    fresh.Throws = hand;
  table[static_cast<size_t>(at)] = fresh;
  StatCount(table) = count + 1;
  return at;
}

int32_t FindBatter(int32_t team, int32_t ref) {
  return FindOrInsert(StatSet.BatStats, StatSet.BatStatCap, BatStatStep, StatKeyOf(team, Teams.OrigName[ref][team]),
                      BatsLetter(Teams.OrigHand[ref][team]), BinSearch1);
}

// The player is credited with a game once per pass, however often he is visited.
bool FirstVisit(const std::string& name) {
  auto& counted = StatSet.CountedName;
  if (counted.size() < static_cast<size_t>(MaxPlayerSlot) + 1) counted.resize(MaxPlayerSlot + 1);
  for (int32_t i = 1; i <= StatSet.CountedTotal; ++i)
    if (counted[static_cast<size_t>(i)] == name) return false;
  if (StatSet.CountedTotal < MaxPlayerSlot) counted[static_cast<size_t>(++StatSet.CountedTotal)] = name;
  return true;
}

void EmptyCounted() {
  StatSet.CountedName.assign(MaxPlayerSlot + 1, std::string());
  StatSet.CountedTotal = 0;
}

std::string PitcherName(int32_t team, int32_t slot) {
  return InTeam(team) && InRoster(slot) ? Teams.PlayerName[slot][team] : std::string();
}

void GameLogStep() {
  GameLogRec rec;
  for (int32_t team = 1; team <= 2; ++team) {
    GameLogTeam& side = rec.Side[team];
    side.League = Teams.League[team];
    side.Division = Teams.Division[team];
    side.Team = Teams.TeamName[team];
    side.Runs = Tally.Runs[team];
    side.Hits = Tally.Hits[team];
    side.Errors = Tally.Errors[team];
    side.LOB = Tally.LeftOnBase[team];
    side.DP = Tally.DoublePlays[team];
  }
  rec.WinName = PadRight(PitcherName(Por.WinTeam, Por.WinPitcher), 14);
  rec.LossName = PadRight(PitcherName(Por.LossTeam, Por.LossPitcher), 14);
  const bool saved = Por.SavePitcher >= 1 && Por.SavePitcher <= MaxPitcherSlot && Por.SaveTeam >= 1;
  rec.SaveName = PadRight(saved ? PitcherName(Por.SaveTeam, Por.SavePitcher) : std::string(), 14);
  // A log that cannot be written stops the recording with its own message.
  AppendGameLog(rec);
}

void BattingPass(int32_t team) {
  EmptyCounted();
  for (int32_t slot = 1; slot <= 9; ++slot) {
    const std::string& history = Tally.BatSlotHist[slot][team];
    for (size_t at = 0; at + 2 <= history.size(); at += 2) {
      const char hi = history[at], lo = history[at + 1];
      if (!std::isdigit(static_cast<unsigned char>(hi)) || !std::isdigit(static_cast<unsigned char>(lo))) continue;
      const int32_t ref = (hi - '0') * 10 + (lo - '0');
      if (InRoster(ref)) AddBatterStats(team, ref);
    }
  }
  // With the designated hitter the pitchers never bat; each still gets his game.
  if (Sit.DHInUse != FalseVal)
    for (int32_t k = 1; k <= std::clamp(Tally.np[team], 0, MaxPitchersUsed); ++k)
      if (InRoster(Tally.iyp[k][team])) AddBatterStats(team, Tally.iyp[k][team]);
}

void PitchingPass(int32_t team) {
  const int32_t used = std::clamp(Tally.np[team], 0, MaxPitchersUsed);
  auto& table = StatSet.PitStats;
  for (int32_t k = 1; k <= used; ++k) {
    const int32_t s = Tally.iyp[k][team];
    if (!InRoster(s)) continue;
    bool seen = false;
    for (int32_t j = 1; j < k; ++j) seen = seen || Tally.iyp[j][team] == s;
    if (seen) continue;
    const int32_t at = FindOrInsert(table, StatSet.PitStatCap, PitStatStep, StatKeyOf(team, Teams.OrigName[s][team]),
                                    PadRight(Upper(Teams.OrigHand[s][team]), 1), BinSearch2);
    PitStatRec& rec = table[static_cast<size_t>(at)];
    const SeasonCounts add(".STP", rec.Key);
    rec.Changed = true;
    rec.LastGame = Sched.GamesPlayed;
    add(rec.G, 1);
    add(rec.Consecutive, 1);
    const int32_t outs = Tally.PitOuts[s][team];
    add(rec.IPWhole, outs / 3);
    add(rec.IPThirds, outs % 3);
    add(rec.R, Tally.PitR[s][team]);
    add(rec.ER, Tally.PitER[s][team]);
    add(rec.H, Tally.PitH[s][team]);
    add(rec.Doubles, Tally.Pit2B[s][team]);
    add(rec.Triples, Tally.Pit3B[s][team]);
    add(rec.HR, Tally.PitHR[s][team]);
    add(rec.BB, Tally.PitBB[s][team]);
    add(rec.SO, Tally.PitSO[s][team]);
    add(rec.HBP, Tally.PitHBP[s][team]);
    add(rec.BS, Tally.PitBS[s][team]);
    add(rec.BF, Tally.PitBF[s][team]);
    if (team == Por.WinTeam && s == Por.WinPitcher)
      add(rec.W, 1);
    else if (team == Por.LossTeam && s == Por.LossPitcher)
      add(rec.L, 1);
    else if (team == Por.SaveTeam && s == Por.SavePitcher)
      add(rec.SV, 1);
    // Rest: a starter needs a day and more as his innings grow; a reliever only after a long
    // outing. Three appearances in a row cost one day more.
    const float innings = static_cast<float>(outs) / 3.0f;
    int32_t need = 0;
    if (k == 1) {
      add(rec.GS, 1);
      need = static_cast<int32_t>(std::floor(1.0f + std::sqrt(3.0f * innings / 4.0f)));
    } else {
      need = std::max(static_cast<int32_t>(std::floor(std::sqrt(4.0f * innings) - RelieverRestOffset)), 0);
    }
    rec.RestNeed = std::max(rec.RestNeed, need);
    if (rec.Consecutive == 3) add(rec.RestNeed, 1);
    if (ScheduleRun()) rec.LastDay = DayOfYear(Sched.SchDate);
    if (used == 1) {
      add(rec.CG, 1);
      if (Tally.PitR[s][team] == 0) add(rec.ShO, 1);
    }
  }
  // The staff who sat the game out rest: one day per game, or in a schedule the days since.
  const int32_t staffEnd = std::min(Teams.StaffEnd[team], MaxPitcherSlot);
  for (int32_t s = 10; s <= staffEnd; ++s) {
    if (Teams.Removed[s][team] != FalseVal) continue;
    int32_t found = 0, at = 0;
    BinSearch2(table, 1, StatKeyLength, 1, StatCount(table), StatKeyOf(team, Teams.OrigName[s][team]), found, at);
    if (found == 0) continue;
    PitStatRec& rec = table[static_cast<size_t>(found)];
    if (rec.Consecutive != 0 || rec.RestNeed > 0) rec.Changed = true;
    rec.Consecutive = 0;
    if (rec.RestNeed <= 0) continue;
    if (ScheduleRun()) {
      const int32_t today = DayOfYear(Sched.SchDate);
      const auto days = static_cast<int32_t>(std::clamp<int64_t>(DaysSince(today, rec.LastDay), 0, MostRestCountedDown));
      rec.RestNeed = std::max(rec.RestNeed - days, 0);
      rec.LastDay = today;
    } else {
      rec.RestNeed -= 1;
    }
  }
}

void FieldingPass(int32_t team) {
  EmptyCounted();
  for (int32_t ref = 1; ref <= MaxPlayerSlot; ++ref)
    for (int32_t position = 1; position <= 12; ++position) {
      // A position player is never credited as the pitcher.
      if (position == 1 && ref <= 9) continue;
      if (Tally.PosPlayed[ref][team][position] > 0) AddFielderStats(team, ref, position);
    }
}

}  // namespace

void AddBatterStats(int32_t team, int32_t ref) {
  if (!InTeam(team) || !InRoster(ref)) return;
  BatStatRec& rec = StatSet.BatStats[static_cast<size_t>(FindBatter(team, ref))];
  const SeasonCounts add(".STB", rec.Key);
  rec.Changed = true;
  rec.Bats = BatsLetter(Teams.OrigHand[ref][team]);
  rec.LastGame = Sched.GamesPlayed;
  if (FirstVisit(Teams.OrigName[ref][team])) add(rec.G, 1);
  const GameTallies& t = Tally;
  add(rec.AB, t.BatAB[ref][team]);
  add(rec.ABvR, t.BatABvR[ref][team]);
  add(rec.ABvL, t.BatABvL[ref][team]);
  add(rec.R, t.BatR[ref][team]);
  add(rec.H, t.BatH[ref][team]);
  add(rec.HvR, t.BatHvR[ref][team]);
  add(rec.HvL, t.BatHvL[ref][team]);
  add(rec.RBI, t.BatRBI[ref][team]);
  add(rec.Doubles, t.Bat2B[ref][team]);
  add(rec.DoublesvR, t.Bat2BvR[ref][team]);
  add(rec.DoublesvL, t.Bat2BvL[ref][team]);
  add(rec.Triples, t.Bat3B[ref][team]);
  add(rec.TriplesvR, t.Bat3BvR[ref][team]);
  add(rec.TriplesvL, t.Bat3BvL[ref][team]);
  add(rec.HR, t.BatHR[ref][team]);
  add(rec.HRvR, t.BatHRvR[ref][team]);
  add(rec.HRvL, t.BatHRvL[ref][team]);
  add(rec.SB, t.BatSB[ref][team]);
  add(rec.CS, t.BatCS[ref][team]);
  add(rec.BB, t.BatBB[ref][team]);
  add(rec.BBvR, t.BatBBvR[ref][team]);
  add(rec.BBvL, t.BatBBvL[ref][team]);
  add(rec.SO, t.BatSO[ref][team]);
  add(rec.SOvR, t.BatSOvR[ref][team]);
  add(rec.SOvL, t.BatSOvL[ref][team]);
  add(rec.E, t.BatErr[ref][team]);
  add(rec.HBP, t.BatHBP[ref][team]);
  add(rec.GIDP, t.BatGIDP[ref][team]);
  add(rec.SF, t.BatSF[ref][team]);
  add(rec.SH, t.BatSH[ref][team]);
  // A hit extends the streak; a hitless game with an at-bat ends it; walks alone keep it.
  if (t.BatH[ref][team] > 0) {
    add(rec.Streak, 1);
  } else if (t.BatAB[ref][team] > 0) {
    if (rec.Streak >= Cfg.HiliteStreak) {
      HighlightLine(team, ref, Signed(rec.Streak) + "-game streak ends");
    }
    rec.Streak = 0;
  }
}

void AddFielderStats(int32_t team, int32_t ref, int32_t position) {
  if (!InTeam(team) || !InRoster(ref) || position < 1 || position > 12) return;
  const int32_t at = FindOrInsert(StatSet.FieldStats, StatSet.FieldStatCap, FieldStatStep,
                                  StatKeyOf(team, Teams.OrigName[ref][team]),
                                  PadRight(Upper(Teams.OrigHand[ref][team]), 1), BinSearch3);
  FieldStatRec& rec = StatSet.FieldStats[static_cast<size_t>(at)];
  const SeasonCounts add(".STF", rec.Key);
  rec.Changed = true;
  add(rec.GamesAt[position], 1);
  if (position > 10) return;
  add(rec.ErrorsAt[position], Tally.PosPlayed[ref][team][position] - 1);
  if (FirstVisit(Teams.OrigName[ref][team])) add(rec.G, 1);
  add(rec.PutoutsAt[position], Tally.PosPO[ref][team][position]);
  add(rec.AssistsAt[position], Tally.PosA[ref][team][position]);
}

void PostGameStats() {
  fullRecord = FullRecord{};
  for (int32_t team = 1; team <= 2; ++team) BattingPass(team);
  for (int32_t team = 1; team <= 2; ++team) PitchingPass(team);
  for (int32_t team = 1; team <= 2; ++team) FieldingPass(team);
  if (!fullRecord.Key.empty()) {
    // The tables in memory hold part of the game; the set on disk stays at its last commit.
    const std::string key = PadRight(fullRecord.Key, StatKeyLength);
    StopRecording("Statistics file " + plat::ResolvePath(StatFileName(fullRecord.Extension)) +
                  "|cannot take this game: a count of " + RTrim(key.substr(13)) + " (" +
                  RTrim(key.substr(1, 12)) + ")|would pass the largest figure the file holds.|"
                  "Recording has stopped; the set stays as it was|after its last finished game.");
    return;
  }
  GameLogStep();
  // The game counts in the set from here on: its commit.
  CommitHeldGame();
}

void LoadSIMData(int32_t team) {
  if (!InTeam(team)) return;
  const int32_t t = team;
  for (int32_t i = 1; i <= MaxPlayerSlot; ++i) {
    const std::string& name = Teams.PlayerName[i][t];
    const int32_t r = Teams.RefPtr[i][t];
    // The bench ends at the first empty name after the staff.
    if (i > Teams.StaffEnd[t] && !IsSetText(name)) break;
    if (!InRoster(r)) {
      MyBeep();
      ErrorBox("Reference ptr out of bounds in LoadSIMData.|Ref:" + Signed(r) + " Max:" + Signed(MaxPlayerSlot) +
               "|" + name + " " + RTrim(Teams.TeamName[t]));
      continue;
    }
    const StatKeyText key = StatKeyOf(t, name);
    int32_t found = 0, at = 0;
    BinSearch1(StatSet.BatStats, 1, StatKeyLength, 1, StatCount(StatSet.BatStats), key, found, at);
    BatStatRec none;
    const BatStatRec& bat = found > 0 ? StatSet.BatStats[static_cast<size_t>(found)] : none;
    Teams.SimG[r][t] = bat.G;
    Teams.SimAB[r][t] = bat.AB;
    Teams.SimH[r][t] = bat.H;
    Teams.SimBB[r][t] = bat.BB;
    Teams.SimSO[r][t] = bat.SO;
    Teams.SimHR[r][t] = bat.HR;
    Teams.SimRBI[r][t] = bat.RBI;
    Teams.SimStreak[r][t] = bat.Streak;
    if (r < 10 || r > Teams.StaffEnd[t]) continue;
    if (r > MaxPitcherSlot) {
      plat::Beep();
      ErrorBox("Reference ptr not in pitcher range.|Ref:" + Signed(r));
      continue;
    }
    BinSearch2(StatSet.PitStats, 1, StatKeyLength, 1, StatCount(StatSet.PitStats), key, found, at);
    PitStatRec noPit;
    const PitStatRec& pit = found > 0 ? StatSet.PitStats[static_cast<size_t>(found)] : noPit;
    Teams.SimIP[r][t] = static_cast<float>(pit.IPWhole) + static_cast<float>(pit.IPThirds) / 3.0f;
    Teams.SimW[r][t] = pit.W;
    Teams.SimL[r][t] = pit.L;
    Teams.SimPitH[r][t] = pit.H;
    Teams.SimPitER[r][t] = pit.ER;
    Teams.SimPitBB[r][t] = pit.BB;
    Teams.SimPitSO[r][t] = pit.SO;
    Teams.SimSV[r][t] = pit.SV;
    Teams.RestDays[r][t] = RestStillNeeded(pit);
  }
}

void PitSimStats(int32_t team, int32_t slot, int32_t& wins, int32_t& losses, int32_t& saves, float& era) {
  wins = losses = saves = 0;
  era = 0.0f;
  if (!IsSetText(Cfg.StatSetName) || !InTeam(team) || !InRoster(slot)) return;
  int32_t found = 0, at = 0;
  BinSearch2(StatSet.PitStats, 1, StatKeyLength, 1, StatCount(StatSet.PitStats),
             StatKeyOf(team, Teams.OrigName[slot][team]), found, at);
  if (found == 0) return;
  const PitStatRec& rec = StatSet.PitStats[static_cast<size_t>(found)];
  wins = rec.W;
  losses = rec.L;
  saves = rec.SV;
  if (rec.IPWhole > 0) {
    era = 9.0f * static_cast<float>(rec.ER) /
          (static_cast<float>(rec.IPWhole) + static_cast<float>(rec.IPThirds) / 3.0f);
    if (era > 99.9f) era = 99.9f;
  }
}

int32_t RestStillNeeded(const PitStatRec& rec) {
  int32_t rest = rec.RestNeed;
  // The day after his game he still needs it all.
  if (ScheduleRun()) {
    const int32_t today = DayOfYear(Sched.SchDate);
    int64_t still = rest;
    if (rec.LastDay < today) still = still - DaysSince(today, rec.LastDay) + 1;
    rest = static_cast<int32_t>(std::clamp<int64_t>(still, 0, 4));
  }
  return rest;
}
