// The plate appearance (see resolver.h): the batter's and pitcher's rates, combined by the
// odds-ratio rule against the league, stacked into six break points and settled by one draw;
// and the direction of a batted ball. The outcome routines live with their own plays (walks
// and extra-base hits, singles, outs and errors). All rates are single precision, as the game
// computes them; every "round" is half to even.
#include "game/resolver.h"

#include <cmath>
#include <bit>
#include <cstdint>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#include <string>

#include "common/display.h"
#include "common/game_state.h"
#include "common/numeric.h"
#include "common/random.h"
#include "common/settings.h"
#include "common/tallies.h"
#include "common/team_tables.h"
#include "common/truth.h"
#include "game/extra_bases.h"
#include "model/messages.h"
#include "model/model.h"
#include "game/outs_fly_balls.h"
#include "model/ratings.h"
#include "game/singles.h"

namespace {

// A probability kept inside 0..1; NaN (from a zero league figure or the like) becomes 0.
float Clamp01(float x) {
  x = x > 0.0f ? x : 0.0f;  // written so that it compiles to one max and one min
  return x < 1.0f ? x : 1.0f;
}

float F(int32_t v) { return static_cast<float>(v); }

// RoundHalfEven of a single-precision sum: a float strictly inside the 32-bit range converts in
// one step (the same rounding as through double, which holds every float exactly); NaN and the
// ends go the long way.
[[gnu::always_inline]] inline int32_t RoundSum(float x) {
#if defined(__SSE2__)
  if (x > -2147483648.0f && x < 2147483648.0f) return _mm_cvtss_si32(_mm_set_ss(x));
#endif
  return RoundHalfEven(x);
}

// Each rate multiplied by m.
template <typename... Rate>
void Scale(float m, Rate&... rate) {
  ((rate *= m), ...);
}

// A setting or hand text that is exactly the one-letter code c.
bool IsCode(const std::string& text, char c) { return text.size() == 1 && text[0] == c; }

// The same for a text upper-cased first (only a-z change, as Upper does).
bool IsUpperCode(const std::string& text, char c) {
  return text.size() == 1 && (text[0] == c || text[0] == c - 'A' + 'a');
}

// Whether text equals other upper-cased, without building the upper-cased copy.
bool EqualsUpper(const std::string& text, const std::string& other) {
  if (text.size() != other.size()) return false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = other[i];
    if (text[i] != (c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c)) return false;
  }
  return true;
}

// Weight of the batter's hit-by-pitch grade by its first character: "A" 5 down to "E" 1, then
// "F" 1/2 .. "I" 1/5; "J" and anything beyond it stay at 1/5.
float HbpWeight(unsigned char first) {
  int32_t code = first >= 'a' && first <= 'z' ? first - 'a' + 'A' : first;
  int32_t g = 74 - code;
  if (g < 1) g = 1;
  g -= 4;
  return g >= 1 ? F(g) : 1.0f / F(2 + std::abs(g));
}

// The first character of a hit-by-pitch grade when the grade counts (it is "A" or above in
// byte order), else 0.
[[gnu::always_inline]] inline unsigned char HbpGradeCode(const std::string& grade) {
  const unsigned char first = grade.empty() ? 0 : static_cast<unsigned char>(grade[0]);
  return first >= 'A' ? first : 0;
}

// A league's offence level for cross-era normalisation: weighted bases per out.
float OffenceLevel(int32_t x) {
  const TeamTables& t = Teams;
  if (t.LgIP[x] == 0) return 0.0f;
  return WeightedBases(t.LgH[x], t.Lg2B[x], t.Lg3B[x], t.LgHR[x], t.LgBB[x]) / (3.0f * F(t.LgIP[x]));
}

// Ratio of two offence levels; 1 (no change) when either league has no figures, so that a
// missing league record never turns the rates infinite.
float LevelRatio(int32_t target, int32_t own) {
  float a = OffenceLevel(target), b = OffenceLevel(own);
  if (!(a > 0.0f) || !(b > 0.0f)) return 1.0f;
  return a / b;
}

// The batter, the pitcher and the two teams name real table entries.
bool SituationValid() {
  const GameSituation& s = Sit;
  return s.it >= 1 && s.it <= 2 && s.id >= 1 && s.id <= 2 && s.it != s.id && s.ip >= 0 &&
         s.ip <= MaxPlayerSlot && s.BatterSlot >= 0 && s.BatterSlot <= MaxPlayerSlot;
}

// The two season lines the matchup weighs: the batter's (slot bs of the batting team) and the
// current pitcher's.
struct SeasonLines {
  int32_t AB, H, D, T, HR, BB;          // batter: at-bats, hits, doubles, triples, HR, walks
  int32_t IP, Hp, Dp, Tp, HRp, BBp, SOp;  // pitcher: innings and what he allowed
};

