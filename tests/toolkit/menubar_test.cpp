// The bottom menu bar for each kind, with its hot letters and the run mode.
#include "common/game_state.h"
#include "common/settings.h"
#include "common/truth.h"
#include "toolkit/menubar.h"
#include "toolkit_support.h"

namespace {

using MenuBarTest = ToolkitTest;

TEST_F(MenuBarTest, EachBarShowsItsWordsAndHotLetters) {
  struct Case {
    const char* name;
    int kind;
    int32_t visitorAuto, homeAuto;
    int32_t showStrategy;
    int delay;
    const char* mode;
    std::string text;            // from column 1
    // Columns count from 1, so a hot column is the letter's index in the text plus one: the B of "
    // New  Box" has index 6 and stands in column 7. The list may name just some of a bar's hot
    // columns.
    std::vector<int> hot;        // columns in the hot attribute
    int hotAttr;
  };
  // 14 + 0 * 16 = 14, the same attribute as in the cases that write 14 directly.
  const int hotPair = 14;  // HotKeyFg 14 on HotKeyBg 0
  const Case cases[] = {
      {"after the game", 1, TrueVal, TrueVal, TrueVal, 3, "M", " New  Box  Card  Results  Stats  Doc  Quit ",
       {2, 7, 12, 18, 27, 34, 39}, hotPair},
      {"both computer-managed, quick play", 0, TrueVal, TrueVal, TrueVal, 0, "S",
       " Options  Box  Card  Results  Toggle Display  Quit ", {2, 11, 16, 22, 31, 47}, 14},
      {"both computer-managed with a delay", 0, TrueVal, TrueVal, TrueVal, 4, "T",
       " Options  Box  Card  Results  Quit ", {2, 11, 16, 22, 31}, 14},
      {"the user manages the home side", 0, TrueVal, FalseVal, TrueVal, 3, "E",
       Glyph.EnterGlyph + "  Options  Box  Card  Doc  Home  Quit ", {2, 3, 4, 7, 16, 21, 27, 32, 38}, hotPair},
      {"the user manages both sides, strategy hidden", 0, FalseVal, FalseVal, FalseVal, 3, "M",
       Glyph.EnterGlyph + "  Options  Box  Card  Doc  S=Visi  5=Home  Quit ", {2, 7, 16, 21, 27, 32, 40, 48}, hotPair},
      {"the user manages both sides", 0, FalseVal, FalseVal, TrueVal, 3, "M",
       Glyph.EnterGlyph + "  Options  Box  Card  Doc  Visitor  Home  Quit ", {32, 41, 47}, hotPair},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    plat::StartHeadless(25, 80);
    // PutMenuBar is given only the kind and takes the rest from these shared settings, so all of
    // them are set before the call. Index 1 is the visitor and 2 the home side.
    Sit.AutoManager[1] = c.visitorAuto;
    Sit.AutoManager[2] = c.homeAuto;
    Flow.ShowStrategy = c.showStrategy;
    Disp.DelayLevel = c.delay;
    Cfg.ModeLetter = c.mode;
    PutMenuBar(c.kind);
    EXPECT_EQ(Cells(25, 1, static_cast<int>(c.text.size())), c.text);
    for (int col : c.hot) EXPECT_EQ(At(25, col), c.hotAttr) << "column " << col;
    EXPECT_EQ(At(25, 1), Colors.AttrPlain);
    EXPECT_EQ(Cells(25, 69, 11), " ZOV v4.9.4");
    // The version text starts with a blank in column 69, so column 70 holds its first visible
    // letter.
    EXPECT_EQ(At(25, 70), Colors.AttrWhite);
    EXPECT_FALSE(con::CursorVisible());
  }
  // The run mode stands at column 59 (the bars above are shorter).
  Cfg.ModeLetter = "S";
  PutMenuBar(0);
  EXPECT_EQ(Cells(25, 59, 8), "Schedule");
  Cfg.ModeLetter = "X";
  // X has no mode word. The console is not restarted, so the eight blanks also prove that
  // "Schedule" was erased.
  PutMenuBar(1);
  EXPECT_EQ(Cells(25, 59, 8), std::string(8, ' '));
}

}  // namespace
