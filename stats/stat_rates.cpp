// The rate formulas of the statistics report and the player card, and runs created per 27
// outs. All in single precision; the constants 0.26, 0.52 and 99.99 are single-precision too.
#include "stats/stat_rates.h"

#include "common/numeric.h"

namespace {

float Ratio(int32_t top, int32_t bottom) { return static_cast<float>(top) / static_cast<float>(bottom); }

int32_t TotalBases(int32_t h, int32_t doubles, int32_t triples, int32_t hr) {
  return h + doubles + 2 * triples + 3 * hr;
}

}  // namespace

float RunsCreated(int32_t ab, int32_t h, int32_t doubles, int32_t triples, int32_t hr, int32_t bb, int32_t hbp,
                  int32_t sh, int32_t sf, int32_t sb, int32_t cs, int32_t gidp) {
  const int32_t chances = ab + bb + hbp + sh + sf;
  if (chances == 0) return 0.0f;
  const float tb = static_cast<float>(TotalBases(h, doubles, triples, hr));
  const float advance = tb + 0.26f * static_cast<float>(bb + hbp) + 0.52f * static_cast<float>(sh + sf + sb);
  const float onBase = static_cast<float>(h + bb + hbp - cs - gidp);
  const float runs = onBase * advance / static_cast<float>(chances);
  const int32_t outs = ab - h + cs + sh + sf + gidp;
  const float perGame = outs > 0 ? 27.0f * runs / static_cast<float>(outs) : 0.0f;
  // More runs than outs on base (caught stealing and double plays) give a negative figure,
  // which is shown as it is.
  return perGame > 99.99f ? 99.99f : perGame;
}

void BattingCounts::Add(const BattingCounts& o) {
  AB += o.AB;
  R += o.R;
  H += o.H;
  Doubles += o.Doubles;
  Triples += o.Triples;
  HR += o.HR;
  RBI += o.RBI;
  BB += o.BB;
  SO += o.SO;
  SB += o.SB;
  CS += o.CS;
  E += o.E;
  HBP += o.HBP;
  GIDP += o.GIDP;
  SF += o.SF;
  SH += o.SH;
}

BattingRates BattingRatesOf(const BattingCounts& c) {
  BattingRates r;
  r.TB = TotalBases(c.H, c.Doubles, c.Triples, c.HR);
  if (c.AB != 0) r.Avg = Ratio(c.H, c.AB);
  if (c.AB >= 1) {
    r.Slg = Ratio(r.TB, c.AB);
    r.HRRate = 100.0f * Ratio(c.HR, c.AB);
    r.OB = Ratio(c.H + c.BB + c.HBP, c.AB + c.BB + c.HBP);
  }
  r.OPS = r.Slg + r.OB;
  if (c.SB != 0) r.SBPct = 100.0f * Ratio(c.SB, c.SB + c.CS);
  const int32_t outsMade = c.AB - c.H + c.CS;
  if (outsMade >= 1) r.TAvg = Ratio(r.TB + c.BB + c.HBP + c.SB, outsMade);
  r.RC27 = RunsCreated(c.AB, c.H, c.Doubles, c.Triples, c.HR, c.BB, c.HBP, c.SH, c.SF, c.SB, c.CS, c.GIDP);
  return r;
}

SplitRates SplitRatesOf(const SplitCounts& s, int32_t totalAB, int32_t totalHBP) {
  SplitRates r;
  r.TB = TotalBases(s.H, s.Doubles, s.Triples, s.HR);
  if (s.AB != 0) r.Avg = Ratio(s.H, s.AB);
  if (s.AB >= 1) {
    r.Slg = Ratio(r.TB, s.AB);
    r.HRRate = 100.0f * Ratio(s.HR, s.AB);
  }
  // The record keeps no split of the hit-by-pitch: each side gets its share of the at-bats.
  if (totalHBP > 0 && totalAB > 0)
    r.HBP = RoundHalfEven(static_cast<double>(static_cast<float>(totalHBP) * Ratio(s.AB, totalAB)));
  const int32_t chances = s.AB + s.BB + r.HBP;
  if (totalAB >= 1 && chances != 0) r.OB = Ratio(s.H + s.BB + r.HBP, chances);
  r.OPS = r.Slg + r.OB;
  return r;
}

void PitchingCounts::Add(const PitchingCounts& o) {
  CG += o.CG;
  ShO += o.ShO;
  IPWhole += o.IPWhole;
  IPThirds += o.IPThirds;
  R += o.R;
  ER += o.ER;
  H += o.H;
  Doubles += o.Doubles;
  Triples += o.Triples;
  HR += o.HR;
  BB += o.BB;
  SO += o.SO;
  W += o.W;
  L += o.L;
  SV += o.SV;
  BS += o.BS;
  HBP += o.HBP;
  BF += o.BF;
}

PitchingRates PitchingRatesOf(const PitchingCounts& c, bool totals) {
  PitchingRates r;
  float ip = static_cast<float>(c.IPWhole) + static_cast<float>(c.IPThirds) / 3.0f;
  if (totals) {
    if (ip == 0.0f) ip = 0.33f;
  } else if (ip < 0.1f) {
    ip = 0.1f;
  }
  r.IP = ip;
  r.ShownIP = ip < 0.3f ? 0.0f : ip;
  r.ERA = static_cast<float>(c.ER) / ip * 9.0f;
  if (r.ERA > 99.99f) r.ERA = 99.99f;
  r.SO9 = static_cast<float>(c.SO) / (ip / 9.0f);
  r.TB = TotalBases(c.H, c.Doubles, c.Triples, c.HR);
  const int32_t oppAB = c.BF - c.BB - c.HBP;
  if (oppAB >= 1) {
    r.OppAvg = Ratio(c.H, oppAB);
    r.OppSlg = Ratio(r.TB, oppAB);
  }
  if (c.BF >= 1) r.OppOB = Ratio(c.H + c.BB + c.HBP, c.BF);
  r.OppOPS = r.OppSlg + r.OppOB;
  return r;
}

float FieldingPct(int32_t putouts, int32_t assists, int32_t errors) {
  const int32_t chances = putouts + assists + errors;
  return chances < 1 ? 1.0f : Ratio(putouts + assists, chances);
}
