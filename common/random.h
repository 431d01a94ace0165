// The program's one random source. Every die of the play engine, the managers and the sound
// effects goes through RND and RandInt, so a seed replays a whole run exactly.
#pragma once
#include <cstdint>
#include <vector>

namespace random_detail {
// The engine's output is turned into uniforms a block at a time, so that a draw, taken a few
// thousand times a game, is an inline read. While scripted values wait the block is closed
// (next == end) and every draw takes the slow path.
constexpr uint32_t kBlockSize = 312;
struct Block {
  float value[kBlockSize]{};
  const float* next = value + kBlockSize;       // the next unused value
  const float* const end = value + kBlockSize;  // kept in place, so a draw compares with it there
};
extern Block block;
// The draw when the block is used up or closed: the next scripted value, or a fresh block.
float SlowDraw();
}  // namespace random_detail

// Uniform real in [0, 1), single precision, built from the top 24 bits of the engine's output.
inline float RND() {
  random_detail::Block& b = random_detail::block;
  if (b.next < b.end) return *b.next++;
  return random_detail::SlowDraw();
}

// A whole number from 1 to n (n < 1 gives 1).
inline int32_t RandInt(int32_t n) {
  if (n < 1) n = 1;
  int32_t k = static_cast<int32_t>(RND() * static_cast<float>(n)) + 1;
  return k > n ? n : k;
}

// Restart the sequence from a seed.
void SeedRandom(uint64_t seed);
// The number of draws since the last seed (replay checks and diagnostics).
uint64_t RandomDraws();
// Test hook: the next RND() calls return these values in order (RandInt draws from them too),
// after which the engine resumes its own sequence. Seeding drops any values not yet used.
void ScriptDraws(std::vector<float> draws);
