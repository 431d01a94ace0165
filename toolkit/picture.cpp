// The picture window's kit layer, its text holes, the park and title photographs and the park
// picker (see toolkit/picture.h). Where the terminal shows no pictures the window stays off and
// the game shows the plain field diagram; the recording backend lets tests take the other path.
#include "toolkit/picture.h"

#include <algorithm>

#include "common/display.h"
#include "common/settings.h"
#include "common/text.h"
#include "common/truth.h"
#include "platform/files.h"
#include "platform/gfx.h"
#include "platform/input.h"
#include "toolkit/pickers.h"
#include "toolkit/screen.h"
#include "toolkit/windows.h"

PictureWindow Pic;

namespace {

bool ValidHole(int32_t n) { return n >= 1 && n <= PictureHoleCount; }

// The kit's failure to open or close a hole is shown in the play-by-play frame and waits for a
// key; the game then goes on.
void HoleTrouble(const std::string& what, int32_t n) {
  QPrint(2, 50, what + " " + std::to_string(n) + " ", Colors.AttrWindow);
  plat::WaitEvent();
}

// Files whose name ends in "BMP" (any case) go through the kit's bitmap calls, others through
// its image calls; every photograph is stretched to the 1024 x 512 canvas. False when the file
// could not be drawn (unreadable, no picture, truncated or too large).
bool LoadAndStretch(const std::string& file) {
  const std::string tail = Upper(file.size() >= 3 ? file.substr(file.size() - 3) : file);
  if (tail == "BMP") {
    gfx::BitmapParam(file, 0);
    return gfx::StretchBitmap(file, 1024, 512) == 0;
  }
  gfx::ImageParam(file, 0);
  return gfx::StretchImage(file, 1024, 512) == 0;
}

void CloseAllHoles() {
  for (int32_t n = 1; n <= PictureHoleCount; ++n) WinHoleFill(n);
}

// The photograph could not be shown: the picture window goes off as for a missing file.
void LosePhoto() {
  if (Geo.GfxOn) {
    Pic.PhotoLost = TrueVal;
    CloseAllHoles();
    WinGfxMode0();
  }
  Geo.GfxOn = false;
}

bool PhotoFileExists(const std::string& name) {
  return !name.empty() && plat::FileExists(plat::ResolvePath(name));
}

}  // namespace

void WinGfxMode0() {
  if (Geo.GfxOn) gfx::GfxWindow(0);
}

void WinGfxMode5() {
  if (Geo.GfxOn) gfx::GfxWindow(5);
}

void WinGfxRefresh() {
  if (!Geo.GfxOn) return;
  gfx::GfxWindow(-3);
  gfx::GfxRefresh(0);
  gfx::GfxWindow(2);
}

void WinHole(int32_t n, int32_t top, int32_t left, int32_t bottom, int32_t right) {
  if (!Geo.GfxOn || !ValidHole(n) || Pic.HoleOpen[n]) return;
  // The picture covers rows 6 .. rows - 1: a hole is cut to it, and one wholly outside it
  // (above row 6, say) is not opened at all.
  left = std::max(left, 1);
  right = std::min(right, Geo.ConsoleCols);
  top = std::max(top, 6);
  bottom = std::min(bottom, Geo.ConsoleRows - 1);
  if (left > right || top > bottom) return;
  if (gfx::GfxTextHole(n, left, top, right, bottom) == 0) {
    Pic.HoleOpen[n] = true;
  } else {
    Pic.HoleOpen[n] = false;
    HoleTrouble(" Bad Hole:", n);
  }
}

void WinHoleFill(int32_t n) {
  if (!Geo.GfxOn || !ValidHole(n) || !Pic.HoleOpen[n]) return;
  if (gfx::FillHole(n) == 0)
    Pic.HoleOpen[n] = false;
  else
    HoleTrouble(" Bad fill:", n);
}

int32_t GfxRow(int32_t row, int32_t rows) {
  if (rows <= 0) return 0;
  return static_cast<int32_t>((static_cast<int64_t>(row) - 1) * 512 / rows);
}

