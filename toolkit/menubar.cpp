// The menu bar on the console's bottom row: the keys of the game screen and of the after-game
// menus with their hot letters, the run mode and the program's short name and version. The
// keys themselves are read by the screens that draw the bar.
#include "toolkit/menubar.h"

#include <algorithm>
#include <string>

#include "common/display.h"
#include "common/game_state.h"
#include "common/settings.h"
#include "common/truth.h"
#include "platform/console.h"
#include "toolkit/screen.h"

namespace {

constexpr int32_t AfterGameHot[] = {2, 7, 12, 18, 27, 34, 39};  // N B C R S D Q

const char* ModeText(const std::string& mode) {
  if (mode == "M") return "Manual  ";
  if (mode == "S") return "Schedule";
  if (mode == "E") return "Series  ";
  if (mode == "T") return "Two-Team";
  return nullptr;
}

}  // namespace

void PutMenuBar(int32_t kind) {
  const int32_t row = Geo.ConsoleRows;
  const int32_t hot = ColorAttr(Colors.HotKeyFg, Colors.HotKeyBg);
  QPrint(row, 1, std::string(static_cast<size_t>(std::max(Geo.ConsoleCols - 9, 0)), ' '), Colors.AttrPlain);
  QPrint(row, Geo.ConsoleCols - 11, " ZOV v4.9.4", Colors.AttrWhite);
  if (const char* mode = ModeText(Cfg.ModeLetter)) QPrint(row, 59, mode, Colors.AttrPlain);

  if (kind >= 1) {
    QPrint(row, 1, " New  Box  Card  Results  Stats  Doc  Quit ", Colors.AttrPlain);
    for (int32_t col : AfterGameHot) ChangeColor(row, col, 1, hot);
  } else if (Sit.AutoManager[1] != FalseVal && Sit.AutoManager[2] != FalseVal) {
    QPrint(row, 1, "  ptions   ox   ard   esults ", Colors.AttrPlain);
    QPrint(row, 2, "O", Colors.AttrHot);
    QPrint(row, 11, "B", Colors.AttrHot);
    QPrint(row, 16, "C", Colors.AttrHot);
    QPrint(row, 22, "R", Colors.AttrHot);
    if (Disp.DelayLevel == 0) {
      QPrint(row, 31, " oggle Display   uit ", Colors.AttrPlain);
      QPrint(row, 31, "T", Colors.AttrHot);
      QPrint(row, 47, "Q", Colors.AttrHot);
    } else {
      QPrint(row, 31, " uit ", Colors.AttrPlain);
      QPrint(row, 31, "Q", Colors.AttrHot);
    }
  } else {
    const bool strategy = Flow.ShowStrategy != FalseVal;
    std::string text = Glyph.EnterGlyph + "  Options  Box  Card  Doc  ";
    if (Sit.AutoManager[1] == FalseVal) text += strategy ? "Visitor  " : "S=Visi  ";
    if (Sit.AutoManager[2] == FalseVal) text += strategy ? "Home  " : "5=Home  ";
    text += "Quit ";
    QPrint(row, 1, text, Colors.AttrPlain);
    const int32_t len = static_cast<int32_t>(text.size());
    ChangeColor(row, 2, 3, hot);
    for (int32_t col : {7, 16, 21, 27, 32}) ChangeColor(row, col, 1, hot);
    if (len > 36) ChangeColor(row, len - 4, 1, hot);
    if (len == 51) ChangeColor(row, 41, 1, hot);
    if (len == 52) ChangeColor(row, 40, 1, hot);
  }
  con::SetCursor(1, 1);
  con::SetCursorVisible(false);
}
