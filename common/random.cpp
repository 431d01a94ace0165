// The random source: a 64-bit Mersenne Twister (the standard library's mt19937_64, fully
// specified by the C++ standard, so a seed yields the same sequence on every machine), with the
// uniform made from its raw bits. The engine is written out here so that a whole block of its
// output is made and turned into uniforms in one pass; the values come out in its own order.
#include "common/random.h"

#include <deque>

namespace random_detail {
Block block;
}  // namespace random_detail

namespace {

using random_detail::block;
using random_detail::kBlockSize;

// The 64-bit Mersenne Twister's state and constants: the standard's mt19937_64.
constexpr uint32_t kShift = 156;  // m
constexpr uint64_t kMatrix = 0xb5026f5aa96619e9ull;
constexpr uint64_t kUpperBits = ~0ull << 31, kLowerBits = ~kUpperBits;
static_assert(kBlockSize == 312, "a block is one turn of the engine's state");
struct EngineState {
  uint64_t word[kBlockSize];
  constexpr explicit EngineState(uint64_t seed) : word{} { Seed(seed); }
  constexpr void Seed(uint64_t seed) {
    word[0] = seed;
    for (uint32_t i = 1; i < kBlockSize; ++i) word[i] = 6364136223846793005ull * (word[i - 1] ^ (word[i - 1] >> 62)) + i;
  }
};
constinit EngineState engine{20261221};

uint64_t Twisted(uint64_t upper, uint64_t lower, uint64_t shifted) {
  const uint64_t y = (upper & kUpperBits) | (lower & kLowerBits);
  return shifted ^ (y >> 1) ^ ((0 - (y & 1)) & kMatrix);
}

// The next turn of the whole state, as the engine makes it after its 312th output.
// Always inlined, so that it is built with the block fill for each instruction set.
[[gnu::always_inline]] inline void Twist() {
  uint64_t* w = engine.word;
  uint32_t k = 0;
  for (; k < kBlockSize - kShift; ++k) w[k] = Twisted(w[k], w[k + 1], w[k + kShift]);
  for (; k < kBlockSize - 1; ++k) w[k] = Twisted(w[k], w[k + 1], w[k + kShift - kBlockSize]);
  w[k] = Twisted(w[k], w[0], w[kShift - 1]);
}

uint64_t Tempered(uint64_t y) {
  y ^= (y >> 29) & 0x5555555555555555ull;
  y ^= (y << 17) & 0x71d67fffeda60000ull;
  y ^= (y << 37) & 0xfff7eee000000000ull;
  return y ^ (y >> 43);
}

// Draws taken from the blocks filled before the current one, and scripted values handed out.
uint64_t drawsBefore = 0;
bool blockFilled = false;  // the current block holds engine values (false right after a seed)
std::deque<float> scripted;  // values queued by ScriptDraws, used before the engine
bool scripting = false;      // the block is closed for scripted values
uint32_t openNext = 0;       // the block's next value while it is closed

float Uniform(uint64_t raw) {
  const auto bits = static_cast<int32_t>(raw >> 40);      // 24 bits: exact in a float
  return static_cast<float>(bits) * (1.0f / 16777216.0f);  // [0, 1)
}

// Built twice, for processors with and without the wider vector unit, and chosen when the
// program loads: the same integer steps either way, so the values do not depend on the machine.
__attribute__((target_clones("avx2", "default"))) void FillBlock() {
  if (blockFilled) drawsBefore += kBlockSize;
  Twist();
  for (uint32_t i = 0; i < kBlockSize; ++i) block.value[i] = Uniform(Tempered(engine.word[i]));
  block.next = 0;
  blockFilled = true;
}

}  // namespace

float random_detail::SlowDraw() {
  if (scripting) {
    float v = scripted.front();
    scripted.pop_front();
    ++drawsBefore;
    if (scripted.empty()) {
      scripting = false;
      block.next = openNext;
    }
    return v;
  }
  FillBlock();
  return block.value[block.next++];
}

void SeedRandom(uint64_t seed) {
  engine.Seed(seed);
  drawsBefore = 0;
  blockFilled = false;
  block.next = kBlockSize;
  scripted.clear();
  scripting = false;
}

void ScriptDraws(std::vector<float> values) {
  scripted.assign(values.begin(), values.end());
  if (!scripting && !scripted.empty()) {
    openNext = block.next;
    block.next = kBlockSize;
    scripting = true;
  } else if (scripting && scripted.empty()) {
    block.next = openNext;
    scripting = false;
  }
}

uint64_t RandomDraws() {
  const uint32_t used = scripting ? openNext : block.next;
  return drawsBefore + (blockFilled ? used : 0);
}
