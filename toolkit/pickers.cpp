// List pickers: the general list picker, the player-list picker and the roster grid (see
// pickers.h). Pages are drawn in one batch; moving the highlight only recolours the cells of
// the old and the new slot.
#include "toolkit/pickers.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "common/display.h"
#include "common/settings.h"
#include "common/truth.h"
#include "platform/console.h"
#include "platform/input.h"
#include "toolkit/screen.h"
#include "toolkit/viewer.h"
#include "toolkit/windows.h"

PickerTables Pickers;

void ResetPickers() { Pickers = PickerTables{}; }

namespace {

constexpr char SeparatorGlyph = '\xc4';  // a separator entry is a full width of these
constexpr int32_t RosterLastLine = 55;   // MaxPlayerSlot + 4

// The page layout of one call: rows per column, columns, column width and the window.
struct PageLayout {
  int32_t R, C, W, top, left, bottom, right;
  int32_t Slots() const { return R * C; }
  int32_t Column(int32_t s) const { return (s - 1) / R + 1; }
  int32_t Row(int32_t s) const { return top + s - (Column(s) - 1) * R; }
  int32_t Col(int32_t s) const { return left + 2 + (Column(s) - 1) * (W + 2); }
};

std::string Fit(const std::string& text, int32_t width) {
  std::string out = text.substr(0, static_cast<size_t>(std::max(width, 0)));
  out.resize(static_cast<size_t>(std::max(width, 0)), ' ');
  return out;
}

bool IsMouseClick(const plat::KeyEvent& ev) {
  return ev.kind == plat::KeyEvent::Mouse &&
         (ev.mouseKind == plat::kMousePressed || ev.mouseKind == plat::kMouseDouble);
}

bool IsKey(const plat::KeyEvent& ev) {
  return ev.kind == plat::KeyEvent::Key || ev.kind == plat::KeyEvent::Extended;
}

int32_t UpperCode(int32_t code) {
  return code >= 'a' && code <= 'z' ? code - 'a' + 'A' : code;
}

// The next key or mouse click; moves, releases and other events are passed over.
plat::KeyEvent NextInput() {
  for (;;) {
    plat::KeyEvent ev = plat::WaitEvent();
    if (IsKey(ev) || IsMouseClick(ev)) return ev;
  }
}

void Blink(const plat::KeyEvent& ev) { FlashText(ev.row, ev.col, 1, 2, 100, 0); }

// The slot under a click inside the frame, held between 1 and the entries drawn. The column is
// found by rounding down, so the blank cell left of the first column still counts as column 1.
int32_t ClickedSlot(const PageLayout& p, const plat::KeyEvent& ev, int32_t drawn) {
  const int32_t offset = ev.col - p.left - 2;
  const int32_t span = p.W + 2;
  const int32_t column = offset >= 0 ? offset / span : -((-offset + span - 1) / span);
  return std::clamp((ev.row - p.top) + p.R * column, 1, std::max(drawn, 1));
}

// Gives the old highlight's cells back what they had (or restoreAttr when it is not negative)
// and highlights slot s.
void MoveHighlight(PickerState& st, const PageLayout& p, int32_t s, int32_t highlightAttr,
                   int32_t restoreAttr) {
  if (!st.Display) {
    if (st.HiRow != 0) ChangeColor(st.HiRow, st.HiCol, p.W, restoreAttr >= 0 ? restoreAttr : st.HiSavedAttr);
    st.HiRow = p.Row(s);
    st.HiCol = p.Col(s);
    st.HiSavedAttr = con::GetCell(st.HiRow, st.HiCol).attr;
    ChangeColor(st.HiRow, st.HiCol, p.W, highlightAttr);
  }
  st.Slot = s;
}

// Whether the highlight passes over slot s: an entry in the skip colour or a separator line.
bool PassedOver(const PickerState& st, const PageLayout& p, int32_t s) {
  const int32_t row = p.Row(s), col = p.Col(s);
  const bool highlighted = !st.Display && st.HiRow == row && st.HiCol == col;
  const int32_t attr = highlighted ? st.HiSavedAttr : con::GetCell(row, col).attr;
  if (attr == Colors.AttrSkip) return true;
  for (int32_t i = 0; i < p.W; ++i)
    if (con::GetCell(row, col + i).ch != static_cast<uint8_t>(SeparatorGlyph)) return false;
  return p.W > 0;
}

// Moves the highlight to slot s and on over passed-over entries in the direction step (+1 or
// -1), wrapping between the first and the last drawn slot. A page of nothing but skipped
// entries stops after one round.
void MoveWithPassing(PickerState& st, const PageLayout& p, int32_t s, int32_t step, int32_t highlightAttr) {
  if (st.Drawn <= 0) return;
  for (int32_t tries = 0; tries < st.Drawn && PassedOver(st, p, s); ++tries) {
    s += step;
    if (s < 1) s = st.Drawn;
    if (s > st.Drawn) s = 1;
  }
  MoveHighlight(st, p, s, highlightAttr, -1);
}

// Draws the page that starts at PageStack(Depth). With markers, "%" entries are skipped (and
// push the current slot on) and, in display mode, "~" entries are headers.
void DrawPage(PickerState& st, const PageLayout& p, const std::vector<std::string>& texts, int32_t count,
              int32_t normalAttr, int32_t highlightAttr, bool markers) {
  const bool batch = BatchingApplies();
  if (batch) SaveScreen();
  const int32_t first = st.PageStack[static_cast<size_t>(st.Depth)];
  st.Drawn = 0;
  st.HiRow = st.HiCol = 0;
  st.PageEnded = false;
  for (int32_t s = 1; s <= p.Slots(); ++s) {
    const int32_t idx = first + s - 1;
    if (idx > count) {
      QPrint(p.Row(s), p.Col(s), Fit("", p.W), normalAttr);
      st.PageEnded = true;
      continue;
    }
    std::string text = texts[static_cast<size_t>(idx)];
    int32_t attr = normalAttr;
    bool skipped = false;
    if (markers && !text.empty() && text[0] == '%') {
      text.erase(0, 1);
      attr = Colors.AttrSkip;
      skipped = true;
      if (s == st.Slot) ++st.Slot;
    } else if (markers && st.Display && !text.empty() && text[0] == '~') {
      text.erase(0, 1);
      attr = Colors.AttrWindow;
    }
    if (!skipped && !st.Display && s == st.Slot) {
      st.HiRow = p.Row(s);
      st.HiCol = p.Col(s);
      st.HiSavedAttr = normalAttr;
      attr = highlightAttr;
    }
    QPrint(p.Row(s), p.Col(s), Fit(text, p.W), attr);
    ++st.Drawn;
  }
  // A page that reaches the list's last entry exactly has no page after it either.
  if (first + p.Slots() > count) st.PageEnded = true;
  if (batch) RestoreScreen();
}

void FreshStart(PickerState& st, bool display) {
  st.PageStack.fill(0);
  st.PageStack[1] = 1;
  st.Depth = 1;
  st.Slot = 1;
  st.Display = display;
}

void NextPage(PickerState& st, const PageLayout& p) {
  const int32_t next = st.PageStack[static_cast<size_t>(st.Depth)] + p.Slots();
  if (st.Depth < PageStackSize) ++st.Depth;  // at 99 the top entry is replaced
  st.PageStack[static_cast<size_t>(st.Depth)] = next;
  st.Slot = 1;
}

}  // namespace

