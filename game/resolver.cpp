// The plate appearance (see resolver.h): the batter's and pitcher's rates, combined by the
// odds-ratio rule against the league, stacked into six break points and settled by one draw;
// and the direction of a batted ball. The outcome routines live with their own plays (walks
// and extra-base hits, singles, outs and errors). All rates are single precision, as the game
// computes them; every "round" is half to even.
#include "game/resolver.h"

#include <cmath>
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

bool IsTrue(int32_t flag) { return flag != FalseVal; }

// A probability kept inside 0..1; NaN (from a zero league figure or the like) becomes 0.
float Clamp01(float x) {
  if (!(x > 0.0f)) return 0.0f;
  return x > 1.0f ? 1.0f : x;
}

std::string Upper(std::string s) {
  for (char& c : s)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return s;
}

float F(int32_t v) { return static_cast<float>(v); }

// Weight of the batter's hit-by-pitch grade: "A" 5 down to "E" 1, then "F" 1/2 .. "I" 1/5;
// "J" and anything beyond it stay at 1/5.
float HbpWeight(const std::string& grade) {
  int32_t code = static_cast<unsigned char>(Upper(grade.substr(0, 1))[0]);
  int32_t g = 74 - code;
  if (g < 1) g = 1;
  g -= 4;
  return g >= 1 ? F(g) : 1.0f / F(2 + std::abs(g));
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
  MatchUpChances out;
  TeamTables& t = Teams;
  GameSituation& s = Sit;
  const int32_t it = s.it, id = s.id, ip = s.ip, bs = s.BatterSlot;
  if (!SituationValid()) return out;

  // The batter's and the pitcher's season lines.
  const int32_t AB = t.DatAbIp[bs][it], H = t.DatH[bs][it], D = t.Dat2B[bs][it],
                T = t.Dat3B[bs][it], HR = t.DatHR[bs][it], BB = t.DatBB[bs][it];
  const int32_t IP = t.DatAbIp[ip][id], Hp = t.DatH[ip][id], Dp = t.Dat2B[ip][id],
                Tp = t.Dat3B[ip][id], HRp = t.DatHR[ip][id], BBp = t.DatBB[ip][id],
                SOp = t.DatSO[ip][id], Gp = t.DatG[ip][id];
  const std::string batHand = t.Hand[bs][it];          // compared as stored
  const std::string pitHand = Upper(t.Hand[ip][id]);  // upper-cased before any comparison
  const bool dh = IsTrue(s.DHInUse);

  // Step 1: the batting-advantage factor A.
  float A = 1.0f;
  if (!(IsSetText(t.PlatoonCode[bs][it]) && batHand != pitHand)) {
    if (batHand == "R") {
      if (pitHand == "R") {
        A += -0.01f;
        ++Dbg.DbgRbatRpit;
      } else {
        A += 0.02f;
        ++Dbg.DbgRbatLpit;
      }
    } else if (batHand == "L") {
      if (pitHand == "R") {
        A += 0.009f;
        ++Dbg.DbgLbatRpit;
      } else {
        A += -0.02f;
        ++Dbg.DbgLbatLpit;
      }
    }
  }
  if (Cfg.ParkEffects == "Y") A += t.ParkBat[it] + t.ParkPit[id];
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
  if (IsTrue(t.HasGSData[id]) && Gp != 0 && IP != 0) {
    int32_t stamina = PitcherStamina(ip, id);
    if (stamina < 1) stamina = 1;
    A += 0.175f * F(Tally.PitchCount[id]) / F(stamina) - 0.0965f;
  } else if (Tally.np[id] == 1) {
    A += 0.005f * F(Tally.PitOuts[ip][id]) - 0.05f;  // the starter tires slowly
  } else {
    A += 0.01f * F(Tally.PitOuts[ip][id]) - 0.05f;   // a reliever faster
  }
  if (t.RestDays[ip][id] < 0) A += F(t.RestDays[ip][id]) / -5.0f;  // sent in on short rest

  float R = 1.0f;  // the batter's home-run factor of the season catch-up
  if (Cfg.Focusing == "Y" && IsSetText(Cfg.StatSetName)) {
    // Season catch-up: a player behind his season line is pushed back toward it.
    float c1 = 0.0f, c2 = 0.0f, c3 = 0.0f;
    const float v = RND();
    const int32_t simAB = s.CurSimAB;
    if (v < 0.75f) {
      if (simAB > 0 && IDiv(AB, 2) < simAB && AB != 0) {
        if (s.CurSimH > 0 && H > 0) {
          float season = F(H) / F(AB);
          c1 = (season - F(s.CurSimH) / F(simAB)) / season;
        }
        if (s.CurSimHR > 0 && HR > 0) {
          float season = F(HR) / F(AB);
          R += (season - F(s.CurSimHR) / F(simAB)) / season;
        }
      }
    }
    if (IsTrue(Cfg.BatterOveruse) && simAB != 0 && AB < 350 && F(simAB) > 1.5f * F(AB)) {
      c2 = 0.5f * (F(AB) / F(simAB) - 1.0f);
      if (c2 < -0.25f) c2 = -0.25f;
      if (c2 > 0.25f) c2 = 0.25f;
    }
    if (v >= 0.75f) {
      const float simIP = t.SimIP[ip][id];
      const int32_t simH = t.SimPitH[ip][id];
      if (IP != 0 && F(IP) / 2.0f < simIP && simH != 0 && Hp != 0) {
        float season = F(Hp) / F(IP);
        c3 = (season - F(simH) / simIP) / season;
      }
    }
    A += c1 + c2 + c3;
  }
  if (!(A >= 0.0f)) A = 0.0f;
  if (A > 2.0f) A = 2.0f;

  // Step 2: rates per plate appearance.
  float BF = BattersFaced(IP, Hp, BBp, SOp);
  if (BF == 0.0f) BF = 1.0f;  // taken before the hit-batter rate divides by it
  float q = (dh ? 0.065f : 0.045f) * F(BBp) / BF;
  if (t.HbpGrade[bs][it] >= std::string("A")) q *= HbpWeight(t.HbpGrade[bs][it]);
  float sac = 0.0f;
  if (t.TeamSpeed[it] > 2.5f)
    sac = 0.017f * t.TeamSpeed[it] - 0.04f;
  else
    sac = dh ? 0.01f : 0.012f;
  float PA = F(BB) + F(AB) + BF * q + sac * F(AB);
  if (PA == 0.0f) PA = 1.0f;
  Dbg.DbgHBPEstN = RoundHalfEven(F(Dbg.DbgHBPEstN) + BF * q);
  Dbg.DbgHBPEst = RoundHalfEven(F(Dbg.DbgHBPEst) + PA);
  const float hp = F(Hp) / BF;

  float bHR = R * F(HR) / PA;
  if (bHR < 0.0005f) bHR = 0.0005f;
  float pHR = IsTrue(t.HasPitHR[id]) ? F(HRp) / BF : t.LgHRShare[id] * hp;
  if (pHR < 0.0005f) pHR = 0.0005f;
  float bT = F(T) / PA;
  float pT = Tp > 0 ? F(Tp) / BF : t.Lg3BShare[id] * hp;
  if (bT < 0.001f) bT = 0.001f;
  if (pT < 0.001f) pT = 0.001f;
  float bD = F(D) / PA;
  float pD = Dp > 0 ? F(Dp) / BF : t.Lg2BShare[id] * hp;
  if (bD < 0.001f) bD = 0.001f;
  if (pD < 0.001f) pD = 0.001f;
  float b1 = F(H - D - T - HR) / PA;
  float p1 = hp - (pT + pD + pHR);  // no floor: the odds-ratio step keeps the chance in 0..1

  const float f = IBBShare(t.League[it], t.TeamYear[it]);  // share of walks that are intentional
  const float bI = f * F(BB) / PA;
  float bW = (1.0f - f) * F(BB) / PA;
  float pW = IsTrue(Cfg.IbbRemoved) ? F(BBp) / BF : (1.0f - f) * F(BBp) / BF;

  // Step 3: the two leagues' levels meet halfway.
  if (t.LgLevel[id] != t.LgLevel[it] && t.LgLevel[id] != 0) {
    float r = F(t.LgLevel[it]) / F(t.LgLevel[id]);
    float m = 1.0f + (r - 1.0f) / 2.0f;
    for (float* rate : {&b1, &bD, &bT, &bHR, &bW, &p1, &pD, &pT, &pHR, &pW}) *rate *= m;
  }

  // Steps 4 and 5: cross-era normalisation of the batter and of the pitcher.
  const std::string& norm = Cfg.NormCode;
  const bool normLeague = t.NormHRRate > 0.0f;
  if ((it == 1 && norm == "H") || (it == 2 && norm == "V") || norm == "B" || normLeague) {
    float ratio = LevelRatio(normLeague ? 3 : id, it);
    float denom = (F(BB) + F(H)) * ratio + F(AB) - F(H);
    float m = denom != 0.0f ? ratio * (F(BB) + F(AB)) / denom : 1.0f;
    for (float* rate : {&b1, &bD, &bT, &bHR, &bW}) *rate *= m;
  }
  if ((it == 2 && norm == "H") || (it == 1 && norm == "V") || norm == "B" || normLeague) {
    float ratio = LevelRatio(normLeague ? 3 : it, id);
    float scaled = BattersFaced(IP, RoundHalfEven(ratio * F(Hp)), RoundHalfEven(ratio * F(BBp)), SOp);
    float m = scaled != 0.0f ? ratio * BattersFaced(IP, Hp, BBp, SOp) / scaled : 1.0f;
    for (float* rate : {&p1, &pD, &pT, &pHR, &pW}) *rate *= m;
  }

  // Step 6: a hot bat cools after two home runs in the game.
  const int32_t ref = t.RefPtr[bs][it];
  if (ref >= 0 && ref <= MaxPlayerSlot && Tally.BatHR[ref][it] >= 2) bHR *= 0.35f;

  // Step 7: the walk, against the league's unintentional walk rate.
  float w = OddsRatio(pW, bW, (1.0f - f) * t.LgBBRate[id]);

  // Step 8: with the bases loaded half the walk chance turns into hit chance (at most +30 %).
  const float hb = F(H) / PA;
  if (RunnersOn() == 3) {
    float m = hb > 0.0f ? (hb + w / 2.0f) / hb : 1.0f;
    if (m < 1.0f) m = 1.0f;
    if (m > 1.3f) m = 1.3f;
    w = w / 2.0f;
    for (float* rate : {&b1, &bD, &bT, &bHR}) *rate *= m;
  }

  // Step 9: pitching around the batter (a computer-managed batting side never asks for it).
  if (IsTrue(s.AutoManager[it])) Flags.PitchAround = FalseVal;
  if (IsTrue(Flags.PitchAround)) {
    if (std::fabs(1.0f - q - w) < 0.001f) w = 0.3f;
    float w2 = 1.4f * w;
    float m = hb > 0.0f ? (hb + w - w2) / hb : 1.0f;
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
    for (float* rate : {&b1, &bD, &bT, &bHR}) *rate *= m;
    ++Dbg.DbgWalkAdj;
  } else {
    ++Dbg.DbgNoWalkAdj;
  }

  // Step 10: the hits, each against its league rate.
  float P1 = OddsRatio(p1, b1, t.Lg1BRate[id]);
  float P2 = OddsRatio(pD, bD, t.Lg2BRate[id]);
  float P3 = OddsRatio(pT, bT, t.Lg3BRate[id]);
  float P4 = OddsRatio(pHR, bHR, t.LgHRRate[id]);

  // Step 11: intentional walks are the manager's business, not the matchup's.
  if (bI > 0.0f && bI < 0.25f) {
    float m = 1.0f / (1.0f - bI);
    for (float* p : {&w, &q, &P1, &P2, &P3, &P4}) *p *= m;
  }
  for (float* p : {&w, &q, &P1, &P2, &P3, &P4}) *p = Clamp01(*p);

  // Step 12: break points; A above 1 raises each hit chance by its league share of (A - 1).
  const float d = 1.0f - A;
  auto band = [d](float p, float share) {
    float x = p * (1.0f - d * share);
    return x > 0.0f ? x : 0.0f;
  };
  out.A = A;
  out.q = q;
  out.w = w;
  out.bI = bI;
  out.P1 = P1;
  out.P2 = P2;
  out.P3 = P3;
  out.P4 = P4;
  out.BrkPt[1] = w;
  out.BrkPt[2] = out.BrkPt[1] + q;
  out.BrkPt[3] = out.BrkPt[2] + band(P1, t.Lg1BShare[id]);
  out.BrkPt[4] = out.BrkPt[3] + band(P2, t.Lg2BShare[id]);
  out.BrkPt[5] = out.BrkPt[4] + band(P3, t.Lg3BShare[id]);
  out.BrkPt[6] = out.BrkPt[5] + band(P4, t.LgHRShare[id]);
  return out;
}