void ReadSeasonLines(SeasonLines& l) {
  const TeamTables& t = Teams;
  const int32_t it = Sit.it, id = Sit.id, ip = Sit.ip, bs = Sit.BatterSlot;
  l = {t.DatAbIp[bs][it], t.DatH[bs][it],  t.Dat2B[bs][it],  t.Dat3B[bs][it],
       t.DatHR[bs][it],   t.DatBB[bs][it], t.DatAbIp[ip][id], t.DatH[ip][id],
       t.Dat2B[ip][id],   t.Dat3B[ip][id], t.DatHR[ip][id],  t.DatBB[ip][id],
       t.DatSO[ip][id]};
}

// The platoon edge of the batter's hand against the pitcher's (none for a platoon player
// facing the other hand).
[[gnu::always_inline]] inline float HandEdge() {
  const std::string& bat = Teams.Hand[Sit.BatterSlot][Sit.it];  // compared as stored
  const std::string& pit = Teams.Hand[Sit.ip][Sit.id];          // upper-cased in every comparison
  if (IsSetText(Teams.PlatoonCode[Sit.BatterSlot][Sit.it]) && !EqualsUpper(bat, pit)) return 0.0f;
  if (IsCode(bat, 'R')) {
    if (IsUpperCode(pit, 'R')) {
      ++Dbg.DbgRbatRpit;
      return -0.01f;
    }
    ++Dbg.DbgRbatLpit;
    return 0.02f;
  }
  if (IsCode(bat, 'L')) {
    if (IsUpperCode(pit, 'R')) {
      ++Dbg.DbgLbatRpit;
      return 0.009f;
    }
    ++Dbg.DbgLbatLpit;
    return -0.02f;
  }
  return 0.0f;
}

// The tiring pitcher: by his pitch count against his stamina when the team file carries games
// started, else by the outs he has recorded (a starter tires slowly, a reliever faster); and
// one sent in on short rest. Each term is added to A in turn (the sums stay exactly as the game
// has always rounded them).
[[gnu::always_inline]] inline void AddFatigue(float& A) {
  const TeamTables& t = Teams;
  const int32_t id = Sit.id, ip = Sit.ip;
  if (IsTrue(t.HasGSData[id]) && t.DatG[ip][id] != 0 && t.DatAbIp[ip][id] != 0) {
    int32_t stamina = PitcherStamina(ip, id);
    if (stamina < 1) stamina = 1;
    A += 0.175f * F(Tally.PitchCount[id]) / F(stamina) - 0.0965f;
  } else if (Tally.np[id] == 1) {
    A += 0.005f * F(Tally.PitOuts[ip][id]) - 0.05f;
  } else {
    A += 0.01f * F(Tally.PitOuts[ip][id]) - 0.05f;
  }
  if (t.RestDays[ip][id] < 0) A += F(t.RestDays[ip][id]) / -5.0f;
}

// Season catch-up (focusing on, with a statistics set): a player behind his season line is
// pushed back toward it. One draw picks the batter's side (below 0.75) or the pitcher's; the
// batter's home-run lag goes to homeRunFactor, the rest is the change of A.
float SeasonCatchUp(const SeasonLines& l, float& homeRunFactor) {
  const GameSituation& s = Sit;
  const int32_t ip = Sit.ip, id = Sit.id;
  float c1 = 0.0f, c2 = 0.0f, c3 = 0.0f;
  const float v = RND();
  const int32_t simAB = s.CurSimAB;
  if (v < 0.75f) {
    if (simAB > 0 && IDiv(l.AB, 2) < simAB && l.AB != 0) {
      if (s.CurSimH > 0 && l.H > 0) {
        float season = F(l.H) / F(l.AB);
        c1 = (season - F(s.CurSimH) / F(simAB)) / season;
      }
      if (s.CurSimHR > 0 && l.HR > 0) {
        float season = F(l.HR) / F(l.AB);
        homeRunFactor += (season - F(s.CurSimHR) / F(simAB)) / season;
      }
    }
  }
  if (IsTrue(Cfg.BatterOveruse) && simAB != 0 && l.AB < 350 && F(simAB) > 1.5f * F(l.AB)) {
    c2 = 0.5f * (F(l.AB) / F(simAB) - 1.0f);
    if (c2 < -0.25f) c2 = -0.25f;
    if (c2 > 0.25f) c2 = 0.25f;
  }
  if (v >= 0.75f) {
    const float simIP = Teams.SimIP[ip][id];
    const int32_t simH = Teams.SimPitH[ip][id];
    if (l.IP != 0 && F(l.IP) / 2.0f < simIP && simH != 0 && l.Hp != 0) {
      float season = F(l.Hp) / F(l.IP);
      c3 = (season - F(simH) / simIP) / season;
    }
  }
  return c1 + c2 + c3;
}

