// The terminal backend: raw mode, the alternate screen, mouse reporting, drawing the console
// by frame diffs, the window title, window-size changes, and restoring the terminal at exit,
// on termination signals and on fatal signals.
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/select.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/backend.h"
#include "platform/console.h"
#include "platform/gfx.h"
#include "platform/glyphs.h"
#include "platform/platform.h"
#include "platform/renderer.h"

namespace plat {
namespace {

using detail::Backend;

// Alternate screen, autowrap off, cursor hidden, xterm mouse presses and releases in SGR form.
constexpr char kEnterSeq[] = "\x1b[?1049h\x1b[?7l\x1b[?25l\x1b[?1000h\x1b[?1006h\x1b[0m\x1b[2J";
// Mouse off, colours and cursor back, autowrap on, main screen.
constexpr char kLeaveSeq[] = "\x1b[?1006l\x1b[?1000l\x1b[0m\x1b[0 q\x1b[?25h\x1b[?7h\x1b[?1049l";

termios savedTermios;
volatile sig_atomic_t terminalActive = 0;  // raw mode and alternate screen are on
volatile sig_atomic_t windowChanged = 0;
volatile sig_atomic_t pictureShown = 0;  // the terminal may hold our picture
bool utf8Out = true;
Frame lastFrame;
uint64_t lastGeneration = 0;
uint64_t lastPictureGeneration = 0;
std::string lastTitle;
bool handlersInstalled = false;

constexpr int kTermSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};
constexpr int kFatalSignals[] = {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL};

// Writes all bytes; async-signal-safe.
void WriteAll(const char* data, size_t len) {
  while (len > 0) {
    ssize_t n = write(STDOUT_FILENO, data, len);
    if (n < 0) {
      if (errno == EINTR) continue;
      return;
    }
    data += n;
    len -= static_cast<size_t>(n);
  }
}

// Async-signal-safe part of the restore: the escape sequence and the saved terminal modes.
// Frees the picture the terminal holds.
constexpr char kPictureGone[] = "\x1b_Ga=d,d=A,q=2\x1b\\";

void RestoreModes() {
  if (!terminalActive) return;
  terminalActive = 0;
  if (pictureShown) WriteAll(kPictureGone, sizeof kPictureGone - 1);
  WriteAll(kLeaveSeq, sizeof kLeaveSeq - 1);
  tcsetattr(STDIN_FILENO, TCSANOW, &savedTermios);
}

void OnSignal(int sig) {
  int saved = errno;
  detail::StopMidiChild(true);
  RestoreModes();
  // Let the signal do what it would have done (end the program, dump core) now that the
  // terminal is usable again.
  signal(sig, SIG_DFL);
  raise(sig);
  errno = saved;
}

void OnWindowChange(int) { windowChanged = 1; }

void InstallHandlers() {
  if (handlersInstalled) return;
  handlersInstalled = true;
  struct sigaction sa{};
  sigemptyset(&sa.sa_mask);
  sa.sa_handler = OnSignal;
  sa.sa_flags = SA_RESETHAND;
  for (int s : kTermSignals) sigaction(s, &sa, nullptr);
  for (int s : kFatalSignals) sigaction(s, &sa, nullptr);
  struct sigaction wa{};
  sigemptyset(&wa.sa_mask);
  wa.sa_handler = OnWindowChange;
  // The input wait (poll) returns at once on the signal whatever the flags; other calls of the
  // program are restarted.
  wa.sa_flags = SA_RESTART;
  sigaction(SIGWINCH, &wa, nullptr);
  std::atexit([] { Shutdown(); });
}

bool EnterRawMode() {
  termios raw = savedTermios;
  raw.c_iflag &= ~static_cast<tcflag_t>(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL | IXON);
  raw.c_lflag &= ~static_cast<tcflag_t>(ECHO | ECHONL | ICANON | IEXTEN);
  // Ctrl-C still ends the program (restoring the terminal); suspend and quit keys are off,
  // since a stopped game would leave the terminal in raw mode.
  raw.c_lflag |= ISIG;
  raw.c_cc[VSUSP] = _POSIX_VDISABLE;
  raw.c_cc[VQUIT] = _POSIX_VDISABLE;
  raw.c_cflag &= ~static_cast<tcflag_t>(CSIZE | PARENB);
  raw.c_cflag |= CS8;
  raw.c_cc[VMIN] = 1;
  raw.c_cc[VTIME] = 0;
  return tcsetattr(STDIN_FILENO, TCSANOW, &raw) == 0;
}

bool Enter() {
  if (!EnterRawMode()) return false;
  WriteAll(kEnterSeq, sizeof kEnterSeq - 1);
  terminalActive = 1;
  lastFrame = Frame{};  // everything is drawn anew
  if (pictureShown) detail::PictureGoneFromTerminal();
  lastTitle.clear();
  return true;
}

// A title is shown as text only: control bytes (which could end the title sequence early and
// smuggle commands to the terminal) are dropped.
std::string TitleSequence(const std::string& title) {
  std::string text;
  for (char ch : title) {
    auto g = static_cast<unsigned char>(ch);
    if (g < 32 || g == 127) continue;
    if (g < 128) {
      text.push_back(ch);
    } else if (utf8Out) {
      text += GlyphUtf8(g);
    } else {
      text.push_back(GlyphAscii(g));
    }
  }
  return "\x1b]0;" + text + "\x07";
}

// Asks whether the terminal shows pictures: a graphics query, then a request for the primary
// device attributes, which every terminal answers. A terminal that knows the graphics protocol
// answers the query first. Other input read meanwhile stays queued as keys; the replies
// themselves are swallowed by the decoder.
bool TerminalShowsPictures() {
  // Inside tmux the query cannot reach the terminal, and tmux takes it for a title.
  if (const char* tmux = std::getenv("TMUX"); tmux != nullptr && *tmux != '\0') return false;
  static constexpr char kQuery[] = "\x1b_Gi=31,s=1,v=1,a=q,t=d,f=24;AAAA\x1b\\\x1b[c";
  WriteAll(kQuery, sizeof kQuery - 1);
  auto& b = Backend();
  const uint64_t deadline = detail::RealMs() + 1500;
  while (b.decoder.GraphicsAnswer() < 0) {
    const uint64_t now = detail::RealMs();
    if (now >= deadline) break;
    fd_set fds;
    FD_ZERO(&fds);
    FD_SET(STDIN_FILENO, &fds);
    const uint64_t left = deadline - now;
    timeval tv{static_cast<time_t>(left / 1000), static_cast<suseconds_t>((left % 1000) * 1000)};
    const int r = select(STDIN_FILENO + 1, &fds, nullptr, nullptr, &tv);
    if (r < 0 && errno == EINTR) continue;
    if (r <= 0) break;
    char buf[512];
    const ssize_t n = read(STDIN_FILENO, buf, sizeof buf);
    if (n <= 0) break;
    b.decoder.Feed(std::string_view(buf, static_cast<size_t>(n)), detail::RealMs());
    KeyEvent ev;
    while (b.decoder.Next(ev, detail::RealMs())) b.queue.push_back(ev);
  }
  return b.decoder.GraphicsAnswer() == 1;
}

bool TooSmall(int rows, int cols) { return rows < con::Rows() || cols < con::Cols(); }

// While the terminal is smaller than the console, shows why nothing else is drawn and waits
// for a larger window (keys typed meanwhile are discarded; Ctrl-C still ends the program).
void WaitForLargeEnough() {
  int rows = 0, cols = 0;
  TerminalSize(rows, cols);
  int shownRows = -1, shownCols = -1;
  while (rows != 0 && TooSmall(rows, cols)) {
    if (rows != shownRows || cols != shownCols) {
      shownRows = rows;
      shownCols = cols;
      std::string msg = "\x1b[0m\x1b[2J\x1b[H\x1b[?7h"
                        "The window is too small for the game. Please make it at least " +
                        std::to_string(con::Cols()) + " columns wide and " +
                        std::to_string(con::Rows()) + " rows high (it is " +
                        std::to_string(cols) + " x " + std::to_string(rows) + " now).\x1b[?7l";
      WriteAll(msg.data(), msg.size());
    }
    // Look at the size again after a size-change signal or a fifth of a second.
    fd_set fds;
    FD_ZERO(&fds);
    FD_SET(STDIN_FILENO, &fds);
    timeval tv{0, 200000};
    if (select(STDIN_FILENO + 1, &fds, nullptr, nullptr, &tv) > 0) {
      char buf[256];
      if (read(STDIN_FILENO, buf, sizeof buf) == 0) break;  // the terminal is gone
    }
    windowChanged = 0;
    TerminalSize(rows, cols);
  }
  if (shownRows >= 0) lastFrame = Frame{};
}

}  // namespace

