// The main menu's file viewer on a temporary home folder: the list and its order, viewing,
// opening documents, deleting with a confirmation and the protected files.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "common/display.h"
#include "common/settings.h"
#include "common/truth.h"
#include "platform/console.h"
#include "platform/platform.h"
#include "shell/file_viewer.h"
#include "shell/main_menu.h"
#include "toolkit/pickers.h"

namespace {

namespace fs = std::filesystem;
using plat::headless::PushKey;
using plat::headless::PushText;

// Gives each test an empty home folder with an OUT folder for output and makes it the working
// folder, so relative paths in the tests and in the viewer meet there.
class FileViewerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetPickers();
    // mkdtemp writes the final name over the X's, so this must be a writable array and not a
    // pointer to a literal.
    char tmpl[] = "/tmp/corvantis-fileviewer-XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    root_ = tmpl;
    old_ = fs::current_path();
    fs::current_path(root_);
    fs::create_directory("OUT");
    Cfg.WritePath = "OUT\\";
    Cfg.WordPadPath = "wordproc ";
  }
  void TearDown() override {
    // Leaves the folder before deleting it, so the process is not left in a working folder that no
    // longer exists.
    fs::current_path(old_);
    fs::remove_all(root_);
  }
  static void Touch(const std::string& path) { std::ofstream(path) << "some text\n"; }
  // Eight of these nine files belong in the list, NOTES without an extension among them.
  // OUT/SKIP.DAT is there to be left out.
  void League() {
    for (const char* name : {"OUT/ALPHA.PRN", "OUT/ZZTOP.TXT", "OUT/GAME.TXT", "OUT/READ_ME.TXT", "OUT/RUN.LOG",
                             "OUT/NOTES", "OUT/SKIP.DAT", "BASEBALL.RTF", "GUIDE.DOC"})
      Touch(name);
  }
  // The name in the list's first column, row r of the screen (row 3 holds entry 1).
  static std::string Entry(int row) {
    std::string s = con::RowBytes(row).substr(5, 20);
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
  }
  // Counts the word processor starts whose log line contains the file name. An empty name is found
  // in every line, so Starts("") counts them all.
  static int Starts(const std::string& file) {
    int n = 0;
    for (const std::string& line : plat::headless::Log())
      if (line.rfind("start: wordproc", 0) == 0 && line.find(file) != std::string::npos) ++n;
    return n;
  }
  fs::path root_, old_;
};

TEST_F(FileViewerTest, ListsOutputAndDocumentsLaterNamesFirst) {
  League();
  PushKey(KeyEsc);
  FileViewer();
  // Both folders are merged into one descending order. The empty string at the end checks that row
  // 11 is blank, so no ninth file was listed.
  const std::vector<std::string> expected = {"ZZTOP.TXT", "RUN.LOG", "READ_ME.TXT", "NOTES",  "GUIDE.DOC",
                                             "GAME.TXT",  "BASEBALL.RTF", "ALPHA.PRN", ""};
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(Entry(3 + static_cast<int>(i)), expected[i]) << i;
  // ScreenText counts rows from 0 and the console calls from 1: element 1 is row 2, just above the
  // first entry.
  const std::string top = plat::headless::ScreenText()[1];
  EXPECT_NE(top.find("View Misc. Files"), std::string::npos);
  EXPECT_NE(plat::headless::ScreenText()[21].find("ENTER:View  Del:Delete  ESC:Menu"), std::string::npos);
  EXPECT_EQ(con::GetCell(3, 6).attr, Colors.AttrInput);
  EXPECT_EQ(con::GetCell(4, 6).attr, Colors.AttrDim);
}

