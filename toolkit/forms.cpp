// Input fields and forms: one field edited in place (insert and overwrite, numeric and
// required checks, a range check), the table-driven form engine with its key and click
// navigation, and reading a field back from the screen cells to check it by its type code.
#include "toolkit/forms.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "common/display.h"
#include "common/team_tables.h"
#include "common/truth.h"
#include "platform/console.h"
#include "platform/input.h"
#include "toolkit/format.h"
#include "toolkit/screen.h"
#include "toolkit/windows.h"

// Runs text-mode input forms, with the screen cells themselves as the edit buffer. LoadFormTable
// turns a template into a FormField, SpreadForm copies that into the caller's arrays, and
// ScreenForm draws them and calls InputField for one entry at a time. InputField edits the cells
// and, before it accepts a value, reads them back through ReadField, so whatever stands on the
// screen is what gets checked and returned. The key that ended a field then decides whether
// ScreenForm moves to another entry or finishes. Geo must hold the form's origin before a template
// is loaded, and FormClickMode must be set before ScreenForm runs.
FormField Form;
int32_t FormClickMode = 0;

namespace {

// The key code InputField gives a click that ends a field inside a form.
constexpr int32_t KeyClick = -99;
// The control-key state of a Tab typed with Shift while Num Lock is on.
constexpr unsigned ShiftNumLockTab = 48;
// The cursor never moves right of this screen column.
constexpr int32_t MaxCursorCol = 120;
// The two modes show different cursor sizes, so the user can see which one is on.
constexpr int32_t CursorOverwrite = 100;
constexpr int32_t CursorInsert = 50;

// A missing character counts as a blank, so type "N" is treated like "N ", a number that may have
// blanks.
char TypeChar(const std::string& type, size_t i) { return i < type.size() ? type[i] : ' '; }

bool AllBlank(const std::string& s) { return s.find_first_not_of(' ') == std::string::npos; }

// Anything but plain digits gives 0, a minus sign included. A template therefore cannot mark an
// entry dim by a negative length; that has to be set after loading.
int32_t ParseDigits(std::string_view s) {
  int32_t v = 0;
  for (char c : s) {
    if (c < '0' || c > '9') return 0;
    v = v * 10 + (c - '0');
    if (v > 99999) return 0;  // a position or a length of a form is a few digits
  }
  return v;
}

// The value of a numeric field as the game reads it: its digits, blanks skipped.
int64_t FieldValue(const std::string& text) {
  int64_t v = 0;
  for (char c : text) {
    // The cap stops a long field from overflowing and still lies above any 32-bit maximum, so such
    // a value fails the range check. "1 2" reads as 12.
    if (c >= '0' && c <= '9') v = std::min<int64_t>(v * 10 + (c - '0'), int64_t{1} << 40);
  }
  return v;
}

// The cell text of the field now on the screen.
std::string CellsText(int32_t row, int32_t col, int32_t length) {
  std::string text;
  // Trailing blanks are kept, so the text has exactly one character per cell, and the editing code
  // can cut it by cursor position.
  for (int32_t i = 0; i < length; ++i) text.push_back(static_cast<char>(con::GetCell(row, col + i).ch));
  return text;
}

void PlaceCursor(int32_t row, int32_t cursorCol) { con::SetCursor(row, std::max(cursorCol, 1)); }

// Reads one event as InputField's key code; false for an event the field ignores.
bool ReadFieldKey(int32_t formMode, int32_t& key, int32_t& mouseCol, int32_t& mouseRow) {
  plat::KeyEvent ev = plat::WaitEvent();
  if (ev.kind == plat::KeyEvent::Mouse) {
    if (ev.mouseKind == plat::kMouseReleased || ev.mouseKind == plat::kMouseMoved) return false;
    mouseCol = ev.col;
    mouseRow = ev.row;
    // Outside a form a click acts as Esc; inside one it gets its own code, and the position tells
    // ScreenForm what was hit.
    key = formMode != FalseVal ? KeyClick : KeyEsc;
    return true;
  }
  if (ev.kind == plat::KeyEvent::None) return false;
  key = ev.Code();
  // Both bits of the mask must be set for the first test, while any Shift state is enough for the
  // second.
  if (key == KeyTab && ((ev.ctrl & ShiftNumLockTab) == ShiftNumLockTab || (ev.ctrl & plat::kShift) != 0))
    key = KeyShiftTab;
  // Letters reach the field as capitals, so typing 'y' stores the 'Y' that ScreenForm compares
  // with.
  if (key >= 'a' && key <= 'z') key = key - 'a' + 'A';
  return true;
}

}  // namespace

