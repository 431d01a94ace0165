// The picture window behind the text and the console-window calls of the two console kits.
// On Linux the picture window is not available, so the game takes its own path for a console
// without it; a recording backend lets tests follow the picture-window path too.
#pragma once
#include <cstdint>
#include <string>

namespace gfx {

// True when a picture window can be shown.
bool Available();
// Switches to the recording backend (tests): Available() becomes true and every call is logged
// in plat::headless::Log() as "gfx: <call> <args>" (arguments separated by blanks).
void UseRecorder(bool on);

// Picture-window calls (the picture kit). Rectangles are given as left column, top row, right
// column, bottom row; results are 0 for success as the kit reports them.
void ConsoleGfx(int left, int top, int right, int bottom);
int GfxTextHole(int hole, int left, int top, int right, int bottom);  // 0 = opened
int FillHole(int hole);                                               // 0 = closed
void GfxRefresh(int mode);
void GfxWindow(int mode);  // 0, 5, -3 or 2
void ImageParam(const std::string& file, int param);
void BitmapParam(const std::string& file, int param);
void StretchImage(const std::string& file, int width, int height);
void StretchBitmap(const std::string& file, int width, int height);
void GfxFontName(const std::string& name);
void GfxFontSize(int size);
void DrawFrom(int x, int y);  // canvas units
void DrawTextRow(const std::string& text, int param);

// Console-window calls: the title goes to the terminal; start-up, show states, icon, tool bar
// and window menu do nothing on Linux (they are logged by the recorder).
void InitConsoleTools(int64_t instance, int a, int b, int c, int32_t& state, int d);
void ConsoleWindow(int showState);
void ConsoleTitle(const std::string& title);
void ConsoleIcon(int icon);
void ConsoleToolBar(int on, int id);
void DeleteWindowMenuItem(int item);
// A pause of the given seconds on the platform clock (virtual in headless runs).
void Delay(double seconds);
// Version numbers of the operating system: 1 major, 2 minor, 3 build (the kernel release on
// Linux, "6.1.0" gives 6, 1, 0); any other part gives 0.
int WindowsVersion(int part);

}  // namespace gfx