// The batting-advantage factor A (0..2) and the batter's home-run factor of the season
// catch-up.
[[gnu::always_inline]] inline float BattingAdvantage(float& homeRunFactor) {
  const TeamTables& t = Teams;
  const int32_t it = Sit.it, id = Sit.id;
  float A = 1.0f + HandEdge();
  if (IsCode(Cfg.ParkEffects, 'Y')) A += t.ParkBat[it] + t.ParkPit[id];
  if (Cfg.HomeFieldFactor != 0) {
    // Only the setting's being on matters; the edge is always 0.03, and the visitor's batter
    // loses 0.9444 of it: kept as the game has always played.
    const float h = 0.03f;
    A += it == 2 ? h : -0.9444f * h;
  }
  if (IsTrue(Flags.InfieldTight)) {
    A += 0.12f;
    ++Dbg.DbgTight;
  } else {
    A += -0.002f;
    ++Dbg.DbgNonTight;
  }
  AddFatigue(A);
  homeRunFactor = 1.0f;
  if (IsCode(Cfg.Focusing, 'Y') && IsSetText(Cfg.StatSetName)) {
    SeasonLines l;
    ReadSeasonLines(l);
    A += SeasonCatchUp(l, homeRunFactor);
  }
  if (!(A >= 0.0f)) A = 0.0f;
  if (A > 2.0f) A = 2.0f;
  return A;
}

// Rates per plate appearance of the batter (b..) and per batter faced of the pitcher (p..):
// single, double, triple, home run and unintentional walk; the hit-batter chance q, the
// batter's hit rate and intentional-walk rate, and the league's intentional share f.
struct Rates {
  float b1, bD, bT, bHR, bW;
  float p1, pD, pT, pHR, pW;
  float q;   // hit by pitch
  float hb;  // the batter's hits per plate appearance
  float bI;  // the batter's intentional walks per plate appearance
  float f;   // share of the league's walks that are intentional
};

// The rates with what the hit-batter estimate tallies add per plate appearance: the expected
// hit batters (BF x q) and the plate appearances the rates are per (PA).
struct LineRates {
  Rates r;
  float hbpExpected;
  float PA;
};

LineRates PlateAppearanceRates(const SeasonLines& l, bool dh, float homeRunFactor, float ibbShare) {
  const TeamTables& t = Teams;
  const int32_t it = Sit.it, id = Sit.id, bs = Sit.BatterSlot;
  Rates r{};
  float BF = BattersFaced(l.IP, l.Hp, l.BBp, l.SOp);
  if (BF == 0.0f) BF = 1.0f;  // taken before the hit-batter rate divides by it
  r.q = (dh ? 0.065f : 0.045f) * F(l.BBp) / BF;
  if (const unsigned char grade = HbpGradeCode(t.HbpGrade[bs][it]); grade != 0)
    r.q *= HbpWeight(grade);
  float sac = 0.0f;
  if (t.TeamSpeed[it] > 2.5f)
    sac = 0.017f * t.TeamSpeed[it] - 0.04f;
  else
    sac = dh ? 0.01f : 0.012f;
  float PA = F(l.BB) + F(l.AB) + BF * r.q + sac * F(l.AB);
  if (PA == 0.0f) PA = 1.0f;
  const float hbpExpected = BF * r.q;
  const float hp = F(l.Hp) / BF;

  r.bHR = homeRunFactor * F(l.HR) / PA;
  if (r.bHR < 0.0005f) r.bHR = 0.0005f;
  r.pHR = IsTrue(t.HasPitHR[id]) ? F(l.HRp) / BF : t.LgHRShare[id] * hp;
  if (r.pHR < 0.0005f) r.pHR = 0.0005f;
  r.bT = F(l.T) / PA;
  r.pT = l.Tp > 0 ? F(l.Tp) / BF : t.Lg3BShare[id] * hp;
  if (r.bT < 0.001f) r.bT = 0.001f;
  if (r.pT < 0.001f) r.pT = 0.001f;
  r.bD = F(l.D) / PA;
  r.pD = l.Dp > 0 ? F(l.Dp) / BF : t.Lg2BShare[id] * hp;
  if (r.bD < 0.001f) r.bD = 0.001f;
  if (r.pD < 0.001f) r.pD = 0.001f;
  r.b1 = F(l.H - l.D - l.T - l.HR) / PA;
  r.p1 = hp - (r.pT + r.pD + r.pHR);  // no floor: the odds-ratio step keeps the chance in 0..1

  r.f = ibbShare;
  r.bI = r.f * F(l.BB) / PA;
  r.bW = (1.0f - r.f) * F(l.BB) / PA;
  r.pW = IsTrue(Cfg.IbbRemoved) ? F(l.BBp) / BF : (1.0f - r.f) * F(l.BBp) / BF;
  r.hb = F(l.H) / PA;
  return {r, hbpExpected, PA};
}

