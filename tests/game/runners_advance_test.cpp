// Advancing runners and throwing them out: the bases, the runs with their RBI and earned-run
// bookkeeping, the walk-off stop, the pitchers of record, and the one-draw throws.
#include <gtest/gtest.h>

#include "common/random.h"
#include "common/state.h"
#include "game/runners.h"
#include "platform/platform.h"
#include "resolver_support.h"

using namespace resolver_test;

namespace {

// One row of the Advance table, filled by position, so a new field must go into every row at the
// same place. The first group is the state set before the call; the last two lines are what the
// call must leave behind.
struct AdvanceCase {
  const char* name;
  int on1, on2, on3;      // batting slots on the bases before
  int outs;
  // A runner scores when his start base plus the bases taken reaches four: 3 from first, 2 from
  // second, 1 from third. Zero means he stays, or that the base is empty.
  int f, s, t;            // bases taken by the runners on first, second and third
  int errorOnPlay, noRBI, homeRunHit;
  // These two decide whether a run is earned. Outs plus errors, less the errors made on advances,
  // are held against three: 1 + 2 - 0 = 3 makes the run unearned, while 1 + 2 - 1 = 2 keeps it
  // earned.
  int halfInnErrors, advanceErrors;
  int homeBatsInNinthTied;  // the home side bats in the ninth, score tied 3-3
  int after1, after2, after3;
  // Kept apart because they can differ for the same run: a misplay takes away both RBI and earned
  // run, a no-RBI play only the RBI, and reconstructed outs only the earned run.
  int runs, rbi, earned, lob;
};

}  // namespace

TEST(Advance, BasesOutsAndFlags) {
  const AdvanceCase cases[] = {
      {"bases loaded, all up one: one run, RBI, earned", 1, 2, 3, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 1, 2, 1, 1, 1, 0},
      {"the same on a misplay: no RBI, unearned", 1, 2, 3, 1, 1, 1, 1, TrueVal, 0, 0, 0, 0, 0, 0, 1, 2, 1, 0, 0, 0},
      {"no-RBI play: the run stays earned", 1, 2, 3, 1, 1, 1, 1, 0, TrueVal, 0, 0, 0, 0, 0, 1, 2, 1, 0, 1, 0},
      {"third out already made: left on base", 0, 0, 3, 3, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1},
      {"two score from second and third", 0, 2, 3, 0, 0, 2, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 2, 2, 0},
      {"first to third", 1, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0},
      {"first scores", 1, 0, 0, 0, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 0},
      {"a runner who stays is not moved", 1, 2, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 1, 2, 0, 0, 0, 0, 0},
      {"two errors that were outs plus one out: unearned", 0, 0, 3, 1, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0, 0, 0, 1, 1, 0, 0},
      {"an error on an advance does not count", 0, 0, 3, 1, 0, 0, 1, 0, 0, 0, 2, 1, 0, 0, 0, 0, 1, 1, 1, 0},
      {"walk-off: the winning run ends it, the others keep their bases", 1, 2, 3, 0, 3, 2, 1, 0, 0, 0, 0, 0, TrueVal, 1, 2, 0, 1, 1, 1, 0},
      {"walk-off on a home run: every run counts", 1, 2, 3, 0, 3, 2, 1, 0, 0, TrueVal, 0, 0, TrueVal, 0, 0, 0, 3, 3, 3, 0},
      {"walk-off: runners moving up are never stopped", 1, 2, 3, 0, 1, 1, 1, 0, 0, 0, 0, 0, TrueVal, 0, 1, 2, 1, 1, 1, 0},
  };
  for (const AdvanceCase& c : cases) {
    // Tallies add up over calls, so each row starts from cleared state; the set-up has to follow
    // the reset, which would otherwise wipe its tables.
    ResetSharedState();
    SetUpMatchUp();
    // Swaps the sides so that the home team bats. At 3-3 in the ninth one run wins, so with 3, 2
    // and 1 bases asked for, only the runner from third scores and slots 1 and 2 stay put, unless
    // the hit was a home run.
    if (c.homeBatsInNinthTied) {
      Sit.it = 2;
      Sit.id = 1;
      Sit.Inning = 9;
      Tally.Runs[1] = Tally.Runs[2] = 3;
    }
    // Read after the possible swap, so that the checks below look at the right batting and
    // fielding team.
    const int it = Sit.it, id = Sit.id;
    const int runsBefore = Tally.Runs[it];
    PutRunners(c.on1, c.on2, c.on3);
    Sit.Outs = c.outs;
    Sit.ErrorOnPlay = c.errorOnPlay;
    Sit.NoRBIOnPlay = c.noRBI;
    Sit.HomeRunHit = c.homeRunHit;
    Sit.HalfInnErrors = c.halfInnErrors;
    Sit.AdvanceErrors = c.advanceErrors;
    Advance(c.f, c.s, c.t);
    EXPECT_EQ(Sit.RunnerOn1, c.after1) << c.name;
    EXPECT_EQ(Sit.RunnerOn2, c.after2) << c.name;
    EXPECT_EQ(Sit.RunnerOn3, c.after3) << c.name;
    EXPECT_EQ(Tally.Runs[it] - runsBefore, c.runs) << c.name;
    EXPECT_EQ(Sit.HalfInnRuns, c.runs) << c.name;
    EXPECT_EQ(Tally.InningRuns[it][Sit.Inning], c.runs) << c.name;
    // The column stays 1 even in the ninth-inning rows, because the set-up leaves ScoreboardInning
    // at 1; InningRuns above goes by Sit.Inning instead.
    EXPECT_EQ(Sit.ScreenRuns[it][1], c.runs) << c.name;
    // Slot 4 is the batter the set-up puts at the plate, and pitcher 10 is responsible for each
    // runner, hence the fixed indices here and below.
    EXPECT_EQ(Tally.BatRBI[4][it], c.rbi) << c.name;
    EXPECT_EQ(Tally.PitR[10][id], c.runs) << c.name;
    EXPECT_EQ(Tally.PitER[10][id], c.earned) << c.name;
    EXPECT_EQ(Sit.HalfInnLOB, c.lob) << c.name;
  }
}