int32_t LoadFormTable(FormTable table, FormField& form) {
  form = FormField{};
  // Seven items make one entry, so an incomplete group at the end of the template is dropped.
  int32_t count = std::min<int32_t>(static_cast<int32_t>(table.size() / 7), FormFieldCap);
  auto shifted = [](std::string_view item, int32_t origin) {
    int32_t v = ParseDigits(item);
    // Zero stays zero because it means "not shown": with an origin of 3, row 5 becomes 8, but row
    // 0 must not become 3 and appear on the screen.
    return v > 0 ? v + origin : 0;
  };
  for (int32_t i = 1; i <= count; ++i) {
    // Entries count from 1 and template items from 0, so entry 2 starts at item 7.
    const std::string_view* e = &table[static_cast<size_t>(i - 1) * 7];
    form.FldLblRow[i] = shifted(e[0], Geo.OriginRow);
    form.FldLblCol[i] = shifted(e[1], Geo.OriginCol);
    form.FldLabel[i] = std::string(e[2]);
    form.FldRow[i] = shifted(e[3], Geo.OriginRow);
    form.FldCol[i] = shifted(e[4], Geo.OriginCol);
    form.FldLen[i] = ParseDigits(e[5]);
    form.FldType[i] = std::string(e[6]);
  }
  return count;
}

void SpreadForm(const FormField& form, FormArray<int32_t>& lengths, FormArray<int32_t>& inputRows,
                FormArray<int32_t>& inputCols, FormArray<std::string>& types, FormArray<std::string>& labels,
                FormArray<int32_t>& labelRows, FormArray<int32_t>& labelCols, FormArray<std::string>& values) {
  lengths = form.FldLen;
  inputRows = form.FldRow;
  inputCols = form.FldCol;
  types = form.FldType;
  labels = form.FldLabel;
  labelRows = form.FldLblRow;
  labelCols = form.FldLblCol;
  // The caller gets copies, so later edits do not reach the loaded form, and the form's own
  // FldValue is not handed over.
  values = FormArray<std::string>{};
}

// Empty text passes, and a sign is refused whatever the flags are.
int32_t IsNumeric(const std::string& text, int32_t allowBlank, int32_t allowPoint) {
  for (char c : text) {
    bool ok = (c >= '0' && c <= '9') || (c == ' ' && allowBlank != FalseVal) ||
              (c == '.' && allowPoint != FalseVal);
    if (!ok) return FalseVal;
  }
  return TrueVal;
}

void ReadField(int32_t row, int32_t col, int32_t length, std::string& text, const std::string& type,
               std::string& valid) {
  text = CellsText(row, col, length);
  bool ok = true;
  // The second type character sets the rule for blanks: 'R' refuses an all-blank field, and for
  // numbers only 'E' or a blank admits empty cells. With "NR" each cell must hold a digit, so "12
  // " in a field of 3 is refused.
  const char second = TypeChar(type, 1);
  if (second == 'R' && AllBlank(text)) ok = false;
  if (TypeChar(type, 0) == 'N') {
    int32_t blanks = Flag(second == 'E' || second == ' ');
    if (IsNumeric(text, blanks, FalseVal) == FalseVal) ok = false;
  }
  valid.assign(1, ok ? 'Y' : 'N');
}

