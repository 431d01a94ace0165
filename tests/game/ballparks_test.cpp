// The ballpark file: the park list for the pickers and the keyed line look-up.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/ballparks.h"
#include "messages_support.h"

namespace {

// Checks the three readers of STADIUM.TXT against files placed in a scratch folder by each test,
// either copied from a fixture or written inline. LoadStadiums fills a caller's list from index 1
// and returns the count, StadiumFileProblem returns a message or an empty string, and FindTextLine
// returns a whole line or a one-digit code. The file has to be in place before the call, because
// the readers take it by bare name.
class Ballparks : public msgtest::InScratchFolder {};

TEST_F(Ballparks, ListStartsWithNoneAndBuildsOneEntryPerPark) {
  CopyFixture("stadium_mixed.txt", "STADIUM.TXT");
  std::vector<std::string> list(200);
  int32_t count = 0;
  LoadStadiums(list, count);
  ASSERT_EQ(count, 5);
  // An entry is fixed-width: 20 characters of photo name, 35 of "park, city", then the credit,
  // blank-padded to 120. The expected texts leave out the final padding, so both sides are trimmed
  // after the length has been checked.
  const std::vector<std::string> expected = {
      "--NONE--",
      "HARBOR.JPG          HARBOR FIELD, PORT ELLIS           M. OSEI",
      // "park, city" is cut to 35 characters before the credit.
      "LONG.JPG            GRAND MUNICIPAL MEMORIAL, SPRINGVALPHOTO DESK",
      "HARBOR.JPG          SECOND HARBOR, ELSEWHERE           NOBODY",
      "SHORT.BMP           ,                                  ",
  };
  for (int32_t i = 1; i <= count; ++i) {
    ASSERT_EQ(list[static_cast<size_t>(i)].size(), 120u) << i;
    std::string entry = list[static_cast<size_t>(i)];
    while (!entry.empty() && entry.back() == ' ') entry.pop_back();
    std::string want = expected[static_cast<size_t>(i - 1)];
    while (!want.empty() && want.back() == ' ') want.pop_back();
    EXPECT_EQ(entry, want) << i;
  }
}

TEST_F(Ballparks, OnlyCommentsGiveJustNone) {
  CopyFixture("stadium_comments.txt", "STADIUM.TXT");
  std::vector<std::string> list(200);
  int32_t count = 0;
  LoadStadiums(list, count);
  EXPECT_EQ(count, 1);
  EXPECT_EQ(list[1].substr(0, 8), "--NONE--");
}

// Five parks plus the "--NONE--" entry make a count of 6, and since index 0 is not counted the
// list needs 7 elements. Starting from 3 forces LoadStadiums to resize the caller's vector.
TEST_F(Ballparks, ListGrowsPastTheCallersSize) {
  std::string body;
  for (int i = 1; i <= 5; ++i) body += "park" + std::to_string(i) + ".jpg\n";
  WriteFile("STADIUM.TXT", body);
  std::vector<std::string> list(3);
  int32_t count = 0;
  LoadStadiums(list, count);
  EXPECT_EQ(count, 6);
  ASSERT_GE(list.size(), 7u);
  EXPECT_EQ(list[6].substr(0, 9), "PARK5.JPG");
}

TEST_F(Ballparks, AFileWithoutParksOrWithBinaryBytesIsNamed) {
  struct Case {
    const char* what;
    std::string content;
    const char* problem;
  } cases[] = {
      {"empty", "", "STADIUM.TXT lists no ballparks."},
      {"comments only", "* the parks\r\n\r\n", "STADIUM.TXT lists no ballparks."},
      {"binary", "HARBOR.JPG\r\n\x89PNG\x1a\n", "STADIUM.TXT, line 2: bytes that are not text."},
      {"one park", "HARBOR.JPG   1 2 3  Harbor Field\r\n", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WriteFile("STADIUM.TXT", c.content);
    EXPECT_EQ(StadiumFileProblem(), c.problem);
  }
}

TEST_F(Ballparks, FindTextLineByKey) {
  CopyFixture("stadium_mixed.txt", "STADIUM.TXT");
  struct Case {
    const char* what;
    const char* key;
    const char* expectedStart;
  };
  // A result of "1" means the file was read but no line matched, while "0" means there was no
  // file. Callers must test for both before cutting columns out of the result.
  const Case cases[] = {
      {"lower-case key with trailing blanks", "harbor.jpg   ", "HARBOR.JPG             -75"},
      {"of two equal keys the first", "HARBOR.JPG", "HARBOR.JPG             -75"},
      {"any case in the file", "long.jpg", "LONG.JPG              -100"},
      {"a line of the key alone", "short.bmp", "SHORT.BMP"},
      {"no line matches", "nowhere.jpg", "1"},
      {"a comment is never matched", "* a comment between", "1"},
  };
  for (const Case& c : cases) {
    const std::string line = FindTextLine("STADIUM.TXT", c.key, 1, 20);
    EXPECT_EQ(line.substr(0, std::string(c.expectedStart).size()), c.expectedStart) << c.what;
  }
  // The returned line is upper-cased and right-trimmed.
  const std::string line = FindTextLine("stadium.txt", "harbor.jpg", 1, 20);
  EXPECT_EQ(line.substr(line.size() - 7), "M. OSEI");
  // Any column range works as the key field.
  EXPECT_EQ(FindTextLine("STADIUM.TXT", "second harbor", 53, 26).substr(0, 10), "HARBOR.JPG");
}

TEST_F(Ballparks, FindTextLineWithoutTheFile) {
  EXPECT_EQ(FindTextLine("STADIUM.TXT", "harbor.jpg", 1, 20), "0");
}

}  // namespace
