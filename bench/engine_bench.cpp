// Speed of the play engine: plays N silent games between two teams (display off, delay 0, no
// output files, both sides computer-managed) on one thread and prints games per second and
// plate appearances per second, with the heap allocations (operator new) and, where the machine
// lets a program count them, the instructions each game takes. The same figures follow for an
// unattended run of 2,000 games such as the command line starts, with a statistics set and a
// box-score file written in a temporary folder. Then it plays one game on a 102 x 44 screen at the fastest
// delay, once as text only and once with the park photograph behind it (the terminal picture
// protocol), and prints the bytes a terminal is sent per plate appearance in each. It
// measures; it never fails on speed.
//
//   engine_bench [games] [folder] [visitor file] [home file]
//
// The folder holds the team files and the configuration file with the league averages
// ("BASEBALL.CFG", else "LEAGUE.CFG"); by default the bundled home folder "data" of the
// current directory and its first two team files, BAYSIDE.DAT at HARBOR.DAT. Any other folder,
// such as tests/fixtures/engine, can be named instead.
#include <linux/perf_event.h>
#include <sys/ioctl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <new>
#include <optional>
#include <string>

#include "common/display.h"
#include "common/game_state.h"
#include "common/random.h"
#include "common/settings.h"
#include "common/state.h"
#include "common/tallies.h"
#include "common/team_tables.h"
#include "common/truth.h"
#include "game/driver.h"
#include "game/resolver.h"
#include "model/tallies.h"
#include "managers/lineups.h"
#include "game/field_diagram.h"
#include "platform/files.h"
#include "platform/gfx.h"
#include "platform/platform.h"
#include "shell/config_file.h"
#include "shell/game_setup.h"
#include "shell/program_state.h"
#include "stats/stat_set.h"
#include "toolkit/picture.h"

// Every heap allocation of this program goes through the counting operator new below.
namespace {
uint64_t Allocations = 0;

void* CountedAllocation(std::size_t size) {
  ++Allocations;
  if (void* p = std::malloc(size != 0 ? size : 1)) return p;
  throw std::bad_alloc();
}
}  // namespace

