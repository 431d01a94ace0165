// The line-score line of a team: the name, one character per inning in groups of three, then
// runs, hits and errors. The visitor's and the home side's lines always have the same length.
#include "stats/line_score.h"

#include <algorithm>

#include "common/game_state.h"
#include "common/settings.h"
#include "common/tallies.h"
#include "common/team_tables.h"

namespace {

std::string RightJustified(int32_t value, size_t width) {
  std::string digits = std::to_string(value);
  if (digits.size() < width) digits.insert(0, width - digits.size(), ' ');
  return digits;
}

// The character of one inning of a team's line.
char InningCell(int32_t team, int32_t inning) {
  if (inning > Sit.Inning) return ' ';  // not reached
  int32_t runs = Tally.InningRuns[team][inning];
  char figure = runs >= 10 ? '#' : static_cast<char>('0' + std::max(runs, 0));
  if (inning < Sit.Inning) return figure;
  // The inning in progress, or the last one.
  if (team == 1) return (Sit.WinningTeam == 0 && Sit.it == 1 && runs == 0) ? '*' : figure;
  if (Sit.WinningTeam == 0) {
    if (Sit.it == 1) return ' ';             // the home side has not batted yet
    return runs == 0 ? '*' : figure;
  }
  // A home side that won scoreless in the last inning did not need its half.
  if (Sit.WinningTeam == 2 && runs == 0) return '-';
  return figure;
}

}  // namespace

std::string LineScoreText(int32_t team) {
  if (team < 1 || team > 2) return {};
  std::string name = Teams.TeamName[team].substr(0, std::min<size_t>(12, Teams.TeamName[team].size()));
  name.resize(12, ' ');
  std::string line = name + " ";
  int32_t innings = std::max(Sit.Inning, Cfg.RegulationInnings);
  // The table keeps 30 innings: from the 31st inning on the line has no inning cells. A longer
  // regulation game shows blanks for the innings not reached, which read no table entry.
  if (Sit.Inning <= MaxKeptInning) {
    for (int32_t inning = 1; inning <= innings; ++inning) {
      line += InningCell(team, inning);
      if (inning % 3 == 0) line += ' ';
    }
  }
  line += RightJustified(Tally.Runs[team], 3) + RightJustified(Tally.Hits[team], 3) +
          RightJustified(Tally.Errors[team], 3);
  return line;
}
