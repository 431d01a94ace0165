// The plate appearance: the odds-ratio rule, the steps that shape the chances, the bands of the
// one draw and the pitches it adds, and the batted-ball directions.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "common/random.h"
#include "common/state.h"
#include "common/display.h"
#include "model/messages.h"
#include "model/model.h"
#include "game/resolver.h"
#include "resolver_support.h"

using namespace resolver_test;

TEST(OddsRatio, LeagueRateCases) {
  struct Case {
    const char* name;
    float p, b, l, expected;
  } cases[] = {
      {"pitcher at the league rate gives the batter's rate", 0.08f, 0.12f, 0.08f, 0.12f},
      {"batter at the league rate gives the pitcher's rate", 0.05f, 0.09f, 0.09f, 0.05f},
      {"all three equal", 0.155f, 0.155f, 0.155f, 0.155f},
      {"a zero league rate leaves the batter's rate", 0.1f, 0.2f, 0.0f, 0.2f},
      {"a negative pitcher rate is no chance", -0.02f, 0.2f, 0.15f, 0.0f},
      {"a certain batter stays certain", 0.1f, 1.0f, 0.1f, 1.0f},
  };
  for (const Case& c : cases) EXPECT_NEAR(OddsRatio(c.p, c.b, c.l), c.expected, 1e-5) << c.name;
}

TEST(MatchUp, ChancesAreOrderedAndPlausible) {
  SetUpMatchUp();
  MatchUpChances m = MatchUp();
  for (int k = 2; k <= 6; ++k) EXPECT_GE(m.BrkPt[k], m.BrkPt[k - 1]) << k;
  EXPECT_GT(m.w, 0.05f);
  EXPECT_LT(m.w, 0.15f);
  EXPECT_GT(m.BrkPt[6], 0.2f);
  EXPECT_LT(m.BrkPt[6], 0.5f);
  EXPECT_EQ(Dbg.DbgMatchUps, 0);  // only Encounter counts the match-ups
}

TEST(MatchUp, PlatoonTerms) {
  struct Case {
    const char* name;
    const char* bat;
    const char* pit;
    const char* platoon;
    float delta;
  } cases[] = {
      {"righty against righty", "R", "R", "", -0.01f},
      {"righty against lefty", "R", "L", "", 0.02f},
      {"pitcher's hand is upper-cased", "R", "l", "", 0.02f},
      {"lefty against righty", "L", "R", "", 0.009f},
      {"lefty against lefty", "L", "L", "", -0.02f},
      {"platoon lefty against righty: no term", "L", "R", "P", 0.0f},
      {"platoon lefty against lefty", "L", "L", "P", -0.02f},
      {"batter's hand is not upper-cased", "l", "R", "", 0.0f},
  };
  SetUpMatchUp();
  Teams.Hand[4][1] = "S";
  const float base = MatchUp().A;
  for (const Case& c : cases) {
    Teams.Hand[4][1] = c.bat;
    Teams.Hand[10][2] = c.pit;
    Teams.PlatoonCode[4][1] = c.platoon;
    EXPECT_NEAR(MatchUp().A - base, c.delta, 1e-5) << c.name;
  }
}

TEST(MatchUp, HitByPitchGradeWeights) {
  struct Case {
    const char* grade;
    float weight;
  } cases[] = {{"A", 5.0f}, {"a", 5.0f}, {"B", 4.0f}, {"D", 2.0f}, {"F", 0.5f}, {"G", 1.0f / 3},
               {"I", 0.2f}, {"J", 0.2f}, {"Z", 0.2f}, {"", 1.0f}, {" ", 1.0f}, {"7", 1.0f}};
  SetUpMatchUp();
  Teams.HbpGrade[4][1] = "E";  // weight 1
  const float base = MatchUp().q;
  ASSERT_GT(base, 0.0f);
  for (const Case& c : cases) {
    Teams.HbpGrade[4][1] = c.grade;
    // The grade also changes the plate-appearance estimate a little, hence the tolerance.
    EXPECT_NEAR(MatchUp().q / base, c.weight, 0.02f * c.weight) << "grade '" << c.grade << "'";
  }
}

