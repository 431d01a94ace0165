// Player ratings (see ratings.h): pure figures from the team tables, except ArmFactor, which
// rolls the new pitcher's day. Single precision throughout, as the game computes them; every
// "round" is half to even.
#include "model/ratings.h"

#include <cmath>
#include <cstdlib>
#include <string_view>

#include "common/game_state.h"
#include "common/numeric.h"
#include "common/random.h"
#include "common/settings.h"
#include "common/tallies.h"
#include "common/team_tables.h"
#include "common/truth.h"
#include "model/model.h"

namespace {

bool ValidSlot(int32_t slot) { return slot >= 0 && slot <= MaxPlayerSlot; }
bool ValidTeam(int32_t team) { return team >= 1 && team <= 2; }
bool ValidPos(int32_t pos) { return pos >= 1 && pos <= 10; }

// Position tables read with a code that came from a team file: an unknown code has no chances
// and the DH's fielding percentage.
float FactorAt(int32_t pos) { return ValidPos(pos) ? PosFactor[pos] : 0.0f; }
float FldPctAt(int32_t pos) { return ValidPos(pos) ? PosFldPct[pos] : PosFldPct[10]; }

// Number of listed positions: entries k = 1..4 up to the first with no games.
int32_t ListedPositions(int32_t slot, int32_t team) {
  int32_t n = 0;
  for (int32_t k = 1; k <= 4; ++k) {
    if (Teams.PlayPosG[k][slot][team] == 0) break;
    n = k;
  }
  return n;
}

// A clamp that also turns NaN (from odd team data) into the lower bound.
float ClampRating(float x, float lo, float hi) {
  if (!(x >= lo)) return lo;
  return x > hi ? hi : x;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The numeric value at the start of a text, as the team file's season field reads.
double LeadingNumber(const std::string& text) {
  const char* s = text.c_str();
  char* end = nullptr;
  double v = std::strtod(s, &end);
  return end == s ? 0.0 : v;
}

// A season text that is not a plain four-digit year, read as a number rounded to a whole one.
// The last few texts are kept with their values (out of line: the plain year is the rule).
[[gnu::noinline]] int32_t SeasonValue(const std::string& year) {
  struct YearText {
    std::string text;
    int32_t value = 0;
  };
  static YearText seen[4];
  static size_t next = 0;
  for (const YearText& entry : seen)
    if (!entry.text.empty() && entry.text == year) return entry.value;
  const int32_t y = RoundHalfEven(LeadingNumber(year));
  seen[next] = YearText{year, y};
  next = (next + 1) % 4;
  return y;
}

}  // namespace

float BattersFaced(int32_t IP, int32_t H, int32_t BB, int32_t /*SO*/) {
  float ip = static_cast<float>(IP);
  return static_cast<float>(H) + static_cast<float>(BB) + 3.0f * ip + (0.024f - 0.065f) * ip;
}

float WeightedBases(int32_t H, int32_t D, int32_t T, int32_t HR, int32_t BB) {
  int32_t singles = H - D - T - HR;  // counted as a whole number first
  return static_cast<float>(singles) + 1.6f * static_cast<float>(D) + 2.2f * static_cast<float>(T) +
         3.0f * static_cast<float>(HR) + 0.7f * static_cast<float>(BB);
}

float IBBShare(const std::string& league, const std::string& year) {
  // Asked at every plate appearance for a few season texts (the two teams' and the managers'
  // reference season). A plain four-digit year is its own value; any other text is read as a
  // number once and kept.
  const bool plainYear =
      year.size() == 4 && IsDigit(year[0]) && IsDigit(year[1]) && IsDigit(year[2]) && IsDigit(year[3]);
  const int32_t y = plainYear ? (year[0] - '0') * 1000 + (year[1] - '0') * 100 + (year[2] - '0') * 10 + (year[3] - '0')
                              : SeasonValue(year);
  float d = static_cast<float>(y);
  float v = 0.0f;  // percent of walks that were intentional
  if (std::string_view(league) == "A") {
    // Single seasons first: they do not follow the line of their range.
    if (y == 1930) v = 3.28f;
    else if (y == 1970) v = 9.37f;
    else if (y == 1975) v = 8.14f;
    else if (y == 1984) v = 7.85f;
    else if (y == 2024) v = 3.71f;
    else if (y == 2025) v = 3.98f;
    else if (y < 1974) v = 8.1f;
    else if (y <= 1999) v = 7.5f - 0.04f * (d - 1974.0f);
    else if (y <= 2016) v = 6.5f - 0.09f * (d - 2000.0f);
    else if (y <= 2021) v = 5.0f - 0.34f * (d - 2017.0f);
    else v = 3.3f;
  } else if (std::string_view(league) == "N") {
    if (y == 1930) v = 3.93f;
    else if (y == 1970) v = 11.94f;
    else if (y == 1975) v = 11.81f;
    else if (y == 1984) v = 11.5f;
    else if (y == 2024) v = 3.11f;
    else if (y == 2025) v = 3.24f;
    else if (y < 1974) v = 10.2f;
    else if (y <= 1999) v = 11.5f - 0.08f * (d - 1974.0f);
    else if (y <= 2016) v = 9.5f - 0.15f * (d - 2000.0f);
    else if (y <= 2021) v = 7.1f - 0.64f * (d - 2017.0f);
    else v = 3.3f;
  } else {
    v = Sit.DHInUse != FalseVal ? 5.0f : 8.0f;
  }
  return v / 100.0f;
}

namespace {

// FieldRatingMix for a valid slot and team whose listed positions are counted already.
float MixListed(int32_t slot, int32_t team, int32_t listed, float pct, float weight) {
  float s1 = 0.0f, s2 = 0.0f;
  for (int32_t k = 1; k <= listed; ++k) {
    int32_t p = Teams.PlayPos[k][slot][team];
    float chances = FactorAt(p) * static_cast<float>(Teams.PlayPosG[k][slot][team]) * weight;
    s1 += chances * FldPctAt(p);
    s2 += chances;
  }
  if (listed == 1 || s2 == 0.0f) return pct;
  float avg = s1 / s2;  // chance-weighted league percentage of the positions he played
  float cur = FldPctAt(Teams.PosCode[slot][team]);
  float x = pct / avg * cur;
  return x / (x + (1.0f - pct) * (1.0f - cur) / (1.0f - avg));
}

}  // namespace

float FieldRatingMix(int32_t slot, float pct, float weight) {
  const int32_t team = Sit.id;
  if (!ValidSlot(slot) || !ValidTeam(team)) return pct;
  return MixListed(slot, team, ListedPositions(slot, team), pct, weight);
}

namespace {

// The rating of a fielder who is not a pitcher, worked out from the team tables.
float WorkOutFieldRating(int32_t slot, int32_t team, int32_t pos) {
  const int32_t listed = ListedPositions(slot, team);
  float rating = 0.0f;
  if (Teams.ErrData[team] != FalseVal) {
    // The fielding column holds the season's errors: rate them against the chances his games
    // at each position would bring in this league.
    float errors = static_cast<float>(Teams.DatFldW[slot][team]);
    float scale = (1.0f - Teams.LgSOperOut[team]) / 0.7496f;
    if (Sit.DHInUse != FalseVal) scale += 0.06f;
    float chances = 0.0f;
    for (int32_t k = 1; k <= listed; ++k)
      chances += scale * static_cast<float>(Teams.PlayPosG[k][slot][team]) *
                 FactorAt(Teams.PlayPos[k][slot][team]);
    if (chances > 0.0f) {
      float pct = 1.0f - errors / chances;
      rating = listed == 1 ? pct : MixListed(slot, team, listed, pct, scale);
    } else {
      int32_t games = Teams.DatG[slot][team];
      if (games == 0) games = RoundHalfEven(static_cast<float>(Teams.DatAbIp[slot][team]) / 3.5f);
      if (games == 0) games = 1;
      float denom = scale * static_cast<float>(games) * FactorAt(pos);
      // A position without chances (the DH, an unknown code) cannot be rated from errors:
      // errors then mean the floor, none the ceiling, never a division by zero.
      rating = denom != 0.0f ? 1.0f - errors / denom : (errors > 0.0f ? 0.0f : 1.0f);
    }
  } else {
    // The fielding column holds his percentage in thousandths.
    float pct = static_cast<float>(Teams.DatFldW[slot][team]) / 1000.0f;
    rating = MixListed(slot, team, listed, pct, 1.0f);
    switch (pos) {
      case 2: rating *= 0.955f; break;
      case 3: rating *= 0.987f; break;
      case 4: rating *= 1.006f; break;
      case 5: rating *= 1.008f; break;
      case 6: rating *= 1.006f; break;
      default: break;
    }
  }
  rating = ClampRating(rating, 0.8f, 0.999f);

  bool listedWithGames = Teams.PlayPos[1][slot][team] > 0 && Teams.PlayPosG[1][slot][team] > 0;
  bool inPosition = false;
  if (listedWithGames) {
    inPosition = CanPlayPos(pos, slot, team) != FalseVal;
  } else {
    int32_t ref = Teams.RefPtr[slot][team];
    inPosition = ValidSlot(ref) && FitsByPosCode(pos, Teams.OrigPos[ref][team]);
  }
  if (!inPosition) rating *= 0.75f;
  return rating;
}

// What the rating of a fielder whose percentage the team file holds and who has listed
// positions is worked out from: his position now and his listed positions with their games.
struct FieldingInputs {
  int32_t pos = 0, pct = 0;
  int32_t listedPos[4]{}, listedGames[4]{};
};

FieldingInputs FieldingInputsOf(const TeamTables& t, int32_t slot, int32_t team, int32_t pos) {
  FieldingInputs in{pos, t.DatFldW[slot][team], {}, {}};
  for (int32_t k = 1; k <= 4; ++k) {
    in.listedPos[k - 1] = t.PlayPos[k][slot][team];
    in.listedGames[k - 1] = t.PlayPosG[k][slot][team];
  }
  return in;
}

// The tables still hold what the inputs were taken from (compared one by one, the likeliest
// change first, so that a kept rating is found in a few steps).
bool SameFieldingInputs(const FieldingInputs& in, const TeamTables& t, int32_t slot, int32_t team,
                        int32_t pos) {
  return in.pos == pos && in.pct == t.DatFldW[slot][team] && in.listedPos[0] == t.PlayPos[1][slot][team] &&
         in.listedGames[0] == t.PlayPosG[1][slot][team] && in.listedPos[1] == t.PlayPos[2][slot][team] &&
         in.listedGames[1] == t.PlayPosG[2][slot][team] && in.listedPos[2] == t.PlayPos[3][slot][team] &&
         in.listedGames[2] == t.PlayPosG[3][slot][team] && in.listedPos[3] == t.PlayPos[4][slot][team] &&
         in.listedGames[3] == t.PlayPosG[4][slot][team];
}

// The last such rating of each slot, with what it was worked out from: asked several times a
// game for the same fielders, and new only after a substitution or a change of position.
struct KeptFieldRating {
  FieldingInputs in;
  float rating = 0.0f;
  bool set = false;
};
KeptFieldRating FieldRatingKept[MaxPlayerSlot + 1][3];

[[gnu::noinline]] float RefreshFieldRating(KeptFieldRating& k, int32_t slot, int32_t team, int32_t pos) {
  k = KeptFieldRating{FieldingInputsOf(Teams, slot, team, pos), WorkOutFieldRating(slot, team, pos), true};
  return k.rating;
}

}  // namespace

float FieldRating(int32_t slot) {
  const int32_t team = Sit.id;
  if (!ValidSlot(slot) || !ValidTeam(team)) return PosFldPct[1];
  const TeamTables& t = Teams;
  const int32_t pos = t.PosCode[slot][team];
  if (pos == 1) return PosFldPct[1];  // a pitcher fields .952 wherever he stands
  // Ratings from errors (which read the league and the DH) and fielders without listed
  // positions are worked out every time.
  if (t.ErrData[team] != FalseVal || !(t.PlayPos[1][slot][team] > 0 && t.PlayPosG[1][slot][team] > 0))
    return WorkOutFieldRating(slot, team, pos);
  KeptFieldRating& k = FieldRatingKept[slot][team];
  if (k.set && SameFieldingInputs(k.in, t, slot, team, pos)) return k.rating;
  return RefreshFieldRating(k, slot, team, pos);
}

namespace {

// Everything a pitcher's stamina is worked out from.
struct StaminaInputs {
  int32_t gs = 0, g = 0, ip = 0, h = 0, bb = 0, so = 0;
  bool starter = false, deadball = false;
  float gPerGs = 0.0f;
};

int32_t StaminaOf(const StaminaInputs& in) {
  const int32_t gs = in.gs;
  const int32_t g = in.g;
  const float ip = static_cast<float>(in.ip != 0 ? in.ip : 1);  // the loader never stores 0
  const float h = static_cast<float>(in.h);
  const float bb = static_cast<float>(in.bb);
  const float so = static_cast<float>(in.so);
  // Estimated season pitches from his line.
  const float pitches = static_cast<float>(RoundHalfEven(
      5.0f * so + 5.3f * bb + 3.4f * (static_cast<float>(RoundHalfEven(0.075f * bb)) + h) +
      3.3f * (3.0f * ip - so)));

  int32_t allowance = 0;
  if (gs > 0 && gs < g) {
    // He both started and relieved: split his pitches between the two roles.
    float share = static_cast<float>(gs) / static_cast<float>(g);
    if (in.starter) {
      if (share < 0.33f) {
        allowance = 100;
      } else {
        float reliefInnings = static_cast<float>(RoundHalfEven(1.7f * static_cast<float>(g - gs)));
        float startPitches = static_cast<float>(RoundHalfEven((ip - reliefInnings) / ip * pitches));
        allowance = RoundHalfEven(startPitches / static_cast<float>(gs));
        if (allowance < 64) allowance = 64;
        if (allowance > 125) allowance = 125;
      }
    } else {
      if (share > 0.66f) {
        allowance = 70;
      } else {
        float startInnings = static_cast<float>(RoundHalfEven(5.3f * static_cast<float>(gs)));
        float reliefPitches = static_cast<float>(RoundHalfEven((ip - startInnings) / ip * pitches));
        allowance = RoundHalfEven(reliefPitches / static_cast<float>(g - gs));
        if (allowance < 15) allowance = 15;
        if (allowance > 100) allowance = 100;
      }
    }
  } else if (g > 0) {
    allowance = RoundHalfEven(pitches / static_cast<float>(g));
    if (allowance < 15) allowance = 15;
  } else {
    allowance = 115;
  }

  // Dead-ball staffs made few appearances per start: their pitchers went longer.
  const float gPerGs = in.gPerGs;
  if (gPerGs < 2.5f && in.deadball)
    allowance = RoundHalfEven(static_cast<float>(allowance) * (1.375f - 0.15f * gPerGs));
  return allowance;
}

}  // namespace

KeptStamina StaminaKept[MaxPlayerSlot + 1][3];

int32_t RefreshStamina(int32_t slot, int32_t team) {
  const TeamTables& t = Teams;
  const std::string& deadball = Cfg.DeadballAdj;
  const int32_t pitchersUsed = Tally.np[team];
  const StaminaInputs in{t.PlayPosG[1][slot][team],  // a pitcher's first listing is his starts
                         t.DatG[slot][team],
                         t.DatAbIp[slot][team],
                         t.DatH[slot][team],
                         t.DatBB[slot][team],
                         t.DatSO[slot][team],
                         pitchersUsed == 1,
                         deadball == "Y",
                         t.StaffGperGS[team]};
  const int32_t stamina = StaminaOf(in);
  StaminaKept[slot][team] = KeptStamina{in.gs,         in.g,  in.ip, in.h, in.bb, in.so, pitchersUsed,
                                        std::bit_cast<uint32_t>(in.gPerGs), deadball.size(), deadball[0], stamina};
  return stamina;
}

void ArmFactor(int32_t team) {
  if (!ValidTeam(team)) return;
  float arm = 1.0f;
  if (Tally.np[team] == 1) {
    // The starter's day: a bell around the middle of the draw.
    float r = RND();
    float s = Teams.StaffGperGS[team] >= 2.5f ? 0.205f : 0.19f;
    arm = std::pow(2.71f, -std::pow(std::fabs(r - 0.5f), 0.3f)) /
          (s * std::sqrt(2.0f * 3.14159f));
  } else if (Sit.Inning < 6) {
    arm = static_cast<float>(9 + RandInt(11)) / 10.0f;
  } else if (Sit.Inning < 8) {
    arm = static_cast<float>(8 + RandInt(8)) / 10.0f;
  } else {
    arm = static_cast<float>(7 + RandInt(7)) / 10.0f;
  }
  Sit.ArmToday[team] = arm;
}