void PickFrList(const std::vector<std::string>& items, int32_t count, int32_t rowsPerColumn,
                int32_t columns, int32_t colWidth, int32_t top, int32_t left, int32_t bottom,
                int32_t right, int32_t normalAttr, int32_t highlightAttr, int32_t& index,
                int32_t& key, const std::string& dumpName, int32_t& mouseUsed, std::string& keyText) {
  PickerState& st = Pickers.ListPicker;
  const PageLayout p{std::max(rowsPerColumn, 1), std::max(columns, 1), std::max(colWidth, 0), top, left, bottom, right};
  // Entries past the end of the caller's list are not shown.
  count = std::clamp(count, 0, std::max(static_cast<int32_t>(items.size()) - 1, 0));
  index = 0;
  const int32_t mode = key;
  if (mode != PickResume) {
    FreshStart(st, mode == PickShow || mode == PickBrowse);
    DrawPage(st, p, items, count, normalAttr, highlightAttr, true);
    if (mode == PickShow) {
      key = 0;
      mouseUsed = FalseVal;
      st.Display = false;
      con::SetCursor(1, 1);
      return;
    }
  }
  auto first = [&] { return st.PageStack[static_cast<size_t>(st.Depth)]; };
  auto choose = [&] { index = std::min(first() + st.Slot - 1, count); };
  for (;;) {
    mouseUsed = FalseVal;
    ClrKeys();
    const plat::KeyEvent ev = NextInput();
    int32_t code = ev.Code();
    if (ev.kind == plat::KeyEvent::Mouse) {
      mouseUsed = TrueVal;
      const int32_t ch = ClickedChar(ev);
      keyText = std::string(1, static_cast<char>(ch));
      if (ch == CloseGlyph) {
        Blink(ev);
        code = KeyEsc;
      } else if (ch == AcceptGlyph) {
        Blink(ev);
        code = KeyEnter;
      } else if (left < ev.col && ev.col < right && top < ev.row && ev.row < bottom) {
        if (count == 0) continue;
        MoveWithPassing(st, p, ClickedSlot(p, ev, st.Drawn), 1, highlightAttr);
        if (ev.mouseKind != plat::kMouseDouble) continue;
        code = KeyEnter;
      } else if (ev.col < left || ev.col > right || ev.row < top || ev.row > bottom) {
        code = KeyEsc;
      } else if (std::string("VEANFPQ").find(static_cast<char>(ch)) != std::string::npos && ch != 0) {
        Blink(ev);
        code = ch;
      } else if (keyText == Glyph.PtrDown) {
        Blink(ev);
        code = KeyPgDn;
      } else if (keyText == Glyph.PtrUp) {
        Blink(ev);
        code = KeyPgUp;
      } else {
        code = KeyEsc;
      }
    } else {
      keyText = ev.Text();
    }
    const int32_t k = UpperCode(code);
    bool ends = false;
    switch (k) {
      case KeyUp:
        if (st.Slot > 1) MoveWithPassing(st, p, st.Slot - 1, -1, highlightAttr);
        break;
      case KeyDown:
        if (st.Slot < st.Drawn) MoveWithPassing(st, p, st.Slot + 1, 1, highlightAttr);
        break;
      case KeyLeft:
        if (st.Slot > p.R) MoveHighlight(st, p, st.Slot - p.R, highlightAttr, -1);
        break;
      case KeyRight:
        if (st.Slot + p.R <= st.Drawn) MoveHighlight(st, p, st.Slot + p.R, highlightAttr, -1);
        break;
      case KeyPgUp:
        st.Depth = std::max(st.Depth - 1, 1);
        st.Slot = 1;
        DrawPage(st, p, items, count, normalAttr, highlightAttr, true);
        break;
      case KeyPgDn:
        if (!st.PageEnded) {
          NextPage(st, p);
          DrawPage(st, p, items, count, normalAttr, highlightAttr, true);
        }
        break;
      case KeyEnter:
      case KeyDel:
      case 'V':
      case 'E':
      case 'A':
        choose();
        ends = true;
        break;
      case 'N':
      case 'Q':
      case KeyF3:
      case KeyEsc:
      case KeyF10:
      case KeyF4:
        index = 0;
        ends = true;
        break;
      case 'P':
        DumpList(items, count, "LPT1", FalseVal);
        break;
      case 'F':
        if (IsSetText(dumpName)) {
          const std::string path = Cfg.WritePath + dumpName;
          int32_t popKey = 0;
          if (DumpList(items, count, path, TrueVal))
            PopMsg(Geo.OriginRow + 18, Geo.OriginCol + 26, " Screen dumped to: " + path, Colors.AttrPopup, 2, popKey);
        }
        break;
      default:
        break;
    }
    if (ends) {
      key = code;
      st.Display = false;
      con::SetCursor(1, 1);
      return;
    }
  }
}