TEST(MatchUp, BasesLoadedTradesWalksForHits) {
  SetUpMatchUp();
  const MatchUpChances empty = MatchUp();
  PutRunners(1, 2, 3);
  const MatchUpChances loaded = MatchUp();
  EXPECT_NEAR(loaded.w, empty.w / 2, 1e-6);
  EXPECT_GT(loaded.P1, empty.P1);
  EXPECT_GT(loaded.P4, empty.P4);

  // A batter with few hits and many walks gets at most 30 % more hit chance.
  Teams.DatH[4][1] = 40;
  Teams.Dat2B[4][1] = 5;
  Teams.Dat3B[4][1] = 0;
  Teams.DatHR[4][1] = 5;
  Teams.DatBB[4][1] = 150;
  PutRunners(0, 0, 0);
  const float hrEmpty = MatchUp().P4;
  PutRunners(1, 2, 3);
  const float hrLoaded = MatchUp().P4;
  EXPECT_NEAR(hrLoaded / hrEmpty, 1.3f, 0.01f);
}

TEST(MatchUp, HotBatCoolsAfterTwoHomeRuns) {
  SetUpMatchUp();
  const MatchUpChances base = MatchUp();
  Tally.BatHR[4][1] = 1;
  EXPECT_FLOAT_EQ(MatchUp().P4, base.P4);
  Tally.BatHR[4][1] = 2;
  const MatchUpChances hot = MatchUp();
  EXPECT_NEAR(hot.P4 / base.P4, 0.35f, 0.02f);
  EXPECT_FLOAT_EQ(hot.P1, base.P1);  // only the home-run rate cools
}

// The rates of a batter against a pitcher are kept from one plate appearance to the next: a
// change to any figure they come from must show in the next matchup.
TEST(MatchUp, KeptRatesFollowEveryChangeOfTheirFigures) {
  struct Case {
    const char* name;
    void (*change)();
  } cases[] = {
      {"batter's at-bats", [] { Teams.DatAbIp[4][1] = 450; }},
      {"batter's hits", [] { Teams.DatH[4][1] = 150; }},
      {"batter's doubles", [] { Teams.Dat2B[4][1] = 35; }},
      {"batter's triples", [] { Teams.Dat3B[4][1] = 8; }},
      {"batter's home runs", [] { Teams.DatHR[4][1] = 25; }},
      {"batter's walks", [] { Teams.DatBB[4][1] = 70; }},
      {"batter's hit-by-pitch grade", [] { Teams.HbpGrade[4][1] = "A"; }},
      {"pitcher's innings", [] { Teams.DatAbIp[10][2] = 220; }},
      {"pitcher's hits", [] { Teams.DatH[10][2] = 170; }},
      {"pitcher's doubles", [] { Teams.Dat2B[10][2] = 20; }},
      {"pitcher's triples", [] { Teams.Dat3B[10][2] = 1; }},
      {"pitcher's home runs on file", [] { Teams.HasPitHR[2] = TrueVal; }},
      {"pitcher's walks", [] { Teams.DatBB[10][2] = 80; }},
      {"another pitcher", [] { Sit.ip = 9; }},
      {"another batter in the slot", [] { SwitchPlayers(4, 12, 1); }},
      {"designated hitter", [] { Sit.DHInUse = TrueVal; }},
      {"intentional walks removed", [] { Cfg.IbbRemoved = TrueVal; }},
      {"batting team's season", [] { Teams.TeamYear[1] = "1990"; }},
      {"batting team's league level", [] { Teams.LgLevel[1] = 120; }},
      {"batting team's speed", [] { Teams.TeamSpeed[1] = 4.0f; }},
      {"league home-run share", [] { Teams.LgHRShare[2] = 0.15f; }},
      {"league walk rate", [] { Teams.LgBBRate[2] = 0.1f; }},
      {"league singles rate", [] { Teams.Lg1BRate[2] = 0.17f; }},
      {"league doubles rate", [] { Teams.Lg2BRate[2] = 0.05f; }},
      {"league triples rate", [] { Teams.Lg3BRate[2] = 0.008f; }},
      {"league home-run rate", [] { Teams.LgHRRate[2] = 0.03f; }},
  };
  for (const Case& c : cases) {
    ResetSharedState();
    SetUpMatchUp();
    Teams.DatAbIp[12][1] = 300;  // a bench player with a weaker line
    Teams.DatH[12][1] = 60;
    Teams.DatBB[12][1] = 20;
    const MatchUpChances before = MatchUp();
    c.change();
    const MatchUpChances after = MatchUp();
    const bool same = after.w == before.w && after.q == before.q && after.P1 == before.P1 &&
                      after.P2 == before.P2 && after.P3 == before.P3 && after.P4 == before.P4;
    EXPECT_FALSE(same) << c.name;
  }
}