// Teams of two leagues of different levels meet halfway between them.
void MeetHalfway(Rates& r) {
  const TeamTables& t = Teams;
  const int32_t it = Sit.it, id = Sit.id;
  if (t.LgLevel[id] == t.LgLevel[it] || t.LgLevel[id] == 0) return;
  float ratio = F(t.LgLevel[it]) / F(t.LgLevel[id]);
  float m = 1.0f + (ratio - 1.0f) / 2.0f;
  Scale(m, r.b1, r.bD, r.bT, r.bHR, r.bW, r.p1, r.pD, r.pT, r.pHR, r.pW);
}

// The normalisation code as one character ('H', 'V', 'B'), 0 for any other text.
[[gnu::always_inline]] inline char NormLetter() {
  const std::string& norm = Cfg.NormCode;
  return norm.size() == 1 ? norm[0] : '\0';
}

// Whether cross-era normalisation scales anything at all.
[[gnu::always_inline]] inline bool Normalising() {
  const char n = NormLetter();
  return n == 'H' || n == 'V' || n == 'B' || Teams.NormHRRate > 0.0f;
}

// Cross-era normalisation: the batter's rates, then the pitcher's, scaled to the other side's
// league (or to the normalisation league when one is set), as the normalisation code asks.
void NormaliseEras(Rates& r, const SeasonLines& l) {
  const int32_t it = Sit.it, id = Sit.id;
  const char norm = NormLetter();
  const bool normLeague = Teams.NormHRRate > 0.0f;
  if ((it == 1 && norm == 'H') || (it == 2 && norm == 'V') || norm == 'B' || normLeague) {
    float ratio = LevelRatio(normLeague ? 3 : id, it);
    float denom = (F(l.BB) + F(l.H)) * ratio + F(l.AB) - F(l.H);
    float m = denom != 0.0f ? ratio * (F(l.BB) + F(l.AB)) / denom : 1.0f;
    Scale(m, r.b1, r.bD, r.bT, r.bHR, r.bW);
  }
  if ((it == 2 && norm == 'H') || (it == 1 && norm == 'V') || norm == 'B' || normLeague) {
    float ratio = LevelRatio(normLeague ? 3 : it, id);
    float scaled = BattersFaced(l.IP, RoundHalfEven(ratio * F(l.Hp)),
                                RoundHalfEven(ratio * F(l.BBp)), l.SOp);
    float m = scaled != 0.0f ? ratio * BattersFaced(l.IP, l.Hp, l.BBp, l.SOp) / scaled : 1.0f;
    Scale(m, r.p1, r.pD, r.pT, r.pHR, r.pW);
  }
}

// A hot bat cools after two home runs in the game.
[[gnu::always_inline]] inline bool HotBat() {
  const int32_t ref = Teams.RefPtr[Sit.BatterSlot][Sit.it];
  return ref >= 0 && ref <= MaxPlayerSlot && Tally.BatHR[ref][Sit.it] >= 2;
}

// The walk chance against the league's unintentional walk rate.
float WalkOdds(const Rates& r) { return OddsRatio(r.pW, r.bW, (1.0f - r.f) * Teams.LgBBRate[Sit.id]); }

// With the bases loaded half of the walk chance turns into hit chance (the batter's hits gain
// at most 30 %).
void BasesLoaded(Rates& r, float& w) {
  float m = r.hb > 0.0f ? (r.hb + w / 2.0f) / r.hb : 1.0f;
  if (m < 1.0f) m = 1.0f;
  if (m > 1.3f) m = 1.3f;
  w = w / 2.0f;
  Scale(m, r.b1, r.bD, r.bT, r.bHR);
}

// Pitching around the batter: the manager's request, which a computer-managed batting side
// never makes (its request is dropped here).
[[gnu::always_inline]] inline bool PitchingAround() {
  if (IsTrue(Sit.AutoManager[Sit.it])) Flags.PitchAround = FalseVal;
  if (!IsTrue(Flags.PitchAround)) {
    ++Dbg.DbgNoWalkAdj;
    return false;
  }
  return true;
}

