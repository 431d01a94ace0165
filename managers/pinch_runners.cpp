// The computer manager's pinch runner (see pinch_runners.h): the play-log notes, the exchange of
// roster slots and the batting slot's history. The base keeps the batting slot, which now holds
// the pinch runner.
#include "managers/pinch_runners.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "common/display.h"
#include "common/game_state.h"
#include "common/scoped_value.h"
#include "common/settings.h"
#include "common/tallies.h"
#include "common/team_tables.h"
#include "common/truth.h"
#include "model/model.h"
#include "model/tallies.h"
#include "managers/bench_screen.h"
#include "managers/pitching_changes.h"
#include "platform/console.h"
#include "platform/input.h"
#include "toolkit/format.h"
#include "toolkit/forms.h"
#include "toolkit/picture.h"
#include "toolkit/screen.h"
#include "toolkit/windows.h"

namespace {

int32_t Checked(int32_t value, int32_t low, int32_t high, const char* what) {
  if (value < low || value > high) throw std::out_of_range(what);
  return value;
}

void Substitute(int32_t& substituteSlot, int32_t runnerSlot) {
  const int32_t it = Sit.it;
  const int32_t s = Checked(substituteSlot, 1, MaxPlayerSlot, "pinch runner's slot");
  const int32_t r = Checked(runnerSlot, 1, 9, "runner's slot");
  const bool person = Sit.AutoManager[it] == FalseVal;
  AddPlay(it, Teams.RefPtr[r][it], "9", "(for PR)");
  const int32_t position = Teams.PosCode[r][it];
  if (position == 1) {
    int32_t relievers = 0, lastSlot = 0;
    {
      // A person may bring in a pitcher who needs a day off: the rest-day rule does not count.
      ScopedValue<int32_t> restRule(Cfg.DaysOffRule);
      if (person) Cfg.DaysOffRule = FalseVal;
      CountBullpen(it, relievers, lastSlot);
    }
    if (relievers == 0) {
      if (person) {
        int32_t key = 0;
        PopMsg(Geo.OriginRow + 18, Geo.OriginCol + 20, " You don't have any pitchers left! ", Colors.AttrPopup, 2, key);
      }
      substituteSlot = 0;  // the pitcher has to stay in the game: he runs for himself
      return;
    }
    const int32_t current = Checked(Tally.CurPitcher[it], 0, MaxPlayerSlot, "current pitcher");
    Teams.Removed[current][it] = TrueVal;
    NoteSlotMark(current, it);
  }
  SwitchPlayers(s, r, it);
  Teams.PosCode[r][it] = position;
  Teams.Removed[s][it] = TrueVal;
  AddSub(r, it, Teams.RefPtr[r][it]);
  AddPlay(it, Teams.RefPtr[r][it], "7", "");
}

// The runner on each base (batting slot, 0 = empty), bases 1 to 3.
int32_t RunnerOn(int32_t base) {
  return base == 1 ? Sit.RunnerOn1 : base == 2 ? Sit.RunnerOn2 : base == 3 ? Sit.RunnerOn3 : 0;
}

// With more than one runner the person names the base: 1 to 3, or 0 (ESC, an empty answer, a
// click on anything but a base number) for nobody.
int32_t AskWhichBase(int32_t it) {
  const int32_t r = Geo.OriginRow, c = Geo.OriginCol;
  if (Geo.GfxOn) WinHole(30, r + 2, c + 8, r + 9, c + 74);
  DispWindow(r + 2, c + 8, r + 8, c + 72, Colors.AttrWindow, "", "", 1, 0, 1);
  QPrint(r + 3, c + 27, "The Baserunners are:", Colors.AttrWindow);
  const char* const labels[4] = {"", "1) First Base  - ", "2) Second Base - ", "3) Third Base  - "};
  int32_t row = r + 3;
  for (int32_t base = 1; base <= 3; ++base) {
    // First base has row 4; second base row 5; third base the row after the last one shown.
    if (base == 2) row = r + 4;
    if (RunnerOn(base) == 0) continue;
    ++row;
    QPrint(row, c + 27, labels[base] + LastName(Teams.PlayerName[RunnerOn(base)][it]), Colors.AttrWindow);
  }
  for (;;) {
    QPrint(r + 7, c + 10, "Indicate by base number who you are running for [1 2 3]: ", Colors.AttrWindow);
    int32_t lastKey = 0, mouseCol = 0, mouseRow = 0;
    std::string answer = InputField(0, 0, 0, 0, lastKey, Colors.InputFg, Colors.InputBg, r + 7, c + 67, 1, "NE", 1,
                                    3, "", mouseCol, mouseRow);
    if (mouseRow > 0 && mouseCol > 0) {
      const char clicked = con::RowBytes(mouseRow)[static_cast<size_t>(mouseCol - 1)];
      answer = clicked >= '1' && clicked <= '3' ? std::string(1, clicked) : std::string();
      if (!answer.empty()) QPrint(r + 7, c + 67, answer, ColorAttr(Colors.InputFg, Colors.InputBg));
    }
    const int32_t base = answer.size() == 1 && answer[0] >= '1' && answer[0] <= '3' ? answer[0] - '0' : 0;
    if (base == 0) return 0;
    if (RunnerOn(base) != 0) return base;
    MyBeep();  // nobody on that base
  }
}

// The person's pinch runner: which runner (asked only with more than one on base), then the
// bench screen, where a player taken out or one who pitched today is refused.
void PersonsPinchRunner(int32_t& substituteSlot, int32_t& runnerSlot) {
  const int32_t it = Sit.it;
  PushScreen();
  int32_t key = 0;
  int32_t base = 0;
  if (RunnersOn() == 0) {
    PopMsg(Geo.OriginRow + 18, Geo.OriginCol + 27, " There are no baserunners! ", Colors.AttrPopup, 2, key);
  } else if (RunnersOn() == 1) {
    base = RunnerOn(1) != 0 ? 1 : RunnerOn(2) != 0 ? 2 : 3;
  } else {
    base = AskWhichBase(it);
    if (base == 0) substituteSlot = 0;
  }
  if (base != 0) {
    runnerSlot = RunnerOn(base);
    std::vector<PlayerPickEntry> bench;
    int32_t count = 0;
    BuildBenchList(it, bench, count);
    int32_t bottom = 0;
    for (;;) {
      substituteSlot = PickFromBench(it, bench, count, Geo.OriginRow + 10, 32, bottom);
      if (substituteSlot == 0) break;
      const char* refusal = nullptr;
      if (Teams.Removed[substituteSlot][it] != FalseVal) refusal = " You've already used that guy! Try again. ";
      else if (PitchedToday(substituteSlot, it)) refusal = " Already used as a pitcher! Try again. ";
      if (refusal == nullptr) {
        Substitute(substituteSlot, runnerSlot);
        break;
      }
      PopMsg(bottom, Geo.OriginCol + 17, refusal, Colors.AttrPopup, 2, key);
    }
  }
  PopScreen();
  if (Geo.GfxOn) {
    WinHoleFill(30);
    WinHoleFill(32);
    WinGfxRefresh();
  }
}

}  // namespace

void PinchR(int32_t& substituteSlot, int32_t& runnerSlot) {
  try {
    const int32_t it = Sit.it;
    if (it < 1 || it > 2) throw std::out_of_range("team at bat");
    if (Sit.AutoManager[it] == FalseVal) {
      PersonsPinchRunner(substituteSlot, runnerSlot);
      return;
    }
    if (RunnersOn() == 0) return;
    if (substituteSlot <= Teams.StaffEnd[it]) return;
    // Only a runner actually standing on a base can be replaced.
    if (runnerSlot == 0 || (runnerSlot != Sit.RunnerOn1 && runnerSlot != Sit.RunnerOn2 && runnerSlot != Sit.RunnerOn3))
      throw std::invalid_argument("runner not on base");
    Substitute(substituteSlot, runnerSlot);
  } catch (const plat::EndOfInput&) {
    throw;
  } catch (const std::exception&) {
    substituteSlot = 0;
    QPrint(10, 30, "ERROR: PinchR 9", Colors.AttrWindow);
    plat::WaitEvent();
  }
}
