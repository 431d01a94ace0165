// The ballpark file "STADIUM.TXT": the park list that the park pickers show ("--NONE--" first,
// then one entry per park line in file order) and the keyed look-up of one line, which finds a
// photograph's camera placement and credit. Reading the camera values is the picture layer's.
#include "game/ballparks.h"

#include <algorithm>
#include <string_view>

#include "common/text.h"
#include "platform/files.h"
#include "toolkit/format.h"

namespace {

constexpr const char* StadiumFile = "STADIUM.TXT";
constexpr size_t EntryWidth = 120;  // a picker entry
// Columns of a park line (1-based first column, width).
constexpr size_t PhotoCol = 1, PhotoWidth = 20;
constexpr size_t ParkCol = 53, ParkWidth = 26;
constexpr size_t CityCol = 80, CityWidth = 20;
constexpr size_t CreditCol = 100, CreditWidth = 16;
constexpr size_t ParkCityWidth = 35;  // "park, city" as the picker shows it
constexpr std::string_view LineBlanks = " \t";  // an edited file may end its fields in tabs

std::string Field(const std::string& line, size_t firstCol, size_t width) {
  if (firstCol < 1 || firstCol - 1 >= line.size()) return "";
  return line.substr(firstCol - 1, width);
}

std::string PadTo(std::string s, size_t width) {
  s.resize(width, ' ');
  return s;
}

bool IsComment(const std::string& line) { return !line.empty() && line[0] == '*'; }

}  // namespace

void LoadStadiums(std::vector<std::string>& list, int32_t& count) {
  if (list.size() < 2) list.resize(2);
  list[1] = PadTo("--NONE--", EntryWidth);
  int32_t n = 1;
  const auto lines = plat::ReadTextLines(plat::ResolvePath(StadiumFile));
  if (lines) {
    for (const std::string& raw : *lines) {
      const std::string line = Upper(raw);
      if (IsComment(line)) continue;
      // A blank line names no park; offering it in the picker would pick nothing.
      if (RTrim(line, LineBlanks).empty()) continue;
      const std::string parkCity = RTrim(Field(line, ParkCol, ParkWidth), LineBlanks) + ", " +
                                   RTrim(Field(line, CityCol, CityWidth), LineBlanks);
      const std::string entry = PadTo(Field(line, PhotoCol, PhotoWidth), PhotoWidth) +
                                PadRight(parkCity, static_cast<int32_t>(ParkCityWidth)) +
                                RTrim(Field(line, CreditCol, CreditWidth), LineBlanks);
      ++n;
      if (static_cast<size_t>(n) >= list.size()) list.resize(static_cast<size_t>(n) + 1);
      list[static_cast<size_t>(n)] = PadTo(entry, EntryWidth);
    }
  }
  count = n;
}

std::string FindTextLine(const std::string& fileName, const std::string& key, int32_t start,
                         int32_t length) {
  const std::string path = plat::ResolvePath(fileName);
  if (!plat::FileExists(path)) return "0";
  const auto lines = plat::ReadTextLines(path);
  if (!lines) return "0";
  const std::string wanted = RTrim(Upper(key), LineBlanks);
  const size_t first = static_cast<size_t>(std::max(start, 1));
  const size_t width = static_cast<size_t>(std::max(length, 0));
  for (const std::string& raw : *lines) {
    if (IsComment(raw)) continue;
    const std::string line = RTrim(Upper(raw), LineBlanks);
    if (RTrim(Field(line, first, width), LineBlanks) == wanted) return line;
  }
  return "1";
}

std::string StadiumFileProblem() {
  const auto lines = plat::ReadTextLines(plat::ResolvePath(StadiumFile));
  if (!lines) return std::string(StadiumFile) + " cannot be read.";
  int32_t parks = 0, lineNo = 0;
  for (const std::string& line : *lines) {
    ++lineNo;
    if (!plat::IsTextLine(line)) return std::string(StadiumFile) + ", line " + std::to_string(lineNo) + ": bytes that are not text.";
    if (!IsComment(line) && !RTrim(line).empty()) ++parks;
  }
  return parks == 0 ? std::string(StadiumFile) + " lists no ballparks." : std::string();
}