// Pitching around the batter: more walks, fewer hits.
void PitchAround(Rates& r, float& w) {
  if (std::fabs(1.0f - r.q - w) < 0.001f) w = 0.3f;
  float w2 = 1.4f * w;
  float m = r.hb > 0.0f ? (r.hb + w - w2) / r.hb : 1.0f;
  if (m < 0.1f) {
    m = 0.1f;
    ++Dbg.DbgPArndMin;
  } else if (m > 1.0f) {
    m = 1.0f;
    ++Dbg.DbgPArndMax;
  } else if (m > 0.1f && m < 1.0f) {
    ++Dbg.DbgPArndNorm;
  }
  w = w2;
  m = m + (1.0f - m) / 1.5f;
  Scale(m, r.b1, r.bD, r.bT, r.bHR);
  ++Dbg.DbgWalkAdj;
}

// Four single-precision lanes: the four hit chances go through the odds-ratio rule side by
// side, each lane with exactly the operations OddsRatio makes on one.
using Lanes = float __attribute__((vector_size(16)));

// The chances before the batting advantage: each hit against its league rate; intentional
// walks are the manager's business, not the matchup's, so their share goes back to the other
// outcomes.
struct BaseChances {
  float w, q;
  Lanes hits;  // single, double, triple, home run
};

Lanes Clamp01(Lanes x) {
  const Lanes zero = {}, one = zero + 1.0f;
  x = x > zero ? x : zero;
  return x < one ? x : one;
}

// OddsRatio lane by lane.
Lanes OddsRatios(Lanes p, Lanes b, Lanes l) {
  const Lanes zero = {}, one = zero + 1.0f;
  p = Clamp01(p);
  b = Clamp01(b);
  const Lanes x = p * b / l;
  const Lanes denom = x + (one - p) * (one - b) / (one - l);
  Lanes odds = Clamp01(x / denom);
  odds = denom > zero ? odds : (x > zero ? one : zero);
  return l > zero && l < one ? odds : b;
}

BaseChances LeagueChances(const Rates& r, float w) {
  const TeamTables& t = Teams;
  const int32_t id = Sit.id;
  float q = r.q;
  Lanes hits = OddsRatios(Lanes{r.p1, r.pD, r.pT, r.pHR}, Lanes{r.b1, r.bD, r.bT, r.bHR},
                          Lanes{t.Lg1BRate[id], t.Lg2BRate[id], t.Lg3BRate[id], t.LgHRRate[id]});
  if (r.bI > 0.0f && r.bI < 0.25f) {
    float m = 1.0f / (1.0f - r.bI);
    Scale(m, w, q);
    hits *= Lanes{} + m;
  }
  return {Clamp01(w), Clamp01(q), Clamp01(hits)};
}

// The league's shares of the four hits (single, double, triple, home run) for the fielding side.
[[gnu::always_inline]] inline Lanes HitShares() {
  const TeamTables& t = Teams;
  const int32_t id = Sit.id;
  return Lanes{t.Lg1BShare[id], t.Lg2BShare[id], t.Lg3BShare[id], t.LgHRShare[id]};
}

// The final chances and the break points, where A above 1 raises each hit chance by its league
// share (shares, as HitShares) of (A - 1).
[[gnu::always_inline]] inline MatchUpChances Chances(const BaseChances& c, Lanes shares, float bI, float A) {
  MatchUpChances out;
  const float d = 1.0f - A;
  // Each hit's band, p x (1 - d x share) and at least 0, for the four hits side by side.
  const Lanes zero = {};
  Lanes band = c.hits * ((zero + 1.0f) - d * shares);
  band = band > zero ? band : zero;
  out.A = A;
  out.q = c.q;
  out.w = c.w;
  out.bI = bI;
  out.P1 = c.hits[0];
  out.P2 = c.hits[1];
  out.P3 = c.hits[2];
  out.P4 = c.hits[3];
  out.BrkPt[1] = c.w;
  out.BrkPt[2] = out.BrkPt[1] + c.q;
  out.BrkPt[3] = out.BrkPt[2] + band[0];
  out.BrkPt[4] = out.BrkPt[3] + band[1];
  out.BrkPt[5] = out.BrkPt[4] + band[2];
  out.BrkPt[6] = out.BrkPt[5] + band[3];
  return out;
}

// Four 32-bit fields of a key, compared side by side.
using Quad = int32_t __attribute__((vector_size(16)));

