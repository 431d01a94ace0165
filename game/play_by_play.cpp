// The play-by-play panel: rows 2-4 from column 44 of the game screen. The lines come from the
// play's comments (model/messages.h); the fielder who made the play blinks after the first.
#include "game/play_by_play.h"

#include <algorithm>
#include <string>

#include "common/display.h"
#include "common/game_state.h"
#include "common/settings.h"
#include "common/tallies.h"
#include "common/truth.h"
#include "game/field_diagram.h"
#include "model/messages.h"
#include "platform/platform.h"
#include "toolkit/screen.h"

namespace {

constexpr int32_t PanelRow = 2;
constexpr int32_t PanelCol = 44;

}  // namespace

void PrintPBP(bool pause, bool flash) {
  const int32_t width = std::max(Geo.OriginCol + 36, 0);
  const std::string blanks(static_cast<size_t>(width), ' ');
  if (QuickPlay()) {
    QPrint(PanelRow, PanelCol, blanks, Colors.AttrPlain);
    // Cut to the panel, so that on an 80-column console the notice stops at the frame.
    const std::string notice = std::string(" Quick Play Mode                      ").substr(0, blanks.size());
    QPrint(PanelRow + 1, PanelCol, notice, Colors.AttrPlain);
    QPrint(PanelRow + 2, PanelCol, blanks, Colors.AttrPlain);
    return;
  }
  if (Sit.Inning >= Cfg.RegulationInnings && Sit.it == 2 && Tally.Runs[1] < Tally.Runs[2]) {
    if (Sit.HomeRunHit != FalseVal) AddComment(2, std::string("Gone!"));
    AddComment(2, std::string("Game over!"));
  }
  const std::string announcer = AnnouncerProgram();
  int32_t row = PanelRow;
  const int32_t lines = std::min(Sit.CommentCount, MaxCommentLines);
  for (int32_t k = 1; k <= lines; ++k) {
    if (k % 3 == 1) {
      for (int32_t r = PanelRow; r < PanelRow + 3; ++r) QPrint(r, PanelCol, blanks, Colors.AttrPlain);
      row = PanelRow;
    }
    const std::string line = Sit.CommentLines[k].substr(0, static_cast<size_t>(width));
    QPrint(row++, PanelCol, line, Colors.AttrPlain);
    if (Disp.SoundEffects && Disp.SpokenPBP && !announcer.empty()) {
      int32_t spoken = 0;
      const std::string said = AnnouncerText(line, spoken);
      // The line goes to the announcer as one argument: it is data, never a command.
      plat::StartDetached({announcer, said});
      plat::SleepMs(30 * spoken);
    }
    if (k < lines && pause) {
      if (k == 1 && flash) {
        if (Sit.MisplayPos != 0) Sit.WhoAtPos = Sit.MisplayPos;
        if (Sit.WhoAtPos >= 1 && Sit.WhoAtPos <= 9) FlashFielder(Sit.WhoAtPos);
      }
      plat::SleepMs(200 * Disp.DelayLevel);
      if (k == 3 || k == 6) plat::SleepMs(175 * Disp.DelayLevel);
    }
  }
}