void* operator new(std::size_t size) { return CountedAllocation(size); }
void* operator new[](std::size_t size) { return CountedAllocation(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  ++Allocations;
  return std::malloc(size != 0 ? size : 1);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  ++Allocations;
  return std::malloc(size != 0 ? size : 1);
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }

namespace {

// The user-space instructions this process retires, from the processor's own counter; empty
// where the kernel or the machine offers none (a virtual machine without the counter, a
// container that forbids it).
class InstructionCounter {
 public:
  InstructionCounter() {
    perf_event_attr attr;
    std::memset(&attr, 0, sizeof attr);
    attr.type = PERF_TYPE_HARDWARE;
    attr.size = sizeof attr;
    attr.config = PERF_COUNT_HW_INSTRUCTIONS;
    attr.disabled = 1;
    attr.exclude_kernel = 1;
    attr.exclude_hv = 1;
    fd_ = static_cast<int>(syscall(SYS_perf_event_open, &attr, 0, -1, -1, 0));
    if (fd_ < 0) error_ = std::strerror(errno);
  }
  ~InstructionCounter() {
    if (fd_ >= 0) close(fd_);
  }
  InstructionCounter(const InstructionCounter&) = delete;
  InstructionCounter& operator=(const InstructionCounter&) = delete;

  void Start() {
    if (fd_ < 0) return;
    ioctl(fd_, PERF_EVENT_IOC_RESET, 0);
    ioctl(fd_, PERF_EVENT_IOC_ENABLE, 0);
  }
  std::optional<uint64_t> Stop() {
    if (fd_ < 0) return std::nullopt;
    ioctl(fd_, PERF_EVENT_IOC_DISABLE, 0);
    uint64_t count = 0;
    if (read(fd_, &count, sizeof count) != static_cast<ssize_t>(sizeof count)) return std::nullopt;
    return count;
  }
  const std::string& Error() const { return error_; }

 private:
  int fd_ = -1;
  std::string error_;
};

// What a run of games cost: time, heap allocations and, where counted, instructions.
struct RunCost {
  int32_t games = 0;
  int64_t plateAppearances = 0;
  double seconds = 0;
  uint64_t allocations = 0;
  std::optional<uint64_t> instructions;
};

class CostMeter {
 public:
  explicit CostMeter(InstructionCounter& counter) : counter_(counter) {
    allocationsBefore_ = Allocations;
    start_ = std::chrono::steady_clock::now();
    counter_.Start();
  }
  RunCost Stop(int32_t games, int64_t plateAppearances) {
    RunCost cost;
    cost.instructions = counter_.Stop();
    cost.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
    cost.allocations = Allocations - allocationsBefore_;
    cost.games = games;
    cost.plateAppearances = plateAppearances;
    return cost;
  }

 private:
  InstructionCounter& counter_;
  uint64_t allocationsBefore_ = 0;
  std::chrono::steady_clock::time_point start_;
};

void PrintCost(const char* what, const RunCost& cost, const InstructionCounter& counter) {
  const double games = cost.games > 0 ? cost.games : 1;
  std::printf("%s: games/s %.0f, plate appearances/s %.0f, allocations per game %.1f, ", what,
              cost.seconds > 0 ? cost.games / cost.seconds : 0.0,
              cost.seconds > 0 ? cost.plateAppearances / cost.seconds : 0.0,
              static_cast<double>(cost.allocations) / games);
  if (cost.instructions)
    std::printf("instructions per game %.0f\n", static_cast<double>(*cost.instructions) / games);
  else
    std::printf("instructions per game not counted here (%s; try valgrind --tool=callgrind)\n",
                counter.Error().empty() ? "the counter could not be read" : counter.Error().c_str());
}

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

// Silent games with nothing written: no statistics set, no line-score, box-score, score-card
// or StarBox files, no pauses, no menus after the games.
void SilentSettings(const std::string& folder) {
  Cfg.DataPath = folder;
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

int64_t PlateAppearances() {
  int64_t pa = 0;
  for (int32_t t = 1; t <= 2; ++t)
    for (int32_t ref = 1; ref <= MaxPlayerSlot; ++ref)
      pa += Tally.BatAB[ref][t] + Tally.BatBB[ref][t] + Tally.BatHBP[ref][t] +
            Tally.BatSF[ref][t] + Tally.BatSH[ref][t];
  return pa;
}

// One game shown on a 102 x 44 screen at delay 1, with or without the park photograph; the
// bytes a terminal would be sent and the plate appearances of the game.
struct ShownGame {
  uint64_t bytes = 0, pictureBytes = 0;
  int64_t plateAppearances = 0;
};

ShownGame PlayShownGame(const std::string& folder, const std::string& visitor, const std::string& home,
                        bool picture) {
  // The same game both times: every table and the rotation start afresh.
  ResetSharedState();
  plat::StartHeadless(44, 102);
  SetGeometry(44, 102);
  LoadLeagueAverages(folder);
  gfx::UseProtocol(picture);
  SeedRandom(4711);
  SilentSettings(folder);
  Disp.DisplayOn = true;
  Disp.DelayLevel = 1;
  ShownGame shown;
  if (!GameSetup(visitor, home)) return shown;
  Cfg.ParkPhoto = folder + "fieldpic1.jpg";
  Geo.GfxOn = false;
  FindParkPhoto();
  ShowParkPhoto();
  Sit.FreshScreen = TrueVal;
  Sched.RepeatCount = 1;
  Sched.RepeatGame = 0;
  plat::headless::CountTerminalBytes(true);
  PlayOneGame();
  shown.bytes = plat::headless::TerminalBytes();
  shown.pictureBytes = plat::headless::TerminalPictureBytes();
  shown.plateAppearances = PlateAppearances();
  plat::headless::CountTerminalBytes(false);
  return shown;
}

// The silent games of the same two teams, one after another. Kept out of line so that a
// profiler can count this loop alone:
//   valgrind --tool=callgrind --collect-atstart=no --toggle-collect='*PlaySilentGames*'
[[gnu::noinline]] RunCost PlaySilentGames(int32_t games, InstructionCounter& counter) {
  int64_t plateAppearances = 0;
  CostMeter meter(counter);
  for (int32_t g = 0; g < games; ++g) {
    // The next game with the same teams: starting lineups back, fresh per-game tallies. The
    // screen stays as the last game left it, as it does between the games of one long run:
    // such a run clears it and draws its menu bar once, at its start.
    if (g > 0) {
      PreGame();
      Sit.FreshScreen = FalseVal;
    }
    Sched.RepeatCount = 1;
    Sched.RepeatGame = 0;
    PlayOneGame();
    plateAppearances += PlateAppearances();
  }
  return meter.Stop(games, plateAppearances);
}

// The plate appearances of a run whose tallies are cleared between its games, counted as the
// driver hands each one to the engine.
int64_t Encounters = 0;
void CountedEncounter() {
  ++Encounters;
  Encounter();
}

// An unattended run such as the command line starts: 2,000 games of the same teams in one
// repeat count, a statistics set and a box-score file written in a fresh temporary folder. Out
// of line as well, for a profiler: --toggle-collect='*PlayRecordedRun*'.
[[gnu::noinline]] std::optional<RunCost> PlayRecordedRun(const std::string& folder, const std::string& visitor,
                                       const std::string& home, InstructionCounter& counter) {
  constexpr int32_t RunGames = 2000;
  const std::filesystem::path work = std::filesystem::temp_directory_path() /
                                     ("corvantis_engine_bench_" + std::to_string(getpid()));
  std::error_code ec;
  std::filesystem::remove_all(work, ec);
  std::filesystem::create_directories(work, ec);
  if (ec) {
    std::fprintf(stderr, "engine_bench: no temporary folder %s: %s\n", work.c_str(), ec.message().c_str());
    return std::nullopt;
  }
  ResetSharedState();
  plat::StartHeadless(25, 80);
  SeedRandom(12345);
  LoadLeagueAverages(folder);
  SilentSettings(folder);
  Cfg.WritePath = work.string() + "/";
  Cfg.StatSetName = "BENCH";
  Cfg.BoxScoreName = "BENCH.BOX";
  Cfg.ModeLetter = "T";
  std::optional<RunCost> cost;
  if (!LoadStats() || !GameSetup(visitor, home)) {
    std::fprintf(stderr, "engine_bench: the recorded run could not start in %s\n", work.c_str());
  } else {
    Sched.RepeatCount = RunGames;
    Sched.RepeatGame = 0;
    Encounters = 0;
    SetPlateAppearanceRoutine(CountedEncounter);
    CostMeter meter(counter);
    for (int32_t g = 0; g < RunGames; ++g) PlayOneGame();
    cost = meter.Stop(RunGames, Encounters);
    SetPlateAppearanceRoutine(nullptr);
    if (StatSet.RecordingStopped) std::fprintf(stderr, "engine_bench: the statistics set stopped recording\n");
  }
  std::filesystem::remove_all(work, ec);
  return cost;
}

}  // namespace

int main(int argc, char** argv) {
  const int32_t games = argc > 1 ? std::atoi(argv[1]) : 10000;
  std::string folder = argc > 2 ? argv[2] : "data";
  if (!folder.empty() && folder.back() != '/') folder += '/';
  const std::string visitor = argc > 3 ? argv[3] : "BAYSIDE.DAT";
  const std::string home = argc > 4 ? argv[4] : "HARBOR.DAT";
  if (games < 1) {
    std::fprintf(stderr, "engine_bench: the number of games must be at least 1\n");
    return 2;
  }

  // Every table as the program has it when it starts, with the room its reset takes up front.
  ResetProgramState();
  plat::StartHeadless(25, 80);
  SeedRandom(12345);
  if (!LoadLeagueAverages(folder))
    std::fprintf(stderr, "engine_bench: no league averages in %s; built-in defaults used\n",
                 folder.c_str());
  SilentSettings(folder);
  if (!plat::FileExists(plat::ResolvePath(folder + visitor)) ||
      !plat::FileExists(plat::ResolvePath(folder + home))) {
    std::fprintf(stderr, "engine_bench: team file %s or %s not found in %s\n", visitor.c_str(),
                 home.c_str(), folder.c_str());
    return 2;
  }
  if (!GameSetup(visitor, home)) {
    std::fprintf(stderr, "engine_bench: the teams could not be loaded\n");
    return 2;
  }

  InstructionCounter counter;
  const RunCost silent = PlaySilentGames(games, counter);
  const int64_t plateAppearances = silent.plateAppearances;
  const double seconds = silent.seconds;

  std::printf("engine_bench: %d games, %lld plate appearances in %.3f s (%s at %s)\n", games,
              static_cast<long long>(plateAppearances), seconds, visitor.c_str(), home.c_str());
  std::printf("games/s %.0f\n", seconds > 0 ? games / seconds : 0.0);
  std::printf("plate appearances/s %.0f\n", seconds > 0 ? plateAppearances / seconds : 0.0);
  PrintCost("silent games", silent, counter);

  const std::optional<RunCost> recorded = PlayRecordedRun(folder, visitor, home, counter);
  if (recorded) PrintCost("unattended run of 2000 games with a statistics set and a box-score file", *recorded, counter);

  for (const bool picture : {false, true}) {
    const ShownGame shown = PlayShownGame(folder, visitor, home, picture);
    const double pas = shown.plateAppearances > 0 ? static_cast<double>(shown.plateAppearances) : 1.0;
    const uint64_t cells = shown.bytes - shown.pictureBytes;
    std::printf("shown game at 102 x 44, delay 1, %s: %lld plate appearances, %llu bytes to the terminal "
                "(%.0f per plate appearance); cells %llu (%.0f per plate appearance), picture data %llu\n",
                picture ? "park photograph behind the text" : "text only", static_cast<long long>(shown.plateAppearances),
                static_cast<unsigned long long>(shown.bytes), static_cast<double>(shown.bytes) / pas,
                static_cast<unsigned long long>(cells), static_cast<double>(cells) / pas,
                static_cast<unsigned long long>(shown.pictureBytes));
  }
  return 0;
}
