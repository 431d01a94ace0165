// Files: the path resolver on a real folder, text line ends, wildcards and binary records.
#include "platform/files.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

// A fresh folder under the system's temporary folder, removed after the test; tests run from it
// so relative program paths resolve inside it.
class TempFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the chosen name over the X's, so this has to be a writable array and not a
    // pointer to a literal.
    char tmpl[] = "/tmp/corvantis-files-XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    root_ = tmpl;
    old_ = fs::current_path();
    fs::current_path(root_);
  }
  void TearDown() override {
    // The process steps back out before the folder is removed, so it is never left standing in a
    // deleted folder.
    fs::current_path(old_);
    fs::remove_all(root_);
  }
  // A bare file name has an empty parent path, which create_directories cannot use, so "." takes
  // its place. An existing file is overwritten, which lets a loop reuse one name.
  static void Touch(const std::string& path, const std::string& bytes = "") {
    fs::create_directories(fs::path(path).parent_path().empty() ? "." : fs::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
  }
  // The bytes are read with the standard stream and not through plat, so line ends are seen as
  // they are on disk. The path must have its exact case, and a missing file reads as "".
  static std::string Slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  fs::path root_, old_;
};

using FilesTest = TempFolder;

// Two files differ just in case, so this needs a file system that tells case apart. When neither
// spelling matches exactly, EXACT.txt comes before exact.TXT because 'E' (69) is below 'e' (101).
// Once a component is not found, the rest is kept as given with its separators turned to slashes,
// as in NOPE/DATA/X.DAT.
TEST_F(FilesTest, ResolvePathFindsEachComponentInAnyCase) {
  Touch("data/Teams/harbor.dat");
  Touch("data/Teams/HARBOR.DAT.bak");
  Touch("data/exact.TXT");
  Touch("data/EXACT.txt");
  fs::create_directories("out");
  struct Case {
    const char* name;
    std::string given, resolved;
  };
  const Case cases[] = {
      {"upper-cased program path", "DATA\\TEAMS\\HARBOR.DAT", "data/Teams/harbor.dat"},
      {"forward slashes too", "Data/teams/Harbor.Dat", "data/Teams/harbor.dat"},
      {"trailing blanks dropped", "data\\teams\\harbor.dat   ", "data/Teams/harbor.dat"},
      {"blank-padded folder name", "DATA  \\TEAMS\\HARBOR.DAT", "data/Teams/harbor.dat"},
      {"exact spelling wins", "data/EXACT.txt", "data/EXACT.txt"},
      {"case-folded picks byte order first", "DATA\\Exact.Txt", "data/EXACT.txt"},
      {"new file keeps its spelling", "OUT\\NEWSET.STS", "out/NEWSET.STS"},
      {"missing folder keeps the rest", "NOPE\\DATA\\X.DAT", "NOPE/DATA/X.DAT"},
      {"folder with trailing separator", "DATA\\TEAMS\\", "data/Teams/"},
      {"doubled separators collapse", "data\\\\teams\\harbor.dat", "data/Teams/harbor.dat"},
      {"dot components stay", ".\\DATA\\..\\DATA\\EXACT.TXT", "./data/../data/EXACT.txt"},
      {"empty path", "", ""},
      {"blanks only", "   ", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(plat::ResolvePath(c.given), c.resolved) << c.name;
  std::string abs = plat::ResolvePath(root_.string() + "\\DATA\\TEAMS\\HARBOR.DAT");
  EXPECT_EQ(abs, (root_ / "data/Teams/harbor.dat").string());
  EXPECT_TRUE(plat::FileExists("DATA\\TEAMS\\HARBOR.DAT"));
  // A folder is not a file, though its path resolves.
  EXPECT_FALSE(plat::FileExists("DATA\\TEAMS"));
  EXPECT_TRUE(plat::FolderExists("DATA\\TEAMS"));
  EXPECT_TRUE(plat::FolderExists(""));
}

TEST_F(FilesTest, TextLinesReadWithEitherLineEnd) {
  struct Case {
    const char* name;
    std::string bytes;
    std::vector<std::string> lines;
  };
  // A line end closes a line and does not open another, so "a\nb\n" is two lines. A Ctrl-Z is
  // dropped just at the very end of the file. The literal with one inside a line is split because
  // 'b' would be taken as a further hex digit.
  const Case cases[] = {
      {"LF", "a\nb\n", {"a", "b"}},
      {"CR LF", "a\r\nb\r\n", {"a", "b"}},
      {"no final line end", "a\nb", {"a", "b"}},
      {"empty lines kept", "a\n\n\nb\n", {"a", "", "", "b"}},
      {"final Ctrl-Z after the line end", "a\r\n\x1a", {"a"}},
      {"final Ctrl-Z on the last line", "a\r\nb\x1a", {"a", "b"}},
      {"Ctrl-Z inside a line is text", "a\x1a" "b\n", {"a\x1a" "b"}},
      {"empty file", "", {}},
  };
  for (const auto& c : cases) {
    Touch("t.txt", c.bytes);
    // The name is given in the other case, so reading has to go through the path resolver too.
    auto lines = plat::ReadTextLines("T.TXT");
    ASSERT_TRUE(lines.has_value()) << c.name;
    EXPECT_EQ(*lines, c.lines) << c.name;
  }
  // No value means the file could not be read, which is different from the empty list of an empty
  // file.
  EXPECT_FALSE(plat::ReadTextLines("missing.txt").has_value());
  EXPECT_FALSE(plat::ReadTextLines(".").has_value()) << "a folder is no text file";

  // The tests run from the temporary folder, so the fixture is named from the source folder.
  auto dos = plat::ReadTextLines(std::string(CORVANTIS_SOURCE_DIR) + "/tests/fixtures/platform/dos_lines.txt");
  ASSERT_TRUE(dos.has_value());
  EXPECT_EQ(*dos, (std::vector<std::string>{"HARBOR    Harbor City", "REDFIELD  Redfield", "", "last line"}));
}

TEST_F(FilesTest, TextLinesWrittenWithLfAndAppended) {
  // Each line gets a line feed, the last one included, so a later append starts on a fresh line.
  ASSERT_TRUE(plat::WriteTextLines("BOX.PRN", {"line one", "", "line 3"}));
  EXPECT_EQ(Slurp("BOX.PRN"), "line one\n\nline 3\n");
  ASSERT_TRUE(plat::WriteTextLines("box.prn", {"more"}, true));
  EXPECT_EQ(Slurp("BOX.PRN"), "line one\n\nline 3\nmore\n") << "appended to the file in its own case";
  // Without the third argument the file is replaced: the four earlier lines are gone.
  ASSERT_TRUE(plat::WriteTextLines("BOX.PRN", {"new"}));
  EXPECT_EQ(Slurp("BOX.PRN"), "new\n");
  EXPECT_FALSE(plat::WriteTextLines("NOFOLDER\\X.TXT", {"x"})) << "failure is reported";
}

TEST_F(FilesTest, FileHelpers) {
  // The length is given because the first byte is zero, and a plain literal would end there as an
  // empty string.
  ASSERT_TRUE(plat::WriteFileBytes("A.BIN", std::string("\0\1\2", 3)));
  ASSERT_TRUE(plat::CopyFile("a.bin", "B.BIN"));
  std::string bytes;
  ASSERT_TRUE(plat::ReadFileBytes("b.bin", bytes));
  EXPECT_EQ(bytes, std::string("\0\1\2", 3));
  EXPECT_TRUE(plat::DeleteFile("a.BIN"));
  EXPECT_FALSE(plat::FileExists("A.BIN"));
  EXPECT_FALSE(plat::DeleteFile("A.BIN"));
  EXPECT_FALSE(plat::CopyFile("missing", "C.BIN"));
  // A copy that fails for want of its source must not leave an empty target behind.
  EXPECT_FALSE(fs::exists("C.BIN"));
}

TEST_F(FilesTest, ListFilesByDosWildcard) {
  for (const char* name : {"HARBOR.DAT", "redfield.dat", "ABC.SCH", "AXC1.SCH", "readme", "b.dat.old"})
    Touch(std::string("league/") + name);
  fs::create_directories("league/SUB.DAT");  // folders are not listed
  struct Case {
    const char* name;
    std::string wildcard;
    std::vector<std::string> files;
  };
  // Names come back in byte order, capitals before small letters, so HARBOR.DAT precedes
  // b.dat.old. "*.*" also takes readme, which has no dot, while "*.DAT" leaves out b.dat.old
  // because its ending differs. In "A?C*.*" the star may stand for nothing, as it does for
  // ABC.SCH.
  const Case cases[] = {
      {"extension in any case", "*.DAT", {"HARBOR.DAT", "redfield.dat"}},
      {"question mark is one character", "A?C.SCH", {"ABC.SCH"}},
      {"question mark and star", "A?C*.*", {"ABC.SCH", "AXC1.SCH"}},
      {"star dot star is everything", "*.*", {"ABC.SCH", "AXC1.SCH", "HARBOR.DAT", "b.dat.old", "readme", "redfield.dat"}},
      {"exact name", "README", {"readme"}},
      {"nothing matches", "*.STS", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(plat::ListFiles("LEAGUE", c.wildcard), c.files) << c.name;
  EXPECT_TRUE(plat::ListFiles("NOSUCH", "*.*").empty());
}

// Numbers are stored low byte first: -2 is FE FF, and 40000 is hex 9C40, stored as 40 9C and read
// back as -25536. 0.25 is hex 3E800000. Text is padded with blanks or cut to its width, so the
// record has a fixed size of 24 bytes.
TEST(Records, FieldsRoundTripLittleEndian) {
  plat::RecordWriter w;
  w.I16(-2);
  w.I16(40000);  // kept as its low 16 bits
  w.I32(0x01020304);
  w.F32(0.25f);
  w.Text("HARBOR", 8);
  w.Text("TOOLONGNAME", 4);
  ASSERT_EQ(w.bytes.size(), 2u + 2 + 4 + 4 + 8 + 4);
  EXPECT_EQ(w.bytes.substr(0, 8), std::string("\xFE\xFF\x40\x9C\x04\x03\x02\x01", 8));
  EXPECT_EQ(w.bytes.substr(8, 4), std::string("\x00\x00\x80\x3E", 4));
  EXPECT_EQ(w.bytes.substr(12), "HARBOR  TOOL");

  plat::RecordReader r{w.bytes};
  EXPECT_EQ(r.I16(), -2);
  EXPECT_EQ(r.I16(), static_cast<int16_t>(40000));
  EXPECT_EQ(r.I32(), 0x01020304);
  EXPECT_EQ(r.F32(), 0.25f);
  // The padding is kept on reading, so a caller that wants the bare name has to trim it.
  EXPECT_EQ(r.Text(8), "HARBOR  ");
  EXPECT_EQ(r.Text(4), "TOOL");
  EXPECT_TRUE(r.ok);
  // A read that does not fit gives zero and clears ok, so a zero alone does not tell a stored
  // value from a failure.
  EXPECT_EQ(r.I16(), 0) << "past the end";
  EXPECT_FALSE(r.ok);

  // A short record fails on the field that does not fit, whatever its kind.
  const std::string shortRec("\x01\x02\x03", 3);
  plat::RecordReader a{shortRec};
  EXPECT_EQ(a.I32(), 0);
  EXPECT_FALSE(a.ok);
  plat::RecordReader b{shortRec};
  EXPECT_EQ(b.Text(4), "");
  EXPECT_FALSE(b.ok);
  plat::RecordReader c{shortRec};
  // The first two of the three bytes still make a number. The one left is too short for another,
  // and ok falls just then.
  EXPECT_EQ(c.I16(), 0x0201);
  EXPECT_EQ(c.I16(), 0);
  EXPECT_FALSE(c.ok);
}

}  // namespace
