// The in-memory console: writing at the cursor with wrap and scroll, positioned writes that
// never scroll, fills and pages.
#include "platform/console.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The string's index is the column minus 1, so substr(77) starts at column 78.
std::string Row(int row) { return con::RowBytes(row); }

// From column 78 there is room for A, B and C. D and E go to row 2, which leaves the cursor at
// column 3.
TEST(Console, WriteWrapsAtTheRightEdge) {
  con::SetCursor(1, 78);
  con::SetColor(31);
  con::Write("ABCDE");
  EXPECT_EQ(Row(1).substr(77), "ABC");
  EXPECT_EQ(Row(2).substr(0, 3), "DE ");
  EXPECT_EQ(con::CursorRow(), 2);
  EXPECT_EQ(con::CursorCol(), 3);
  EXPECT_EQ(con::GetCell(2, 1).attr, 31);
}

// x and y fill the last two cells of row 25. z has no cell left, so the page moves up a row,
// taking x and y to row 24, and z lands in column 1 of the blank new row.
TEST(Console, WritePastTheLastCellScrollsThePage) {
  con::WriteAt(1, 1, "top", 7);
  con::WriteAt(2, 1, "second", 7);
  con::SetCursor(25, 79);
  con::SetColor(7);
  con::Write("xyz");
  EXPECT_EQ(Row(1).substr(0, 6), "second") << "the top row scrolled away";
  EXPECT_EQ(Row(24).substr(78), "xy");
  EXPECT_EQ(Row(25).substr(0, 2), "z ");
  EXPECT_EQ(con::CursorRow(), 25);
  EXPECT_EQ(con::CursorCol(), 2);
}

TEST(Console, FillingTheLastCellScrollsOnlyWithTheNextCharacter) {
  con::WriteAt(1, 1, "first", 7);
  con::SetCursor(25, 80);
  con::Write("Q");
  // The first row is still there, so filling the last cell did not scroll. The cursor stays at
  // column 80, and its position alone does not tell that the next character will scroll.
  EXPECT_EQ(Row(1).substr(0, 5), "first");
  EXPECT_EQ(con::GetCell(25, 80).ch, 'Q');
  EXPECT_EQ(con::CursorRow(), 25);
  EXPECT_EQ(con::CursorCol(), 80);
  con::Write("R");
  EXPECT_EQ(con::GetCell(24, 80).ch, 'Q') << "the page scrolled instead of overwriting Q";
  EXPECT_EQ(con::GetCell(25, 1).ch, 'R');
  // A cursor placed on the last cell writes there without scrolling.
  con::SetCursor(25, 80);
  con::Write("S");
  EXPECT_EQ(con::GetCell(25, 80).ch, 'S');
  // Q was moved to row 24 by the one scroll for R. A second scroll would have carried it to row
  // 23.
  EXPECT_EQ(con::GetCell(24, 80).ch, 'Q');
}

TEST(Console, WriteAtNeverScrollsOrMovesTheCursor) {
  struct Case {
    const char* name;
    int row, col;
    std::string text;
    std::string lastRow;   // row 25, last four cells
    std::string rowAbove;  // row 24, last two cells
  };
  const Case cases[] = {
      {"ends in the last cell", 25, 77, "abcd", "abcd", "  "},
      {"past the last cell is dropped", 25, 79, "abcd", "  ab", "  "},
      {"wraps to the next row", 24, 79, "abcd", "    ", "ab"},
      {"out of range does nothing", 26, 1, "abcd", "    ", "  "},
  };
  for (const auto& c : cases) {
    // Each case needs a blank page, as the blanks around the text are compared too.
    con::Init(25, 80);
    con::WriteAt(1, 1, "keep", 7);
    con::SetCursor(5, 5);
    con::WriteAt(c.row, c.col, c.text, 30);
    EXPECT_EQ(Row(25).substr(76), c.lastRow) << c.name;
    EXPECT_EQ(Row(24).substr(78), c.rowAbove) << c.name;
    EXPECT_EQ(Row(1).substr(0, 4), "keep") << c.name;
    EXPECT_EQ(con::CursorRow(), 5) << c.name;
    EXPECT_EQ(con::CursorCol(), 5) << c.name;
  }
  con::Init(25, 80);
  // The table looks at the end of row 25 and so misses text wrapped to its start. This repeats
  // that case to find c and d there, in the given colour.
  con::WriteAt(24, 79, "abcd", 30);
  EXPECT_EQ(Row(25).substr(0, 2), "cd");
  EXPECT_EQ(con::GetCell(25, 1).attr, 30);
}

