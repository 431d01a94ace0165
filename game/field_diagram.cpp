// The field diagram: fielders' label places (fixed on a small console, projected through the
// park camera on a larger one), the fielders, the runners, the blink of the fielder who made a
// play, the foul-line dots and the park photograph's camera from the ballpark file. The
// projection computes in single precision, as the game always has.
#include "game/field_diagram.h"

#include <cmath>
#include <cstdlib>
#include <vector>

#include "common/display.h"
#include "common/game_state.h"
#include "common/numeric.h"
#include "common/settings.h"
#include "common/team_tables.h"
#include "common/truth.h"
#include "game/ballparks.h"
#include "game/lineup_panels.h"
#include "model/model.h"
#include "platform/files.h"
#include "platform/gfx.h"
#include "toolkit/format.h"
#include "toolkit/picture.h"
#include "toolkit/screen.h"
#include "toolkit/windows.h"

namespace {

// Field spots of the fielders' labels in feet (X toward centre field, Y toward first base),
// by position 1-9; entry 0 unused.
constexpr float FieldX[10] = {0, 58, -3, 73, 128, 73, 128, 250, 350, 250};
constexpr float FieldY[10] = {0, -10, -3, 53, 32, -63, -38, -150, -15, 150};

// Label places on a small console as offsets from the screen centre, by position 1-10; the
// designated hitter (10) is not shown.
constexpr int32_t FixedRowOffset[11] = {0, 4, 9, 2, 0, 2, 0, -3, -5, -3, 0};
constexpr int32_t FixedColOffset[11] = {0, -6, -4, 11, 4, -16, -12, -26, -4, 16, 0};

// The plain diagram of an 80 x 25 console: base glyphs (home, second, first, third) and the
// dots of the infield arc and the outfield, as offsets from the centre.
constexpr int32_t BaseGlyphAt[4][2] = {{8, -1}, {0, -1}, {4, 11}, {4, -13}};
constexpr int32_t ArcDotAt[13][2] = {{2, -19}, {2, 17},   {1, 20},  {2, -7}, {2, 5},
                                     {1, -15}, {-1, -11}, {-2, -5}, {-2, 3}, {-1, 9},
                                     {1, 13},  {-3, 32},  {-3, -34}};

constexpr char BaseGlyph = '\x04';
constexpr char DotGlyph = '\xF9';
constexpr int32_t LabelWidth = 11;         // a fielder's name is cut to this
constexpr int32_t PitcherLabelWidth = 14;  // his name with the "[R]" or "[L]" mark

constexpr float TwoPi = 6.2831853071f;

struct Rect {
  int32_t top, left, bottom, right;
};

bool SmallConsole() { return Geo.ConsoleRows < 28 || Geo.ConsoleCols < 85; }
bool PlainDiagram() { return Geo.ConsoleRows == 25 && Geo.ConsoleCols == 80 && !Geo.GfxOn; }

bool Inside(const Rect& r, int32_t row, int32_t col) {
  return InRect(r.left, r.top, r.right, r.bottom, col, row, TrueVal) != FalseVal;
}

// Cuts text at (row, start) against the rectangles in turn, the next one tried only when no
// column lay in the one before. Keeps the part before the rectangle when the text starts
// outside it, the part after it when it starts inside; first is 0 when nothing is left. Where
// the text is cut, first is the first column actually printed.
void ClipAgainst(std::string& text, int32_t row, int32_t start, const std::vector<Rect>& rects,
                 int32_t& first, int32_t& last) {
  const int32_t end = start + static_cast<int32_t>(text.size()) - 1;
  last = end;
  first = 0;
  int32_t inside = 0, outside = 0;
  for (const Rect& r : rects) {
    inside = outside = 0;
    for (int32_t col = start; col <= end; ++col) {
      if (Inside(r, row, col)) {
        if (inside == 0) inside = col;
      } else if (outside == 0) {
        outside = col;
      }
    }
    if (inside != 0) break;
  }
  if (inside == 0) {
    first = start;
    return;
  }
  if (outside == 0) return;  // wholly inside: nothing to print
  if (outside < inside) {
    text = text.substr(0, static_cast<size_t>(inside - outside));
    last = inside - 1;
  } else {
    text = text.substr(static_cast<size_t>(outside - start));
    last = end;
  }
  first = outside;
}

// The two batting-order boxes at the bottom corners.
std::vector<Rect> OrderBoxes() {
  const int32_t r = Geo.ConsoleRows, c = Geo.ConsoleCols;
  return {{r - 12, 2, r - 2, 18}, {r - 12, c - 17, r - 2, c - 1}};
}

int32_t TrimmedLength(const std::string& text) {
  size_t end = text.find_last_not_of(' ');
  return end == std::string::npos ? 0 : static_cast<int32_t>(end + 1);
}

// The boxes and, for fielders, the team names over them.
std::vector<Rect> FielderBoxes() {
  std::vector<Rect> rects = OrderBoxes();
  const int32_t nameRow = Geo.ConsoleRows - 14, c = Geo.ConsoleCols;
  rects.push_back({nameRow, 4, nameRow, 3 + TrimmedLength(Teams.TeamName[1])});
  rects.push_back({nameRow, c - 15, nameRow, c - 16 + TrimmedLength(Teams.TeamName[2])});
  return rects;
}

// Prints text at (row, col) cut away from the rectangles; returns the columns printed.
bool PrintClipped(std::string text, int32_t row, int32_t col, const std::vector<Rect>& rects,
                  int32_t attr, int32_t& first, int32_t& last) {
  ClipAgainst(text, row, col, rects, first, last);
  if (first <= 0 || text.empty()) return false;
  QPrint(row, first, text, attr);
  return true;
}

void LabelPlace(int32_t position, int32_t& row, int32_t& col) {
  DefCoordinates(position, row, col, Pic.CamX, Pic.CamY, Pic.CamZ, Pic.CamPitch, Pic.CamYaw);
}

bool ValidSlot(int32_t slot) { return slot >= 1 && slot <= MaxPlayerSlot; }

bool RightHanded(const std::string& hand) {
  return !hand.empty() && (hand[0] == 'R' || hand[0] == 'r');
}

// A pause between labels; the picture is refreshed first so each name shows as it comes.
void LabelPause(int32_t pause) {
  if (Disp.DelayLevel <= 0 || pause <= 0) return;
  if (Geo.GfxOn) gfx::GfxRefresh(0);
  gfx::Delay(pause / 1000.0);
}

// A number field of the ballpark file: the number at its start, blank reading as 0.
int32_t FieldNumber(const std::string& line, size_t col, size_t width) {
  if (line.size() < col) return 0;
  const std::string field = line.substr(col - 1, width);
  return RoundHalfEven(std::strtod(field.c_str(), nullptr));
}

std::string Columns(const std::string& line, size_t from, size_t to) {
  if (line.size() < from) return {};
  std::string part =
      line.substr(from - 1, to == std::string::npos ? std::string::npos : to - from + 1);
  size_t end = part.find_last_not_of(' ');
  return end == std::string::npos ? std::string() : part.substr(0, end + 1);
}

}  // namespace

