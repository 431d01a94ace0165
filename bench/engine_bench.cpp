// Speed of the play engine: plays N silent games between two teams (display off, delay 0, no
// output files, both sides computer-managed) on one thread and prints games per second and
// plate appearances per second. Then it plays one game on a 102 x 44 screen at the fastest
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
#include <chrono>
#include <cstdio>
#include <cstdlib>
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
#include "model/tallies.h"
#include "managers/lineups.h"
#include "game/field_diagram.h"
#include "platform/files.h"
#include "platform/gfx.h"
#include "platform/platform.h"
#include "shell/config_file.h"
#include "shell/game_setup.h"
#include "toolkit/picture.h"

namespace {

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

  ResetSharedState();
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

  int64_t plateAppearances = 0;
  const auto start = std::chrono::steady_clock::now();
  for (int32_t g = 0; g < games; ++g) {
    if (g > 0) {
      // The next game with the same teams: starting lineups back, fresh per-game tallies.
      RESTFRSNAP();
      ClearGameStats();
      PreGame();
    }
    Sched.RepeatCount = 1;
    Sched.RepeatGame = 0;
    PlayOneGame();
    plateAppearances += PlateAppearances();
  }
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

  std::printf("engine_bench: %d games, %lld plate appearances in %.3f s (%s at %s)\n", games,
              static_cast<long long>(plateAppearances), seconds, visitor.c_str(), home.c_str());
  std::printf("games/s %.0f\n", seconds > 0 ? games / seconds : 0.0);
  std::printf("plate appearances/s %.0f\n", seconds > 0 ? plateAppearances / seconds : 0.0);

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