// Returns the accepted cell text, padded with blanks to the field's length, or a single escape
// character on a cancel. lastKey tells the caller which key ended the field, and the mouse
// position is nonzero only when a click did.
std::string InputField(int32_t formMode, int32_t cancelKey, int32_t exitKey2, int32_t exitKey1,
                       int32_t& lastKey, int32_t fg, int32_t bg, int32_t row, int32_t col,
                       int32_t length, const std::string& type, int32_t min, int32_t max,
                       const std::string& initial, int32_t& mouseCol, int32_t& mouseRow) {
  const int32_t attr = ColorAttr(fg, bg);
  const bool inForm = formMode != FalseVal;
  length = std::max(length, 0);
  con::SetColor(attr & 0xFF);
  QPrint(row, col, std::string(static_cast<size_t>(length), ' '), attr);
  // The initial text is shown within the field only, so it never covers its neighbours.
  if (!initial.empty()) QPrint(row, col, initial.substr(0, static_cast<size_t>(length)), attr);
  int32_t cursor = col;
  bool insert = false;
  con::SetCursorSize(CursorOverwrite);
  con::SetCursorVisible(true);
  PlaceCursor(row, cursor);

  std::string accepted;
  // On success this leaves the checked text in accepted, which the callers return. On failure it
  // beeps and editing goes on with the cells unchanged.
  auto validate = [&]() {
    std::string text, valid;
    ReadField(row, col, length, text, type, valid);
    if (valid == "N") {
      MyBeep();
      return false;
    }
    // A blank number skips the range check, so an optional field can stay empty even when min is
    // above 0.
    if (!AllBlank(text) && TypeChar(type, 0) == 'N') {
      int64_t v = FieldValue(text);
      if (v < min || v > max) {
        MyBeep();
        return false;
      }
    }
    accepted = text;
    return true;
  };
  auto leave = [&](std::string result) {
    con::SetCursorVisible(false);
    return result;
  };
  auto inside = [&]() { return col <= cursor && cursor < col + length; };

  while (true) {
    // The position is cleared for each event, so a click that failed the check is not reported
    // with a later key.
    mouseCol = 0;
    mouseRow = 0;
    int32_t key = 0;
    if (!ReadFieldKey(formMode, key, mouseCol, mouseRow)) continue;
    lastKey = key;

    // Outside a form the second type character decides what Esc does: 'E' cancels, '?' accepts the
    // text if it passes the check, and any other type ignores the key.
    if (!inForm && key == KeyEsc) {
      char second = TypeChar(type, 1);
      if (second == 'E') return leave(std::string(1, '\x1b'));
      if (second == '?' && validate()) return leave(accepted);
      continue;
    }
    if (inForm) {
      // An ending key of 0 means the caller does not use that key.
      bool exits = key == KeyTab || key == KeyShiftTab || key == KeyDown || key == KeyUp ||
                   key == KeyClick || (exitKey1 != 0 && key == exitKey1) || (exitKey2 != 0 && key == exitKey2);
      if (exits) {
        if (validate()) return leave(accepted);
        continue;
      }
      // Cancel skips the check, so the user can leave a field whose content is not valid.
      if (cancelKey != 0 && key == cancelKey) return leave(std::string(1, '\x1b'));
    }
    if (key == KeyEnter) {
      if (validate()) return leave(accepted);
      continue;
    }

    if (inside()) {
      // The cursor's place in the field, counted from 1; the cuts below rely on inside() having
      // kept it within 1..length.
      const int32_t k = cursor - col + 1;
      std::string text = CellsText(row, col, length);
      if (key == KeyDel) {
        // The rest moves left and a blank fills the end, which keeps the length: "ABC" with the
        // cursor on B becomes "AC ".
        text = text.substr(0, static_cast<size_t>(k - 1)) + text.substr(static_cast<size_t>(k)) + " ";
        con::SetCursorVisible(false);
        QPrint(row, col, text, attr);
        con::SetCursorVisible(true);
      } else if (key == KeyIns) {
        insert = !insert;
        con::SetCursorSize(insert ? CursorInsert : CursorOverwrite);
      } else if (key == KeyLeft) {
        // Stepping left of the first cell leaves the field, which is handled below. In a field
        // that starts at column 1 the cursor stops there and stays inside.
        cursor = std::max(cursor - 1, 1);
      } else if (key == KeyRight) {
        cursor = std::min(cursor + 1, MaxCursorCol);
      } else if (key == KeyBackspace) {
        // Backspace blanks the cell under the cursor and then steps left; the text to the right
        // does not move.
        QPrint(row, cursor, " ", attr);
        cursor = std::max(cursor - 1, 1);
      } else if (key < 32 || key > 127) {
        MyBeep();
      } else if (insert) {
        // The new character pushes the rest right and the resize drops what no longer fits: X
        // typed on the B of "ABC" gives "AXB", and the cursor moves on to the third cell.
        text = text.substr(0, static_cast<size_t>(k - 1)) + static_cast<char>(key) +
               text.substr(static_cast<size_t>(k - 1));
        text.resize(static_cast<size_t>(length));
        QPrint(row, col, text, attr);
        cursor = col + k;
      } else {
        QPrint(row, cursor, std::string(1, static_cast<char>(key)), attr);
        ++cursor;
      }
      PlaceCursor(row, cursor);
    }
    if (!inside()) {
      // Leaving the field by moving or typing past its edge ends it in a form.
      if (inForm && validate()) return leave(accepted);
      // Outside a form, or after a failed check, the cursor returns to the nearest cell of the
      // field. The second test covers a length of 0, where the first one puts the cursor left of
      // the field.
      if (cursor >= col + length) cursor = col + length - 1;
      if (cursor < col) cursor = col;
      PlaceCursor(row, cursor);
    }
  }
}

