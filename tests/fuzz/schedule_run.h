// What the two schedule harnesses share: a fresh run's start in the scratch home (the sample
// league's averages, silent settings, the restart files as members of every set), a schedule
// run started as "/SCH:" starts it with the set "FUZZ", and its slots played one game each.
#pragma once
#include <algorithm>
#include <string>

#include "common/game_state.h"
#include "fuzz/fuzz_support.h"
#include "game/driver.h"
#include "shell/game_setup.h"
#include "shell/program_entry.h"
#include "shell/schedule.h"
#include "stats/stat_commit.h"
#include "stats/stats_state.h"

namespace fuzzsupport {

// Fresh state for a schedule run, nothing of the set "FUZZ" left from the input before.
inline void FreshScheduleRun() {
  FreshRun();
  ResetStatsState();
  CloseScheduleFile();
  RemoveSet("FUZZ");
}

// Settings and set members as the program has them at start-up; call after the input's files
// are in place.
inline void ScheduleRunSettings() {
  LoadSampleLeague();
  SilentSettings();
  InstallScheduleRestart();
}

inline bool StartScheduleRun(const std::string& schedule) {
  Cfg.StatSetName = "FUZZ";
  Sched.SchName = schedule;
  Sched.ScheduleMode = TrueVal;
  Cfg.ModeLetter = "S";
  return StartScheduleFromCommandLine();
}

// Plays the run's next slots, one game each, until the schedule ends.
inline void PlayScheduleSlots(int slots) {
  for (int slot = 0; slot < slots; ++slot) {
    // A slot's options may turn the screen or the delays on; the set stays the run's.
    const std::string set = Cfg.StatSetName;
    SilentSettings();
    Cfg.StatSetName = set;
    if (GameSetup(Sched.VisDatName, Sched.HomeDatName)) {
      Sched.RepeatCount = std::min(Sched.RepeatCount, 1);
      Sched.RepeatGame = 0;
      PlayOneGame();
    }
    if (!NextScheduleGame()) break;
  }
}

// The run let go after an input, however it ended.
inline void EndScheduleRun() {
  CloseScheduleFile();
  if (StatSetHeld()) ReleaseStatSet();
}

}  // namespace fuzzsupport