// The league's hit shares are kept with the rates too: they spread the batting advantage over
// the hits, so a new share moves the break points though the chances stay.
TEST(MatchUp, KeptHitSharesFollowTheLeague) {
  SetUpMatchUp();
  const MatchUpChances before = MatchUp();
  ASSERT_NE(before.A, 1.0f);
  Teams.Lg1BShare[2] = 0.5f;
  const MatchUpChances after = MatchUp();
  EXPECT_EQ(after.P1, before.P1);
  EXPECT_NE(after.BrkPt[6], before.BrkPt[6]);
}

TEST(MatchUp, IntentionalWalksLeaveThePool) {
  // The hit-batter chance depends on the league only through the intentional-walk pool.
  SetUpMatchUp();
  Teams.League[1] = "A";
  const MatchUpChances a = MatchUp();
  Teams.League[1] = "N";
  const MatchUpChances n = MatchUp();
  ASSERT_GT(n.bI, a.bI);
  EXPECT_GT(n.q, a.q);
  EXPECT_NEAR(a.q * (1 - a.bI), n.q * (1 - n.bI), 1e-6);
}

// A season text other than four characters is read as a number and the rates follow it,
// though such a matchup is worked out afresh each time.
TEST(MatchUp, SeasonTextsOfOtherLengthsAreRead) {
  SetUpMatchUp();
  const MatchUpChances plain = MatchUp();
  Teams.TeamYear[1] = "1975.0";
  EXPECT_EQ(MatchUp().q, plain.q);
  Teams.TeamYear[1] = "2010.0";
  const MatchUpChances later = MatchUp();
  EXPECT_NE(later.q, plain.q);
  Teams.TeamYear[1] = "2010";
  EXPECT_EQ(MatchUp().q, later.q);
}

TEST(MatchUp, LeagueLevelsAndNormalisation) {
  SetUpMatchUp();
  const MatchUpChances base = MatchUp();
  // A stronger batting league: both sides' rates rise by half the gap.
  Teams.LgLevel[1] = 120;
  EXPECT_GT(MatchUp().P1, base.P1);
  Teams.LgLevel[1] = 100;

  // Normalising between leagues of equal offence changes nothing.
  Cfg.NormCode = "B";
  EXPECT_NEAR(MatchUp().BrkPt[6], base.BrkPt[6], 1e-5);
  // The batter from a high-offence league is scaled down ("H": the visitors' batters only).
  Cfg.NormCode = "H";
  Teams.LgH[1] = 16000;
  EXPECT_LT(MatchUp().P1, base.P1);
  // A league without innings cannot be compared: the rates stay finite and unchanged.
  Teams.LgIP[1] = 0;
  EXPECT_NEAR(MatchUp().BrkPt[6], base.BrkPt[6], 1e-5);
}

TEST(MatchUp, OddLeagueFiguresNeverGiveBadChances) {
  SetUpMatchUp();
  Teams.LgBBRate[2] = 0.0f;
  Teams.Lg1BRate[2] = 0.0f;
  Teams.LgLevel[2] = 0;
  Teams.DatH[10][2] = 5;  // a pitcher whose singles rate falls below zero after the floors
  Teams.DatHR[10][2] = 40;
  Teams.Dat2B[10][2] = 40;
  const MatchUpChances m = MatchUp();
  for (float p : {m.w, m.q, m.P1, m.P2, m.P3, m.P4}) {
    EXPECT_FALSE(std::isnan(p));
    EXPECT_GE(p, 0.0f);
    EXPECT_LE(p, 1.0f);
  }
  for (int k = 1; k <= 6; ++k) EXPECT_FALSE(std::isnan(m.BrkPt[k])) << k;
}

