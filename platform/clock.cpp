// The clock: milliseconds since start (virtual in headless runs), sleeping, the local date and
// time, the operating-system version for the start banner, and the system beep.
#include <sys/utsname.h>
#include <time.h>

#include <cerrno>
#include <chrono>
#include <string>

#include "platform/backend.h"
#include "platform/platform.h"

namespace plat {

using detail::Backend;

uint64_t NowMs() {
  auto& b = Backend();
  return b.mode == detail::Mode::Headless ? b.virtualMs : detail::RealMs();
}

void SleepMs(int ms) {
  auto& b = Backend();
  if (b.mode == detail::Mode::Headless) {
    if (b.countBytes) Flush();
    if (ms > 0) b.virtualMs += static_cast<uint64_t>(ms);
    return;
  }
  Flush();
  if (ms <= 0) return;
  timespec left{ms / 1000, static_cast<long>(ms % 1000) * 1000000L};
  while (nanosleep(&left, &left) != 0 && errno == EINTR) {
  }
}

LocalTime Now() {
  auto now = std::chrono::system_clock::now();
  time_t secs = std::chrono::system_clock::to_time_t(now);
  auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
  tm local{};
  localtime_r(&secs, &local);
  return LocalTime{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                   local.tm_min,         local.tm_sec,     static_cast<int>(millis)};
}

double TimeOfDaySeconds() {
  LocalTime t = Now();
  return t.hour * 3600.0 + t.minute * 60.0 + t.second + t.millis / 1000.0;
}

std::string SystemVersion() {
  utsname u{};
  if (uname(&u) != 0) return "Linux";
  // "6.1.0-18-amd64" shows as "6.1.0": the numbers of the release, without the distribution's tail.
  std::string release = u.release;
  size_t end = release.find_first_not_of("0123456789.");
  release = release.substr(0, end);
  while (!release.empty() && release.back() == '.') release.pop_back();
  std::string name = u.sysname;
  return release.empty() ? name : name + " " + release;
}

void Beep() {
  auto& b = Backend();
  if (b.mode == detail::Mode::Headless) {
    detail::LogLine("beep");
    return;
  }
  Flush();
  detail::TerminalWrite("\a");
}

}  // namespace plat
