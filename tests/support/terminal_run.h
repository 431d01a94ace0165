// Runs the real program in a real terminal for the end-to-end tests: a detached tmux session of
// a given size on a tmux server of the test program's own (so that test runs side by side never
// meet), its screen captured as text and keys sent as a person types them.
#pragma once
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <sstream>
#include <string>
#include <thread>

namespace testsupport {

inline bool HaveTmux() { return std::system("command -v tmux >/dev/null 2>&1") == 0; }

// The server of this test program; it ends with its last session.
inline std::string TmuxServer() { return "corvantis-e2e-" + std::to_string(::getpid()); }

inline std::string Tmux(const std::string& args) {
  std::string cmd = "tmux -L " + TmuxServer() + " " + args + " 2>/dev/null";
  std::string out;
  FILE* p = ::popen(cmd.c_str(), "r");
  if (!p) return out;
  char buf[4096];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
  ::pclose(p);
  return out;
}

inline std::string Capture(const std::string& session) { return Tmux("capture-pane -p -t " + session); }

// Waits until the pane shows one of the texts; returns the last capture.
inline std::string WaitForAny(const std::string& session, std::initializer_list<std::string> texts, int seconds) {
  std::string screen;
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  while (std::chrono::steady_clock::now() < deadline) {
    screen = Capture(session);
    for (const std::string& text : texts)
      if (screen.find(text) != std::string::npos) return screen;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  return screen;
}

// Waits until the pane shows the text; returns the last capture.
inline std::string WaitFor(const std::string& session, const std::string& text, int seconds) {
  return WaitForAny(session, {text}, seconds);
}

inline bool SessionAlive(const std::string& session) {
  return std::system(("tmux -L " + TmuxServer() + " has-session -t " + session + " 2>/dev/null").c_str()) == 0;
}

// The program started in dir with its arguments, in a session of cols x rows; killed at the end.
struct TmuxSession {
  std::string name;
  TmuxSession(const std::string& n, const std::filesystem::path& dir, int cols, int rows, const std::string& args)
      : name(n) {
    Tmux("kill-session -t " + name);
    Tmux("new-session -d -s " + name + " -x " + std::to_string(cols) + " -y " + std::to_string(rows) +
         " \"cd '" + dir.string() + "' && LANG=C.UTF-8 " + CORVANTIS_BINARY + " " + args + "\"");
  }
  ~TmuxSession() { Tmux("kill-session -t " + name); }
};

// Keys typed one at a time, as a person types them ("Enter Down S" sends three keys).
inline void TypeKeys(const std::string& session, const std::string& list) {
  std::istringstream in(list);
  for (std::string k; in >> k;) {
    Tmux("send-keys -t " + session + " " + k);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
  }
}

}  // namespace testsupport
