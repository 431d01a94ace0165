// Loading the message catalogue: code lists and their expansion, the variant numbering, the
// record cap, and the binary search over the sorted table.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/display.h"
#include "common/game_state.h"
#include "common/messages.h"
#include "common/truth.h"
#include "model/messages.h"
#include "messages_support.h"
#include "platform/input.h"
#include "platform/platform.h"

namespace {

using msgtest::InScratchFolder;

// Strips the blanks that pad a record's text, so a test can compare it with a plain literal. A
// text of blanks alone comes back as an empty string.
std::string Trimmed(std::string_view s) {
  std::string t(s);
  while (!t.empty() && t.back() == ' ') t.pop_back();
  return t;
}

// Search key (key + variant) -> text of every record, in table order.
std::vector<std::pair<std::string, std::string>> TableContents() {
  std::vector<std::pair<std::string, std::string>> out;
  // Records are counted from 1 up to and including MsgCount; entry 0 holds no message.
  for (int32_t i = 1; i <= Catalogue.MsgCount; ++i) {
    const MessageRec& r = Catalogue.MessageTab[static_cast<size_t>(i)];
    out.emplace_back(std::string(r.SearchKey()), Trimmed(r.Text()));
  }
  return out;
}

class CatalogueLoad : public InScratchFolder {};

TEST_F(CatalogueLoad, ExpandsCodeListsAndNumbersVariants) {
  // The fixture has to be in place under the catalogue's own name before the load, which reads it
  // from there.
  CopyFixture("expand.msg", "baseball.msg");
  LoadPlayByPlay();
  // A search key is two digits of C, one of P, one of S, two of D and a three-digit variant, so
  // 201203001 reads 20, 1, 2, 03, variant 001. The rows stand in sorted key order, not file order,
  // and the variant starts at 001 again for each six-digit key: three C codes by two D codes give
  // six records, all of them variant 001.
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"000000001", "Before any list"},                          // all lists empty
      {"053723001", "Padded and cut codes"},                     // 5 -> 05, 34 -> 3, 123 -> 23
      {"100001001", "Three C codes by two D codes"},             // C outermost, D innermost
      {"100002001", "Three C codes by two D codes"},
      {"110001001", "Three C codes by two D codes"},
      {"110002001", "Three C codes by two D codes"},
      {"120001001", "Three C codes by two D codes"},
      {"120002001", "Three C codes by two D codes"},
      {"201203001", "Every list set"},
      {"210000001", "C resets the other three"},
      {"302000001", "P resets S and D"},
      {"310500001", "S resets D"},
      {"400000001", "Blank after a code closes the list"},
      {"400000002", "Lines of other kinds are ignored"},         // X= and c= changed nothing
      {"410000001", "Blank after a code closes the list"},
      {"410000002", "Lines of other kinds are ignored"},
      {"500000001", "First variant"},
      {"500000002", "Second variant"},
      {"500000003", "~Silent variant"},
      {"600000001", "12345678901234567890123456789012345678901234567890123456789012345678901"},
  };
  EXPECT_EQ(Catalogue.MsgCount, static_cast<int32_t>(expected.size()));
  EXPECT_EQ(TableContents(), expected);
  // Key and text are taken from fixed positions, so a short text must be padded and a long one
  // must not stretch the record.
  for (int32_t i = 1; i <= Catalogue.MsgCount; ++i)
    EXPECT_EQ(Catalogue.MessageTab[static_cast<size_t>(i)].Rec.size(), MessageRec::Width);
}

TEST_F(CatalogueLoad, FillsTheCatalogueUpToItsCap) {
  CopyFixture("cap_full.msg", "baseball.msg");
  LoadPlayByPlay();
  EXPECT_EQ(Catalogue.MsgCount, MessageCatalogue::MaxRecords);
  // The table is sorted, so the record at MsgCount carries the highest key; finding it there shows
  // that the end of a full table is filled too.
  const MessageRec& last = Catalogue.MessageTab[static_cast<size_t>(Catalogue.MsgCount)];
  EXPECT_EQ(std::string(last.SearchKey()), "109503001");
}

TEST_F(CatalogueLoad, OneRecordPastTheCapLeavesTheCatalogueEmpty) {
  CopyFixture("cap_over.msg", "baseball.msg");
  const uint64_t before = plat::NowMs();
  LoadPlayByPlay();
  // Overflow is all or nothing: the count drops to 0 instead of staying at MaxRecords with a cut
  // catalogue.
  EXPECT_EQ(Catalogue.MsgCount, 0);
  EXPECT_EQ(plat::NowMs() - before, 1000u);  // the notice stands for one second
  bool shown = false;
  for (const std::string& row : plat::headless::ScreenText())
    shown = shown || row.find("Too many Play-by-Play lines!") != std::string::npos;
  EXPECT_TRUE(shown);
  // The game goes on: every look-up gives the not-found line.
  Disp.DelayLevel = 3;
  // The four codes join to 010000 and variant 001 completes the key that the not-found line
  // quotes.
  MsgLine("01", "0", "0", "00", 0, 1, 0, 0);
  ASSERT_EQ(Sit.CommentCount, 1);
  EXPECT_EQ(Sit.CommentLines[1].substr(0, 35), "Not found in baseball.msg:010000001");
}

