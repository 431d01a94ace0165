// The restart files of a schedule run (".RES", ".ROT", ".STD"), members of a statistics set:
// the input is cut into the three (its first four bytes say where), the set is held and the
// sample schedule's run taken up from them, two of its games are played (one each), the run is
// stopped, which commits a restart point of its own, and that point must start a run again.
#include "fuzz/schedule_run.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzsupport::FreshScheduleRun();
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
  fuzzsupport::ScheduleRunSettings();
  bool stopped = false;
  try {
    if (fuzzsupport::StartScheduleRun("SAMPLE.SCH")) {
      fuzzsupport::PlayScheduleSlots(2);
      StopScheduleRun();
      ReleaseStatSet();
      stopped = true;
    }
  } catch (const plat::EndOfInput&) {
  } catch (const ShellJump&) {
  } catch (const DriverError&) {
  }
  fuzzsupport::EndScheduleRun();
  // A restart point this program committed starts the run again (the schedule still has games).
  if (stopped) {
    fuzzsupport::FreshRun();
    ResetStatsState();
    fuzzsupport::ScheduleRunSettings();
    try {
      if (!fuzzsupport::StartScheduleRun("SAMPLE.SCH")) std::abort();
    } catch (const plat::EndOfInput&) {
      std::abort();
    }
    fuzzsupport::EndScheduleRun();
  }
  return 0;
}
