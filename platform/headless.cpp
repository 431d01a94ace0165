// The headless backend: the console in memory, input from a script or from standard input
// through the decoder, a virtual clock, and the screen and log read back by tests.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "platform/backend.h"
#include "platform/console.h"
#include "platform/glyphs.h"
#include "platform/platform.h"

namespace plat {

using detail::Backend;

void StartHeadless(int rows, int cols, bool fromStdin) {
  auto& b = Backend();
  if (b.mode == detail::Mode::Terminal && !b.shutDown) detail::TerminalRestore();
  detail::StopMidiChild(false);
  b = detail::BackendState{};
  b.mode = detail::Mode::Headless;
  b.source = fromStdin ? detail::Source::Descriptor : detail::Source::Script;
  b.inputFd = STDIN_FILENO;
  b.dumpScreenAtExit = fromStdin;
  if (fromStdin) {
    static bool registered = false;
    if (!registered) {
      registered = true;
      std::atexit([] { Shutdown(); });
    }
  }
  detail::ResetGfx();
  con::Init(rows, cols);
  con::SetColor(7);
  con::SetCursorVisible(false);
  con::SetCursorSize(100);
  con::SetTitle("");
}

namespace headless {

void PushBytes(const std::string& bytes) {
  auto& b = Backend();
  b.decoder.Feed(bytes, b.virtualMs);
  b.decoder.Finish();
  KeyEvent ev;
  while (b.decoder.Next(ev, b.virtualMs)) b.queue.push_back(ev);
}

void PushKey(int code) {
  KeyEvent ev;
  if (code >= 0) {
    ev.kind = KeyEvent::Key;
    ev.ch = code & 0xFF;
  } else {
    ev.kind = KeyEvent::Extended;
    ev.scan = -code;
    if (code == -15) ev.ctrl = kShift;  // Shift-Tab
  }
  Backend().queue.push_back(ev);
}

void PushText(const std::string& text) {
  for (char c : text) PushKey(c == '\n' ? 13 : static_cast<unsigned char>(c));
}

void PushClick(int row, int col, int button, bool doubleClick) {
  KeyEvent ev;
  ev.kind = KeyEvent::Mouse;
  ev.mouseKind = doubleClick ? kMouseDouble : kMousePressed;
  ev.button = button;
  ev.row = row;
  ev.col = col;
  Backend().queue.push_back(ev);
}

std::vector<std::string> ScreenText() {
  std::vector<std::string> rows;
  for (int r = 1; r <= con::Rows(); ++r) {
    std::string line;
    for (int c = 1; c <= con::Cols(); ++c) line += GlyphUtf8(con::GetCell(r, c).ch);
    rows.push_back(std::move(line));
  }
  return rows;
}

std::vector<std::string> ScreenAttrs() {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::vector<std::string> rows;
  for (int r = 1; r <= con::Rows(); ++r) {
    std::string line;
    for (int c = 1; c <= con::Cols(); ++c) {
      uint8_t a = con::GetCell(r, c).attr;
      line.push_back(kHex[a >> 4]);
      line.push_back(kHex[a & 15]);
    }
    rows.push_back(std::move(line));
  }
  return rows;
}

std::vector<std::string>& Log() { return Backend().log; }

void AdvanceClock(int ms) {
  if (ms > 0) Backend().virtualMs += static_cast<uint64_t>(ms);
}

}  // namespace headless
}  // namespace plat
