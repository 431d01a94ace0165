// The park photograph's camera and credit from the ballpark file, and when the picture window
// is used at all.
#include <gtest/gtest.h>

#include <string>

#include "common/display.h"
#include "common/settings.h"
#include "game/screen_panels.h"
#include "messages_support.h"
#include "platform/gfx.h"
#include "toolkit/picture.h"

namespace {

class ParkPhoto : public msgtest::InScratchFolder {
 protected:
  void UseStadiumFile() {
    std::filesystem::copy_file(
        std::string(CORVANTIS_SOURCE_DIR) + "/tests/fixtures/screen/STADIUM.TXT",
        dir_ / "STADIUM.TXT");
  }
  void TearDown() override {
    gfx::UseRecorder(false);
    msgtest::InScratchFolder::TearDown();
  }
};

TEST_F(ParkPhoto, CameraAndCreditComeFromTheBallparkLine) {
  UseStadiumFile();
  SetGeometry(44, 102);
  gfx::UseRecorder(true);  // a picture kit is there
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
    Geo.GfxOn = true;
    FindParkPhoto();
    EXPECT_FALSE(Geo.GfxOn) << c.name;
    EXPECT_EQ(Pic.CamX, -75) << c.name;  // the camera is still read
  }
}

}  // namespace
