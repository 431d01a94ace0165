// The console: an in-memory buffer of cells (8-bit glyph code + attribute) with a cursor and a
// current colour. It is the single truth of what is on screen; the terminal backend only draws
// it. Rows and columns are 1-based. Page 1 is visible; page 2 is a scratch page.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace con {

struct Cell {
  uint8_t ch = ' ';
  uint8_t attr = 7;
  bool operator==(const Cell&) const = default;
};

// (Re)creates both pages at the given size, blank in attribute 7, cursor at (1, 1).
void Init(int rows, int cols);
int Rows();
int Cols();

// Single cells; out-of-range reads give a blank cell, out-of-range writes are dropped.
Cell GetCell(int row, int col, int page = 1);
void SetCell(int row, int col, Cell c, int page = 1);

// The whole buffer, row by row, left to right.
std::vector<Cell> ReadAll(int page = 1);
void WriteAll(const std::vector<Cell>& cells, int page = 1);
void CopyPage(int from, int to);

// Gives count cells from (row, col) the attribute, characters unchanged, clipped at the buffer end.
void FillAttr(int row, int col, int count, uint8_t attr);
// Fills count cells from (row, col) with one character, attributes unchanged.
void FillChar(int row, int col, int count, uint8_t ch);
// Fills count cells from (row, col) with one cell (character and attribute), clipped the same way:
// FillChar and FillAttr of the same range in one pass.
void Fill(int row, int col, int count, Cell c);

// Cursor: position, size (percent of the cell: 100 overwrite, 50 insert) and visibility.
void SetCursor(int row, int col);
int CursorRow();
int CursorCol();
void SetCursorSize(int percent);
int CursorSize();
void SetCursorVisible(bool visible);
bool CursorVisible();

// Current colour used by Write.
void SetColor(int attr);
int Color();

// Writes text at the cursor in the current colour, wrapping at the right edge and scrolling
// the page up when it passes the bottom-right cell; the cursor ends after the text.
void Write(std::string_view text);
// Writes text from (row, col) in attr without moving the cursor; wraps to the next row and
// never scrolls (text past the last cell is dropped).
void WriteAt(int row, int col, std::string_view text, uint8_t attr);

void SetTitle(std::string_view title);
const std::string& Title();

// Text of a row (glyph codes as bytes, no mapping) and its attributes; for tests and dumps.
std::string RowBytes(int row, int page = 1);

// Counts every change of the visible page, so the backend knows when to repaint.
uint64_t Generation();

}  // namespace con
