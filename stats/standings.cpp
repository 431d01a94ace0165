// The standings table of a run: one row per team, found by league, division and team name.
#include "stats/standings.h"

#include "common/season_records.h"

void SearchSta(const std::string& league, const std::string& division, const std::string& team,
               int32_t& index) {
  if (Season.Standings.empty()) Season.Standings.emplace_back();  // entry 0 is not used
  for (size_t i = 1; i < Season.Standings.size(); ++i) {
    const StandingsRow& row = Season.Standings[i];
    if (row.League == league && row.Division == division && row.Team == team) {
      index = static_cast<int32_t>(i);
      return;
    }
  }
  StandingsRow added;
  added.League = league;
  added.Division = division;
  added.Team = team;
  Season.Standings.push_back(added);
  index = static_cast<int32_t>(Season.Standings.size() - 1);
}
