// Highlights of the season and of the game in progress: a player's name with what he did,
// kept in the season list (at most 400) and among the first five of the game.
#include "stats/highlights.h"

#include "common/game_state.h"
#include "common/season_records.h"
#include "common/settings.h"
#include "common/team_tables.h"
#include "common/truth.h"
#include "stats/stat_files.h"
#include "toolkit/format.h"

void HighlightLine() {
  if (Sit.Ref < 0 || Sit.Ref > MaxPlayerSlot || Sit.it < 0 || Sit.it > 2) return;
  Season.HighlightText = FullName(Teams.OrigName[Sit.Ref][Sit.it]) + "," + Season.HighlightText;
  AddHighlight();
}

void AddHighlight() {
  if (static_cast<int32_t>(Season.SeasonHighlights.size()) < MaxSeasonHighlights) {
    Season.SeasonHighlights.push_back(Season.HighlightText);
    Sit.HighlightsThisGame = TrueVal;
  }
  // Every highlight ever raised for a statistics set stays in its highlight file.
  if (IsSetText(Cfg.StatSetName)) AppendHighlightFile(Sched.GamesPlayed + 1, Season.HighlightText);
  if (Season.GameHiliteCount < MaxGameHighlights) {
    Season.GameHilite[++Season.GameHiliteCount] = Season.HighlightText;
  }
}
