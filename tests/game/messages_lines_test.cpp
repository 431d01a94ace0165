// Play-by-play lines: the variant draw, the names and location filled into a text, silent
// variants, the width cut, the comment lines with the pronouns of a women's team.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "common/display.h"
#include "common/game_state.h"
#include "common/messages.h"
#include "common/team_tables.h"
#include "common/truth.h"
#include "model/messages.h"
#include "messages_support.h"

namespace {

std::string Line(int32_t k) {
  std::string s = Sit.CommentLines[k];
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

// A catalogue written for the test, with a game at a readable pace (not quick play).
class PlayByPlayLines : public msgtest::InScratchFolder {
 protected:
  void SetUp() override {
    InScratchFolder::SetUp();
    Disp.DelayLevel = 4;
    Sit.CommentCount = 0;
    Sit.AutoManager[1] = Sit.AutoManager[2] = TrueVal;
    Teams.PlayerName[3][1] = "Okafor, Dembe";
    Teams.PlayerName[4][1] = "Vasquez";  // a name without a comma
    Teams.PlayerName[7][2] = "Lindqvist, Astrid";
  }
  void Load(const std::string& body) {
    WriteFile("baseball.msg", body);
    LoadPlayByPlay();
  }
};

TEST_F(PlayByPlayLines, FillsExactlyOneMarkerByPriority) {
  Load("C=01\n      #-line * and @ stay\n"
       "C=02\n      *-line @ stays\n"
       "C=03\n      @ steps in\n"
       "C=04\n      Pinch hitting for %: @\n"
       "C=05\n      Nobody to name: * and %\n");
  Sit.WhoAtPos = 6;
  struct Case {
    const char* what;
    const char* c;
    int32_t slot, team, second, secondTeam;
    const char* expected;
  };
  const Case cases[] = {
      {"# wins over * and @", "01", 3, 1, 0, 0, "short-line * and @ stay"},
      // With "@" in the text the full name is taken, but it goes where the "*" is.
      {"* wins over @", "02", 3, 1, 0, 0, "Dembe Okafor-line @ stays"},
      {"@ gives first name first", "03", 3, 1, 0, 0, "Dembe Okafor steps in"},
      {"@ without a comma gives the last name", "03", 4, 1, 0, 0, "Vasquez steps in"},
      {"% is the second player's last name", "04", 3, 1, 7, 2, "Pinch hitting for Lindqvist: Dembe Okafor"},
      {"slot 0 leaves the markers", "05", 0, 1, 0, 0, "Nobody to name: * and %"},
  };
  for (const Case& c : cases) {
    Sit.CommentCount = 0;
    MsgLine(c.c, "0", "0", "00", c.slot, c.team, c.second, c.secondTeam);
    ASSERT_EQ(Sit.CommentCount, 1) << c.what;
    // The 80-column panel keeps OriginCol + 38 characters of a message.
    EXPECT_EQ(Line(1), std::string(c.expected).substr(0, 38)) << c.what;
  }
}

TEST_F(PlayByPlayLines, QuickPlayKeepsTheTextUnfilled) {
  Load("C=03\n      @ steps in\n");
  Disp.DelayLevel = 0;  // both sides computer-managed by default: quick play
  MsgLine("03", "0", "0", "00", 3, 1, 0, 0);
  EXPECT_EQ(Line(1), "@ steps in");
  Sit.CommentCount = 0;
  Sit.AutoManager[2] = FalseVal;  // a person manages the home side: names are filled again
  MsgLine("03", "0", "0", "00", 3, 1, 0, 0);
  EXPECT_EQ(Line(1), "Dembe Okafor steps in");
}

TEST_F(PlayByPlayLines, SilentVariantAddsNothingAndMissingKeyShowsIt) {
  Load("C=06\n      ~\n");
  MsgLine("06", "0", "0", "00", 3, 1, 0, 0);
  EXPECT_EQ(Sit.CommentCount, 0);
  MsgLine("77", "1", "2", "03", 3, 1, 0, 0);
  ASSERT_EQ(Sit.CommentCount, 1);
  EXPECT_EQ(Line(1), std::string("Not found in baseball.msg:771203001").substr(0, 38));
}

// The missing key's line is cut to the console's width and padded to the panel's, the same for a
// women's team (whose pronouns are turned on the way) as for a men's, and whatever the line's
// text held before (one of the panel's width is written over where it stands).
TEST_F(PlayByPlayLines, MissingKeyLineIsCutAndPaddedAtEveryWidth) {
  Load("C=06\n      ~\n");
  Teams.Female[1] = FalseVal;
  Teams.Female[2] = TrueVal;
  const std::string named = "Not found in baseball.msg:771203001";
  const std::string longer = "an earlier play's line, longer than the panel is wide";
  const std::string panelWide = longer.substr(0, 50);
  struct Case {
    const char* what;
    int32_t originCol, team;
    const std::string& before;
    size_t kept;
  } cases[] = {
      {"80 columns", 0, 1, longer, 35},
      {"80 columns, over a line of the panel's width", 0, 1, panelWide, 35},
      {"102 columns", 11, 1, panelWide, 35},
      {"narrower than the key", -10, 1, longer, 28},
      {"narrower, over a line of the panel's width", -10, 1, panelWide, 28},
      {"women's team, 80 columns", 0, 2, longer, 35},
      {"women's team, over a line of the panel's width", 0, 2, panelWide, 35},
      {"women's team, narrower", -10, 2, longer, 28},
  };
  for (const Case& c : cases) {
    Geo.OriginCol = c.originCol;
    Sit.CommentCount = 0;
    Sit.CommentLines[1] = c.before;
    MsgLine("77", "1", "2", "03", 3, c.team, 0, 0);
    ASSERT_EQ(Sit.CommentCount, 1) << c.what;
    EXPECT_EQ(Sit.CommentLines[1], named.substr(0, c.kept) + std::string(50 - c.kept, ' ')) << c.what;
  }
  Geo.OriginCol = 0;
}

TEST_F(PlayByPlayLines, DrawsEveryVariantButNeverPastTheFifteenth) {
  std::string body = "C=08\n";
  for (int v = 1; v <= 20; ++v) body += "      variant " + std::to_string(v) + "\n";
  body += "C=09\n      heads\n      tails\n";
  Load(body);
  std::map<std::string, int> seen;
  for (int i = 0; i < 3000; ++i) {
    Sit.CommentCount = 0;
    MsgLine("08", "0", "0", "00", 0, 1, 0, 0);
    ++seen[Line(1)];
  }
  EXPECT_EQ(seen.size(), 15u);
  for (int v = 1; v <= 15; ++v) EXPECT_GT(seen["variant " + std::to_string(v)], 100) << v;
  int heads = 0;
  for (int i = 0; i < 2000; ++i) {
    Sit.CommentCount = 0;
    MsgLine("09", "0", "0", "00", 0, 1, 0, 0);
    heads += Line(1) == "heads";
  }
  EXPECT_GT(heads, 900);
  EXPECT_LT(heads, 1100);
}

TEST_F(PlayByPlayLines, KeyPartsAreReadAsTheFileStoresThem) {
  Load("C=03\nD=07\n      found\n");
  MsgLine("3", "", "0", "7", 0, 1, 0, 0);  // "3" -> "03", empty P -> "0", "7" -> "07"
  MsgLine("103", "0", "0", "107", 0, 1, 0, 0);  // longer codes keep their last two characters
  ASSERT_EQ(Sit.CommentCount, 2);
  EXPECT_EQ(Line(1), "found");
  EXPECT_EQ(Line(2), "found");
}

TEST_F(PlayByPlayLines, WideConsoleKeepsMoreOfTheText) {
  Load("C=10\n      0123456789012345678901234567890123456789012345678901234567890\n");
  Geo.OriginCol = 11;  // a 102-column console
  MsgLine("10", "0", "0", "00", 0, 1, 0, 0);
  EXPECT_EQ(Line(1).size(), 49u);
}

TEST(AddComment, TurnsPronounsForAWomensTeamOnly) {
  Teams.Female[1] = FalseVal;
  Teams.Female[2] = TrueVal;
  struct Case {
    const char* what;
    int32_t team;
    const char* text;
    const char* expected;
  };
  const Case cases[] = {
      {"women's team", 2, "He takes his lead off first",
       "She takes her lead off first"},
      {"every pair", 2, "He's up; he waves him in, his guy, a fellow himself",
       "She's up; she waves her in, her gal, a gal herself"},
      {"capitals after a blank", 2, "They walk HIM", "They walk HER"},
      {"men's team", 1, "He takes his lead off first", "He takes his lead off first"},
      {"no team", 0, "He takes his lead off first", "He takes his lead off first"},
  };
  for (const Case& c : cases) {
    Sit.CommentCount = 0;
    std::string text = c.text;
    AddComment(c.team, text);
    EXPECT_EQ(text, c.expected) << c.what;  // the caller's variable is turned in place
    EXPECT_EQ(Line(1), c.expected) << c.what;
    EXPECT_EQ(Sit.CommentLines[1].size(), 50u) << c.what;
  }
}

TEST(AddComment, KeepsTwelveLinesOfFiftyCharacters) {
  Sit.CommentCount = 0;
  for (int k = 1; k <= 13; ++k) AddComment(0, std::string(60, static_cast<char>('a' + k)));
  EXPECT_EQ(Sit.CommentCount, 12);
  EXPECT_EQ(Sit.CommentLines[12], std::string(50, 'm'));  // the thirteenth was dropped
}

TEST(AnnouncerText, SpeaksTheLineAsTheAnnouncerReadsIt) {
  struct Case {
    const char* line;
    const char* spoken;
    int32_t length;
  };
  const Case cases[] = {
      {"He fires to second...", "He fires to second", 18},
      {"Force out there -- no play at 1st.", "Force out there    no play at 1st.", 34},
      {"He's 0 for 3 today", "He's oh for 3 today", 18},
      {"Ends in two dots..", "Ends in two dots..", 18},
      {"Panel line padded...            ", "Panel line padded", 17},
  };
  for (const Case& c : cases) {
    int32_t length = 0;
    EXPECT_EQ(AnnouncerText(c.line, length), c.spoken) << c.line;
    EXPECT_EQ(length, c.length) << c.line;
  }
}

}  // namespace