TEST_F(FileViewerTest, DeletesOnlyAfterYesAndNeverTheProtectedFiles) {
  League();
  // Del on READ_ME.TXT rebuilds the list without a question; Del on GAME.TXT asks.
  PushKey(KeyDown);
  PushKey(KeyDown);
  PushKey(KeyDel);
  // GAME.TXT is the sixth entry, five steps below the first. These five steps reach it only
  // because the list starts again at the top after Del.
  PushKey(KeyDown);
  PushKey(KeyDown);
  PushKey(KeyDown);
  PushKey(KeyDown);
  PushKey(KeyDown);
  PushKey(KeyDel);
  PushText("n");
  // Five steps again: answering "n" also puts the cursor back on the first entry.
  PushKey(KeyDown);
  PushKey(KeyDown);
  PushKey(KeyDown);
  PushKey(KeyDown);
  PushKey(KeyDown);
  PushKey(KeyDel);
  PushText("y");
  PushKey(KeyEsc);
  FileViewer();
  EXPECT_TRUE(fs::exists("OUT/READ_ME.TXT"));
  EXPECT_FALSE(fs::exists("OUT/GAME.TXT"));
  // Row 8 is the sixth entry, GAME.TXT's old place, into which the next name has moved up.
  EXPECT_EQ(Entry(8), "BASEBALL.RTF");

  struct Case {
    const char* name;
    bool kept;
  };
  // The names are compared without regard to case or trailing blanks, as "baseball.rtf" and
  // "STADIUM.TXT " show.
  const Case cases[] = {{"BASEBALL.DOC", true}, {"baseball.rtf", true}, {"STADIUM.TXT ", true},
                        {"READ_ME.TXT", true},  {"WhatsNew.txt", true}, {"GAME.TXT", false}};
  for (const Case& c : cases) EXPECT_EQ(IsProtectedFile(c.name), c.kept) << c.name;
}

TEST_F(FileViewerTest, DocumentsOpenInTheWordProcessorAndTheListStaysPut) {
  League();
  // Six steps lead to the seventh entry, BASEBALL.RTF in row 9. The second Enter opens it again
  // only if the cursor has not moved.
  for (int i = 0; i < 6; ++i) PushKey(KeyDown);
  PushKey(KeyEnter);
  PushKey(KeyEnter);
  PushKey(KeyEsc);
  FileViewer();
  EXPECT_EQ(Starts("BASEBALL.RTF"), 2);
  EXPECT_EQ(con::GetCell(9, 6).attr, Colors.AttrInput);
}

TEST_F(FileViewerTest, TextFilesOpenInTheViewerAndTheListComesBack) {
  League();
  {
    // The inner block closes the stream, so the text is on disk before the viewer reads it.
    std::ofstream out("OUT/ZZTOP.TXT");
    out << "~Final Standings\nHarbor   90  72\n";
  }
  PushKey(KeyEnter);
  PushKey(KeyEsc);  // leaves the viewer
  // One step from ZZTOP.TXT gives RUN.LOG in row 4, provided the list came back with its cursor
  // where it was.
  PushKey(KeyDown);
  PushKey(KeyEnter);
  PushKey(KeyEsc);  // leaves the viewer again
  PushKey(KeyF3);   // leaves the list
  FileViewer();
  EXPECT_EQ(Entry(3), "ZZTOP.TXT");
  EXPECT_EQ(con::GetCell(4, 6).attr, Colors.AttrInput);
  EXPECT_EQ(Starts(""), 0);
}

TEST_F(FileViewerTest, NoFilesGiveAnEmptyList) {
  // Enter on an empty list must neither open anything nor leave the list; the ESC after it does
  // that.
  PushKey(KeyEnter);  // nothing to open
  PushKey(KeyEsc);
  FileViewer();
  EXPECT_EQ(Entry(3), "");
  EXPECT_NE(plat::headless::ScreenText()[1].find("View Misc. Files"), std::string::npos);
}

TEST_F(FileViewerTest, MainMenuFileViewerChoiceComesBackToTheMenu) {
  League();
  for (int k = 0; k < 5; ++k) PushKey(KeyDown);
  PushKey(KeyEnter);  // "File Viewer"
  PushKey(KeyEsc);
  // The result asks for the menu to be run again. It has not been redrawn yet, so the viewer's
  // list is still on the screen for the last check.
  EXPECT_EQ(MenuLoop(), ShellStep::MenuLoop);
  EXPECT_EQ(Cfg.ModeLetter, "F");
  EXPECT_EQ(Entry(3), "ZZTOP.TXT");
}

}  // namespace
