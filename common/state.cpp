// Global instances of the shared-state structs and their one reset.
#include "common/state.h"

#include "common/display.h"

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
  // Each further shared struct of common/ is re-created here, one line each.
}