namespace {

// The player picker's run, without its failure trap.
void RunPlayerPicker(const std::vector<PlayerPickEntry>& items, int32_t count, const PageLayout& p,
                     int32_t normalAttr, int32_t highlightAttr, int32_t& index, int32_t& key,
                     int32_t keepPosition) {
  PickerState& st = Pickers.PlayerPicker;
  index = 0;
  std::vector<std::string> texts(static_cast<size_t>(std::max(count, 0)) + 1);
  for (int32_t i = 1; i <= count; ++i) texts[static_cast<size_t>(i)] = items.at(static_cast<size_t>(i)).Text;
  const int32_t mode = key;
  if (mode != PickResume) {
    const int32_t keptSlot = std::max(st.Slot, 1);
    FreshStart(st, mode == PickBrowse);
    if (keepPosition != 0) st.Slot = std::min(keptSlot, p.Slots());
    DrawPage(st, p, texts, count, normalAttr, highlightAttr, false);
  }
  auto first = [&] { return st.PageStack[static_cast<size_t>(st.Depth)]; };
  for (;;) {
    // Keys typed ahead stay: a quick double Enter picks through two lists.
    const plat::KeyEvent ev = NextInput();
    int32_t code = ev.Code();
    if (ev.kind == plat::KeyEvent::Mouse) {
      const int32_t ch = ClickedChar(ev);
      const std::string clicked(1, static_cast<char>(ch));
      if (ch == CloseGlyph) {
        Blink(ev);
        code = KeyEsc;
      } else if (ch == AcceptGlyph) {
        Blink(ev);
        code = KeyEnter;
      } else if (p.left < ev.col && ev.col < p.right && p.top < ev.row && ev.row < p.bottom) {
        if (count == 0) continue;
        MoveHighlight(st, p, ClickedSlot(p, ev, st.Drawn), highlightAttr, normalAttr);
        if (ev.mouseKind != plat::kMouseDouble) continue;
        code = KeyEnter;
      } else if (ev.col < p.left || ev.col > p.right || ev.row < p.top || ev.row > p.bottom) {
        code = KeyEsc;
      } else if (std::string("VEANFPQ").find(clicked) != std::string::npos) {
        // The frame's letters only blink here: this list has no such keys.
        Blink(ev);
        continue;
      } else if (clicked == Glyph.PtrDown) {
        Blink(ev);
        code = KeyPgDn;
      } else if (clicked == Glyph.PtrUp) {
        Blink(ev);
        code = KeyPgUp;
      } else {
        code = KeyEsc;
      }
    }
    switch (UpperCode(code)) {
      case KeyUp:
        if (st.Slot > 1) MoveHighlight(st, p, st.Slot - 1, highlightAttr, normalAttr);
        break;
      case KeyDown:
        if (st.Slot < st.Drawn) MoveHighlight(st, p, st.Slot + 1, highlightAttr, normalAttr);
        break;
      case KeyLeft:
        if (st.Slot > p.R) MoveHighlight(st, p, st.Slot - p.R, highlightAttr, normalAttr);
        break;
      case KeyRight:
        if (st.Slot + p.R <= st.Drawn) MoveHighlight(st, p, st.Slot + p.R, highlightAttr, normalAttr);
        break;
      case KeyPgUp:
        st.Depth = std::max(st.Depth - 1, 1);
        st.Slot = 1;
        DrawPage(st, p, texts, count, normalAttr, highlightAttr, false);
        break;
      case KeyPgDn:
        if (!st.PageEnded) {
          NextPage(st, p);
          DrawPage(st, p, texts, count, normalAttr, highlightAttr, false);
        }
        break;
      case KeyEnter: {
        // A slot past the list's end (an empty list) is no choice.
        const int32_t chosen = first() + st.Slot - 1;
        index = chosen <= count ? chosen : 0;
        key = code;
        st.Display = false;
        return;
      }
      case 'Q':
      case KeyF3:
      case KeyEsc:
        index = 0;
        key = code;
        st.Display = false;
        return;
      default:
        break;
    }
  }
}

}  // namespace

