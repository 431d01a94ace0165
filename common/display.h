// Display state shared by every screen: the console geometry with its origin, the pace and
// media switches, and the named colour attributes. The shell fills them at start-up.
#pragma once
#include <cstdint>

struct ScreenGeometry {
  int32_t ConsoleRows = 25;
  int32_t ConsoleCols = 80;
  int32_t CenterRow = 12;
  int32_t CenterCol = 40;
  int32_t OriginRow = 0;   // shifts every 80 x 25 layout on a larger console
  int32_t OriginCol = 0;
  bool GfxOn = false;      // the picture window is shown behind the text

  bool operator==(const ScreenGeometry&) const = default;
};
extern ScreenGeometry Geo;

// Sets the console size and derives the centre and origin (integer division).
void SetGeometry(int32_t rows, int32_t cols);

struct DisplayState {
  int32_t DelayLevel = 0;  // play-by-play pace 0-9; 0 = quick play without text or sound
  bool DisplayOn = false;
  bool SoundEffects = false;
  bool SpokenPBP = false;

  bool operator==(const DisplayState&) const = default;
};
extern DisplayState Disp;

// The named attributes (foreground + 16 x background) every screen draws with.
struct ColorAttrs {
  int32_t AttrWindow = 31;
  int32_t AttrInput = 112;
  int32_t AttrWhiteBrown = 111;
  int32_t AttrHot = 14;
  int32_t AttrPopup = 79;
  int32_t AttrBox = 112;
  int32_t AttrWhite = 15;
  int32_t AttrPlain = 7;
  int32_t AttrCyan = 3;
  int32_t AttrDim = 23;
  int32_t AttrSkip = 16;
  int32_t SchemeFg = 15;
  int32_t SchemeBg = 3;
  int32_t AttrScheme = 15 + 16 * 3;
  int32_t AttrSchemeBack = 16 * 3;
  // Foreground/background pairs handed to prompts.
  int32_t WindowFg = 15, WindowBg = 1;
  int32_t InputFg = 0, InputBg = 7;
  int32_t HotKeyFg = 14, HotKeyBg = 0;
  int32_t DimFg = 7, DimBg = 1;

  bool operator==(const ColorAttrs&) const = default;
};
extern ColorAttrs Colors;
