// Walks, hit batsmen, doubles, triples and home runs: the forced runners, the counters, the
// runner decisions on a double with scripted draws, and the home run's pitchers of record.
#include <gtest/gtest.h>

#include "common/random.h"
#include "common/state.h"
#include "game/extra_bases.h"
#include "platform/platform.h"
#include "resolver_support.h"

using namespace resolver_test;

namespace {
// The fly's direction draw that sends the ball to center field for the set-up's batter.
const float ToCenter = DrawFor(36, 71);
}  // namespace

TEST(Walk, ForcedRunnersTable) {
  struct Case {
    const char* name;
    int on1, on2, on3;
    int after1, after2, after3, runs;
  } cases[] = {
      {"bases empty", 0, 0, 0, 4, 0, 0, 0},
      {"runner on first is forced", 1, 0, 0, 4, 1, 0, 0},
      {"runner on second stays", 0, 2, 0, 4, 2, 0, 0},
      {"runner on third stays", 0, 0, 3, 4, 0, 3, 0},
      {"first and second both forced", 1, 2, 0, 4, 1, 2, 0},
      {"first and third: only first moves", 1, 0, 3, 4, 1, 3, 0},
      {"second and third stay", 0, 2, 3, 4, 2, 3, 0},
      {"bases loaded forces in a run", 1, 2, 3, 4, 1, 2, 1},
  };
  for (const Case& c : cases) {
    ResetSharedState();
    SetUpMatchUp();
    PutRunners(c.on1, c.on2, c.on3);
    Walk();
    EXPECT_EQ(Sit.RunnerOn1, c.after1) << c.name;
    EXPECT_EQ(Sit.RunnerOn2, c.after2) << c.name;
    EXPECT_EQ(Sit.RunnerOn3, c.after3) << c.name;
    EXPECT_EQ(Tally.Runs[1], c.runs) << c.name;
    EXPECT_EQ(Tally.BatRBI[4][1], c.runs) << c.name;
    EXPECT_EQ(Sit.RespPitcher[4], 10) << c.name;
  }
}

TEST(Walk, CountsNoAtBatAndNamesTheWalk) {
  SetUpMatchUp();
  Teams.Hand[10][2] = "l";  // a lefty, stored in lower case
  Walk();
  EXPECT_EQ(Sit.PlayCode, "BB");
  EXPECT_EQ(Tally.BatAB[4][1], -1);  // the driver adds the pass's at-bat afterwards
  EXPECT_EQ(Tally.BatABvL[4][1], -1);
  EXPECT_EQ(Tally.BatBB[4][1], 1);
  EXPECT_EQ(Tally.BatBBvL[4][1], 1);
  EXPECT_EQ(Tally.BatBBvR[4][1], 0);
  EXPECT_EQ(Tally.PitBB[10][2], 1);

  Flags.IntWalk = TrueVal;
  Walk();
  EXPECT_EQ(Sit.PlayCode, "Int BB");
}

TEST(HitByPitch, ListsPitcherAndBatter) {
  SetUpMatchUp();
  // The visitors' pitcher in slot 12 hits the home batter with reference 5.
  Sit.it = 2;
  Sit.id = 1;
  Sit.ip = 12;
  Sit.BatterSlot = 5;
  Sit.Ref = 5;
  Teams.Hand[12][1] = "R";
  PutRunners(1, 2, 3);
  HitByPitch();
  EXPECT_EQ(Tally.HBPList[1], "1205");
  EXPECT_EQ(Sit.PlayCode, "HBP");
  EXPECT_EQ(Sit.HitBases, 0);
  EXPECT_EQ(Tally.BatHBP[5][2], 1);
  EXPECT_EQ(Tally.PitHBP[12][1], 1);
  EXPECT_EQ(Tally.BatAB[5][2], -1);
  EXPECT_EQ(Tally.BatABvR[5][2], -1);
  EXPECT_EQ(Tally.Runs[2], 1);  // forced in
  EXPECT_EQ(Tally.BatRBI[5][2], 1);
  EXPECT_EQ(Dbg.DbgHBP, 1);
}

