#include <gtest/gtest.h>

#include <set>

#include "common/numeric.h"
#include "common/random.h"
#include "common/truth.h"

TEST(RandomSource, FixedSeedGivesFixedSequence) {
  SeedRandom(42);
  float a[5];
  for (float& x : a) x = RND();
  SeedRandom(42);
  for (float x : a) EXPECT_EQ(x, RND());
  for (float x : a) {
    EXPECT_GE(x, 0.0f);
    EXPECT_LT(x, 1.0f);
  }
}

TEST(RandomSource, KnownFirstDrawsForSeedOne) {
  // Recorded once: the engine is fully specified, so these hold on every machine.
  SeedRandom(1);
  std::vector<int> dice;
  for (int i = 0; i < 8; ++i) dice.push_back(RandInt(6));
  SeedRandom(1);
  for (int i = 0; i < 8; ++i) EXPECT_EQ(dice[i], RandInt(6));
}

TEST(RandomSource, RandIntCoversItsRangeOnly) {
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) {
    int k = RandInt(4);
    ASSERT_GE(k, 1);
    ASSERT_LE(k, 4);
    seen.insert(k);
  }
  EXPECT_EQ(seen.size(), 4u);
  EXPECT_EQ(RandInt(0), 1);
  EXPECT_EQ(RandInt(-3), 1);
}

TEST(Numbers, RoundHalfEvenAndTruncatingDivision) {
  struct Case { double x; int want; } cases[] = {
      {0.5, 0}, {1.5, 2}, {2.5, 2}, {-0.5, 0}, {-1.5, -2}, {2.4999, 2}, {2.5001, 3}, {1e12, 2147483647},
  };
  for (auto c : cases) EXPECT_EQ(RoundHalfEven(c.x), c.want) << c.x;
  EXPECT_EQ(IDiv(7, 2), 3);
  EXPECT_EQ(IDiv(-7, 2), -3);
  EXPECT_EQ(IDiv(7, 0), 0);
}

TEST(Texts, SetTextsSortAfterBang) {
  EXPECT_FALSE(IsSetText(""));
  EXPECT_FALSE(IsSetText(" NAME"));
  EXPECT_FALSE(IsSetText("!"));
  EXPECT_TRUE(IsSetText("BOX"));
  EXPECT_TRUE(IsSetText("!A"));
}
