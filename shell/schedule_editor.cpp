// The schedule editor (see schedule_editor.h).
#include "shell/schedule_editor.h"

#include <algorithm>
#include <array>

#include "common/display.h"
#include "common/settings.h"
#include "common/text.h"
#include "common/truth.h"
#include "platform/console.h"
#include "platform/files.h"
#include "platform/input.h"
#include "toolkit/forms.h"
#include "toolkit/screen.h"
#include "toolkit/windows.h"

namespace {

// Both layouts put the list frame at rows 5 and 21, which leaves rows 6 to 20 inside it: exactly
// these 15. The row and column arithmetic of the list and of mouse clicks divides by this number,
// so it must change together with ListTop and ListBottom.
constexpr int32_t ListRows = 15;        // entries down one column of the list
constexpr int32_t EntryWidth = 8 + 2;   // a date and its gap
// Bounds the pageStart table of DispRecords; PgDn stops at this page even when records remain.
constexpr int32_t MaxPages = 100;
// Columns in a record are counted from 1, so code that indexes the bytes subtracts 1: the date is
// bytes 2 to 9.
constexpr int32_t DateCol = 3, DateLength = 8;

// Waits until there is something to act on: a key, or a mouse press or double click. Other events
// are swallowed here, so the callers' loops need no case for them.
plat::KeyEvent NextInput() {
  for (;;) {
    plat::KeyEvent ev = plat::WaitEvent();
    if (ev.kind == plat::KeyEvent::Key || ev.kind == plat::KeyEvent::Extended) return ev;
    if (ev.kind == plat::KeyEvent::Mouse &&
        (ev.mouseKind == plat::kMousePressed || ev.mouseKind == plat::kMouseDouble))
      return ev;
  }
}

// The key of an event as the editor reads it: a plain key's character, an extended key's
// negative code; a Tab with Shift held is the back-tab.
int32_t KeyOf(const plat::KeyEvent& ev) {
  // Extended keys are returned as negative codes, so they cannot collide with characters, which
  // the mask keeps within 0 to 255.
  if (ev.kind == plat::KeyEvent::Key) {
    if (ev.ch == KeyTab && (ev.ctrl & plat::kShift) != 0) return KeyShiftTab;
    return ev.ch & 0xFF;
  }
  return ev.Code();
}

// Division that rounds down for a negative numerator too, with b positive. A click one column left
// of the first entry gives FloorDiv(-1, 10) = -((1 + 9) / 10) = -1, where plain division would
// give 0 and count the click as part of the first column.
int32_t FloorDiv(int32_t a, int32_t b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

// The separator stays on the result, so a file name can be appended directly: "DATA\A.SCH" gives
// "DATA\". A name without a folder gives an empty string, and the joined path is then relative.
std::string FolderOf(const std::string& file) {
  const size_t cut = file.find_last_of("\\/");
  return cut == std::string::npos ? std::string() : file.substr(0, cut + 1);
}

// Writes the image; on failure a message, and the image read back as the file stands.
bool SaveImage(const std::string& file, ScheduleFileImage& image) {
  // Callers change the image first and save afterwards. When the write fails, reloading the
  // records drops that change, so the list goes on showing what is on disk. If the file cannot be
  // read back either, the image keeps the unsaved change.
  if (WriteScheduleFile(file, image)) return true;
  ErrorBox("The schedule file " + file + "|could not be written. It is unchanged.");
  std::string bytes;
  if (plat::ReadFileBytes(file, bytes) && image.RecordLength > 0) {
    image.Records.clear();
    const size_t n = static_cast<size_t>(image.RecordLength);
    // Takes whole records; a shorter remainder at the end is left out.
    for (size_t at = 0; at + n <= bytes.size(); at += n) image.Records.push_back(bytes.substr(at, n));
  }
  return false;
}

// Why the file cannot be edited as a schedule of the given record length; empty when it can.
std::string DamageOf(const std::string& file, const std::string& bytes, int32_t recordLength) {
  // The length check comes first: bytes that pass it are either empty or at least one full record
  // long, so the header test below can index into them. recordLength must not be 0.
  if (bytes.size() % static_cast<size_t>(recordLength) != 0)
    return "The schedule file " + file + "|is damaged: its " + std::to_string(bytes.size()) +
           " bytes are no whole number of 210- or 430-byte|records. It was not changed.";
  // A header carries 'D' in byte 1, the same mark a deleted record gets, and eight zero bytes
  // where other records hold their date. An empty file passes, since the list gives it a new
  // header.
  const bool header = bytes.empty() ||
                      (bytes[0] == 'D' && bytes.compare(2, 8, std::string(8, '\0')) == 0);
  if (!header)
    return "The schedule file " + file + "|is damaged: its first record is no schedule header.|It was not changed.";
  return {};
}

}  // namespace

// Builds the field table for either record length. Field 0 is a placeholder so that fields count
// from 1; then come the date, the "Options:" label and four fields for each slot. Slot k is drawn
// on row 6 + k, and its data starts at record column 11 + 28 * (k - 1): slot 2 has its visitor at
// 39, home at 47 and options at 55.
std::vector<SchFormField> ScheduleRecordForm(int32_t fieldCount) {
  std::vector<SchFormField> fields(1);
  fields.push_back({"Date:", 5, 22, 5, 28, " X", 8, 3, SchFieldRole::Date, 0});
  fields.push_back({"Options:", 6, 43, 0, 0, "  ", 0, 0, SchFieldRole::Label, 0});
  for (int32_t k = 1; k <= SlotsOfLongRecord; ++k) {
    const int32_t row = 6 + k, at = 28 * (k - 1);
    fields.push_back({"", 0, 0, row, 22, " X", 8, 11 + at, SchFieldRole::Visitor, k});
    fields.push_back({"AT", row, 31, 0, 0, "  ", 0, 0, SchFieldRole::Label, k});
    fields.push_back({"", 0, 0, row, 34, " X", 8, 19 + at, SchFieldRole::Home, k});
    fields.push_back({"", 0, 0, row, 43, " X", 12, 27 + at, SchFieldRole::Options, k});
  }
  // The table is built for the long record and cut to size here. 62 fields are 2 + 4 * 15, so 15
  // slots; 30 are 2 + 4 * 7, so 7 slots. The extra 1 is the placeholder at index 0.
  fields.resize(static_cast<size_t>(std::clamp(fieldCount, 0, 62)) + 1);
  return fields;
}

// Any length other than LongRecordLength gets the short layout. TeamFolder is the schedule's own
// folder, so team names typed in the form are looked up beside the schedule file.
SchEditorLayout EditorLayoutFor(int32_t recordLength, const std::string& file) {
  SchEditorLayout l;
  l.RecordLength = recordLength;
  if (recordLength == LongRecordLength) {
    l.FieldCount = 62;
    l.ListTop = 5, l.ListLeft = 4, l.ListBottom = 21, l.ListRight = 76;
    l.FormTop = 4, l.FormLeft = 20, l.FormBottom = 22, l.FormRight = 57;
  } else {
    l.FieldCount = 30;
    l.ListTop = 5, l.ListLeft = 2, l.ListBottom = 21, l.ListRight = 76;
    l.FormTop = 4, l.FormLeft = 20, l.FormBottom = 18, l.FormRight = 57;
  }
  l.Fields = ScheduleRecordForm(l.FieldCount);
  l.TeamFolder = FolderOf(file);
  return l;
}

// Checks the file before anything is drawn or written: an unreadable or damaged one ends in a
// message and stays as it is. The bytes are then cut into records and handed to DispRecords, which
// runs until the user leaves the list.
void EditSchedule(std::string& file) {
  file = RTrim(file);
  const int64_t size = plat::FileSize(file);
  std::string bytes;
  if (size > 0 && !plat::ReadFileBytes(file, bytes)) {
    ErrorBox("The schedule file " + file + " could not be read.");
    return;
  }
  // The record length is derived from the file size alone, before the contents are looked at;
  // DamageOf then tests the bytes against it.
  const int32_t recordLength = EditorRecordLength(static_cast<int64_t>(bytes.size()));
  if (const std::string damage = DamageOf(file, bytes, recordLength); !damage.empty()) {
    MyBeep();
    ErrorBox(damage);
    return;
  }
  // An empty file is made anew with its header by the list.
  if (size == 0) plat::DeleteFile(file);
  const SchEditorLayout layout = EditorLayoutFor(recordLength, file);
  DispWindow(layout.ListTop, layout.ListLeft, layout.ListBottom, layout.ListRight, Colors.AttrWindow,
             "Highlight Record  F2=Sort By Date", "Hit <\xc4\xd9, Ins, or ESC", 1, 0, 2);
  const std::array<std::string, 4> mark = {"\xc1", Glyph.PtrUp, Glyph.PtrDown, "\xc2"};
  // These marks land on rows 11 to 14 of the right edge, with the up pointer on row 12 and the
  // down pointer on row 13. The mouse code in DispRecords tests for those two rows by number.
  for (int32_t k = 0; k < 4; ++k) QPrint(11 + k, layout.ListRight, mark[static_cast<size_t>(k)], Colors.AttrWindow);
  ScheduleFileImage image;
  image.RecordLength = recordLength;
  const size_t n = static_cast<size_t>(recordLength);
  for (size_t at = 0; at + n <= bytes.size(); at += n) image.Records.push_back(bytes.substr(at, n));
  DispRecords(layout, file, image);
}

// Runs the list until ESC. Each change goes to the image, then to the file through SaveImage, and
// showPage then rebuilds the page from the image, so a failed write shows up as the old list.
void DispRecords(const SchEditorLayout& layout, const std::string& file, ScheduleFileImage& image) {
  con::SetColor(ColorAttr(Colors.DimFg, Colors.DimBg));
  const int32_t top = layout.ListTop, left = layout.ListLeft, bottom = layout.ListBottom, right = layout.ListRight;
  // With the list from column 4 to 76 this is (76 - 4 - 1) / 10 = 7 columns, so a page holds 15 *
  // 7 = 105 entries.
  const int32_t columns = std::max(1, (right - left - 1) / EntryWidth);
  const int32_t perPage = ListRows * columns;
  if (!plat::FileExists(file)) {
    MyBeep();
    image.RecordLength = layout.RecordLength;
    image.Records = {NewScheduleHeader(layout.RecordLength)};
    // A file that cannot be made (no such folder, no right to write) has nothing to edit.
    if (!SaveImage(file, image)) return;
  }
  // Holds, for each page reached so far, the number of its first record, counted from 1. Deleted
  // records take up numbers without being shown, so a page's start cannot be computed from the
  // page number; PgDn fills in the next one as it goes.
  std::array<int32_t, MaxPages + 1> pageStart{};
  pageStart[1] = 1;
  std::vector<int32_t> offset(static_cast<size_t>(perPage) + 1, 0);
  int32_t page = 1, selected = 1, entries = 0;
  bool atEnd = true;

  // Entries run down a column, then on to the next. Entry 16 is at row top + 16 - 15 = top + 1 and
  // column left + 2 + 10, the head of the second column.
  auto entryRow = [&](int32_t n) { return top + n - ListRows * ((n - 1) / ListRows); };
  auto entryCol = [&](int32_t n) { return left + 2 + EntryWidth * ((n - 1) / ListRows); };
  auto blankList = [&] {
    for (int32_t row = top + 1; row < bottom; ++row)
      QPrint(row, left + 1, std::string(static_cast<size_t>(right - left - 1), ' '), Colors.AttrDim);
  };
  // Fills the page from its first record, skipping those marked 'D', the header among them. Along
  // the way it records where each entry came from and sets entries and atEnd, which the key
  // handling relies on; it must therefore run after any change to the image or the page.
  auto showPage = [&] {
    blankList();
    const int32_t records = static_cast<int32_t>(image.Records.size());
    int32_t m = pageStart[static_cast<size_t>(page)];
    int32_t n = 1;
    atEnd = true;
    for (;;) {
      if (m > records) break;
      while (image.Records[static_cast<size_t>(m - 1)][0] == 'D' && m < records) ++m;
      // The skipping loop stops at the last record even if that one is marked, so the mark is
      // tested again here; without this a deleted last record would be listed.
      if (image.Records[static_cast<size_t>(m - 1)][0] == 'D') break;
      // Stored as a position within the page, counted from 1. On page 1 the header is record 1, so
      // the first entry, record 2, gets offset 2, and recordOf gives 1 + 2 - 1 = 2.
      offset[static_cast<size_t>(n)] = m - pageStart[static_cast<size_t>(page)] + 1;
      const std::string date = image.Records[static_cast<size_t>(m - 1)].substr(DateCol - 1, DateLength);
      QPrint(entryRow(n), entryCol(n), date, n == selected ? Colors.AttrInput : Colors.AttrDim);
      ++n;
      ++m;
      if (n > perPage) {
        atEnd = m > records;
        break;
      }
    }
    entries = n - 1;
    // After a deletion the list may have become shorter than the selection.
    if (selected > entries && entries > 0) {
      // The selected number matched no entry while the page was drawn, so nothing is highlighted
      // yet and the new selection has to be coloured here.
      selected = entries;
      ChangeColor(entryRow(selected), entryCol(selected), DateLength, Colors.AttrInput);
    }
    if (entries == 0) selected = 1;
  };
  // Moves the highlight by recolouring two entries without redrawing the page. n must lie between
  // 1 and entries; the callers check or clamp it.
  auto select = [&](int32_t n) {
    ChangeColor(entryRow(selected), entryCol(selected), DateLength, Colors.AttrDim);
    selected = n;
    ChangeColor(entryRow(selected), entryCol(selected), DateLength, Colors.AttrInput);
  };
  auto recordOf = [&](int32_t n) { return pageStart[static_cast<size_t>(page)] + offset[static_cast<size_t>(n)] - 1; };
  // Opens the form over the list. The area saved beforehand and the area put back must be the same
  // rectangle. The page is rebuilt afterwards because the date may have changed or a record may
  // have been added. Record number 0 asks EditSchRecord for a new record.
  auto edit = [&](int32_t recordNo) {
    std::string covered;
    GetScreen(covered, layout.FormTop, layout.FormLeft, layout.FormBottom + 1, layout.FormRight + 2);
    DispWindow(layout.FormTop, layout.FormLeft, layout.FormBottom, layout.FormRight, Colors.AttrWindow, "",
               "Hit ESC When Done", 1, 0, 1);
    EditSchRecord(layout, file, recordNo, image);
    con::SetColor(ColorAttr(Colors.DimFg, Colors.DimBg));
    PutScreen(covered, layout.FormTop, layout.FormLeft, layout.FormBottom + 1, layout.FormRight + 2);
    showPage();
  };

  showPage();
  for (;;) {
    const plat::KeyEvent ev = NextInput();
    int32_t key = KeyOf(ev);
    // Clicks are turned into the key with the same effect, so the switch below serves both. A
    // press inside the list just moves the selection; a double click goes on as Enter.
    if (ev.kind == plat::KeyEvent::Mouse) {
      const int32_t ch = ClickedChar(ev);
      const bool inside = ev.row > top && ev.row < bottom && ev.col > left && ev.col < right;
      const bool onFrame = !inside && ev.row >= top && ev.row <= bottom && ev.col >= left && ev.col <= right;
      if (ch == CloseGlyph) {
        key = KeyEsc;
      } else if (ch == AcceptGlyph) {
        key = KeyEnter;
      } else if (inside) {
        if (entries == 0) continue;
        // The row gives the place within a column, the column adds 15 for each step to the right.
        // With left = 4, a click at column 17 on row top + 3 gives 3 + 15 * (11 / 10) = 18. Clicks
        // on blank space are clamped to the nearest valid number.
        const int32_t n = (ev.row - top) + ListRows * FloorDiv(ev.col - left - 2, EntryWidth);
        select(std::clamp(n, 1, entries));
        if (ev.mouseKind != plat::kMouseDouble) continue;
        key = KeyEnter;
      } else if (onFrame && ev.col == right && ev.row == 13) {
        key = KeyPgDn;
      } else if (onFrame && ev.col == right && ev.row == 12) {
        key = KeyPgUp;
      } else {
        // A click outside the window, or on another part of its frame, closes the list.
        key = KeyEsc;
      }
    }
    switch (key) {
      case KeyUp:
        if (selected > 1) select(selected - 1);
        break;
      case KeyDown:
        if (selected < entries) select(selected + 1);
        break;
      case KeyLeft:
        if (selected > ListRows) select(selected - ListRows);
        break;
      case KeyRight:
        if (selected + ListRows <= entries) select(selected + ListRows);
        break;
      case KeyPgUp:
        if (page > 1) --page;
        // On the first page PgUp still returns the selection to the first entry.
        selected = 1;
        showPage();
        break;
      case KeyPgDn:
        if (!atEnd && page < MaxPages && entries > 0) {
          // The next page starts right after the last record shown. Storing it again on each PgDn
          // keeps it correct after records on this page were deleted.
          pageStart[static_cast<size_t>(page + 1)] = recordOf(entries) + 1;
          ++page;
          selected = 1;
          showPage();
        }
        break;
      case KeyEnter:
        // An empty list has no record to open.
        if (entries == 0) {
          MyBeep();
          break;
        }
        edit(recordOf(selected));
        break;
      case KeyIns:
        edit(0);
        break;
      case KeyF2: {
        // By date, the header (whose date bytes are 0) staying first; records of one date keep
        // their order.
        std::stable_sort(image.Records.begin() + 1, image.Records.end(), [](const std::string& a, const std::string& b) {
          return a.compare(DateCol - 1, DateLength, b, DateCol - 1, DateLength) < 0;
        });
        SaveImage(file, image);
        showPage();
        break;
      }
      case KeyDel: {
        if (entries == 0) break;
        // The question is written over the bottom frame line and is 21 characters long, which is
        // why 21 line characters restore the frame. Any answer but Y or y, a mouse click included,
        // leaves the record alone.
        QPrint(bottom, 5, "[ Are you sure? Y/N ]", Colors.AttrWindow);
        const plat::KeyEvent answer = NextInput();
        QPrint(bottom, 5, std::string(21, '\xc4'), Colors.AttrWindow);
        if (answer.kind == plat::KeyEvent::Key && (answer.ch == 'Y' || answer.ch == 'y')) {
          // Deleting sets the mark in the record's first byte, which showPage skips; the record is
          // not taken out of the image here.
          image.Records[static_cast<size_t>(recordOf(selected) - 1)][0] = 'D';
          SaveImage(file, image);
          showPage();
        }
        break;
      }
      case KeyEsc:
        return;
      default:
        break;
    }
  }
}

namespace {

// The record form at work: the record's bytes, the field being typed in and the cursor.
class RecordForm {
 public:
  // Holds references, so the layout and the buffer must outlive the form. Store writes into the
  // caller's buffer, not into the image; EditSchRecord copies it over when the form closes.
  RecordForm(const SchEditorLayout& layout, std::string& buffer) : layout_(layout), buffer_(buffer) {}