TEST(DoubleHit, RunnerFromFirstDecisions) {
  struct Case {
    const char* name;
    int outs, speed, hitAndRun;
    int fielingLead;     // fielding team's lead in runs
    float flyDraw;       // the fly's direction
    int dice15;          // RandInt(15) of the runner's chance
    float throwDraw;     // THROWOUT's draw (unused on the hit and run)
    int runs, outRef, after3, outsAfter;
  } cases[] = {
      {"hit and run: he scores with no throw", 0, 5, TrueVal, 0, ToCenter, 0, 0.0f, 1, 0, 0, 0},
      // 36 + 52 + 14 + 0 + 8 = 110, capped at 98: sent, 2 % out chance.
      {"two outs, speed 9, center: thrown out on a 1 % draw", 2, 9, 0, 0, ToCenter, 1, 0.01f, 0, 1, 0, 3},
      {"two outs, speed 9, center: safe on a 3 % draw", 2, 9, 0, 0, ToCenter, 1, 0.03f, 1, 0, 0, 2},
      // 20 + 52 + 9 - 8 = 73 below 85 with nobody out: held at third.
      {"nobody out, chance 73: held at third", 0, 5, 0, 0, ToCenter, 8, 0.0f, 0, 0, 1, 0},
      // A pitcher running to left field: 0 + 52 + 14 - 4 + 9 - 15 = 56; his run ties it, so
      // the bar drops from 60 to 50.
      {"two outs, his run ties it: sent at 56", 2, 0, 0, 1, DrawFor(1, 71), 15, 0.5f, 1, 0, 0, 2},
      {"two outs, chance 56 with a three-run lead: held", 2, 0, 0, 3, DrawFor(1, 71), 15, 0.5f, 0, 0, 1, 2},
  };
  for (const Case& c : cases) {
    ResetSharedState();
    SeedRandom(12345);
    SetUpMatchUp();
    PutRunners(1, 0, 0);
    Sit.HitBases = 2;
    Sit.Outs = c.outs;
    Teams.Speed[1][1] = c.speed;
    Flags.HitAndRun = c.hitAndRun;
    Tally.Runs[2] = c.fielingLead;
    std::vector<float> draws = {c.flyDraw};
    if (!c.hitAndRun) draws.push_back(DrawFor(c.dice15, 15));
    if (!c.hitAndRun) draws.push_back(c.throwDraw);
    draws.push_back(0.0f);  // the outfielder holds the ball
    ScriptDraws(draws);
    DoubleHit();
    EXPECT_EQ(Tally.Runs[1], c.runs) << c.name;
    EXPECT_EQ(Sit.RunnerOutRef, c.outRef) << c.name;
    EXPECT_EQ(Sit.RunnerOn3, c.after3) << c.name;
    EXPECT_EQ(Sit.RunnerOn2, 4) << c.name;
    EXPECT_EQ(Sit.Outs, c.outsAfter) << c.name;
    EXPECT_EQ(Sit.PlayCode, "2B") << c.name;
    EXPECT_EQ(Tally.Bat2B[4][1], 1) << c.name;
    EXPECT_EQ(Tally.BatH[4][1], 1) << c.name;
    EXPECT_EQ(Tally.Pit2B[10][2], 1) << c.name;
  }
}

TEST(DoubleHit, RunnersFromSecondAndThirdScoreWithFirstEmpty) {
  SetUpMatchUp();
  PutRunners(0, 2, 3);
  Sit.HitBases = 2;
  ScriptDraws({ToCenter, 0.0f});
  DoubleHit();
  EXPECT_EQ(Tally.Runs[1], 2);
  EXPECT_EQ(Tally.BatRBI[4][1], 2);
  EXPECT_EQ(Sit.RunnerOn3, 0);
  EXPECT_EQ(Sit.RunnerOn2, 4);
}

TEST(DoubleHit, DroppedFlyCreditsNoHit) {
  SetUpMatchUp();
  PutRunners(0, 0, 3);
  Sit.ErrorOnPlay = TrueVal;  // handed on by the out-or-error routine
  Sit.WhoAtPos = 7;
  Sit.PlayCode = "E-7";
  const uint64_t before = RandomDraws();
  DoubleHit();
  EXPECT_EQ(RandomDraws(), before);  // no direction drawn, no outfield error tried
  EXPECT_EQ(Sit.WhoAtPos, 7);
  EXPECT_EQ(Tally.Runs[1], 1);
  EXPECT_EQ(Tally.BatRBI[4][1], 0);
  EXPECT_EQ(Tally.PitER[10][2], 0);
  EXPECT_EQ(Sit.RunnerOn2, 4);
  EXPECT_EQ(Sit.RespPitcher[4], -10);
  EXPECT_EQ(Tally.BatH[4][1], 0);
  EXPECT_EQ(Tally.Bat2B[4][1], 0);
  EXPECT_EQ(Sit.PlayCode, "E-7");
}

