// Outside programs, always started from an argument vector (never through a shell, since
// play-by-play text and player names reach their command lines): detached programs, programs
// that take over the terminal in the foreground, and the PATH search.
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "platform/backend.h"
#include "platform/files.h"
#include "platform/platform.h"

namespace plat {
namespace {

// The program path as the system sees it: a path with folders goes through the resolver (so
// a setting like "TOOLS\EDIT" finds tools/edit); a bare name is left for the PATH search.
std::vector<std::string> SystemArgv(const std::vector<std::string>& argv) {
  std::vector<std::string> out = argv;
  if (!out.empty() && out[0].find_first_of("/\\") != std::string::npos) out[0] = ResolvePath(out[0]);
  return out;
}

// argv as the exec call wants it; built before fork so the child only makes safe calls.
std::vector<char*> ExecArgs(std::vector<std::string>& argv) {
  std::vector<char*> args;
  for (auto& a : argv) args.push_back(a.data());
  args.push_back(nullptr);
  return args;
}

void WaitFor(pid_t pid, int* status) {
  int st = 0;
  while (waitpid(pid, &st, 0) < 0 && errno == EINTR) {
  }
  if (status) *status = st;
}

std::string Joined(const std::vector<std::string>& argv) {
  std::string s;
  for (size_t i = 0; i < argv.size(); ++i) s += (i ? " " : "") + argv[i];
  return s;
}

bool IsExecutableFile(const std::string& path) {
  struct stat st{};
  return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && access(path.c_str(), X_OK) == 0;
}

}  // namespace

namespace detail {

std::string FindProgram(const std::string& name) {
  if (name.empty()) return {};
  if (name.find_first_of("/\\") != std::string::npos) {
    std::string path = ResolvePath(name);
    return IsExecutableFile(path) ? path : std::string();
  }
  const char* env = std::getenv("PATH");
  std::string pathList = env ? env : "/usr/local/bin:/usr/bin:/bin";
  size_t pos = 0;
  while (pos <= pathList.size()) {
    size_t end = pathList.find(':', pos);
    if (end == std::string::npos) end = pathList.size();
    std::string dir = pathList.substr(pos, end - pos);
    if (dir.empty()) dir = ".";
    std::string candidate = dir + "/" + name;
    if (IsExecutableFile(candidate)) return candidate;
    pos = end + 1;
  }
  return {};
}

bool SpawnDetached(const std::vector<std::string>& argvIn, int* keepPid) {
  if (argvIn.empty() || argvIn[0].empty()) return false;
  std::vector<std::string> argv = SystemArgv(argvIn);
  std::vector<char*> args = ExecArgs(argv);
  // The child reports a failed exec through this pipe; a closed pipe means the program runs.
  int report[2];
  if (pipe2(report, O_CLOEXEC) != 0) return false;
  pid_t child = fork();
  if (child < 0) {
    close(report[0]);
    close(report[1]);
    return false;
  }
  if (child == 0) {
    setsid();  // no controlling terminal: it can never draw over the game
    if (!keepPid) {
      // Double fork: the program is adopted by init, so no zombie is ever left behind.
      pid_t grandchild = fork();
      if (grandchild < 0) {
        int e = errno;
        (void)!write(report[1], &e, sizeof e);
        _exit(1);
      }
      if (grandchild > 0) _exit(0);
    }
    int devnull = open("/dev/null", O_RDWR);
    if (devnull >= 0) {
      dup2(devnull, STDIN_FILENO);
      dup2(devnull, STDOUT_FILENO);
      dup2(devnull, STDERR_FILENO);
      if (devnull > STDERR_FILENO) close(devnull);
    }
    execvp(args[0], args.data());
    int e = errno;
    (void)!write(report[1], &e, sizeof e);
    _exit(127);
  }
  close(report[1]);
  if (!keepPid) WaitFor(child, nullptr);  // the middle process ends at once
  int err = 0;
  ssize_t n;
  while ((n = read(report[0], &err, sizeof err)) < 0 && errno == EINTR) {
  }
  close(report[0]);
  if (n == static_cast<ssize_t>(sizeof err)) {
    if (keepPid) WaitFor(child, nullptr);
    return false;
  }
  if (keepPid) *keepPid = child;
  return true;
}

int SpawnAndWait(const std::vector<std::string>& argvIn) {
  if (argvIn.empty() || argvIn[0].empty()) return -1;
  std::vector<std::string> argv = SystemArgv(argvIn);
  std::vector<char*> args = ExecArgs(argv);
  int report[2];
  if (pipe2(report, O_CLOEXEC) != 0) return -1;
  // Ctrl-C and Ctrl-\ in the program's terminal are meant for the program, not for the game
  // waiting behind it.
  struct sigaction ignore{}, oldInt{}, oldQuit{};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  sigaction(SIGINT, &ignore, &oldInt);
  sigaction(SIGQUIT, &ignore, &oldQuit);
  pid_t child = fork();
  if (child < 0) {
    sigaction(SIGINT, &oldInt, nullptr);
    sigaction(SIGQUIT, &oldQuit, nullptr);
    close(report[0]);
    close(report[1]);
    return -1;
  }
  if (child == 0) {
    signal(SIGINT, SIG_DFL);
    signal(SIGQUIT, SIG_DFL);
    execvp(args[0], args.data());
    int e = errno;
    (void)!write(report[1], &e, sizeof e);
    _exit(127);
  }
  close(report[1]);
  int err = 0;
  ssize_t n;
  while ((n = read(report[0], &err, sizeof err)) < 0 && errno == EINTR) {
  }
  close(report[0]);
  int status = 0;
  WaitFor(child, &status);
  sigaction(SIGINT, &oldInt, nullptr);
  sigaction(SIGQUIT, &oldQuit, nullptr);
  if (n == static_cast<ssize_t>(sizeof err)) return -1;
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
  return -1;
}

}  // namespace detail

bool StartDetached(const std::vector<std::string>& argv) {
  if (IsHeadless()) {
    // A scripted run starts nothing; it records what it would have started.
    detail::LogLine("start: " + Joined(argv));
    return !argv.empty() && !detail::FindProgram(argv[0]).empty();
  }
  return detail::SpawnDetached(argv);
}

int RunForeground(const std::vector<std::string>& argv) {
  if (IsHeadless()) {
    detail::LogLine("run: " + Joined(argv));
    return !argv.empty() && !detail::FindProgram(argv[0]).empty() ? 0 : -1;
  }
  Flush();
  detail::TerminalSuspend();
  int status = detail::SpawnAndWait(argv);
  detail::TerminalResume();
  return status;
}

bool ProgramExists(const std::string& name) { return !detail::FindProgram(name).empty(); }

}  // namespace plat
