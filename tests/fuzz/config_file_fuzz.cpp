// The configuration file: read as the start-up reads it (settings, highlight thresholds and
// league averages), then a silent game between two sample teams played under it.
#include "fuzz/fuzz_support.h"

#include "common/game_state.h"
#include "game/driver.h"
#include "game/team_file.h"
#include "shell/game_setup.h"
#include "shell/program_entry.h"
#include "shell/startup.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzsupport::FreshRun();
  fuzzsupport::WriteFile(fuzzsupport::ScratchHome() / "BASEBALL.CFG", data, size);
  try {
    SetDefaults();
    ReadConfigFile(false);
    SetNormLeague();
    fuzzsupport::SilentSettings();
    if (!GameSetup("BAYSIDE.DAT", "HARBOR.DAT")) return 0;
    Sched.RepeatCount = 1;
    Sched.RepeatGame = 0;
    PlayOneGame();
  } catch (const plat::EndOfInput&) {
  } catch (const ShellJump&) {
  } catch (const DriverError&) {
    // The driver's own report of a game that cannot go on is an answer, not a fault.
  }
  return 0;
}
