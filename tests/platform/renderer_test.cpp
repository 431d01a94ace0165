// The terminal renderer: bytes sent for a change between two frames.
#include "platform/renderer.h"

#include <gtest/gtest.h>

namespace {

using plat::Frame;

Frame Blank(int rows, int cols) {
  Frame f;
  f.rows = rows;
  f.cols = cols;
  // A default cell is drawn as a blank in grey on black, attribute 7, as the full repaint below
  // shows.
  f.cells.assign(static_cast<size_t>(rows * cols), con::Cell{});
  return f;
}

void Put(Frame& f, int row, int col, uint8_t ch, uint8_t attr) {
  // Rows and columns count from 1 and the cells lie row by row: row 2, column 3 of a frame 6 wide
  // is index 8.
  f.cells[static_cast<size_t>((row - 1) * f.cols + (col - 1))] = con::Cell{ch, attr};
}

TEST(Renderer, ConsoleColoursBecomeAnsiColours) {
  struct Case {
    const char* name;
    int attr;
    const char* sgr;
  };
  // The attribute is foreground + 16 * background. Console colours have blue as 1 and red as 4,
  // ANSI has them the other way round, so the blue background 1 becomes 44 and the red foreground
  // 4 becomes 31. Bright colours, 8 and up, move to the 90s and 100s: background 12 is bright red,
  // 101.
  const Case cases[] = {
      {"grey on black", 7, "\x1b[0;37;40m"},
      {"bright white on blue", 15 + 16 * 1, "\x1b[0;97;44m"},
      {"black on grey", 0 + 16 * 7, "\x1b[0;30;47m"},
      {"yellow on black (bright brown)", 14, "\x1b[0;93;40m"},
      {"red on cyan", 4 + 16 * 3, "\x1b[0;31;46m"},
      {"white on brown", 15 + 16 * 6, "\x1b[0;97;43m"},
      {"magenta on bright red", 5 + 16 * 12, "\x1b[0;35;101m"},
      {"bright green on bright white", 10 + 16 * 15, "\x1b[0;92;107m"},
  };
  for (const auto& c : cases) EXPECT_EQ(plat::AttrSgr(c.attr), c.sgr) << c.name;
}

TEST(Renderer, OnlyChangedCellsAreSent) {
  struct Case {
    const char* name;
    void (*change)(Frame&);
    bool utf8;
    std::string bytes;
  };
  // Drawing hides the cursor first, while a change of the cursor alone does not. A move is sent
  // only where a run breaks, a colour only where it differs from the last one sent. After the last
  // column the next row gets its own move, so the output does not depend on the terminal wrapping
  // lines.
  const Case cases[] = {
      {"nothing changed", [](Frame&) {}, true, ""},
      {"one letter", [](Frame& f) { Put(f, 2, 3, 'A', 7); }, true,
       "\x1b[?25l\x1b[2;3H\x1b[0;37;40mA"},
      {"a run shares one move and one colour",
       [](Frame& f) {
         Put(f, 1, 1, 'O', 31);
         Put(f, 1, 2, 'K', 31);
       },
       true, "\x1b[?25l\x1b[1;1H\x1b[0;97;44mOK"},
      {"a gap needs a second move, same colour kept",
       [](Frame& f) {
         Put(f, 1, 1, 'a', 7);
         Put(f, 1, 4, 'b', 7);
       },
       true, "\x1b[?25l\x1b[1;1H\x1b[0;37;40ma\x1b[1;4Hb"},
      {"colour change only", [](Frame& f) { Put(f, 3, 4, ' ', 112); }, true,
       "\x1b[?25l\x1b[3;4H\x1b[0;30;47m "},
      {"box corner in UTF-8", [](Frame& f) { Put(f, 1, 5, 201, 7); }, true,
       "\x1b[?25l\x1b[1;5H\x1b[0;37;40m\xe2\x95\x94"},
      {"box corner in ASCII", [](Frame& f) { Put(f, 1, 5, 201, 7); }, false,
       "\x1b[?25l\x1b[1;5H\x1b[0;37;40m+"},
      {"next row after the last column is moved to",
       [](Frame& f) {
         Put(f, 1, 6, 'x', 7);
         Put(f, 2, 1, 'y', 7);
       },
       true, "\x1b[?25l\x1b[1;6H\x1b[0;37;40mx\x1b[2;1Hy"},
      {"cursor shown where the console has it",
       [](Frame& f) {
         f.cursorVisible = true;
         f.cursorRow = 2;
         f.cursorCol = 5;
       },
       true, "\x1b[2;5H\x1b[?25h"},
      {"insert cursor is a line", [](Frame& f) { f.cursorSize = 50; }, true, "\x1b[4 q"},
  };
  for (const auto& c : cases) {
    Frame prev = Blank(3, 6);
    Frame cur = prev;
    c.change(cur);
    EXPECT_EQ(plat::RenderDiff(prev, cur, c.utf8), c.bytes) << c.name;
  }
}

TEST(Renderer, FirstFrameOrNewSizeRepaintsEverything) {
  Frame cur = Blank(2, 2);
  Put(cur, 2, 2, 'Z', 7);
  // An empty previous frame has another size, so colours are reset, the screen is cleared and each
  // cell is sent, blanks too, with the cursor shape at the end.
  std::string bytes = plat::RenderDiff(Frame{}, cur, true);
  EXPECT_EQ(bytes,
            "\x1b[?25l\x1b[0m\x1b[2J\x1b[1;1H\x1b[0;37;40m  \x1b[2;1H Z\x1b[2 q");
  EXPECT_EQ(plat::RenderDiff(Blank(3, 2), cur, true), bytes);
}

TEST(Renderer, VisibleCursorReturnsAfterDrawing) {
  Frame prev = Blank(2, 4);
  // The cursor was on before and stays on: it is hidden for the drawing, then moved back to its
  // own cell and shown, or it would be left behind the Q.
  prev.cursorVisible = true;
  Frame cur = prev;
  Put(cur, 1, 1, 'Q', 7);
  EXPECT_EQ(plat::RenderDiff(prev, cur, true),
            "\x1b[?25l\x1b[1;1H\x1b[0;37;40mQ\x1b[1;1H\x1b[?25h");
  // Hiding it is one sequence.
  Frame hidden = prev;
  hidden.cursorVisible = false;
  EXPECT_EQ(plat::RenderDiff(prev, hidden, true), "\x1b[?25l");
}

}  // namespace

