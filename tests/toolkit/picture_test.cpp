// The picture window's kit layer: text holes and their clipping, the refresh, canvas units, and
// showing the park and title photographs (through the recording backend, as Linux has no kit).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "common/display.h"
#include "common/settings.h"
#include "common/truth.h"
#include "platform/gfx.h"
#include "platform/input.h"
#include "toolkit/picture.h"
#include "toolkit_support.h"

namespace {

// Returns the kit calls in the order they were made, leaving out the log's other lines. The log
// runs from the last console start, so a test calls FreshLog to drop the calls of its own
// preparation.
std::vector<std::string> KitCalls() {
  std::vector<std::string> calls;
  for (const std::string& line : plat::headless::Log())
    if (line.rfind("gfx:", 0) == 0) calls.push_back(line);
  return calls;
}

class PictureTest : public ToolkitTest {
 protected:
  void SetUp() override {
    ToolkitTest::SetUp();
    UseConsole(44, 102);
    gfx::UseRecorder(true);
    // With GfxOn false the window functions make no kit calls, and the tests would have nothing to
    // compare.
    Geo.GfxOn = true;
  }
  void TearDown() override { gfx::UseRecorder(false); }
  // A fresh headless console, log and recorder.
  static void FreshLog() {
    // This leaves Geo and Pic alone, so a hole opened before the call is still open after it, and
    // a test can see it being closed without seeing it being opened.
    plat::StartHeadless(44, 102);
    gfx::UseRecorder(true);
  }
};

TEST_F(PictureTest, HolesAreCutToThePictureArea) {
  struct Case {
    const char* name;
    // WinHole takes top, left, bottom, right, while the logged kit call has left, top, right,
    // bottom: 9, 2, 11, 40 is logged as 2 9 40 11. The picture area is rows 6 to 43 and columns 1
    // to 102, so 1, -3, 50, 140 is cut to 6, 1, 43, 102. If nothing remains, no call is made.
    int32_t top, left, bottom, right;
    std::vector<std::string> calls;
  } const cases[] = {
      {"inside", 9, 2, 11, 40, {"gfx: GfxTextHole 6 2 9 40 11"}},
      {"over the edges", 1, -3, 50, 140, {"gfx: GfxTextHole 6 1 6 102 43"}},
      {"wholly above row 6", 2, 50, 4, 60, {}},
      {"wholly on the menu bar", 44, 1, 44, 80, {}},
      {"right before left", 9, 40, 9, 30, {}},
  };
  for (const auto& c : cases) {
    // All cases use hole 6, and a hole still open from the case before would suppress the next
    // call.
    ResetPictureHoles();
    FreshLog();
    WinHole(6, c.top, c.left, c.bottom, c.right);
    EXPECT_EQ(KitCalls(), c.calls) << c.name;
    // A hole that was cut away completely must not be marked open, or a later fill would reach the
    // kit for a hole it never had.
    EXPECT_EQ(Pic.HoleOpen[6], !c.calls.empty()) << c.name;
  }
}

TEST_F(PictureTest, OnlyClosedHolesOpenAndOnlyOpenHolesClose) {
  WinHoleFill(12);  // not open: no kit call
  WinHole(12, 30, 2, 40, 18);
  WinHole(12, 30, 2, 40, 18);  // already open: no kit call
  WinHoleFill(12);
  WinHoleFill(12);
  WinHole(0, 30, 2, 40, 18);  // no such holes
  WinHole(33, 30, 2, 40, 18);
  WinHoleFill(-1);
  // Eight calls leave two log lines: the first opening and the first fill of hole 12. Numbers
  // outside the range are dropped without a trace.
  EXPECT_EQ(KitCalls(),
            (std::vector<std::string>{"gfx: GfxTextHole 12 2 30 18 40", "gfx: FillHole 12"}));
  // With the picture window off nothing reaches the kit.
  FreshLog();
  Geo.GfxOn = false;
  WinHole(12, 30, 2, 40, 18);
  WinGfxRefresh();
  WinGfxMode0();
  WinGfxMode5();
  EXPECT_TRUE(KitCalls().empty());
  EXPECT_FALSE(Pic.HoleOpen[12]);
}

TEST_F(PictureTest, WindowCodesAndRefresh) {
  WinGfxMode0();
  WinGfxMode5();
  WinGfxRefresh();
  // The last three entries all come from the one WinGfxRefresh call, which puts the refresh itself
  // between two window codes.
  EXPECT_EQ(KitCalls(),
            (std::vector<std::string>{"gfx: GfxWindow 0", "gfx: GfxWindow 5", "gfx: GfxWindow -3",
                                      "gfx: GfxRefresh 0", "gfx: GfxWindow 2"}));
}

// The canvas is 1024 units wide and 512 high whatever the console size. A cell maps to its near
// edge, (at - 1) * size / count rounded down: row 20 of 25 gives 19 * 512 / 25 = 389, and column
// 20 gives 19 * 1024 / 25 = 778.
TEST(PictureCanvas, CellsMapToCanvasUnits) {
  struct Case {
    int32_t at, count, row, col;
  } const cases[] = {
      {1, 44, 0, 0}, {44, 44, 500, 1000}, {38, 38, 498, 997}, {2, 102, 5, 10}, {20, 25, 389, 778}};
  for (const auto& c : cases) {
    EXPECT_EQ(GfxRow(c.at, c.count), c.row) << c.at << " of " << c.count;
    EXPECT_EQ(GfxCol(c.at, c.count), c.col) << c.at << " of " << c.count;
  }
}

// The photographs are looked for in the current folder; each test runs in a scratch one.
class PhotoTest : public PictureTest {
 protected:
  void SetUp() override {
    PictureTest::SetUp();
    old_ = std::filesystem::current_path();
    // The process number keeps test runs going on at the same time apart. A folder left by an
    // earlier process with the same number is removed first.
    dir_ = std::filesystem::temp_directory_path() /
           ("corvantis_picture_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    std::filesystem::current_path(dir_);
  }
  void TearDown() override {
    // The old folder is restored first so that the scratch folder is no longer the current one
    // when it is deleted.
    std::filesystem::current_path(old_);
    std::filesystem::remove_all(dir_);
    PictureTest::TearDown();
  }
  // The content is no picture, which is enough here because the recorder logs the calls without
  // decoding the file. The stream is a temporary, so the file is closed when the statement ends.
  void Touch(const std::string& name) { std::ofstream(dir_ / name) << "picture"; }
  std::filesystem::path old_, dir_;
};

TEST_F(PhotoTest, ParkPhotoIsStretchedWithItsCredit) {
  Touch("harbor.BMP");
  Cfg.ParkPhoto = "harbor.BMP";
  Pic.PhotoCredit = "HARBOR FIELD - PORT ELLIS:  M. OSEI";
  // An open hole is needed to show that ShowParkPhoto closes it before drawing.
  WinHole(31, 10, 10, 12, 40);
  FreshLog();
  ShowParkPhoto();
  EXPECT_TRUE(Geo.GfxOn);
  EXPECT_EQ(Pic.PhotoLost, FalseVal);
  // The photograph fills rows 6 to 43, the area holes are cut to. A .BMP file goes through the
  // Bitmap calls, while the .jpg of the title test goes through the Image calls.
  EXPECT_EQ(KitCalls(), (std::vector<std::string>{
                            "gfx: FillHole 31",
                            "gfx: ConsoleGfx 1 6 102 43",
                            "gfx: GfxWindow 0",
                            "gfx: BitmapParam harbor.BMP 0",
                            "gfx: StretchBitmap harbor.BMP 1024 512",
                            "gfx: GfxFontName Arial",
                            "gfx: GfxFontSize 13",
                            "gfx: DrawFrom 10 497",
                            "gfx: DrawTextRow Photo credit: HARBOR FIELD - PORT ELLIS:  M. OSEI 0",
                        }));
}

TEST_F(PhotoTest, MissingParkPhotoTurnsThePictureOff) {
  Cfg.ParkPhoto = "gone.jpg";
  // A camera value other than the expected -130 proves that the loss resets the view.
  Pic.CamX = -75;
  WinHole(5, 10, 10, 12, 40);
  FreshLog();
  ShowParkPhoto();
  EXPECT_FALSE(Geo.GfxOn);
  EXPECT_EQ(Pic.PhotoLost, TrueVal);
  EXPECT_EQ(KitCalls(), (std::vector<std::string>{"gfx: FillHole 5", "gfx: GfxWindow 0"}));
  // The plain field's view from high behind the plate.
  const int32_t cam[5] = {Pic.CamX, Pic.CamY, Pic.CamZ, Pic.CamPitch, Pic.CamYaw};
  EXPECT_EQ(std::vector<int32_t>(cam, cam + 5), (std::vector<int32_t>{-130, 0, 350, -50, 0}));
  // The photo coming back clears the loss.
  Touch("gone.jpg");
  // The loss switched the picture window off, so it is switched on again by hand before the second
  // try.
  Geo.GfxOn = true;
  ShowParkPhoto();
  EXPECT_EQ(Pic.PhotoLost, FalseVal);
}

TEST_F(PhotoTest, TitlePhotoCoversTheWholeConsole) {
  Touch("fieldpic1.jpg");
  Cfg.FieldPhoto = "fieldpic1.jpg";
  Pic.PhotoCredit = "M. OSEI";
  ShowTitlePhoto();
  // The title takes all 44 rows, and unlike the park photograph it begins without a GfxWindow 0
  // call.
  EXPECT_EQ(KitCalls(), (std::vector<std::string>{
                            "gfx: ConsoleGfx 1 1 102 44",
                            "gfx: ImageParam fieldpic1.jpg 0",
                            "gfx: StretchImage fieldpic1.jpg 1024 512",
                            "gfx: GfxFontName Arial",
                            "gfx: GfxFontSize 14",
                            "gfx: DrawFrom 10 492",
                            "gfx: DrawTextRow Photo credit:  M. OSEI 0",
                        }));
  // Without a credit only the picture; without the file nothing at all.
  FreshLog();
  Pic.PhotoCredit = "";
  ShowTitlePhoto();
  // The three calls left are the area, the image parameter and the stretch; the font and text
  // calls belong to the credit.
  EXPECT_EQ(KitCalls().size(), 3u);
  FreshLog();
  Cfg.FieldPhoto = "missing.jpg";
  ShowTitlePhoto();
  EXPECT_TRUE(KitCalls().empty());
}

TEST_F(PhotoTest, ParkPhotoThatCannotBeShownIsLostLikeAMissingOne) {
  // With the terminal's picture protocol the file is decoded; one that holds no picture turns
  // the window off as a missing one does, and never reaches the screen.
  const std::filesystem::path pictures =
      std::filesystem::path(CORVANTIS_SOURCE_DIR) / "tests/fixtures/platform/pictures";
  struct Case {
    const char* name;
    std::string file;
    bool shown;
  } const cases[] = {
      {"a picture", "halves.png", true},
      {"a bitmap", "halves.bmp", true},
      {"truncated", "truncated.png", false},
      {"text named as a photograph", "notapicture.jpg", false},
      {"a header of absurd size", "huge.png", false},
  };
  for (const auto& c : cases) {
    std::filesystem::copy_file(pictures / c.file, dir_ / c.file, std::filesystem::copy_options::overwrite_existing);
    FreshLog();
    // Comes after FreshLog, which switches the recorder on.
    gfx::UseProtocol(true);
    ResetPictureHoles();
    // A refused file in the case before leaves GfxOn false, so it is set again for each case.
    Geo.GfxOn = true;
    Cfg.ParkPhoto = c.file;
    WinHole(21, 20, 50, 20, 60);
    ShowParkPhoto();
    EXPECT_EQ(Geo.GfxOn, c.shown) << c.name;
    EXPECT_EQ(Pic.PhotoLost, c.shown ? FalseVal : TrueVal) << c.name;
    // The hole is closed in both outcomes, whether the picture is shown or refused.
    EXPECT_FALSE(Pic.HoleOpen[21]) << c.name;
    if (!c.shown) {
      EXPECT_EQ(Pic.CamZ, 350) << c.name << ": the plain diagram's camera";
    }
    gfx::UseProtocol(false);
  }
}

// The park picker over a list of 120-character entries, entry 1 "--NONE--".
class ParkPickerTest : public PictureTest {
 protected:
  // Entry 0 is unused. The photograph's name fills the first 20 characters and the park's name
  // follows, with blanks up to 120.
  static std::vector<std::string> Parks() {
    auto entry = [](const std::string& photo, const std::string& park) {
      std::string e = photo;
      e.resize(20, ' ');
      e += park;
      e.resize(120, ' ');
      return e;
    };
    return {"", entry("--NONE--", ""), entry("HARBORPK.JPG", "Gull Harbor Park, Harbor City"),
            entry("LAKEPORT.BMP", "Lighthouse Oval, Lakeport")};
  }
};

TEST_F(ParkPickerTest, ChosenEntryGivesItsPhotographName) {
  struct Case {
    const char* name;
    // Raw terminal input: ESC [ B is the Down key, \r is Enter, and an ESC alone is the ESC key.
    // The highlight starts on entry 1, so one Down reaches entry 2.
    std::string keys;
    std::string park;
  } const cases[] = {
      {"the first park", "\x1b[B\r", "HARBORPK.JPG"},
      {"the last park", "\x1b[B\x1b[B\r", "LAKEPORT.BMP"},
      {"no photograph", "\r", "--NONE--"},
      {"cancelled", "\x1b", ""},
  };
  for (const auto& c : cases) {
    UseConsole(44, 102);
    ResetToolkitState();
    auto list = Parks();
    int32_t count = 3;
    // The starting text shows that a cancelled picker empties the name rather than leaving it as
    // it was.
    std::string park = "before";
    plat::headless::PushBytes(c.keys);
    SelectPark(list, count, park);
    EXPECT_EQ(park, c.park) << c.name;
  }
}

TEST_F(ParkPickerTest, PickerWindowAndItsPagingPointers) {
  UseConsole(44, 102);
  // The origin is half the extra size rounded down: (44 - 25) / 2 = 9 and (102 - 80) / 2 = 11.
  Geo.OriginRow = 9;
  Geo.OriginCol = 11;
  auto list = Parks();
  int32_t count = 3;
  std::string park;
  // No key: the picker is left waiting, as the user sees it.
  EXPECT_THROW(SelectPark(list, count, park), plat::EndOfInput);
  const int top = 11, right = 89;
  // The screen text is indexed from 0 while rows count from 1, so index 11 + 19 - 1 = 29 is row
  // 30, the line with the footer.
  EXPECT_NE(plat::headless::ScreenText()[top + 19 - 1].find("Where ya wanna go today? [PgUp/PgDown]"), std::string::npos);
  EXPECT_EQ(Cells(top + 1, 16, 8), "--NONE--");
  EXPECT_EQ(Cells(top + 2, 16, 12), "HARBORPK.JPG");
  const std::vector<int> pointers = {Ch(18, right), Ch(19, right), Ch(20, right), Ch(21, right)};
  EXPECT_EQ(pointers, (std::vector<int>{193, 30, 31, 194})) << "the paging pointers on the right frame line";
}

}  // namespace