float NormAngle(float& angle) {
  if (angle >= -TwoPi && angle <= TwoPi) return angle;
  const float turns = angle / TwoPi;
  float a = TwoPi * (turns - std::trunc(turns));
  if (a < 0) a += TwoPi;
  angle = a;
  return angle;
}

void DefCoordinates(int32_t& position, int32_t& row, int32_t& col, int32_t& CamX, int32_t& CamY,
                    int32_t& CamZ, int32_t& CamPitch, int32_t& CamYaw) {
  if (position == 10) {
    row = col = 0;
    return;
  }
  if (position < 1 || position > 10) return;
  const int32_t rows = Geo.ConsoleRows, cols = Geo.ConsoleCols;
  if (SmallConsole()) {
    row = Geo.CenterRow + FixedRowOffset[position];
    col = Geo.CenterCol + FixedColOffset[position];
    return;
  }
  const float x = FieldX[position], y = FieldY[position];
  const float k = 0.8f;
  float p = 0.01745f * static_cast<float>(CamPitch);
  float w = 0.01745f * static_cast<float>(CamYaw);
  NormAngle(p);
  NormAngle(w);
  const float dx = static_cast<float>(CamX) - x, dy = static_cast<float>(CamY) - y;
  const float d = std::sqrt(dx * dx + dy * dy);
  const bool sameSpot = static_cast<float>(CamX) == x && static_cast<float>(CamY) == y;
  // The camera standing on the fielder's own spot sees him straight ahead.
  float e = sameSpot ? 0.0f : std::atan(static_cast<float>(CamZ) / d);
  NormAngle(e);
  float v = p + e;
  NormAngle(v);
  float s = v <= 3.14159f ? -1.0f : 1.0f;
  const float vertical = std::tan(v) * s * k * static_cast<float>(rows);
  float b = sameSpot ? 0.0f : std::atan(dy / d);
  NormAngle(b);
  float u = w + b;
  NormAngle(u);
  s = u <= 3.14159f ? -1.0f : 1.0f;
  const float horizontal = std::tan(u) * s * k * 0.85f * static_cast<float>(cols);
  // A view near a right angle projects far off the screen: the place is held to the screen in
  // floating point before it becomes a whole cell.
  auto held = [](float value, float lo, float hi) {
    if (std::isnan(value)) return lo;
    return value < lo ? lo : (value > hi ? hi : value);
  };
  const float colF =
      held(static_cast<float>(Geo.CenterCol) + horizontal, 1.0f, static_cast<float>(cols));
  const float rowF =
      held(static_cast<float>(5 + (rows - 6) / 2) - vertical, 6.0f, static_cast<float>(rows - 1));
  col = RoundHalfEven(colF);
  row = RoundHalfEven(rowF);
}

