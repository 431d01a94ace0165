// Seeded runs of many plate appearances through Encounter and every outcome routine, quiet and
// narrated: the bookkeeping of runs must balance and the bases must stay sound.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "common/display.h"
#include "common/random.h"
#include "common/state.h"
#include "model/messages.h"
#include "game/driver.h"
#include "game/resolver.h"
#include "model/tallies.h"
#include "resolver_support.h"

using namespace resolver_test;

namespace {

// What the driver clears for a new batter and before each pass, and the count it resets after
// the plate appearance.
void ClearPlayFlags() {
  ClearForNewBatter();
  ClearForPass();
  ResetBallCount();
  Sit.PlayCode.clear();
  Sit.CommentCount = 0;
}

struct RunTotals {
  int plateAppearances = 0, hits = 0, walks = 0, homers = 0;
};

RunTotals PlayMany(int count) {
  RunTotals totals;
  for (int n = 0; n < count; ++n) {
    ClearPlayFlags();
    Sit.BatterSlot = Sit.Ref = n % 9 + 1;
    if (n % 7 == 3) Flags.HitAndRun = TrueVal;
    const int pitchesBefore = Tally.PitchCount[2];
    Encounter();
    ++totals.plateAppearances;
    if (Sit.PlayCode == "BB") ++totals.walks;
    if (Sit.PlayCode == "HR") ++totals.homers;
    const int pitches = Tally.PitchCount[2] - pitchesBefore;
    EXPECT_GE(pitches, 1) << "pass " << n;
    EXPECT_LE(pitches, 8) << "pass " << n;

    std::set<int> onBase;
    for (int runner : {Sit.RunnerOn1, Sit.RunnerOn2, Sit.RunnerOn3}) {
      EXPECT_GE(runner, 0) << "pass " << n;
      EXPECT_LE(runner, 9) << "pass " << n;
      if (runner != 0) {
        EXPECT_TRUE(onBase.insert(runner).second) << "a runner twice, pass " << n;
      }
    }
    EXPECT_LE(Sit.Outs, 3) << "pass " << n;
    if (Sit.Outs >= 3) {
      PutRunners(0, 0, 0);
      Sit.Outs = 0;
      Sit.HalfInnErrors = Sit.AdvanceErrors = Sit.HalfInnRuns = Sit.HalfInnLOB = 0;
      Tally.PitOuts[10][2] = 0;  // a fresh pitcher every inning: no one tires for 3000 batters
    }
  }
  int hits = 0;
  for (int ref = 1; ref <= 9; ++ref) hits += Tally.BatH[ref][1];
  totals.hits = hits;
  return totals;
}

void ExpectRunsBalance() {
  int runnerRuns = 0, rbi = 0, pitcherRuns = 0, earned = 0;
  for (int ref = 0; ref <= MaxPlayerSlot; ++ref) {
    runnerRuns += Tally.BatR[ref][1];
    rbi += Tally.BatRBI[ref][1];
    pitcherRuns += Tally.PitR[ref][2];
    earned += Tally.PitER[ref][2];
  }
  EXPECT_EQ(runnerRuns, Tally.Runs[1]);   // every run is some runner's
  EXPECT_EQ(pitcherRuns, Tally.Runs[1]);  // and some pitcher's
  EXPECT_LE(rbi, Tally.Runs[1]);
  EXPECT_LE(earned, pitcherRuns);
}

}  // namespace

TEST(EncounterReplay, QuietRunBalancesItsBooks) {
  SetUpMatchUp();
  const RunTotals t = PlayMany(3000);
  EXPECT_EQ(Dbg.DbgMatchUps, 3000);
  ExpectRunsBalance();
  // A .280 hitter against a league-average pitcher: loose bounds on the season's shape.
  EXPECT_GT(t.hits, 3000 * 0.18);
  EXPECT_LT(t.hits, 3000 * 0.34);
  EXPECT_GT(t.walks, 3000 * 0.04);
  EXPECT_LT(t.walks, 3000 * 0.14);
  EXPECT_GT(t.homers, 3000 * 0.01);
  EXPECT_LT(t.homers, 3000 * 0.06);
}

TEST(EncounterReplay, NarratedRunBalancesItsBooks) {
  const auto oldDir = std::filesystem::current_path();
  std::filesystem::current_path(std::string(CORVANTIS_SOURCE_DIR) + "/data");
  LoadPlayByPlay();
  std::filesystem::current_path(oldDir);
  SetUpMatchUp();
  Disp.DelayLevel = 1;
  PlayMany(600);
  ExpectRunsBalance();
}

TEST(EncounterReplay, SameSeedSameGame) {
  SetUpMatchUp();
  PlayMany(400);
  const int runs = Tally.Runs[1], pitches = Tally.PitchCount[2];
  ResetSharedState();
  SeedRandom(12345);
  SetUpMatchUp();
  PlayMany(400);
  EXPECT_EQ(Tally.Runs[1], runs);
  EXPECT_EQ(Tally.PitchCount[2], pitches);
}
