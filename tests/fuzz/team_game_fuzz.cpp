// A team file played as whole games: the input plays as the visitor against a sample team,
// then at home. The file is refused at load with a message, or its games are played to the
// end or stopped by the driver's report; an alert answered with a key is fine. A crash, a
// sanitizer report or a game that never ends (the per-input time limit) is a finding.
#include "fuzz/fuzz_support.h"

#include "common/game_state.h"
#include "game/driver.h"
#include "shell/game_setup.h"
#include "shell/program_entry.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzsupport::FreshRun();
  fuzzsupport::WriteFile(fuzzsupport::ScratchHome() / "FUZZ.DAT", data, size);
  fuzzsupport::LoadSampleLeague();
  fuzzsupport::SilentSettings();
  try {
    // Both sides in turn: the fuzzed team as visitor against a sample team, then at home.
    for (int side = 0; side < 2; ++side) {
      const std::string visitor = side == 0 ? "FUZZ.DAT" : "HARBOR.DAT";
      const std::string home = side == 0 ? "HARBOR.DAT" : "FUZZ.DAT";
      if (!GameSetup(visitor, home)) return 0;
      Sched.RepeatCount = 1;
      Sched.RepeatGame = 0;
      PlayOneGame();
    }
  } catch (const plat::EndOfInput&) {
    // More alerts than keys: the game stopped at an alert, as a person would have stopped it.
  } catch (const ShellJump&) {
    // The run ended the program (an unattended run that cannot go on).
  } catch (const DriverError&) {
    // A game the file's figures cannot end stops with the driver's report: an answer.
  }
  return 0;
}