TEST(Console, FillsAreClippedAtTheBufferEnd) {
  // Ten cells are asked for but two remain before the end. The colour fill leaves characters
  // alone, and the character fill below leaves colours alone while running on into row 2.
  con::FillAttr(25, 79, 10, 0x4F);
  EXPECT_EQ(con::GetCell(25, 79).attr, 0x4F);
  EXPECT_EQ(con::GetCell(25, 80).attr, 0x4F);
  EXPECT_EQ(con::GetCell(25, 78).attr, 7);
  con::FillChar(1, 80, 2, '#');
  EXPECT_EQ(con::GetCell(1, 80).ch, '#');
  EXPECT_EQ(con::GetCell(2, 1).ch, '#');
  EXPECT_EQ(con::GetCell(2, 1).attr, 7);
  // Out-of-range single cells read blank and are not written.
  con::SetCell(0, 1, con::Cell{'X', 1});
  con::SetCell(26, 1, con::Cell{'X', 1});
  EXPECT_EQ(con::GetCell(0, 1), con::Cell{});
}

// A cell's number is (row - 1) * 80 + column - 1, so row 3, column 5 is 164 and a count of 7 ends
// at 170. A count of 0 or less, or a start outside the page, changes nothing.
TEST(Console, FillSetsExactlyTheCellsOfItsRange) {
  // Lengths around the block copies' doubling steps, a whole page, and ranges clipped at the end.
  struct Case {
    int row, col, count;
    int first, last;  // 0-based cells that change; last < first when none does
  } cases[] = {
      {1, 1, 1, 0, 0},        {1, 1, 2, 0, 1},          {3, 5, 3, 164, 166},      {3, 5, 7, 164, 170},
      {2, 80, 130, 159, 288}, {1, 1, 2000, 0, 1999},    {25, 70, 40, 1989, 1999}, {1, 1, 99999, 0, 1999},
      {5, 5, 0, 0, -1},       {5, 5, -3, 0, -1},        {26, 1, 5, 0, -1},
  };
  const con::Cell mark{'#', 0x4F};
  for (const Case& c : cases) {
    con::Init(25, 80);
    con::Fill(c.row, c.col, c.count, mark);
    for (int i = 0; i < 2000; ++i) {
      const bool inside = i >= c.first && i <= c.last;
      // The number is turned back into a place: 164 / 80 + 1 is row 3 and 164 % 80 + 1 is column
      // 5. Cells outside the range are checked as well, which catches a copy that runs too far.
      ASSERT_EQ(con::GetCell(i / 80 + 1, i % 80 + 1), inside ? mark : con::Cell{})
          << "fill at " << c.row << "," << c.col << " of " << c.count << ", cell " << i;
    }
  }
}

TEST(Console, SecondPageClearsTheFirstByCopy) {
  con::WriteAt(3, 3, "game", 14);
  uint64_t before = con::Generation();
  // The source page comes first. Page 2 is still blank, so copying it over page 1 clears that, and
  // the generation count must rise for the change to be noticed.
  con::CopyPage(2, 1);
  EXPECT_GT(con::Generation(), before);
  EXPECT_EQ(con::GetCell(3, 3), con::Cell{});
  con::WriteAt(1, 1, "x", 7);
  con::CopyPage(1, 2);
  EXPECT_EQ(con::GetCell(1, 1, 2).ch, 'x');
}

}  // namespace