void ClipText(std::string& text, int32_t& row, int32_t& startCol, int32_t& top1, int32_t& left1,
              int32_t& bottom1, int32_t& right1, int32_t& top2, int32_t& left2, int32_t& bottom2,
              int32_t& right2, int32_t& firstCol, int32_t& lastCol) {
  ClipAgainst(text, row, startCol, {{top1, left1, bottom1, right1}, {top2, left2, bottom2, right2}},
              firstCol, lastCol);
}

void Defens(int32_t pause) {
  const int32_t cr = Geo.CenterRow, cc = Geo.CenterCol;
  const int32_t scheme = Colors.AttrScheme;
  if (PlainDiagram()) {
    for (const auto& at : BaseGlyphAt)
      QPrint(cr + at[0], cc + at[1], std::string(1, BaseGlyph), scheme);
    for (const auto& at : ArcDotAt)
      QPrint(cr + at[0], cc + at[1], std::string(1, DotGlyph), scheme);
  }
  // The old labels go; their blanks are kept out of the panels as the labels are, so they never
  // eat into a batting order.
  const std::vector<Rect> boxes = FielderBoxes();
  if (Geo.GfxOn) {
    for (int32_t position = 1; position <= 9; ++position) WinHoleFill(20 + position);
  } else {
    for (int32_t position = 2; position <= 9; ++position) {
      int32_t row = 0, col = 0, first = 0, last = 0;
      LabelPlace(position, row, col);
      if (row > 0 && col > 0)
        PrintClipped(std::string(LabelWidth, ' '), row, col, boxes, scheme, first, last);
    }
  }
  LabelPause(pause);
  const bool quietPicture = Disp.DelayLevel == 0 && Geo.GfxOn;
  if (quietPicture) gfx::GfxWindow(2);

  const int32_t id = Sit.id;
  const bool teamKnown = id >= 1 && id <= 2;
  const int32_t nameAttr = teamKnown && Teams.TeamColor[id] != 0 ? Teams.TeamColor[id] : scheme;
  int32_t placeRow[10] = {}, placeCol[10] = {};
  for (int32_t position = 1; position <= 9; ++position) {
    int32_t row = 0, col = 0;
    LabelPlace(position, row, col);
    placeRow[position] = row;
    placeCol[position] = col;
    if (row <= 0 || col <= 0) continue;
    const int32_t slot = FielderAt(position);
    std::string label =
        ValidSlot(slot) && teamKnown ? LastName(Teams.PlayerName[slot][id]) : std::string();
    if (label.size() > static_cast<size_t>(LabelWidth)) label.resize(LabelWidth);
    int32_t width = LabelWidth;
    if (position == 1) {
      const bool right = ValidSlot(slot) && teamKnown && RightHanded(Teams.Hand[slot][id]);
      label = right ? "[R]" + label : label + "[L]";
      width = PitcherLabelWidth;
    }
    int32_t first = 0, last = 0;
    if (!Geo.GfxOn) {
      PrintClipped(std::string(static_cast<size_t>(width), ' '), row, col, boxes, scheme, first,
                   last);
    }
    std::string shown = label;
    ClipAgainst(shown, row, col, boxes, first, last);
    if (first > 0 && !shown.empty()) {
      if (Geo.GfxOn) WinHole(20 + position, row, first, row, last);
      QPrint(row, first, shown, nameAttr);
    }
    LabelPause(pause);
  }
  if (quietPicture) gfx::GfxWindow(-3);

  // The runners stand beside the first baseman, the shortstop and the third baseman.
  Sit.BaseRow[1] = placeRow[3] + 1;
  Sit.BaseCol[1] = placeCol[3] - 3;
  Sit.BaseRow[2] = placeRow[6] + 1;
  Sit.BaseCol[2] = placeCol[6] + 3;
  Sit.BaseRow[3] = placeRow[5] + (PlainDiagram() ? 1 : 2);
  Sit.BaseCol[3] = placeCol[5] - 2;
  // The third baseman's blank covers one dot of the arc.
  if (PlainDiagram())
    QPrint(Geo.OriginRow + 14, Geo.OriginCol + 33, std::string(1, DotGlyph), scheme);
}

