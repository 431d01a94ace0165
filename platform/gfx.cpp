// The picture-window and console-window kit calls. On a terminal that speaks the kitty graphics
// protocol the picture window is a canvas of 1024 x 512 units kept here, sent to the terminal as
// one PNG image. It is shown in pieces: on each row of the console rectangle it covers, one
// placement for every run of cells outside the open text holes, so the text in the holes never
// has the picture under it; the cells under the pieces are drawn blank. A hole that opens or
// closes re-places only the pieces of its rows.
// Elsewhere the calls do nothing (the title excepted) unless the recorder is on; the recorder
// logs each call so tests can follow the game's picture-window path.
#include "platform/gfx.h"

#include <sys/stat.h>
#include <sys/utsname.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <utility>
#include <vector>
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
// The terminal's image number of the picture window.
constexpr int kImageId = 1;
// The pieces lie under the text and under the cells' own backgrounds; they show through the
// blank cells in the terminal's default colours drawn over them.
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
  bool placed = false;         // the terminal shows pieces of the picture
  // The runs of columns placed on each console row (index = row), as the terminal has them.
  std::vector<std::vector<std::pair<int, int>>> placedRuns;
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
  // The pen is the text's top left corner; the letters are warm white, the font size is their
  // height in canvas units.
  if (plat::detail::DrawTextLine(pic.canvas, pic.penX, pic.penY, pic.fontSize, text, 255, 250, 220)) {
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

namespace {

// The runs of columns of a console row where the picture shows (outside every open hole).
std::vector<std::pair<int, int>> SeeThroughRuns(int row) {
  using gfx::pic;
  std::vector<std::pair<int, int>> runs;
  int start = 0;
  for (int c = pic.area.left; c <= pic.area.right + 1; ++c) {
    bool through = c <= pic.area.right;
    for (int n = 1; n <= gfx::kHoleCount && through; ++n) through = !(pic.holeOpen[n] && pic.holes[n].Holds(row, c));
    if (through && start == 0) start = c;
    if (!through && start != 0) {
      runs.emplace_back(start, c - 1);
      start = 0;
    }
  }
  return runs;
}

// The placement number of the k-th piece (from 0) of a console row.
int PieceId(int row, size_t k) { return row * 128 + static_cast<int>(k) + 1; }

// Places the piece of the picture under columns first..last of a console row.
std::string PlacePiece(int row, int first, int last, int id) {
  using gfx::pic;
  const gfx::Rect& a = pic.area;
  const int cols = a.right - a.left + 1, rows = a.bottom - a.top + 1;
  auto x = [&](int col) { return static_cast<int>((static_cast<int64_t>(col - a.left) * gfx::kCanvasWidth + cols / 2) / cols); };
  auto y = [&](int r) { return static_cast<int>((static_cast<int64_t>(r - a.top) * gfx::kCanvasHeight + rows / 2) / rows); };
  const int x0 = x(first), x1 = x(last + 1), y0 = y(row), y1 = y(row + 1);
  return "\x1b[" + std::to_string(row) + ";" + std::to_string(first) + "H" +
         gfx::Command("a=p,i=" + std::to_string(gfx::kImageId) + ",p=" + std::to_string(id) + ",x=" +
                      std::to_string(x0) + ",y=" + std::to_string(y0) + ",w=" + std::to_string(std::max(1, x1 - x0)) +
                      ",h=" + std::to_string(std::max(1, y1 - y0)) + ",c=" + std::to_string(last - first + 1) +
                      ",r=1,z=" + gfx::kUnderText + ",C=1,q=2");
}

std::string RemovePiece(int id) {
  return gfx::Command("a=d,d=i,i=" + std::to_string(gfx::kImageId) + ",p=" + std::to_string(id) + ",q=2");
}

}  // namespace

std::string PictureBytes(bool screenCleared) {
  using gfx::pic;
  if (!pic.protocol) return "";
  if (screenCleared) {
    pic.placed = false;
    pic.placedRuns.clear();
  }
  std::string out;
  const std::string id = "i=" + std::to_string(gfx::kImageId);
  if (pic.shown && pic.hasArea) {
    if (!pic.sent) {
      // A new image under the same number replaces the old one and its placements.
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
      pic.placedRuns.clear();
    }
    // Pieces placed before under another rectangle go first.
    std::string pieces;
    for (int row = 0; row < static_cast<int>(pic.placedRuns.size()); ++row) {
      if (row >= pic.area.top && row <= pic.area.bottom) continue;
      for (size_t k = 0; k < pic.placedRuns[static_cast<size_t>(row)].size(); ++k) pieces += RemovePiece(PieceId(row, k));
      pic.placedRuns[static_cast<size_t>(row)].clear();
    }
    if (pic.placedRuns.size() <= static_cast<size_t>(pic.area.bottom))
      pic.placedRuns.resize(static_cast<size_t>(pic.area.bottom) + 1);
    for (int row = pic.area.top; row <= pic.area.bottom; ++row) {
      auto& placed = pic.placedRuns[static_cast<size_t>(row)];
      const auto runs = SeeThroughRuns(row);
      if (runs == placed) continue;
      // A piece with a number in use replaces the one before; pieces beyond the new count go.
      for (size_t k = 0; k < runs.size(); ++k)
        if (k >= placed.size() || placed[k] != runs[k]) pieces += PlacePiece(row, runs[k].first, runs[k].second, PieceId(row, k));
      for (size_t k = runs.size(); k < placed.size(); ++k) pieces += RemovePiece(PieceId(row, k));
      placed = runs;
    }
    // The cursor is put back where the cells left it.
    if (!pieces.empty()) out += "\x1b" "7" + pieces + "\x1b" "8";
    pic.placed = true;
  } else if (pic.placed) {
    out += gfx::Command("a=d,d=i," + id + ",q=2");
    pic.placed = false;
    pic.placedRuns.clear();
  }
  return out;
}

void PictureGoneFromTerminal() {
  gfx::pic.sent = false;
  gfx::pic.placed = false;
  gfx::pic.placedRuns.clear();
  ++gfx::pic.generation;
}

bool PictureProtocolOn() { return gfx::pic.protocol; }
uint64_t PictureGeneration() { return gfx::pic.generation; }

}  // namespace plat::detail
