// Printing on both paths, recolouring, blinking, buttons, saved rectangles, batching and the
// stack of saved screens.
#include <vector>

#include "toolkit_support.h"

namespace {

using ScreenBuffersTest = ToolkitTest;

struct PrintCase {
  const char* name;
  int rows, cols;
  bool gfx;
  int row, col;
  std::string text;
  bool written;          // the text shows from (row, col)
  int wrapRow, wrapCol;  // where a continued text's last character lands (0 = none)
};

TEST_F(ScreenBuffersTest, QPrintTakesTheDirectOrTheConsolePath) {
  const PrintCase cases[] = {
      {"direct path wraps into the next row", 25, 80, false, 3, 75, "ABCDEFGH", true, 4, 2},
      {"direct path drops what runs past the last cell", 25, 80, false, 25, 78, "XYZW", true, 0, 0},
      {"wide console writes a text that fits", 35, 102, false, 25, 70, "ABCDEFGHIJKL", true, 0, 0},
      {"picture window drops a text past the edge", 25, 80, true, 1, 75, "ABCDEFG", false, 0, 0},
      {"picture window writes a text ending in the last column", 25, 80, true, 2, 75, "ABCDEF", true, 0, 0},
  };
  for (const PrintCase& c : cases) {
    SCOPED_TRACE(c.name);
    UseConsole(c.rows, c.cols);
    Geo.GfxOn = c.gfx;
    con::SetCursor(10, 10);
    QPrint(c.row, c.col, c.text, 31);
    int fits = std::min<int>(static_cast<int>(c.text.size()), c.cols - c.col + 1);
    if (c.written) {
      EXPECT_EQ(Cells(c.row, c.col, fits), c.text.substr(0, fits));
      EXPECT_EQ(At(c.row, c.col), 31);
    } else {
      EXPECT_EQ(Cells(c.row, c.col, fits), std::string(fits, ' '));
    }
    if (c.wrapRow > 0) {
      EXPECT_EQ(Ch(c.wrapRow, c.wrapCol), c.text.back());
      EXPECT_EQ(At(c.wrapRow, c.wrapCol), 31);
    }
    if (!c.written) {
      // The console path moves the cursor even when it drops the text.
      EXPECT_EQ(con::CursorRow(), c.row);
      EXPECT_EQ(con::CursorCol(), c.col);
    } else if (!c.gfx && c.rows == 25) {
      EXPECT_EQ(con::CursorRow(), 10);  // the direct path leaves the cursor alone
      EXPECT_EQ(con::CursorCol(), 10);
    }
  }
}

TEST_F(ScreenBuffersTest, EmptyTextChangesNothingOnEitherPath) {
  for (bool gfx : {false, true}) {
    Geo.GfxOn = gfx;
    std::vector<con::Cell> before = con::ReadAll();
    QPrint(5, 5, "", 79);
    EXPECT_EQ(con::ReadAll(), before);
  }
}

TEST_F(ScreenBuffersTest, SchemesSetTheFieldColours) {
  struct {
    int scheme, fg, bg;
  } const cases[] = {{1, 14, 2}, {2, 15, 2}, {3, 0, 2}, {4, 14, 3}, {5, 15, 3}, {6, 0, 3}};
  for (const auto& c : cases) {
    SetAttrs(c.scheme);
    EXPECT_EQ(Colors.SchemeFg, c.fg) << c.scheme;
    EXPECT_EQ(Colors.SchemeBg, c.bg) << c.scheme;
    EXPECT_EQ(Colors.AttrScheme, c.fg + 16 * c.bg) << c.scheme;
    EXPECT_EQ(Colors.AttrSchemeBack, 16 * c.bg) << c.scheme;
  }
  // An unknown scheme keeps the colours but derives the attributes again.
  SetAttrs(1);
  Colors.AttrScheme = 0;
  SetAttrs(7);
  EXPECT_EQ(Colors.SchemeFg, 14);
  EXPECT_EQ(Colors.AttrScheme, 14 + 32);
}

TEST_F(ScreenBuffersTest, ChangeColorRecoloursOnlyWhatFits) {
  QPrint(4, 10, "HELLO", 7);
  ChangeColor(4, 10, 3, 79);
  EXPECT_EQ(Cells(4, 10, 5), "HELLO");
  EXPECT_EQ(At(4, 10), 79);
  EXPECT_EQ(At(4, 12), 79);
  EXPECT_EQ(At(4, 13), 7);
  ChangeColor(5, 78, 4, 79);  // 78 + 4 reaches past the edge
  EXPECT_EQ(At(5, 78), 7);
  ChangeColor(5, 78, 3, 79);  // ends in the last column
  EXPECT_EQ(At(5, 80), 79);
}

TEST_F(ScreenBuffersTest, FlashTextHidesThenShowsTheCells) {
  QPrint(3, 3, "X", 31);
  FlashText(3, 3, 1, 1, 80, 0);
  EXPECT_EQ(At(3, 3), 17);  // first change hides: blue on blue
  FlashText(3, 3, 1, 2, 80, 31);
  EXPECT_EQ(At(3, 3), 31);  // an even count ends in the text's own attribute
  uint64_t before = plat::NowMs();
  FlashText(3, 3, 1, 2, 100, 0);
  EXPECT_EQ(plat::NowMs() - before, 200u);
}

TEST_F(ScreenBuffersTest, ButtonShadowTakesTheBackgroundBelow) {
  QPrint(11, 1, std::string(20, ' '), 31);  // the row under the button is blue
  Button(10, 5, 112, "OK", 1);
  EXPECT_EQ(Cells(10, 5, 2), "OK");
  EXPECT_EQ(Ch(11, 6), 223);
  EXPECT_EQ(Ch(11, 7), 223);
  EXPECT_EQ(At(11, 6), 16);
  EXPECT_EQ(Ch(11, 5), ' ');
  EXPECT_EQ(Ch(10, 7), 220);
  EXPECT_EQ(At(10, 7), 16);
  Button(14, 5, 112, "NO", 0);
  EXPECT_EQ(Ch(15, 6), ' ');
  EXPECT_EQ(Ch(14, 7), ' ');
}

TEST_F(ScreenBuffersTest, SavedRectangleGoesBackAnywhere) {
  QPrint(2, 2, "AB", 31);
  QPrint(3, 2, "CD", 79);
  QPrint(4, 2, "EF", 112);
  std::string saved;
  GetScreen(saved, 2, 2, 4, 3);
  ASSERT_EQ(saved.size(), 12u);
  EXPECT_EQ(saved.substr(0, 4), std::string("A\x1f" "B\x1f"));
  PutScreen(saved, 10, 40, 12, 41);
  EXPECT_EQ(Cells(10, 40, 2) + Cells(11, 40, 2) + Cells(12, 40, 2), "ABCDEF");
  EXPECT_EQ(At(10, 41), 31);
  EXPECT_EQ(At(11, 40), 79);
  EXPECT_EQ(At(12, 41), 112);
  // A saved text too short for the rectangle puts back what it holds.
  PutScreen(saved.substr(0, 6), 20, 40, 22, 41);
  EXPECT_EQ(Cells(20, 40, 2) + Cells(21, 40, 2), "ABC ");
}

TEST_F(ScreenBuffersTest, BatchHoldsPrintsUntilRestore) {
  SaveScreen();
  QPrint(1, 1, "BATCH", 31);
  EXPECT_EQ(Ch(1, 1), ' ');
  SaveScreen();  // a second open keeps the first copy
  QPrint(2, 1, "MORE", 31);
  ChangeColor(5, 1, 3, 79);  // lands on the console, not the held copy
  EXPECT_EQ(At(5, 1), 79);
  RestoreScreen();
  EXPECT_EQ(Cells(1, 1, 5), "BATCH");
  EXPECT_EQ(Cells(2, 1, 4), "MORE");
  EXPECT_EQ(At(5, 1), 7);  // the recolouring was lost
  RestoreScreen();          // nothing held: nothing happens
  EXPECT_EQ(Cells(1, 1, 5), "BATCH");
}

TEST_F(ScreenBuffersTest, StackRestoresFiveScreensAndIgnoresTheSixth) {
  for (int i = 1; i <= 6; ++i) {
    QPrint(1, 1, std::to_string(i), 7);
    con::SetCursor(i, i * 2);
    con::SetCursorVisible(i % 2 == 1);
    PushScreen();
  }
  EXPECT_EQ(Screens.ScreenDepth, 5);
  QPrint(1, 1, "X", 7);
  for (int i = 5; i >= 1; --i) {
    PopScreen();
    EXPECT_EQ(Ch(1, 1), '0' + i);
    EXPECT_EQ(con::CursorRow(), i);
    EXPECT_EQ(con::CursorCol(), i * 2);
    EXPECT_EQ(con::CursorVisible(), i % 2 == 1);
  }
  QPrint(1, 1, "Y", 7);
  PopScreen();  // empty stack: ignored
  EXPECT_EQ(Ch(1, 1), 'Y');
  EXPECT_EQ(Screens.ScreenDepth, 0);
}

}  // namespace
