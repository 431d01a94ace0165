// The text-file viewer (paging, scrolling, markers, the key bar, print and save as), list-name
// loading by wildcard on a temporary folder, and the small file and program helpers.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/settings.h"
#include "common/truth.h"
#include "platform/files.h"
#include "platform/input.h"
#include "platform/platform.h"
#include "toolkit/viewer.h"
#include "toolkit_support.h"

namespace {

namespace fs = std::filesystem;
using plat::headless::PushClick;
using plat::headless::PushKey;
using plat::headless::PushText;

// Gives each test a new, empty current folder, so the tests can use bare file names and leave
// nothing behind.
class ViewerTest : public ToolkitTest {
 protected:
  // This override replaces the base version, so it has to call it to reset the toolkit state as
  // well.
  void SetUp() override {
    ToolkitTest::SetUp();
    // mkdtemp writes the final name over the X's, so this must be a writable array and not a
    // pointer to a literal.
    char tmpl[] = "/tmp/corvantis-viewer-XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    root_ = tmpl;
    // Must be read before the next line changes the folder, or TearDown could not go back.
    old_ = fs::current_path();
    fs::current_path(root_);
  }
  void TearDown() override {
    fs::current_path(old_);
    fs::remove_all(root_);
  }
  // A file of n lines "Line 1" .. "Line n".
  static void Numbered(const std::string& name, int n) {
    // Row strips only blanks, so the "\r" of these line ends must not reach the screen as a
    // character of its own.
    std::ofstream out(name);
    for (int i = 1; i <= n; ++i) out << "Line " << i << "\r\n";
  }
  static void Touch(const std::string& path) { std::ofstream(path) << "x\n"; }
  // Trailing blanks are cut so that a test can compare with the bare text; an empty row gives "".
  static std::string Row(int row) { return RTrimmed(Cells(row, 1, 80)); }
  static std::string RTrimmed(std::string s) {
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
  }
  // Finds text anywhere in a log line, not just at its start.
  static bool Logged(const std::string& text) {
    for (const std::string& line : plat::headless::Log())
      if (line.find(text) != std::string::npos) return true;
    return false;
  }
  fs::path root_, old_;
};

TEST_F(ViewerTest, PagesThroughAShortFileToItsEnd) {
  Numbered("REPORT.PRN", 30);
  // Keys are queued before the call because ListFile returns only once it has read the closing
  // Esc. What it drew stays on the console for the checks.
  PushKey(KeyPgDn);
  PushKey(KeyEsc);
  ListFile("REPORT.PRN");
  EXPECT_EQ(Row(1), "Line 25");
  EXPECT_EQ(Row(6), "Line 30");
  EXPECT_EQ(Row(7), "<End of File>");
  EXPECT_EQ(At(7, 80), Colors.AttrWindow);
  EXPECT_EQ(Row(8), "");
  EXPECT_EQ(At(24, 1), Colors.AttrDim);
  EXPECT_EQ(Beeps(), 0);

  struct Case {
    const char* name;
    std::vector<int> keys;
    std::string row1, row24;
    int beeps;
  };
  const Case cases[] = {
      {"first page", {}, "Line 1", "Line 24", 0},
      {"a further PgDn beeps", {KeyPgDn, KeyPgDn}, "Line 25", "", 1},
      {"PgUp at the top beeps", {KeyPgUp}, "Line 1", "Line 24", 1},
      {"PgDn then PgUp", {KeyPgDn, KeyPgUp}, "Line 1", "Line 24", 0},
      {"down and up by a line", {KeyDown, KeyDown, KeyUp}, "Line 2", "Line 25", 0},
      {"up at the top beeps", {KeyUp}, "Line 1", "Line 24", 1},
      {"bottom then top", {'b', 'T'}, "Line 1", "Line 24", 0},
      {"bottom puts the last line on row 24", {'B'}, "Line 7", "Line 30", 0},
  };
  for (const Case& c : cases) {
    // The log gathers over calls; without clearing it, a case would also count the beeps of those
    // before it.
    plat::headless::Log().clear();
    for (int k : c.keys) PushKey(k);
    PushKey(KeyEsc);
    ListFile("REPORT.PRN");
    EXPECT_EQ(Row(1), c.row1) << c.name;
    EXPECT_EQ(Row(24), c.row24) << c.name;
    EXPECT_EQ(Beeps(), c.beeps) << c.name;
  }
}

TEST_F(ViewerTest, BottomOfALongFileAndTheKeyBar) {
  Numbered("LONG.TXT", 100);
  PushText("B");
  PushKey(KeyEsc);
  ListFile("LONG.TXT");
  EXPECT_EQ(Row(1), "Line 77");
  EXPECT_EQ(Row(24), "Line 100");
  const std::string bar = Cells(25, 1, 80);
  // bar counts from 0 and the screen from 1: position 10 in bar is column 11.
  EXPECT_EQ(bar.substr(0, 4), "[\xfe]:");
  EXPECT_EQ(bar.substr(10, 5), "[" + Glyph.PtrUp + " " + Glyph.PtrDown + "]");
  EXPECT_EQ(bar.substr(27, 5), "[" + Glyph.PtrLeft + " " + Glyph.PtrRight + "]");
  EXPECT_EQ(bar.substr(33, 5), "[" + Glyph.ArrowUp + " " + Glyph.ArrowDown + "]");
  // A hex escape takes in every hex digit that follows. "L" is none, so "\xc3" ends there; a file
  // name starting with A to F would need the literal split in two.
  EXPECT_NE(bar.find("[S]aveAs \xc3LONG.TXT"), std::string::npos);
  EXPECT_EQ(At(25, 1), 112);
  EXPECT_EQ(At(25, 80), 112);
}

TEST_F(ViewerTest, MarkedLinesAndSideways) {
  std::string wide;
  for (int i = 0; i < 300; ++i) wide.push_back(static_cast<char>('0' + i % 10));
  {
    // The block closes the stream, so the whole file is on disk before the viewer reads it.
    std::ofstream out("MARKS.TXT");
    out << "~Team Batting\n\fsecond page\nplain\n" << wide << "\n";
  }
  PushKey(KeyEsc);
  ListFile("MARKS.TXT");
  // The leading "~" is not shown but gives the line its own colour. The line with the form feed
  // appears as "<New Page>" in place of its text.
  EXPECT_EQ(Row(1), "Team Batting");
  EXPECT_EQ(At(1, 1), Colors.AttrInput);
  EXPECT_EQ(Row(2), "<New Page>");
  EXPECT_EQ(At(2, 1), Colors.AttrWindow);
  EXPECT_EQ(Row(3), "plain");
  EXPECT_EQ(At(3, 1), Colors.AttrDim);

  // Right steps by ten and stops before the offset reaches 130 on 80 columns.
  for (int i = 0; i < 15; ++i) PushKey(KeyRight);
  PushKey(KeyEsc);
  ListFile("MARKS.TXT");
  // Twelve of the fifteen presses count, 12 * 10 = 120; the other three leave the offset there.
  // "plain" is only five characters long, so its row is empty at this offset.
  EXPECT_EQ(Cells(4, 1, 10), wide.substr(120, 10));
  EXPECT_EQ(Cells(4, 1, 80), wide.substr(120, 80));
  EXPECT_EQ(Row(3), "");
  PushKey(KeyRight);
  PushKey(KeyLeft);
  PushKey(KeyLeft);
  PushKey(KeyEsc);
  ListFile("MARKS.TXT");
  EXPECT_EQ(Cells(4, 1, 10), wide.substr(0, 10));
}

TEST_F(ViewerTest, ClicksOnTheKeyBarScrollAndClose) {
  Numbered("REPORT.PRN", 60);
  PushKey(KeyEsc);
  ListFile("REPORT.PRN");
  // A first run draws the bar so that the click columns can be looked up in it. find counts from 0
  // and columns from 1, hence the + 1.
  const std::string bar = Cells(25, 1, 80);
  const int pageDown = static_cast<int>(bar.find(Glyph.PtrDown)) + 1;
  const int lineDown = static_cast<int>(bar.find(Glyph.ArrowDown)) + 1;
  const int accept = static_cast<int>(bar.find('\xfe')) + 1;
  // A press on the page-down pointer pages once; the next event (here a key) stops the repeat.
  PushClick(25, pageDown);
  PushClick(25, lineDown);
  PushText("x");
  PushClick(25, accept);
  ListFile("REPORT.PRN");
  // One page and one line down: 1 + 24 + 1 = 26. A click that repeated would end further on.
  EXPECT_EQ(Row(1), "Line 26");
}

TEST_F(ViewerTest, FileOverTheLimitIsCut) {
  {
    std::ofstream out("HUGE.LOG");
    for (int i = 0; i < ViewerBlockLines * ViewerMaxBlocks + 5; ++i) out << "x\n";
  }
  PushText("B");
  // "B" leaves the last kept line on row 24; one step down moves it to row 23 and brings the
  // notice into view.
  PushKey(KeyDown);
  PushKey(KeyEsc);
  ListFile("HUGE.LOG");
  EXPECT_EQ(Row(23), "x");
  EXPECT_EQ(Row(24), "<File Size Limit Exceeded>");
}

TEST_F(ViewerTest, MissingFileSaysSoAtTheCursor) {
  con::SetCursor(3, 1);
  // No key is queued, so this also checks that a missing file returns without waiting for one.
  ListFile("NOSUCH.TXT");
  EXPECT_EQ(Row(3), "NOSUCH.TXT not found in the current directory.");
  EXPECT_EQ(con::CursorRow(), 4);
  EXPECT_EQ(con::CursorCol(), 1);
}

TEST_F(ViewerTest, AnOutsideProgramThatCannotStartIsNamedForThreeSeconds) {
  struct Case {
    std::vector<std::string> argv;
    bool starts;
  } cases[] = {{{"sh", "-c", "true"}, true}, {{"nosuchprog", "A.TXT"}, false}, {{}, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.argv.empty() ? std::string("none") : c.argv[0]);
    PushText("x");  // a key typed meanwhile stays for the screen it was meant for
    uint64_t before = plat::NowMs();
    // The two helpers report success differently: this one gives 0, StartOutsideProgram gives
    // true.
    EXPECT_EQ(RunOutsideProgram(c.argv) == 0, c.starts);
    EXPECT_EQ(plat::NowMs() - before, c.starts ? 0u : 3000u);
    before = plat::NowMs();
    EXPECT_EQ(StartOutsideProgram(c.argv), c.starts);
    EXPECT_EQ(plat::NowMs() - before, c.starts ? 0u : 3000u);
    // The typed "x" must outlast both calls, so the failure message has to wait by time and may
    // not read a key.
    EXPECT_TRUE(plat::EventPending());
    // Empties the queue, or the next case would start with this key still in it.
    plat::FlushEvents();
  }
}

TEST_F(ViewerTest, PrintAndSaveAs) {
  Numbered("A.TXT", 3);
  Cfg.WordPadPath = "wordproc ";
  PushText("p");
  PushKey(KeyEsc);
  ListFile("A.TXT");
  EXPECT_TRUE(Logged("run: wordproc "));
  EXPECT_TRUE(Logged("A.TXT"));

  struct Case {
    const char* name;
    std::string typed;
    int endKey;
    const char* copy;
    bool made;
  };
  const Case cases[] = {
      {"a new name is saved", "COPY.TXT", KeyEnter, "COPY.TXT", true},
      {"ESC cancels", "OTHER.TXT", KeyEsc, "OTHER.TXT", false},
      {"the same name is no copy", "a.txt", KeyEnter, "A.TXT", true},
  };
  for (const Case& c : cases) {
    // "s" opens the name prompt, endKey ends it and the last Esc closes the viewer. The cancelled
    // case therefore needs two Escs.
    PushText("s");
    PushText(c.typed);
    PushKey(c.endKey);
    PushKey(KeyEsc);
    ListFile("A.TXT");
    EXPECT_EQ(fs::exists(c.copy), c.made) << c.name;
  }
  EXPECT_EQ(plat::ReadTextLines("COPY.TXT"), plat::ReadTextLines("A.TXT"));
  // After the attempt to save the file under its own name, all three lines must still be there.
  EXPECT_EQ(plat::ReadTextLines("A.TXT")->size(), 3u);
}

TEST_F(ViewerTest, LoadFileNamesByWildcard) {
  fs::create_directory("OUT");
  for (const char* name : {"OUT/game.txt", "OUT/BOX.TXT", "OUT/README", "OUT/NOTES.MD", "OUT/STATS.PRN", "doc.rtf"})
    Touch(name);
  struct Case {
    const char* name;
    std::vector<std::string> masks;
    std::vector<std::string> names;
  };
  const Case cases[] = {
      {"one mask, names upper-cased", {"OUT\\*.TXT"}, {"BOX.TXT", "GAME.TXT"}},
      {"masks collect into one list", {"OUT\\*.PRN", "OUT\\*.TXT", "*.RTF"}, {"STATS.PRN", "BOX.TXT", "GAME.TXT", "DOC.RTF"}},
      {"a mask ending \". \" leaves out three-letter extensions", {"OUT\\*. "}, {"NOTES.MD", "README"}},
      {"no match", {"OUT\\*.DOC"}, {}},
      {"no such folder", {"NOWHERE\\*.TXT"}, {}},
  };
  for (const Case& c : cases) {
    // Names start at index 1, so two elements have room for just one name and longer results must
    // enlarge the list.
    std::vector<std::string> list(2);  // grows as names arrive
    // Carried from mask to mask: each call adds its names behind the first count entries, so it
    // must start at 0.
    int32_t count = 0;
    for (const std::string& mask : c.masks) LoadFileNames(mask, list, 100, count);
    // Stops the test on a wrong count, before the loop below uses it to index list.
    ASSERT_EQ(count, static_cast<int32_t>(c.names.size())) << c.name;
    for (size_t i = 0; i < c.names.size(); ++i) EXPECT_EQ(list[i + 1], c.names[i]) << c.name;
  }
  // Past the limit: the alert box, and the count stays at the limit.
  std::vector<std::string> list(10);
  // A count of 1 treats list[1] as taken, so the first match goes to list[2] and a limit of 3
  // leaves room for two of the five files.
  int32_t count = 1;
  // Closes the alert box; it has to be queued beforehand because the call waits for it.
  PushKey(KeyEnter);
  LoadFileNames("OUT\\*.*", list, 3, count);
  EXPECT_EQ(count, 3);
  EXPECT_EQ(list[2], "BOX.TXT");
  // NOTES.MD comes ahead of GAME.TXT here, which agrees with the byte order of the names on disk:
  // game.txt is stored in small letters, and those sort after capitals.
  EXPECT_EQ(list[3], "NOTES.MD");
}

TEST_F(ViewerTest, FileAndProgramHelpers) {
  fs::create_directory("OUT");
  Touch("OUT/OLD.TXT");
  Touch("KEEP.TXT");
  Cfg.WritePath = "OUT\\";
  // Removes OUT/OLD.TXT although the case differs.
  KillFile("old.txt");
  KillFile("KEEP.TXT");  // only WritePath is searched
  // A file that does not exist is passed over without an error.
  KillFile("NONE.TXT");
  EXPECT_FALSE(fs::exists("OUT/OLD.TXT"));
  EXPECT_TRUE(fs::exists("KEEP.TXT"));

  EXPECT_EQ(QuoteFix("O'Neil, 'Tip'"), "O\"Neil, \"Tip\"");
  EXPECT_EQ(QuoteFix("Ruth, Babe"), "Ruth, Babe");

  struct Split {
    std::string line;
    std::vector<std::string> words;
  };
  const Split splits[] = {
      {"EDIT  file.txt ", {"EDIT", "file.txt"}},
      {"\"my editor\" \"a b.txt\" c", {"my editor", "a b.txt", "c"}},
      {"; rm -rf x", {";", "rm", "-rf", "x"}},  // words only, never a shell
      {"   ", {}},
  };
  for (const Split& s : splits) EXPECT_EQ(SplitCommandLine(s.line), s.words) << s.line;

  // RunProgram gives 0 when the program does not start, the reverse of RunOutsideProgram.
  EXPECT_NE(RunProgram("sh -c true", 1), 0);
  EXPECT_TRUE(Logged("start: sh -c true"));
  EXPECT_EQ(RunProgram("no-such-program-here now", 1), 0);
  EXPECT_EQ(RunProgram("", 1), 0);

  Cfg.WordPadPath = "";
  // The file name stays one argument, blank included, so it needs no quoting.
  EXPECT_EQ(WordProcessorArgv("my file.rtf"), (std::vector<std::string>{"xdg-open", "my file.rtf"}));
  Cfg.WordPadPath = "SH -X ";
  // The program word comes back in small letters, while the option keeps its capital.
  EXPECT_EQ(WordProcessorArgv("f"), (std::vector<std::string>{"sh", "-X", "f"}));
}

TEST_F(ViewerTest, BrowseFolderAndFolderList) {
  Flow.HomeDir = "/home/league";
  SetBrowseFolder();
  // HomeDir supplies the folder here, upper-cased and closed with a backslash; once DataPath is
  // set below, it takes precedence.
  EXPECT_EQ(Browse.BrowseDir, "/HOME/LEAGUE\\");
  Cfg.DataPath = "TEAMS\\";
  SetBrowseFolder();
  EXPECT_EQ(Browse.BrowseDir, "TEAMS\\");
  ListFolders();
  // No TEAMS folder exists on disk yet, so the list is just the way up and the browse folder
  // itself.
  EXPECT_EQ(Browse.PickCount, 2);
  EXPECT_EQ(Browse.PickList[1], "..");
  EXPECT_EQ(Browse.PickList[2], "TEAMS\\");
  Flow.HomeDir = "/";
  ListFolders();
  // The root has no folder above it, so ".." drops out, and the entry left over from the longer
  // list must be blanked.
  EXPECT_EQ(Browse.PickCount, 1);
  EXPECT_EQ(Browse.PickList[1], "TEAMS\\");
  EXPECT_EQ(Browse.PickList[2], "");

  // The browse folder's sub-folders follow, upper-cased and sorted, behind a tree branch;
  // files are not listed. The folder is found whatever the case of its name.
  fs::create_directories("teams/old");
  fs::create_directories("teams/Archive");
  Touch("teams/A.DAT");
  ListFolders();
  const std::string branch{static_cast<char>(192), static_cast<char>(196), ' '};
  // HomeDir is still "/", so the count is the browse folder plus its two sub-folders.
  ASSERT_EQ(Browse.PickCount, 3);
  EXPECT_EQ(Browse.PickList[2], branch + "ARCHIVE");
  EXPECT_EQ(Browse.PickList[3], branch + "OLD");
}

}  // namespace