void ScreenForm(int32_t& exitKey, int32_t cancelKey, int32_t altKey, int32_t doneKey, int32_t count,
                int32_t& startField, const FormArray<int32_t>& lengths,
                const FormArray<int32_t>& inputRows, const FormArray<int32_t>& inputCols,
                const FormArray<std::string>& types, const FormArray<std::string>& labels,
                const FormArray<int32_t>& labelRows, const FormArray<int32_t>& labelCols,
                FormArray<std::string>& values) {
  // The arrays hold entries 1 to FormFieldCap, so a larger count would read past their end.
  count = std::clamp(count, 0, FormFieldCap);
  auto onScreen = [](int32_t r, int32_t c) {
    return r > 0 && c > 0 && r <= Geo.ConsoleRows && c <= Geo.ConsoleCols;
  };
  auto showValue = [&](int32_t i) {
    int32_t len = std::abs(lengths[i]);
    if (len == 0 || !onScreen(inputRows[i], inputCols[i])) return;
    // Padding to the full length wipes what an earlier, longer value left in the cells.
    QPrint(inputRows[i], inputCols[i], PadRight(values[i], len), lengths[i] < 0 ? Colors.AttrDim : Colors.AttrInput);
  };
  for (int32_t i = 1; i <= count; ++i) {
    if (onScreen(labelRows[i], labelCols[i]))
      QPrint(labelRows[i], labelCols[i], labels[i], lengths[i] < 0 ? Colors.AttrDim : Colors.AttrWindow);
    showValue(i);
  }
  auto editable = [&](int32_t i) { return i >= 1 && i <= count && inputRows[i] > 0 && lengths[i] > 0; };
  int32_t first = 1;
  for (int32_t i = 1; i <= count; ++i)
    if (inputRows[i] > 0 && lengths[i] >= 0) {
      first = i;
      break;
    }
  // A start field that is out of range, dim or without an input row falls back to the first usable
  // entry.
  int32_t current = editable(startField) ? startField : first;

  con::SetColor(ColorAttr(Colors.InputFg, Colors.InputBg) & 0xFF);
  int32_t key = 0;
  const bool preferences = count >= 3 && labels[1].rfind("Automatic", 0) == 0;
  while (true) {
    // Redrawn on each pass, so the two lines follow entries 2 and 3 as soon as either changes to
    // or from "Y". Those entries belong to teams 1 and 2.
    if (preferences) {
      for (int32_t i = 2; i <= 3; ++i) {
        std::string who = values[i] == "Y" ? "Computer will manage '" : "Player will manage '";
        QPrint(Geo.OriginRow + 2 + i, Geo.OriginCol + 34, who + Teams.TeamName[i - 1], Colors.AttrDim);
      }
    }
    if (current < 1 || current > count) break;  // a form without entries has nothing to edit
    int32_t clickCol = 0, clickRow = 0;
    // altKey and doneKey go in as the two exit keys. After a cancel this entry's value is the
    // escape character, so callers need to look at exitKey before they use the values.
    values[current] = InputField(TrueVal, cancelKey, altKey, doneKey, key, Colors.InputFg, Colors.InputBg,
                                 inputRows[current], inputCols[current], std::abs(lengths[current]),
                                 types[current], 0, 999999, values[current], clickCol, clickRow);
    // A click gets here only after InputField has accepted the current value, even when it lands
    // on the close glyph.
    if (clickCol != 0 || clickRow != 0) {
      FlashText(clickRow, clickCol, 1, 2, 100, 0);
      const int32_t ch = con::GetCell(clickRow, clickCol).ch;
      const int32_t upper = std::toupper(ch);
      const bool hotChar = upper >= '0' && upper <= 'Z';
      if (ch == AcceptGlyph) {
        key = doneKey;
        break;
      }
      if (ch == CloseGlyph) {
        key = cancelKey;
        break;
      }
      int32_t hit = 0;
      bool onLabel = false;
      // Input areas are tried before labels, so they win where both match. A field at column 20
      // with length 3 answers to columns 20 to 22.
      for (int32_t j = 1; j <= count && hit == 0; ++j) {
        if (!editable(j)) continue;
        if (clickRow == inputRows[j] && clickCol >= inputCols[j] && clickCol < inputCols[j] + lengths[j]) hit = j;
      }
      for (int32_t j = 1; j <= count && hit == 0; ++j) {
        if (!editable(j)) continue;
        int32_t labelLen = static_cast<int32_t>(labels[j].size());
        if (clickRow == labelRows[j] && clickCol >= labelCols[j] && clickCol < labelCols[j] + labelLen) {
          hit = j;
          onLabel = true;
        }
      }
      if (hit != 0) {
        current = hit;
        // Clicking a letter or digit in a label makes it the whole value of that entry, and
        // editing continues there with the new value shown.
        if (onLabel && hotChar) values[hit] = std::string(1, static_cast<char>(upper));
        continue;
      }
      if (FormClickMode == 1 && hotChar) {
        values[current] = std::string(1, static_cast<char>(upper));
        // The loop moves on to another entry from here, so the new value has to be drawn now.
        showValue(current);
      } else if (FormClickMode == 2 && clickRow == Geo.OriginRow + 8 && clickCol >= Geo.OriginCol + 40 &&
                 clickCol <= Geo.OriginCol + 43) {
        key = altKey;
      }
      if (ch == '+') key = altKey;
    }
    int32_t next = 0;
    // KeyLeft arrives here when the cursor ran off the left edge. Other keys, and a click that hit
    // no entry, go forward.
    if (key == KeyShiftTab || key == KeyUp || key == KeyLeft) {
      for (int32_t j = current - 1; j >= 1 && next == 0; --j)
        if (editable(j)) next = j;
    } else {
      for (int32_t j = current + 1; j <= count && next == 0; ++j)
        if (editable(j)) next = j;
    }
    // Going forward from the last entry wraps to the first, while going back from the first stays
    // on it.
    current = next != 0 ? next : first;
    con::SetCursor(inputRows[current], std::max(inputCols[current], 1));
    // Keys set to 0 are left out, so an unused ending key cannot match. Enter and Tab simply
    // continue with the next entry unless the caller made one of them an ending key.
    if ((cancelKey != 0 && key == cancelKey) || (doneKey != 0 && key == doneKey) || (altKey != 0 && key == altKey))
      break;
  }
  // A form without entries reports 0 here, since no key was read.
  exitKey = key;
  con::SetColor(ColorAttr(Colors.WindowFg, Colors.WindowBg) & 0xFF);
  con::SetCursor(1, 1);
  con::SetCursorVisible(false);
}
