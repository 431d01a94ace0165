// Diffing the console against the last frame sent and encoding the changes for the terminal:
// cursor addressing, the sixteen console colours as SGR codes and the glyphs through the table.
#include "platform/renderer.h"

#include "platform/glyphs.h"

namespace plat {
namespace {

// The console numbers its colours blue-green-red (1 blue, 4 red, 6 brown); ANSI numbers them
// red-green-blue (1 red, 4 blue, 3 yellow), so each of the eight base colours is looked up.
constexpr int kAnsiOfConsole[8] = {0, 4, 2, 6, 1, 5, 3, 7};

std::string MoveTo(int row, int col) {
  return "\x1b[" + std::to_string(row) + ";" + std::to_string(col) + "H";
}

// The terminal's own colours, under which the picture window shows.
constexpr int kDefaultColours = -2;

std::string CursorShape(int size) { return size >= 75 ? "\x1b[2 q" : "\x1b[4 q"; }

}  // namespace

Frame CaptureFrame() {
  Frame f;
  f.rows = con::Rows();
  f.cols = con::Cols();
  f.cells = con::ReadAll(1);
  f.cursorRow = con::CursorRow();
  f.cursorCol = con::CursorCol();
  f.cursorVisible = con::CursorVisible();
  f.cursorSize = con::CursorSize();
  return f;
}

std::string AttrSgr(int attr) {
  int fg = attr & 15;
  int bg = (attr >> 4) & 15;
  int fgCode = (fg & 8 ? 90 : 30) + kAnsiOfConsole[fg & 7];
  int bgCode = (bg & 8 ? 100 : 40) + kAnsiOfConsole[bg & 7];
  return "\x1b[0;" + std::to_string(fgCode) + ";" + std::to_string(bgCode) + "m";
}

std::string RenderDiff(const Frame& prev, const Frame& cur, bool utf8) {
  std::string out;
  bool full = prev.rows != cur.rows || prev.cols != cur.cols ||
              prev.cells.size() != cur.cells.size();
  int termRow = 0, termCol = 0;  // where the terminal's cursor is; 0 = unknown
  int termAttr = -1;             // the colour in force; -1 = unknown
  bool cellsChanged = false;
  for (int r = 1; r <= cur.rows; ++r) {
    for (int c = 1; c <= cur.cols; ++c) {
      size_t i = static_cast<size_t>((r - 1) * cur.cols + (c - 1));
      if (i >= cur.cells.size()) break;
      const con::Cell& cell = cur.cells[i];
      const bool clear = i < cur.through.size() && cur.through[i] != 0;
      const bool wasClear = i < prev.through.size() && prev.through[i] != 0;
      if (!full && prev.cells[i] == cell && clear == wasClear) continue;
      if (!full && clear && wasClear) continue;  // still see-through: nothing to send
      if (!cellsChanged) {
        cellsChanged = true;
        out += "\x1b[?25l";  // no cursor flicker while drawing
        if (full) out += "\x1b[0m\x1b[2J";
      }
      // A cleared screen already shows the terminal's blank, see-through cells.
      if (full && clear) continue;
      if (termRow != r || termCol != c) out += MoveTo(r, c);
      if (clear) {
        if (termAttr != kDefaultColours) out += "\x1b[0m";
        termAttr = kDefaultColours;
        out.push_back(' ');
      } else {
        if (termAttr != cell.attr) out += AttrSgr(cell.attr);
        termAttr = cell.attr;
        if (utf8) {
          out += GlyphUtf8(cell.ch);
        } else {
          out.push_back(GlyphAscii(cell.ch));
        }
      }
      termRow = r;
      // With autowrap off the cursor stays on the last column after drawing there.
      termCol = c < cur.cols ? c + 1 : 0;
    }
  }
  bool cursorMoved = full || cellsChanged || prev.cursorRow != cur.cursorRow ||
                     prev.cursorCol != cur.cursorCol;
  if (full || prev.cursorSize != cur.cursorSize) out += CursorShape(cur.cursorSize);
  if (cur.cursorVisible) {
    if (cursorMoved || !prev.cursorVisible) {
      out += MoveTo(cur.cursorRow, cur.cursorCol);
      out += "\x1b[?25h";
    }
  } else if (!cellsChanged && (full || prev.cursorVisible)) {
    out += "\x1b[?25l";
  }
  return out;
}

}  // namespace plat
