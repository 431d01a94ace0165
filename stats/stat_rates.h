// The derived figures of the statistics report and the player card: batting rates (with the
// lines against right- and left-handed pitchers), pitching rates, the fielding percentage and
// runs created per 27 outs. Every rate is single precision, as the game computes it.
#pragma once
#include <cstdint>

// Runs created per 27 outs; 0 without a plate appearance or without an out, at most 99.99.
float RunsCreated(int32_t ab, int32_t h, int32_t doubles, int32_t triples, int32_t hr, int32_t bb, int32_t hbp,
                  int32_t sh, int32_t sf, int32_t sb, int32_t cs, int32_t gidp);

// A batter's counts, or the sums of a team, a league or the "[Other]" batters.
struct BattingCounts {
  int32_t AB = 0, R = 0, H = 0, Doubles = 0, Triples = 0, HR = 0, RBI = 0, BB = 0, SO = 0, SB = 0, CS = 0,
          E = 0, HBP = 0, GIDP = 0, SF = 0, SH = 0;
  void Add(const BattingCounts& other);
};

struct BattingRates {
  int32_t TB = 0;
  float Avg = 0, Slg = 0, HRRate = 0, OB = 0, OPS = 0, SBPct = 0, TAvg = 0, RC27 = 0;
};
BattingRates BattingRatesOf(const BattingCounts& c);

// The counts of one split line (against right- or left-handed pitchers) and the batter's totals
// of at-bats and hit-by-pitch, which give the split its share of the hit-by-pitch.
struct SplitCounts {
  int32_t AB = 0, H = 0, Doubles = 0, Triples = 0, HR = 0, BB = 0, SO = 0;
};
struct SplitRates {
  int32_t TB = 0, HBP = 0;
  float Avg = 0, Slg = 0, HRRate = 0, OB = 0, OPS = 0;
};
SplitRates SplitRatesOf(const SplitCounts& s, int32_t totalAB, int32_t totalHBP);

// A pitcher's counts, or a team's or league's sums.
struct PitchingCounts {
  int32_t CG = 0, ShO = 0, IPWhole = 0, IPThirds = 0, R = 0, ER = 0, H = 0, Doubles = 0, Triples = 0, HR = 0,
          BB = 0, SO = 0, W = 0, L = 0, SV = 0, BS = 0, HBP = 0, BF = 0;
  void Add(const PitchingCounts& other);
};
struct PitchingRates {
  float IP = 0;   // after the floor: 0.1 for a pitcher, 0.33 for totals of no innings
  float ShownIP = 0;  // what a pitcher's line shows (0 below 0.3)
  float ERA = 0, SO9 = 0, OppAvg = 0, OppSlg = 0, OppOB = 0, OppOPS = 0;
  int32_t TB = 0;
};
// totals: the team's or league's sums (an innings count of exactly 0 taken as 0.33) rather than
// one pitcher's (below 0.1 taken as 0.1).
PitchingRates PitchingRatesOf(const PitchingCounts& c, bool totals);

// (PO + A) / (PO + A + E); 1 without a chance.
float FieldingPct(int32_t putouts, int32_t assists, int32_t errors);
