// The terminal backend on a pseudo-terminal: entering and leaving the alternate screen and raw
// mode, drawing, reading keys, restoring on a termination signal, and waiting for a window
// that is large enough.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cstdlib>
#include <functional>
#include <string>

#include "common/truth.h"
#include "platform/console.h"
#include "platform/input.h"
#include "platform/platform.h"

namespace {

// Owns both ends of the pseudo-terminal and one child process. The order is construct, check ok,
// Start, then ReadUntil and Send, then Wait; the output gathers in one string over all calls.
class PseudoTerminal {
 public:
  PseudoTerminal(int rows, int cols) {
    master_ = posix_openpt(O_RDWR | O_NOCTTY);
    // On failure the name stays empty, which ok reports, so that the tests can skip instead of
    // failing.
    if (master_ < 0 || grantpt(master_) != 0 || unlockpt(master_) != 0) return;
    slaveName_ = ptsname(master_);
    Resize(rows, cols);
  }
  ~PseudoTerminal() {
    // Still set when an assertion left the test early. The child is killed and collected so that
    // it does not outlive the test.
    if (child_ > 0) {
      kill(child_, SIGKILL);
      waitpid(child_, nullptr, 0);
    }
    if (slave_ >= 0) close(slave_);
    if (master_ >= 0) close(master_);
  }
  bool ok() const { return master_ >= 0 && !slaveName_.empty(); }
  void Resize(int rows, int cols) {
    winsize ws{};
    ws.ws_row = static_cast<unsigned short>(rows);
    ws.ws_col = static_cast<unsigned short>(cols);
    // When the size changes the kernel also signals the program in the foreground of the terminal,
    // which is how a running child can learn of it.
    ioctl(master_, TIOCSWINSZ, &ws);
  }
  // Runs body in a child whose standard input and output are the terminal; the child's exit
  // status is body's result.
  void Start(const std::function<int()>& body) {
    child_ = fork();
    if (child_ == 0) {
      // A new session has no controlling terminal yet, so the next terminal opened can become it.
      // Without that, Ctrl-C sent to the terminal would not turn into a signal for the child.
      setsid();
      int slave = open(slaveName_.c_str(), O_RDWR);  // becomes the controlling terminal
      if (slave < 0) _exit(90);
      dup2(slave, STDIN_FILENO);
      dup2(slave, STDOUT_FILENO);
      close(slave);
      close(master_);
      int status = body();
      // Must come before _exit, which runs no exit handlers. _exit itself keeps the child from
      // running those copied from the test program.
      plat::Shutdown();
      _exit(status);
    }
    // While this end is open the terminal outlives the child, so its modes can still be read after
    // Wait. O_NOCTTY keeps it from becoming the terminal of the tests.
    slave_ = open(slaveName_.c_str(), O_RDWR | O_NOCTTY);  // the parent looks at the modes
  }
  // Reads the child's output until it contains text (or the time is up).
  bool ReadUntil(const std::string& text, int ms = 5000) {
    // The search covers everything read so far, so a text that came earlier is found at once
    // without reading. Each round counts as 20 ms even when poll returns sooner.
    for (int waited = 0; out_.find(text) == std::string::npos && waited < ms; waited += 20) {
      pollfd p{master_, POLLIN, 0};
      if (poll(&p, 1, 20) > 0) {
        char buf[4096];
        ssize_t n = read(master_, buf, sizeof buf);
        if (n > 0) out_.append(buf, static_cast<size_t>(n));
      }
    }
    return out_.find(text) != std::string::npos;
  }
  void Send(const std::string& bytes) { ASSERT_EQ(write(master_, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size())); }
  // Reads the output until the child has ended; its wait status.
  int Wait() {
    int st = 0;
    for (int waited = 0; waited < 5000; waited += 20) {
      // A text that is not expected to come, so this just reads for a while. The output has to be
      // drained, or a child with much to write would block on a full terminal and not end.
      ReadUntil("\x01never", 20);
      if (waitpid(child_, &st, WNOHANG) == child_) {
        // The process number is free for reuse once collected, so the destructor must not kill it.
        child_ = -1;
        ReadUntil("\x01never", 50);
        return st;
      }
    }
    // The time is up. This value counts neither as an exit nor as a signal, so the checks of the
    // callers fail on it.
    return -1;
  }
  bool Canonical() {
    termios t{};
    // True only with both line mode and echo on, the usual state outside raw mode. A failed query
    // gives false as well.
    return tcgetattr(slave_, &t) == 0 && (t.c_lflag & ICANON) && (t.c_lflag & ECHO);
  }
  const std::string& out() const { return out_; }