// The run is charged to whoever let the runner on, not to the man now pitching. The sign of
// RespPitcher carries the earned-run question: -12 charges pitcher 12 with a run but no earned
// run, while 10 gets both.
TEST(Advance, RunsGoToTheRunnerAndHisPitcher) {
  SetUpMatchUp();
  PutRunners(0, 6, 3);
  Sit.RespPitcher[3] = -12;  // reached on an error against the pitcher now gone
  Sit.RespPitcher[6] = 10;
  Advance(0, 2, 1);
  EXPECT_EQ(Tally.BatR[3][1], 1);
  EXPECT_EQ(Tally.BatR[6][1], 1);
  EXPECT_EQ(Tally.PitR[12][2], 1);
  EXPECT_EQ(Tally.PitER[12][2], 0);
  EXPECT_EQ(Tally.PitR[10][2], 1);
  EXPECT_EQ(Tally.PitER[10][2], 1);
}

TEST(Advance, InningsAfterTheThirtiethAreNotKept) {
  SetUpMatchUp();
  Sit.Inning = 31;
  PutRunners(0, 0, 3);
  Advance(0, 0, 1);
  EXPECT_EQ(Tally.Runs[1], 1);
  // The total above still counts the run; only the per-inning table, which ends at MaxKeptInning,
  // must stay untouched.
  for (int inning = 0; inning <= MaxKeptInning; ++inning) EXPECT_EQ(Tally.InningRuns[1][inning], 0);
}

