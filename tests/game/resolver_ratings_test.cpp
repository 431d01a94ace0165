// Player ratings: batters faced, weighted bases, the intentional-walk share, fielding ratings,
// pitch allowances and the new pitcher's arm.
#include <gtest/gtest.h>

#include <cmath>

#include "common/numeric.h"
#include "common/random.h"
#include "model/model.h"
#include "model/ratings.h"
#include "resolver_support.h"

using namespace resolver_test;

TEST(Ratings, BattersFacedAndWeightedBases) {
  EXPECT_NEAR(BattersFaced(200, 190, 60, 130), 190 + 60 + 2.959f * 200, 1e-3);
  EXPECT_NEAR(BattersFaced(1, 0, 0, 0), 2.959f, 1e-5);
  // 100 singles, 20 doubles, 5 triples, 10 homers, 40 walks.
  EXPECT_NEAR(WeightedBases(135, 20, 5, 10, 40), 100 + 32 + 11 + 30 + 28, 1e-3);
}

TEST(Ratings, IntentionalWalkShareBySeason) {
  struct Case {
    const char* name;
    const char* league;
    const char* year;
    int dh;
    float share;
  } cases[] = {
      {"single 1975 is not on the 1974-1999 line", "A", "1975", 0, 0.0814f},
      {"1974 starts the line", "A", "1974", 0, 0.075f},
      {"1999 ends the line", "A", "1999", 0, 0.065f},
      {"single 1984 national", "N", "1984", 0, 0.115f},
      {"early seasons", "N", "1950", 0, 0.102f},
      {"2000s line", "N", "2010", 0, 0.08f},
      {"late 2010s line", "A", "2019", 0, 0.0432f},
      {"2022 falls to the later rate", "N", "2022", 0, 0.033f},
      {"after the single 2025", "A", "2026", 0, 0.033f},
      {"other league with the DH", "F", "1975", TrueVal, 0.05f},
      {"other league without the DH", "F", "1975", FalseVal, 0.08f},
  };
  for (const Case& c : cases) {
    Sit.DHInUse = c.dh;
    EXPECT_NEAR(IBBShare(c.league, c.year), c.share, 1e-5) << c.name;
  }
}

TEST(Ratings, FieldRatingByPositionAndData) {
  SetUpMatchUp();
  Sit.id = 2;
  auto listShortstop = [] {
    Teams.PlayPos[1][6][2] = 6;
    Teams.PlayPosG[1][6][2] = 150;
  };
  // A pitcher fields .952 wherever he stands.
  Teams.PosCode[6][2] = 1;
  EXPECT_FLOAT_EQ(FieldRating(6), 0.952f);

  // Errors data, one listed position, no errors: the ceiling.
  Teams.ErrData[2] = TrueVal;
  Teams.PosCode[6][2] = 6;
  Teams.DatFldW[6][2] = 0;
  listShortstop();
  EXPECT_FLOAT_EQ(FieldRating(6), 0.999f);
  // The same man at an unlisted position loses a quarter.
  Teams.PosCode[6][2] = 4;
  EXPECT_NEAR(FieldRating(6), 0.74925f, 1e-6);

  // Twenty errors in 150 games at short: 1 - 20 / (150 x 4.8 x (0.8 / 0.7496)).
  Teams.PosCode[6][2] = 6;
  Teams.DatFldW[6][2] = 20;
  EXPECT_NEAR(FieldRating(6), 1.0f - 20.0f / (150.0f * 4.8f * (0.8f / 0.7496f)), 1e-5);

  // Thousandths data: .960 at short, times the shortstop factor.
  Teams.ErrData[2] = FalseVal;
  Teams.DatFldW[6][2] = 960;
  EXPECT_NEAR(FieldRating(6), 0.96f * 1.006f, 1e-5);
  // Catchers are rated down; the floor holds at 0.8.
  Teams.PosCode[6][2] = 2;
  Teams.PlayPos[1][6][2] = 2;
  Teams.DatFldW[6][2] = 700;
  EXPECT_FLOAT_EQ(FieldRating(6), 0.8f);
}