void Encounter() {
  if (!SituationValid()) return;
  TeamTables& t = Teams;
  GameSituation& s = Sit;
  const int32_t it = s.it, bs = s.BatterSlot, id = s.id;
  const MatchUpChances m = MatchUp();
  const float BrkPt1 = m.BrkPt[1], BrkPt2 = m.BrkPt[2], BrkPt3 = m.BrkPt[3], BrkPt4 = m.BrkPt[4],
              BrkPt5 = m.BrkPt[5], BrkPt6 = m.BrkPt[6];

  // Step 13: one draw settles the plate appearance.
  if (BrkPt6 > 0.7f) ++Dbg.DbgBrkPt6Over7;
  if (BrkPt6 > 1.0f) ++Dbg.DbgBrkPt6Over10;
  ++Dbg.DbgMatchUps;
  if (Tally.PlayLogCount > 0 && Tally.PlayLogCount <= MaxPlayLog &&
      Tally.PlayLog[Tally.PlayLogCount].text.rfind("HR", 0) == 0)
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
    pitches = s.PlayCode == "K" ? PitchesK[k] : PitchesOut[k];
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
  if (bat == "L") return 1.0f - p;
  if ((bat == "B" || bat == "S") && Upper(t.Hand[ip][id]) == "R") return 1.0f - p;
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