 private:
  int master_ = -1, slave_ = -1;
  pid_t child_ = -1;
  std::string slaveName_;
  std::string out_;
};

// Runs in the child, and its result becomes the exit status: 80 when the terminal cannot be
// started, 0 for the up arrow, 1 for another event.
int DrawAndReadOneKey() {
  if (!plat::StartTerminal(25, 80)) return 80;
  // 0x1F is 15 + 16 * 1, bright white on blue, which the test expects as 97;44.
  con::WriteAt(1, 1, "Hello", 0x1F);
  // The ESC inside the title would start a second title command. It is left out of what is sent,
  // and the harmless letters after it stay.
  con::SetTitle("Corvantis\x1b]0;evil");
  plat::KeyEvent ev = plat::WaitEvent();  // flushes first
  con::WriteAt(2, 1, ev.Code() == KeyUp ? "UP" : "NO", 7);
  plat::Flush();
  return ev.Code() == KeyUp ? 0 : 1;
}

TEST(Terminal, DrawsReadsKeysAndRestoresAtExit) {
  PseudoTerminal pty(25, 80);
  if (!pty.ok()) GTEST_SKIP() << "no pseudo-terminals on this machine";
  pty.Start(DrawAndReadOneKey);
  // Once the text is here the start sequences have been sent too, so the checks below need no
  // further waiting.
  ASSERT_TRUE(pty.ReadUntil("Hello")) << pty.out();
  const std::string& out = pty.out();
  EXPECT_NE(out.find("\x1b[?1049h"), std::string::npos) << "alternate screen";
  EXPECT_NE(out.find("\x1b[?7l"), std::string::npos) << "autowrap off";
  EXPECT_NE(out.find("\x1b[?1000h\x1b[?1006h"), std::string::npos) << "mouse reporting";
  EXPECT_NE(out.find("\x1b[1;1H\x1b[0;97;44mHello"), std::string::npos);
  EXPECT_NE(out.find("\x1b]0;Corvantis]0;evil\x07"), std::string::npos) << "title without control bytes";
  EXPECT_FALSE(pty.Canonical()) << "raw mode while the game runs";
  pty.Send("\x1b[A");
  int st = pty.Wait();
  ASSERT_TRUE(WIFEXITED(st));
  EXPECT_EQ(WEXITSTATUS(st), 0);
  EXPECT_NE(pty.out().find("UP"), std::string::npos);
  EXPECT_NE(pty.out().find("\x1b[?1000l"), std::string::npos) << "mouse reporting off";
  EXPECT_TRUE(pty.Canonical()) << "terminal modes restored";
}

TEST(Terminal, TerminationSignalRestoresTheTerminal) {
  PseudoTerminal pty(25, 80);
  if (!pty.ok()) GTEST_SKIP() << "no pseudo-terminals on this machine";
  pty.Start(DrawAndReadOneKey);
  ASSERT_TRUE(pty.ReadUntil("Hello"));
  EXPECT_FALSE(pty.Canonical());
  // The child must restore the screen and still end by the signal itself, so that its parent sees
  // SIGINT and not an ordinary exit status.
  pty.Send("\x03");  // Ctrl-C
  int st = pty.Wait();
  ASSERT_TRUE(WIFSIGNALED(st));
  EXPECT_EQ(WTERMSIG(st), SIGINT);
  EXPECT_NE(pty.out().find("\x1b[?1049l"), std::string::npos);
  EXPECT_TRUE(pty.Canonical());
}

TEST(Terminal, SmallWindowAsksForALargerOne) {
  PseudoTerminal pty(20, 70);
  if (!pty.ok()) GTEST_SKIP() << "no pseudo-terminals on this machine";
  pty.Start(DrawAndReadOneKey);
  ASSERT_TRUE(pty.ReadUntil("too small")) << pty.out();
  // The message gives columns before rows, while Resize and the constructor take rows first.
  EXPECT_TRUE(pty.ReadUntil("(it is 70 x 20 now)"));
  EXPECT_EQ(pty.out().find("Hello"), std::string::npos) << "nothing drawn into a small window";
  // Larger than the 25 by 80 asked for. The child, still waiting inside its start, must notice the
  // change without a key and go on to draw.
  pty.Resize(30, 100);
  ASSERT_TRUE(pty.ReadUntil("Hello")) << pty.out();
  // The up arrow in its other form, ESC O A.
  pty.Send("\x1bOA");
  int st = pty.Wait();
  ASSERT_TRUE(WIFEXITED(st));
  EXPECT_EQ(WEXITSTATUS(st), 0);
}

TEST(Terminal, ForegroundProgramGetsTheNormalScreen) {
  PseudoTerminal pty(25, 80);
  if (!pty.ok()) GTEST_SKIP() << "no pseudo-terminals on this machine";
  pty.Start([] {
    if (!plat::StartTerminal(25, 80)) return 80;
    con::WriteAt(1, 1, "Before", 7);
    int status = plat::RunForeground({"sh", "-c", "echo child-ran; exit 4"});
    con::WriteAt(2, 1, "After", 7);
    plat::Flush();
    return status;
  });
  int st = pty.Wait();
  ASSERT_TRUE(WIFEXITED(st));
  EXPECT_EQ(WEXITSTATUS(st), 4) << "the program's exit status comes back";
  const std::string& out = pty.out();
  // Each search starts at the previous hit, so the finds prove the order: text drawn, alternate
  // screen left, program run, screen entered again, text drawn once more. A miss gives npos, which
  // the later searches pass on to the assertions.
  size_t before = out.find("Before");
  size_t left = out.find("\x1b[?1049l", before);
  size_t ran = out.find("child-ran", left);
  size_t back = out.find("\x1b[?1049h", ran);
  size_t after = out.find("Before", back);  // the whole screen is repainted
  ASSERT_NE(before, std::string::npos) << out;
  ASSERT_NE(left, std::string::npos);
  ASSERT_NE(ran, std::string::npos);
  ASSERT_NE(back, std::string::npos);
  EXPECT_NE(after, std::string::npos);
  EXPECT_NE(out.find("After", back), std::string::npos);
}

TEST(Terminal, CtrlCInAForegroundProgramEndsOnlyThatProgram) {
  PseudoTerminal pty(25, 80);
  if (!pty.ok()) GTEST_SKIP() << "no pseudo-terminals on this machine";
  pty.Start([] {
    if (!plat::StartTerminal(25, 80)) return 80;
    con::WriteAt(1, 1, "Before", 7);
    int status = plat::RunForeground({"sh", "-c", "echo waiting; sleep 5"});
    // 130 is 128 + 2, the usual shell status for a program ended by SIGINT. The text on the screen
    // carries the result out, as the child returns 0 either way.
    con::WriteAt(2, 1, status == 130 ? "GameGoesOn" : "WrongStatus", 7);
    plat::Flush();
    return 0;
  });
  ASSERT_TRUE(pty.ReadUntil("waiting")) << pty.out();
  usleep(200000);  // the shell has its sleep running
  // Ctrl-C reaches what runs in the foreground of the terminal, here the shell and its sleep. If
  // the game took the signal as well, it would end before drawing its second line.
  pty.Send("\x03");
  int st = pty.Wait();
  ASSERT_TRUE(WIFEXITED(st)) << "the game was not ended by the program's Ctrl-C";
  EXPECT_NE(pty.out().find("GameGoesOn"), std::string::npos) << pty.out();
}

}  // namespace