void PickFrPL(const std::vector<PlayerPickEntry>& items, int32_t count, int32_t rowsPerColumn,
              int32_t columns, int32_t colWidth, int32_t top, int32_t left, int32_t bottom,
              int32_t right, int32_t normalAttr, int32_t highlightAttr, int32_t& index,
              int32_t& key, const std::string& spare, int32_t keepPosition) {
  (void)spare;
  const PageLayout p{std::max(rowsPerColumn, 1), std::max(columns, 1), std::max(colWidth, 0), top, left, bottom, right};
  try {
    RunPlayerPicker(items, count, p, normalAttr, highlightAttr, index, key, keepPosition);
  } catch (const plat::EndOfInput&) {
    throw;
  } catch (const std::exception& e) {
    // The picker's own failure report; an entry outside the caller's list is error 9.
    const int32_t number = dynamic_cast<const std::out_of_range*>(&e) != nullptr ? 9 : 5;
    QPrint(10, 30, "ERROR: PickFrPL " + std::to_string(number), Colors.AttrPopup);
    Pause();
    index = 0;
    Pickers.PlayerPicker.Display = false;
  }
}

void RosterGrid(int32_t rowBase, int32_t rowsAvailable, int32_t vScroll, int32_t hScroll,
                int32_t screenRow, int32_t screenCol, int32_t headerRows, int32_t nameWidth,
                int32_t viewWidth) {
  const std::vector<std::string>& lines = Pickers.RosterLines;
  auto lineAt = [&](int32_t n) {
    return n >= 0 && n < static_cast<int32_t>(lines.size()) ? lines[static_cast<size_t>(n)] : std::string();
  };
  const int32_t statWidth = std::max(viewWidth - nameWidth, 0);
  auto printLine = [&](int32_t row, const std::string& line, bool body) {
    std::string name = Fit(line, nameWidth);
    const size_t from = static_cast<size_t>(std::max(hScroll + nameWidth, 0));
    std::string stats = Fit(from < line.size() ? line.substr(from) : std::string(), statWidth);
    // In the body a part that begins with five blanks is an empty part.
    if (body && name < "    !") name = Fit("", nameWidth);
    if (body && stats < "    !") stats = Fit("", statWidth);
    int32_t attr = Colors.AttrDim;
    if (!line.empty() && line[0] == '~') {
      name = Fit(line.substr(1), nameWidth - 1) + " ";
      attr = Colors.AttrWindow;
    }
    QPrint(row, screenCol, name, attr);
    QPrint(row, screenCol + nameWidth, stats, attr);
  };
  const bool batch = BatchingApplies();
  if (batch) SaveScreen();
  for (int32_t i = 1; i <= headerRows; ++i) printLine(screenRow + i - 1, lineAt(i), false);
  int32_t printed = 0;
  for (int32_t n = vScroll + headerRows + rowBase; printed < rowsAvailable && n <= RosterLastLine; ++n) {
    printLine(screenRow + headerRows + printed, lineAt(n), true);
    ++printed;
  }
  if (batch) RestoreScreen();
}
