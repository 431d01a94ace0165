// The file manager on the headless console: the file list of a folder, the actions on series,
// schedule and statistics files, and the folder pane beside the list.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "common/display.h"
#include "common/settings.h"
#include "common/text.h"
#include "common/truth.h"
#include "platform/files.h"
#include "platform/input.h"
#include "platform/platform.h"
#include "shell/file_manager.h"
#include "shell/schedule_file.h"
#include "toolkit/pickers.h"
#include "toolkit/viewer.h"

namespace {

namespace fs = std::filesystem;
using plat::headless::PushKey;
using plat::headless::PushText;

// A temporary folder that lives as long as the object, holds the named files and is made the
// browse folder. The process id and the test name in its path keep tests that run at the same time
// apart.
struct Folder {
  fs::path dir;
  explicit Folder(const std::vector<std::string>& files) {
    dir = fs::temp_directory_path() / ("corv_filemgr_" + std::to_string(::getpid()) + "_" +
                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears what an aborted run with the same name may have left, since the tests compare
    // complete listings.
    fs::remove_all(dir);
    fs::create_directories(dir);
    for (const std::string& f : files) std::ofstream(dir / f) << "x\n";
    // The slash at the end matters: the tests append a mask such as *.SER directly.
    Browse.BrowseDir = dir.string() + "/";
  }
  ~Folder() { fs::remove_all(dir); }
  // A directory is read in no fixed order, so the names are sorted before they are compared.
  std::vector<std::string> Files() const {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
};

// The working folder moved into a test folder for a while (new files are made relative to it).
struct InFolder {
  // Initialised before the constructor body changes the folder, so it holds the one to go back to.
  fs::path kept = fs::current_path();
  explicit InFolder(const fs::path& dir) { fs::current_path(dir); }
  ~InFolder() { fs::current_path(kept); }
};

// Looks for the text within single rows, so a text that wraps onto a second row is not found.
bool ScreenHas(const std::string& text) {
  for (const std::string& row : plat::headless::ScreenText())
    if (row.find(text) != std::string::npos) return true;
  return false;
}

// The whole entry must match, so a started command is checked with its complete argument.
bool Logged(const std::string& line) {
  const auto& log = plat::headless::Log();
  return std::find(log.begin(), log.end(), line) != log.end();
}

TEST(PickFile, ListsTheMasksLatestNameFirstWithinTheLimit) {
  struct Case {
    const char* name;
    std::string masks;
    int32_t limit;
    std::vector<std::string> listed;
    bool tooMany;
  };
  Folder folder({"A.SER", "C.SER", "B.SER", "X.SCH", "notes.txt"});
  const std::string d = Browse.BrowseDir;
  // Masks are joined by "|" and listed in the order given, each one's files from the last name to
  // the first. With a limit of 2 the list lacks C.SER, the name that would have headed it.
  const Case cases[] = {
      {"one mask", d + "*.SER", 150, {"C.SER", "B.SER", "A.SER"}, false},
      {"two masks", d + "*.SCH|" + d + "*.SER", 150, {"X.SCH", "C.SER", "B.SER", "A.SER"}, false},
      {"no matching file", d + "*.STS", 500, {}, false},
      {"more than the limit", d + "*.SER", 2, {"B.SER", "A.SER"}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Cfg.ModeLetter = "E";
    // ESC in the list; with too many files the alert takes a key first.
    if (c.tooMany) PushKey(KeyEnter);
    PushKey(KeyEsc);
    std::vector<std::string> list;
    // Index starts at -1 so that the 0 expected after ESC must have been written by PickFile.
    int32_t key = 0, index = -1, mouse = 0;
    plat::headless::Log().clear();
    PickFile(c.masks, c.limit, list, key, index, mouse, 1);
    EXPECT_EQ(index, 0);
    EXPECT_EQ(key, KeyEsc);
    // Entries count from 1, so element 0 is left out. It has to exist even when no file matches,
    // or begin() + 1 would be invalid.
    EXPECT_EQ(std::vector<std::string>(list.begin() + 1, list.end()), c.listed);
    EXPECT_EQ(Logged("beep"), c.tooMany);
    EXPECT_TRUE(ScreenHas("Series Files"));
    EXPECT_TRUE(ScreenHas("SER files are just a simple text listing"));
  }
}

// The click is the only input queued, so it has to end the list by itself, without a file chosen.
TEST(PickFile, TheCloseGlyphEndsWithF3) {
  Folder folder({"A.SCH"});
  Cfg.ModeLetter = "S";
  // The list window's top line: corner, join, accept glyph, bar, close glyph.
  plat::headless::PushClick(Geo.OriginRow + 2, Geo.OriginCol + 5);
  std::vector<std::string> list;
  int32_t key = 0, index = 0, mouse = 0;
  PickFile(Browse.BrowseDir + "*.SCH", 150, list, key, index, mouse, 1);
  EXPECT_EQ(key, KeyF3);
  EXPECT_EQ(index, 0);
}

TEST(FileOps, StartsTheEditorTheAuxProgramOrTheViewer) {
  struct Case {
    const char* name;
    std::string keys;
    std::string aux;
    std::function<std::string(const std::string& dir)> logged;
  };
  // The expected log line is built from the folder at run time, because its path is known only
  // once the case has made it. dir has no slash at its end, hence the "/" before PLAY.SER.
  const Case cases[] = {
      {"[E]dit", "E", "", [](const std::string& d) { return "run: /bin/cat " + d + "/PLAY.SER"; }},
      {"[A]ux", "a", "/bin/echo ", [](const std::string& d) { return "run: /bin/echo " + d + "/PLAY.SER"; }},
      {"[A]ux with no program starts the file", "A", "", [](const std::string& d) { return "run: " + d + "/PLAY.SER"; }},
      {"[N]ew", "NMY1927.XYZ\r", "", [](const std::string&) { return std::string("run: /bin/cat MY1927.SER"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Folder folder({"PLAY.SER"});
    // Declared after the folder and so destroyed before it: the working folder is moved back
    // before the test folder is deleted.
    const InFolder here(folder.dir);
    Cfg.ModeLetter = "E";
    // With no data path the new file is named relative to the working folder, which is why the
    // [N]ew case logs plain MY1927.SER. The typed .XYZ has given way to .SER.
    Cfg.DataPath.clear();
    // The file name follows the command directly, so the command brings its own blank, as the
    // configuration reader stores it.
    Cfg.EditorPath = "/bin/cat ";
    Cfg.AuxProgram = c.aux;
    plat::headless::Log().clear();
    PushText(c.keys);
    PushKey(KeyEsc);
    std::vector<std::string> list;
    int32_t key = 0, index = 0, mouse = 0;
    PickFile(Browse.BrowseDir + "*.SER", 150, list, key, index, mouse, 1);
    EXPECT_TRUE(Logged(c.logged(folder.dir.string()))) << (plat::headless::Log().empty() ? "" : plat::headless::Log().back());
    // The list went on after the action, and ESC left it.
    EXPECT_EQ(key, KeyEsc);
  }
}

TEST(FileOps, ViewShowsTheFileAndTheListGoesOn) {
  Folder folder({});
  std::ofstream(folder.dir / "PLAY.SER") << "/V:HARBOR /H:REDFIELD /N:2\n";
  Cfg.ModeLetter = "E";
  PushText("V");
  std::vector<std::string> list;
  int32_t key = 0, index = 0, mouse = 0;
  // No key is left once the viewer is open, so its wait throws and the file's text stays on the
  // screen for the next check.
  EXPECT_THROW(PickFile(Browse.BrowseDir + "*.SER", 150, list, key, index, mouse, 1), plat::EndOfInput);
  EXPECT_TRUE(ScreenHas("/V:HARBOR /H:REDFIELD /N:2"));
  PushText("V");
  PushKey(KeyEsc);  // the viewer
  PushKey(KeyEnter);
  PickFile(Browse.BrowseDir + "*.SER", 150, list, key, index, mouse, 1);
  // Enter in the list gives the entry's number, counted from 1. The name is compared without
  // trailing blanks.
  EXPECT_EQ(index, 1);
  EXPECT_EQ(RTrim(list[1]), "PLAY.SER");
}

TEST(FileOpsSch, NewAndEditRunTheScheduleEditor) {
  Folder folder({"OLD.SCH"});
  const InFolder here(folder.dir);
  // Replaces the "x" that Folder wrote with a schedule that has only its header, one record long.
  plat::WriteFileBytes((folder.dir / "OLD.SCH").string(), NewScheduleHeader(LongRecordLength));
  Cfg.ModeLetter = "S";
  Cfg.DataPath.clear();
  // "N": the name typed is cut at its "." and made a schedule; the editor left at once. The
  // key stays "N" so that the caller lists the folder again.
  PushText("NMY1927.XYZ\r");
  PushKey(KeyEsc);
  std::vector<std::string> list;
  int32_t key = 0, index = 0, mouse = 0;
  PickFile(Browse.BrowseDir + "*.SCH", 150, list, key, index, mouse, 1);
  EXPECT_EQ(key, 'N');
  // One record in length means the new schedule holds just its header.
  EXPECT_EQ(plat::FileSize((folder.dir / "MY1927.SCH").string()), LongRecordLength);
  // "E" on the listed file: a record added in the editor, then the list goes on.
  PushText("E");
  PushKey(KeyIns);
  PushText("07/04/27");
  PushKey(KeyEsc);
  PushKey(KeyEsc);
  PushKey(KeyEsc);  // the list
  PickFile(Browse.BrowseDir + "*.SCH", 150, list, key, index, mouse, 1);
  EXPECT_EQ(key, KeyEsc);
  // The header and the one added record. A length still at one record would mean the editor closed
  // without saving.
  EXPECT_EQ(plat::FileSize((folder.dir / "OLD.SCH").string()), 2 * LongRecordLength);
}

TEST(FileOpsStats, DeletesExactlyTheSetsFilesAfterYes) {
  const std::vector<std::string> set = {"FIX.STS", "FIX.STB", "FIX.STF", "FIX.STP", "FIX.STH",
                                        "FIX.RES", "FIX.ROT", "FIX.STD", "FIX.STJ"};
  // Near misses that must survive: the same name with an extension outside the set, and names that
  // merely begin with FIX, which a match by prefix would delete.
  const std::vector<std::string> others = {"FIX.PRN", "FIX2.STS", "FIX2.STB", "FIXED.RES", "OTHER.STS"};
  // Enter alone counts as no; of the three answers only "y" deletes.
  struct Case {
    const char* answer;
    bool deleted;
  } const cases[] = {{"y", true}, {"n", false}, {"\r", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    std::vector<std::string> all = set;
    all.insert(all.end(), others.begin(), others.end());
    Folder folder(all);
    Cfg.ModeLetter = "A";
    // FIX.STS is third from the top: OTHER, FIX2, FIX.
    PushKey(KeyDown);
    PushKey(KeyDown);
    PushKey(KeyDel);
    PushText(c.answer);
    std::vector<std::string> list;
    int32_t key = 0, index = 0, mouse = 0;
    PickFile(Browse.BrowseDir + "*.STS", 500, list, key, index, mouse, 1);
    // No ESC was queued, so PickFile itself returns after the question, with KeyDel whatever the
    // answer was.
    EXPECT_EQ(key, KeyDel);
    EXPECT_TRUE(ScreenHas("Delete statistics set FIX and its restart files."));
    std::vector<std::string> left = c.deleted ? others : all;
    std::sort(left.begin(), left.end());
    EXPECT_EQ(folder.Files(), left);
  }
}

TEST(RunFileLists, F4MovesToTheFolderPaneAndAFolderShowsItsFiles) {
  Folder folder({"TOP.SER"});
  fs::create_directories(folder.dir / "more");
  std::ofstream(folder.dir / "more" / "INNER.SER") << "/V:A /H:B\n";
  Cfg.ModeLetter = "E";
  // The keys after this go to the folder pane. Enter on the sub-folder lists its files and puts
  // the keys back on the list, so the second Enter picks a file.
  PushKey(KeyF4);
  // The folder pane: "..", the folder itself, then its sub-folder behind its tree branch.
  PushKey(KeyDown);
  PushKey(KeyDown);
  PushKey(KeyEnter);
  PushKey(KeyEnter);  // INNER.SER
  const RunFileChoice choice = RunFileLists("*.SER", 150, "Series Files", "[V]iew [E]dit [N]ew  ESC:Menu");
  EXPECT_EQ(choice.chosen, "INNER.SER");
  // The browse folder comes back in upper case and ends with a backslash, although the folder on
  // disk is the lower-case "more". The chosen name carries no path.
  EXPECT_EQ(Browse.BrowseDir, Upper(folder.dir.string() + "/MORE\\"));
}

}  // namespace
