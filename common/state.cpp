// Global instances of the shared-state structs and their one reset.
#include "common/state.h"

#include "common/display.h"
#include "common/game_state.h"
#include "common/rotation_table.h"
#include "common/season_records.h"
#include "common/tallies.h"
#include "common/team_tables.h"
#include "common/messages.h"
#include "common/settings.h"

ScreenGeometry Geo;
DisplayState Disp;
ColorAttrs Colors;

void SetGeometry(int32_t rows, int32_t cols) {
  Geo.ConsoleRows = rows;
  Geo.ConsoleCols = cols;
  Geo.CenterRow = rows / 2;
  Geo.CenterCol = cols / 2;
  Geo.OriginRow = Geo.CenterRow - 12;
  Geo.OriginCol = Geo.CenterCol - 40;
}

void ResetSharedState() {
  Geo = ScreenGeometry{};
  Disp = DisplayState{};
  Colors = ColorAttrs{};
  Catalogue = MessageCatalogue{};
  // Each further shared struct of common/ is re-created here, one line each.
  ResetTeamTables();
  ResetGameState();
  ResetTallies();
  ResetSeasonRecords();
  ResetStatSet();
  ResetSettings();
  Rotation = RotationTable{};
}