namespace {

Frame SeeThrough(Frame f, int row, int col) {
  // An empty mask means that no cell shows the picture, so it gets its full size with the first
  // cell marked. The frame is taken by value and the caller's copy stays as it was, which lets
  // calls be nested.
  if (f.through.empty()) f.through.assign(f.cells.size(), 0);
  f.through[static_cast<size_t>((row - 1) * f.cols + (col - 1))] = 1;
  return f;
}

TEST(Renderer, CellsUnderThePictureAreBlankInTheTerminalsColours) {
  Frame text = Blank(2, 4);
  Put(text, 1, 2, 'X', 31);
  Put(text, 1, 3, 'Y', 31);
  const Frame behind = SeeThrough(SeeThrough(text, 1, 2), 1, 3);
  struct Case {
    const char* name;
    Frame prev, cur;
    std::string bytes;
  };
  Frame behindChanged = behind;
  // Both the letter and the colour change, yet the cell is blank on the terminal before and after,
  // so there is nothing to send.
  Put(behindChanged, 1, 2, 'Q', 4);
  // Covered cells become spaces after a plain colour reset, without a background colour of their
  // own. A repaint jumps over columns 2 and 3, as clearing the screen has already left them in
  // that state.
  const Case cases[] = {
      {"text goes under the picture", text, behind, "\x1b[?25l\x1b[1;2H\x1b[0m  "},
      {"a hole opened shows the text again", behind, text, "\x1b[?25l\x1b[1;2H\x1b[0;97;44mXY"},
      {"text changing under the picture sends nothing", behind, behindChanged, ""},
      {"a repaint leaves the cleared cells alone", Frame{}, behind,
       "\x1b[?25l\x1b[0m\x1b[2J\x1b[1;1H\x1b[0;37;40m \x1b[1;4H \x1b[2;1H    \x1b[2 q"},
  };
  for (const auto& c : cases) EXPECT_EQ(plat::RenderDiff(c.prev, c.cur, true), c.bytes) << c.name;
}

}  // namespace
