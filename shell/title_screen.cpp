// The title screen: a framed box with the outline of a ball field in asterisks, the name as a
// large two-band logo, "S I M U L A T O R" and the version; it waits for one key.
#include "shell/title_screen.h"

#include <array>
#include <string_view>

#include "common/display.h"
#include "platform/console.h"
#include "platform/gfx.h"
#include "shell/program_entry.h"
#include "shell/text_util.h"
#include "shell/ui_calls.h"
#include "toolkit/picture.h"
#include "toolkit/screen.h"
#include "toolkit/windows.h"

namespace {

// One row of the field outline: its width and the columns (from 1) of its asterisks.
struct OutlineRow {
  int width;
  std::array<int, 4> stars;  // 0 = none
};
// From the outfield wall (row R + 5) down to home plate (row R + 17).
constexpr std::array<OutlineRow, 13> FieldOutline = {{
    {46, {11, 46, 0, 0}},
    {51, {6, 51, 0, 0}},
    {54, {3, 54, 0, 0}},
    {56, {0, 0, 0, 0}},
    {52, {4, 52, 0, 0}},
    {49, {7, 49, 0, 0}},
    {46, {10, 28, 46, 0}},
    {43, {13, 25, 31, 43}},
    {40, {16, 22, 34, 40}},
    {37, {19, 37, 0, 0}},
    {34, {22, 34, 0, 0}},
    {31, {25, 31, 0, 0}},
    {28, {28, 0, 0, 0}},
}};

// The upper band of the logo, "CORV" in double lines. Each character stands for a glyph code:
// F 201, 7 187, L 200, J 188, = 205, | 186, E 204, T 203.
constexpr std::array<std::string_view, 3> UpperBand = {
    "      F====  F===7  F===7  |   |",
    "      |      |   |  E==TJ  L7 FJ",
    "      L====  L===J  |  L7   L=J ",
};
// The lower band, "ANTIS" in blocks: # 219 (full), v 220 (lower half), ^ 223 (upper half).
constexpr std::array<std::string_view, 4> LowerBand = {
    "         v###v  ###  ## ####### ## v#####",
    "        ##   ## #### ##   ###   ## ##vvv ",
    "        ####### ## ####   ###   ##  ^^^##",
    "        ##   ## ##  ###   ###   ## #####^",
};

std::string Glyphs(std::string_view pattern) {
  std::string out;
  for (char c : pattern) {
    switch (c) {
      case 'F': out += '\xc9'; break;
      case '7': out += '\xbb'; break;
      case 'L': out += '\xc8'; break;
      case 'J': out += '\xbc'; break;
      case '=': out += '\xcd'; break;
      case '|': out += '\xba'; break;
      case 'E': out += '\xcc'; break;
      case 'T': out += '\xcb'; break;
      case '#': out += '\xdb'; break;
      case 'v': out += '\xdc'; break;
      case '^': out += '\xdf'; break;
      default: out += c; break;
    }
  }
  return out;
}

}  // namespace

void LogoScreen(std::string& key) {
  // The box, centred; on the usual 25-row console it is drawn in one screen write.
  int32_t top = (Geo.ConsoleRows - 21) / 2;
  int32_t bottom = Geo.ConsoleRows - top;
  int32_t left = (Geo.ConsoleCols - 57) / 2;
  int32_t right = Geo.ConsoleCols - left;
  if (Geo.GfxOn) WinHole(32, top, left, bottom, right);
  DispWindow(top, left, bottom, right, Colors.AttrWindow, "", "", 0, 0, 0);
  const bool batch = Geo.ConsoleRows == 25;
  if (batch) SaveScreen();

  // The outline, the version, the logo and the word, later rows over earlier ones.
  const int32_t r = top + 2, c = left + 2;
  for (size_t k = 0; k < FieldOutline.size(); ++k) {
    std::string line(static_cast<size_t>(FieldOutline[k].width), ' ');
    for (int star : FieldOutline[k].stars)
      if (star > 0) line[static_cast<size_t>(star - 1)] = '*';
    if (k == 9) line.replace(26, 3, "ZOV");  // the plate umpire's corner of row R + 14
    QPrint(r + 5 + static_cast<int32_t>(k), c, line, Colors.AttrDim);
  }
  QPrint(r + 19, c + 14, "Version 4.9.4 (Dec 2026)", Colors.AttrDim);
  for (size_t k = 0; k < UpperBand.size(); ++k)
    QPrint(r + static_cast<int32_t>(k), c + 7, Glyphs(UpperBand[k]), Colors.AttrDim);
  for (size_t k = 0; k < LowerBand.size(); ++k)
    QPrint(r + 4 + static_cast<int32_t>(k), c + 1, Glyphs(LowerBand[k]), Colors.AttrDim);
  QPrint(r + 9, c + 20, "S I M U L A T O R", Colors.AttrDim);
  if (batch) RestoreScreen();

  // Keys pressed while the program was loading do not dismiss the title.
  con::SetCursor(1, 1);
  con::SetCursorVisible(false);
  // The title photograph comes up behind the box.
  if (Geo.GfxOn) {
    WinGfxMode5();
    gfx::GfxRefresh(0);
  }
  ClrKeys();
  key = Upper(shellui::WaitKeyText());
}
