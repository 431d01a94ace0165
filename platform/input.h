// Key and mouse events as the readers of the toolkit see them, and the calls that wait for
// them. Events come from the terminal backend (raw mode, xterm mouse reporting) or from the
// headless backend's script; both go through the same byte decoder.
#pragma once
#include <cstdint>
#include <stdexcept>
#include <string>

namespace plat {

// Control-key state bits carried by key events.
constexpr unsigned kShift = 0x10;
constexpr unsigned kCtrl = 0x08;
constexpr unsigned kAlt = 0x02;

// Mouse event kinds, as the console key reader reports them.
constexpr int kMouseMoved = 1;
constexpr int kMouseDouble = 2;
constexpr int kMousePressed = 4;
constexpr int kMouseReleased = 8;

struct KeyEvent {
  enum Kind { None, Key, Extended, Mouse } kind = None;
  int ch = 0;          // character code 0..255 of a plain key
  int scan = 0;        // scan code of an extended key
  unsigned ctrl = 0;   // control-key state
  int mouseKind = 0;   // kMouse* of a mouse event
  int button = 0;      // 1 left, 2 right
  int row = 0, col = 0;  // console cell under the pointer, 1-based

  // The key code: a plain key's character, minus the scan code of an extended key, 0 for mouse.
  int Code() const { return kind == Key ? ch : kind == Extended ? -scan : 0; }
  // The event as a 1-, 2- or 4-character text (plain key; NUL + scan code; mouse with its kind
  // in the third character).
  std::string Text() const;
};

// Raised when a headless run has no scripted input left: the program ends cleanly with a
// message and a non-zero exit status. Never catch it in an error handler of the game.
struct EndOfInput : std::runtime_error {
  EndOfInput() : std::runtime_error("end of scripted input") {}
};

// Waits for the next event (flushes the screen first). Raises EndOfInput when a headless run
// has no input left.
KeyEvent WaitEvent();
namespace detail {
// The idle guard of scripted runs: looks since the last event with no input left. A headless
// run with nothing queued or waiting in the decoder and no more to come (a script used up, or an
// input that has ended) is spent until input is given again; a look for a key then finds
// nothing and only counts as idle. The readers mark it spent, whatever gives input (a start,
// pushed keys, bytes or clicks) clears the mark. Kept here, not in the backend, so that the look
// of a game nobody plays, on every pass, is a few instructions inline.
struct IdleLooks {
  bool spent = false;
  uint64_t polls = 0;
};
inline IdleLooks Idle;
// This many empty looks with no input left end a scripted run.
constexpr uint64_t kIdlePollLimit = 50'000'000;
// PollEvent's look when input may still come.
bool LookForEvent(KeyEvent& ev);
// Raises EndOfInput: the guard's limit is reached.
[[noreturn]] void IdleLimitReached();
}  // namespace detail

// Returns an event when one is pending, without waiting.
inline bool PollEvent(KeyEvent& ev) {
  if (!detail::Idle.spent) return detail::LookForEvent(ev);
  if (++detail::Idle.polls > detail::kIdlePollLimit) detail::IdleLimitReached();
  return false;
}
// Waits up to ms milliseconds of the platform clock for an event; in a headless run with no
// event pending the virtual clock moves on by ms at once.
bool WaitEventFor(KeyEvent& ev, int ms);
// True when an event is pending.
bool EventPending();
// Discards all pending events (type-ahead). In headless runs the script's keys count as typed
// only when read, so they are kept.
void FlushEvents();
// Mouse button releases are reported only while a reader asks for them.
void SetReportReleases(bool on);

}  // namespace plat