TEST(Advance, PitchersOfRecord) {
  struct Case {
    const char* name;
    int inning;
    int visitorRuns, homeRuns;  // before the run; the visitors bat
    int saveCandidate;
    int winTeam, winPitcher, lossTeam, lossPitcher, blownSaves, candidateAfter;
  } cases[] = {
      {"go-ahead run: win to the batters' pitcher, loss to the runner's", 5, 3, 3, 0, 1, 11, 2, 12, 0, 0},
      {"tying run in the eighth blows the save", 8, 2, 3, 15, 0, 0, 0, 0, 1, 0},
      {"tying run in the sixth only clears the candidates", 6, 2, 3, 15, 0, 0, 0, 0, 0, 0},
      {"a run that still trails changes nothing", 8, 1, 3, 15, 7, 7, 7, 7, 0, 15},
      {"a two-run lead changes nothing", 8, 4, 3, 0, 7, 7, 7, 7, 0, 0},
  };
  for (const Case& c : cases) {
    ResetSharedState();
    SetUpMatchUp();
    Sit.Inning = c.inning;
    Tally.Runs[1] = c.visitorRuns;
    Tally.Runs[2] = c.homeRuns;
    Tally.CurPitcher[1] = 11;
    // Seven is a marker no row would produce by itself: it tells "left alone" (still 7) from
    // "cleared" (0), as when a tying run wipes out win and loss.
    Por.WinTeam = Por.WinPitcher = Por.LossTeam = Por.LossPitcher = 7;
    Por.SaveLeadPitcher = c.saveCandidate;
    Por.SaveLeadTeam = c.saveCandidate != 0 ? 2 : 0;
    PutRunners(0, 0, 3);
    // The runner belongs to pitcher 12 while pitcher 10 is on the mound. That separates the loss,
    // which follows the runner, from the blown save, which is checked on pitcher 10.
    Sit.RespPitcher[3] = 12;
    Advance(0, 0, 1);
    EXPECT_EQ(Por.WinTeam, c.winTeam) << c.name;
    EXPECT_EQ(Por.WinPitcher, c.winPitcher) << c.name;
    EXPECT_EQ(Por.LossTeam, c.lossTeam) << c.name;
    EXPECT_EQ(Por.LossPitcher, c.lossPitcher) << c.name;
    EXPECT_EQ(Tally.PitBS[10][2], c.blownSaves) << c.name;
    EXPECT_EQ(Por.SaveLeadPitcher, c.candidateAfter) << c.name;
  }
}

// Zero comes first because the flag stays set once a nonzero call has raised it.
TEST(AnnounceScore, MarksTheRunAsTold) {
  SetUpMatchUp();
  AnnounceScore(0);
  EXPECT_EQ(Sit.ScoreAnnounced, FalseVal);
  AnnounceScore(3);
  EXPECT_EQ(Sit.ScoreAnnounced, TrueVal);
}

TEST(Throwout, ThrowsOnASingle) {
  struct Case {
    const char* name;
    int lead, trail, secondBases, hitAndRun;
    float draw;
    int outRef;          // 0 = nobody out
    const char* code;
    const char* base;
    int after1, after2;  // THROWOUT only removes the runner it puts out
  } cases[] = {
      {"no out chance never gets him", 0, 0, 2, 0, 0.0f, 0, "", "", 1, 2},
      {"hit and run: nobody is ever out", 95, 95, 2, TrueVal, 0.0f, 0, "", "", 1, 2},
      {"lead runner out at the plate", 100, 100, 2, 0, 0.5f, 2, "8-2", "4", 1, 0},
      {"one draw: lead safe, trailer out at third", 40, 60, 2, 0, 0.5f, 1, "8-5", "3", 0, 2},
      {"both safe", 40, 45, 2, 0, 0.5f, 0, "", "", 1, 2},
      {"lead runner held: no throw at all", 100, 100, 1, 0, 0.0f, 0, "", "", 1, 2},
  };
  for (const Case& c : cases) {
    ResetSharedState();
    SeedRandom(12345);
    SetUpMatchUp();
    PutRunners(1, 2, 0);
    Sit.HitBases = 1;
    Sit.WhoAtPos = 8;
    Flags.HitAndRun = c.hitAndRun;
    // A second value is scripted although one draw is expected at most; the count below catches
    // any extra draw, which would shift the random sequence of a seeded game.
    ScriptDraws({c.draw, 0.77f});
    const uint64_t before = RandomDraws();
    THROWOUT(2, c.secondBases, c.lead, c.trail, FalseVal, FalseVal);
    // Hit and run returns before drawing, but a held lead runner still costs a draw although no
    // throw follows.
    EXPECT_EQ(RandomDraws() - before, c.hitAndRun ? 0u : 1u) << c.name;
    EXPECT_EQ(Sit.RunnerOutRef, c.outRef) << c.name;
    EXPECT_EQ(Sit.RunnerOutCode, c.code) << c.name;
    EXPECT_EQ(Sit.RunnerOutBase, c.base) << c.name;
    EXPECT_EQ(Sit.RunnerOn1, c.after1) << c.name;
    EXPECT_EQ(Sit.RunnerOn2, c.after2) << c.name;
    // The out is credited to the pitcher on the mound as well as to the fielders.
    EXPECT_EQ(Tally.PitOuts[10][2], c.outRef != 0 ? 1 : 0) << c.name;
    if (c.outRef != 0) {
      EXPECT_EQ(Tally.PosA[8][2][8], 1) << c.name;  // the center fielder's assist
      // Base "4" is home, where the catcher (2) takes the throw; otherwise it goes to third base
      // (5). Slots 2 to 9 play the position of the same number, so one value serves as both slot
      // and position.
      const int receiver = c.base[0] == '4' ? 2 : 5;
      EXPECT_EQ(Tally.PosPO[receiver][2][receiver], 1) << c.name;
    }
  }
}

