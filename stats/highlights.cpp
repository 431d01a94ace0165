// Highlights of the season and of the game in progress: a player's name with what he did,
// kept in the season list (at most 400) and among the first five of the game.
#include "stats/highlights.h"

#include "common/game_state.h"
#include "common/season_records.h"
#include "common/settings.h"
#include "common/team_tables.h"
#include "common/text.h"
#include "common/truth.h"
#include "stats/stat_files.h"
#include "toolkit/format.h"

namespace {

// A highlight is put together here before it is stored.
std::string Line = WithRoom(HighlightRoom);

}  // namespace

void HighlightLine(int32_t team, int32_t reference, const std::string& text) {
  if (reference < 0 || reference > MaxPlayerSlot || team < 0 || team > 2) return;
  Line.clear();
  AppendFullName(Line, Teams.OrigName[reference][team]);
  AddHighlight(Line.append(",").append(text));
}

void AddHighlight(const std::string& text) {
  if (static_cast<int32_t>(Season.SeasonHighlights.size()) < MaxSeasonHighlights) {
    Season.SeasonHighlights.push_back(text);
    Season.SeasonHighlightGames.push_back(Sched.GamesPlayed + 1);
    Sit.HighlightsThisGame = TrueVal;
  }
  // Every highlight ever raised for a statistics set stays in its highlight file.
  if (IsSetText(Cfg.StatSetName)) AppendHighlightFile(Sched.GamesPlayed + 1, text);
  if (Season.GameHiliteCount < MaxGameHighlights) {
    Season.GameHilite[++Season.GameHiliteCount] = text;
  }
}
