// The picture window behind the text and the console-window calls of the two console kits.
// On Linux the picture window is not available, so the game takes its own path for a console
// without it; a recording backend lets tests follow the picture-window path too.
#pragma once
#include <string>

namespace gfx {

// True when a picture window can be shown.
bool Available();
// Switches to the recording backend (tests): Available() becomes true and every call is logged
// in plat::headless::Log() as "gfx: <call> <args>".
void UseRecorder(bool on);

// Picture-window calls the game makes.
void ConsoleGfx(int mode);
void GfxTextHole(int hole, int top, int left, int bottom, int right);
void FillHole(int hole);
void GfxRefresh();
void GfxWindow(int mode);
void StretchImage(const std::string& file, int x1, int y1, int x2, int y2);
void StretchBitmap(const std::string& file, int x1, int y1, int x2, int y2);
void DrawTextRow(int row, const std::string& text);

// Console-window calls: the title goes to the terminal; icon, tool bar and menu do nothing.
void ConsoleTitle(const std::string& title);
void ConsoleIcon(const std::string& name);
void ConsoleToolBar(int on);
void DeleteWindowMenuItem(int item);

}  // namespace gfx
