// The random source: a 64-bit Mersenne Twister (the standard library's mt19937_64, fully
// specified by the C++ standard, so a seed yields the same sequence on every machine), with the
// uniform made from its raw bits. The engine is written out here so that a whole block of its
// output is made and turned into uniforms in one pass; the values come out in its own order.
#include "common/random.h"

#include <bit>
#include <cstring>
#include <deque>

namespace random_detail {
constinit Block block;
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
  // The state, and after it a copy of the first word once that has turned: the last word's turn
  // reads it, and four side by side are read in one piece.
  uint64_t word[kBlockSize + 1];
  constexpr explicit EngineState(uint64_t seed) : word{} { Seed(seed); }
  constexpr void Seed(uint64_t seed) {
    word[0] = seed;
    for (uint32_t i = 1; i < kBlockSize; ++i) word[i] = 6364136223846793005ull * (word[i - 1] ^ (word[i - 1] >> 62)) + i;
  }
};
constinit EngineState engine{20261221};

// Words four at a time, as one vector; the uniforms eight at a time.
using Words4 [[gnu::vector_size(32)]] = uint64_t;
using Halves8 [[gnu::vector_size(32)]] = uint32_t;
using Ints8 [[gnu::vector_size(32)]] = int32_t;
using Floats8 [[gnu::vector_size(32)]] = float;
static_assert(kBlockSize % 8 == 0 && kShift % 4 == 0, "a block is made eight values at a time");
static_assert(std::endian::native == std::endian::little, "a word's upper half is its second");

// The next turn of words k..k+3 (k a multiple of 4), in the engine's order: each from its own
// upper bits, the lower bits of the word after it and the word kShift on (not yet turned) or,
// past the middle, kShift back (turned already), Far words from k. The turned words are stored
// and handed back.
constexpr int32_t kOn = static_cast<int32_t>(kShift), kBack = -static_cast<int32_t>(kBlockSize - kShift);
template <int32_t Far>
[[gnu::always_inline]] inline void TurnFour(uint32_t k, Words4& turned) {
  uint64_t* const w = engine.word;
  Words4 upper, lower, shifted;
  std::memcpy(&upper, w + k, sizeof upper);
  std::memcpy(&lower, w + k + 1, sizeof lower);
  std::memcpy(&shifted, w + k + Far, sizeof shifted);
  const Words4 y = (upper & kUpperBits) | (lower & kLowerBits);
  turned = shifted ^ (y >> 1) ^ ((Words4{} - (y & 1)) & kMatrix);
  std::memcpy(w + k, &turned, sizeof turned);
}

// The engine's tempering of four words, all but its last step: that one, y ^ (y >> 43),
// changes only bits 0..20, and a uniform is made from bits 40..63 alone.
[[gnu::always_inline]] inline void TemperTop(Words4& y) {
  y ^= (y >> 29) & 0x5555555555555555ull;
  y ^= (y << 17) & 0x71d67fffeda60000ull;
  y ^= (y << 37) & 0xfff7eee000000000ull;
}

// Words k..k+7 turned and made into uniforms: the top 24 bits of each tempered word (exact in a
// float) times 2^-24, in [0, 1). The top 24 bits are a word's upper half shifted down by 8, so
// the eight upper halves are gathered into one vector and turned into floats together.
template <int32_t FarLow, int32_t FarHigh>
[[gnu::always_inline]] inline void TurnEight(uint32_t k) {
  Words4 low, high;
  TurnFour<FarLow>(k, low);
  TurnFour<FarHigh>(k + 4, high);
  TemperTop(low);
  TemperTop(high);
  const auto lowHalves = reinterpret_cast<Halves8>(low), highHalves = reinterpret_cast<Halves8>(high);
  const Halves8 tops = __builtin_shufflevector(lowHalves, highHalves, 1, 3, 5, 7, 9, 11, 13, 15) >> 8;
  const Floats8 uniforms =
      __builtin_convertvector(reinterpret_cast<Ints8>(tops), Floats8) * (1.0f / 16777216.0f);
  std::memcpy(block.value + k, &uniforms, sizeof uniforms);
}

// Draws taken from the blocks filled before the current one, and scripted values handed out.
uint64_t drawsBefore = 0;
bool blockFilled = false;  // the current block holds engine values (false right after a seed)
std::deque<float> scripted;  // values queued by ScriptDraws, used before the engine
bool scripting = false;      // the block is closed for scripted values
const float* openNext = nullptr;  // the block's next value while it is closed

// Built twice, for processors with and without the wider vector unit, and chosen when the
// program loads: the same integer steps either way, so the values do not depend on the machine.
__attribute__((target_clones("avx2", "default"))) void FillBlock() {
  if (blockFilled) drawsBefore += kBlockSize;
  static_assert(kShift % 8 == 4, "the middle of the state falls inside an eight");
  TurnEight<kOn, kOn>(0);
  engine.word[kBlockSize] = engine.word[0];
  uint32_t k = 8;
  for (; k + 8 <= kShift; k += 8) TurnEight<kOn, kOn>(k);
  TurnEight<kOn, kBack>(k);
  for (k += 8; k < kBlockSize; k += 8) TurnEight<kBack, kBack>(k);
  block.next = block.value;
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
  return *block.next++;
}

void SeedRandom(uint64_t seed) {
  engine.Seed(seed);
  drawsBefore = 0;
  blockFilled = false;
  block.next = block.end;
  scripted.clear();
  scripting = false;
}

void ScriptDraws(std::vector<float> values) {
  scripted.assign(values.begin(), values.end());
  if (!scripting && !scripted.empty()) {
    openNext = block.next;
    block.next = block.end;
    scripting = true;
  } else if (scripting && scripted.empty()) {
    block.next = openNext;
    scripting = false;
  }
}

uint64_t RandomDraws() {
  const auto used = static_cast<uint64_t>((scripting ? openNext : block.next) - block.value);
  return drawsBefore + (blockFilled ? used : 0);
}
