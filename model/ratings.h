// Player ratings: a pitcher's estimated batters faced, a league's weighted bases, the share of
// walks that are intentional, a fielder's fielding percentage at his current position, a
// pitcher's pitch allowance and a new pitcher's effectiveness for the day. All reals are single
// precision, as the game computes them; rounding is half to even.
#pragma once
#include <cstdint>
#include <string>

// Fielding chances per game at each position code (1 P .. 9 RF, 10 DH); entry 0 unused.
inline constexpr float PosFactor[11] = {0.0f, 1.0f, 1.0f, 2.2f, 5.7f, 2.9f, 4.8f, 1.85f, 2.45f, 1.85f, 0.0f};
// League-average fielding percentage at each position code; entry 0 unused.
inline constexpr float PosFldPct[11] = {0.0f,   0.952f, 0.990f, 0.993f, 0.981f, 0.953f,
                                        0.967f, 0.977f, 0.984f, 0.981f, 0.999f};

// Estimated batters faced: H + BB + 2.959 x IP (SO is not used).
float BattersFaced(int32_t IP, int32_t H, int32_t BB, int32_t SO);
// Total bases plus walks, weighted: singles 1, doubles 1.6, triples 2.2, homers 3, walks 0.7.
float WeightedBases(int32_t H, int32_t D, int32_t T, int32_t HR, int32_t BB);
// Share (0..1) of a league-season's walks that were intentional.
float IBBShare(const std::string& league, const std::string& year);
// Fielding percentage (0.6 .. 0.999; pitchers 0.952) of the fielding team's player in a slot.
float FieldRating(int32_t slot);
// Odds-ratio move of a fielding percentage from the player's usual positions to his current one.
float FieldRatingMix(int32_t slot, float pct, float weight);
// Pitches the pitcher in a slot may throw in this appearance.
int32_t PitcherStamina(int32_t slot, int32_t team);
// Draws the effectiveness of the team's new pitcher for this game into ArmToday[team].
void ArmFactor(int32_t team);
