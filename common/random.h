// The program's one random source. Every die of the play engine, the managers and the sound
// effects goes through RND and RandInt, so a seed replays a whole run exactly.
#pragma once
#include <cstdint>
#include <vector>

// Uniform real in [0, 1), single precision, built from the top 24 bits of the engine's output.
float RND();
// A whole number from 1 to n (n < 1 gives 1).
int32_t RandInt(int32_t n);
// Restart the sequence from a seed.
void SeedRandom(uint64_t seed);
// The number of draws since the last seed (replay checks and diagnostics).
uint64_t RandomDraws();
// Test hook: the next RND() calls return these values in order (RandInt draws from them too),
// after which the engine resumes its own sequence. Seeding drops any values not yet used.
void ScriptDraws(std::vector<float> draws);
