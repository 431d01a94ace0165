// The box-score and StarBox files: after each game the driver appends the box-score work file,
// under a dated header line, to the file it names (the StarBox copy with the game's highlights
// above the box score). Writing the work file itself is box_score.cpp's.
#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/season_records.h"
#include "common/settings.h"
#include "platform/files.h"
#include "platform/platform.h"
#include "stats/box_score.h"
#include "toolkit/windows.h"

namespace {

std::string TwoDigits(int32_t n) {
  std::string digits = std::to_string(n);
  return digits.size() < 2 ? "0" + digits : digits;
}

}  // namespace

std::string BoxCopyHeader() {
  const plat::LocalTime now = plat::Now();
  return TwoDigits(now.month) + "-" + TwoDigits(now.day) + "-" + std::to_string(now.year) + " " +
         TwoDigits(now.hour) + ":" + TwoDigits(now.minute) + ":" + TwoDigits(now.second) + "  # " +
         std::to_string(Sched.GamesPlayed + 1) + " " + std::string(42, '-') +
         (Sched.SchDate.empty() ? std::string(10, '-') + " " : " " + Sched.SchDate);
}

void PrintBox() {
  const std::string& name = BoxCopy.OutFileName;
  if (name.empty()) return;
  // The work file is this process's own: what it last wrote is known without reading it back.
  std::optional<std::vector<std::string>> read;
  if (!LastBoxWritten()) read = plat::ReadTextLines(BoxWorkPath());
  const std::optional<std::vector<std::string>>& box = LastBoxWritten() ? LastBoxWritten() : read;
  if (!box) {
    ErrorBox("Box score: " + BoxWorkPath() + " could not be read.");
    return;
  }
  // The copy is put together in one text that keeps its room from game to game, and appended
  // to the file in one write.
  static std::string copy;
  copy.clear();
  auto add = [](std::string_view line) { copy.append(line).push_back('\n'); };
  add(BoxCopyHeader());
  if (BoxCopy.StarBoxMode == 1)
    for (int32_t i = 1; i <= std::min(Season.GameHiliteCount, MaxGameHighlights); ++i) add(Season.GameHilite[i]);
  for (const std::string& line : *box)
    add(!line.empty() && line[0] == '~' ? std::string_view(line).substr(1) : std::string_view(line));
  // The test for a printer name is case-sensitive: "lpt..." is an ordinary file of the write
  // path. Without printer ports the printer name is a file in the current folder.
  const bool printer = name.rfind("LPT", 0) == 0;
  const std::string path = plat::ResolvePath(printer ? name : Cfg.WritePath + name);
  if (!plat::AppendFileBytes(path, copy)) ErrorBox("Box score file: " + path + " could not be written.");
}
