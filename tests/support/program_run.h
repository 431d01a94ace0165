// Runs the real program for the end-to-end tests: in a home folder of its own, from an
// argument vector, with scripted keys (or nothing) on standard input and its output kept.
#pragma once
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace testsupport {

struct ProgramRun {
  int status = -1;     // exit status; -1 when it did not exit normally or outlived the limit
  std::string screen;  // standard output (a headless run prints its last screen there)
  std::string errors;  // standard error
};

inline std::string ReadWholeFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Forks the program built for the tests, in dir, its standard input, output and error from and
// to the given files (created or emptied but for the input). With stopAt the program stops
// itself when it reaches that point (plat::StopPoint, read from CORVANTIS_STOP_AT).
inline pid_t SpawnProgram(const std::filesystem::path& dir, const std::vector<std::string>& args,
                          const std::string& in, const std::string& out, const std::string& err,
                          const std::string& stopAt) {
  std::vector<std::string> argv = {CORVANTIS_BINARY};
  argv.insert(argv.end(), args.begin(), args.end());
  std::vector<char*> cargv;
  for (std::string& a : argv) cargv.push_back(a.data());
  cargv.push_back(nullptr);
  const pid_t pid = fork();
  if (pid == 0) {
    if (chdir(dir.c_str()) != 0) _exit(120);
    if (stopAt.empty())
      unsetenv("CORVANTIS_STOP_AT");
    else
      setenv("CORVANTIS_STOP_AT", stopAt.c_str(), 1);
    const int fin = open(in.c_str(), O_RDONLY);
    const int fout = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int ferr = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fin < 0 || fout < 0 || ferr < 0) _exit(121);
    dup2(fin, 0);
    dup2(fout, 1);
    dup2(ferr, 2);
    execv(cargv[0], cargv.data());
    _exit(122);
  }
  return pid;
}

// Runs the program built for the tests in dir; a run still going after limitSeconds is killed.
inline ProgramRun RunProgramIn(const std::filesystem::path& dir, const std::vector<std::string>& args,
                               const std::string& keys = "", int limitSeconds = 300) {
  const std::filesystem::path in = dir / ".keys", out = dir / ".screen", err = dir / ".errors";
  std::ofstream(in, std::ios::binary) << keys;
  const pid_t pid = SpawnProgram(dir, args, in.string(), out.string(), err.string(), "");
  ProgramRun result;
  if (pid < 0) return result;
  int wstatus = 0;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(limitSeconds);
  while (waitpid(pid, &wstatus, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > deadline) {
      kill(pid, SIGKILL);
      waitpid(pid, &wstatus, 0);
      wstatus = -1;
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  if (wstatus != -1 && WIFEXITED(wstatus)) result.status = WEXITSTATUS(wstatus);
  result.screen = ReadWholeFile(out);
  result.errors = ReadWholeFile(err);
  return result;
}

// Starts the program in dir from an argument vector without waiting for it: standard input and
// output /dev/null, standard error into dir/.errors; with stopAt it stops itself there.
inline pid_t StartProgram(const std::filesystem::path& dir, const std::vector<std::string>& args,
                          const std::string& stopAt = "") {
  return SpawnProgram(dir, args, "/dev/null", "/dev/null", (dir / ".errors").string(), stopAt);
}

// Waits up to limitMs for a program StartProgram started: 1 when it stopped itself, 0 when it
// ended (status: its exit status, -1 after a signal), -1 while it still runs.
inline int WaitProgram(pid_t pid, int limitMs, int& status) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(limitMs);
  while (std::chrono::steady_clock::now() < deadline) {
    int ws = 0;
    if (waitpid(pid, &ws, WUNTRACED | WNOHANG) == pid) {
      if (WIFSTOPPED(ws)) return 1;
      status = WIFEXITED(ws) ? WEXITSTATUS(ws) : -1;
      return 0;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return -1;
}

// Ends a program StartProgram started, at once, and reaps it.
inline void KillProgram(pid_t pid) {
  kill(pid, SIGKILL);
  int ws = 0;
  waitpid(pid, &ws, 0);
}

// Copies the files of the bundled home folder data/ into dir.
inline void CopyBundledHome(const std::filesystem::path& dir) {
  std::filesystem::create_directories(dir);
  for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(CORVANTIS_SOURCE_DIR) / "data"))
    if (entry.is_regular_file())
      std::filesystem::copy_file(entry.path(), dir / entry.path().filename(),
                                 std::filesystem::copy_options::overwrite_existing);
}

}  // namespace testsupport
