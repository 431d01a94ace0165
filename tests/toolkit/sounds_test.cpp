// Sound effects and the home-run banner through the headless console: dice and pauses are
// taken as the effects ask, missing files stay silent, fireworks never leave the console.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "common/display.h"
#include "common/truth.h"
#include "common/game_state.h"
#include "common/random.h"
#include "common/settings.h"
#include "common/team_tables.h"
#include "platform/platform.h"
#include "toolkit/sounds.h"

namespace {

// Counts the log lines that begin with prefix. rfind with start position 0 can match only at the
// very front, so the same text further along a line is not counted.
int CountLog(const std::string& prefix) {
  int n = 0;
  for (const auto& line : plat::headless::Log())
    if (line.rfind(prefix, 0) == 0) ++n;
  return n;
}

// Runs the test body in a temporary current folder holding the named files.
struct TempFolder {
  // Set by its initializer before the constructor body changes the folder, so it holds the folder
  // to go back to.
  std::filesystem::path old = std::filesystem::current_path();
  std::filesystem::path dir;
  explicit TempFolder(std::initializer_list<const char*> files) {
    // The process id keeps test programs running at the same time out of each other's folder.
    dir = std::filesystem::temp_directory_path() / ("corv_snd_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    for (auto f : files) std::ofstream(dir / f) << "RIFF";
    std::filesystem::current_path(dir);
  }
  ~TempFolder() {
    // The folder is left before it is removed, so the process does not stay in a deleted one.
    std::filesystem::current_path(old);
    std::filesystem::remove_all(dir);
  }
};

}  // namespace

TEST(SoundEffects, OffMeansNoSoundNoPauseNoDraw) {
  Disp.SoundEffects = false;
  // The comparisons of this clock are exact, so they hold only while it moves by the pauses asked
  // for and not by real time.
  uint64_t t0 = plat::NowMs();
  uint64_t d0 = RandomDraws();
  WavWalk();
  WavHomer();
  EXPECT_EQ(plat::NowMs(), t0);
  EXPECT_EQ(RandomDraws(), d0);
  EXPECT_EQ(CountLog("wav:"), 0);
}

TEST(SoundEffects, MissingFileIsSilentButPauses) {
  TempFolder folder({});
  Disp.SoundEffects = true;
  uint64_t t0 = plat::NowMs();
  WavCatch();
  EXPECT_EQ(plat::NowMs() - t0, 400u);
  EXPECT_EQ(CountLog("wav:"), 0);
}

TEST(SoundEffects, HomeRunPlaysTheUsersSoundAfterTheCrack) {
  TempFolder folder({"37830.wav", "57430.wav", "hit.wav", "myhomer.wav"});
  Disp.SoundEffects = true;
  Sit.HomeRunHit = TrueVal;
  Cfg.HomeRunWav = "myhomer.wav";
  WavHomer();
  // The crack and the user's sound make two entries; the last one must be the user's.
  ASSERT_EQ(CountLog("wav:"), 2);
  EXPECT_NE(plat::headless::Log().back().find("myhomer.wav"), std::string::npos);

  plat::headless::Log().clear();
  // The folder holds no file of this name, so a single sound is left to log.
  Cfg.HomeRunWav = " blank-led";
  WavHomer();
  EXPECT_EQ(CountLog("wav:"), 1);
}

TEST(Fireworks, BurstsStayInsideASmallConsole) {
  SetGeometry(10, 20);
  plat::StartHeadless(10, 20);
  Cfg.FireworksColor = "C";
  int32_t bursts = 20;
  Fireworks(bursts);  // would write out of range (caught by the sanitizers) if points wrapped
  auto rows = plat::headless::ScreenText();
  EXPECT_EQ(rows.size(), 10u);
}

TEST(HomeRunBanner, ShowsTheBattersNameAndEndsInTheSchemeColour) {
  Sit.it = 1;
  Sit.BatterSlot = 4;
  Teams.PlayerName[4][1] = "Knox, Walt";
  Cfg.FireworksOpt = "N";
  Disp.DisplayOn = true;
  uint64_t t0 = plat::NowMs();
  GoneBanner();
  // 2000 + 5 * 200 + 3000 comes to 6000 ms in all.
  EXPECT_EQ(plat::NowMs() - t0, 2000u + 5 * 200u + 3000u);
  auto rows = plat::headless::ScreenText();
  // The name is stored as "Knox, Walt" and shown with the first name in front. rows counts from 0,
  // so screen row 20 is rows[19].
  EXPECT_NE(rows[20 - 1].find("...by Walt Knox"), std::string::npos);
  EXPECT_NE(rows[8 - 1].find("HHHH  HHHH"), std::string::npos);
}
