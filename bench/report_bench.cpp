// Speed of the statistics report: records a 162-game season of the bundled league into a
// statistics set (every team plays every other in turn, about 970 games), then times the
// report of that set with every section and option on. It measures; it never fails on speed.
//
//   report_bench [folder]
//
// The folder holds the team files and the configuration file (by default "data"); the set
// and its report are written to a temporary folder, removed at the end.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "common/display.h"
#include "common/game_state.h"
#include "common/random.h"
#include "common/settings.h"
#include "common/state.h"
#include "common/team_tables.h"
#include "common/truth.h"
#include "game/driver.h"
#include "platform/files.h"
#include "platform/platform.h"
#include "shell/config_file.h"
#include "shell/game_setup.h"
#include "stats/stat_report.h"
#include "stats/stat_set.h"

namespace {

constexpr int32_t SeasonGames = 162;

void LoadConfiguration(const std::string& folder) {
  auto lines = plat::ReadTextLines(plat::ResolvePath(folder + "BASEBALL.CFG"));
  if (!lines) return;
  LgAvg.LeagueAvgCount = 0;
  int32_t n = 0;
  for (const std::string& line : *lines) ConfigLine(line, false, ++n);
}

}  // namespace

int main(int argc, char** argv) {
  std::string folder = argc > 1 ? argv[1] : "data";
  if (!folder.empty() && folder.back() != '/') folder += '/';
  ResetSharedState();
  plat::StartHeadless(25, 80);
  SeedRandom(12345);
  LoadConfiguration(folder);
  const std::vector<std::string> teams = plat::ListFiles(folder, "*.DAT");
  if (teams.size() < 2) {
    std::fprintf(stderr, "report_bench: fewer than two team files in %s\n", folder.c_str());
    return 2;
  }
  const std::filesystem::path out = std::filesystem::temp_directory_path() / "corvantis_report_bench";
  std::filesystem::remove_all(out);
  std::filesystem::create_directories(out);

  Cfg.DataPath = folder;
  Cfg.WritePath = out.string() + "/";
  Cfg.StatSetName = "SEASON";
  Cfg.PauseGame = "N";
  Cfg.Unattended = "Y";
  Cfg.ModeLetter = "T";
  Disp.DelayLevel = 0;
  Disp.DisplayOn = false;
  Disp.SoundEffects = false;
  Disp.SpokenPBP = false;

  // Every pairing in turn, home and away alternating, until each team has its season.
  std::vector<std::pair<size_t, size_t>> pairings;
  for (size_t a = 0; a < teams.size(); ++a)
    for (size_t b = a + 1; b < teams.size(); ++b) pairings.emplace_back(a, b);
  const int32_t games = static_cast<int32_t>(teams.size()) * SeasonGames / 2;
  const auto playStart = std::chrono::steady_clock::now();
  for (int32_t g = 0; g < games; ++g) {
    auto [a, b] = pairings[static_cast<size_t>(g) % pairings.size()];
    if ((g / pairings.size()) % 2 == 1) std::swap(a, b);
    if (!GameSetup(teams[a], teams[b])) {
      std::fprintf(stderr, "report_bench: %s or %s could not be loaded\n", teams[a].c_str(), teams[b].c_str());
      return 2;
    }
    Sched.RepeatCount = 1;
    Sched.RepeatGame = 0;
    PlayOneGame();
  }
  Sit.StatsSaved = TrueVal;
  SaveStats();
  const double played = std::chrono::duration<double>(std::chrono::steady_clock::now() - playStart).count();

  std::string setName = Cfg.WritePath + "SEASON", reportName;
  const auto start = std::chrono::steady_clock::now();
  StatPrint(setName, reportName, TrueVal, TrueVal, TrueVal, TrueVal, TrueVal, 0, TrueVal, TrueVal);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

  std::string batting, report;
  plat::ReadFileBytes(setName + ".STB", batting);
  plat::ReadFileBytes(reportName, report);
  std::printf("report_bench: season of %d games (%zu teams) recorded in %.3f s\n", games, teams.size(), played);
  std::printf("report_bench: report of %zu batting records, %zu bytes, written in %.3f s\n",
              batting.size() / 162 - 2, report.size(), seconds);
  std::filesystem::remove_all(out);
  return reportName.empty() ? 1 : 0;
}