TEST(MatchUp, PitchAroundOnlyForAPersonManagingTheBatters) {
  SetUpMatchUp();
  const MatchUpChances base = MatchUp();
  Flags.PitchAround = TrueVal;
  Sit.AutoManager[1] = TrueVal;  // the computer's batters: the request is dropped
  EXPECT_NEAR(MatchUp().w, base.w, 1e-7);
  EXPECT_EQ(Flags.PitchAround, FalseVal);

  Sit.AutoManager[1] = FalseVal;
  Flags.PitchAround = TrueVal;
  const int adjBefore = Dbg.DbgWalkAdj;
  const MatchUpChances around = MatchUp();
  EXPECT_NEAR(around.w, 1.4f * base.w, 1e-5);
  EXPECT_LT(around.P1, base.P1);
  EXPECT_EQ(Dbg.DbgWalkAdj, adjBefore + 1);
  EXPECT_EQ(Dbg.DbgPArndNorm, 1);
}

TEST(MatchUp, CatchUpDrawsOnlyWithAStatisticsSet) {
  SetUpMatchUp();
  Cfg.Focusing = "Y";
  uint64_t before = RandomDraws();
  MatchUp();
  EXPECT_EQ(RandomDraws(), before);
  Cfg.StatSetName = "SEASON";
  MatchUp();
  EXPECT_EQ(RandomDraws(), before + 1);
  // Overuse only lowers A: a 300 at-bat batter used for 600.
  Cfg.BatterOveruse = TrueVal;
  Teams.DatAbIp[4][1] = 300;
  Cfg.Focusing = "";
  const float without = MatchUp().A;
  Cfg.Focusing = "Y";
  Sit.CurSimAB = 600;
  ScriptDraws({0.9f});  // the pitcher's side: only the overuse term applies
  EXPECT_NEAR(MatchUp().A, without - 0.25f, 1e-5);
}

// Each band of the draw ends at its break point: a draw equal to it falls in that band.
TEST(Encounter, DrawOnABreakPointFallsInTheLowerBand) {
  struct Case {
    const char* name;
    int brkPt;
    bool justAbove;
    const char* playCode;
    int pitches;  // by the pitch-count draw RandInt(10) = 3
  } cases[] = {
      {"draw equal to the walk point is a walk", 1, false, "BB", PitchesBB[3]},
      {"just above it is a hit batter", 1, true, "HBP", PitchesHit[3]},
      {"equal to the hit-batter point", 2, false, "HBP", PitchesHit[3]},
      {"equal to the double point", 4, false, "2B", PitchesHit[3]},
      {"equal to the triple point", 5, false, "3B", PitchesHit[3]},
      {"equal to the last point is a home run", 6, false, "HR", PitchesHit[3]},
  };
  for (const Case& c : cases) {
    ResetSharedState();
    SeedRandom(12345);
    SetUpMatchUp();
    float u = MatchUp().BrkPt[c.brkPt];
    if (c.justAbove) u = std::nextafter(u, 1.0f);
    // The draw, the pitch count, then the outcome's own: the fly's direction, the
    // inside-the-park draw, the outfielder holding the ball.
    ScriptDraws({u, DrawFor(3, 10), 0.9f, 0.5f, 0.0f});
    Encounter();
    EXPECT_EQ(Sit.PlayCode, c.playCode) << c.name;
    EXPECT_EQ(Tally.PitchCount[2], c.pitches) << c.name;
    EXPECT_EQ(Dbg.DbgMatchUps, 1) << c.name;
    EXPECT_EQ(Sit.HitBases, c.brkPt >= 4 ? c.brkPt - 2 : 0) << c.name;
    EXPECT_EQ(Sit.InsideParkHR, FalseVal) << c.name;
  }
}

