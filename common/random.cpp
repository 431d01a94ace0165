// The random source: a 64-bit Mersenne Twister (fully specified by the C++ standard, so a
// seed yields the same sequence on every machine), with the uniform made from its raw bits.
#include "common/random.h"

#include <random>

namespace {
std::mt19937_64 engine{20261221};
uint64_t draws = 0;
}  // namespace

float RND() {
  ++draws;
  uint64_t bits = engine() >> 40;                       // 24 bits: exact in a float
  return static_cast<float>(bits) * (1.0f / 16777216.0f);  // [0, 1)
}

int32_t RandInt(int32_t n) {
  if (n < 1) n = 1;
  int32_t k = static_cast<int32_t>(RND() * static_cast<float>(n)) + 1;
  return k > n ? n : k;
}

void SeedRandom(uint64_t seed) {
  engine.seed(seed);
  draws = 0;
}

uint64_t RandomDraws() { return draws; }
