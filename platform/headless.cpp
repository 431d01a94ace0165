// The headless backend: the console in memory, input from a script or from standard input
// through the decoder, a virtual clock, and the screen and log read back by tests.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "platform/backend.h"
#include "platform/console.h"
#include "platform/glyphs.h"
#include "platform/platform.h"
#include "platform/renderer.h"

namespace plat {

using detail::Backend;

// Runs the console in memory: a start replaces the shared backend state, the Push functions put
// events in its queue for the readers in input.cpp, and the screen, log and byte counts are read
// back from it. A start therefore comes before any pushed input or clock change, since it discards
// both. With fromStdin, events come from the descriptor instead, and Shutdown is registered once
// per process however often a start is repeated.
void StartHeadless(int rows, int cols, bool fromStdin) {
  auto& b = Backend();
  // This must run before the state is replaced below, which overwrites the mode and shutDown flag
  // tested here.
  if (b.mode == detail::Mode::Terminal && !b.shutDown) detail::TerminalRestore();
  detail::StopMidiChild(false);
  b = detail::BackendState{};
  detail::Idle = {};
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

namespace detail {

Frame& HeadlessFrame() {
  static Frame frame;
  return frame;
}

// Measures what a terminal would have been sent by diffing the screen against the last counted
// frame; nothing is written. Picture bytes go into both counters, so bytesCounted includes them.
void HeadlessFlush() {
  auto& b = Backend();
  if (!b.countBytes) return;
  Frame cur = CaptureFrame();
  MaskPictureCells(cur);
  Frame& last = HeadlessFrame();
  const bool repaint = last.rows != cur.rows || last.cols != cur.cols;
  const size_t picture = PictureBytes(repaint).size();
  b.bytesCounted += RenderDiff(last, cur, true).size() + picture;
  b.pictureBytesCounted += picture;
  last = std::move(cur);
}

}  // namespace detail

namespace headless {

void PushBytes(const std::string& bytes) {
  auto& b = Backend();
  b.decoder.Feed(bytes, b.virtualMs);
  b.decoder.Finish();
  KeyEvent ev;
  while (b.decoder.Next(ev, b.virtualMs)) b.queue.push_back(ev);
  // While spent is set, PollEvent returns false without looking at the queue, so the new events
  // would go unseen.
  detail::Idle.spent = false;
}

// Codes from 0 up keep their low 8 bits, so 321 becomes character 65; -15 becomes scan code 15
// with Shift.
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
  detail::Idle.spent = false;
}

void PushText(const std::string& text) {
  // Without the cast, a byte such as 0xE9 could be negative and be queued as an extended key.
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
  detail::Idle.spent = false;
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
      // Two hex digits per cell: attribute 0x1F gives "1F", and column c starts at index 2 * (c -
      // 1).
      line.push_back(kHex[a >> 4]);
      line.push_back(kHex[a & 15]);
    }
    rows.push_back(std::move(line));
  }
  return rows;
}

std::vector<std::string>& Log() { return Backend().log; }

void CountTerminalBytes(bool on) {
  auto& b = Backend();
  b.countBytes = on;
  b.bytesCounted = 0;
  b.pictureBytesCounted = 0;
  detail::HeadlessFrame() = Frame{};
}

uint64_t TerminalBytes() { return Backend().bytesCounted; }
uint64_t TerminalPictureBytes() { return Backend().pictureBytesCounted; }

void AdvanceClock(int ms) {
  // A negative value cast to unsigned would become a huge step, so only positive ones count.
  if (ms > 0) Backend().virtualMs += static_cast<uint64_t>(ms);
}

}  // namespace headless
}  // namespace plat
