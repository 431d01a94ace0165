// Global instances of the team tables, the game situation, the strategy flags, the pitchers of
// record and the tallies, and their re-creation. Each reset copies from a blank instance kept
// in static storage, so the big tables are never built on the stack.
#include "common/game_state.h"
#include "common/season_records.h"
#include "common/tallies.h"
#include "common/team_tables.h"

TeamTables Teams;
uint64_t RosterEdits[TeamCount]{};
int32_t RosterEditSlots[TeamCount][RosterEditLog]{};
uint64_t SlotEdits[SlotCount][TeamCount]{};
LeagueAverages LgAvg;
GameSituation Sit;
StrategyFlags Flags;
PitchersOfRecord Por;
GameTallies Tally;
DebugTally Dbg;

void ResetTeamTables() {
  static const TeamTables blankTeams;
  static const LeagueAverages blankAverages;
  Teams = blankTeams;
  LgAvg = blankAverages;
  for (int32_t team = 0; team < TeamCount; ++team) NoteTeamEdit(team);
}

void ResetGameState() {
  Sit = GameSituation{};
  // The play-by-play lines take their full width once, not at their first use in a game.
  for (std::string& line : Sit.CommentLines) line.reserve(CommentLineWidth);
  Flags = StrategyFlags{};
  Por = PitchersOfRecord{};
}

void ResetTallies() {
  static const GameTallies blankTallies;
  Tally = blankTallies;
  Dbg = DebugTally{};
}

SeasonRecords Season;

void ResetSeasonRecords() {
  Season = SeasonRecords{};
  // The season's highlights, the game's first five and the standings take their room once, not a
  // little more at a time during the run.
  Season.SeasonHighlights.Reserve();
  Season.SeasonHighlightGames.reserve(MaxSeasonHighlights);
  for (std::string& text : Season.GameHilite) text.reserve(HighlightRoom);
  Season.Standings.reserve(MaxStandings + 1);
}
