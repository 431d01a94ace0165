// The fielding side's alignment check: out-of-position notes by listed or loaded position and
// the alerts for positions nobody holds, counted by the two seconds each pop-up stands.
#include <gtest/gtest.h>

#include <functional>

#include "common/game_state.h"
#include "common/state.h"
#include "common/team_tables.h"
#include "common/truth.h"
#include "managers/lineups.h"
#include "managers_support.h"
#include "platform/platform.h"

namespace {

// Runs one table of lineups through DefCheck for a single team. A case's lambda bends a freshly
// built lineup, in which slots 1 to 8 hold positions 2 to 9 and slot 9 holds 1, and the clock's
// advance across the call shows how many pop-ups stood.
constexpr int32_t Home = 2;

TEST(DefCheck, NotesAndMissingPositions) {
  struct Case {
    const char* name;
    std::function<void()> setUp;
    int32_t showNotes;
    int32_t popUps;
  } cases[] = {
      {"everyone at his own position", [] {}, TrueVal, 0},
      {"a third baseman covers first, a first baseman not third",
       [] { std::swap(Teams.PosCode[2][Home], Teams.PosCode[4][Home]); }, TrueVal, 1},
      {"notes only when asked for", [] { std::swap(Teams.PosCode[2][Home], Teams.PosCode[4][Home]); }, FalseVal, 0},
      {"listed positions decide over the loaded one",
       [] {
         // Slot 1 still holds position 2, so no position is empty and the one pop-up is his note.
         Teams.PlayPos[1][1][Home] = 6;  // the catcher is listed at shortstop only
         Teams.PlayPosG[1][1][Home] = 10;
       },
       TrueVal, 1},
      {"two at first: a note for the second baseman and second base is empty",
       [] { Teams.PosCode[3][Home] = 3; }, TrueVal, 2},
      {"two at first without notes: only the empty position", [] { Teams.PosCode[3][Home] = 3; }, FalseVal, 1},
      {"with the designated hitter nobody pitches in the order",
       [] {
         // Code 10 in slot 9 leaves position 1 without a holder; this flag alone separates no
         // alert here from one in the last case.
         Sit.DHInUse = TrueVal;
         Teams.PosCode[9][Home] = 10;
       },
       TrueVal, 0},
      {"without the designated hitter the pitcher is missed",
       [] { Teams.PosCode[9][Home] = 10; }, TrueVal, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResetSharedState();
    managers_test::BuildTeam(Home, "BETA.DAT", 14);
    managers_test::HomeInTheField();
    // Must follow the rebuild, which would overwrite the case's changes.
    c.setUp();
    const uint64_t before = plat::NowMs();
    DefCheck(c.showNotes);
    // Whole division drops any remainder under two seconds: 4000 ms counts as 2.
    EXPECT_EQ((plat::NowMs() - before) / 2000, static_cast<uint64_t>(c.popUps));
  }
}

}  // namespace
