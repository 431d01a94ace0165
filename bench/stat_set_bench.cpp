// Cost of recording: one unattended run of N games between two teams, played four times on one
// thread - with nothing written, with a statistics set, with a box-score file, with both - and
// the time of each thousand games printed, with the ratios that matter: the last thousand
// against the first (does recording slow down as the set grows?) and the whole run with files
// against the run without. It measures; it never fails on speed.
//
//   stat_set_bench [games] [folder] [none | set | box | both]
//
// The folder holds the team files and the league averages (default: the bundled "data").
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "common/display.h"
#include "common/game_state.h"
#include "common/random.h"
#include "common/season_records.h"
#include "common/settings.h"
#include "common/state.h"
#include "common/team_tables.h"
#include "game/driver.h"
#include "platform/files.h"
#include "platform/platform.h"
#include "shell/config_file.h"
#include "shell/game_setup.h"
#include "stats/stat_set.h"

namespace {

using Clock = std::chrono::steady_clock;

bool LoadLeagueAverages(const std::string& folder) {
  for (const char* name : {"BASEBALL.CFG", "LEAGUE.CFG"}) {
    auto lines = plat::ReadTextLines(plat::ResolvePath(folder + name));
    if (!lines) continue;
    LgAvg.LeagueAvgCount = 0;
    int32_t n = 0;
    for (const std::string& line : *lines) ConfigLine(line, false, ++n);
    return true;
  }
  return false;
}

// Seconds taken by each thousand games (the last block may be shorter).
std::vector<double> Run(int32_t games, const std::string& folder, const std::string& writePath, bool set, bool box) {
  const bool files = set;
  ResetSharedState();
  plat::StartHeadless(25, 80);
  SeedRandom(12345);
  LoadLeagueAverages(folder);
  Cfg.DataPath = folder;
  Cfg.WritePath = writePath;
  Cfg.StatSetName = files ? "BENCH" : "";
  Cfg.BoxScoreName = box ? "BENCH.BOX" : "";
  Cfg.ScoreCardName.clear();
  Cfg.LineScoreName.clear();
  Cfg.StarBoxName.clear();
  Cfg.PauseGame = "N";
  Cfg.Unattended = "Y";
  Cfg.ModeLetter = "T";
  Disp.DelayLevel = 0;
  Disp.DisplayOn = false;
  Disp.SoundEffects = false;
  Disp.SpokenPBP = false;
  if (files && !LoadStats()) {
    std::fprintf(stderr, "stat_set_bench: the statistics set could not be opened in %s\n", writePath.c_str());
    std::exit(2);
  }
  if (!GameSetup("BAYSIDE.DAT", "HARBOR.DAT")) {
    std::fprintf(stderr, "stat_set_bench: the teams could not be loaded from %s\n", folder.c_str());
    std::exit(2);
  }
  Sched.RepeatCount = games;
  Sched.RepeatGame = 0;
  std::vector<double> blocks;
  auto start = Clock::now();
  for (int32_t g = 1; g <= games; ++g) {
    PlayOneGame();
    if (g % 1000 == 0 || g == games) {
      const auto now = Clock::now();
      blocks.push_back(std::chrono::duration<double>(now - start).count());
      start = now;
    }
  }
  if (files && StatSet.RecordingStopped) {
    std::fprintf(stderr, "stat_set_bench: recording stopped during the run\n");
    std::exit(2);
  }
  return blocks;
}

double Total(const std::vector<double>& blocks) {
  double t = 0;
  for (double b : blocks) t += b;
  return t;
}

}  // namespace

int main(int argc, char** argv) {
  const int32_t games = argc > 1 ? std::atoi(argv[1]) : 4000;
  std::string folder = argc > 2 ? argv[2] : "data";
  if (!folder.empty() && folder.back() != '/') folder += '/';
  if (games < 2000) {
    std::fprintf(stderr, "stat_set_bench: at least 2000 games, so a first and a last thousand exist\n");
    return 2;
  }
  const std::filesystem::path work = std::filesystem::temp_directory_path() / "corvantis_stat_set_bench";
  std::filesystem::remove_all(work);
  std::filesystem::create_directories(work);
  const std::string writePath = work.string() + "/";

  // A fourth argument plays one variant only ("none", "set", "box", "both"), for a profiler.
  if (argc > 3) {
    const std::string only = argv[3];
    const std::vector<double> blocks =
        Run(games, folder, writePath, only == "set" || only == "both", only == "box" || only == "both");
    std::printf("stat_set_bench: %d games, %s: %.3f s\n", games, only.c_str(), Total(blocks));
    std::filesystem::remove_all(work);
    return 0;
  }
  const std::vector<double> silent = Run(games, folder, writePath, false, false);
  std::filesystem::remove_all(work);
  std::filesystem::create_directories(work);
  const std::vector<double> setOnly = Run(games, folder, writePath, true, false);
  std::filesystem::remove_all(work);
  std::filesystem::create_directories(work);
  const std::vector<double> boxOnly = Run(games, folder, writePath, false, true);
  std::filesystem::remove_all(work);
  std::filesystem::create_directories(work);
  const std::vector<double> recorded = Run(games, folder, writePath, true, true);
  const auto size = [&](const char* name) {
    std::error_code ec;
    const auto n = std::filesystem::file_size(work / name, ec);
    return ec ? 0.0 : static_cast<double>(n) / 1024.0;
  };
  std::printf("stat_set_bench: %d games of BAYSIDE at HARBOR, one run each\n", games);
  std::printf("thousand   no files (s)   set only (s)   box file only (s)   set + box file (s)\n");
  for (size_t i = 0; i < recorded.size() && i < silent.size(); ++i)
    std::printf("%8zu   %12.3f   %12.3f   %17.3f   %18.3f\n", i + 1, silent[i], setOnly[i], boxOnly[i], recorded[i]);
  std::printf("last thousand / first thousand, with files: %.3f\n", recorded[games / 1000 - 1] / recorded[0]);
  std::printf("run with files / run without: %.3f (set only %.3f, box file only %.3f)\n",
              Total(recorded) / Total(silent), Total(setOnly) / Total(silent), Total(boxOnly) / Total(silent));
  std::printf("files: BENCH.STS %.0f KiB, BENCH.STB %.0f KiB, BENCH.STJ %.0f KiB, BENCH.BOX %.0f KiB\n",
              size("BENCH.STS"), size("BENCH.STB"), size("BENCH.STJ"), size("BENCH.BOX"));
  std::filesystem::remove_all(work);
  return 0;
}
