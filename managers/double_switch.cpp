// The computer's double switch (see double_switch.h): which of the three last batters leaves,
// which bench player comes in at his position, and the exchange of batting slots, histories and
// play-log lines. Ratings are single precision, as the game computes them.
#include "managers/double_switch.h"

#include <algorithm>
#include <string>

#include "common/game_state.h"
#include "common/random.h"
#include "common/tallies.h"
#include "common/team_tables.h"
#include "common/text.h"
#include "common/truth.h"
#include "model/model.h"
#include "model/tallies.h"
#include "managers/batter_ratings.h"
#include "toolkit/windows.h"

namespace {

constexpr size_t MaxSwitchCandidates = 20;

// Batting slots wrap 9 -> 1 going forward and 1 -> 9 going back.
int32_t WrapSlot(int32_t slot) { return ((slot - 1) % 9 + 9) % 9 + 1; }

bool PitchedToday(const std::string& name, int32_t id) {
  const int32_t used = Tally.np[id] < 0 ? 0 : Tally.np[id] > MaxPitchersUsed ? MaxPitchersUsed : Tally.np[id];
  for (int32_t k = 1; k <= used; ++k) {
    const int32_t p = Tally.iyp[k][id];
    if (p >= 1 && p <= MaxPlayerSlot && Teams.PlayerName[p][id] == name) return true;
  }
  return false;
}

// The bench players still available, in slot order: not taken out, named, and not a pitcher
// who has pitched today. Looked up once for the three batters a switch weighs: the tables do
// not change while it weighs them.
struct AvailableBench {
  explicit AvailableBench(int32_t id) {
    for (int32_t c = std::max(Teams.StaffEnd[id] + 1, 1); c <= MaxPlayerSlot; ++c) {
      const std::string& name = Teams.PlayerName[c][id];
      if (Teams.Removed[c][id] != FalseVal || !IsSetText(name) || PitchedToday(name, id)) continue;
      slot[count++] = c;
    }
  }

  int32_t slot[SlotCount];  // entries 0..count-1
  int32_t count = 0;
};

// The first twenty of the available bench players who can play the position.
struct SwitchCandidates {
  SwitchCandidates(int32_t pos, int32_t id, const AvailableBench& bench) {
    for (int32_t k = 0; k < bench.count && count < MaxSwitchCandidates; ++k) {
      const int32_t c = bench.slot[k];
      const bool fits = Teams.PlayPos[1][c][id] < 1 ? FitsByPosCode(pos, Teams.PosCode[c][id])
                                                    : CanPlayPos(pos, c, id) != FalseVal;
      if (fits) slot[count++] = c;
    }
  }
  const int32_t* begin() const { return slot; }
  const int32_t* end() const { return slot + count; }

  int32_t slot[MaxSwitchCandidates] = {};
  size_t count = 0;
};

std::string Trimmed(std::string text) {
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

// The play-log lines of a switch are put together in one buffer, made with room for the longest
// (two short names and a position) so that a switch during a game takes no memory; the log
// takes its own copy of each line.
std::string SwitchLine = WithRoom(64);

std::string& LogLine() {
  SwitchLine.clear();
  return SwitchLine;
}

}  // namespace

void DoubleSwitch(int32_t& done, int32_t& pitcherSlot, int32_t& benchSlot) {
  done = FalseVal;
  if (Sit.DHInUse != FalseVal) return;
  const int32_t id = Sit.id;
  if (id < 1 || id > 2) return;
  int32_t p = 0;
  for (int32_t slot = 1; slot <= 9 && p == 0; ++slot)
    if (Teams.PosCode[slot][id] == 1) p = slot;
  if (p == 0) {
    ErrorBox("ERROR(DoubleSwitch): No Pitcher Found in Lineup|" + Teams.TeamFileName[id]);
    return;
  }
  const int32_t next = WrapSlot(Tally.BatUp[id] + 1);
  if (p != next && p != WrapSlot(next + 1) && p != WrapSlot(next + 2)) return;  // not due up soon

  // The weakest bat among the last three, against the bench's bats with a little chance mixed in.
  float best = 999.0f;
  int32_t leaving = 0, entering = 0, position = 0;
  const AvailableBench bench(id);
  for (int32_t back = 1; back <= 3; ++back) {
    const int32_t o = WrapSlot(next - back);
    const int32_t pos = Teams.PosCode[o][id];
    const float out = CalcOPS(o, id);
    for (int32_t c : SwitchCandidates(pos, id, bench)) {
      const float in = CalcOPS(c, id) + static_cast<float>(6 - RandInt(11)) / 50.0f;
      const float diff = out - in;
      if (diff < best) {
        best = diff;
        leaving = o;
        entering = c;
        position = pos;
      }
    }
  }
  if (leaving == 0) return;

  const int32_t o = leaving, b = entering;
  // A bench player's listed position comes from his team file and may be any number: one the
  // table has no abbreviation for is logged without one.
  const std::string abbreviation = position >= 0 && position <= 11 ? Trimmed(PosAbbr[position]) : "";
  AddPlay(0, 0, "X", LogLine().append("[SUB]").append(ShortName(b, id)).append("(").append(abbreviation)
                         .append(") for ").append(ShortName(o, id)));
  SwitchPlayers(o, b, id);
  Teams.Removed[b][id] = TrueVal;
  Teams.PosCode[o][id] = position;
  SwitchPlayers(o, p, id);  // the new fielder bats in the pitcher's place, the pitcher in his
  std::string& history = Tally.BatSlotHist[p][id];
  history.resize(history.size() <= 2 ? 0 : history.size() - 2);
  AddSub(p, id, Teams.RefPtr[p][id]);
  AddSub(o, id, Teams.RefPtr[o][id]);
  AddPlay(0, 0, "X", LogLine().append("[DBL-SW]").append(ShortName(p, id)).append(" bats #").append(std::to_string(p)));
  AddPlay(0, 0, "X", LogLine().append("        ").append(ShortName(o, id)).append(" bats #").append(std::to_string(o)));
  done = TrueVal;
  pitcherSlot = p;
  benchSlot = b;
}