bool StartTerminal(int rows, int cols) {
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) return false;
  RestoreModes();  // a second start must save the user's modes, not our raw ones
  if (tcgetattr(STDIN_FILENO, &savedTermios) != 0) return false;
  auto& b = Backend();
  detail::StopMidiChild(false);
  b = detail::BackendState{};
  detail::Idle = {};
  b.mode = detail::Mode::Terminal;
  b.source = detail::Source::Descriptor;
  b.inputFd = STDIN_FILENO;
  detail::ResetGfx();
  utf8Out = LocaleIsUtf8();
  con::Init(rows, cols);
  con::SetColor(7);
  con::SetCursorVisible(false);
  con::SetCursorSize(100);
  InstallHandlers();
  if (!Enter()) return false;
  if (TerminalShowsPictures()) {
    gfx::UseProtocol(true);
    pictureShown = 1;
  }
  Flush();
  return true;
}

void TerminalSize(int& rows, int& cols) {
  winsize ws{};
  if (Backend().mode == detail::Mode::Terminal && ioctl(STDOUT_FILENO, TIOCGWINSZ, &ws) == 0) {
    rows = ws.ws_row;
    cols = ws.ws_col;
  } else {
    rows = cols = 0;
  }
}

void Flush() {
  if (Backend().mode == detail::Mode::Terminal) {
    detail::TerminalFlush();
  } else {
    detail::HeadlessFlush();
  }
}

