// Sound through outside players: WAV files detached through the first player found, MIDI
// anthems through a synthesiser that can be stopped. A scripted run only records the sounds.
#include <signal.h>
#include <sys/wait.h>

#include <cerrno>

#include "platform/backend.h"
#include "platform/files.h"
#include "platform/platform.h"

namespace plat {
namespace {

volatile pid_t midiPid = 0;  // the synthesiser playing, 0 when none

}  // namespace

namespace detail {

void StopMidiChild(bool fromSignal) {
  pid_t pid = midiPid;
  if (pid <= 0) return;
  midiPid = 0;
  kill(-pid, SIGTERM);  // its own process group: the synthesiser and any helper it started
  if (fromSignal) return;
  int st;
  while (waitpid(pid, &st, 0) < 0 && errno == EINTR) {
  }
}

}  // namespace detail

void PlayWavFile(const std::string& path) {
  if (IsHeadless()) {
    detail::LogLine("wav: " + path);
    return;
  }
  std::string file = ResolvePath(path);
  if (!FileExists(file)) return;
  for (const char* player : {"pw-play", "paplay", "aplay"}) {
    if (detail::FindProgram(player).empty()) continue;
    if (std::string(player) == "aplay") {
      detail::SpawnDetached({player, "-q", file});
    } else {
      detail::SpawnDetached({player, file});
    }
    return;
  }
}

void PlayMidiFile(const std::string& path) {
  if (IsHeadless()) {
    detail::LogLine("midi: " + path);
    return;
  }
  detail::StopMidiChild(false);
  std::string file = ResolvePath(path);
  if (!FileExists(file)) return;
  std::vector<std::string> argv;
  if (!detail::FindProgram("timidity").empty()) {
    argv = {"timidity", "-q", file};
  } else if (!detail::FindProgram("fluidsynth").empty()) {
    argv = {"fluidsynth", "-i", "-q", file};
  } else {
    return;
  }
  int pid = 0;
  if (detail::SpawnDetached(argv, &pid)) midiPid = pid;
}

void StopMidi() {
  if (IsHeadless()) return;
  detail::StopMidiChild(false);
}

}  // namespace plat
