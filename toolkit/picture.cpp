// The picture window's text holes (1-32) and its refresh. Nothing happens while the picture
// window is off, which is always the case on a Linux console without the picture kit.
#include "toolkit/picture.h"

#include "common/display.h"
#include "platform/gfx.h"

namespace {
constexpr int32_t HoleCount = 32;
bool HoleOpen[HoleCount + 1] = {};
bool ValidHole(int32_t n) { return n >= 1 && n <= HoleCount; }
}  // namespace

void WinHole(int32_t n, int32_t top, int32_t left, int32_t bottom, int32_t right) {
  if (!Geo.GfxOn || !ValidHole(n) || HoleOpen[n]) return;
  if (gfx::GfxTextHole(n, left, top, right, bottom) == 0) HoleOpen[n] = true;
}

void WinHoleFill(int32_t n) {
  if (!Geo.GfxOn || !ValidHole(n) || !HoleOpen[n]) return;
  gfx::FillHole(n);
  HoleOpen[n] = false;
}

void WinGfxRefresh() {
  if (Geo.GfxOn) gfx::GfxRefresh(0);
}

void ResetPictureHoles() {
  for (bool& open : HoleOpen) open = false;
}