TEST_F(CatalogueLoad, AFileThatLoadsNothingOrHoldsBinaryBytesWarns) {
  struct Case {
    const char* what;
    std::string content;
    int32_t count;
    const char* warning;
  } cases[] = {
      {"empty", "", 0, "Warning: baseball.msg holds no play-by-play lines;"},
      {"comments only", "; nothing but a comment\r\n", 0, "Warning: baseball.msg holds no play-by-play lines;"},
      {"binary", std::string("\x7f" "ELF\x02\x01\x01\0\0\0", 10), 0,
       "Warning: baseball.msg holds no play-by-play lines;"},
      {"one binary line", "C 01\r\n                              Strike three.\r\n \x01\x02\x03\r\n", 1,
       "Warning: baseball.msg, line 3: bytes that are not text;"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WriteFile("baseball.msg", c.content);
    // No key is queued, so the wait itself throws. The count checked next is therefore the one
    // already set when the warning went up.
    EXPECT_THROW(LoadPlayByPlay(), plat::EndOfInput);  // the warning waits for its key
    EXPECT_EQ(Catalogue.MsgCount, c.count);
    bool shown = false;
    for (const std::string& row : plat::headless::ScreenText())
      shown = shown || row.find(c.warning) != std::string::npos;
    EXPECT_TRUE(shown);
  }
  // The bundled file loads without a word.
  std::filesystem::copy_file(std::string(CORVANTIS_SOURCE_DIR) + "/data/baseball.msg", dir_ / "baseball.msg",
                             std::filesystem::copy_options::overwrite_existing);
  // Again no key is queued: a warning would throw EndOfInput here and fail the test.
  LoadPlayByPlay();
  EXPECT_GT(Catalogue.MsgCount, 100);
}

TEST_F(CatalogueLoad, UnreadableFileReportsAndWaitsForAKey) {
  // The key is queued ahead of the load, which would otherwise run out of input at the report.
  plat::headless::PushKey(KeyEnter);
  LoadPlayByPlay();
  EXPECT_EQ(Catalogue.MsgCount, 0);
  const auto rows = plat::headless::ScreenText();
  // Guards the access to rows[9], the tenth screen row, where the title is expected from column
  // 30.
  ASSERT_GE(rows.size(), 10u);
  EXPECT_EQ(rows[9].substr(29, 9), "LPP_Error");
}

TEST(SearchMsg, BinarySearchOverTheSortedEntries) {
  // Entry 0 is a placeholder, because searches count entries from 1.
  std::vector<MessageRec> table(1);
  for (const char* key : {"010000001", "020000001", "020000002", "050000001"}) {
    MessageRec r;
    r.Rec.replace(0, 9, key);
    table.push_back(r);
  }
  // On a hit, work equals index. On a miss, index is 0 and work is where the key would be
  // inserted: 030000001 belongs between entries 3 and 4, so work is 4, and a key above all four
  // gives 5. With the range cut to 1 to 2, a higher key gives 3.
  struct Case {
    const char* what;
    int32_t low, high;
    const char* key;
    int32_t index;
    int32_t work;
  };
  const Case cases[] = {
      {"first entry", 1, 4, "010000001", 1, 1},
      {"inner entry", 1, 4, "020000002", 3, 3},
      {"last entry", 1, 4, "050000001", 4, 4},
      {"missing key between entries", 1, 4, "030000001", 0, 4},
      {"missing key below all", 1, 4, "000000001", 0, 1},
      {"missing key above all", 1, 4, "090000001", 0, 5},
      {"key outside the searched range", 1, 2, "050000001", 0, 3},
      {"empty range", 1, 0, "010000001", 0, 1},
      {"range past the table end is clipped", 1, 40, "050000001", 4, 4},
  };
  for (const Case& c : cases) {
    // Starting from -1 shows that the search sets both results itself, also when it finds nothing.
    int32_t index = -1, work = -1;
    SearchMsg(table, 1, 9, c.low, c.high, c.key, index, work);
    EXPECT_EQ(index, c.index) << c.what;
    EXPECT_EQ(work, c.work) << c.what;
  }
  // A search on the six key characters finds some variant of the key.
  int32_t index = 0, work = 0;
  // Entries 2 and 3 share these six characters, and the search does not promise which of them it
  // meets first, so either is accepted.
  SearchMsg(table, 1, 6, 1, 4, "020000", index, work);
  EXPECT_TRUE(index == 2 || index == 3);
}

TEST(SearchMsg, EmptyTableFindsNothing) {
  // Only the placeholder is present, and a high bound of 0 keeps the search from matching it.
  std::vector<MessageRec> table(1);
  int32_t index = -1, work = -1;
  SearchMsg(table, 1, 9, 1, 0, "010000001", index, work);
  EXPECT_EQ(index, 0);
}

}  // namespace
