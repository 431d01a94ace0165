// A series file: started as the series mode starts it, then up to three of its entries set up
// and played (each limited to one game) as the series run plays them.
#include "fuzz/fuzz_support.h"

#include <algorithm>

#include "common/game_state.h"
#include "game/driver.h"
#include "shell/game_setup.h"
#include "shell/program_entry.h"
#include "shell/series.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzsupport::FreshRun();
  fuzzsupport::WriteFile(fuzzsupport::ScratchHome() / "FUZZ.SER", data, size);
  fuzzsupport::LoadSampleLeague();
  fuzzsupport::SilentSettings();
  try {
    Sched.SerName = "FUZZ.SER";
    if (!StartSeriesRun()) return 0;
    for (int entry = 0; entry < 3; ++entry) {
      fuzzsupport::SilentSettings();
      if (GameSetup(Sched.VisDatName, Sched.HomeDatName)) {
        Sched.RepeatCount = std::min(Sched.RepeatCount, 1);
        Sched.RepeatGame = 0;
        PlayOneGame();
      }
      if (!NextSeriesEntry()) break;
    }
  } catch (const plat::EndOfInput&) {
  } catch (const ShellJump&) {
  } catch (const DriverError&) {
  }
  CloseSeriesFile();
  return 0;
}
