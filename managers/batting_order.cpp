// The computer's batting order (see batting_order.h): the best on-base-plus-slugging hitter
// third, the best run producer cleanup, the two best base stealers at the top and the sluggers
// fifth to eighth. Rates are single precision, as the game computes them.
#include "managers/batting_order.h"

#include <stdexcept>
#include <string>

#include "common/display.h"
#include "common/game_state.h"
#include "common/settings.h"
#include "common/team_tables.h"
#include "common/truth.h"
#include "model/model.h"
#include "platform/input.h"
#include "toolkit/screen.h"

namespace {

float F(int32_t v) { return static_cast<float>(v); }

float OnBase(int32_t s, int32_t t) {
  const int32_t ab = Teams.DatAbIp[s][t], bb = Teams.DatBB[s][t];
  if (ab <= 0) return 0.0f;
  return (F(bb) + F(Teams.DatH[s][t])) / (F(bb) + F(ab));
}

float Slugging(int32_t s, int32_t t) {
  const int32_t ab = Teams.DatAbIp[s][t];
  if (ab <= 0) return 0.0f;
  return (F(Teams.DatH[s][t]) + F(Teams.Dat2B[s][t]) + 2.0f * F(Teams.Dat3B[s][t]) + 3.0f * F(Teams.DatHR[s][t])) /
         F(ab);
}

float OPS(int32_t s, int32_t t) { return OnBase(s, t) + Slugging(s, t); }

// Per plate appearance (walks and at-bats); a hitter with neither rates 0.
float PerChance(float amount, int32_t s, int32_t t) {
  const int32_t chances = Teams.DatBB[s][t] + Teams.DatAbIp[s][t];
  return chances > 0 ? amount / F(chances) : 0.0f;
}

float RunProduction(int32_t s, int32_t t) { return PerChance(F(Teams.DatRbiEra[s][t]), s, t); }
float StealRate(int32_t s, int32_t t) { return PerChance(600.0f * F(Teams.DatSbL[s][t]), s, t); }

struct Order {
  int32_t team;
  bool placed[10] = {};

  void Exchange(int32_t a, int32_t b) {
    if (a != b) SwitchPlayers(a, b, team);
  }

  // The unplaced hitter with the strictly greatest rate (the first among equals) bats there.
  void Fill(int32_t target, float (*rate)(int32_t, int32_t)) {
    if (placed[target]) return;
    int32_t best = 0;
    float bestRate = 0.0f;
    for (int32_t s = 1; s <= 9; ++s) {
      if (placed[s]) continue;
      const float r = rate(s, team);
      if (best == 0 || r > bestRate) {
        best = s;
        bestRate = r;
      }
    }
    if (best == 0) return;
    Exchange(best, target);
    placed[target] = true;
  }
};

void BattingOrder(int32_t team) {
  if (team < 1 || team > 2) throw std::out_of_range("team");
  Order order{team};
  const bool dh = Sit.DHInUse == TrueVal;
  if (!dh) {
    int32_t pitcher = 9;
    for (int32_t s = 1; s <= 9; ++s)
      if (Teams.PosCode[s][team] == 1) {
        pitcher = s;
        break;
      }
    order.Exchange(pitcher, 9);
    order.placed[9] = true;
  }
  if (Cfg.OptBatOrder[team] == "F") {
    // One pass back towards the team file's order; a substitute stays where he is.
    const int32_t last = dh ? 9 : 8;
    for (int32_t p = 1; p <= last; ++p) {
      int32_t found = 0;
      for (int32_t f = 1; f <= last && found == 0; ++f)
        if (Teams.OrigName[f][team] == Teams.PlayerName[p][team]) found = f;
      if (found == 0) continue;
      order.Exchange(p, found);
      order.placed[p] = true;
    }
  }
  order.Fill(3, OPS);
  order.Fill(4, RunProduction);
  order.Fill(1, StealRate);
  order.Fill(2, StealRate);
  for (int32_t target = 5; target <= 8; ++target) order.Fill(target, Slugging);
  if (dh)
    for (int32_t s = 1; s <= 9; ++s)
      if (!order.placed[s]) {
        order.Exchange(s, 9);
        break;
      }
}

}  // namespace

void AdjustBO(int32_t team) {
  try {
    BattingOrder(team);
  } catch (const plat::EndOfInput&) {
    throw;
  } catch (const std::exception&) {
    // The order stays as far as it got.
    QPrint(30, 10, "BO_Error 9", Colors.AttrWindow);
    plat::WaitEvent();
  }
}