// On a double the runner at risk is the one from first, so the chance of 100 applies to him, and
// only if he is sent three bases.
TEST(Throwout, ThrowsOnADoubleAndOtherPlays) {
  struct Case {
    const char* name;
    int hitBases, firstBases, homeTrailsInNinth;
    int outRef;
  } cases[] = {
      {"runner sent home from first is out", 2, 3, 0, 1},
      {"runner held at third: no throw", 2, 2, 0, 0},
      {"the runs ahead of him already win it", 2, 3, TrueVal, 0},
      {"no throws after an error's single", 0, 3, 0, 0},
  };
  for (const Case& c : cases) {
    ResetSharedState();
    SetUpMatchUp();
    PutRunners(1, 2, 3);
    // Down 3-4 with the bases loaded, the runners from third and second make it 5-4, so the runner
    // from first no longer matters and no throw is made.
    if (c.homeTrailsInNinth) {
      Sit.it = 2;
      Sit.id = 1;
      Sit.Inning = 9;
      Tally.Runs[1] = 4;
      Tally.Runs[2] = 3;
    }
    Sit.HitBases = c.hitBases;
    Sit.WhoAtPos = 7;
    ScriptDraws({0.5f});
    THROWOUT(c.firstBases, 2, 100, 0, FalseVal, FalseVal);
    EXPECT_EQ(Sit.RunnerOutRef, c.outRef) << c.name;
    if (c.outRef != 0) {
      EXPECT_EQ(Sit.RunnerOutCode, "7-2") << c.name;
      EXPECT_EQ(Sit.RunnerOutBase, "4") << c.name;
      EXPECT_EQ(Sit.RunnerOn1, 0) << c.name;
    }
  }
}

// The same rule on a single: at 2-2 in the tenth the runner from third brings in the winning run,
// so the runner from second keeps his base despite an out chance of 100.
TEST(Throwout, NoThrowWhenTheRunnerOnThirdWinsIt) {
  SetUpMatchUp();
  Sit.it = 2;
  Sit.id = 1;
  Sit.Inning = 10;
  Tally.Runs[1] = Tally.Runs[2] = 2;
  PutRunners(0, 2, 3);
  Sit.HitBases = 1;
  Sit.WhoAtPos = 8;
  THROWOUT(0, 2, 100, 0, FalseVal, FalseVal);
  EXPECT_EQ(Sit.RunnerOutRef, 0);
  EXPECT_EQ(Sit.RunnerOn2, 2);
}

TEST(Advance, RunTimeFaultIsReportedAndTheGameGoesOn) {
  SetUpMatchUp();
  PutRunners(0, 0, 12);  // a runner slot outside the batting order: corrupt state
  // Queued before the call, since the test cannot press a key while the error report is up.
  plat::headless::PushKey(KeyEnter);
  Advance(0, 0, 1);
  const std::vector<std::string> screen = plat::headless::ScreenText();
  // Rows and columns count from zero here, so the text is looked for on the tenth row from column
  // 30.
  EXPECT_EQ(screen[9].substr(29, 16), "ERROR: Advance 9");
  // The run was not half counted.
  EXPECT_EQ(Tally.Runs[1], 0);
  // Together with the team total this shows that the fault stopped the play before either side of
  // the books was touched.
  EXPECT_EQ(Tally.PitR[10][2], 0);
}

TEST(Throwout, RunTimeFaultIsReportedAndTheGameGoesOn) {
  SetUpMatchUp();
  PutRunners(0, 2, 0);
  Sit.HitBases = 1;
  Sit.WhoAtPos = 0;  // no fielder named for the throw
  plat::headless::PushKey(KeyEnter);
  // A draw of 0 against a chance of 100 forces the out, so the play gets as far as needing the
  // fielder who throws.
  ScriptDraws({0.0f});
  THROWOUT(0, 2, 100, 0, FalseVal, FalseVal);
  const std::vector<std::string> screen = plat::headless::ScreenText();
  EXPECT_EQ(screen[9].substr(29, 15), "THROWOUT_Error9");
}