  // Labels have input row 0 and fail this test, which keeps the cursor from landing on them.
  bool HasInput(int32_t f) const {
    const SchFormField& fld = layout_.Fields[static_cast<size_t>(f)];
    return fld.InputRow > 0 && fld.InputRow < 26 && fld.InputCol > 0 && fld.InputCol < 80;
  }
  const SchFormField& Field(int32_t f) const { return layout_.Fields[static_cast<size_t>(f)]; }
  int32_t Count() const { return layout_.FieldCount; }

  void Draw() const {
    for (int32_t f = 1; f <= Count(); ++f) {
      const SchFormField& fld = Field(f);
      if (fld.LabelRow > 0 && fld.LabelRow < 26 && fld.LabelCol > 0 && fld.LabelCol < 80)
        QPrint(fld.LabelRow, fld.LabelCol, fld.Label, Colors.AttrDim);
      if (HasInput(f))
        QPrint(fld.InputRow, fld.InputCol, buffer_.substr(static_cast<size_t>(fld.RecordCol - 1), static_cast<size_t>(fld.Length)),
               Colors.AttrInput);
    }
  }

  // The next (step 1) or previous (step -1) field with an input place, wrapping; with
  // otherRow the next one that stands on another screen row.
  int32_t Neighbour(int32_t from, int32_t step, bool otherRow) const {
    int32_t f = from;
    for (int32_t tries = 0; tries < Count(); ++tries) {
      f += step;
      if (f > Count()) f = 1;
      if (f < 1) f = Count();
      if (!HasInput(f)) continue;
      if (otherRow && Field(f).InputRow == Field(from).InputRow) continue;
      return f;
    }
    return from;
  }