namespace detail {

void TerminalCheckResize() {
  if (!terminalActive || !windowChanged) return;
  windowChanged = 0;
  lastFrame = Frame{};  // repaint everything at the new size
  WaitForLargeEnough();
  TerminalFlush();
}

void TerminalFlush() {
  if (!terminalActive) return;
  if (windowChanged) {
    windowChanged = 0;
    lastFrame = Frame{};
  }
  WaitForLargeEnough();
  // Nothing to send when the console has not changed since the last frame.
  if (lastFrame.rows != 0 && con::Generation() == lastGeneration &&
      con::CursorSize() == lastFrame.cursorSize && con::CursorVisible() == lastFrame.cursorVisible &&
      con::Title() == lastTitle && PictureGeneration() == lastPictureGeneration)
    return;
  lastGeneration = con::Generation();
  lastPictureGeneration = PictureGeneration();
  Frame cur = CaptureFrame();
  MaskPictureCells(cur);
  const bool repaint = lastFrame.rows != cur.rows || lastFrame.cols != cur.cols;
  std::string out = RenderDiff(lastFrame, cur, utf8Out);
  // The picture goes after the cells: a repaint clears the screen, and the picture with it.
  out += PictureBytes(repaint);
  if (con::Title() != lastTitle) {
    lastTitle = con::Title();
    out += TitleSequence(lastTitle);
  }
  if (!out.empty()) WriteAll(out.data(), out.size());
  lastFrame = std::move(cur);
}

void TerminalWrite(const std::string& bytes) {
  if (terminalActive) WriteAll(bytes.data(), bytes.size());
}

void TerminalSuspend() {
  if (!terminalActive) return;
  TerminalFlush();
  RestoreModes();
}

void TerminalResume() {
  auto& b = Backend();
  if (b.mode != Mode::Terminal || b.shutDown || terminalActive) return;
  Enter();
  TerminalFlush();
}

void TerminalRestore() {
  // The last frame goes out first, unless the window is too small for it (an exit never waits).
  int rows = 0, cols = 0;
  TerminalSize(rows, cols);
  if (terminalActive && rows != 0 && !TooSmall(rows, cols)) TerminalFlush();
  RestoreModes();
}

}  // namespace detail
}  // namespace plat
