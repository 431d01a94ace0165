// A schedule file: its games counted (all, and under a league, team and date filter), the
// statistics-set names of its header read, and a run of it started with a fresh statistics set.
// Up to three of its slots are set up and played (one game each); the run is then stopped,
// which commits the restart point and writes the header's list of sets back into the file, and
// the stopped run is taken up again.
#include "fuzz/schedule_run.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzsupport::FreshScheduleRun();
  fuzzsupport::WriteFile(fuzzsupport::ScratchHome() / "FUZZ.SCH", data, size);
  fuzzsupport::ScheduleRunSettings();
  try {
    Sched.SchName = "FUZZ.SCH";
    CountSchGames("", "", "", "", SlotWidth, SlotVisCol, SlotHomeCol, SlotOptCol);
    CountSchGames("A", "HARBOR", "04/10/87", "05/01/87", SlotWidth, SlotVisCol, SlotHomeCol, SlotOptCol);
    CopyStatNames();
    if (fuzzsupport::StartScheduleRun("FUZZ.SCH")) {
      fuzzsupport::PlayScheduleSlots(3);
      StopScheduleRun();
      ReleaseStatSet();
      if (fuzzsupport::StartScheduleRun("FUZZ.SCH")) fuzzsupport::PlayScheduleSlots(1);
    }
  } catch (const plat::EndOfInput&) {
  } catch (const ShellJump&) {
  } catch (const DriverError&) {
  }
  fuzzsupport::EndScheduleRun();
  return 0;
}