TEST(Ratings, FieldRatingWithoutListingUsesOriginalPosition) {
  SetUpMatchUp();
  Teams.DatFldW[5][2] = 960;
  Teams.PosCode[5][2] = 5;
  Teams.OrigPos[5][2] = 6;  // a shortstop can play third
  EXPECT_NEAR(FieldRating(5), 0.96f * 1.008f, 1e-5);
  Teams.OrigPos[5][2] = 4;  // a second baseman cannot
  EXPECT_NEAR(FieldRating(5), 0.96f * 1.008f * 0.75f, 1e-5);
}

TEST(Ratings, FieldRatingNeverNaNForAPositionWithoutChances) {
  SetUpMatchUp();
  Teams.ErrData[2] = TrueVal;
  Teams.PosCode[1][2] = 10;  // the DH: no fielding chances, no listing
  Teams.DatG[1][2] = 0;
  Teams.DatFldW[1][2] = 0;
  float none = FieldRating(1);
  Teams.DatFldW[1][2] = 3;
  float some = FieldRating(1);
  EXPECT_FALSE(std::isnan(none));
  EXPECT_FALSE(std::isnan(some));
  EXPECT_GE(none, 0.59f);
  EXPECT_GE(some, 0.59f);
}

// A fielder's rating is kept from call to call; it must be worked out again as soon as anything
// it rests on changes: a substitution in his slot, a move to another position, another fielding
// line, a listed position or its games.
TEST(Ratings, FieldRatingFollowsEveryChangeOfTheFielder) {
  struct Case {
    const char* name;
    void (*change)();
  } cases[] = {
      {"moved to third", [] { Teams.PosCode[6][2] = 5; }},
      {"another fielding line", [] { Teams.DatFldW[6][2] = 930; }},
      {"first listing", [] { Teams.PlayPos[1][6][2] = 8; }},
      {"games at the first listing", [] { Teams.PlayPosG[1][6][2] = 10; }},
      {"second listing", [] { Teams.PlayPos[2][6][2] = 9; }},
      {"games at the second listing", [] { Teams.PlayPosG[2][6][2] = 5; }},
      {"third listing", [] { Teams.PlayPos[3][6][2] = 3; }},
      {"third listing without games", [] { Teams.PlayPosG[3][6][2] = 0; }},
      {"a fourth listing", [] {
         Teams.PlayPos[4][6][2] = 7;
         Teams.PlayPosG[4][6][2] = 40;
       }},
      {"a substitute takes the slot", [] { SwitchPlayers(6, 20, 2); }},
  };
  for (const Case& c : cases) {
    SetUpMatchUp();
    Sit.id = 2;
    Teams.ErrData[2] = FalseVal;
    const int32_t listed[][2] = {{6, 100}, {4, 50}, {5, 20}, {0, 0}};
    for (int32_t k = 1; k <= 4; ++k) {
      Teams.PlayPos[k][6][2] = listed[k - 1][0];
      Teams.PlayPosG[k][6][2] = listed[k - 1][1];
      Teams.PlayPos[k][20][2] = k == 1 ? 6 : 0;
      Teams.PlayPosG[k][20][2] = k == 1 ? 140 : 0;
    }
    Teams.PosCode[6][2] = 6;
    Teams.DatFldW[6][2] = 960;
    Teams.PosCode[20][2] = 6;
    Teams.DatFldW[20][2] = 975;
    const float before = FieldRating(6);
    c.change();
    EXPECT_NE(FieldRating(6), before) << c.name;
  }
}

