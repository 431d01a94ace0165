// The picture-window and console-window kit calls. On a terminal that speaks the kitty graphics
// protocol the picture window is a canvas of 1024 x 512 units kept here, sent to the terminal as
// one PNG image placed under the cells of the console rectangle it covers; the cells of that
// rectangle outside the open text holes are drawn blank, so the picture shows through them.
// Elsewhere the calls do nothing (the title excepted) unless the recorder is on; the recorder
// logs each call so tests can follow the game's picture-window path.
#include "platform/gfx.h"

#include <sys/stat.h>
#include <sys/utsname.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <type_traits>

#include "common/numeric.h"
#include "platform/backend.h"
#include "platform/console.h"
#include "platform/files.h"
#include "platform/picture_codec.h"
#include "platform/platform.h"
#include "platform/renderer.h"

namespace gfx {
namespace {

using plat::detail::RgbImage;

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

constexpr int kHoleCount = 32;
// The terminal's image number of the picture window, and the one placement of it.
constexpr int kImageId = 1;
// Below the cells' own backgrounds: cells with a colour of their own hide the picture, blank
// cells in the terminal's default colours show it.
constexpr const char* kUnderText = "-1073741825";
// Base64 characters in one protocol chunk.
constexpr size_t kChunk = 4096;

struct Rect {
  int left = 0, top = 0, right = 0, bottom = 0;
  bool Holds(int row, int col) const { return row >= top && row <= bottom && col >= left && col <= right; }
  bool operator==(const Rect&) const = default;
};

struct Picture {
  bool protocol = false;
  RgbImage canvas;
  int penX = 0, penY = 0;
  int fontSize = 13;
  bool hasArea = false;
  Rect area;
  bool holeOpen[kHoleCount + 1] = {};
  Rect holes[kHoleCount + 1];
  bool shown = false;          // window code 5 given, 0 not since
  bool sent = false;           // the terminal holds the canvas as it is
  bool placed = false;         // the terminal shows the picture
  Rect placedArea;
  uint64_t generation = 0;     // counts every change the terminal has to be told of
};
Picture pic;

// Decoded picture files, so a logo drawn at every batting-order redraw is read only once; a
// file that changes on disk (size or time) is read again.
struct CachedPicture {
  int64_t size = 0, mtime = 0;
  RgbImage image;
};
std::map<std::string, CachedPicture> decoded;

void BlankCanvas() {
  pic.canvas.width = kCanvasWidth;
  pic.canvas.height = kCanvasHeight;
  pic.canvas.px.assign(static_cast<size_t>(kCanvasWidth) * kCanvasHeight * 3, 0);
  pic.sent = false;
}

const RgbImage* Decoded(const std::string& file) {
  const std::string path = plat::ResolvePath(file);
  struct stat st{};
  if (stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return nullptr;
  auto it = decoded.find(path);
  if (it != decoded.end() && it->second.size == st.st_size && it->second.mtime == st.st_mtime)
    return &it->second.image;
  RgbImage image;
  if (!plat::detail::DecodePictureFile(path, image)) return nullptr;
  if (decoded.size() >= 32) decoded.clear();
  CachedPicture& c = decoded[path];
  c.size = st.st_size;
  c.mtime = st.st_mtime;
  c.image = std::move(image);
  return &c.image;
}

// Draws the picture file stretched to width x height canvas units from the pen (bilinear).
int Stretch(const std::string& file, int width, int height) {
  if (!pic.protocol) return 0;
  const RgbImage* src = Decoded(file);
  if (src == nullptr) return 1;
  if (pic.canvas.px.empty()) BlankCanvas();
  bool changed = false;
  for (int y = std::max(0, -pic.penY); y < height && pic.penY + y < kCanvasHeight; ++y) {
    const float sy = std::max(0.0f, (static_cast<float>(y) + 0.5f) * static_cast<float>(src->height) / static_cast<float>(height) - 0.5f);
    const int y0 = std::min(static_cast<int>(sy), src->height - 1), y1 = std::min(y0 + 1, src->height - 1);
    const float fy = sy - static_cast<float>(y0);
    for (int x = std::max(0, -pic.penX); x < width && pic.penX + x < kCanvasWidth; ++x) {
      const float sx = std::max(0.0f, (static_cast<float>(x) + 0.5f) * static_cast<float>(src->width) / static_cast<float>(width) - 0.5f);
      const int x0 = std::min(static_cast<int>(sx), src->width - 1), x1 = std::min(x0 + 1, src->width - 1);
      const float fx = sx - static_cast<float>(x0);
      uint8_t* d = &pic.canvas.px[(static_cast<size_t>(pic.penY + y) * kCanvasWidth + (pic.penX + x)) * 3];
      for (int k = 0; k < 3; ++k) {
        auto at = [&](int xx, int yy) {
          return static_cast<float>(src->px[(static_cast<size_t>(yy) * src->width + xx) * 3 + k]);
        };
        const float v = (at(x0, y0) * (1 - fx) + at(x1, y0) * fx) * (1 - fy) +
                        (at(x0, y1) * (1 - fx) + at(x1, y1) * fx) * fy;
        const auto b = static_cast<uint8_t>(std::clamp(v + 0.5f, 0.0f, 255.0f));
        if (d[k] != b) {
          d[k] = b;
          changed = true;
        }
      }
    }
  }
  if (changed) {
    pic.sent = false;
    ++pic.generation;
  }
  return 0;
}

std::string Base64(const std::string& bytes) {
  static constexpr char kDigits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  out.reserve((bytes.size() + 2) / 3 * 4);
  for (size_t i = 0; i < bytes.size(); i += 3) {
    uint32_t v = static_cast<uint8_t>(bytes[i]) << 16;
    if (i + 1 < bytes.size()) v |= static_cast<uint8_t>(bytes[i + 1]) << 8;
    if (i + 2 < bytes.size()) v |= static_cast<uint8_t>(bytes[i + 2]);
    out.push_back(kDigits[(v >> 18) & 63]);
    out.push_back(kDigits[(v >> 12) & 63]);
    out.push_back(i + 1 < bytes.size() ? kDigits[(v >> 6) & 63] : '=');
    out.push_back(i + 2 < bytes.size() ? kDigits[v & 63] : '=');
  }
  return out;
}

std::string Command(const std::string& keys, const std::string& payload = "") {
  return "\x1b_G" + keys + (payload.empty() ? "" : ";" + payload) + "\x1b\\";
}

}  // namespace

bool Available() { return recording || pic.protocol; }
void UseRecorder(bool on) { recording = on; }
void UseProtocol(bool on) {
  pic = Picture{};
  decoded.clear();
  pic.protocol = on;
}
bool ProtocolOn() { return pic.protocol; }

void ConsoleGfx(int left, int top, int right, int bottom) {
  Record("ConsoleGfx", left, top, right, bottom);
  if (!pic.protocol) return;
  pic.area = Rect{left, top, right, bottom};
  pic.hasArea = left >= 1 && top >= 1 && right >= left && bottom >= top;
  BlankCanvas();
  pic.penX = pic.penY = 0;
  ++pic.generation;
}
int GfxTextHole(int hole, int left, int top, int right, int bottom) {
  Record("GfxTextHole", hole, left, top, right, bottom);
  if (!pic.protocol) return 0;
  if (hole < 1 || hole > kHoleCount || left > right || top > bottom) return 1;
  pic.holeOpen[hole] = true;
  pic.holes[hole] = Rect{left, top, right, bottom};
  ++pic.generation;
  return 0;
}
int FillHole(int hole) {
  Record("FillHole", hole);
  if (!pic.protocol) return 0;
  if (hole < 1 || hole > kHoleCount) return 1;
  pic.holeOpen[hole] = false;
  ++pic.generation;
  return 0;
}
void GfxRefresh(int mode) {
  Record("GfxRefresh", mode);
  if (pic.protocol) plat::Flush();
}
void GfxWindow(int mode) {
  Record("GfxWindow", mode);
  if (!pic.protocol) return;
  // 0 takes the picture away for a full-screen text page, 5 brings it back; the other codes
  // only frame a redraw, which the next flush sends anyway.
  if (mode == 0 || mode == 5) {
    pic.shown = mode == 5;
    ++pic.generation;
  }
}
void ImageParam(const std::string& file, int param) {
  Record("ImageParam", file, param);
  pic.penX = pic.penY = 0;
}
void BitmapParam(const std::string& file, int param) {
  Record("BitmapParam", file, param);
  pic.penX = pic.penY = 0;
}
int StretchImage(const std::string& file, int width, int height) {
  Record("StretchImage", file, width, height);
  return Stretch(file, width, height);
}
int StretchBitmap(const std::string& file, int width, int height) {
  Record("StretchBitmap", file, width, height);
  return Stretch(file, width, height);
}
void GfxFontName(const std::string& name) { Record("GfxFontName", name); }
void GfxFontSize(int size) {
  Record("GfxFontSize", size);
  pic.fontSize = size;
}
void DrawFrom(int x, int y) {
  Record("DrawFrom", x, y);
  pic.penX = x;
  pic.penY = y;
}
void DrawTextRow(const std::string& text, int param) {
  Record("DrawTextRow", text, param);
  if (!pic.protocol) return;
  if (pic.canvas.px.empty()) BlankCanvas();
  // The pen is the text's lower left corner; the letters stand on it in warm white.
  const int height = pic.fontSize;
  if (plat::detail::DrawTextLine(pic.canvas, pic.penX, pic.penY - height + 2, height, text, 255, 250, 220)) {
    pic.sent = false;
    ++pic.generation;
  }
}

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

void ResetGfx() {
  gfx::recording = false;
  gfx::UseProtocol(false);
}

void MaskPictureCells(Frame& frame) {
  using gfx::pic;
  frame.through.clear();
  if (!pic.protocol || !pic.shown || !pic.hasArea) return;
  frame.through.assign(frame.cells.size(), 0);
  for (int r = std::max(1, pic.area.top); r <= std::min(frame.rows, pic.area.bottom); ++r) {
    for (int c = std::max(1, pic.area.left); c <= std::min(frame.cols, pic.area.right); ++c) {
      bool inHole = false;
      for (int n = 1; n <= gfx::kHoleCount && !inHole; ++n) inHole = pic.holeOpen[n] && pic.holes[n].Holds(r, c);
      if (!inHole) frame.through[static_cast<size_t>((r - 1) * frame.cols + (c - 1))] = 1;
    }
  }
}

std::string PictureBytes(bool screenCleared) {
  using gfx::pic;
  if (!pic.protocol) return "";
  if (screenCleared) pic.placed = false;
  std::string out;
  const std::string id = "i=" + std::to_string(gfx::kImageId);
  if (pic.shown && pic.hasArea) {
    if (!pic.sent) {
      // A new image under the same number replaces the old one and its placement.
      if (pic.canvas.px.empty()) gfx::BlankCanvas();
      const std::string data = gfx::Base64(EncodePng(pic.canvas));
      size_t at = 0;
      do {
        const bool more = at + gfx::kChunk < data.size();
        const std::string chunk = data.substr(at, gfx::kChunk);
        out += at == 0 ? gfx::Command("a=t,f=100,t=d," + id + ",q=2,m=" + (more ? "1" : "0"), chunk)
                       : gfx::Command(std::string("m=") + (more ? "1" : "0"), chunk);
        at += gfx::kChunk;
      } while (at < data.size());
      pic.sent = true;
      pic.placed = false;
    }
    if (!pic.placed || !(pic.placedArea == pic.area)) {
      const gfx::Rect& a = pic.area;
      out += "\x1b" "7\x1b[" + std::to_string(a.top) + ";" + std::to_string(a.left) + "H";
      out += gfx::Command("a=p," + id + ",p=1,c=" + std::to_string(a.right - a.left + 1) +
                          ",r=" + std::to_string(a.bottom - a.top + 1) + ",z=" + gfx::kUnderText + ",C=1,q=2");
      out += "\x1b" "8";
      pic.placed = true;
      pic.placedArea = a;
    }
  } else if (pic.placed) {
    out += gfx::Command("a=d,d=i," + id + ",q=2");
    pic.placed = false;
  }
  return out;
}

bool PictureProtocolOn() { return gfx::pic.protocol; }
uint64_t PictureGeneration() { return gfx::pic.generation; }

}  // namespace plat::detail