// Everything the rates of a batter against a pitcher are worked out from, up to the steps that
// depend on the moment (the bases, the hot bat, pitching around, the batting advantage). The
// same batter faces the same pitcher again and again, so the answers are kept with this key and
// reused while every field matches. Reals are held as their bits: 0 and -0 or two NaNs never
// pass for each other; flags as they are set, so that a key holds only for the same truth of
// each. The intentional share follows from the batting team's league and season texts, so the
// key holds the texts (LeagueCode, SeasonCode) rather than the share. A key of all zeros
// (team 0) matches no matchup.
struct RateKey {
  Quad batter;    // at-bats, hits, doubles, triples
  Quad batter2;   // home runs, walks; HbpGradeCode of his grade with the batting side above it
                  // (the fielding side is the other one); the batting team's SeasonCode
  Quad pitcher;   // innings, hits, doubles, triples
  Quad pitcher2;  // home runs, walks, strikeouts; pitchers' home runs on file
  Quad sides;     // DH in use, intentional walks removed; the batting and fielding leagues' levels
  Quad reals;     // team speed, the home-run factor, the batting team's LeagueCode, the league's
                  // walk rate
  Quad shares;    // HitShares
  Quad rates;     // the league's single, double, triple and home-run rates
};

// A league text of at most one letter as a key holds it (its length above its byte: an empty
// text holds its terminating zero); -1 for a longer one, which a key cannot hold.
[[gnu::always_inline]] inline int32_t LeagueCode(const std::string& league) {
  const size_t n = league.size();
  return n <= 1 ? static_cast<int32_t>(n << 8 | static_cast<unsigned char>(league[0])) : -1;
}

// A season text of four characters as a key holds it (its four bytes); -1 for any other length,
// which a key cannot hold (nor four bytes that read -1: such a season is simply never kept).
[[gnu::always_inline]] inline int32_t SeasonCode(const std::string& year) {
  if (year.size() != 4) return -1;
  int32_t code;
  std::memcpy(&code, year.data(), 4);
  return code;
}

int32_t BitsOf(float x) { return std::bit_cast<int32_t>(x); }

// The current matchup's key, each group of four read straight from the tables, with the
// batting team's league and season codes.
[[gnu::always_inline]] inline RateKey CurrentKey(float homeRunFactor, int32_t league, int32_t season) {
  const TeamTables& t = Teams;
  const int32_t it = Sit.it, id = Sit.id, ip = Sit.ip, bs = Sit.BatterSlot;
  RateKey k;
  k.batter = Quad{t.DatAbIp[bs][it], t.DatH[bs][it], t.Dat2B[bs][it], t.Dat3B[bs][it]};
  k.batter2 = Quad{t.DatHR[bs][it], t.DatBB[bs][it], HbpGradeCode(t.HbpGrade[bs][it]) | it << 8, season};
  k.pitcher = Quad{t.DatAbIp[ip][id], t.DatH[ip][id], t.Dat2B[ip][id], t.Dat3B[ip][id]};
  k.pitcher2 = Quad{t.DatHR[ip][id], t.DatBB[ip][id], t.DatSO[ip][id], t.HasPitHR[id]};
  k.sides = Quad{Sit.DHInUse, Cfg.IbbRemoved, t.LgLevel[it], t.LgLevel[id]};
  k.reals = Quad{BitsOf(t.TeamSpeed[it]), BitsOf(homeRunFactor), league, BitsOf(t.LgBBRate[id])};
  k.shares = reinterpret_cast<Quad>(HitShares());
  k.rates = reinterpret_cast<Quad>(Lanes{t.Lg1BRate[id], t.Lg2BRate[id], t.Lg3BRate[id], t.LgHRRate[id]});
  return k;
}

// Two keys hold the same bits, with one test at the end.
[[gnu::always_inline]] inline bool SameKey(const RateKey& a, const RateKey& b) {
  const Quad diff = (a.batter ^ b.batter) | (a.batter2 ^ b.batter2) | (a.pitcher ^ b.pitcher) |
                    (a.pitcher2 ^ b.pitcher2) | (a.sides ^ b.sides) | (a.reals ^ b.reals) |
                    (a.shares ^ b.shares) | (a.rates ^ b.rates);
  using Halves = uint64_t __attribute__((vector_size(16)));
  const Halves halves = reinterpret_cast<Halves>(diff);
  return (halves[0] | halves[1]) == 0;
}

// The season lines a key holds.
SeasonLines LinesOf(const RateKey& k) {
  return {k.batter[0],  k.batter[1],  k.batter[2],  k.batter[3],   k.batter2[0],
          k.batter2[1], k.pitcher[0], k.pitcher[1], k.pitcher[2],  k.pitcher[3],
          k.pitcher2[0], k.pitcher2[1], k.pitcher2[2]};
}

// The rates of a matchup as far as they hold for every plate appearance of it, with the walk
// chance and the league chances that follow when nothing of the moment changes them.
struct MatchUpRates {
  LineRates line;
  float w;           // WalkOdds
  BaseChances plain;  // LeagueChances of the unchanged rates
  Lanes shares;      // HitShares
};

