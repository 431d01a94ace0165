// Cost of a season replay: the program replays the bundled schedule unattended, once with its
// statistics set (game log, season files, highlights and the restart files of every game's
// commit) and once silently without any file; and the first quarter and the first half of the
// season, with the set and without. It prints the times, the ratio with files / without (the
// aim: at most 1.25), and the cost of a game of the second half against a game of the second
// quarter (start-up taken out by the differences; about 1 when the cost grows linearly with
// the number of games). It measures; it never fails on speed.
//
//   schedule_bench [folder] [runs]
//
// The folder holds the bundled league and SAMPLE.SCH (default "data"); the program is the one
// built next to this benchmark. Each figure is the best of the given number of runs (3).
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr size_t RecordLength = 210;

std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Games of a 210-byte schedule: one a slot with both teams, n for "/N:n".
int CountGames(const std::string& bytes) {
  int games = 0;
  for (size_t at = RecordLength; at + RecordLength <= bytes.size(); at += RecordLength) {
    if (bytes[at] == 'D') continue;
    for (size_t k = 0; k < 7; ++k) {
      const std::string slot = bytes.substr(at + 10 + 28 * k, 28);
      if (slot.substr(0, 8) == std::string(8, ' ') || slot.substr(8, 8) == std::string(8, ' ')) continue;
      const size_t n = slot.find("/N:");
      games += n == std::string::npos ? 1 : std::atoi(slot.substr(n + 3, 3).c_str());
    }
  }
  return games;
}

// Seconds the program takes for the run in a fresh copy of the home folder.
double Run(const fs::path& program, const fs::path& folder, const fs::path& work, const std::vector<std::string>& args,
           const std::string& extra, const std::string& extraBytes) {
  fs::remove_all(work);
  fs::create_directories(work);
  for (const auto& entry : fs::directory_iterator(folder))
    if (entry.is_regular_file()) fs::copy_file(entry.path(), work / entry.path().filename());
  if (!extra.empty()) std::ofstream(work / extra, std::ios::binary) << extraBytes;
  std::vector<std::string> argv = {program.string()};
  argv.insert(argv.end(), args.begin(), args.end());
  std::vector<char*> cargv;
  for (std::string& a : argv) cargv.push_back(a.data());
  cargv.push_back(nullptr);
  const auto start = Clock::now();
  const pid_t pid = fork();
  if (pid == 0) {
    if (chdir(work.c_str()) != 0) _exit(120);
    if (!freopen("/dev/null", "r", stdin) || !freopen("/dev/null", "w", stdout)) _exit(121);
    execv(cargv[0], cargv.data());
    _exit(122);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    std::fprintf(stderr, "schedule_bench: the run %s ended with status %d\n", argv[1].c_str(), status);
    std::exit(2);
  }
  return seconds;
}

}  // namespace

int main(int argc, char** argv) {
  const fs::path folder = argc > 1 ? argv[1] : "data";
  const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 3;
  const fs::path program = fs::absolute(fs::path(argv[0])).parent_path() / "corvantis";
  if (!fs::exists(program)) {
    std::fprintf(stderr, "schedule_bench: no program at %s\n", program.c_str());
    return 2;
  }
  const std::string season = ReadAll(folder / "SAMPLE.SCH");
  const size_t records = season.size() / RecordLength;
  if (records < 3 || season.size() % RecordLength != 0) {
    std::fprintf(stderr, "schedule_bench: %s has no 210-byte schedule\n", (folder / "SAMPLE.SCH").c_str());
    return 2;
  }
  // The first quarter and the first half of the season's dates, as schedules of their own.
  const std::string quarter = season.substr(0, RecordLength * (1 + (records - 1) / 4));
  const std::string half = season.substr(0, RecordLength * (1 + (records - 1) / 2));
  const int games[3] = {CountGames(quarter), CountGames(half), CountGames(season)};
  const fs::path work = fs::temp_directory_path() / "corvantis_schedule_bench";

  struct Part {
    const char* name;
    std::string bytes;
  };
  const Part parts[3] = {{"QUARTER", quarter}, {"HALF", half}, {"SAMPLE", season}};
  double withFiles[3] = {1e9, 1e9, 1e9}, silent[3] = {1e9, 1e9, 1e9};
  for (int r = 0; r < runs; ++r)
    for (int p = 0; p < 3; ++p) {
      const std::string extra = p == 2 ? "" : std::string(parts[p].name) + ".SCH";
      const std::string sch = std::string("/SCH:") + parts[p].name;
      withFiles[p] = std::min(withFiles[p], Run(program, folder, work, {sch, "/ST:BENCH", "/X:Y"}, extra, parts[p].bytes));
      silent[p] = std::min(silent[p], Run(program, folder, work, {sch, "/X:Y"}, extra, parts[p].bytes));
    }
  fs::remove_all(work);
  std::printf("schedule_bench: the bundled season and its first quarter and half, best of %d runs\n", runs);
  std::printf("part      games   statistics set + restart files (s)   silent, no files (s)   ratio\n");
  for (int p = 0; p < 3; ++p)
    std::printf("%-8s  %5d   %34.3f   %20.3f   %5.3f\n", parts[p].name, games[p], withFiles[p], silent[p],
                withFiles[p] / silent[p]);
  auto perGame = [&](const double* t, int from, int to) { return (t[to] - t[from]) / (games[to] - games[from]); };
  const double late = perGame(withFiles, 1, 2), early = perGame(withFiles, 0, 1);
  std::printf("a game, with files: %.3f ms in the second quarter, %.3f ms in the second half; ratio %.3f (about 1: linear)\n",
              1000.0 * early, 1000.0 * late, late / early);
  std::printf("a game of the second half with files / without: %.3f; the whole season: %.3f (aim: at most 1.25)\n",
              late / perGame(silent, 1, 2), withFiles[2] / silent[2]);
  return 0;
}