  // Reads the field back from the screen and stores it in the record; false (after the beep
  // and a message) when the field is refused.
  bool Store(int32_t f) {
    // What is typed lives on the screen alone until this point, so a field must be stored before
    // the cursor moves on, or its text never reaches the record.
    const SchFormField& fld = Field(f);
    std::string text, valid;
    ReadField(fld.InputRow, fld.InputCol, fld.Length, text, fld.Type, valid);
    if (valid != "Y") {
      MyBeep();
      return false;
    }
    if (fld.Role == SchFieldRole::Visitor || fld.Role == SchFieldRole::Home) {
      const std::string name = Upper(Trim(text));
      // A blank team name is accepted, which is how a slot is cleared or left unused.
      if (!name.empty()) {
        if (!plat::FileExists(layout_.TeamFolder + name + ".DAT")) return Refuse(" There is no team file " + name + ".DAT. ");
        // The other team of the slot, as stored.
        const int32_t otherCol = fld.Role == SchFieldRole::Visitor ? fld.RecordCol + 8 : fld.RecordCol - 8;
        const std::string other = Upper(Trim(buffer_.substr(static_cast<size_t>(otherCol - 1), 8)));
        if (other == name) return Refuse(" A team cannot play itself: " + name + " AT " + name + " ");
      }
    }
    // Padding to the full length keeps the replacement the same size as what it replaces; a
    // shorter text would shift the fields behind it in the record.
    text.resize(static_cast<size_t>(fld.Length), ' ');
    buffer_.replace(static_cast<size_t>(fld.RecordCol - 1), static_cast<size_t>(fld.Length), text);
    return true;
  }

