// A statistics set: the input is cut into the games, batting, pitching and fielding files
// (its first six bytes say where), the statistics report is written from them as they are, the
// set is loaded, a game between two sample teams is recorded into it and saved, and the saved
// set must load again.
#include "fuzz/fuzz_support.h"

#include <algorithm>
#include <cstdlib>

#include "common/game_state.h"
#include "game/driver.h"
#include "shell/game_setup.h"
#include "shell/program_entry.h"
#include "stats/stat_report.h"
#include "stats/stat_set.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzsupport::FreshRun();
  // Six bytes: the lengths of the games, batting and pitching files (16 bits each, low byte
  // first); the fielding file takes the rest.
  if (size < 6) return 0;
  const uint8_t* body = data + 6;
  const size_t length = size - 6;
  size_t cut[5] = {0, 0, 0, 0, length};
  for (int i = 0; i < 3; ++i)
    cut[i + 1] = std::min(length, cut[i] + (static_cast<size_t>(data[2 * i]) | static_cast<size_t>(data[2 * i + 1]) << 8));
  const char* extensions[4] = {".STS", ".STB", ".STP", ".STF"};
  for (int i = 0; i < 4; ++i) {
    const auto path = fuzzsupport::ScratchHome() / (std::string("FUZZ") + extensions[i]);
    fuzzsupport::WriteFile(path, body + cut[i], cut[i + 1] - cut[i]);
  }
  std::filesystem::remove(fuzzsupport::ScratchHome() / "FUZZ.STH");
  fuzzsupport::LoadSampleLeague();
  fuzzsupport::SilentSettings();
  try {
    std::string setName = "FUZZ", reportName;
    StatPrint(setName, reportName, TrueVal, TrueVal, TrueVal, TrueVal, TrueVal, 0, FalseVal, FalseVal);
    Cfg.StatSetName = "FUZZ";
    if (!LoadStats()) return 0;
    if (GameSetup("BAYSIDE.DAT", "HARBOR.DAT")) {
      Sched.RepeatCount = 1;
      Sched.RepeatGame = 0;
      PlayOneGame();
    }
    SaveStats();
    if (!LoadStats()) std::abort();  // a set this program saved must load
  } catch (const plat::EndOfInput&) {
  } catch (const ShellJump&) {
  } catch (const DriverError&) {
  }
  return 0;
}
