// Windows, pop-ups and prompts: framed windows, timed pop-ups, centred alert boxes, yes/no
// keys, pauses, the error beep, the rectangle test and the key reader of scrollable views.
// Each reader turns key events into key codes its own way; the click-to-key rule (a click
// stands for the character under the pointer) is shared through ClickedChar.
#include "toolkit/windows.h"

#include <algorithm>
#include <cstdio>

#include "common/display.h"
#include "common/numeric.h"
#include "common/settings.h"
#include "common/text.h"
#include "common/truth.h"
#include "platform/console.h"
#include "platform/gfx.h"
#include "platform/platform.h"
#include "toolkit/picture.h"
#include "toolkit/screen.h"

namespace {

struct FrameGlyphs {
  char topLeft, topRight, horizontal, vertical, bottomLeft, bottomRight, leftEnd, rightEnd;
};
constexpr FrameGlyphs SingleFrame{'\xda', '\xbf', '\xc4', '\xb3', '\xc0', '\xd9', '\xb4', '\xc3'};
constexpr FrameGlyphs DoubleFrame{'\xc9', '\xbb', '\xcd', '\xba', '\xc8', '\xbc', '\xb5', '\xc6'};

// The dark grey on black of a window's drop shadow.
constexpr int32_t ShadowAttr = 8;

std::string Repeat(char c, int32_t n) { return n > 0 ? std::string(static_cast<size_t>(n), c) : std::string(); }

bool IsClick(const plat::KeyEvent& ev) { return ev.kind == plat::KeyEvent::Mouse; }

}  // namespace

int32_t ClickedChar(const plat::KeyEvent& ev) { return con::GetCell(ev.row, ev.col).ch; }

std::vector<std::string> SplitBars(const std::string& text) {
  std::vector<std::string> parts;
  size_t start = 0;
  while (true) {
    size_t bar = text.find('|', start);
    if (bar == std::string::npos) {
      parts.push_back(text.substr(start));
      return parts;
    }
    parts.push_back(text.substr(start, bar - start));
    start = bar + 1;
  }
}

void DispWindow(int32_t top, int32_t left, int32_t bottom, int32_t right, int32_t attr,
                const std::string& title, const std::string& footer, int32_t shadow, int32_t dbl,
                int32_t buttons) {
  bool batch = BatchingApplies();
  if (batch) SaveScreen();
  const FrameGlyphs& g = dbl != 0 ? DoubleFrame : SingleFrame;
  const int32_t inner = right - left - 1;

  std::string topLine(1, g.topLeft);
  if (buttons == 1) {
    topLine += std::string{g.leftEnd, static_cast<char>(AcceptGlyph), g.rightEnd};
    topLine += Repeat(g.horizontal, right - left - 4);
  } else if (buttons == 2) {
    topLine += std::string{g.leftEnd, static_cast<char>(AcceptGlyph), '\xb3', static_cast<char>(CloseGlyph),
                           g.rightEnd};
    topLine += Repeat(g.horizontal, right - left - 6);
  } else {
    topLine += Repeat(g.horizontal, inner);
  }
  topLine += g.topRight;
  QPrint(top, left, topLine, attr);
  const int32_t middle = (right + left) / 2;
  if (!title.empty()) {
    int32_t at = middle - static_cast<int32_t>(title.size()) / 2 - 1;
    QPrint(top, at, g.leftEnd + title + g.rightEnd, attr);
  }

  std::string body = g.vertical + Repeat(' ', inner) + g.vertical;
  for (int32_t r = top + 1; r <= bottom - 1; ++r) QPrint(r, left, body, attr);

  QPrint(bottom, left, g.bottomLeft + Repeat(g.horizontal, inner) + g.bottomRight, attr);
  if (!footer.empty()) {
    int32_t at = middle - static_cast<int32_t>(footer.size()) / 2 - 1;
    QPrint(bottom, at, g.leftEnd + footer + g.rightEnd, attr);
  }

  if (shadow != 0) {
    // The two cells right of the frame keep their characters in dark grey; cells past the
    // console's last column are left alone rather than spilling into the next row.
    for (int32_t r = top + 1; r <= bottom; ++r)
      for (int32_t c = right + 1; c <= right + 2; ++c) {
        if (c > Geo.ConsoleCols) continue;
        QPrint(r, c, std::string(1, static_cast<char>(con::GetCell(r, c).ch)), ShadowAttr);
      }
    if (batch) RestoreScreen();
    ChangeColor(bottom + 1, left + 2, right - left + 1, ShadowAttr);
  } else if (batch) {
    RestoreScreen();
  }
}

void PopMsg(int32_t row, int32_t col, const std::string& text, int32_t attr, int32_t seconds,
            int32_t& key) {
  std::vector<std::string> parts = SplitBars(text);
  int32_t n = static_cast<int32_t>(parts.size());
  int32_t w = 0;
  for (const std::string& p : parts) w = std::max(w, static_cast<int32_t>(p.size()));
  const int32_t bottom = row + n - 1;
  const int32_t right = col + w - 1;
  bool hole = Geo.GfxOn && Disp.DisplayOn;
  if (hole) WinHole(31, row, col, bottom, right);
  std::string saved;
  GetScreen(saved, row, col, bottom, right);
  for (int32_t i = 0; i < n; ++i) {
    std::string line = parts[static_cast<size_t>(i)];
    line.append(static_cast<size_t>(w) - line.size(), ' ');
    QPrint(row + i, col, line, attr);
  }
  if (seconds != 0) {
    // Keys typed meanwhile stay pending for the next reader.
    plat::SleepMs(std::max(seconds, 0) * 1000);
    key = 0;
  } else {
    plat::KeyEvent ev = plat::WaitEvent();
    if (IsClick(ev))
      key = ClickedChar(ev);
    else
      key = static_cast<unsigned char>(ev.Text().empty() ? '\0' : ev.Text()[0]);
  }
  PutScreen(saved, row, col, bottom, right);
  if (hole) {
    WinHoleFill(31);
    WinGfxRefresh();
  }
}

