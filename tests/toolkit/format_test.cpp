// Number and name formatting, rating keys and the sorts.
#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "common/random.h"
#include "platform/files.h"
#include "toolkit/format.h"
#include "toolkit/sorting.h"
#include "toolkit_support.h"

namespace {

using FormattingTest = ToolkitTest;

TEST_F(FormattingTest, FormatNumByMask) {
  struct {
    float value;
    const char* mask;
    const char* expected;
  } const cases[] = {
      {0.25f, "#.###", " .250"},   // batting average: no leading zero
      {0.0f, "#.###", " .000"},    // a zero prints nothing before the point
      {0.3333333f, "#.###", " .333"},
      {1.0f, "#.###", "1.000"},
      {0.5f, "0.00", "0.50"},      // a "0" integer mask keeps the zero
      {3.456f, "##.##", " 3.46"},  // earned-run average rounded to two places
      {12.0f, "###", " 12"},
      {-0.25f, "##.##", " -.25"},
      {123.456f, "#.#", "123"},    // mask too short: the first characters of the text
      {2.5f, "##", "2."},          // no point: no rounding, cut to the width
  };
  for (const auto& c : cases) EXPECT_EQ(FormatNum(c.value, c.mask), c.expected) << c.value << " " << c.mask;
}

TEST_F(FormattingTest, NumbersPadsAndRounding) {
  EXPECT_EQ(FormatLong(7, "###"), "  7");
  EXPECT_EQ(FormatLong(1234, "##"), "12");
  EXPECT_EQ(FormatLong(-5, "####"), "  -5");
  EXPECT_EQ(PadZero(NumberText(42), 4), "0042");
  EXPECT_EQ(PadZero(NumberText(123456), 4), "3456");
  EXPECT_EQ(PadLeft("abc", 5), "  abc");
  EXPECT_EQ(PadLeft("abcdef", 3), "abc");
  EXPECT_EQ(PadRight("abc", 5), "abc  ");
  EXPECT_EQ(PadRight("abcdef", 3), "abc");
  EXPECT_EQ(PadRight("abc", 0), "");
  EXPECT_NEAR(RoundTo(2.345f, 2), 2.35f, 1e-6f);
  EXPECT_EQ(RoundTo(-1.5f, 0), -1.0f);
  EXPECT_EQ(NumberText(0.25f), ".25");
  EXPECT_EQ(NumberText(-0.5f), "-.5");
  EXPECT_EQ(NumberText(3.0f), "3");
  EXPECT_EQ(NumberText(1234567.0f), "1234567");
}

TEST_F(FormattingTest, RatingKeysSortLikeTheRatings) {
  struct {
    float x;
    const char* key;
  } const cases[] = {{0.0f, "0000"}, {0.25f, "0250"}, {1.0f, "1000"}, {9.999f, "9999"},
                     {0.0125f, "0012"},  // 12.5 rounds half to even
                     {0.0135f, "0014"},
                     // Out of the four digits: the last four characters of the number's text.
                     {12.5f, "2500"}, {-0.25f, "-250"}, {-0.0625f, "0-62"}, {-1.25f, "1250"}};
  for (const auto& c : cases) {
    EXPECT_EQ(RatingKey(c.x), c.key) << c.x;
    EXPECT_EQ(PackRatingKey(c.x).Text(), c.key) << c.x;
    // The packed keys order like their texts, the odd ones out of the four digits included.
    for (const auto& d : cases)
      EXPECT_EQ(PackRatingKey(c.x) < PackRatingKey(d.x), std::string(c.key) < std::string(d.key)) << c.x << " " << d.x;
  }
  // Read back as a number: the four digits, or the text's leading number.
  EXPECT_EQ(PackRatingKey(0.693f).Value(), 0.693f);
  EXPECT_EQ(PackRatingKey(-0.25f).Value(), -0.25f);
  EXPECT_EQ(PackRatingKey(-0.0625f).Value(), 0.0f);
}

TEST_F(FormattingTest, StoredNames) {
  struct {
    const char* stored;
    const char* first;
    const char* last;
    const char* full;
  } const cases[] = {
      {"Ruth, Babe", "Babe", "Ruth", "Babe Ruth"},
      {"Ruth,  Babe   ", "Babe", "Ruth", "Babe Ruth"},
      {"Ichiro   ", "", "Ichiro", "Ichiro"},
      {",Nobody  ", "", ",Nobody", ",Nobody"},  // a comma in the first character does not count
      {"", "", "", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FirstName(c.stored), c.first) << c.stored;
    EXPECT_EQ(LastName(c.stored), c.last) << c.stored;
    EXPECT_EQ(FullName(c.stored), c.full) << c.stored;
    std::string line = "Home Run by ";
    AppendFullName(line, c.stored);
    EXPECT_EQ(line, std::string("Home Run by ") + c.full) << c.stored;
  }
}

TEST_F(FormattingTest, BubbleSortsAreStable) {
  std::vector<float> keys = {0, 0.3f, 0.1f, 0.3f, 0.2f, 0.1f};
  std::vector<std::string> tags = {"", "a", "b", "c", "d", "e"};
  BubbleSort(keys, tags, "D");
  EXPECT_EQ(tags, (std::vector<std::string>{"", "a", "c", "d", "b", "e"}));
  BubbleSort(keys, tags, "A");
  EXPECT_EQ(tags, (std::vector<std::string>{"", "b", "e", "d", "a", "c"}));
  EXPECT_EQ(keys[0], 0.0f);  // entry 0 is not part of the sort

  std::vector<int32_t> counts = {99, 2, 5, 2, 7};
  std::vector<std::string> who = {"", "w", "x", "y", "z"};
  BubbleSortL(counts, who);
  EXPECT_EQ(who, (std::vector<std::string>{"", "z", "x", "w", "y"}));
  EXPECT_EQ(counts[0], 99);
}

class RecordFileTest : public ToolkitTest {
 protected:
  std::string path = (std::filesystem::temp_directory_path() /
                      ("toolkit_sort_" + std::to_string(::getpid()) + ".dat")).string();
  void TearDown() override { std::filesystem::remove(path); }
};

TEST_F(RecordFileTest, QSortFileOrdersRecordsByTheirKey) {
  // Records of 6 bytes, key in bytes 3-4; the trailing partial record stays as it was.
  ASSERT_TRUE(plat::WriteFileBytes(path, "11C 1\n22A 2\n33B 3\n44A 0\nzz"));
  QSortFile(path, 1, 6, 3, 2, "A");
  std::string bytes;
  ASSERT_TRUE(plat::ReadFileBytes(path, bytes));
  std::string keys;
  for (size_t r = 0; r < 4; ++r) keys += bytes.substr(r * 6 + 2, 2);
  EXPECT_EQ(keys, "A A B C ");
  EXPECT_EQ(bytes.substr(24), "zz");
  EXPECT_EQ(bytes.size(), 26u);
}

TEST_F(RecordFileTest, QSortFileKeepsEveryRecordOfALargerFile) {
  // 300 records of 8 bytes with many equal keys: sorted by the key, none lost or doubled.
  std::string bytes;
  std::vector<std::string> records;
  for (int i = 0; i < 300; ++i) {
    char rec[24];  // an 8-byte record, with room for any int the format could be given
    std::snprintf(rec, sizeof rec, "%02d%05d\n", RandInt(40), i);
    records.push_back(rec);
    bytes += rec;
  }
  ASSERT_TRUE(plat::WriteFileBytes(path, bytes));
  QSortFile(path, 3, 8, 1, 2, "A");
  std::string sorted;
  ASSERT_TRUE(plat::ReadFileBytes(path, sorted));
  ASSERT_EQ(sorted.size(), bytes.size());
  std::vector<std::string> got;
  for (size_t r = 0; r < 300; ++r) got.push_back(sorted.substr(r * 8, 8));
  for (size_t r = 1; r < got.size(); ++r) EXPECT_LE(got[r - 1].substr(0, 2), got[r].substr(0, 2));
  std::sort(got.begin(), got.end());
  std::sort(records.begin(), records.end());
  EXPECT_EQ(got, records);
}

TEST_F(RecordFileTest, QSortFileOnAnEmptyFileReportsASortError) {
  ASSERT_TRUE(plat::WriteFileBytes(path, ""));
  con::SetCursor(5, 10);
  QSortFile(path, 1, 6, 1, 2, "A");
  EXPECT_EQ(Beeps(), 1);
  EXPECT_EQ(Cells(5, 10, 12), " Sort Error ");
  std::string bytes;
  ASSERT_TRUE(plat::ReadFileBytes(path, bytes));
  EXPECT_TRUE(bytes.empty());
}

}  // namespace
