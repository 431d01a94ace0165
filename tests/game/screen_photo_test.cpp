// The park photograph's camera and credit from the ballpark file, and when the picture window
// is used at all.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/display.h"
#include "common/settings.h"
#include "game/screen_panels.h"
#include "messages_support.h"
#include "game/field_diagram.h"
#include "platform/gfx.h"
#include "platform/platform.h"
#include "toolkit/picture.h"

namespace {

// The ballpark file is opt-in: a test that skips UseStadiumFile runs without one in its scratch
// folder.
class ParkPhoto : public msgtest::InScratchFolder {
 protected:
  void UseStadiumFile() {
    std::filesystem::copy_file(
        std::string(CORVANTIS_SOURCE_DIR) + "/tests/fixtures/screen/STADIUM.TXT",
        dir_ / "STADIUM.TXT");
  }
  // The recorder is switched off before the base class cleans up, so a later test does not inherit
  // the pretended picture kit.
  void TearDown() override {
    gfx::UseRecorder(false);
    msgtest::InScratchFolder::TearDown();
  }
};

TEST_F(ParkPhoto, CameraAndCreditComeFromTheBallparkLine) {
  UseStadiumFile();
  SetGeometry(44, 102);
  gfx::UseRecorder(true);  // a picture kit is there
  // HARBOR's camera equals the default view that UNLISTED.JPG gets, so only the credit tells those
  // two apart; BARE.JPG and SHORT.BMP show that camera numbers really come from the file.
  struct Case {
    const char* photo;
    int32_t cam[5];
    std::string credit;
  } const cases[] = {
      {"HARBOR.JPG", {-75, -35, 40, -7, 14}, "HARBOR FIELD - PORT ELLIS:  M. OSEI"},
      {"harbor.jpg", {-75, -35, 40, -7, 14}, "HARBOR FIELD - PORT ELLIS:  M. OSEI"},
      // The credit comes upper-cased, as the look-up gives every line. Numbers are rounded, halves
      // to even; a line without park and city keeps the joints.
      {"BARE.JPG", {-120, 11, 300, -45, 2}, " - :  "},
      {"SHORT.BMP", {-100, 0, 70, -10, 0}, ""},
      {"UNLISTED.JPG", {-75, -35, 40, -7, 14}, ""},
  };
  for (const auto& c : cases) {
    Cfg.ParkPhoto = c.photo;
    // Stale values on purpose: an empty expected credit passes only if the look-up clears the old
    // one, and GfxOn has to be turned on by the call.
    Pic.PhotoCredit = "old";
    Geo.GfxOn = false;
    FindParkPhoto();
    const int32_t got[5] = {Pic.CamX, Pic.CamY, Pic.CamZ, Pic.CamPitch, Pic.CamYaw};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(got[i], c.cam[i]) << c.photo << " camera " << i;
    EXPECT_EQ(Pic.PhotoCredit, c.credit) << c.photo;
    EXPECT_TRUE(Geo.GfxOn) << c.photo;
  }
}

TEST_F(ParkPhoto, NoBallparkFileGivesTheDefaultView) {
  SetGeometry(44, 102);
  gfx::UseRecorder(true);
  Cfg.ParkPhoto = "HARBOR.JPG";
  FindParkPhoto();
  EXPECT_EQ(Pic.CamX, -75);
  EXPECT_EQ(Pic.CamYaw, 14);
  EXPECT_EQ(Pic.PhotoCredit, "");
  EXPECT_TRUE(Geo.GfxOn);
}

TEST_F(ParkPhoto, PictureWindowStaysOffWhereItCannotShow) {
  UseStadiumFile();
  Cfg.ParkPhoto = "HARBOR.JPG";
  // Each row spoils a single condition (size, retro mode or kit) and leaves the other two good, so
  // a failure names the check that broke.
  struct Case {
    const char* name;
    int32_t rows, cols;
    bool kit;
    const char* retro;
  } const cases[] = {
      {"standard console", 25, 80, true, "N"},
      {"retro mode", 44, 102, true, "Y"},
      {"a terminal without a picture kit", 44, 102, false, "N"},
  };
  for (const auto& c : cases) {
    SetGeometry(c.rows, c.cols);
    gfx::UseRecorder(c.kit);
    Cfg.RetroMode = c.retro;
    // Preset to true so that the false expected below must come from FindParkPhoto.
    Geo.GfxOn = true;
    FindParkPhoto();
    EXPECT_FALSE(Geo.GfxOn) << c.name;
    EXPECT_EQ(Pic.CamX, -75) << c.name;  // the camera is still read
  }
}

// The in-game park picker, asked for through "Change Background" in the options.
TEST_F(ParkPhoto, ParkPickerChangesOrDropsThePhotograph) {
  UseStadiumFile();
  WriteFile("HARBOR.JPG", "photo");
  // Keys are Down then Enter for the second entry, Enter alone for the first, and a lone Esc. The
  // three camera values differ: -75 for HARBOR.JPG, -130 for the plain field, and -100, set before
  // the pick, when cancelling leaves it alone.
  struct Case {
    const char* name;
    std::string keys;
    std::string photo;
    bool gfxOn;
    int32_t camX;
    std::string lastCall;
  } const cases[] = {
      {"another park", "\x1b[B\r", "HARBOR.JPG", true, -75, "gfx: GfxRefresh 0"},
      {"no photograph: the picture goes and the plain field comes", "\r", "--NONE--", false, -130,
       "gfx: DrawFrom 0 0"},
      {"cancelled", "\x1b", "FIELDPIC1.JPG", true, -100, "gfx: GfxWindow 2"},
  };
  for (const auto& c : cases) {
    // PickPark changes the settings, the camera and the screen, so each round sets them all up
    // again.
    plat::StartHeadless(44, 102);
    SetGeometry(44, 102);
    gfx::UseRecorder(true);
    ResetPictureHoles();
    Geo.GfxOn = true;
    Pic.CamX = -100;
    Cfg.ParkPhoto = "FIELDPIC1.JPG";
    Cfg.ChangeBackground = "Y";
    // The keys are queued first because PickPark reads them while it runs.
    plat::headless::PushBytes(c.keys);
    PickPark();
    // The request is used up even when the picker is cancelled.
    EXPECT_EQ(Cfg.ChangeBackground, "N") << c.name;
    EXPECT_EQ(Cfg.ParkPhoto, c.photo) << c.name;
    EXPECT_EQ(Geo.GfxOn, c.gfxOn) << c.name;
    EXPECT_EQ(Pic.CamX, c.camX) << c.name;
    std::vector<std::string> calls;
    for (const std::string& line : plat::headless::Log())
      if (line.rfind("gfx:", 0) == 0) calls.push_back(line);
    // An assertion that stops the test, since front() on an empty vector is undefined.
    ASSERT_FALSE(calls.empty()) << c.name;
    // Hole 30 spans columns 14 to 89 and rows 12 to 31.
    EXPECT_EQ(calls.front(), "gfx: GfxTextHole 30 14 12 89 31") << c.name << ": the picker's own hole";
    // Only the presence of the call is checked, not its place in the sequence.
    if (!c.gfxOn) {
      EXPECT_NE(std::find(calls.begin(), calls.end(), "gfx: GfxWindow 0"), calls.end())
          << c.name << ": the photograph is taken off the screen";
    }
  }
}

TEST_F(ParkPhoto, ParkPickerDoesNothingOnAStandardConsole) {
  UseStadiumFile();
  SetGeometry(25, 80);
  gfx::UseRecorder(true);
  Cfg.ParkPhoto = "HARBOR.JPG";
  Cfg.ChangeBackground = "Y";
  PickPark();
  EXPECT_EQ(Cfg.ChangeBackground, "N");
  EXPECT_EQ(Cfg.ParkPhoto, "HARBOR.JPG");
  // The whole log is checked here, not just its gfx lines.
  EXPECT_TRUE(plat::headless::Log().empty());
}

}  // namespace
