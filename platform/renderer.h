// The terminal renderer: what must be sent to bring the terminal from the last frame drawn to
// the console's present state, as one string of bytes (cursor moves, SGR colours, glyphs).
#pragma once
#include <string>
#include <vector>

#include "platform/console.h"

namespace plat {

struct Frame {
  int rows = 0, cols = 0;  // 0 x 0: nothing drawn yet, the next render repaints everything
  std::vector<con::Cell> cells;
  // Cells where the picture window shows through (1): drawn as blanks in the terminal's default
  // colours, whatever the console holds. Empty: none.
  std::vector<uint8_t> through;
  int cursorRow = 1, cursorCol = 1;
  bool cursorVisible = false;
  int cursorSize = 100;
};

// The console's page 1 and cursor as a frame.
Frame CaptureFrame();
// The SGR sequence of a console attribute (foreground + 16 x background).
std::string AttrSgr(int attr);
// Bytes that turn prev into cur on the terminal; glyphs as UTF-8 or, with utf8 off, as ASCII.
// A frame of another size (or the empty frame) repaints everything; a cell that turns
// see-through or back is sent again.
std::string RenderDiff(const Frame& prev, const Frame& cur, bool utf8);

}  // namespace plat
