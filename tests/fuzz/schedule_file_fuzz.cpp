// A schedule file: its games counted (all, and under a league, team and date filter), the
// statistics-set names of its header read, and a run of it started with a fresh statistics set.
// Up to three of its slots are set up and played (one game each); the run is then stopped,
// which commits the restart point and writes the header's list of sets back into the file, and
// the stopped run is taken up again.
#include "fuzz/fuzz_support.h"

#include <algorithm>

#include "common/game_state.h"
#include "game/driver.h"
#include "shell/game_setup.h"
#include "shell/program_entry.h"
#include "shell/schedule.h"
#include "stats/stat_commit.h"
#include "stats/stats_state.h"

namespace {

void PlaySlots(int slots) {
  for (int slot = 0; slot < slots; ++slot) {
    // A slot's options may turn the screen or the delays on; the set stays the run's.
    const std::string set = Cfg.StatSetName;
    fuzzsupport::SilentSettings();
    Cfg.StatSetName = set;
    if (GameSetup(Sched.VisDatName, Sched.HomeDatName)) {
      Sched.RepeatCount = std::min(Sched.RepeatCount, 1);
      Sched.RepeatGame = 0;
      PlayOneGame();
    }
    if (!NextScheduleGame()) break;
  }
}

bool StartRun() {
  Cfg.StatSetName = "FUZZ";
  Sched.SchName = "FUZZ.SCH";
  Sched.ScheduleMode = TrueVal;
  Cfg.ModeLetter = "S";
  return StartScheduleFromCommandLine();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzsupport::FreshRun();
  ResetStatsState();
  CloseScheduleFile();
  fuzzsupport::RemoveSet("FUZZ");
  fuzzsupport::WriteFile(fuzzsupport::ScratchHome() / "FUZZ.SCH", data, size);
  fuzzsupport::LoadSampleLeague();
  fuzzsupport::SilentSettings();
  InstallScheduleRestart();
  try {
    Sched.SchName = "FUZZ.SCH";
    CountSchGames("", "", "", "", SlotWidth, SlotVisCol, SlotHomeCol, SlotOptCol);
    CountSchGames("A", "HARBOR", "04/10/87", "05/01/87", SlotWidth, SlotVisCol, SlotHomeCol, SlotOptCol);
    CopyStatNames();
    if (StartRun()) {
      PlaySlots(3);
      StopScheduleRun();
      ReleaseStatSet();
      if (StartRun()) PlaySlots(1);
    }
  } catch (const plat::EndOfInput&) {
  } catch (const ShellJump&) {
  } catch (const DriverError&) {
  }
  CloseScheduleFile();
  if (StatSetHeld()) ReleaseStatSet();
  return 0;
}