 private:
  bool Refuse(const std::string& why) const {
    MyBeep();
    int32_t key = 0;
    PopMsg(layout_.FormBottom + 2, layout_.FormLeft, why, Colors.AttrPopup, 2, key);
    return false;
  }

  const SchEditorLayout& layout_;
  std::string& buffer_;
};

}  // namespace

// Edits a copy of the record and writes it back when the form closes. Close, Accept and ESC all go
// through finish, so there is no way out that discards fields already stored. Record number 0
// appends a blank record and returns its number in recordNo; a number out of range just beeps.
void EditSchRecord(const SchEditorLayout& layout, const std::string& file, int32_t& recordNo,
                   ScheduleFileImage& image) {
  con::SetColor(ColorAttr(Colors.DimFg, Colors.DimBg));
  const int32_t records = static_cast<int32_t>(image.Records.size());
  if (recordNo > records || recordNo < 0) {
    MyBeep();
    return;
  }
  if (recordNo == 0) {
    // The blank record joins the image before the form opens, so finish can treat new and existing
    // records alike.
    image.Records.push_back(std::string(static_cast<size_t>(layout.RecordLength), ' '));
    recordNo = records + 1;
  }
  std::string buffer = image.Records[static_cast<size_t>(recordNo - 1)];
  buffer.resize(static_cast<size_t>(layout.RecordLength), ' ');
  RecordForm form(layout, buffer);
  form.Draw();

  // Puts the copy into the image before saving. If the write fails, SaveImage reloads the image
  // from the file, and the edit, or the new record, is gone from the list as well.
  auto finish = [&] {
    image.Records[static_cast<size_t>(recordNo - 1)] = buffer;
    SaveImage(file, image);
    con::SetColor(ColorAttr(Colors.WindowFg, Colors.WindowBg));
    con::SetCursorVisible(false);
  };

  int32_t current = form.Neighbour(0, 1, false);
  bool insert = false;
  int32_t cursor = form.Field(current).InputCol;
  auto place = [&] {
    con::SetCursor(form.Field(current).InputRow, cursor);
    // The cursor's size shows whether typing inserts or overwrites.
    con::SetCursorSize(insert ? 50 : 100);
    con::SetCursorVisible(true);
  };
  con::SetColor(ColorAttr(Colors.InputFg, Colors.InputBg));
  place();
  // Leaves the current field forward or backward; false when the field was refused (the
  // cursor then goes back to its start).
  auto leave = [&](int32_t step, bool otherRow) {
    if (!form.Store(current)) {
      cursor = form.Field(current).InputCol;
      place();
      return false;
    }
    current = form.Neighbour(current, step, otherRow);
    cursor = form.Field(current).InputCol;
    place();
    return true;
  };

  for (;;) {
    const plat::KeyEvent ev = NextInput();
    const SchFormField& fld = form.Field(current);
    const int32_t start = fld.InputCol, end = fld.InputCol + fld.Length;  // end: the column after
    if (ev.kind == plat::KeyEvent::Mouse) {
      const int32_t ch = ClickedChar(ev);
      if (ch == CloseGlyph) {
        // Closes without storing the current field: text typed there since the cursor entered it
        // is dropped, while fields stored earlier are saved. This is also the way out while a
        // field is being refused.
        finish();
        return;
      }
      int32_t clicked = 0;
      // Finds the input field under the click. Accept skips the search because it stores the
      // current field and closes.
      for (int32_t f = 1; f <= form.Count() && ch != AcceptGlyph; ++f) {
        const SchFormField& c = form.Field(f);
        if (form.HasInput(f) && ev.row == c.InputRow && ev.col >= c.InputCol && ev.col < c.InputCol + c.Length) clicked = f;
      }
      if (ch == AcceptGlyph) {
        if (!form.Store(current)) continue;
        finish();
        return;
      }
      if (clicked == 0) {
        MyBeep();
        continue;
      }
      // The field being left is checked before the cursor goes to the clicked one, just as with
      // the keys.
      if (!form.Store(current)) {
        cursor = start;
        place();
        continue;
      }
      current = clicked;
      cursor = ev.col;
      place();
      continue;
    }
    int32_t key = KeyOf(ev);
    // Letters are stored in capitals, whatever the keyboard state.
    if (key >= 'a' && key <= 'z') key = key - 'a' + 'A';
    switch (key) {
      case KeyEsc:
        if (!form.Store(current)) {
          cursor = start;
          place();
          break;
        }
        finish();
        return;
      case KeyEnter:
        // Enter goes to the next row, so it steps from slot to slot, while Tab visits each field
        // in turn.
        leave(1, true);
        break;
      case KeyTab:
      case KeyDown:
        leave(1, false);
        break;
      case KeyShiftTab:
      case KeyUp:
        leave(-1, false);
        break;
      case KeyDel: {
        std::string text, valid;
        ReadField(fld.InputRow, start, fld.Length, text, fld.Type, valid);
        const size_t at = static_cast<size_t>(cursor - start);
        // Closes the gap by moving the rest of the field left, then adds a blank so that the last
        // cell is overwritten on screen.
        if (at < text.size()) {
          text.erase(at, 1);
          text += ' ';
          QPrint(fld.InputRow, start, text, Colors.AttrInput);
        }
        break;
      }
      case KeyIns:
        insert = !insert;
        place();
        break;
      case KeyLeft:
        if (cursor > 1) --cursor;
        if (cursor < start) {
          leave(-1, false);
        } else {
          place();
        }
        break;
      case KeyRight:
        if (cursor < 80) ++cursor;
        // Stepping past the last cell counts as leaving the field, so the text is checked and
        // stored there too.
        if (cursor == end) {
          leave(1, false);
        } else {
          place();
        }
        break;
      case KeyBackspace:
        QPrint(fld.InputRow, cursor, " ", Colors.AttrInput);
        --cursor;
        if (cursor < start) {
          leave(-1, false);
        } else {
          place();
        }
        break;
      default:
        if (key >= 32 && key <= 127) {
          const std::string typed(1, static_cast<char>(key));
          if (insert) {
            std::string text, valid;
            ReadField(fld.InputRow, start, fld.Length, text, fld.Type, valid);
            const size_t at = static_cast<size_t>(cursor - start);
            text.insert(at, typed);
            // Inserting pushes the rest of the field right; cutting back to the field's length
            // drops the character that no longer fits, so the neighbouring field is not
            // overwritten.
            text.resize(static_cast<size_t>(fld.Length));
            QPrint(fld.InputRow, start, text, Colors.AttrInput);
          } else {
            QPrint(fld.InputRow, cursor, typed, Colors.AttrInput);
          }
          ++cursor;
          // Filling the last cell moves on by itself, so a full eight-character date or name needs
          // no Tab.
          if (cursor == end) {
            leave(1, false);
          } else {
            place();
          }
        } else {
          MyBeep();
        }
        break;
    }
  }
}
