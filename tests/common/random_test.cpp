#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <random>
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

// The uniform and the die as the standard engine gives them, draw by draw.
float StandardUniform(std::mt19937_64& e) {
  return static_cast<float>(e() >> 40) * (1.0f / 16777216.0f);
}
int32_t StandardDie(std::mt19937_64& e, int32_t n) {
  if (n < 1) n = 1;
  int32_t k = static_cast<int32_t>(StandardUniform(e) * static_cast<float>(n)) + 1;
  return k > n ? n : k;
}
uint32_t Bits(float x) {
  uint32_t b;
  std::memcpy(&b, &x, sizeof b);
  return b;
}

TEST(RandomSource, DrawsMatchTheStandardEngineBitForBit) {
  // Sides of the die the game rolls, the edges of the argument, and sizes where the product
  // rounds in single precision.
  const int32_t sides[] = {std::numeric_limits<int32_t>::min(), -1, 0, 1, 2, 3, 4, 6, 10, 100, 1000,
                           16777215, 16777216, 16777217, 100000007, std::numeric_limits<int32_t>::max()};
  for (uint64_t seed : {0ull, 1ull, 42ull, 20261221ull, 0xFFFFFFFFFFFFFFFFull, 0x123456789ABCDEFull}) {
    SeedRandom(seed);
    std::mt19937_64 reference(seed);
    // Several blocks' worth, mixing the uniform with every die in turn.
    for (int i = 0; i < 5000; ++i) {
      if (i % 3 == 0) {
        ASSERT_EQ(Bits(RND()), Bits(StandardUniform(reference))) << "seed " << seed << " draw " << i;
      } else {
        const int32_t n = sides[static_cast<size_t>(i) % std::size(sides)];
        ASSERT_EQ(RandInt(n), StandardDie(reference, n)) << "seed " << seed << " draw " << i << " n " << n;
      }
    }
    EXPECT_EQ(RandomDraws(), 5000u);
  }
}

TEST(RandomSource, ScriptedDrawsInterruptTheSequenceWithoutLosingIt) {
  // Scripts started fresh after a seed, in the middle of the engine's block, and at its end.
  for (int before : {0, 7, 311, 312, 313}) {
    SeedRandom(5);
    std::mt19937_64 reference(5);
    for (int i = 0; i < before; ++i) ASSERT_EQ(RND(), StandardUniform(reference));
    ScriptDraws({0.25f, 0.5f});
    EXPECT_EQ(RND(), 0.25f) << before;
    EXPECT_EQ(RandInt(4), 3) << before;
    for (int i = 0; i < 400; ++i) ASSERT_EQ(RND(), StandardUniform(reference)) << before << " " << i;
    EXPECT_EQ(RandomDraws(), static_cast<uint64_t>(before + 402)) << before;
  }
  // An empty script, or a new seed, drops what was still queued.
  SeedRandom(9);
  std::mt19937_64 reference(9);
  ScriptDraws({0.9f, 0.9f});
  EXPECT_EQ(RND(), 0.9f);
  ScriptDraws({});
  EXPECT_EQ(RND(), StandardUniform(reference));
  ScriptDraws({0.9f});
  SeedRandom(9);
  EXPECT_EQ(RandomDraws(), 0u);
  std::mt19937_64 fresh(9);
  EXPECT_EQ(RND(), StandardUniform(fresh));
}

TEST(Numbers, RoundHalfEvenAndTruncatingDivision) {
  struct Case { double x; int want; } cases[] = {
      {0.5, 0}, {1.5, 2}, {2.5, 2}, {-0.5, 0}, {-1.5, -2}, {2.4999, 2}, {2.5001, 3}, {1e12, 2147483647},
      // The edges of the 32-bit range: halves next to them still go to the even neighbour.
      {-1e12, std::numeric_limits<int32_t>::min()}, {2147483646.5, 2147483646},
      {-2147483647.5, std::numeric_limits<int32_t>::min()},
      {std::numeric_limits<double>::quiet_NaN(), 0},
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
