// The platform's one backend state and its life cycle: which backend runs, shut-down (restoring
// the terminal or printing a piped run's last screen) and the program-main wrapper that turns
// the end of scripted input into a clean exit.
#include "platform/backend.h"

#include <unistd.h>

#include <chrono>
#include <cstdio>

#include "platform/files.h"
#include "platform/platform.h"

namespace plat {
namespace detail {

uint64_t RealMs() {
  static const auto start = std::chrono::steady_clock::now();
  return static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                   std::chrono::steady_clock::now() - start)
                                   .count());
}

void LogLine(const std::string& line) {
  if (Backend().mode == Mode::Headless) Backend().log.push_back(line);
}

}  // namespace detail

bool IsHeadless() { return detail::Backend().mode == detail::Mode::Headless; }

void Shutdown() {
  auto& b = detail::Backend();
  if (b.shutDown) return;
  b.shutDown = true;
  detail::StopMidiChild(false);
  if (b.mode == detail::Mode::Terminal) {
    detail::TerminalRestore();
  } else if (b.dumpScreenAtExit) {
    // A run driven through standard input shows its last screen on standard output, so the
    // driver can read what the program ended on.
    std::string out;
    for (auto& row : headless::ScreenText()) {
      size_t end = row.find_last_not_of(' ');
      out += end == std::string::npos ? std::string() : row.substr(0, end + 1);
      out += '\n';
    }
    std::fwrite(out.data(), 1, out.size(), stdout);
    std::fflush(stdout);
  }
}

int RunProgramMain(const std::function<int()>& body) {
  int status;
  try {
    status = body();
  } catch (const EndOfInput&) {
    RemovePrivateWorkFolder();
    Shutdown();
    std::fputs("corvantis: input ended\n", stderr);
    return 3;
  }
  RemovePrivateWorkFolder();
  Shutdown();
  return status;
}

}  // namespace plat
