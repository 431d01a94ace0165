// The StarBox and box-score files: the dated header, the highlight lines of a StarBox copy,
// the heading markers dropped, copies of two games appended one after the other, and the
// printer names.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/season_records.h"
#include "common/settings.h"
#include "platform/files.h"
#include "stats/box_score.h"
#include "stats_fixture.h"

namespace {

std::vector<std::string> Lines(const std::string& path) {
  auto lines = plat::ReadTextLines(path);
  return lines ? *lines : std::vector<std::string>{};
}

void Copy(const std::string& name, int32_t starBox) {
  BoxScore();
  BoxCopy.StarBoxMode = starBox;
  BoxCopy.OutFileName = name;
  PrintBox();
}

TEST(BoxFiles, HeaderLine) {
  struct Case {
    const char* meaning;
    int32_t played;
    std::string date, number, tail;
  } cases[] = {
      {"first game outside a schedule", 0, "", "# 1 ", std::string(42, '-') + std::string(10, '-') + " "},
      {"twelfth game of a schedule", 11, "06/14/87", "# 12 ", std::string(42, '-') + " 06/14/87"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.meaning);
    Sched.GamesPlayed = c.played;
    Sched.SchDate = c.date;
    const std::string header = BoxCopyHeader();
    EXPECT_EQ(header.substr(2, 1), "-");
    EXPECT_EQ(header.substr(5, 1), "-");
    EXPECT_EQ(header.substr(10, 1), " ");
    EXPECT_EQ(header.substr(13, 1), ":");
    EXPECT_EQ(header.substr(19, 2), "  ");
    EXPECT_EQ(header.substr(21, c.number.size()), c.number);
    EXPECT_EQ(header.substr(21 + c.number.size()), c.tail);
  }
}

TEST(BoxFiles, TwoGamesAppendedWithHighlightsOnlyInTheStarBoxCopy) {
  statsfix::TempWritePath write("files");
  statsfix::SmallGame();
  Season.GameHiliteCount = 2;
  Season.GameHilite[1] = "Al Adams, 5 hits";
  Season.GameHilite[2] = "Vic Vance, 2-Hitter";
  const std::vector<std::string> box = *plat::ReadTextLines((BoxScore(), BoxWorkPath()));
  for (int32_t game = 0; game < 2; ++game) {
    Sched.GamesPlayed = game;
    Copy("STARBOX.TXT", 1);
    Copy("BOXES.TXT", 0);
  }
  const std::vector<std::string> star = Lines(write.dir + "STARBOX.TXT");
  const std::vector<std::string> plain = Lines(write.dir + "BOXES.TXT");
  ASSERT_EQ(star.size(), 2 * (1 + 2 + box.size()));
  ASSERT_EQ(plain.size(), 2 * (1 + box.size()));
  for (int32_t game = 0; game < 2; ++game) {
    SCOPED_TRACE(game);
    const size_t s = game * (3 + box.size()), p = game * (1 + box.size());
    EXPECT_EQ(star[s].substr(21, 4), "# " + std::to_string(game + 1) + " ");
    EXPECT_EQ(star[s + 1], "Al Adams, 5 hits");
    EXPECT_EQ(star[s + 2], "Vic Vance, 2-Hitter");
    EXPECT_EQ(star[s + 3], box[0].substr(1));  // the heading without its marker
    EXPECT_EQ(plain[p + 1], box[0].substr(1));
    EXPECT_EQ(plain[p + 2], box[1]);           // other lines unchanged
    EXPECT_EQ(plain[p + box.size()], "");      // the work file ends with a blank line
  }
}

TEST(BoxFiles, PrinterNamesAndMissingNames) {
  statsfix::TempWritePath write("printer");
  statsfix::SmallGame();
  const std::filesystem::path here = std::filesystem::current_path();
  std::filesystem::current_path(write.dir + "..");
  const std::string cwd = std::filesystem::current_path().string() + "/";
  std::filesystem::remove(cwd + "LPT1");
  Cfg.WritePath = write.dir;
  Copy("LPT1", 0);   // a printer port: a file of that name in the current folder
  Copy("lpt2", 0);   // the test is case-sensitive: an ordinary file of the write path
  Copy("", 0);       // no name, no copy
  EXPECT_FALSE(Lines(cwd + "LPT1").empty());
  EXPECT_FALSE(Lines(write.dir + "lpt2").empty());
  EXPECT_FALSE(std::filesystem::exists(write.dir + "LPT1"));
  std::filesystem::remove(cwd + "LPT1");
  std::filesystem::current_path(here);
}

}  // namespace