// The hit-and-run remark picks one of its variants with a die at every delay: quick play makes
// the same draws as a game on screen, so the same seed plays the same game either way.
TEST(Encounter, TheHitAndRunRemarkDrawsAtEveryDelay) {
  struct Case {
    const char* name;
    bool hitAndRun;
    int32_t delay;
    uint64_t draws;  // the play's draw, the pitch count and the remark's variant
  } cases[] = {
      {"on screen", true, 2, 3}, {"quick play", true, 0, 3}, {"no hit and run", false, 0, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResetSharedState();
    SeedRandom(12345);
    SetUpMatchUp();
    Catalogue.MessageTab.assign(1, MessageRec{});
    for (const char* text : {"The hit and run is on!", "Runner going with the pitch!"}) {
      MessageRec rec;
      rec.Rec = std::string("250002001") + text;
      rec.Rec.resize(MessageRec::Width, ' ');
      Catalogue.MessageTab.push_back(rec);
    }
    Catalogue.MsgCount = 2;
    Disp.DelayLevel = c.delay;
    Flags.HitAndRun = c.hitAndRun ? TrueVal : FalseVal;
    Sit.RunnerOn1 = 3;
    const float walk = MatchUp().BrkPt[1] / 2.0f;
    ScriptDraws({walk, DrawFor(3, 10), 0.0f});
    const uint64_t before = RandomDraws();
    Encounter();
    EXPECT_EQ(Sit.PlayCode, "BB");
    EXPECT_EQ(RandomDraws() - before, c.draws);
  }
}

TEST(PullFactor, HandsAndClamps) {
  struct Case {
    const char* name;
    const char* bat;
    const char* pit;
    int so;
    float expected;
  } cases[] = {
      // 130 strikeouts in 200 innings: k = 0.2167, rel = 1.0833, p = 0.5533.
      {"righty keeps the share", "R", "R", 130, 0.9f - 0.32f * (130.0f / 600 / 0.2f)},
      {"lefty is mirrored", "L", "R", 130, 1 - (0.9f - 0.32f * (130.0f / 600 / 0.2f))},
      {"switch hitter against a righty is mirrored", "S", "r", 130,
       1 - (0.9f - 0.32f * (130.0f / 600 / 0.2f))},
      {"switch hitter against a lefty is not", "B", "L", 130, 0.9f - 0.32f * (130.0f / 600 / 0.2f)},
      {"no strikeouts: clamped to 0.78", "R", "R", 0, 0.78f},
      {"a strikeout king: clamped to 0.38", "R", "R", 400, 0.38f},
  };
  SetUpMatchUp();
  for (const Case& c : cases) {
    Teams.Hand[4][1] = c.bat;
    Teams.Hand[10][2] = c.pit;
    Teams.DatSO[10][2] = c.so;
    EXPECT_NEAR(PullFactor(), c.expected, 1e-5) << c.name;
  }
}

TEST(BattedBallDirection, ExtremesOfTheDice) {
  // The strongest pull never reaches first base or right field.
  ScriptDraws({DrawFor(41, 41), DrawFor(81, 81)});
  EXPECT_NE(GroundDir(0.78f), 3);
  ScriptDraws({DrawFor(71, 71)});
  EXPECT_EQ(FlyDir(0.78f), 8);
  // The other ends.
  ScriptDraws({DrawFor(1, 41), DrawFor(1, 81)});
  EXPECT_EQ(GroundDir(0.38f), 5);
  ScriptDraws({DrawFor(41, 41), DrawFor(81, 81)});
  EXPECT_EQ(GroundDir(0.38f), 3);
  ScriptDraws({DrawFor(1, 71)});
  EXPECT_EQ(FlyDir(0.38f), 7);
  ScriptDraws({DrawFor(71, 71)});
  EXPECT_EQ(FlyDir(0.38f), 9);
}

// Inside the park the drive is told to the wall and around the bases; over the fence it takes
// three lines. A home run whose runners alone would end the game is never inside the park.
TEST(Encounter, NoInsideTheParkHomeRunOnAWalkOff) {
  const auto oldDir = std::filesystem::current_path();
  std::filesystem::current_path(std::string(CORVANTIS_SOURCE_DIR) + "/data");
  LoadPlayByPlay();
  std::filesystem::current_path(oldDir);
  auto linesOfHomeRun = [](bool walkOff) {
    ResetTallies();
    ResetGameState();
    SetUpMatchUp();
    Disp.DelayLevel = 1;
    Teams.Speed[4][1] = Teams.Speed[4][2] = 9;  // a 4 % chance inside the park
    if (walkOff) {
      Sit.it = 2;
      Sit.id = 1;
      Sit.Inning = 9;
      PutRunners(0, 0, 3);
      Tally.Runs[1] = Tally.Runs[2] = 2;
    }
    const float u = MatchUp().BrkPt[6];
    ScriptDraws({u, DrawFor(3, 10), 0.0f});  // the inside-the-park draw succeeds
    Encounter();
    EXPECT_EQ(Sit.PlayCode, "HR");
    return Sit.CommentCount;
  };
  const int inside = linesOfHomeRun(false);
  const int walkOff = linesOfHomeRun(true);
  EXPECT_GE(inside, 7);
  EXPECT_LE(walkOff, 5);
}
