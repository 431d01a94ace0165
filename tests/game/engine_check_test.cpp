// The engine's statistical check: a league of three fixture teams whose configured league line
// is the aggregate of their own batting lines, every pitcher allowing exactly the league's
// rates, neutral settings and computer managers on both sides. Many silent games with a fixed
// seed must give back the input lines: the league's batting average, home-run, walk and
// strikeout rates, each regular's average and home-run rate, and a regression slope of the
// simulated on the input rates near 1. Every game's totals must also balance: the runs of the
// line score, the putouts against the outs the pitchers recorded, and the box-score proof
// (plate appearances = runs + left on base + the other side's putouts).
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <map>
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
#include "model/tallies.h"
#include "managers/lineups.h"
#include "platform/files.h"
#include "shell/config_file.h"
#include "shell/game_setup.h"

namespace {

const char* const LeagueTeams[] = {"ALDER.DAT", "BIRCH.DAT", "CYPRESS.DAT"};
constexpr int32_t TeamsInLeague = 3;

// Games of each ordered pairing (6 pairings): about a million plate appearances, which keeps
// the check within about a minute under the sanitizers. CORVANTIS_ENGINE_CHECK_GAMES overrides
// it (a smaller figure for a quick look; the tolerances are meant for the full count).
constexpr int32_t DefaultGamesPerPairing = 2100;

struct Line {
  int64_t ab = 0, h = 0, hr = 0, bb = 0, so = 0, hbp = 0, sf = 0, sh = 0;
  int64_t PA() const { return ab + bb + hbp + sf + sh; }
};

struct LeagueRun {
  std::map<std::string, Line> input;      // "TEAM.DAT/ref": the team-file line
  std::map<std::string, Line> simulated;  // the same players' simulated line
  int64_t games = 0;
  int64_t unbalancedRuns = 0, unbalancedPutouts = 0, unbalancedProof = 0;
  std::string firstImbalance;
};

std::string Key(const std::string& file, int32_t ref) { return file + "/" + std::to_string(ref); }

void NeutralSettings() {
  const std::string dir = std::string(CORVANTIS_SOURCE_DIR) + "/tests/fixtures/engine/";
  auto lines = plat::ReadTextLines(dir + "LEAGUE.CFG");
  ASSERT_TRUE(lines.has_value());
  LgAvg.LeagueAvgCount = 0;
  int32_t n = 0;
  for (const std::string& line : *lines) ConfigLine(line, false, ++n);
  ASSERT_EQ(LgAvg.LeagueAvgCount, 1);
  Cfg.DataPath = dir;
  Cfg.ParkEffects = "N";
  Cfg.HomeFieldFactor = 0;
  Cfg.Focusing = "N";
  Cfg.NormCode.clear();
  Cfg.StatSetName.clear();
  Cfg.BoxScoreName.clear();
  Cfg.ScoreCardName.clear();
  Cfg.LineScoreName.clear();
  Cfg.StarBoxName.clear();
  Cfg.DHRule = "Y";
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

void RecordGame(LeagueRun& run, const std::string files[3]) {
  ++run.games;
  CheckBalance(run);
  for (int32_t t = 1; t <= 2; ++t)
    for (int32_t ref = 1; ref <= MaxPlayerSlot; ++ref) {
      const std::string k = Key(files[t], ref);
      if (run.input.find(k) == run.input.end()) continue;
      Line& sim = run.simulated[k];
      sim.ab += Tally.BatAB[ref][t];
      sim.h += Tally.BatH[ref][t];
      sim.hr += Tally.BatHR[ref][t];
      sim.bb += Tally.BatBB[ref][t];
      sim.so += Tally.BatSO[ref][t];
      sim.hbp += Tally.BatHBP[ref][t];
      sim.sf += Tally.BatSF[ref][t];
      sim.sh += Tally.BatSH[ref][t];
    }
}

// Plays the games of one pairing, each one from fresh per-game tallies.
void PlayPairing(LeagueRun& run, const std::string& visitor, const std::string& home,
                 int32_t games) {
  const std::string files[3] = {"", visitor, home};
  ASSERT_TRUE(GameSetup(visitor, home)) << visitor << " at " << home;
  RecordInput(run, files);
  for (int32_t g = 0; g < games; ++g) {
    if (g > 0) {
      RESTFRSNAP();
      ClearGameStats();
      PreGame();
    }
    Sched.RepeatCount = 1;
    Sched.RepeatGame = 0;
    PlayOneGame();
    RecordGame(run, files);
  }
}

double Rate(int64_t part, int64_t whole) {
  return whole > 0 ? static_cast<double>(part) / whole : 0.0;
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

TEST(EngineCheck, SimulatedLinesGiveBackTheInputLines) {
  NeutralSettings();
  SeedRandom(20261221);
  int32_t gamesPerPairing = DefaultGamesPerPairing;
  if (const char* env = std::getenv("CORVANTIS_ENGINE_CHECK_GAMES"))
    gamesPerPairing = std::atoi(env);
  ASSERT_GT(gamesPerPairing, 0);

  const auto start = std::chrono::steady_clock::now();
  LeagueRun run;
  for (int32_t v = 0; v < TeamsInLeague; ++v)
    for (int32_t h = 0; h < TeamsInLeague; ++h)
      if (v != h) PlayPairing(run, LeagueTeams[v], LeagueTeams[h], gamesPerPairing);
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

  Line inTotal, simTotal;
  std::vector<double> inAvg, simAvg, inHR, simHR;
  for (const auto& [key, in] : run.input) {
    const Line& sim = run.simulated[key];
    inTotal.ab += in.ab, inTotal.h += in.h, inTotal.hr += in.hr, inTotal.bb += in.bb,
        inTotal.so += in.so;
    simTotal.ab += sim.ab, simTotal.h += sim.h, simTotal.hr += sim.hr, simTotal.bb += sim.bb,
        simTotal.so += sim.so, simTotal.hbp += sim.hbp, simTotal.sf += sim.sf,
        simTotal.sh += sim.sh;
    if (in.PA() < 300) continue;  // regulars only
    const double ia = Rate(in.h, in.ab), sa = Rate(sim.h, sim.ab);
    const double ih = Rate(in.hr, in.PA()), sh = Rate(sim.hr, sim.PA());
    inAvg.push_back(ia), simAvg.push_back(sa), inHR.push_back(ih), simHR.push_back(sh);
    EXPECT_NEAR(sa, ia, 0.010) << key << " batting average";
    EXPECT_NEAR(sh, ih, 0.10 * ih) << key << " home runs per plate appearance";
  }

  RecordProperty("games", std::to_string(run.games));
  RecordProperty("plate_appearances", std::to_string(simTotal.PA()));
  RecordProperty("seconds", std::to_string(seconds));
  // The figures are printed whatever the outcome, so a run shows how close the engine came.
  std::printf("engine check: %lld games, %lld plate appearances in %.1f s\n",
              static_cast<long long>(run.games), static_cast<long long>(simTotal.PA()), seconds);
  std::printf("  AVG   input %.4f  simulated %.4f\n", Rate(inTotal.h, inTotal.ab),
              Rate(simTotal.h, simTotal.ab));
  std::printf("  H/PA  input %.4f  simulated %.4f  (simulated HBP %lld, SF %lld, SH %lld)\n",
              Rate(inTotal.h, inTotal.PA()), Rate(simTotal.h, simTotal.PA()),
              static_cast<long long>(simTotal.hbp), static_cast<long long>(simTotal.sf),
              static_cast<long long>(simTotal.sh));
  std::printf("  HR/PA input %.4f  simulated %.4f\n", Rate(inTotal.hr, inTotal.PA()),
              Rate(simTotal.hr, simTotal.PA()));
  std::printf("  BB/PA input %.4f  simulated %.4f\n", Rate(inTotal.bb, inTotal.PA()),
              Rate(simTotal.bb, simTotal.PA()));
  std::printf("  SO/PA input %.4f  simulated %.4f\n", Rate(inTotal.so, inTotal.PA()),
              Rate(simTotal.so, simTotal.PA()));
  std::printf("  slopes over %zu regulars: AVG %.3f, HR/PA %.3f\n", inAvg.size(),
              Slope(inAvg, simAvg), Slope(inHR, simHR));

  EXPECT_EQ(run.unbalancedRuns, 0) << run.firstImbalance;
  EXPECT_EQ(run.unbalancedPutouts, 0) << run.firstImbalance;
  EXPECT_EQ(run.unbalancedProof, 0) << run.firstImbalance;

  EXPECT_NEAR(Rate(simTotal.h, simTotal.ab), Rate(inTotal.h, inTotal.ab), 0.005)
      << "league average";
  const auto within5 = [](double sim, double in) { return std::abs(sim - in) <= 0.05 * in; };
  EXPECT_TRUE(within5(Rate(simTotal.hr, simTotal.PA()), Rate(inTotal.hr, inTotal.PA())))
      << "home runs";
  EXPECT_TRUE(within5(Rate(simTotal.bb, simTotal.PA()), Rate(inTotal.bb, inTotal.PA()))) << "walks";
  EXPECT_TRUE(within5(Rate(simTotal.so, simTotal.PA()), Rate(inTotal.so, inTotal.PA())))
      << "strikeouts";
  ASSERT_GE(inAvg.size(), 27u);  // the nine regulars of each team
  EXPECT_GE(Slope(inAvg, simAvg), 0.95);
  EXPECT_LE(Slope(inAvg, simAvg), 1.05);
  EXPECT_GE(Slope(inHR, simHR), 0.95);
  EXPECT_LE(Slope(inHR, simHR), 1.05);
}

}  // namespace