void WorkOutRates(const SeasonLines& l, bool dh, float homeRunFactor, float ibbShare,
                  MatchUpRates& m) {
  m.line = PlateAppearanceRates(l, dh, homeRunFactor, ibbShare);
  MeetHalfway(m.line.r);
  NormaliseEras(m.line.r, l);
  m.w = WalkOdds(m.line.r);
  m.plain = LeagueChances(m.line.r, m.w);
  m.shares = HitShares();
}

struct KeptRates {
  RateKey key{};
  MatchUpRates rates{};
};
// Kept matchups for each batter of each side (by his roster reference, so that a pinch hitter
// and the pitchers who bat in one slot keep theirs apart), one for each of 16 pitchers' slots
// (by the slot's last four bits): a staff fits without two pitchers sharing a place, so a
// batter keeps his rates against every pitcher he meets, from game to game while the same
// teams play. Only the place depends on the reference: the key decides what a place holds.
constexpr int32_t PitcherWays = 16;
KeptRates Kept[SlotCount][2][PitcherWays];

// A matchup's rates worked out afresh and kept with their key (out of line: most plate
// appearances find them kept).
[[gnu::noinline]] void RefreshRates(KeptRates& kept, bool dh, float homeRunFactor, int32_t league,
                                    int32_t season) {
  kept.key = CurrentKey(homeRunFactor, league, season);
  WorkOutRates(LinesOf(kept.key), dh, homeRunFactor, IBBShare(Teams.League[Sit.it], Teams.TeamYear[Sit.it]),
               kept.rates);
}

// The rates of the current matchup.
[[gnu::always_inline]] inline const MatchUpRates& RatesFor(bool dh, float homeRunFactor) {
  const int32_t ref = Teams.RefPtr[Sit.BatterSlot][Sit.it];
  const int32_t batter = ref >= 0 && ref <= MaxPlayerSlot ? ref : Sit.BatterSlot;
  KeptRates& kept = Kept[batter][Sit.it - 1][static_cast<uint32_t>(Sit.ip) % PitcherWays];
  const int32_t league = LeagueCode(Teams.League[Sit.it]), season = SeasonCode(Teams.TeamYear[Sit.it]);
  if (Normalising() || league == -1 || season == -1) {
    // Cross-era normalisation reads further league tables, and a key cannot hold every league
    // or season text: such rates are never kept.
    kept.key = RateKey{};
    SeasonLines l;
    ReadSeasonLines(l);
    WorkOutRates(l, dh, homeRunFactor, IBBShare(Teams.League[Sit.it], Teams.TeamYear[Sit.it]), kept.rates);
    return kept.rates;
  }
  if (!SameKey(kept.key, CurrentKey(homeRunFactor, league, season)))
    RefreshRates(kept, dh, homeRunFactor, league, season);
  return kept.rates;
}

// MatchUp for a situation already checked: inline in Encounter, which checks it first.
[[gnu::always_inline]] inline MatchUpChances CheckedMatchUp() {
  const bool dh = IsTrue(Sit.DHInUse);
  float homeRunFactor = 1.0f;
  const float A = BattingAdvantage(homeRunFactor);
  const MatchUpRates& kept = RatesFor(dh, homeRunFactor);
  Dbg.DbgHBPEstN = RoundSum(F(Dbg.DbgHBPEstN) + kept.line.hbpExpected);
  Dbg.DbgHBPEst = RoundSum(F(Dbg.DbgHBPEst) + kept.line.PA);
  const bool hot = HotBat();
  const bool loaded = RunnersOn() == 3;
  const bool around = PitchingAround();
  if (!hot && !loaded && !around) return Chances(kept.plain, kept.shares, kept.line.r.bI, A);
  // Something of the moment changes the rates: the chances follow from the changed copy.
  Rates rates = kept.line.r;
  float w = kept.w;
  if (hot) rates.bHR *= 0.35f;
  if (loaded) BasesLoaded(rates, w);
  if (around) PitchAround(rates, w);
  return Chances(LeagueChances(rates, w), kept.shares, rates.bI, A);
}

}  // namespace

float OddsRatio(float p, float b, float l) {
  p = Clamp01(p);
  b = Clamp01(b);
  // Without a usable league rate the pitcher's rate stands in for it: the batter's rate results.
  if (!(l > 0.0f) || !(l < 1.0f)) return b;
  float x = p * b / l;
  float denom = x + (1.0f - p) * (1.0f - b) / (1.0f - l);
  if (!(denom > 0.0f)) return x > 0.0f ? 1.0f : 0.0f;
  return Clamp01(x / denom);
}

MatchUpChances MatchUp() {
  if (!SituationValid()) return {};
  return CheckedMatchUp();
}

