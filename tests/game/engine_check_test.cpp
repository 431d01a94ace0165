// The engine's statistical check: a league of three fixture teams whose configured league line
// is the aggregate of their own batting lines, every pitcher allowing exactly the league's
// rates, computer managers on both sides. Many silent games with a fixed seed must give back
// the input lines, with and without the designated hitter and with the parks neutral or each
// moving its own games by its factor: the league's batting average and its home-run, walk,
// strikeout and hit-batter rates, each regular's rates (a regression slope of simulated on
// input near 1), and the spread of season batting averages that binomial noise around the
// inputs predicts. Every game's totals must also balance: the runs of the line score, the
// putouts against the outs the pitchers recorded, and the box-score proof (plate appearances
// = runs + left on base + the other side's putouts). A second check plays a balanced series of
// the bundled league and prints its usage figures (starters' innings, complete games,
// relievers, pinch hitters, steals, sacrifices) against what the team files hold.
//
// Rates per plate appearance count the plate appearances the team file holds: at-bats and
// walks. The files hold no hit batters or sacrifices; the engine adds its own estimate of
// both to a batter's season, so they are compared on their own (hit batters per plate
// appearance, sacrifices per game).
//
// Walks: the engine takes the league's share of intentional walks (`IBBShare`) out of every
// batter's walks and leaves them to the manager, whose intentional walks follow the game
// situation, not that share. The walk target is therefore the batter's own walks less that
// share, plus the intentional walks the managers issued; the raw comparison is printed too.
// With the bases loaded half the walk chance turns into hit chance by design, which with the
// rounding of the fixture pitchers' lines keeps the simulated walks about 2 % under that target.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "common/display.h"
#include "common/game_state.h"
#include "common/random.h"
#include "common/settings.h"
#include "common/tallies.h"
#include "common/team_tables.h"
#include "common/truth.h"
#include "game/driver.h"
#include "managers/lineups.h"
#include "model/ratings.h"
#include "model/tallies.h"
#include "platform/files.h"
#include "shell/config_file.h"
#include "shell/game_setup.h"

