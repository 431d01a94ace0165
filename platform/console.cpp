// The in-memory console pages, cursor and colour.
#include "platform/console.h"

#include <algorithm>
#include <cstring>

namespace con {
namespace {

struct Page {
  std::vector<Cell> cells;
};

int rows_ = 25;
int cols_ = 80;
Page pages_[3];  // pages 1 and 2; entry 0 unused
int curRow_ = 1, curCol_ = 1, curSize_ = 100;
bool curVisible_ = false;
// Write filled the bottom-right cell: the next character scrolls the page first.
bool pendingScroll_ = false;
int color_ = 7;
std::string title_;
uint64_t generation_ = 0;

bool InRange(int row, int col) { return row >= 1 && row <= rows_ && col >= 1 && col <= cols_; }
Page& PageOf(int page) { return pages_[page == 2 ? 2 : 1]; }
size_t Index(int row, int col) { return static_cast<size_t>((row - 1) * cols_ + (col - 1)); }
void Touch(int page) {
  if (page != 2) ++generation_;
}

struct Init0 {
  Init0() { Init(25, 80); }
} init0;

}  // namespace

void Init(int rows, int cols) {
  rows_ = std::max(1, rows);
  cols_ = std::max(1, cols);
  for (auto& p : pages_) p.cells.assign(static_cast<size_t>(rows_ * cols_), Cell{});
  curRow_ = curCol_ = 1;
  pendingScroll_ = false;
  Touch(1);
}

int Rows() { return rows_; }
int Cols() { return cols_; }

Cell GetCell(int row, int col, int page) {
  if (!InRange(row, col)) return Cell{};
  return PageOf(page).cells[Index(row, col)];
}

void SetCell(int row, int col, Cell c, int page) {
  if (!InRange(row, col)) return;
  PageOf(page).cells[Index(row, col)] = c;
  Touch(page);
}

std::vector<Cell> ReadAll(int page) { return PageOf(page).cells; }

void WriteAll(const std::vector<Cell>& cells, int page) {
  auto& dst = PageOf(page).cells;
  std::copy_n(cells.begin(), std::min(cells.size(), dst.size()), dst.begin());
  Touch(page);
}

void CopyPage(int from, int to) {
  PageOf(to).cells = PageOf(from).cells;
  Touch(to);
}

void FillAttr(int row, int col, int count, uint8_t attr) {
  if (!InRange(row, col)) return;
  auto& cells = PageOf(1).cells;
  size_t start = Index(row, col);
  size_t end = std::min(cells.size(), start + static_cast<size_t>(std::max(0, count)));
  for (size_t i = start; i < end; ++i) cells[i].attr = attr;
  Touch(1);
}

void FillChar(int row, int col, int count, uint8_t ch) {
  if (!InRange(row, col)) return;
  auto& cells = PageOf(1).cells;
  size_t start = Index(row, col);
  size_t end = std::min(cells.size(), start + static_cast<size_t>(std::max(0, count)));
  for (size_t i = start; i < end; ++i) cells[i].ch = ch;
  Touch(1);
}

void Fill(int row, int col, int count, Cell c) {
  if (!InRange(row, col)) return;
  auto& cells = PageOf(1).cells;
  const size_t start = Index(row, col);
  const size_t end = std::min(cells.size(), start + static_cast<size_t>(std::max(0, count)));
  if (start < end) {
    // The first cell, then the filled part copied onto the rest, doubling each time: a whole
    // page cleared in a dozen block copies rather than cell by cell.
    cells[start] = c;
    for (size_t filled = 1; start + filled < end;) {
      const size_t n = std::min(filled, end - start - filled);
      std::memcpy(&cells[start + filled], &cells[start], n * sizeof(Cell));
      filled += n;
    }
  }
  Touch(1);
}

void SetCursor(int row, int col) {
  pendingScroll_ = false;
  curRow_ = std::clamp(row, 1, rows_);
  curCol_ = std::clamp(col, 1, cols_);
  Touch(1);
}
int CursorRow() { return curRow_; }
int CursorCol() { return curCol_; }
void SetCursorSize(int percent) { curSize_ = std::clamp(percent, 1, 100); }
int CursorSize() { return curSize_; }
void SetCursorVisible(bool visible) {
  curVisible_ = visible;
  Touch(1);
}
bool CursorVisible() { return curVisible_; }

void SetColor(int attr) { color_ = attr & 0xFF; }
int Color() { return color_; }

void Write(std::string_view text) {
  auto& cells = PageOf(1).cells;
  if (text.empty()) return;
  if (pendingScroll_) {
    pendingScroll_ = false;
    curRow_ = rows_ + 1;
    curCol_ = 1;
  }
  for (char c : text) {
    if (curRow_ > rows_) {
      // Scroll the page up one row and write on the freshly blanked bottom row.
      std::move(cells.begin() + cols_, cells.end(), cells.begin());
      std::fill(cells.end() - cols_, cells.end(), Cell{' ', static_cast<uint8_t>(color_)});
      curRow_ = rows_;
    }
    cells[Index(curRow_, curCol_)] = Cell{static_cast<uint8_t>(c), static_cast<uint8_t>(color_)};
    if (++curCol_ > cols_) {
      curCol_ = 1;
      ++curRow_;
    }
  }
  if (curRow_ > rows_) {
    // The cursor waits past the bottom-right cell until the next character scrolls the page;
    // park it on the last cell so reads of the cursor stay in range.
    curRow_ = rows_;
    curCol_ = cols_;
    pendingScroll_ = true;
  }
  Touch(1);
}

void WriteAt(int row, int col, std::string_view text, uint8_t attr) {
  if (!InRange(row, col)) return;
  auto& cells = PageOf(1).cells;
  size_t i = Index(row, col);
  for (char c : text) {
    if (i >= cells.size()) break;
    cells[i++] = Cell{static_cast<uint8_t>(c), attr};
  }
  Touch(1);
}

void SetTitle(std::string_view title) { title_ = std::string(title); }
const std::string& Title() { return title_; }

std::string RowBytes(int row, int page) {
  std::string s;
  if (row < 1 || row > rows_) return s;
  for (int c = 1; c <= cols_; ++c) s.push_back(static_cast<char>(GetCell(row, c, page).ch));
  return s;
}

uint64_t Generation() { return generation_; }

}  // namespace con