void Encounter() {
  if (!SituationValid()) return;
  TeamTables& t = Teams;
  GameSituation& s = Sit;
  const int32_t it = s.it, bs = s.BatterSlot, id = s.id;
  const MatchUpChances m = CheckedMatchUp();
  const float BrkPt1 = m.BrkPt[1], BrkPt2 = m.BrkPt[2], BrkPt3 = m.BrkPt[3], BrkPt4 = m.BrkPt[4],
              BrkPt5 = m.BrkPt[5], BrkPt6 = m.BrkPt[6];

  // The diagnostic tallies of the chances; then one draw settles the plate appearance.
  if (BrkPt6 > 0.7f) ++Dbg.DbgBrkPt6Over7;
  if (BrkPt6 > 1.0f) ++Dbg.DbgBrkPt6Over10;
  ++Dbg.DbgMatchUps;
  if (Tally.PlayLogCount > 0 && Tally.PlayLogCount <= MaxPlayLog &&
      Tally.PlayLog[Tally.PlayLogCount].text.starts_with("HR"))
    ++Dbg.DbgLastHRCtr;

  s.HitBases = 0;
  const float u = RND();
  const int32_t k = RandInt(10);
  // The hit-and-run remark is looked up at every delay: its variant draw is part of the play's
  // sequence of draws, in quick play too, where the line itself is never shown.
  if (IsTrue(Flags.HitAndRun) && u < BrkPt6) MsgLine("25", "0", "0", "02", 0, it, 0, 0);

  int32_t pitches = 0;
  if (u > BrkPt6) {
    OUTorERR();
    pitches = IsCode(s.PlayCode, 'K') ? PitchesK[k] : PitchesOut[k];
  } else if (u > BrkPt5) {
    // Inside the park only for a fast man, and never when the runners alone end the game.
    s.InsideParkHR = Flag(RND() < 0.01f * F(t.Speed[bs][it]) - 0.05f);
    if (s.Inning >= Cfg.RegulationInnings && it == 2 &&
        RunnersOn() + Tally.Runs[2] > Tally.Runs[1])
      s.InsideParkHR = FalseVal;
    s.HitBases = 4;
    HomeRun();
    s.InsideParkHR = FalseVal;
    pitches = PitchesHit[k];
  } else if (u > BrkPt4) {
    s.HitBases = 3;
    TripleHit();
    pitches = PitchesHit[k];
  } else if (u > BrkPt3) {
    s.HitBases = 2;
    DoubleHit();
    pitches = PitchesHit[k];
  } else if (u > BrkPt2) {
    s.HitBases = 1;
    SingleHit();
    pitches = PitchesHit[k];
  } else if (u > BrkPt1) {
    HitByPitch();  // HitBases stays 0
    pitches = PitchesHit[k];
  } else {
    if (IsTrue(Flags.PitchAround)) ++Dbg.DbgPAWalks;
    Walk();
    pitches = PitchesBB[k];
  }
  Tally.PitchCount[id] += pitches;
}

float PullFactor() {
  const TeamTables& t = Teams;
  const int32_t id = Sit.id, ip = Sit.ip, it = Sit.it, bs = Sit.BatterSlot;
  if (id < 1 || id > 2 || it < 1 || it > 2 || ip < 0 || ip > MaxPlayerSlot || bs < 0 ||
      bs > MaxPlayerSlot)
    return 0.58f;
  const int32_t ipInt = t.DatAbIp[ip][id] != 0 ? t.DatAbIp[ip][id] : 1;
  const float k = F(t.DatSO[ip][id]) / (3.0f * F(ipInt));  // strikeouts per out
  const float rel = t.LgSOperOut[id] > 0.0f ? k / t.LgSOperOut[id] : k / 0.239f;
  float p = 0.9f - 0.32f * rel;  // a strikeout pitcher pushes the ball away from the pull side
  if (!(p >= 0.38f)) p = 0.38f;
  if (p > 0.78f) p = 0.78f;
  const std::string& bat = t.Hand[bs][it];
  if (IsCode(bat, 'L')) return 1.0f - p;
  if ((IsCode(bat, 'B') || IsCode(bat, 'S')) && IsUpperCode(t.Hand[ip][id], 'R')) return 1.0f - p;
  return p;
}

int32_t GroundDir(float pull) {
  const float a = pull + F(21 - RandInt(41)) / 100.0f;
  const float b = a + F(41 - RandInt(81)) / 100.0f;
  if (b > 0.78f) return 5;
  if (b > 0.51f) return 6;
  if (b > 0.26f) return 4;
  if (b > 0.18f) return 1;
  if (b > 0.16f) return 2;
  return 3;
}

int32_t FlyDir(float pull) {
  const float c = pull + F(36 - RandInt(71)) / 100.0f;
  if (c > 0.66f) return 7;
  if (c > 0.32f) return 8;
  return 9;
}
