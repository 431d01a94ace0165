// Silent games between bundled teams from a fixed seed give exactly the games they gave when
// the figures below were recorded: the same plate appearances in all and the same box-score
// lines (line score, every batter's and pitcher's line, the order the pitchers came in). Work
// on the engine's speed must keep every draw and its order; a change that moves one draw shows
// here as a different digest. When a change is meant to alter the games, record new figures
// and say so in the commit. The same games also show that the score card's run marks add up to
// each side's runs.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "common/display.h"
#include "common/game_state.h"
#include "common/random.h"
#include "common/settings.h"
#include "common/state.h"
#include "common/tallies.h"
#include "common/team_tables.h"
#include "game/driver.h"
#include "platform/files.h"
#include "shell/config_file.h"
#include "shell/game_setup.h"

namespace {

// FNV-1a over 32-bit values, so the digest does not depend on the tallies' memory layout.
struct Digest {
  uint64_t value = 1469598103934665603ull;
  void Add(int32_t n) {
    const auto u = static_cast<uint32_t>(n);
    for (int shift = 0; shift < 32; shift += 8) {
      value ^= (u >> shift) & 0xffu;
      value *= 1099511628211ull;
    }
  }
};

// The box score of the game just played: both line scores, the batting and pitching lines by
// roster reference and the pitchers in the order they pitched.
void AddBoxScore(Digest& d) {
  for (int32_t t = 1; t <= 2; ++t) {
    for (int32_t inning = 1; inning <= MaxKeptInning; ++inning) d.Add(Tally.InningRuns[t][inning]);
    for (const int32_t n : {Tally.Runs[t], Tally.Hits[t], Tally.Errors[t], Tally.LeftOnBase[t],
                            Tally.DoublePlays[t], Tally.PitchCount[t], Tally.np[t]})
      d.Add(n);
    for (int32_t ref = 1; ref <= MaxPlayerSlot; ++ref)
      for (const auto* counter :
           {&Tally.BatAB, &Tally.BatR, &Tally.BatH, &Tally.BatRBI, &Tally.Bat2B, &Tally.Bat3B,
            &Tally.BatHR, &Tally.BatBB, &Tally.BatSO, &Tally.BatHBP, &Tally.BatSB, &Tally.BatCS,
            &Tally.BatGIDP, &Tally.BatSF, &Tally.BatSH, &Tally.BatErr, &Tally.PitOuts,
            &Tally.PitH, &Tally.PitR, &Tally.PitER, &Tally.PitBB, &Tally.PitSO, &Tally.PitHR,
            &Tally.PitBF, &Tally.PitHBP})
        d.Add((*counter)[ref][t]);
    for (int32_t k = 1; k <= Tally.np[t]; ++k) d.Add(Tally.iyp[k][t]);
  }
}

struct SeriesCase {
  const char* visitor;
  const char* home;
  const char* dhRule;
  uint64_t seed;
  int32_t games;
  int64_t plateAppearances;  // recorded
  uint64_t digest;           // recorded
};

const SeriesCase Series[] = {
    {"BAYSIDE.DAT", "HARBOR.DAT", "Y", 12345, 1500, 114017, 17463844208183589428ull},
    {"LAKEPORT.DAT", "SUMMIT.DAT", "N", 4711, 1500, 112912, 10873798886594481184ull},
};

void LoadLeagueAverages(const std::string& folder) {
  auto lines = plat::ReadTextLines(plat::ResolvePath(folder + "BASEBALL.CFG"));
  ASSERT_TRUE(lines.has_value()) << folder;
  LgAvg.LeagueAvgCount = 0;
  int32_t n = 0;
  for (const std::string& line : *lines) ConfigLine(line, false, ++n);
}

void SilentSettings(const std::string& folder, const char* dhRule) {
  Cfg.DataPath = folder;
  Cfg.DHRule = dhRule;
  Cfg.StatSetName.clear();
  Cfg.BoxScoreName.clear();
  Cfg.ScoreCardName.clear();
  Cfg.LineScoreName.clear();
  Cfg.StarBoxName.clear();
  Cfg.PauseGame = "N";
  Cfg.Unattended = "Y";
  Disp.DelayLevel = 0;
  Disp.DisplayOn = false;
  Disp.SoundEffects = false;
  Disp.SpokenPBP = false;
}

// A fresh program with the league averages, silent settings and seed of one series, and its two
// teams set up for the first game.
bool StartSeries(const std::string& folder, const SeriesCase& c) {
  ResetSharedState();
  LoadLeagueAverages(folder);
  SilentSettings(folder, c.dhRule);
  SeedRandom(c.seed);
  return GameSetup(c.visitor, c.home);
}

TEST(FixedSeedGames, SameSeedSameGames) {
  const std::string folder = std::string(CORVANTIS_SOURCE_DIR) + "/data/";
  for (const SeriesCase& c : Series) {
    SCOPED_TRACE(std::string(c.visitor) + " at " + c.home);
    ASSERT_TRUE(StartSeries(folder, c));
    int64_t plateAppearances = 0;
    Digest digest;
    for (int32_t g = 0; g < c.games; ++g) {
      if (g > 0) PreGame();
      Sched.RepeatCount = 1;
      Sched.RepeatGame = 0;
      PlayOneGame();
      for (int32_t t = 1; t <= 2; ++t)
        for (int32_t ref = 1; ref <= MaxPlayerSlot; ++ref)
          plateAppearances += Tally.BatAB[ref][t] + Tally.BatBB[ref][t] + Tally.BatHBP[ref][t] +
                              Tally.BatSF[ref][t] + Tally.BatSH[ref][t];
      AddBoxScore(digest);
    }
    EXPECT_EQ(plateAppearances, c.plateAppearances);
    EXPECT_EQ(digest.value, c.digest);
  }
}

// The runs column of the play log (what the score card marks) of one side, when the log holds
// the whole game.
int32_t LoggedRuns(int32_t team) {
  int32_t runs = 0;
  for (int32_t k = 1; k <= Tally.PlayLogCount; ++k) {
    const PlayRec& entry = Tally.PlayLog[k];
    if (entry.team == team) runs += std::atoi(entry.runs.c_str());
  }
  return runs;
}

TEST(FixedSeedGames, ScoreCardRunsAddUpToTheLineScore) {
  // Runs scored on a pass that is not the plate appearance (a stolen base with the catcher's
  // throwing error, a wild pitch) are marked on that play's entry and on no later one, and the
  // entries before a half-inning's first play (the lineups, the starter) mark none.
  const std::string folder = std::string(CORVANTIS_SOURCE_DIR) + "/data/";
  const SeriesCase& c = Series[0];
  ASSERT_TRUE(StartSeries(folder, c));
  int32_t checked = 0;
  for (int32_t g = 0; g < c.games; ++g) {
    if (g > 0) PreGame();
    Sched.RepeatCount = 1;
    Sched.RepeatGame = 0;
    PlayOneGame();
    if (Tally.PlayLogCount >= MaxPlayLog) continue;
    ++checked;
    for (int32_t t = 1; t <= 2; ++t) ASSERT_EQ(LoggedRuns(t), Tally.Runs[t]) << "game " << g + 1 << ", team " << t;
  }
  EXPECT_GT(checked, c.games / 2);
}

}  // namespace
