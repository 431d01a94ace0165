// Screen buffers and printing: the colour schemes, QPrint's direct and console paths, batching
// into a held copy, recolouring, blinking, buttons, saved rectangles and the stack of saved
// screens. Windows and prompts built on these live in windows.cpp.
#include "toolkit/screen.h"

#include <algorithm>

#include "common/display.h"
#include "platform/platform.h"

ScreenBuffers Screens;

namespace {

// Game-screen colour schemes 1-6: the field's foreground and background.
constexpr int32_t SchemeFgTable[7] = {0, 14, 15, 0, 14, 15, 0};
constexpr int32_t SchemeBgTable[7] = {0, 2, 2, 2, 3, 3, 3};

// The console keeps one byte per attribute; foreground attr MOD 16, background attr \ 16.
uint8_t AttrByte(int32_t attr) {
  int32_t fg = ((attr % 16) + 16) % 16;
  int32_t bg = ((attr / 16) % 16 + 16) % 16;
  return static_cast<uint8_t>(fg + 16 * bg);
}

// A held copy is only usable while the console keeps the size it was taken at.
bool HeldCopyUsable() {
  return Screens.Held && Screens.HeldCols == con::Cols() &&
         Screens.HeldScreen.size() == static_cast<size_t>(con::Rows()) * con::Cols();
}

}  // namespace

int32_t ColorAttr(int32_t fg, int32_t bg) { return fg + 16 * bg; }

void ClearScreenIn(int32_t fg, int32_t bg) {
  con::SetColor(ColorAttr(fg, bg));
  con::Fill(1, 1, con::Rows() * con::Cols(), con::Cell{' ', static_cast<uint8_t>(con::Color())});
}

void SetAttrs(int32_t scheme) {
  if (scheme >= 1 && scheme <= 6) {
    Colors.SchemeFg = SchemeFgTable[scheme];
    Colors.SchemeBg = SchemeBgTable[scheme];
  }
  Colors.AttrScheme = ColorAttr(Colors.SchemeFg, Colors.SchemeBg);
  Colors.AttrSchemeBack = ColorAttr(0, Colors.SchemeBg);
}

bool BatchingApplies() { return Geo.ConsoleRows == 25 && Geo.ConsoleCols == 80 && !Geo.GfxOn; }

void QPrint(int32_t row, int32_t col, const std::string& text, int32_t attr) {
  if (BatchingApplies()) {
    FastPrint(row, col, text, attr);
    return;
  }
  // Console path: the cursor moves and the colour changes even when the text is dropped.
  con::SetCursor(row, col);
  con::SetColor(AttrByte(attr));
  int32_t len = static_cast<int32_t>(text.size());
  if (len + col < Geo.ConsoleCols + 2 && !text.empty()) {
    // A positioned write never scrolls the page, even in the bottom-right cell.
    con::WriteAt(row, col, text, AttrByte(attr));
    int32_t endCol = col + len;
    if (endCol > con::Cols()) {
      if (row < con::Rows()) con::SetCursor(row + 1, 1);
      else con::SetCursor(row, con::Cols());
    } else {
      con::SetCursor(row, endCol);
    }
  }
}

void FastPrint(int32_t row, int32_t col, const std::string& text, int32_t attr) {
  if (text.empty()) return;
  bool held = HeldCopyUsable();
  // Straight onto the page when the text starts on it: the same cells, without copying the
  // whole page out and back for one text.
  if (!held && row >= 1 && row <= con::Rows() && col >= 1 && col <= con::Cols()) {
    con::WriteAt(row, col, text, AttrByte(attr));
    return;
  }
  std::vector<con::Cell> fresh;
  if (!held) fresh = ReadScreenBuffer();
  std::vector<con::Cell>& cells = held ? Screens.HeldScreen : fresh;
  const int64_t width = con::Cols();
  int64_t index = (static_cast<int64_t>(row) - 1) * width + (static_cast<int64_t>(col) - 1);
  uint8_t a = AttrByte(attr);
  // A text runs on into the next row; cells before the first or after the last are dropped.
  for (char c : text) {
    if (index >= 0 && index < static_cast<int64_t>(cells.size()))
      cells[static_cast<size_t>(index)] = con::Cell{static_cast<uint8_t>(c), a};
    ++index;
  }
  if (!held) WriteScreenBuffer(fresh);
}

void ChangeColor(int32_t row, int32_t col, int32_t count, int32_t attr) {
  con::SetCursor(row, col);
  if (count + col < Geo.ConsoleCols + 2 && count > 0) con::FillAttr(row, col, count, AttrByte(attr));
}

