// The picture-window and console-window kit calls. Linux has no picture window, so they do
// nothing (the title excepted) unless the recorder is on; the recorder logs each call so tests
// can follow the game's picture-window path.
#include "platform/gfx.h"

#include <sys/utsname.h>

#include <cstdlib>
#include <type_traits>

#include "common/numeric.h"
#include "platform/backend.h"
#include "platform/console.h"
#include "platform/platform.h"

namespace gfx {
namespace {

bool recording = false;

template <typename... Args>
void Record(const char* call, const Args&... args) {
  if (!recording) return;
  std::string line = std::string("gfx: ") + call;
  auto add = [&line](const auto& a) {
    if constexpr (std::is_convertible_v<decltype(a), std::string>) {
      line += " " + std::string(a);
    } else {
      line += " " + std::to_string(a);
    }
  };
  (add(args), ...);
  plat::detail::Backend().log.push_back(line);
}

}  // namespace

bool Available() { return recording; }
void UseRecorder(bool on) { recording = on; }

void ConsoleGfx(int left, int top, int right, int bottom) { Record("ConsoleGfx", left, top, right, bottom); }
int GfxTextHole(int hole, int left, int top, int right, int bottom) {
  Record("GfxTextHole", hole, left, top, right, bottom);
  return 0;
}
int FillHole(int hole) {
  Record("FillHole", hole);
  return 0;
}
void GfxRefresh(int mode) { Record("GfxRefresh", mode); }
void GfxWindow(int mode) { Record("GfxWindow", mode); }
void ImageParam(const std::string& file, int param) { Record("ImageParam", file, param); }
void BitmapParam(const std::string& file, int param) { Record("BitmapParam", file, param); }
void StretchImage(const std::string& file, int width, int height) { Record("StretchImage", file, width, height); }
void StretchBitmap(const std::string& file, int width, int height) { Record("StretchBitmap", file, width, height); }
void GfxFontName(const std::string& name) { Record("GfxFontName", name); }
void GfxFontSize(int size) { Record("GfxFontSize", size); }
void DrawFrom(int x, int y) { Record("DrawFrom", x, y); }
void DrawTextRow(const std::string& text, int param) { Record("DrawTextRow", text, param); }

void InitConsoleTools(int64_t instance, int a, int b, int c, int32_t& state, int d) {
  Record("InitConsoleTools", instance, a, b, c, state, d);
}
void ConsoleWindow(int showState) { Record("ConsoleWindow", showState); }
void ConsoleTitle(const std::string& title) {
  Record("ConsoleTitle", title);
  con::SetTitle(title);  // the terminal backend sends it with the next flush
  plat::Flush();
}
void ConsoleIcon(int icon) { Record("ConsoleIcon", icon); }
void ConsoleToolBar(int on, int id) { Record("ConsoleToolBar", on, id); }
void DeleteWindowMenuItem(int item) { Record("DeleteWindowMenuItem", item); }

void Delay(double seconds) {
  Record("Delay", seconds);
  if (!(seconds > 0)) return;
  plat::SleepMs(RoundHalfEven(seconds * 1000.0));
}

int WindowsVersion(int part) {
  utsname u{};
  if (part < 1 || part > 3 || uname(&u) != 0) return 0;
  // The release "6.1.0-18-amd64": its first three numbers are the major, minor and build parts.
  const char* p = u.release;
  for (int i = 1; i <= 3; ++i) {
    char* end = nullptr;
    long v = std::strtol(p, &end, 10);
    if (end == p) return 0;
    if (i == part) return static_cast<int>(v);
    if (*end != '.') return 0;
    p = end + 1;
  }
  return 0;
}

}  // namespace gfx

namespace plat::detail {
void ResetGfx() { gfx::recording = false; }
}  // namespace plat::detail
