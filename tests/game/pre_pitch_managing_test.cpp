// The managing step before the pre-pitch phase, with both sides managed by people so that the
// computer manager stays out: one play request at a time, the pass's die, and the requests
// that cannot be carried out, which are dropped so the pass goes on.
#include <gtest/gtest.h>

#include "common/display.h"
#include "common/game_state.h"
#include "common/random.h"
#include "common/state.h"
#include "common/tallies.h"
#include "common/truth.h"
#include "game/driver_steps.h"
#include "singles_fixture.h"

namespace {

using namespace singles_test;

class Managing : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetSharedState();
    SetUpTeams();
    Disp.DisplayOn = false;
    Sit.AutoManager[1] = Sit.AutoManager[2] = FalseVal;
  }
};

TEST_F(Managing, OnePlayAtATime) {
  struct Case {
    const char* meaning;
    bool bunt, steal, hitAndRun;
    bool keptBunt, keptSteal, keptHitAndRun;
  } cases[] = {
      {"a bunt drops the steal and the hit and run", true, true, true, true, false, false},
      {"a steal drops the hit and run", false, true, true, false, true, false},
      {"a hit and run alone stays", false, false, true, false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.meaning);
    SetUp();
    Flags.BuntSqueeze = c.bunt ? TrueVal : FalseVal;
    Flags.StealAttempt = c.steal ? TrueVal : FalseVal;
    Flags.HitAndRun = c.hitAndRun ? TrueVal : FalseVal;
    ScriptDraws({0.8f});  // the die: 4
    EXPECT_EQ(ManagingActions(), PassStep::PrePitch);
    EXPECT_EQ(Flags.BuntSqueeze != FalseVal, c.keptBunt);
    EXPECT_EQ(Flags.StealAttempt != FalseVal, c.keptSteal);
    EXPECT_EQ(Flags.HitAndRun != FalseVal, c.keptHitAndRun);
    EXPECT_EQ(Sit.PlayDie, 4);
  }
}

TEST_F(Managing, QuickPlayWithoutTheScreen) {
  Disp.DelayLevel = 3;
  ManagingActions();
  EXPECT_EQ(Disp.DelayLevel, 0);
}

TEST_F(Managing, ASecondPinchHitterIsDroppedAndThePassGoesOn) {
  // A pinch hitter is never replaced by another before his plate appearance is over.
  Sit.PinchHitterUp = TrueVal;
  Flags.PinchHit = TrueVal;
  EXPECT_EQ(ManagingActions(), PassStep::PrePitch);
  EXPECT_EQ(Flags.PinchHit, FalseVal);
}

}  // namespace