TEST(Ratings, FieldRatingMixMovesTowardTheCurrentPosition) {
  SetUpMatchUp();
  Teams.PosCode[6][2] = 5;
  Teams.PlayPos[1][6][2] = 6;
  Teams.PlayPosG[1][6][2] = 100;
  // One listed position: the percentage is kept.
  EXPECT_FLOAT_EQ(FieldRatingMix(6, 0.97f, 1.0f), 0.97f);
  Teams.PlayPos[2][6][2] = 4;
  Teams.PlayPosG[2][6][2] = 50;
  // A league-average man at his usual spots is league-average at third.
  float s1 = 4.8f * 100 * 0.967f + 5.7f * 50 * 0.981f, s2 = 4.8f * 100 + 5.7f * 50;
  EXPECT_NEAR(FieldRatingMix(6, s1 / s2, 1.0f), 0.953f, 1e-4);
  // The weight cancels out.
  EXPECT_NEAR(FieldRatingMix(6, 0.98f, 1.0f), FieldRatingMix(6, 0.98f, 1.3f), 1e-6);
}

TEST(Ratings, PitcherStaminaAllowances) {
  SetUpMatchUp();
  Cfg.DeadballAdj = "N";
  TeamTables& t = Teams;
  // 30 games, 29 starts, brought in as a reliever.
  t.DatG[12][2] = 30;
  t.PlayPosG[1][12][2] = 29;
  t.DatAbIp[12][2] = 200;
  t.DatSO[12][2] = 150;
  t.DatBB[12][2] = 60;
  t.DatH[12][2] = 190;
  Tally.np[2] = 2;
  EXPECT_EQ(PitcherStamina(12, 2), 70);
  // As the first pitcher his start pitches are split out: clamped to 64..125.
  Tally.np[2] = 1;
  int starter = PitcherStamina(12, 2);
  EXPECT_GE(starter, 64);
  EXPECT_LE(starter, 125);
  // Only relief: season pitches per game, at least 15.
  t.PlayPosG[1][12][2] = 0;
  t.DatG[12][2] = 60;
  t.DatAbIp[12][2] = 70;
  t.DatSO[12][2] = 60;
  t.DatBB[12][2] = 25;
  t.DatH[12][2] = 60;
  // Season pitches 300 + 132.5 + 3.4 x (2 + 60) + 3.3 x 150 = 1138, over 60 games.
  EXPECT_EQ(PitcherStamina(12, 2), 19);
  t.DatG[12][2] = 1000;
  EXPECT_EQ(PitcherStamina(12, 2), 15);
  // No games in the team file.
  t.DatG[12][2] = 0;
  EXPECT_EQ(PitcherStamina(12, 2), 115);
  // A dead-ball staff goes longer.
  Cfg.DeadballAdj = "Y";
  t.StaffGperGS[2] = 1.5f;
  EXPECT_EQ(PitcherStamina(12, 2), 132);  // 115 x 1.15
}

TEST(Ratings, ArmFactorRanges) {
  SetUpMatchUp();
  Tally.np[2] = 1;
  // The starter's bell: lowest at the ends of the draw, highest in the middle.
  for (float r : {0.0f, 0.25f, 0.5f, 0.999f}) {
    ScriptDraws({r});
    ArmFactor(2);
    EXPECT_GE(Sit.ArmToday[2], 0.86f) << r;
    EXPECT_LE(Sit.ArmToday[2], 1.95f) << r;
  }
  ScriptDraws({0.5f});
  ArmFactor(2);
  EXPECT_NEAR(Sit.ArmToday[2], 1.0f / (0.205f * std::sqrt(2.0f * 3.14159f)), 1e-4);
  // A reliever in the ninth: 0.8 .. 1.4.
  Tally.np[2] = 3;
  Sit.Inning = 9;
  ScriptDraws({0.0f});
  ArmFactor(2);
  EXPECT_FLOAT_EQ(Sit.ArmToday[2], 0.8f);
  ScriptDraws({0.9999f});
  ArmFactor(2);
  EXPECT_FLOAT_EQ(Sit.ArmToday[2], 1.4f);
  // Before the sixth: 1.0 .. 2.0.
  Sit.Inning = 3;
  ScriptDraws({0.9999f});
  ArmFactor(2);
  EXPECT_FLOAT_EQ(Sit.ArmToday[2], 2.0f);
}
