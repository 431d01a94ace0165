// Test entry: every test starts from freshly reset shared and toolkit state, a blank 80 x 25 headless
// console and a fixed seed.
#include <gtest/gtest.h>

#include "common/random.h"
#include "common/state.h"
#include "platform/files.h"
#include "platform/platform.h"
#include "toolkit/toolkit_state.h"

// The test programs above the toolkit put the whole program's reset in here.
void (*ProgramReset)() = nullptr;

namespace {
class FreshState : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo&) override {
    ResetSharedState();
    ResetToolkitState();
    if (ProgramReset != nullptr) ProgramReset();
    plat::StartHeadless(25, 80);
    SeedRandom(12345);
  }
};
}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::UnitTest::GetInstance()->listeners().Append(new FreshState);
  const int status = RUN_ALL_TESTS();
  // The work folder a test's box score made goes, as the program's own end removes it.
  plat::RemovePrivateWorkFolder();
  return status;
}