void BaseRunners() {
  const int32_t it = Sit.it;
  const int32_t runners[4] = {0, Sit.RunnerOn1, Sit.RunnerOn2, Sit.RunnerOn3};
  const std::vector<Rect> boxes = OrderBoxes();
  auto placed = [](int32_t base) {
    return Sit.BaseRow[base] >= 1 && Sit.BaseRow[base] <= Geo.ConsoleRows - 1 &&
           Sit.BaseCol[base] >= 1 && Sit.BaseCol[base] <= Geo.ConsoleCols;
  };
  if (Geo.GfxOn) {
    for (int32_t hole = 14; hole <= 16; ++hole) WinHoleFill(hole);
  } else {
    for (int32_t base = 1; base <= 3; ++base) {
      int32_t first = 0, last = 0;
      if (placed(base))
        PrintClipped(std::string(15, ' '), Sit.BaseRow[base], Sit.BaseCol[base], boxes,
                     Colors.AttrScheme, first, last);
    }
  }
  if (it < 1 || it > 2) return;
  const int32_t attr = Teams.TeamColor[it] != 0 ? Teams.TeamColor[it] : Colors.AttrWhiteBrown;
  for (int32_t base = 1; base <= 3; ++base) {
    const int32_t slot = runners[base];
    if (slot == 0 || !ValidSlot(slot) || !placed(base)) continue;
    std::string text = ShortName(slot, it);
    if (text.size() > 9) text.resize(9);
    text += "/" + std::to_string(Teams.Speed[slot][it]);
    int32_t first = 0, last = 0;
    ClipAgainst(text, Sit.BaseRow[base], Sit.BaseCol[base], boxes, first, last);
    if (first == 0 || text.empty()) continue;
    if (Geo.GfxOn) WinHole(13 + base, Sit.BaseRow[base], first, Sit.BaseRow[base], last);
    QPrint(Sit.BaseRow[base], first, text, attr);
  }
}