TEST(TripleHit, EveryRunnerScores) {
  SetUpMatchUp();
  PutRunners(1, 2, 3);
  Sit.HitBases = 3;
  ScriptDraws({ToCenter});
  TripleHit();
  EXPECT_EQ(Tally.Runs[1], 3);
  EXPECT_EQ(Tally.BatRBI[4][1], 3);
  EXPECT_EQ(Sit.RunnerOn1, 0);
  EXPECT_EQ(Sit.RunnerOn2, 0);
  EXPECT_EQ(Sit.RunnerOn3, 4);
  EXPECT_EQ(Sit.WhoAtPos, 8);
  EXPECT_EQ(Sit.PlayCode, "3B");
  EXPECT_EQ(Tally.Bat3B[4][1], 1);
  EXPECT_EQ(Tally.Bat3BvR[4][1], 1);
  EXPECT_EQ(Tally.Pit3B[10][2], 1);
  EXPECT_EQ(Tally.BatH[4][1], 1);
}

TEST(HomeRun, PitchersOfRecordAndCredits) {
  struct Case {
    const char* name;
    int inning, visitorRuns, homeRuns, onFirst, saveCandidate;
    int winTeam, winPitcher, lossTeam, lossPitcher, blownSaves;
  } cases[] = {
      {"two-run homer from one down: the win and the loss", 5, 3, 4, 1, 0, 1, 11, 2, 10, 0},
      {"solo homer ties it in the seventh: blown save", 7, 3, 4, 0, 15, 0, 0, 0, 0, 1},
      {"solo homer ties it in the sixth: no blown save", 6, 3, 4, 0, 15, 0, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    ResetSharedState();
    SeedRandom(12345);
    SetUpMatchUp();
    Sit.Inning = c.inning;
    Tally.Runs[1] = c.visitorRuns;
    Tally.Runs[2] = c.homeRuns;
    Tally.CurPitcher[1] = 11;
    Por.WinTeam = Por.WinPitcher = Por.LossTeam = Por.LossPitcher = 7;
    Por.SaveLeadPitcher = c.saveCandidate;
    PutRunners(c.onFirst, 0, 0);
    Sit.HitBases = 4;
    ScriptDraws({ToCenter});
    HomeRun();
    const int runs = 1 + c.onFirst;
    EXPECT_EQ(Tally.Runs[1], c.visitorRuns + runs) << c.name;
    EXPECT_EQ(Por.WinTeam, c.winTeam) << c.name;
    EXPECT_EQ(Por.WinPitcher, c.winPitcher) << c.name;
    EXPECT_EQ(Por.LossTeam, c.lossTeam) << c.name;
    EXPECT_EQ(Por.LossPitcher, c.lossPitcher) << c.name;
    EXPECT_EQ(Tally.PitBS[10][2], c.blownSaves) << c.name;
    EXPECT_EQ(Sit.PlayCode, "HR") << c.name;
    EXPECT_EQ(Sit.HomeRunHit, TrueVal) << c.name;
    EXPECT_EQ(Tally.BatHR[4][1], 1) << c.name;
    EXPECT_EQ(Tally.BatR[4][1], 1) << c.name;
    EXPECT_EQ(Tally.BatRBI[4][1], runs) << c.name;
    EXPECT_EQ(Tally.PitHR[10][2], 1) << c.name;
    EXPECT_EQ(Tally.PitR[10][2], runs) << c.name;
    EXPECT_EQ(Tally.PitER[10][2], runs) << c.name;
    EXPECT_EQ(Sit.HalfInnRuns, runs) << c.name;
    EXPECT_EQ(Sit.RunnerOn1, 0) << c.name;
    ASSERT_GE(Sit.CommentCount, 1) << c.name;  // told even in quick play
    EXPECT_EQ(Sit.CommentLines[Sit.CommentCount].rfind("Home Run by Sam Batter4", 0), 0u) << c.name;
  }
}

TEST(HomeRun, EveryRunCountsOnAWalkOffGrandSlam) {
  SetUpMatchUp();
  Sit.it = 2;
  Sit.id = 1;
  Sit.Inning = 9;
  Tally.Runs[1] = Tally.Runs[2] = 3;
  PutRunners(1, 2, 3);
  ScriptDraws({ToCenter});
  HomeRun();
  EXPECT_EQ(Tally.Runs[2], 7);
  EXPECT_EQ(Tally.BatRBI[4][2], 4);
}

TEST(DoubleHit, StretchToATripleOnlyWhenAPersonAsks) {
  struct Case {
    const char* name;
    float stretchDraw;  // chance 5 x 5 + 30 = 55 %
    const char* playCode;
    int on2, on3, outs, doubles, triples;
  } cases[] = {
      {"safe at third: a triple in every count", 0.2f, "3B", 0, 4, 0, 0, 1},
      {"out at third: he keeps his double", 0.9f, "2B", 0, 0, 1, 1, 0},
  };
  for (const Case& c : cases) {
    ResetSharedState();
    SeedRandom(12345);
    plat::StartHeadless(25, 80);
    SetUpMatchUp();
    Sit.AutoManager[1] = FalseVal;  // a person manages the batters
    Sit.Inning = 8;
    Tally.Runs[2] = 1;  // the batters trail by one
    Sit.HitBases = 2;
    plat::headless::PushKey('Y');
    ScriptDraws({ToCenter, 0.0f, c.stretchDraw});
    DoubleHit();
    EXPECT_EQ(Sit.PlayCode, c.playCode) << c.name;
    EXPECT_EQ(Sit.RunnerOn2, c.on2) << c.name;
    EXPECT_EQ(Sit.RunnerOn3, c.on3) << c.name;
    EXPECT_EQ(Sit.Outs, c.outs) << c.name;
    EXPECT_EQ(Tally.Bat2B[4][1], c.doubles) << c.name;
    EXPECT_EQ(Tally.Bat3B[4][1], c.triples) << c.name;
    EXPECT_EQ(Tally.Pit2B[10][2], c.doubles) << c.name;
    EXPECT_EQ(Tally.BatH[4][1], 1) << c.name;
    if (c.outs == 1) {
      EXPECT_EQ(Sit.RunnerOutRef, 4) << c.name;
      EXPECT_EQ(Sit.RunnerOutCode, "8-5") << c.name;
      EXPECT_EQ(Sit.RunnerOutBase, "3") << c.name;
      EXPECT_EQ(Tally.PosA[8][2][8], 1) << c.name;
      EXPECT_EQ(Tally.PosPO[5][2][5], 1) << c.name;
    }
  }
}

TEST(DoubleHit, APersonDecidesOnTheRunnerFromFirst) {
  struct Case {
    const char* name;
    int key;
    float throwDraw;  // chance 20 + 52 + 9 - 8 = 73: out at the plate below 0.27
    int runs, outRef, on3;
  } cases[] = {
      {"sent and safe", 'y', 0.5f, 1, 0, 0},
      {"sent and thrown out", 'Y', 0.2f, 0, 1, 0},
      {"held at third", 'n', 0.0f, 0, 0, 1},
  };
  for (const Case& c : cases) {
    ResetSharedState();
    SeedRandom(12345);
    plat::StartHeadless(25, 80);
    SetUpMatchUp();
    Sit.AutoManager[1] = FalseVal;
    Sit.Outs = 1;
    PutRunners(1, 0, 0);
    Sit.HitBases = 2;
    plat::headless::PushKey(c.key);
    ScriptDraws({ToCenter, DrawFor(8, 15), c.throwDraw, 0.0f});
    DoubleHit();  // asked even in quick play: only who manages the batters matters
    EXPECT_EQ(Tally.Runs[1], c.runs) << c.name;
    EXPECT_EQ(Sit.RunnerOutRef, c.outRef) << c.name;
    EXPECT_EQ(Sit.RunnerOn3, c.on3) << c.name;
    EXPECT_EQ(Sit.Outs, 1 + (c.outRef != 0 ? 1 : 0)) << c.name;
  }
}

TEST(DoubleHit, WalkOffDoubleNeverLosesAHeldRunner) {
  // Tie game, home half of the ninth: the runner from third wins it and the walk-off stop
  // holds the others; the batter must not take an occupied base (a runner would vanish from
  // the books), so the held runners move up as forced and he stops behind them.
  struct Case {
    const char* name;
    int first, second, third;
    int want1, want2, want3;
  } cases[] = {
      {"second and third", 0, 2, 3, 0, 4, 2},
      {"bases loaded", 1, 2, 3, 4, 1, 2},
  };
  for (const auto& c : cases) {
    ResetSharedState();
    SetUpMatchUp();
    Sit.it = 2;
    Sit.id = 1;
    Sit.Inning = 9;
    Tally.Runs[1] = Tally.Runs[2] = 3;
    PutRunners(c.first, c.second, c.third);
    Sit.HitBases = 2;
    ScriptDraws({ToCenter, 0.0f, 0.0f, 0.0f});
    DoubleHit();
    EXPECT_EQ(Tally.Runs[2], 4) << c.name;
    EXPECT_EQ(Sit.RunnerOn1, c.want1) << c.name;
    EXPECT_EQ(Sit.RunnerOn2, c.want2) << c.name;
    EXPECT_EQ(Sit.RunnerOn3, c.want3) << c.name;
  }
}
