// Reading key and mouse events: the one event queue fed by the decoder from the terminal, from
// standard input or from a headless script, the waits with and without a time limit, and the
// guard that ends a scripted run whose input is used up.
#include "platform/input.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>

#include "platform/backend.h"
#include "platform/platform.h"

namespace plat {

std::string KeyEvent::Text() const {
  switch (kind) {
    case Key: return std::string(1, static_cast<char>(ch));
    case Extended: return std::string(1, '\0') + static_cast<char>(scan);
    case Mouse: {
      std::string s(4, '\0');
      s[2] = static_cast<char>(mouseKind);
      s[3] = static_cast<char>(button);
      return s;
    }
    default: return std::string();
  }
}

namespace {

using detail::Backend;
using detail::Mode;
using detail::Source;

// A day of virtual waiting with no input left ends a scripted run (so do too many empty looks,
// detail::kIdlePollLimit).
constexpr uint64_t kIdleWaitLimitMs = 24ull * 3600 * 1000;
using detail::Idle;
using detail::kIdlePollLimit;

uint64_t DecoderClock() {
  auto& b = Backend();
  // Script bytes arrive on the virtual clock; real bytes on the real one.
  return b.source == Source::Script ? b.virtualMs : detail::RealMs();
}

void Drain() {
  auto& b = Backend();
  if (b.source == Source::Script || b.inputEnded) b.decoder.Finish();
  KeyEvent ev;
  // The clock is read only while bytes wait in the decoder: a game's every pass looks for a key.
  while (b.decoder.HasPendingBytes() && b.decoder.Next(ev, DecoderClock())) b.queue.push_back(ev);
}

bool NoInputLeft() {
  auto& b = Backend();
  return b.queue.empty() && !b.decoder.HasPendingBytes() &&
         (b.source == Source::Script || b.inputEnded);
}

// Waits up to waitMs (-1 without limit) for bytes on the input descriptor and feeds them to the
// decoder. False when nothing came in time.
bool ReadDescriptor(int waitMs) {
  auto& b = Backend();
  pollfd p{b.inputFd, POLLIN, 0};
  int r = poll(&p, 1, waitMs);
  if (r < 0) return errno == EINTR;  // a signal (window size): the caller looks again
  if (r == 0) return false;
  char buf[4096];
  ssize_t n = read(b.inputFd, buf, sizeof buf);
  if (n > 0) {
    b.decoder.Feed(std::string_view(buf, static_cast<size_t>(n)), detail::RealMs());
  } else if (n == 0 || (errno != EINTR && errno != EAGAIN)) {
    b.inputEnded = true;
    b.decoder.Finish();
  }
  return true;
}

bool TakeEvent(KeyEvent& ev) {
  auto& b = Backend();
  if (b.queue.empty()) return false;
  ev = b.queue.front();
  b.queue.pop_front();
  b.idleWaitMs = 0;
  Idle.polls = 0;
  return true;
}

// The common reader: timeoutMs -1 waits without limit, 0 only looks, above 0 waits that long on
// the platform clock (virtual in headless runs, so no real time passes there).
bool GetEvent(KeyEvent& ev, int timeoutMs) {
  auto& b = Backend();
  if (b.mode == Mode::Terminal) Flush();
  // Only a timed wait on the real clock needs its start; a look (0) or a headless run does not,
  // and a silent game looks for a key on every pass.
  const bool realWait = timeoutMs > 0 && b.mode != Mode::Headless;
  const uint64_t start = realWait ? detail::RealMs() : 0;
  for (;;) {
    if (b.mode == Mode::Terminal) detail::TerminalCheckResize();
    Drain();
    if (TakeEvent(ev)) return true;
    if (NoInputLeft()) {
      if (timeoutMs < 0) throw EndOfInput();
      if (timeoutMs == 0) {
        if (++Idle.polls > kIdlePollLimit) throw EndOfInput();
      } else {
        b.idleWaitMs += static_cast<uint64_t>(timeoutMs);
        if (b.idleWaitMs > kIdleWaitLimitMs) throw EndOfInput();
      }
      if (b.mode == Mode::Headless) b.virtualMs += static_cast<uint64_t>(timeoutMs);
      return false;
    }
    // Bytes may still come from the descriptor.
    int wait;
    if (timeoutMs < 0) {
      wait = -1;
    } else if (!realWait) {
      wait = 0;  // a look, or a timed wait of a headless run, takes no real time
    } else {
      uint64_t spent = detail::RealMs() - start;
      wait = spent >= static_cast<uint64_t>(timeoutMs) ? 0 : static_cast<int>(timeoutMs - spent);
    }
    int esc = b.decoder.HasPendingBytes() ? b.decoder.MsUntilTimeout(detail::RealMs()) : -1;
    if (esc >= 0 && (wait < 0 || esc < wait)) wait = esc;
    if (ReadDescriptor(wait)) continue;
    bool timeUp = timeoutMs >= 0 &&
                  (!realWait || detail::RealMs() - start >= static_cast<uint64_t>(timeoutMs));
    if (timeUp) {
      Drain();
      if (TakeEvent(ev)) return true;
      if (b.mode == Mode::Headless) b.virtualMs += static_cast<uint64_t>(timeoutMs);
      return false;
    }
  }
}

}  // namespace

KeyEvent WaitEvent() {
  KeyEvent ev;
  GetEvent(ev, -1);
  return ev;
}

namespace detail {

bool LookForEvent(KeyEvent& ev) {
  auto& b = Backend();
  // A look with nothing queued and nothing more to come outside a terminal (a headless script
  // used up, or an input that has ended) only counts as idle, as the common reader would count
  // it; the run stays spent until input is given again.
  if (b.mode == Mode::Headless && b.queue.empty() && !b.decoder.HasPendingBytes() &&
      (b.source == Source::Script || b.inputEnded)) {
    b.decoder.Finish();
    Idle.spent = true;
    if (++Idle.polls > kIdlePollLimit) IdleLimitReached();
    return false;
  }
  return GetEvent(ev, 0);
}

void IdleLimitReached() { throw EndOfInput(); }

}  // namespace detail

bool WaitEventFor(KeyEvent& ev, int ms) { return GetEvent(ev, ms < 0 ? 0 : ms); }

bool EventPending() {
  auto& b = Backend();
  if (b.mode == Mode::Terminal) Flush();
  Drain();
  if (b.queue.empty() && b.source == Source::Descriptor && !b.inputEnded) {
    ReadDescriptor(0);
    Drain();
  }
  // A loop that only asks whether a key is pending must end too once the input is used up.
  if (NoInputLeft() && ++Idle.polls > kIdlePollLimit) throw EndOfInput();
  return !b.queue.empty();
}

void FlushEvents() {
  auto& b = Backend();
  // A headless script (or piped standard input) holds keys that count as typed only when they
  // are read; discarding them as type-ahead would throw the whole script away.
  if (b.mode == Mode::Headless) return;
  while (ReadDescriptor(0) && !b.inputEnded) {
  }
  Drain();
  b.queue.clear();
}

void SetReportReleases(bool on) { Backend().decoder.SetReportReleases(on); }

}  // namespace plat