void FlashFielder(int32_t position) {
  if (position < 1 || position > 9) return;
  int32_t row = 0, col = 0;
  LabelPlace(position, row, col);
  if (row <= 0 || col <= 0) return;
  const int32_t slot = FielderAt(position);
  const int32_t id = Sit.id;
  if (!ValidSlot(slot) || id < 1 || id > 2) return;
  int32_t n = static_cast<int32_t>(LastName(Teams.PlayerName[slot][id]).size());
  if (position == 1) n += 3;
  if (position == 5 && n > 9) n = 9;
  const int32_t times = Disp.DelayLevel > 2 ? 6 : (Disp.DelayLevel == 2 ? 4 : 2);
  FlashText(row, col, n, times, 100, 0);
}

void PlotDot(int32_t row, int32_t col) {
  QPrint(row, col, std::string(1, DotGlyph), Colors.AttrScheme);
}

void FindParkPhoto() {
  const std::string line = FindTextLine("STADIUM.TXT", Cfg.ParkPhoto, 1, 20);
  auto camera = [](int32_t x, int32_t y, int32_t z, int32_t pitch, int32_t yaw) {
    Pic.CamX = x;
    Pic.CamY = y;
    Pic.CamZ = z;
    Pic.CamPitch = pitch;
    Pic.CamYaw = yaw;
  };
  if (line == "0" || line == "1") {
    // No ballpark file, or the photograph is not listed: a view from behind third base.
    camera(-75, -35, 40, -7, 14);
    Pic.PhotoCredit.clear();
  } else if (line.size() > 45) {
    camera(FieldNumber(line, 21, 6), FieldNumber(line, 27, 6), FieldNumber(line, 33, 6),
           FieldNumber(line, 39, 6), FieldNumber(line, 45, 6));
    Pic.PhotoCredit = Columns(line, 53, 78) + " - " + Columns(line, 80, 98) + ":  " +
                      Columns(line, 100, std::string::npos);
  } else {
    camera(-100, 0, 70, -10, 0);
    Pic.PhotoCredit.clear();
  }
  Geo.GfxOn = true;
  // No picture on the standard console, in retro mode, or where there is no picture kit (a
  // Linux terminal): the game screen then shows the plain field.
  if ((Geo.ConsoleRows == 25 && Geo.ConsoleCols == 80) || Cfg.RetroMode == "Y" || !gfx::Available())
    Geo.GfxOn = false;
}

void PickPark() {
  Cfg.ChangeBackground = "N";
  const std::string before = Cfg.ParkPhoto;
  if (Geo.ConsoleRows == 25 || Geo.ConsoleCols == 80) return;
  if (!plat::FileExists(plat::ResolvePath("STADIUM.TXT"))) return;
  std::vector<std::string> list(200);
  int32_t count = 0;
  LoadStadiums(list, count);
  const int32_t r = Geo.OriginRow, c = Geo.OriginCol;
  if (Geo.GfxOn) WinHole(30, r + 2, c + 3, r + 21, c + 78);
  SelectPark(list, count, Cfg.ParkPhoto);
  if (Geo.GfxOn) WinHoleFill(30);
  if (Cfg.ParkPhoto.empty()) {
    Cfg.ParkPhoto = before;
    if (Geo.GfxOn) WinGfxRefresh();
    return;
  }
  if (Cfg.ParkPhoto != "--NONE--" && Cfg.ParkPhoto > "!") {
    QPrint(r + 17, c + 20, " One moment please, stretching photograph... ", Colors.AttrWindow);
    FindParkPhoto();
  } else {
    // No photograph: the picture leaves the screen before the window is given up, so the
    // plain diagram is not drawn over a photo that stays behind it.
    WinGfxMode0();
    Pic.PhotoCredit.clear();
    Geo.GfxOn = false;
  }
  ShowParkPhoto();
  RedrawGame();
}
