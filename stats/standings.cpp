// The standings table of a run: one row per team, found by league letter and team name (the
// division letter is kept from the first game and never compared), with the won-lost record
// and the winning percentage that the standings screen refreshes. The screen itself is
// standings_screen.cpp's; the driver credits each finished game.
#include "stats/standings.h"

#include "common/numeric.h"
#include "common/season_records.h"
#include "common/text.h"
#include "toolkit/format.h"

namespace {

std::string FirstLetter(const std::string& text) { return text.substr(0, text.empty() ? 0 : 1); }

}  // namespace

void SearchSta(const std::string& league, const std::string& division, const std::string& team,
               int32_t& index) {
  if (Season.Standings.empty()) Season.Standings.emplace_back();  // entry 0 is not used
  // The league's letter and the name as its 12 columns hold it, compared in place.
  const std::string_view letter = std::string_view(league).substr(0, 1);
  const std::string_view name = RTrimmed(std::string_view(team).substr(0, 12));
  for (size_t i = 1; i < Season.Standings.size(); ++i) {
    const StandingsRow& row = Season.Standings[i];
    if (row.League == letter && RTrimmed(row.Team) == name) {
      index = static_cast<int32_t>(i);
      return;
    }
  }
  if (static_cast<int32_t>(Season.Standings.size()) > MaxStandings) {
    // A full table takes no new team: index 0 tells the caller there is no entry to credit.
    index = 0;
    return;
  }
  StandingsRow added;
  added.League = letter;
  added.Division = FirstLetter(division);
  added.Team = PadRight(team, 12);
  Season.Standings.push_back(added);
  index = static_cast<int32_t>(Season.Standings.size() - 1);
}

std::string StandingsPct(int32_t won, int32_t lost) {
  const int32_t games = won + lost;
  if (games <= 0) return "0000";
  // Single precision, with a nudge so that an exact half thousandth rounds up.
  float share = static_cast<float>(won) / static_cast<float>(games);
  share += 0.00005f;
  return PadZero(std::to_string(RoundHalfEven(1000.0f * share)), 4);
}