void FlashText(int32_t row, int32_t col, int32_t count, int32_t times, int32_t delay, int32_t attr) {
  int32_t a = attr != 0 ? attr : con::GetCell(row, col).attr;
  int32_t b = a / 16;
  int32_t hidden = ColorAttr(b, b);
  int32_t current = hidden;
  for (int32_t i = 1; i <= times; ++i) {
    ChangeColor(row, col, count, current);
    plat::SleepMs(delay);
    current = (current == a) ? hidden : a;
  }
}

void Button(int32_t row, int32_t col, int32_t attr, const std::string& text, int32_t shadow) {
  QPrint(row, col, text, attr);
  if (shadow == 0) return;
  int32_t below = con::GetCell(row + 1, col).attr;
  int32_t shadowAttr = 16 * ((below & 112) / 16);
  int32_t len = static_cast<int32_t>(text.size());
  for (int32_t i = 1; i <= len; ++i) QPrint(row + 1, col + i, std::string(1, '\xdf'), shadowAttr);
  QPrint(row, col + len, std::string(1, '\xdc'), shadowAttr);
}

void GetScreen(std::string& saved, int32_t top, int32_t left, int32_t bottom, int32_t right) {
  saved.clear();
  if (bottom < top || right < left) return;
  saved.reserve(2 * static_cast<size_t>(right - left + 1) * static_cast<size_t>(bottom - top + 1));
  for (int32_t r = top; r <= bottom; ++r)
    for (int32_t c = left; c <= right; ++c) {
      con::Cell cell = con::GetCell(r, c);
      saved.push_back(static_cast<char>(cell.ch));
      saved.push_back(static_cast<char>(cell.attr));
    }
}

void PutScreen(const std::string& saved, int32_t top, int32_t left, int32_t bottom, int32_t right) {
  bool batch = BatchingApplies();
  if (batch) SaveScreen();
  size_t pos = 0;
  // A saved text shorter than the rectangle puts back what it holds and stops.
  for (int32_t r = top; r <= bottom && pos + 2 <= saved.size(); ++r)
    for (int32_t c = left; c <= right && pos + 2 <= saved.size(); ++c) {
      QPrint(r, c, saved.substr(pos, 1), static_cast<uint8_t>(saved[pos + 1]));
      pos += 2;
    }
  if (batch) RestoreScreen();
}

void SaveScreen() {
  if (HeldCopyUsable()) return;  // a second SaveScreen keeps the first copy
  Screens.HeldScreen = ReadScreenBuffer();
  Screens.HeldCols = con::Cols();
  Screens.Held = true;
}

void RestoreScreen() {
  if (!Screens.Held) return;
  if (HeldCopyUsable()) WriteScreenBuffer(Screens.HeldScreen);
  Screens.HeldScreen.clear();
  Screens.HeldScreen.shrink_to_fit();
  Screens.Held = false;
  Screens.HeldCols = 0;
}

void PushScreen() {
  if (Screens.ScreenDepth >= ScreenStackSize) return;  // a sixth push is ignored
  ++Screens.ScreenDepth;
  SavedScreen& entry = Screens.ScreenStack[Screens.ScreenDepth];
  SaveCursor(entry, 0);
  entry.Copy = ReadScreenBuffer();
}

void PopScreen() {
  if (Screens.ScreenDepth <= 0) return;
  SavedScreen& entry = Screens.ScreenStack[Screens.ScreenDepth];
  WriteScreenBuffer(entry.Copy);
  entry.Copy.clear();
  entry.Copy.shrink_to_fit();
  RestoreCursor(entry);
  --Screens.ScreenDepth;
}

void ResetScreenBuffers() { Screens = ScreenBuffers{}; }

void SaveCursor(SavedScreen& entry, int32_t hide) {
  entry.CursorCol = static_cast<int16_t>(con::CursorCol());
  entry.CursorRow = static_cast<int16_t>(con::CursorRow());
  entry.CursorSize = con::CursorSize();
  entry.CursorVisible = Flag(con::CursorVisible());
  if (hide != 0) con::SetCursorVisible(false);
}

void RestoreCursor(const SavedScreen& entry) {
  con::SetCursor(entry.CursorRow, entry.CursorCol);
  con::SetCursorSize(entry.CursorSize);
  con::SetCursorVisible(entry.CursorVisible != FalseVal);
}

std::vector<con::Cell> ReadScreenBuffer() { return con::ReadAll(1); }

void WriteScreenBuffer(const std::vector<con::Cell>& copy) { con::WriteAll(copy, 1); }
