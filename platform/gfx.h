// The picture window behind the text and the console-window calls of the two console kits.
// The picture window is shown on terminals that speak the kitty graphics protocol (found at
// start-up); elsewhere it is not available and the game takes its own path for a console
// without it. A recording backend lets tests follow the picture-window path too.
#pragma once
#include <cstdint>
#include <string>

namespace gfx {

// True when a picture window can be shown.
bool Available();
// Switches to the recording backend (tests): Available() becomes true and every call is logged
// in plat::headless::Log() as "gfx: <call> <args>" (arguments separated by blanks).
void UseRecorder(bool on);
// Switches the picture protocol on or off: the terminal backend turns it on when the terminal
// answered the graphics query; headless tests turn it on to read the bytes it would send.
void UseProtocol(bool on);
bool ProtocolOn();

// Picture-window calls (the picture kit). Rectangles are given as left column, top row, right
// column, bottom row; results are 0 for success as the kit reports them.
void ConsoleGfx(int left, int top, int right, int bottom);
int GfxTextHole(int hole, int left, int top, int right, int bottom);  // 0 = opened
int FillHole(int hole);                                               // 0 = closed
void GfxRefresh(int mode);
void GfxWindow(int mode);  // 0, 5, -3 or 2
void ImageParam(const std::string& file, int param);
void BitmapParam(const std::string& file, int param);
// Draws the picture file from the pen (DrawFrom; ImageParam and BitmapParam put it at the
// canvas origin), stretched to width x height canvas units. 0 when drawn; not 0 when the file
// is missing, unreadable, no picture or too large (nothing is drawn).
int StretchImage(const std::string& file, int width, int height);
int StretchBitmap(const std::string& file, int width, int height);
void GfxFontName(const std::string& name);
void GfxFontSize(int size);
void DrawFrom(int x, int y);  // canvas units
void DrawTextRow(const std::string& text, int param);

// The picture canvas in canvas units, and the console rectangle it covers.
constexpr int kCanvasWidth = 1024, kCanvasHeight = 512;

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