namespace {

const char* const LeagueTeams[] = {"ALDER.DAT", "BIRCH.DAT", "CYPRESS.DAT"};
constexpr int32_t TeamsInLeague = 3;
// A season of the check: 40 games of each pairing, 160 games a team.
constexpr int32_t SeasonGamesPerPairing = 40;

struct Line {
  int64_t ab = 0, h = 0, d = 0, t = 0, hr = 0, bb = 0, so = 0, hbp = 0, sf = 0, sh = 0, ibb = 0;
  int64_t PA() const { return ab + bb + hbp + sf + sh; }
  int64_t FilePA() const { return ab + bb; }  // the plate appearances a team file counts
};

// What a player's own line promises over the plate appearances he got, summed game by game
// (a park moves its games' hits by its factor).
struct Expected {
  double h = 0, hr = 0, bb = 0, so = 0, hbp = 0, ab = 0, filePA = 0;
};

struct SeasonLine {
  int64_t ab = 0, h = 0;
};

struct LeagueRun {
  std::map<std::string, Line> input;      // "TEAM.DAT/ref": the team-file line
  std::map<std::string, Line> simulated;  // the same players' simulated line
  std::map<std::string, Expected> expected;
  std::map<std::string, Expected> expectedByPark;  // by home team file
  std::map<std::string, Line> simulatedByPark;
  std::map<std::pair<std::string, int32_t>, SeasonLine> seasons;  // (player, season)
  int64_t games = 0;
  int64_t unbalancedRuns = 0, unbalancedPutouts = 0, unbalancedProof = 0;
  std::string firstImbalance;
  float ibbShare = 0.0f;
};

struct CheckCase {
  const char* name;
  const char* dhRule;       // "Y": both teams bat a designated hitter; "N": the pitchers bat
  const char* parkEffects;  // "Y": each park's factor (the team files' "PE=") applies
  int32_t gamesPerPairing;
  bool eachRegular;  // also each regular's average and home-run rate on their own
};

// The test runner lists a case by its name.
void PrintTo(const CheckCase& c, std::ostream* os) { *os << c.name; }

// Each case is a test of its own, so the runner plays them side by side.
const CheckCase Cases[] = {
    {"DesignatedHitterNeutralParks", "Y", "N", 4000, true},
    {"PitchersBatNeutralParks", "N", "N", 4000, false},
    {"DesignatedHitterParksOn", "Y", "Y", 4000, false},
    {"PitchersBatParksOn", "N", "Y", 4000, false},
};

std::string Key(const std::string& file, int32_t ref) { return file + "/" + std::to_string(ref); }

double Rate(double part, double whole) { return whole > 0 ? part / whole : 0.0; }

void LeagueSettings(const std::string& dir) {
  auto lines = plat::ReadTextLines(dir + "BASEBALL.CFG");
  if (!lines) lines = plat::ReadTextLines(dir + "LEAGUE.CFG");
  ASSERT_TRUE(lines.has_value()) << dir;
  LgAvg.LeagueAvgCount = 0;
  int32_t n = 0;
  for (const std::string& line : *lines) ConfigLine(line, false, ++n);
  ASSERT_GE(LgAvg.LeagueAvgCount, 1);
  Cfg.DataPath = dir;
  Cfg.HomeFieldFactor = 0;
  Cfg.Focusing = "N";
  Cfg.NormCode.clear();
  Cfg.StatSetName.clear();
  Cfg.BoxScoreName.clear();
  Cfg.ScoreCardName.clear();
  Cfg.LineScoreName.clear();
  Cfg.StarBoxName.clear();
  Cfg.AutoRunnerRule = "N";
  Cfg.PauseGame = "N";
  Cfg.Unattended = "Y";
  Disp.DelayLevel = 0;
  Disp.DisplayOn = false;
  Disp.SoundEffects = false;
}

// The batting lines of both loaded teams as their files give them, by roster reference.
void RecordInput(LeagueRun& run, const std::string files[3]) {
  for (int32_t t = 1; t <= 2; ++t)
    for (int32_t s = 1; s <= MaxPlayerSlot; ++s) {
      const int32_t ref = Teams.RefPtr[s][t];
      if (ref < 1 || Teams.PosCode[s][t] == 1 || Teams.PlayerName[s][t].empty()) continue;
      Line& in = run.input[Key(files[t], ref)];
      in.ab = Teams.DatAbIp[s][t];
      in.h = Teams.DatH[s][t];
      in.d = Teams.Dat2B[s][t];
      in.t = Teams.Dat3B[s][t];
      in.hr = Teams.DatHR[s][t];
      in.bb = Teams.DatBB[s][t];
      in.so = Teams.DatSO[s][t];
    }
}

void CheckBalance(LeagueRun& run) {
  auto note = [&](const std::string& what) {
    if (run.firstImbalance.empty())
      run.firstImbalance = "game " + std::to_string(run.games) + ": " + what;
  };
  for (int32_t t = 1; t <= 2; ++t) {
    const int32_t other = 3 - t;
    if (Sit.Inning <= MaxKeptInning) {
      int32_t lineScore = 0;
      for (int32_t inning = 1; inning <= MaxKeptInning; ++inning)
        lineScore += Tally.InningRuns[t][inning];
      if (lineScore != Tally.Runs[t]) {
        ++run.unbalancedRuns;
        note("team " + std::to_string(t) + " runs " + std::to_string(Tally.Runs[t]) +
             " vs line score " + std::to_string(lineScore));
      }
    }
    int64_t putouts = 0, pitcherOuts = 0, pa = 0;
    for (int32_t ref = 1; ref <= MaxPlayerSlot; ++ref) {
      for (int32_t pos = 1; pos <= 10; ++pos) putouts += Tally.PosPO[ref][t][pos];
      pitcherOuts += Tally.PitOuts[ref][t];
    }
    if (putouts != pitcherOuts) {
      ++run.unbalancedPutouts;
      note("team " + std::to_string(t) + " putouts " + std::to_string(putouts) +
           " vs pitchers' outs " + std::to_string(pitcherOuts));
    }
    int64_t otherPutouts = 0;
    for (int32_t ref = 1; ref <= MaxPlayerSlot; ++ref) {
      pa += Tally.BatAB[ref][t] + Tally.BatBB[ref][t] + Tally.BatHBP[ref][t] + Tally.BatSF[ref][t] +
            Tally.BatSH[ref][t];
      for (int32_t pos = 1; pos <= 10; ++pos) otherPutouts += Tally.PosPO[ref][other][pos];
    }
    // A game won in the home half ends at once: its runners still on base are left on base
    // in the box-score proof, though the half-inning never closed to count them.
    // (A walk-off half scored in its inning; a home half not played has no runs and no runners.)
    int64_t stranded = Tally.LeftOnBase[t];
    if (t == 2 && Tally.Runs[2] > Tally.Runs[1] && Sit.Inning >= Cfg.RegulationInnings &&
        Sit.Inning <= MaxKeptInning && Tally.InningRuns[2][Sit.Inning] > 0)
      stranded += (Sit.RunnerOn1 != 0) + (Sit.RunnerOn2 != 0) + (Sit.RunnerOn3 != 0);
    if (pa != Tally.Runs[t] + stranded + otherPutouts) {
      ++run.unbalancedProof;
      note("team " + std::to_string(t) + " PA " + std::to_string(pa) + " vs R + LOB + PO " +
           std::to_string(Tally.Runs[t]) + " + " + std::to_string(stranded) + " + " +
           std::to_string(otherPutouts));
    }
  }
}

// Intentional walks of the game, by team and roster reference, from the play log.
void CountIntentionalWalks(int64_t (&ibb)[3][MaxPlayerSlot + 1]) {
  for (int32_t i = 1; i <= Tally.PlayLogCount && i <= MaxPlayLog; ++i) {
    const PlayRec& p = Tally.PlayLog[i];
    if (p.text.rfind("Int BB", 0) == 0 && p.team >= 1 && p.team <= 2 && p.player >= 1 &&
        p.player <= MaxPlayerSlot)
      ++ibb[p.team][p.player];
  }
}

void RecordGame(LeagueRun& run, const std::string files[3], int32_t gameOfPairing) {
  ++run.games;
  CheckBalance(run);
  int64_t ibb[3][MaxPlayerSlot + 1] = {};
  CountIntentionalWalks(ibb);
  const int32_t season = gameOfPairing / SeasonGamesPerPairing;
  for (int32_t t = 1; t <= 2; ++t) {
    const int32_t other = 3 - t;
    // The hits move by the batting-advantage terms of the park: each hit type by its league
    // share of them (the fielding team's league figures).
    const double park = Cfg.ParkEffects == "Y" ? Teams.ParkBat[t] + Teams.ParkPit[other] : 0.0;
    const double s1 = 1 + park * Teams.Lg1BShare[other], s2 = 1 + park * Teams.Lg2BShare[other],
                 s3 = 1 + park * Teams.Lg3BShare[other], s4 = 1 + park * Teams.LgHRShare[other];
    // Hit batters: a share of the pitchers' walk rate (the league's here), 6.5 % with the
    // designated hitter and 4.5 % without, times 3 for the fixture batters' grade "C".
    const double hbpRate = 3.0 * (Sit.DHInUse != FalseVal ? 0.065 : 0.045) * Teams.LgBBRate[other];
    for (int32_t ref = 1; ref <= MaxPlayerSlot; ++ref) {
      const std::string k = Key(files[t], ref);
      auto found = run.input.find(k);
      if (found == run.input.end()) continue;
      const Line& in = found->second;
      Line game;
      game.ab = Tally.BatAB[ref][t];
      game.h = Tally.BatH[ref][t];
      game.hr = Tally.BatHR[ref][t];
      game.bb = Tally.BatBB[ref][t];
      game.so = Tally.BatSO[ref][t];
      game.hbp = Tally.BatHBP[ref][t];
      game.sf = Tally.BatSF[ref][t];
      game.sh = Tally.BatSH[ref][t];
      game.ibb = ibb[t][ref];
      if (game.PA() == 0) continue;
      for (Line* into : {&run.simulated[k], &run.simulatedByPark[files[2]]}) {
        into->ab += game.ab, into->h += game.h, into->hr += game.hr, into->bb += game.bb;
        into->so += game.so, into->hbp += game.hbp, into->sf += game.sf, into->sh += game.sh;
        into->ibb += game.ibb;
      }
      SeasonLine& sl = run.seasons[{k, season}];
      sl.ab += game.ab, sl.h += game.h;
      const double ab = static_cast<double>(in.ab), pa = static_cast<double>(in.FilePA());
      const double singles = static_cast<double>(in.h - in.d - in.t - in.hr);
      Expected e;
      e.ab = static_cast<double>(game.ab);
      e.filePA = static_cast<double>(game.FilePA());
      e.h = e.ab * (singles * s1 + in.d * s2 + in.t * s3 + in.hr * s4) / ab;
      e.hr = e.filePA * in.hr * s4 / pa;
      e.bb = e.filePA * in.bb / pa;
      e.so = e.filePA * in.so / pa;
      e.hbp = static_cast<double>(game.PA()) * hbpRate;
      for (Expected* into : {&run.expected[k], &run.expectedByPark[files[2]]}) {
        into->ab += e.ab, into->filePA += e.filePA, into->h += e.h, into->hr += e.hr;
        into->bb += e.bb, into->so += e.so, into->hbp += e.hbp;
      }
    }
  }
}

// Plays the games of one pairing, each one from fresh per-game tallies.
void PlayPairing(LeagueRun& run, const std::string& visitor, const std::string& home,
                 int32_t games) {
  const std::string files[3] = {"", visitor, home};
  ASSERT_TRUE(GameSetup(visitor, home)) << visitor << " at " << home;
  RecordInput(run, files);
  run.ibbShare = IBBShare(Teams.League[1], Teams.TeamYear[1]);
  for (int32_t g = 0; g < games; ++g) {
    if (g > 0) PreGame();
    Sched.RepeatCount = 1;
    Sched.RepeatGame = 0;
    PlayOneGame();
    RecordGame(run, files, g);
  }
}

// Least-squares slope of y on x.
double Slope(const std::vector<double>& x, const std::vector<double>& y) {
  double mx = 0, my = 0;
  for (size_t i = 0; i < x.size(); ++i) mx += x[i], my += y[i];
  mx /= x.size();
  my /= y.size();
  double sxy = 0, sxx = 0;
  for (size_t i = 0; i < x.size(); ++i)
    sxy += (x[i] - mx) * (y[i] - my), sxx += (x[i] - mx) * (x[i] - mx);
  return sxx > 0 ? sxy / sxx : 0.0;
}

// One printed and checked figure: the simulated value against its target, within an absolute
// or a relative tolerance.
void Figure(const std::string& what, double simulated, double target, double tolerance,
            bool relative) {
  const double off = simulated - target;
  const double allowed = relative ? tolerance * target : tolerance;
  if (relative)
    std::printf("  %-34s simulated %.4f  target %.4f  %+6.2f %%  (within %.0f %%)\n", what.c_str(),
                simulated, target, 100.0 * Rate(off, target), 100.0 * tolerance);
  else
    std::printf("  %-34s simulated %.4f  target %.4f  %+.4f  (within %.3f)\n", what.c_str(),
                simulated, target, off, tolerance);
  EXPECT_LE(std::abs(off), allowed) << what << ": simulated " << simulated << ", target " << target;
}

void SlopeFigure(const std::string& what, const std::vector<double>& in,
                 const std::vector<double>& sim) {
  const double slope = Slope(in, sim);
  std::printf("  %-34s slope %.3f  (within 0.970 .. 1.030)\n", what.c_str(), slope);
  EXPECT_GE(slope, 0.97) << what;
  EXPECT_LE(slope, 1.03) << what;
}

class EngineCheck : public testing::TestWithParam<CheckCase> {};

TEST_P(EngineCheck, SimulatedLinesGiveBackTheInputLines) {
  const CheckCase& c = GetParam();
  const std::string dir = std::string(CORVANTIS_SOURCE_DIR) + "/tests/fixtures/engine/";
  LeagueSettings(dir);
  Cfg.DHRule = c.dhRule;
  Cfg.ParkEffects = c.parkEffects;
  SeedRandom(20261221);
  int32_t gamesPerPairing = c.gamesPerPairing;
  // A smaller figure for a quick look; the tolerances are meant for the full count.
  if (const char* env = std::getenv("CORVANTIS_ENGINE_CHECK_GAMES")) gamesPerPairing = std::atoi(env);
  ASSERT_GT(gamesPerPairing, 0);

  const auto start = std::chrono::steady_clock::now();
  LeagueRun run;
  for (int32_t v = 0; v < TeamsInLeague; ++v)
    for (int32_t h = 0; h < TeamsInLeague; ++h)
      if (v != h) PlayPairing(run, LeagueTeams[v], LeagueTeams[h], gamesPerPairing);
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

  Line sim;
  Expected exp;
  double rawWalks = 0;
  int64_t busiest = 0;
  for (const auto& [key, s] : run.simulated) busiest = std::max(busiest, s.FilePA());
  std::vector<double> inAvg, simAvg, inHR, simHR, inBB, simBB, inSO, simSO;
  for (const auto& [key, in] : run.input) {
    const Line& s = run.simulated[key];
    const Expected& e = run.expected[key];
    sim.ab += s.ab, sim.h += s.h, sim.hr += s.hr, sim.bb += s.bb, sim.so += s.so;
    sim.hbp += s.hbp, sim.sf += s.sf, sim.sh += s.sh, sim.ibb += s.ibb;
    exp.ab += e.ab, exp.filePA += e.filePA, exp.h += e.h, exp.hr += e.hr, exp.so += e.so;
    exp.hbp += e.hbp;
    rawWalks += e.bb;
    exp.bb += (1.0 - run.ibbShare) * e.bb + static_cast<double>(s.ibb);
    if (in.FilePA() < 300 || 2 * s.FilePA() < busiest) continue;  // the regulars
    const double filePA = static_cast<double>(s.FilePA());
    inAvg.push_back(Rate(e.h, e.ab)), simAvg.push_back(Rate(s.h, s.ab));
    inHR.push_back(Rate(e.hr, filePA)), simHR.push_back(Rate(s.hr, filePA));
    // A player's walks other than intentional ones against his own less the intentional share.
    inBB.push_back(Rate((1.0 - run.ibbShare) * e.bb, filePA));
    simBB.push_back(Rate(s.bb - s.ibb, filePA));
    inSO.push_back(Rate(e.so, filePA)), simSO.push_back(Rate(s.so, filePA));
    if (!c.eachRegular) continue;
    EXPECT_NEAR(simAvg.back(), inAvg.back(), 0.010) << key << " batting average";
    EXPECT_NEAR(simHR.back(), inHR.back(), 0.10 * inHR.back()) << key << " home runs per plate appearance";
  }
  const double filePA = static_cast<double>(sim.FilePA());

  RecordProperty("games", std::to_string(run.games));
  RecordProperty("plate_appearances", std::to_string(sim.PA()));
  RecordProperty("seconds", std::to_string(seconds));
  // The figures are printed whatever the outcome, so a run shows how close the engine came.
  std::printf("engine check %s: %lld games, %lld plate appearances in %.1f s\n", c.name,
              static_cast<long long>(run.games), static_cast<long long>(sim.PA()), seconds);
  Figure("AVG", Rate(sim.h, sim.ab), Rate(exp.h, exp.ab), 0.003, false);
  Figure("HR per PA", Rate(sim.hr, filePA), Rate(exp.hr, filePA), 0.03, true);
  Figure("BB per PA", Rate(sim.bb, filePA), Rate(exp.bb, filePA), 0.03, true);
  std::printf("    (own walks %.4f per PA; intentional share %.1f %% taken out, %lld intentional walks issued)\n",
              Rate(rawWalks, filePA), 100.0 * run.ibbShare, static_cast<long long>(sim.ibb));
  Figure("SO per PA", Rate(sim.so, filePA), Rate(exp.so, filePA), 0.03, true);
  Figure("HBP per PA (all PA)", Rate(sim.hbp, sim.PA()), Rate(exp.hbp, sim.PA()), 0.03, true);
  std::printf("    (sacrifice flies %.4f, sacrifice hits %.4f per PA; not in the team files)\n",
              Rate(sim.sf, sim.PA()), Rate(sim.sh, sim.PA()));
  if (Cfg.ParkEffects == "Y") {
    for (const char* park : LeagueTeams) {
      const Line& s = run.simulatedByPark[park];
      const Expected& e = run.expectedByPark[park];
      const std::string name = std::string("  in ") + park;
      Figure(name + " AVG", Rate(s.h, s.ab), Rate(e.h, e.ab), 0.005, false);
      Figure(name + " HR per PA", Rate(s.hr, s.FilePA()), Rate(e.hr, s.FilePA()), 0.06, true);
    }
  }

  ASSERT_GE(inAvg.size(), 24u);  // the regulars of each team
  std::printf("  slopes over %zu regulars:\n", inAvg.size());
  SlopeFigure("AVG", inAvg, simAvg);
  SlopeFigure("HR per PA", inHR, simHR);
  SlopeFigure("BB per PA", inBB, simBB);
  SlopeFigure("SO per PA", inSO, simSO);

  // Spread of season batting averages: the players' own averages and binomial noise over the
  // at-bats each got predict it.
  double n = 0, sumSim = 0, sumSim2 = 0, sumIn = 0, sumIn2 = 0, noise = 0;
  for (const auto& [playerSeason, sl] : run.seasons) {
    const Line& in = run.input[playerSeason.first];
    if (in.FilePA() < 300 || sl.ab < 300) continue;
    const Expected& e = run.expected[playerSeason.first];
    const double p = Rate(e.h, e.ab), a = Rate(static_cast<double>(sl.h), static_cast<double>(sl.ab));
    n += 1, sumSim += a, sumSim2 += a * a, sumIn += p, sumIn2 += p * p;
    noise += p * (1 - p) / static_cast<double>(sl.ab);
  }
  ASSERT_GT(n, 100);
  const double simSpread = std::sqrt(sumSim2 / n - (sumSim / n) * (sumSim / n));
  const double predicted =
      std::sqrt(sumIn2 / n - (sumIn / n) * (sumIn / n) + noise / n);
  std::printf("  season AVG spread over %.0f player seasons:\n", n);
  Figure("standard deviation", simSpread, predicted, 0.10, true);

  EXPECT_EQ(run.unbalancedRuns, 0) << run.firstImbalance;
  EXPECT_EQ(run.unbalancedPutouts, 0) << run.firstImbalance;
  EXPECT_EQ(run.unbalancedProof, 0) << run.firstImbalance;
}

// Usage over a season of the bundled league: every team plays each team of its own league
// 16 games at home and 16 away (160 games), a balanced series made here rather than read from
// a schedule. The figures are printed beside what the team files hold; they are not asserted.
TEST(EngineUsage, BundledLeagueSeasonPrintsItsUsageFigures) {
  const std::string dir = std::string(CORVANTIS_SOURCE_DIR) + "/data/";
  LeagueSettings(dir);
  Cfg.DHRule = "H";
  SeedRandom(20261226);
  const char* const files[] = {"BAYSIDE.DAT",  "CEDAR.DAT",    "GRANITE.DAT", "HARBOR.DAT",
                               "IRONTON.DAT",  "LAKEPORT.DAT", "NORTHGAT.DAT", "PINEHOLW.DAT",
                               "REDFIELD.DAT", "RIVERTON.DAT", "SUMMIT.DAT",  "WESTBRK.DAT"};
  constexpr int32_t GamesPerPairing = 16;
  struct Usage {
    double games = 0, starterOuts = 0, complete = 0, relievers = 0, pinchHitters = 0;
    double steals = 0, sacrifices = 0, saves = 0;
  } sim;
  struct Held {
    double starts = 0, appearances = 0, saves = 0, steals = 0;
    double pureStarts = 0, pureStartInnings = 0;  // of the pitchers who only started
  };
  std::map<std::string, Held> held;  // by team file: its staff's and batters' season figures

  for (const char* visitor : files)
    for (const char* home : files) {
      if (std::string(visitor) == home) continue;
      ASSERT_TRUE(GameSetup(visitor, home)) << visitor << " at " << home;
      if (Teams.League[1] != Teams.League[2]) continue;
      for (int32_t t = 1; t <= 2; ++t) {
        Held& h = held[t == 1 ? visitor : home];
        if (h.starts > 0) continue;
        for (int32_t s = 10; s <= Teams.StaffEnd[t]; ++s) {
          h.starts += Teams.PlayPosG[1][s][t];
          h.appearances += Teams.DatG[s][t];
          if (Teams.PlayPosG[1][s][t] > 0 && Teams.PlayPosG[1][s][t] == Teams.DatG[s][t]) {
            h.pureStarts += Teams.PlayPosG[1][s][t];
            h.pureStartInnings += Teams.DatAbIp[s][t];
          }
          if (Teams.HasSaveData[t] != FalseVal) h.saves += Teams.DatCsS[s][t];
        }
        for (int32_t s = 1; s <= MaxPlayerSlot; ++s)
          if ((s < 10 || s > Teams.StaffEnd[t]) && Teams.PosCode[s][t] != 1 && Teams.StealData[t] != 0)
            h.steals += Teams.DatSbL[s][t];
      }
      for (int32_t g = 0; g < GamesPerPairing; ++g) {
        if (g > 0) PreGame();
        Sched.RepeatCount = 1;
        Sched.RepeatGame = 0;
        PlayOneGame();
        for (int32_t t = 1; t <= 2; ++t) {
          sim.games += 1;
          const int32_t starter = Tally.iyp[1][t];
          if (starter >= 0 && starter <= MaxPlayerSlot) sim.starterOuts += Tally.PitOuts[starter][t];
          sim.complete += Tally.np[t] == 1;
          sim.relievers += Tally.np[t] - 1;
          sim.saves += Por.SaveTeam == t && Por.SavePitcher != 0;
          for (int32_t ref = 1; ref <= MaxPlayerSlot; ++ref) {
            sim.pinchHitters += Tally.PosPlayed[ref][t][11] != 0;
            sim.steals += Tally.BatSB[ref][t];
            sim.sacrifices += Tally.BatSH[ref][t];
          }
        }
      }
    }
  Held in;
  for (const auto& [file, h] : held) {
    in.starts += h.starts, in.appearances += h.appearances;
    in.pureStarts += h.pureStarts, in.pureStartInnings += h.pureStartInnings;
    in.saves += h.saves, in.steals += h.steals;
  }
  ASSERT_EQ(held.size(), 12u);
  ASSERT_GT(in.starts, 0);
  std::printf("engine usage: %.0f team games of the bundled league (printed, not asserted)\n", sim.games);
  std::printf("  starters' innings per start        simulated %.2f  team files %.2f (pitchers who only started)\n",
              sim.starterOuts / 3 / sim.games, Rate(in.pureStartInnings, in.pureStarts));
  std::printf("  complete games per start           simulated %.3f\n", sim.complete / sim.games);
  std::printf("  relievers per game                 simulated %.2f  team files %.2f\n", sim.relievers / sim.games,
              (in.appearances - in.starts) / in.starts);
  std::printf("  saves per game                     simulated %.3f  team files %.3f\n", sim.saves / sim.games,
              in.saves / in.starts);
  std::printf("  pinch hitters per game             simulated %.2f\n", sim.pinchHitters / sim.games);
  std::printf("  stolen bases per game              simulated %.2f  team files %.2f\n", sim.steals / sim.games,
              in.steals / in.starts);
  std::printf("  sacrifice hits per game            simulated %.2f\n", sim.sacrifices / sim.games);
  EXPECT_EQ(sim.games, 2.0 * 2 * 30 * GamesPerPairing);  // two leagues of six teams
}

INSTANTIATE_TEST_SUITE_P(League, EngineCheck, testing::ValuesIn(Cases),
                         [](const testing::TestParamInfo<CheckCase>& info) { return info.param.name; });

}  // namespace
