// The restart files of a schedule run (".RES", ".ROT", ".STD"), members of a statistics set:
// the input is cut into the three (its first four bytes say where), the set is held and the
// sample schedule's run taken up from them, two of its games are played (one each), the run is
// stopped, which commits a restart point of its own, and that point must start a run again.
#include "fuzz/fuzz_support.h"

#include <algorithm>
#include <cstdlib>

#include "common/game_state.h"
#include "game/driver.h"
#include "shell/game_setup.h"
#include "shell/program_entry.h"
#include "shell/schedule.h"
#include "stats/stat_commit.h"
#include "stats/stats_state.h"

namespace {

bool StartRun() {
  Cfg.StatSetName = "FUZZ";
  Sched.SchName = "SAMPLE.SCH";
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
  // Four bytes: the lengths of the restart and rotation files (16 bits each, low byte first);
  // the standings file takes the rest.
  if (size < 4) return 0;
  const uint8_t* body = data + 4;
  const size_t length = size - 4;
  size_t cut[4] = {0, 0, 0, length};
  for (int i = 0; i < 2; ++i)
    cut[i + 1] = std::min(length, cut[i] + (static_cast<size_t>(data[2 * i]) | static_cast<size_t>(data[2 * i + 1]) << 8));
  const char* extensions[3] = {".RES", ".ROT", ".STD"};
  for (int i = 0; i < 3; ++i)
    fuzzsupport::WriteFile(fuzzsupport::ScratchHome() / (std::string("FUZZ") + extensions[i]), body + cut[i],
                           cut[i + 1] - cut[i]);
  // The header's list of sets changes with each run: every input starts from the sample's file.
  fuzzsupport::CopySample("SAMPLE.SCH");
  fuzzsupport::LoadSampleLeague();
  fuzzsupport::SilentSettings();
  InstallScheduleRestart();
  bool stopped = false;
  try {
    if (StartRun()) {
      for (int game = 0; game < 2; ++game) {
        fuzzsupport::SilentSettings();
        Cfg.StatSetName = "FUZZ";
        if (GameSetup(Sched.VisDatName, Sched.HomeDatName)) {
          Sched.RepeatCount = std::min(Sched.RepeatCount, 1);
          Sched.RepeatGame = 0;
          PlayOneGame();
        }
        if (!NextScheduleGame()) break;
      }
      StopScheduleRun();
      ReleaseStatSet();
      stopped = true;
    }
  } catch (const plat::EndOfInput&) {
  } catch (const ShellJump&) {
  } catch (const DriverError&) {
  }
  CloseScheduleFile();
  if (StatSetHeld()) ReleaseStatSet();
  // A restart point this program committed starts the run again (the schedule still has games).
  if (stopped) {
    fuzzsupport::FreshRun();
    ResetStatsState();
    fuzzsupport::LoadSampleLeague();
    fuzzsupport::SilentSettings();
    InstallScheduleRestart();
    try {
      if (!StartRun()) std::abort();
    } catch (const plat::EndOfInput&) {
      std::abort();
    }
    CloseScheduleFile();
    ReleaseStatSet();
  }
  return 0;
}
