// The rate formulas of the statistics report and the player card, and runs created per 27
// outs. All in single precision; the constants 0.26, 0.52 and 99.99 are single-precision too.
#include "stats/stat_rates.h"

#include "common/numeric.h"

namespace {

// The formulas sum counts in 64 bits: a set whose counts are enormous gives enormous rates, not
// sums that wrapped round.
using Wide = int64_t;

// Does no check of its own: a zero bottom would give infinity or NaN in float division, so the
// callers test their counts before calling.
float Ratio(Wide top, Wide bottom) { return static_cast<float>(top) / static_cast<float>(bottom); }

// h already counts each hit once, so a double adds one more base, a triple two and a home run
// three: 10 hits with 2 doubles, 1 triple and 3 home runs give 10 + 2 + 2 + 9 = 23.
Wide TotalBases(Wide h, Wide doubles, Wide triples, Wide hr) { return h + doubles + 2 * triples + 3 * hr; }

}  // namespace

// Times on base multiplied by bases advanced, over the chances, then scaled to 27 outs. With 500
// AB, 150 H, 30 doubles, 5 triples, 20 HR, 50 BB, 5 HBP, 5 SF, 10 SB, 5 CS and 10 GIDP: 190 on
// base, 272.1 advance and 560 chances give about 92.3 runs, and over 370 outs about 6.74.
float RunsCreated(int32_t ab, int32_t h, int32_t doubles, int32_t triples, int32_t hr, int32_t bb, int32_t hbp,
                  int32_t sh, int32_t sf, int32_t sb, int32_t cs, int32_t gidp) {
  const Wide chances = Wide{ab} + bb + hbp + sh + sf;
  if (chances == 0) return 0.0f;
  const float tb = static_cast<float>(TotalBases(h, doubles, triples, hr));
  const float advance =
      tb + 0.26f * static_cast<float>(Wide{bb} + hbp) + 0.52f * static_cast<float>(Wide{sh} + sf + sb);
  const float onBase = static_cast<float>(Wide{h} + bb + hbp - cs - gidp);
  const float runs = onBase * advance / static_cast<float>(chances);
  const Wide outs = Wide{ab} - h + cs + sh + sf + gidp;
  const float perGame = outs > 0 ? 27.0f * runs / static_cast<float>(outs) : 0.0f;
  // More runs than outs on base (caught stealing and double plays) give a negative figure,
  // which is shown as it is.
  return perGame > 99.99f ? 99.99f : perGame;
}

// Each count is summed by name, so a field added to the struct needs its own line here or team and
// league sums will miss it.
void BattingCounts::Add(const BattingCounts& o) {
  AddCapped(AB, o.AB);
  AddCapped(R, o.R);
  AddCapped(H, o.H);
  AddCapped(Doubles, o.Doubles);
  AddCapped(Triples, o.Triples);
  AddCapped(HR, o.HR);
  AddCapped(RBI, o.RBI);
  AddCapped(BB, o.BB);
  AddCapped(SO, o.SO);
  AddCapped(SB, o.SB);
  AddCapped(CS, o.CS);
  AddCapped(E, o.E);
  AddCapped(HBP, o.HBP);
  AddCapped(GIDP, o.GIDP);
  AddCapped(SF, o.SF);
  AddCapped(SH, o.SH);
}

BattingRates BattingRatesOf(const BattingCounts& c) {
  BattingRates r;
  const Wide tb = TotalBases(c.H, c.Doubles, c.Triples, c.HR);
  r.TB = Capped(tb);
  if (c.AB != 0) r.Avg = Ratio(c.H, c.AB);
  // OB stands inside this test too, so a batter with walks but no at-bat keeps the 0 that
  // BattingRates starts with.
  if (c.AB >= 1) {
    r.Slg = Ratio(tb, c.AB);
    r.HRRate = 100.0f * Ratio(c.HR, c.AB);
    r.OB = Ratio(Wide{c.H} + c.BB + c.HBP, Wide{c.AB} + c.BB + c.HBP);
  }
  r.OPS = r.Slg + r.OB;
  if (c.SB != 0) r.SBPct = 100.0f * Ratio(c.SB, Wide{c.SB} + c.CS);
  const Wide outsMade = Wide{c.AB} - c.H + c.CS;
  if (outsMade >= 1) r.TAvg = Ratio(tb + c.BB + c.HBP + c.SB, outsMade);
  r.RC27 = RunsCreated(c.AB, c.H, c.Doubles, c.Triples, c.HR, c.BB, c.HBP, c.SH, c.SF, c.SB, c.CS, c.GIDP);
  return r;
}

