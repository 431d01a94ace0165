// Player ratings: a pitcher's estimated batters faced, a league's weighted bases, the share of
// walks that are intentional, a fielder's fielding percentage at his current position, a
// pitcher's pitch allowance and a new pitcher's effectiveness for the day. All reals are single
// precision, as the game computes them; rounding is half to even.
#pragma once
#include <bit>
#include <cstdint>
#include <string>

#include "common/settings.h"
#include "common/tallies.h"
#include "common/team_tables.h"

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

// The last stamina worked out for each pitcher, with what it was worked out from: asked many
// times a game with the same figures. The figures are kept as they are compared: his season
// line, the number of pitchers his team has used (the first is the starter), the dead-ball
// setting's length and first letter, and the staff's appearances per start as its bits (the
// same bits give the same stamina).
struct KeptStamina {
  int32_t gs = 0, g = 0, ip = 0, h = 0, bb = 0, so = 0;
  int32_t pitchersUsed = -1;  // no team has used -1 pitchers: an entry never worked out is stale
  uint32_t gPerGsBits = 0;
  uint64_t deadballLength = 0;
  char deadballLetter = 0;
  int32_t stamina = 0;
};
extern KeptStamina StaminaKept[MaxPlayerSlot + 1][3];
// Works the stamina out afresh and keeps it with its figures.
int32_t RefreshStamina(int32_t slot, int32_t team);

// Pitches the pitcher in a slot may throw in this appearance. Inline: asked at every plate
// appearance and out, nearly always with the kept figures.
inline int32_t PitcherStamina(int32_t slot, int32_t team) {
  if (slot < 0 || slot > MaxPlayerSlot || team < 1 || team > 2) return 115;
  const TeamTables& t = Teams;
  const std::string& deadball = Cfg.DeadballAdj;  // an empty text holds its terminating zero
  // Every kept figure is compared with one test at the end.
  const KeptStamina& k = StaminaKept[slot][team];
  const auto differs = [](int32_t kept, int32_t now) { return static_cast<uint32_t>(kept ^ now); };
  const uint32_t changed = differs(k.gs, t.PlayPosG[1][slot][team]) | differs(k.g, t.DatG[slot][team]) |
                           differs(k.ip, t.DatAbIp[slot][team]) | differs(k.h, t.DatH[slot][team]) |
                           differs(k.bb, t.DatBB[slot][team]) | differs(k.so, t.DatSO[slot][team]) |
                           differs(k.pitchersUsed, Tally.np[team]) |
                           (k.gPerGsBits ^ std::bit_cast<uint32_t>(t.StaffGperGS[team])) |
                           differs(k.deadballLetter, deadball[0]);
  if ((changed | (k.deadballLength ^ deadball.size())) == 0) return k.stamina;
  return RefreshStamina(slot, team);
}
// Draws the effectiveness of the team's new pitcher for this game into ArmToday[team].
void ArmFactor(int32_t team);
