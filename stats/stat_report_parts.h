// Pieces the statistics report's files share: the fixed-width line buffer, league names and
// the league pass over the season files. Only the report's own files include this.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "stats/stat_report.h"

namespace statreport {

// A report line of a fixed number of blanks; a field placed into it never changes its length:
// a longer text is cut to the field's width, a shorter one replaces only its own length.
struct ReportLine {
  std::string text;
  explicit ReportLine(size_t length) : text(length, ' ') {}
  void Put(int32_t column, int32_t width, std::string_view field);
};

// "A.L.", "N.L.", "Federal" for the letters A, N and F in either case, else the letter as stored.
std::string LeagueName(const std::string& letter);

// Record fields of the set's files may carry NUL bytes; written lines show blanks there.
std::string NulsToBlanks(std::string line);

// The leaders' qualifiers, from the most games any team played.
struct Qualifiers {
  int32_t MinPA = 0;
  int32_t MinInnings = 1;
};

// The three season files as read, whole.
struct SeasonFiles {
  std::string batting, pitching, fielding;
};

// Batting, pitching and fielding sections, league summaries and leaders, league by league.
void LeaguePass(const SeasonFiles& files, const StatReportOptions& options, const Qualifiers& qualifiers,
                std::vector<std::string>& out, bool (*abortRequested)());

}  // namespace statreport