// The hit-by-pitch share must be worked out before OB, which uses it. With 6 in 400 at-bats, a
// side of 100 gets 1.5, rounded to 2, and the side of 300 gets 4.5, rounded to 4.
SplitRates SplitRatesOf(const SplitCounts& s, int32_t totalAB, int32_t totalHBP) {
  SplitRates r;
  const Wide tb = TotalBases(s.H, s.Doubles, s.Triples, s.HR);
  r.TB = Capped(tb);
  if (s.AB != 0) r.Avg = Ratio(s.H, s.AB);
  if (s.AB >= 1) {
    r.Slg = Ratio(tb, s.AB);
    r.HRRate = 100.0f * Ratio(s.HR, s.AB);
  }
  // The record keeps no split of the hit-by-pitch: each side gets its share of the at-bats.
  if (totalHBP > 0 && totalAB > 0)
    r.HBP = RoundHalfEven(static_cast<double>(static_cast<float>(totalHBP) * Ratio(s.AB, totalAB)));
  const Wide chances = Wide{s.AB} + s.BB + r.HBP;
  // The at-bat test is on the batter's total, not this side's, so a side with 2 walks and no
  // at-bats still gets an OB of 1.
  if (totalAB >= 1 && chances != 0) r.OB = Ratio(Wide{s.H} + s.BB + r.HBP, chances);
  r.OPS = r.Slg + r.OB;
  return r;
}

void PitchingCounts::Add(const PitchingCounts& o) {
  AddCapped(CG, o.CG);
  AddCapped(ShO, o.ShO);
  AddCapped(IPWhole, o.IPWhole);
  AddCapped(IPThirds, o.IPThirds);
  AddCapped(R, o.R);
  AddCapped(ER, o.ER);
  AddCapped(H, o.H);
  AddCapped(Doubles, o.Doubles);
  AddCapped(Triples, o.Triples);
  AddCapped(HR, o.HR);
  AddCapped(BB, o.BB);
  AddCapped(SO, o.SO);
  AddCapped(W, o.W);
  AddCapped(L, o.L);
  AddCapped(SV, o.SV);
  AddCapped(BS, o.BS);
  AddCapped(HBP, o.HBP);
  AddCapped(BF, o.BF);
}

PitchingRates PitchingRatesOf(const PitchingCounts& c, bool totals) {
  PitchingRates r;
  // The thirds may exceed 2, as they do in sums that were never carried: 7 thirds simply add 2.33
  // innings.
  float ip = static_cast<float>(c.IPWhole) + static_cast<float>(c.IPThirds) / 3.0f;
  if (totals) {
    if (ip == 0.0f) ip = 0.33f;
  } else if (ip < 0.1f) {
    ip = 0.1f;
  }
  r.IP = ip;
  r.ShownIP = ip < 0.3f ? 0.0f : ip;
  r.ERA = static_cast<float>(c.ER) / ip * 9.0f;
  // The floor on innings can make this huge: 3 earned runs without an out give 3 / 0.1 * 9 = 270,
  // shown as 99.99. SO9 has no such limit.
  if (r.ERA > 99.99f) r.ERA = 99.99f;
  r.SO9 = static_cast<float>(c.SO) / (ip / 9.0f);
  const Wide tb = TotalBases(c.H, c.Doubles, c.Triples, c.HR);
  r.TB = Capped(tb);
  // At-bats against are derived from batters faced less walks and hit batters; sacrifices are not
  // taken out.
  const Wide oppAB = Wide{c.BF} - c.BB - c.HBP;
  if (oppAB >= 1) {
    r.OppAvg = Ratio(c.H, oppAB);
    r.OppSlg = Ratio(tb, oppAB);
  }
  if (c.BF >= 1) r.OppOB = Ratio(Wide{c.H} + c.BB + c.HBP, c.BF);
  r.OppOPS = r.OppSlg + r.OppOB;
  return r;
}

float FieldingPct(int32_t putouts, int32_t assists, int32_t errors) {
  const Wide chances = Wide{putouts} + assists + errors;
  return chances < 1 ? 1.0f : Ratio(Wide{putouts} + assists, chances);
}