void ErrorBox(const std::string& text) {
  if (Cfg.Unattended == "Y") {
    // Nobody is there to press a key in an unattended run: the alert goes to standard error,
    // its lines joined by blanks, and the run goes on.
    std::string line = text;
    std::replace(line.begin(), line.end(), '|', ' ');
    std::fprintf(stderr, "corvantis: %s\n", line.c_str());
    return;
  }
  std::vector<std::string> parts = SplitBars(text);
  int32_t n = static_cast<int32_t>(parts.size());
  int32_t r = RoundHalfEven(static_cast<double>(text.size()) / 60.0 + 1.0);
  if (n > 1) r = std::max(r, n);
  // The origin is 0, 0 until the shell sets the geometry, so the box works during start-up.
  const int32_t top = Geo.OriginRow + 9;
  const int32_t bottom = Geo.OriginRow + r + 12;
  const int32_t left = Geo.OriginCol + 8;
  const int32_t right = Geo.OriginCol + 71;
  std::string saved;
  GetScreen(saved, top, left, bottom, right);
  if (Geo.GfxOn) WinHole(32, top, left, bottom, right);
  DispWindow(top, left, bottom, right, Colors.AttrWindow, "", "", 0, 0, 0);
  for (int32_t i = 1; i <= n; ++i)
    QPrint(Geo.OriginRow + 10 + i, Geo.OriginCol + 10, parts[static_cast<size_t>(i - 1)], Colors.AttrWindow);
  Pause();
  PutScreen(saved, top, left, bottom, right);
  if (Geo.GfxOn) {
    WinHoleFill(32);
    gfx::GfxRefresh(0);
  }
}

std::string YesNo(int32_t fg, int32_t bg, int32_t restoreFg, int32_t restoreBg, const std::string& dflt) {
  const int32_t row = con::CursorRow();
  const int32_t col = con::CursorCol();
  const int32_t answerAttr = ColorAttr(fg, bg);
  QPrint(row, col, dflt, answerAttr);
  con::SetCursorVisible(true);
  con::SetCursor(row, col);
  plat::KeyEvent ev = plat::WaitEvent();
  std::string answer;
  if (IsClick(ev)) {
    FlashText(ev.row, ev.col, 1, 2, 80, 0);
    answer = Upper(std::string(1, static_cast<char>(ClickedChar(ev))));
    con::SetCursor(row, col);
  } else {
    answer = Upper(ev.Text());
  }
  if (answer != "Y" && answer != "N") answer = dflt;
  QPrint(con::CursorRow(), con::CursorCol(), answer, answerAttr);
  con::SetColor(ColorAttr(restoreFg, restoreBg) & 0xFF);
  con::SetCursor(1, 1);
  con::SetCursorVisible(false);
  return answer;
}

void Pause() {
  ClrKeys();
  (void)plat::WaitEvent();
}

void ClrKeys() { plat::FlushEvents(); }

void MyBeep() { plat::Beep(); }

int32_t InRect(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x, int32_t y, int32_t inclusive) {
  if (inclusive != 0) return Flag(x1 <= x && x <= x2 && y1 <= y && y <= y2);
  return Flag(x1 < x && x < x2 && y1 < y && y < y2);
}

void GetScrollKey(int32_t& key, int32_t& rowOff, int32_t& colOff) {
  // Scroll limits of the views: ten columns a step up to 80, one row a step up to 30.
  constexpr int32_t MaxColOff = 72;
  constexpr int32_t MaxRowOff = 30;
  while (true) {
    plat::KeyEvent ev = plat::WaitEvent();
    if (IsClick(ev)) {
      FlashText(ev.row, ev.col, 1, 2, 100, 0);
      int32_t c = ClickedChar(ev);
      // "v" stays lower case so that it can match the alternate font's down pointer.
      std::string clicked(1, static_cast<char>(c));
      if (c != 'v') clicked = Upper(clicked);
      key = static_cast<unsigned char>(clicked[0]);
      if (clicked == Glyph.PtrUp) key = KeyUp;
      else if (clicked == Glyph.PtrDown) key = KeyDown;
      else if (clicked == Glyph.PtrLeft) key = KeyLeft;
      else if (clicked == Glyph.PtrRight) key = KeyRight;
      else if (c == AcceptGlyph) key = KeyEsc;
    } else {
      std::string t = Upper(ev.Text());
      if (t.size() == 2) key = -static_cast<unsigned char>(t[1]);
      else key = t.empty() ? 0 : static_cast<unsigned char>(t[0]);
    }
    bool done = false;
    if (key == KeyEsc || key == 'S' || key == 'M') {
      done = true;
    } else if (key == KeyLeft && colOff > 0) {
      colOff -= 10;
      done = true;
    } else if (key == KeyRight && colOff < MaxColOff) {
      colOff += 10;
      done = true;
    } else if (key == KeyUp && rowOff > 0) {
      rowOff -= 1;
      done = true;
    } else if (key == KeyDown && rowOff < MaxRowOff) {
      rowOff += 1;
      done = true;
    }
    if (done) break;
    MyBeep();
  }
  con::SetCursor(1, 1);
}
