// List pickers through the headless console: paging, skipped and header entries, the click
// mapping, the end keys, resuming a list, print and dump keys, the player-list twin and the
// roster grid.
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "common/settings.h"
#include "common/truth.h"
#include "platform/files.h"
#include "toolkit/pickers.h"
#include "toolkit/viewer.h"
#include "toolkit/windows.h"
#include "toolkit_support.h"

namespace {

namespace fs = std::filesystem;
using plat::headless::PushClick;
using plat::headless::PushKey;
using plat::headless::PushText;

constexpr int Normal = 23, High = 112;

// A list "E01".."Enn" (entry 0 unused), with markers put in front of some entries.
std::vector<std::string> Numbered(int n) {
  std::vector<std::string> items(1);
  for (int i = 1; i <= n; ++i) items.push_back((i < 10 ? "E0" : "E") + std::to_string(i));
  return items;
}

// One call of PickFrList and what it wrote back.
struct Pick {
  int32_t index = -1, key = 0, mouse = 0;
  std::string keyText;
};

class PickerTest : public ToolkitTest {
 protected:
  void SetUp() override {
    ToolkitTest::SetUp();
    ResetPickers();
    char tmpl[] = "/tmp/corvantis-pickers-XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    root_ = tmpl;
    old_ = fs::current_path();
    fs::current_path(root_);
  }
  void TearDown() override {
    fs::current_path(old_);
    fs::remove_all(root_);
  }
  // The list in a window rows 1..12, columns 1..26: two columns of ten entries, width 10; the
  // slots lie at columns 3 and 15 from row 2.
  Pick Run(const std::vector<std::string>& items, int count, int32_t mode = 0, const std::string& dump = "",
           int rows = 10, int cols = 2) {
    Pick p;
    p.key = mode;
    PickFrList(items, count, rows, cols, 10, 1, 1, 12, 26, Normal, High, p.index, p.key, dump, p.mouse, p.keyText);
    return p;
  }
  static std::string Slot(int row, int col) { return Cells(row, col, 10); }
  fs::path root_, old_;
};

TEST_F(PickerTest, PagesColumnByColumnAndStopsAtTheEnd) {
  const auto items = Numbered(25);
  PushKey(KeyPgDn);
  PushKey(KeyEsc);
  Pick p = Run(items, 25);
  EXPECT_EQ(p.index, 0);
  EXPECT_EQ(p.key, KeyEsc);
  // Page 2: entries 21-25 in the left column, blanks in the other fifteen slots.
  EXPECT_EQ(Slot(2, 3), "E21       ");
  EXPECT_EQ(Slot(6, 3), "E25       ");
  EXPECT_EQ(Slot(7, 3), std::string(10, ' '));
  EXPECT_EQ(Slot(2, 15), std::string(10, ' '));
  EXPECT_EQ(At(2, 3), High);

  // A further PgDn does nothing; PgUp goes back to page 1 with the highlight on entry 1.
  PushKey(KeyDown);
  PushKey(KeyPgDn);
  PushKey(KeyEsc);
  p = Run(items, 25, PickResume);
  EXPECT_EQ(Slot(2, 3), "E21       ");
  EXPECT_EQ(At(3, 3), High);
  PushKey(KeyPgUp);
  PushKey(KeyEsc);
  p = Run(items, 25, PickResume);
  EXPECT_EQ(Slot(2, 3), "E01       ");
  EXPECT_EQ(Slot(11, 3), "E10       ");
  EXPECT_EQ(Slot(2, 15), "E11       ");
  EXPECT_EQ(Slot(11, 15), "E20       ");
  EXPECT_EQ(At(2, 3), High);
  EXPECT_EQ(At(3, 3), Normal);
  PushKey(KeyEnter);
  EXPECT_EQ(Run(items, 25, PickResume).index, 1);
}

TEST_F(PickerTest, PageThatEndsTheListExactlyHasNoBlankPageAfterIt) {
  const auto items = Numbered(20);
  PushKey(KeyPgDn);
  PushKey(KeyEnter);
  EXPECT_EQ(Run(items, 20).index, 1);
  EXPECT_EQ(Slot(2, 3), "E01       ");
}

TEST_F(PickerTest, KeysMoveTheHighlightAndEndThePicker) {
  const auto items = Numbered(25);
  struct Case {
    const char* name;
    std::vector<int> keys;
    int index, key;
  };
  const Case cases[] = {
      {"Enter on the first entry", {KeyEnter}, 1, KeyEnter},
      {"down twice", {KeyDown, KeyDown, KeyEnter}, 3, KeyEnter},
      {"up at the top stays", {KeyUp, KeyEnter}, 1, KeyEnter},
      {"right goes to the next column", {KeyDown, KeyRight, KeyEnter}, 12, KeyEnter},
      {"right then left", {KeyRight, KeyLeft, KeyEnter}, 1, KeyEnter},
      {"right past the drawn entries stays", {KeyPgDn, KeyRight, KeyEnter}, 21, KeyEnter},
      {"down stops at the last drawn entry", {KeyPgDn, KeyDown, KeyDown, KeyDown, KeyDown, KeyDown, KeyDown, KeyEnter}, 25, KeyEnter},
      {"Del chooses", {KeyDown, KeyDel}, 2, KeyDel},
      {"v chooses, key as typed", {'v'}, 1, 'v'},
      {"E chooses", {'E'}, 1, 'E'},
      {"A chooses", {KeyDown, 'A'}, 2, 'A'},
      {"N leaves", {'N'}, 0, 'N'},
      {"q leaves", {'q'}, 0, 'q'},
      {"F3 leaves", {KeyF3}, 0, KeyF3},
      {"F10 leaves", {KeyF10}, 0, KeyF10},
      {"F4 leaves", {KeyF4}, 0, KeyF4},
      {"other keys are ignored", {'x', KeyHome, KeyEnter}, 1, KeyEnter},
  };
  for (const Case& c : cases) {
    for (int k : c.keys) PushKey(k);
    Pick p = Run(items, 25);
    EXPECT_EQ(p.index, c.index) << c.name;
    EXPECT_EQ(p.key, c.key) << c.name;
    EXPECT_EQ(p.mouse, FalseVal) << c.name;
  }
}

TEST_F(PickerTest, SkippedEntriesAndSeparatorsArePassedOver) {
  std::vector<std::string> items = {"", "%skip", "two", "%also", std::string(10, '\xc4'), "five"};
  // The fresh highlight starts on entry 2; the skipped entry shows without its marker.
  PushKey(KeyEsc);
  Run(items, 5, 0, "", 5, 1);
  EXPECT_EQ(Slot(2, 3), "skip      ");
  EXPECT_EQ(At(2, 3), Colors.AttrSkip);
  EXPECT_EQ(At(3, 3), High);

  struct Case {
    const char* name;
    std::vector<int> keys;
    int index;
  };
  const Case cases[] = {
      {"up over entry 1 wraps to the last drawn entry", {KeyUp, KeyEnter}, 5},
      {"down over a skipped entry and a separator", {KeyDown, KeyEnter}, 5},
      {"down then up comes back", {KeyDown, KeyUp, KeyEnter}, 2},
  };
  for (const Case& c : cases) {
    for (int k : c.keys) PushKey(k);
    EXPECT_EQ(Run(items, 5, 0, "", 5, 1).index, c.index) << c.name;
  }
  // A click on a skipped entry moves on downward.
  PushClick(5, 5);
  PushKey(KeyEnter);
  EXPECT_EQ(Run(items, 5, 0, "", 5, 1).index, 5);
  // A list of nothing but skipped entries does not hang.
  const std::vector<std::string> dim = {"", "%a", "%b"};
  PushKey(KeyDown);
  PushKey(KeyUp);
  PushKey(KeyEsc);
  EXPECT_EQ(Run(dim, 2, 0, "", 5, 1).index, 0);
}

TEST_F(PickerTest, ClicksMapToSlotsAndKeys) {
  DispWindow(1, 1, 12, 26, 31, "", "[P]rint", 0, 0, 2);
  const auto items = Numbered(30);
  // A double click on entry 7 of page 2 chooses entry 27.
  PushKey(KeyPgDn);
  PushClick(8, 5, 1, true);
  Pick p = Run(items, 30);
  EXPECT_EQ(p.index, 27);
  EXPECT_EQ(p.key, KeyEnter);
  EXPECT_EQ(p.mouse, TrueVal);

  // A single click only moves the highlight.
  PushClick(4, 17);
  PushKey(KeyEsc);
  p = Run(items, 30);
  EXPECT_EQ(p.index, 0);
  EXPECT_EQ(At(4, 15), High);
  EXPECT_EQ(At(2, 3), Normal);

  const int accept = static_cast<int>(con::RowBytes(1).find('\xfe')) + 1;
  const int close = static_cast<int>(con::RowBytes(1).find('\xf9')) + 1;
  const int print = static_cast<int>(con::RowBytes(12).find('P')) + 1;
  struct Case {
    const char* name;
    int row, col;
    int index, key;
    std::string keyText;
  };
  const Case cases[] = {
      {"the close glyph is ESC", 1, close, 0, KeyEsc, "\xf9"},
      {"the accept glyph is Enter on the highlighted entry", 1, accept, 1, KeyEnter, "\xfe"},
      {"outside the window is ESC", 20, 40, 0, KeyEsc, " "},
      {"a plain frame cell is ESC", 5, 1, 0, KeyEsc, "\xb3"},
  };
  for (const Case& c : cases) {
    PushClick(c.row, c.col);
    p = Run(items, 30);
    EXPECT_EQ(p.index, c.index) << c.name;
    EXPECT_EQ(p.key, c.key) << c.name;
    EXPECT_EQ(p.mouse, TrueVal) << c.name;
    EXPECT_EQ(p.keyText, c.keyText) << c.name;
  }

  // The page pointers on the frame page the list.
  QPrint(6, 26, Glyph.PtrDown, 31);
  QPrint(7, 26, Glyph.PtrUp, 31);
  PushClick(6, 26);
  PushKey(KeyEnter);
  EXPECT_EQ(Run(items, 30).index, 21);
  PushClick(6, 26);
  PushClick(7, 26);
  PushKey(KeyDown);
  PushKey(KeyEnter);
  EXPECT_EQ(Run(items, 30).index, 2);

  // "P" in the footer prints the list and keeps the picker open.
  Cfg.WordPadPath = "wordproc ";
  PushClick(12, print);
  PushKey(KeyEsc);
  p = Run(items, 30);
  EXPECT_EQ(p.key, KeyEsc);
  EXPECT_TRUE(fs::exists("~LIST.TMP"));
  bool launched = false;
  for (const std::string& line : plat::headless::Log())
    if (line.find("run: wordproc") != std::string::npos && line.find("~LIST.TMP") != std::string::npos) launched = true;
  EXPECT_TRUE(launched);
}

TEST_F(PickerTest, EmptyListDrawsBlanksAndChoosesNothing) {
  const std::vector<std::string> items(1);
  PushClick(5, 5);
  PushKey(KeyEnter);
  Pick p = Run(items, 0);
  EXPECT_EQ(p.index, 0);
  EXPECT_EQ(p.key, KeyEnter);
  EXPECT_EQ(Slot(2, 3), std::string(10, ' '));
  // A count larger than the caller's list shows only what the list holds.
  PushKey(KeyEnter);
  EXPECT_EQ(Run(std::vector<std::string>(), 3).index, 0);
  PushKey(KeyPgDn);
  PushKey(KeyEnter);
  EXPECT_EQ(Run(Numbered(3), 50).index, 1);
  EXPECT_EQ(Slot(5, 3), std::string(10, ' '));
}

TEST_F(PickerTest, DisplayModesShowHeadersWithoutAHighlight) {
  std::vector<std::string> items = Numbered(25);
  items[1] = "~Header";
  // -97 draws and returns at once, reading no key.
  Pick p = Run(items, 25, PickShow);
  EXPECT_EQ(p.index, 0);
  EXPECT_EQ(Slot(2, 3), "Header    ");
  EXPECT_EQ(At(2, 3), Colors.AttrWindow);
  EXPECT_EQ(At(3, 3), Normal);

  // -98 pages until ESC, still without a highlight.
  PushKey(KeyPgDn);
  PushKey(KeyEsc);
  p = Run(items, 25, PickBrowse);
  EXPECT_EQ(p.index, 0);
  EXPECT_EQ(Slot(2, 3), "E21       ");
  EXPECT_EQ(At(2, 3), Normal);

  // In the normal mode a header entry is shown as stored.
  PushKey(KeyEsc);
  Run(items, 25);
  EXPECT_EQ(Slot(2, 3), "~Header   ");
}

TEST_F(PickerTest, ResumeKeepsThePageAndHighlightWithoutRedrawing) {
  const auto items = Numbered(25);
  PushKey(KeyPgDn);
  PushKey(KeyDown);
  PushKey(KeyEnter);
  EXPECT_EQ(Run(items, 25).index, 22);
  QPrint(4, 3, "COVER", 7);
  PushKey(KeyDown);
  PushKey(KeyEnter);
  EXPECT_EQ(Run(items, 25, PickResume).index, 23);
  EXPECT_EQ(Cells(4, 3, 5), "COVER");
}

TEST_F(PickerTest, DumpKeyAppendsUnderTheGameHeader) {
  std::vector<std::string> items = {"", "~Heading   ", "Line two  "};
  fs::create_directory("OUT");
  Cfg.WritePath = "OUT\\";
  Sched.GamesPlayed = 4;
  LineScoreTextHook = [](int32_t team) { return std::string(team == 1 ? "Visitors  0 1 0   1  3  0" : "Home      2 0 x   2  5  1"); };
  // No dump name: "F" does nothing.
  PushText("f");
  PushKey(KeyEsc);
  Run(items, 2);
  EXPECT_TRUE(fs::is_empty("OUT"));
  // With a name the list is appended to it in WritePath, twice over two presses.
  PushText("fF");
  PushKey(KeyEsc);
  Run(items, 2, 0, "DUMP.TXT");
  LineScoreTextHook = nullptr;
  const auto lines = plat::ReadTextLines("OUT/DUMP.TXT");
  ASSERT_TRUE(lines.has_value());
  ASSERT_EQ(lines->size(), 18u);
  EXPECT_EQ((*lines)[0], " ");
  const std::string& stamp = (*lines)[1];
  ASSERT_EQ(stamp.size(), 19u + 3 + 2 + 25 + 11);
  EXPECT_EQ(stamp.substr(2, 1), "-");
  EXPECT_EQ(stamp.substr(19, 5), "  # 5");
  EXPECT_EQ(stamp.substr(24), std::string(35, '-') + " ");
  EXPECT_EQ((*lines)[3], std::string(18, ' ') + "R  H  E");  // its "E" over the last column
  EXPECT_EQ((*lines)[4], "Visitors  0 1 0   1  3  0");
  EXPECT_EQ((*lines)[5], "Home      2 0 x   2  5  1");
  EXPECT_EQ((*lines)[6], " ");
  EXPECT_EQ((*lines)[7], "Heading");
  EXPECT_EQ((*lines)[8], "Line two");
  EXPECT_EQ((*lines)[9], (*lines)[0]);
  EXPECT_EQ((*lines)[17], "Line two");
}

TEST_F(PickerTest, DumpHeaderCarriesTheScheduleDateAndSkipsAMissingLineScore) {
  std::vector<std::string> items = {"", "one"};
  Sched.SchDate = "04/12/26";
  ASSERT_TRUE(DumpList(items, 1, "LIST.TXT", FalseVal));
  ASSERT_TRUE(DumpList(items, 1, "LIST.TXT", FalseVal));  // written anew, not appended
  const auto lines = plat::ReadTextLines("LIST.TXT");
  ASSERT_TRUE(lines.has_value());
  ASSERT_EQ(lines->size(), 5u);
  EXPECT_EQ((*lines)[1].substr(24), std::string(25, '-') + " 04/12/26");
  EXPECT_EQ((*lines)[4], "one");
  EXPECT_FALSE(DumpList(items, 1, " ", TrueVal));
  EXPECT_FALSE(DumpList(items, 1, "", TrueVal));
}

TEST_F(PickerTest, PlayerPickerChoosesWithoutMarkers) {
  std::vector<PlayerPickEntry> players(1);
  for (int i = 1; i <= 12; ++i) players.push_back({"%Player " + std::to_string(i), static_cast<int16_t>(i + 9)});
  struct Case {
    const char* name;
    std::vector<int> keys;
    int32_t keep;
    int index;
  };
  const Case cases[] = {
      {"Enter on the first entry, shown as stored", {KeyEnter}, 0, 1},
      {"down and up move by one", {KeyDown, KeyDown, KeyUp, KeyEnter}, 0, 2},
      {"paging", {KeyPgDn, KeyDown, KeyEnter}, 0, 12},
      {"ESC leaves", {KeyEsc}, 0, 0},
      {"Del is not a choice here", {KeyDel, 'V', KeyEnter}, 0, 1},
      {"down once", {KeyDown, KeyEnter}, 0, 2},
      {"keep position: a fresh call stays on slot 2", {KeyDown, KeyEnter}, TrueVal, 3},
  };
  for (const Case& c : cases) {
    for (int k : c.keys) PushKey(k);
    int32_t index = -1, key = 0;
    PickFrPL(players, 12, 5, 2, 12, 1, 1, 7, 30, Normal, High, index, key, "", c.keep);
    EXPECT_EQ(index, c.index) << c.name;
  }
  EXPECT_EQ(Cells(2, 3, 9), "%Player 1");
  EXPECT_EQ(At(2, 3), Normal);
  EXPECT_EQ(At(4, 3), High);
}

TEST_F(PickerTest, PlayerPickerReportsItsOwnFailure) {
  std::vector<PlayerPickEntry> players(3, PlayerPickEntry{"Someone", 10});
  int32_t index = -1, key = 0;
  PushKey(KeyEnter);  // the key the report waits for
  PickFrPL(players, 9, 5, 1, 12, 1, 1, 7, 30, Normal, High, index, key, "", 0);
  EXPECT_EQ(index, 0);
  EXPECT_EQ(Cells(10, 30, 17), "ERROR: PickFrPL 9");
  // An empty list gives no choice on Enter.
  const std::vector<PlayerPickEntry> none(1);
  PushKey(KeyEnter);
  PickFrPL(none, 0, 5, 1, 12, 1, 1, 7, 30, Normal, High, index, key, "", 0);
  EXPECT_EQ(index, 0);
}

TEST_F(PickerTest, RosterGridKeepsTheNameColumnAndScrollsTheRest) {
  Pickers.RosterLines.assign(56, std::string());
  Pickers.RosterLines[1] = "~Batters      AB   H  HR  RBI  SB  CS  BB  SO  AVG";
  std::string stats;
  for (int i = 0; i < 120; ++i) stats.push_back(static_cast<char>('a' + i % 26));
  Pickers.RosterLines[2] = "Baker, Al     " + stats;
  Pickers.RosterLines[3] = "     " + std::string(9, ' ') + "     " + stats;
  Pickers.RosterLines[4] = "Cole, Ed      " + stats;
  RosterGrid(1, 3, 0, 10, 5, 2, 1, 14, 40);
  // The header loses its marker and keeps its place; its statistics part scrolls too.
  EXPECT_EQ(Cells(5, 2, 14), "Batters       ");
  EXPECT_EQ(At(5, 2), Colors.AttrWindow);
  EXPECT_EQ(Cells(6, 2, 14), "Baker, Al     ");
  EXPECT_EQ(Cells(6, 16, 26), "klmnopqrstuvwxyzabcdefghij");
  EXPECT_EQ(At(6, 16), Colors.AttrDim);
  // A part beginning with five blanks shows blank.
  EXPECT_EQ(Cells(7, 2, 14), std::string(14, ' '));
  EXPECT_EQ(Cells(8, 2, 9), "Cole, Ed ");
  // Scrolled down by one the body starts a line later.
  RosterGrid(1, 3, 1, 0, 5, 2, 1, 14, 40);
  EXPECT_EQ(Cells(8, 2, 8), std::string(8, ' '));
  EXPECT_EQ(Cells(7, 2, 9), "Cole, Ed ");
  EXPECT_EQ(Cells(7, 16, 3), "abc");
}

}  // namespace
