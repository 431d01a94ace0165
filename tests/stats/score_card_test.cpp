// The score card built from the play log: headings by half-inning, every event code's line,
// the bases written third first, and the 300-line limit.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/game_state.h"
#include "common/tallies.h"
#include "common/team_tables.h"
#include "common/settings.h"
#include "model/tallies.h"
#include "platform/platform.h"
#include "stats/score_card.h"
#include "stats_fixture.h"
#include "toolkit/format.h"

namespace {

// Each argument is the reference number of the runner on that base, 0 for an empty base. AddPlay
// takes no bases itself, so this must be set before the play that is to show them.
void Bases(int32_t first, int32_t second, int32_t third) {
  Sit.RunnerOn1 = first;
  Sit.RunnerOn2 = second;
  Sit.RunnerOn3 = third;
}

// Entries are read from index 1 up to count. The padding to 120 is checked first and then cut, so
// expected lines can be written without trailing blanks; an all-blank line becomes an empty
// string.
std::vector<std::string> Card() {
  std::vector<std::string> lines;
  int32_t count = -1;
  LoadScoreCard(lines, count);
  std::vector<std::string> shown;
  for (int32_t i = 1; i <= count; ++i) {
    EXPECT_EQ(lines[i].size(), 120u);
    shown.push_back(lines[i].substr(0, lines[i].find_last_not_of(' ') + 1));
  }
  return shown;
}

TEST(ScoreCard, EventLinesOfTheFirstInning) {
  statsfix::SmallGame();
  Tally.Runs[1] = 0;
  // Plays logged in inning 0 come out ahead of the first inning heading.
  Sit.Inning = 0;
  AddPlay(0, 0, "X", "~Lineup: " + Teams.TeamName[1]);
  AddPlay(1, 1, "0", "CF");
  Sit.Inning = 1;
  Sit.it = 1;
  // The team is the side at bat, but the pitcher named is the other side's: team 1 with number 10
  // gives Vance of the home team.
  AddPlay(1, 10, "A", "[Starter] ");
  Bases(1, 0, 0);
  AddPlay(1, 1, " ", "1B-8");
  AddPlay(1, 1, "6", "SB");
  Bases(0, 0, 1);
  // The last column is Runs less RunsBefore: 1 - 0 puts a 1 after the triple. Raising RunsBefore
  // to 1 afterwards keeps that run off the later lines.
  Sit.RunsBefore = 0;
  Tally.Runs[1] = 1;
  AddPlay(1, 2, "8", "3B-9");
  Sit.RunsBefore = 1;
  AddPlay(1, 2, "9", "(for PH)");
  AddPlay(1, 40, "7", "");
  // The bases are still those set before the triple, so the caught runner shows on third; they are
  // cleared only for the next play.
  AddPlay(1, 40, "3", "CS 2-5");
  Bases(0, 0, 0);
  AddPlay(1, 0, "5", "WP");
  AddPlay(1, 3, "?", "odd");
  Sit.it = 2;
  // Starting from the home side's present total makes the difference 0, so no run figure follows
  // the strikeout.
  Sit.RunsBefore = Tally.Runs[2];
  AddPlay(2, 11, "A", "[Relief] ");
  AddPlay(2, 1, " ", "K");
  const std::vector<std::string> expected = {
      "~Lineup: 87 Alphas",
      "Adams             CF",
      "~     Inn. 1: 87 Alphas",
      "[Starter] Vance",
      "Adams             1B-8       . . X",
      "*SB:Adams         SB         . . X",
      "*PH:Baker         3B-9       X . . 1",
      "*EX:Baker (for PH)",
      "*PR:Lowe",
      "X@3:Lowe          CS 2-5     X . .",
      "                  WP         . . .",
      "- Cole            odd        . . .",
      "~     Inn. 1: 87 Speedster",
      "[Relief] Jones",
      "Moss              K          . . .",
  };
  EXPECT_EQ(Card(), expected);
}

TEST(ScoreCard, EmptyLogAndTheLineLimit) {
  EXPECT_TRUE(Card().empty());
  // A full log of 300 events changing sides every entry would need 600 lines: the first 300
  // are kept, headings and events alike.
  Teams.TeamName[1] = "87 Alphas   ";
  Teams.TeamName[2] = "87 Speedster";
  for (int32_t i = 1; i <= MaxPlayLog + 5; ++i) {
    Sit.Inning = (i + 1) / 2;
    // Odd entries go to team 1 and even ones to team 2. Entry i fills card[2i-2] with its heading
    // and card[2i-1] with its play, so card[298] belongs to entry 150: inning 151 / 2 = 75, home
    // side.
    AddPlay(2 - i % 2, 0, " ", "K");
  }
  const std::vector<std::string> card = Card();
  ASSERT_EQ(card.size(), 300u);
  EXPECT_EQ(card[0], "~     Inn. 1: 87 Alphas");
  EXPECT_EQ(card[2], "~     Inn. 1: 87 Speedster");
  EXPECT_EQ(card[298], "~     Inn. 75: 87 Speedster");
}

}  // namespace

namespace {

// The newline after each row keeps a search from matching across two rows.
std::string Screen() {
  std::string text;
  for (const std::string& row : plat::headless::ScreenText()) text += row + "\n";
  return text;
}

TEST(ScoreCardWindow, ShowsTheCardAndFilesItUnderTheDefaultName) {
  statsfix::TempWritePath write("cardwindow");
  statsfix::SmallGame();
  Sit.Inning = 1;
  Sit.it = 1;
  AddPlay(1, 1, " ", "1B-8");
  // Both keys are queued before the window opens: F files the card, then ESC (27) closes it.
  plat::headless::PushText("F");
  plat::headless::PushKey(27);
  ShowScoreCard();
  const std::string screen = Screen();
  EXPECT_NE(screen.find("Score Card"), std::string::npos);
  EXPECT_NE(screen.find("Inn. 1: 87 Alphas"), std::string::npos);
  EXPECT_NE(write.Read("SCORECRD.LOG").find("Adams             1B-8"), std::string::npos);
}

TEST(ScoreCardFile, AppendedAfterEachGameWhenNamed) {
  statsfix::TempWritePath write("cardfile");
  statsfix::SmallGame();
  ScoreCardFile();  // no name: nothing written
  EXPECT_TRUE(std::filesystem::is_empty(write.dir));
  Cfg.ScoreCardName = "CARDS.TXT";
  Sit.Inning = 1;
  Sit.it = 1;
  AddPlay(1, 1, " ", "1B-8");
  ScoreCardFile();
  // The second call must add to the file; overwriting would leave one copy.
  ScoreCardFile();
  const std::string file = write.Read("CARDS.TXT");
  size_t copies = 0;
  for (size_t at = file.find("Adams             1B-8"); at != std::string::npos;
       at = file.find("Adams             1B-8", at + 1))
    ++copies;
  EXPECT_EQ(copies, 2u);
  EXPECT_EQ(file.find("~"), std::string::npos);  // the heading markers are dropped
}

}  // namespace
