// The field diagram: label places through the cameras, angle normalising, clipping labels out
// of the panels, the runners, the fielder's blink, and the fielders' picture-window holes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/display.h"
#include "common/game_state.h"
#include "game/screen_panels.h"
#include "platform/console.h"
#include "platform/gfx.h"
#include "platform/platform.h"
#include "screen_support.h"
#include "toolkit/picture.h"

namespace {

struct Place {
  int32_t row, col;
  bool operator==(const Place&) const = default;
};

Place Project(int32_t position, const int32_t (&cam)[5]) {
  int32_t p = position, row = -7, col = -7;
  int32_t x = cam[0], y = cam[1], z = cam[2], pitch = cam[3], yaw = cam[4];
  DefCoordinates(p, row, col, x, y, z, pitch, yaw);
  return {row, col};
}

std::string Cells(int32_t row, int32_t col, size_t n) {
  return con::RowBytes(row).substr(static_cast<size_t>(col - 1), n);
}

TEST(DefCoordinates, SmallConsoleUsesTheFixedDiagram) {
  const int32_t cam[5] = {-130, 0, 350, -50, 0};
  const Place want[11] = {{-7, -7}, {16, 34}, {21, 36}, {14, 51}, {12, 44}, {14, 24},
                          {12, 28}, {9, 14},  {7, 36},  {9, 56},  {0, 0}};
  for (int32_t position = 1; position <= 10; ++position)
    EXPECT_EQ(Project(position, cam), want[position]) << "position " << position;
  // A position the game does not know leaves the place alone.
  EXPECT_EQ(Project(11, cam), (Place{-7, -7}));
  EXPECT_EQ(Project(0, cam), (Place{-7, -7}));
}

TEST(DefCoordinates, LargeConsolesProjectThroughTheDefaultCameras) {
  struct Case {
    const char* name;
    int32_t rows;
    int32_t cam[5];
    Place want[10];
  } const cases[] = {
      // clang-format off
      {"plain diagram view, 44 rows", 44, {-130, 0, 350, -50, 0},
       {{}, {31, 47}, {37, 49}, {30, 69}, {26, 60}, {29, 30}, {26, 41}, {18, 26}, {15, 49}, {18, 76}}},
      {"plain diagram view, 35 rows", 35, {-130, 0, 350, -50, 0},
       {{}, {25, 47}, {29, 49}, {23, 69}, {21, 60}, {23, 30}, {21, 41}, {14, 26}, {12, 49}, {14, 76}}},
      {"photo not in the ballpark file, 44 rows", 44, {-75, -35, 40, -7, 14},
       {{}, {30, 47}, {37, 61}, {28, 67}, {26, 55}, {29, 19}, {27, 33}, {24, 7}, {23, 37}, {23, 66}}},
      {"short ballpark line, 35 rows", 35, {-100, 0, 70, -10, 0},
       {{}, {26, 47}, {33, 49}, {25, 71}, {22, 61}, {24, 27}, {22, 40}, {19, 24}, {18, 49}, {19, 78}}},
      // clang-format on
  };
  for (const Case& c : cases) {
    SetGeometry(c.rows, 102);
    for (int32_t position = 1; position <= 9; ++position)
      EXPECT_EQ(Project(position, c.cam), c.want[position]) << c.name << ", position " << position;
    EXPECT_EQ(Project(10, c.cam), (Place{0, 0})) << c.name;
  }
}

TEST(DefCoordinates, ExtremeCamerasStayOnTheScreen) {
  SetGeometry(44, 102);
  // Views at and near a right angle, and a camera standing on the pitcher's own spot.
  const int32_t cams[][5] = {{-130, 0, 350, 90, 0},     {-130, 0, 350, -90, 90},
                             {0, 0, 0, 0, 90},          {58, -10, 100, 0, 0},
                             {58, -10, 100, 270, -450}, {-3, -3, 0, 180, 180}};
  for (const auto& cam : cams)
    for (int32_t position = 1; position <= 9; ++position) {
      const Place p = Project(position, cam);
      EXPECT_GE(p.row, 6);
      EXPECT_LE(p.row, 43);
      EXPECT_GE(p.col, 1);
      EXPECT_LE(p.col, 102);
    }
  // On his own spot the pitcher is seen straight ahead: the middle of the field area.
  const int32_t onMound[5] = {58, -10, 100, 0, 0};
  EXPECT_EQ(Project(1, onMound), (Place{24, 51}));
}

TEST(NormAngle, BringsAnglesIntoOneTurnEitherWay) {
  struct Case {
    float in, out;
  } const cases[] = {{1.0f, 1.0f},        {-6.0f, -6.0f},      {6.2831853071f, 6.2831853071f},
                     {7.0f, 0.71681469f}, {-7.0f, 5.5663706f}, {20.0f, 1.1504441f}};
  for (const Case& c : cases) {
    float angle = c.in;
    const float back = NormAngle(angle);
    EXPECT_NEAR(back, c.out, 1e-5f) << c.in;
    EXPECT_EQ(angle, back) << c.in;
  }
}

TEST(ClipText, KeepsTextOutOfTwoRectangles) {
  struct Case {
    const char* name;
    int32_t start;
    int32_t row;
    std::string text, kept;
    int32_t first, last;
  } const cases[] = {
      {"clear of both", 20, 5, "Smith/4", "Smith/4", 20, 26},
      {"runs into the first box", 6, 5, "Johnson/5", "John", 6, 9},
      {"starts inside and runs out", 11, 5, "Johnson/5", "hnson/5", 13, 19},
      {"wholly inside the first box", 10, 5, "Lee", "Lee", 0, 12},
      {"the second box when the first is clear", 28, 5, "Castellanos", "Cast", 28, 31},
      {"on a row the boxes do not reach", 10, 9, "Lee/2", "Lee/2", 10, 14},
  };
  for (const Case& c : cases) {
    std::string text = c.text;
    int32_t row = c.row, start = c.start, t1 = 3, l1 = 10, b1 = 7, r1 = 12, t2 = 4, l2 = 32, b2 = 6,
            r2 = 40, first = -1, last = -1;
    ClipText(text, row, start, t1, l1, b1, r1, t2, l2, b2, r2, first, last);
    EXPECT_EQ(text, c.kept) << c.name;
    EXPECT_EQ(first, c.first) << c.name;
    EXPECT_EQ(last, c.last) << c.name;
  }
}

class FieldScreen : public ::testing::Test {
 protected:
  void SetUp() override {
    screentest::SetUpGame();
    Disp.DisplayOn = true;
    Disp.DelayLevel = 1;
  }
};

TEST_F(FieldScreen, RunnersShowNameAndSpeedBesideTheirBases) {
  Defens(0);
  Sit.RunnerOn2 = 6;  // Vukovic
  BaseRunners();
  EXPECT_EQ(Sit.BaseRow[1], 15);
  EXPECT_EQ(Sit.BaseCol[1], 48);
  EXPECT_EQ(Cells(15, 48, 11), "Fairweath/3");
  EXPECT_EQ(Cells(13, 31, 9), "Vukovic/5");
  EXPECT_EQ(Cells(15, 22, 11), "Abernathy/8");
  // When the bases empty, the labels go.
  Sit.RunnerOn1 = Sit.RunnerOn2 = Sit.RunnerOn3 = 0;
  BaseRunners();
  EXPECT_EQ(Cells(15, 48, 11), std::string(11, ' '));
  EXPECT_EQ(Cells(13, 31, 9), std::string(9, ' '));
  EXPECT_EQ(Cells(15, 22, 11), std::string(11, ' '));
}

TEST_F(FieldScreen, PitcherCarriesHisThrowingArm) {
  Defens(0);
  EXPECT_EQ(Cells(16, 34, 13), "[R]Lindqvist ");
  Sit.it = 1;
  Sit.id = 2;
  Defens(0);
  EXPECT_EQ(Cells(16, 34, 14), "Grzybowski[L] ");
}

TEST_F(FieldScreen, FlashFielderBlinksLongerAtSlowerPaces) {
  struct Case {
    int32_t delay;
    uint64_t ms;
  } const cases[] = {{1, 200}, {2, 400}, {3, 600}, {9, 600}};
  Defens(0);
  for (const Case& c : cases) {
    Disp.DelayLevel = c.delay;
    const uint64_t before = plat::NowMs();
    FlashFielder(3);
    EXPECT_EQ(plat::NowMs() - before, c.ms) << "delay " << c.delay;
    // An even number of blinks leaves the label as it was.
    EXPECT_EQ(con::GetCell(14, 51).attr, static_cast<uint8_t>(Colors.AttrScheme));
  }
}

TEST_F(FieldScreen, FieldersInThePictureGetHolesOverWhatIsPrinted) {
  SetGeometry(44, 102);
  plat::StartHeadless(44, 102);
  gfx::UseRecorder(true);
  Geo.GfxOn = true;
  // A view from the third-base side puts the shortstop wholly inside the visitors' order box,
  // the pitcher partly inside it and the third baseman just before its edge.
  Pic.CamX = -100;
  Pic.CamY = 0;
  Pic.CamZ = 70;
  Pic.CamPitch = -3;
  Pic.CamYaw = 25;
  BatOrder();
  Defens(0);
  gfx::UseRecorder(false);
  std::vector<std::string> holes;
  for (const std::string& line : plat::headless::Log())
    if (line.rfind("gfx: GfxTextHole 2", 0) == 0) holes.push_back(line);  // the fielders' 21-29
  // Holes are given as hole, left, top, right, bottom.
  const std::vector<std::string> want = {
      "gfx: GfxTextHole 21 19 37 24 37",  // [R]Lin|dqvist: the part beyond the box
      "gfx: GfxTextHole 22 16 43 23 43",  // Ferreira, below the box
      "gfx: GfxTextHole 23 40 36 48 36",  // Whitcombe
      "gfx: GfxTextHole 24 30 33 38 33",  // Brandvold
      "gfx: GfxTextHole 25 1 35 1 35",    // N|akamura: the part before the box
      "gfx: GfxTextHole 27 1 29 11 29",   // Delacroix-M
      "gfx: GfxTextHole 28 16 28 21 28",  // Okafor
      "gfx: GfxTextHole 29 47 29 57 29",  // Castellanos
  };
  EXPECT_EQ(holes, want);
  EXPECT_EQ(Cells(37, 19, 6), "dqvist");
  EXPECT_EQ(Cells(35, 1, 2), "N\xB3");             // the box's left edge stays
  EXPECT_EQ(Cells(33, 3, 15), "CF Okafor     L");  // the shortstop, wholly inside, is not shown
}

TEST_F(FieldScreen, WithoutThePictureBlanksStayOutOfTheOrderBoxes) {
  SetGeometry(44, 102);
  plat::StartHeadless(44, 102);
  Pic.CamX = -100;
  Pic.CamY = 0;
  Pic.CamZ = 70;
  Pic.CamPitch = -3;
  Pic.CamYaw = 25;
  BatOrder();
  Defens(0);
  Defens(0);  // the second drawing blanks the first one's labels
  EXPECT_EQ(Cells(33, 1, 18),
            " \xB3"
            "CF Okafor     L\xB3");  // the shortstop's place is inside
  EXPECT_EQ(Cells(35, 1, 18),
            "N\xB3"
            "RF CastellanosS\xB3");  // the third baseman's runs into it
  EXPECT_EQ(Cells(37, 19, 6), "dqvist");
}

}  // namespace
