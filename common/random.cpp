// The random source: a 64-bit Mersenne Twister (fully specified by the C++ standard, so a
// seed yields the same sequence on every machine), with the uniform made from its raw bits.
#include "common/random.h"

#include <deque>
#include <random>

namespace {
std::mt19937_64 engine{20261221};
uint64_t draws = 0;
std::deque<float> scripted;  // values queued by ScriptDraws, used before the engine
}  // namespace

float RND() {
  ++draws;
  if (!scripted.empty()) {
    float v = scripted.front();
    scripted.pop_front();
    return v;
  }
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
  scripted.clear();
}

void ScriptDraws(std::vector<float> values) { scripted.assign(values.begin(), values.end()); }

uint64_t RandomDraws() { return draws; }
