// What the fuzzing harnesses share: a scratch home folder of their own with copies of the
// sample league's files, the shared state reset before every input (so one input cannot change
// the next), and a run that answers every alert with a key instead of waiting for a person.
#pragma once
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "common/display.h"
#include "common/team_tables.h"
#include "common/truth.h"
#include "common/random.h"
#include "common/settings.h"
#include "common/state.h"
#include "platform/files.h"
#include "platform/input.h"
#include "platform/platform.h"
#include "shell/config_file.h"
#include "toolkit/toolkit_state.h"

namespace fuzzsupport {

inline const std::filesystem::path& SampleDir() {
  static const std::filesystem::path dir = std::filesystem::path(CORVANTIS_SOURCE_DIR) / "data";
  return dir;
}

// A home folder in /tmp holding the sample league's files; the harness runs inside it.
inline const std::filesystem::path& ScratchHome() {
  static const std::filesystem::path dir = [] {
    std::string pattern = (std::filesystem::temp_directory_path() / "corvantis-fuzz-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) std::abort();
    std::filesystem::path home(pattern);
    for (const auto& entry : std::filesystem::directory_iterator(SampleDir()))
      if (entry.is_regular_file()) std::filesystem::copy_file(entry.path(), home / entry.path().filename());
    std::filesystem::current_path(home);
    // The folder goes when the harness ends (libFuzzer ends through exit()); its name is kept
    // where no destructor of the ending program reaches it.
    static const std::string* const leftover = new std::string(home.string());
    std::atexit([] {
      std::error_code ec;
      std::filesystem::current_path(std::filesystem::temp_directory_path(), ec);
      std::filesystem::remove_all(*leftover, ec);
    });
    return home;
  }();
  return dir;
}

inline void WriteFile(const std::filesystem::path& path, const uint8_t* data, size_t size) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

// Removes every file of the scratch home named NAME.something: a statistics set with its
// journal, members and temporary files, or an earlier input's copy.
inline void RemoveSet(const std::string& name) {
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(ScratchHome(), ec))
    if (entry.path().filename().string().rfind(name + ".", 0) == 0) std::filesystem::remove(entry.path(), ec);
}

// The sample league's file again as it is in data/, whatever an earlier input did to it.
inline void CopySample(const std::string& name) {
  std::filesystem::copy_file(SampleDir() / name, ScratchHome() / name,
                             std::filesystem::copy_options::overwrite_existing);
}

// Fresh shared state, an 80 x 25 headless console with keys enough for the alerts an input
// may raise, a fixed seed, and silent settings: no delay, no screen, no output files.
inline void FreshRun(int alertKeys = 400) {
  ScratchHome();
  ResetSharedState();
  ResetToolkitState();
  plat::StartHeadless(25, 80);
  for (int i = 0; i < alertKeys; ++i) plat::headless::PushKey(KeyEnter);
  SeedRandom(12345);
}

// The sample league's averages from its configuration file.
inline void LoadSampleLeague() {
  LgAvg.LeagueAvgCount = 0;
  auto lines = plat::ReadTextLines(plat::ResolvePath("BASEBALL.CFG"));
  if (!lines) return;
  int32_t n = 0;
  for (const std::string& line : *lines) ConfigLine(line, false, ++n);
}

inline void SilentSettings() {
  Cfg.DataPath.clear();
  Cfg.StatSetName.clear();
  Cfg.BoxScoreName.clear();
  Cfg.ScoreCardName.clear();
  Cfg.LineScoreName.clear();
  Cfg.StarBoxName.clear();
  Cfg.PauseGame = "N";
  Cfg.Unattended = "Y";
  Disp.DelayLevel = 0;
  Disp.DisplayOn = false;
  Disp.SoundEffects = false;
  Disp.SpokenPBP = false;
}

}  // namespace fuzzsupport