int32_t GfxCol(int32_t col, int32_t cols) {
  if (cols <= 0) return 0;
  return static_cast<int32_t>((static_cast<int64_t>(col) - 1) * 1024 / cols);
}

void ShowParkPhoto() {
  if (!PhotoFileExists(Cfg.ParkPhoto)) {
    LosePhoto();
  } else {
    Pic.PhotoLost = FalseVal;
  }
  if (Geo.GfxOn) {
    CloseAllHoles();
    gfx::ConsoleGfx(1, 6, Geo.ConsoleCols, Geo.ConsoleRows - 1);
    WinGfxMode0();
    // A file that is there but holds no picture the terminal can be shown is lost like a
    // missing one.
    if (!LoadAndStretch(Cfg.ParkPhoto)) LosePhoto();
  }
  if (Geo.GfxOn) {
    const int32_t y = GfxRow(Geo.ConsoleRows - 6, Geo.ConsoleRows - 6);
    const int32_t x = GfxCol(2, Geo.ConsoleCols);
    gfx::GfxFontName("Arial");
    gfx::GfxFontSize(13);
    gfx::DrawFrom(x, y - 1);
    gfx::DrawTextRow("Photo credit: " + Pic.PhotoCredit, 0);
  } else {
    // The view from high behind the plate that lays out the plain field diagram.
    Pic.CamX = -130;
    Pic.CamY = 0;
    Pic.CamZ = 350;
    Pic.CamPitch = -50;
    Pic.CamYaw = 0;
  }
}

void ShowTitlePhoto() {
  if (!PhotoFileExists(Cfg.FieldPhoto)) return;
  gfx::ConsoleGfx(1, 1, Geo.ConsoleCols, Geo.ConsoleRows);
  // A title photograph that cannot be drawn leaves the canvas blank behind the title screen.
  LoadAndStretch(Cfg.FieldPhoto);
  if (IsSetText(Pic.PhotoCredit)) {
    const int32_t y = GfxRow(Geo.ConsoleRows - 1, Geo.ConsoleRows);
    const int32_t x = GfxCol(2, Geo.ConsoleCols);
    gfx::GfxFontName("Arial");
    gfx::GfxFontSize(14);
    gfx::DrawFrom(x, y + 4);
    gfx::DrawTextRow("Photo credit:  " + Pic.PhotoCredit, 0);
  }
}

void SelectPark(std::vector<std::string>& list, int32_t& count, std::string& park) {
  PushScreen();
  const int32_t top = Geo.OriginRow + 2, left = Geo.OriginCol + 3;
  const int32_t bottom = Geo.OriginRow + 21, right = Geo.OriginCol + 78;
  DispWindow(top, left, bottom, right, Colors.AttrWindow, "", "Where ya wanna go today? [PgUp/PgDown]", 0, 0, 2);
  // Paging pointers on the right frame line; the list pages on a click at them.
  const int32_t row = Geo.OriginRow + 9;
  QPrint(row, right, std::string(1, static_cast<char>(193)), Colors.AttrWindow);
  QPrint(row + 1, right, Glyph.PtrUp, Colors.AttrWindow);
  QPrint(row + 2, right, Glyph.PtrDown, Colors.AttrWindow);
  QPrint(row + 3, right, std::string(1, static_cast<char>(194)), Colors.AttrWindow);
  const int32_t shown = std::min<int32_t>(count, static_cast<int32_t>(list.size()) - 1);
  int32_t index = 0, key = 0, mouse = FalseVal;
  std::string keyText;
  PickFrList(list, shown, 18, 1, 73, top, left, bottom, right, Colors.AttrDim, Colors.AttrInput, index, key, "",
             mouse, keyText);
  park.clear();
  if (index >= 1 && index <= shown) {
    park = list[static_cast<size_t>(index)].substr(0, 20);
    park.erase(park.find_last_not_of(' ') + 1);
  }
  PopScreen();
}

void ResetPictureHoles() { Pic = PictureWindow{}; }
