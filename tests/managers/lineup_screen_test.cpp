// The lineup screen: the roster listing it scrolls through, and the exchanges a person asks
// for by scripted keys, before the game and during it, with every refusal.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/game_state.h"
#include "common/tallies.h"
#include "common/team_tables.h"
#include "common/truth.h"
#include "managers/lineup_screen.h"
#include "managers_support.h"
#include "platform/input.h"
#include "platform/platform.h"
#include "toolkit/pickers.h"

namespace {

using managers_test::BuildTeam;
using managers_test::PitcherName;
using plat::headless::PushKey;
using plat::headless::PushText;

// Both teams: the visitor with a staff of slots 10..14 and the bench 15 and 16, the home team
// with its starter on the mound.
void TwoTeams() {
  BuildTeam(1, "ALPHA.DAT", 14);
  BuildTeam(2, "BETA.DAT", 20);
  Teams.TeamName[1] = "87 Alphas";
  Teams.TeamName[2] = "87 Betas";
  for (int32_t t = 1; t <= 2; ++t) {
    Tally.CurPitcher[t] = 10;
    Tally.np[t] = 1;
    Tally.iyp[1][t] = 10;
  }
}

std::string Order(int32_t team) {
  std::string names;
  for (int32_t s = 1; s <= 9; ++s) names += Teams.PlayerName[s][team].substr(0, 5) + " ";
  return names;
}

bool ScreenHas(const std::string& text) {
  for (const std::string& row : plat::headless::ScreenText())
    if (row.find(text) != std::string::npos) return true;
  return false;
}

TEST(BuildRoster, HeadersBeforeEachRunAndTheBenchAfterTheStaff) {
  TwoTeams();
  Teams.Removed[2][1] = TrueVal;
  Teams.DatAbIp[2][1] = 400;
  Teams.DatH[2][1] = 123;
  Teams.PlayPos[1][2][1] = 3;
  Teams.PlayPosG[1][2][1] = 120;
  Teams.PlayPos[2][2][1] = 10;
  Teams.PlayPosG[2][2][1] = 15;
  Teams.DatRbiEra[11][1] = 345;
  int32_t last = 0;
  BuildRoster(1, 1, MaxPlayerSlot, TrueVal, last);
  const std::vector<std::string>& lines = Pickers.RosterLines;
  EXPECT_EQ(last, 16);  // the last named player
  EXPECT_EQ(lines[1].substr(0, 9), "~    Name");
  EXPECT_EQ(lines[1].substr(64, 3), "Def");
  // Batting slot 2: number, the "x" of a player taken out, name, position, average, games.
  EXPECT_EQ(lines[3].substr(0, 22), " 2 xBat2, Player    1B");
  EXPECT_EQ(lines[3].substr(68, 4), ".308");
  EXPECT_EQ(lines[3].substr(72), " 120 at  3  15 at DH");
  // The pitcher batting ninth has a batter's line; the staff has pitchers' lines.
  EXPECT_EQ(lines[10].substr(0, 4), " 9  ");
  EXPECT_EQ(lines[10].substr(20, 2), "P ");
  EXPECT_EQ(lines[11].substr(0, 8), "~    Nam");
  EXPECT_NE(lines[11].find("L/R"), std::string::npos);
  EXPECT_EQ(lines[13].substr(0, 21), "11  Arm11, Pitcher   ");
  EXPECT_EQ(lines[13].substr(66, 4), "3.45");
  // The bench follows a batters' header; its first player is line StaffEnd + 4.
  EXPECT_EQ(lines[17].substr(0, 9), "~    Name");
  EXPECT_EQ(lines[18].substr(0, 2), "15");
  EXPECT_EQ(lines[19].substr(0, 2), "16");

  // Fielding figures that are errors head their column "ERR"; without headers every line is a
  // player, and the listing ends at the first slot without a name.
  Teams.ErrData[1] = TrueVal;
  BuildRoster(1, 1, MaxPlayerSlot, TrueVal, last);
  EXPECT_EQ(Pickers.RosterLines[1].substr(64, 3), "ERR");
  Teams.PlayerName[4][1] = std::string(18, ' ');
  BuildRoster(1, 1, MaxPlayerSlot, FalseVal, last);
  EXPECT_EQ(last, 3);
  EXPECT_EQ(Pickers.RosterLines[1].substr(0, 2), " 1");
  EXPECT_EQ(Pickers.RosterLines[4].substr(0, 5), std::string(5, ' '));
}

struct SwapCase {
  const char* name;
  int32_t inning;
  std::string keys;          // typed after "S"; "\t" moves to the second number
  bool exchanged;            // the lineup changed and LineUp says so
  std::string orderAfter;    // the visitor's batting order after the screen
};

class LineUpSwaps : public ::testing::TestWithParam<SwapCase> {};

TEST_P(LineUpSwaps, ExchangesOrRefuses) {
  const SwapCase& c = GetParam();
  TwoTeams();
  Sit.Inning = c.inning;
  // A used reliever sits on the bench, and slot 16 was taken out earlier.
  Tally.np[1] = 2;
  Tally.iyp[2][1] = 11;
  Teams.PlayerName[16][1] = PitcherName(11);
  PushText("S" + c.keys);
  PushKey(KeyEsc);
  // A refusal leaves the numbers in the form: F3 cancels it, ESC leaves the screen.
  if (!c.exchanged) PushKey(KeyF3);
  PushKey(KeyEsc);
  int32_t changed = 0;
  LineUp(1, changed);
  EXPECT_EQ(changed, c.exchanged ? TrueVal : FalseVal);
  EXPECT_EQ(Order(1), c.orderAfter);
}

const std::string Start = "Bat1, Bat2, Bat3, Bat4, Bat5, Bat6, Bat7, Bat8, Arm10 ";

INSTANTIATE_TEST_SUITE_P(
    Table, LineUpSwaps,
    ::testing::Values(
        SwapCase{"BeforeTheGameTwoHittersTradePlaces", 0, "3\t4", true,
                 "Bat1, Bat2, Bat4, Bat3, Bat5, Bat6, Bat7, Bat8, Arm10 "},
        SwapCase{"AfterTheFirstPitchTheOrderIsFixed", 1, "3\t4", false, Start},
        SwapCase{"AStaffSlotIsOutOfRange", 0, "12\t3", false, Start},
        SwapCase{"BeyondTheLastPlayerIsOutOfRange", 0, "3\t17", false, Start},
        SwapCase{"ZeroIsOutOfRange", 0, "0\t3", false, Start},
        SwapCase{"ThePitchersPlaceGoesThroughTheBullpen", 0, "9\t15", false, Start},
        SwapCase{"AUsedPitcherCannotComeOffTheBench", 4, "3\t16", false, Start},
        SwapCase{"ABenchPlayerComesInDuringTheGame", 4, "3\t15", true,
                 "Bat1, Bat2, Bench Bat4, Bat5, Bat6, Bat7, Bat8, Arm10 "}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LineUp, ASubstitutionDuringTheGameIsLoggedAndTheReplacedManIsGone) {
  TwoTeams();
  Sit.Inning = 4;
  Tally.BatSlotHist[3][1] = "03";
  PushText("S3\t15");
  PushKey(KeyEsc);
  // He is shown with his "x" and can never come back.
  PushText("S15\t3");
  PushKey(KeyEsc);
  PushKey(KeyF3);
  PushKey(KeyEsc);
  int32_t changed = 0;
  LineUp(1, changed);
  EXPECT_EQ(changed, TrueVal);
  EXPECT_EQ(Teams.PlayerName[3][1], "Bench15, Player");
  EXPECT_EQ(Teams.PosCode[3][1], 4);  // he plays the position of the man he replaced
  EXPECT_EQ(Teams.PlayerName[15][1], "Bat3, Player");
  EXPECT_EQ(Teams.Removed[15][1], TrueVal);
  EXPECT_EQ(Tally.BatSlotHist[3][1], "0315");
  ASSERT_EQ(Tally.PlayLogCount, 1);
  EXPECT_EQ(Tally.PlayLog[1].code, "X");
  EXPECT_EQ(Tally.PlayLog[1].text.substr(0, 5), "[SUB]");
  EXPECT_NE(Tally.PlayLog[1].text.find("(2B) for "), std::string::npos) << Tally.PlayLog[1].text;
}

TEST(LineUp, LeavingWithoutAnExchangeReportsNoChange) {
  TwoTeams();
  // ESC at once; and a swap prompt left with both numbers blank ends the screen too.
  for (const bool viaPrompt : {false, true}) {
    SCOPED_TRACE(viaPrompt);
    if (viaPrompt) PushKey('S');
    PushKey(KeyEsc);
    int32_t changed = TrueVal;
    LineUp(1, changed);
    EXPECT_EQ(changed, FalseVal);
    EXPECT_EQ(Order(1), Start);
  }
}

TEST(LineUp, ShowsTheOrderTheBenchAndTheOpposingStarter) {
  TwoTeams();
  Teams.DatFldW[10][2] = 14;
  Teams.DatSbL[10][2] = 9;
  Teams.DatRbiEra[10][2] = 312;
  // The screen stays on the console after it ends.
  PushKey(KeyEsc);
  int32_t changed = 0;
  LineUp(1, changed);
  EXPECT_TRUE(ScreenHas("Lineup for '87 Alphas"));
  EXPECT_TRUE(ScreenHas(" 3  Bat3, Player"));
  EXPECT_TRUE(ScreenHas(" Bench "));
  EXPECT_TRUE(ScreenHas("15  Bench15, Player"));
  EXPECT_TRUE(ScreenHas("Opposing Pitcher                     W  L   ERA    SIM:  W   L   ERA"));
  EXPECT_TRUE(ScreenHas("87 Betas     Pitcher Arm10        R 14  9  3.12"));
  // The listing is erased when the screen ends.
  EXPECT_TRUE(Pickers.RosterLines.empty());

  Tally.CurPitcher[2] = 0;
  PushKey(KeyEsc);
  LineUp(1, changed);
  EXPECT_TRUE(ScreenHas("Opposing Pitcher not determined"));
}

TEST(LineUp, MoreLineupsOnlyBeforeTheGame) {
  TwoTeams();
  Sit.Inning = 2;
  PushText("M");
  PushKey(KeyEsc);
  int32_t changed = 0;
  LineUp(1, changed);
  EXPECT_EQ(Order(1), Start);
  EXPECT_EQ(changed, FalseVal);
}

TEST(LineUp, DoubleSwitchPutsTheNewcomerInThePitchersPlace) {
  TwoTeams();
  Sit.Inning = 7;
  Sit.DHInUse = FalseVal;
  Sit.DblSwitchOffer = TrueVal;
  // The new pitcher came in ninth; he is the one the double switch moves.
  Teams.PlayerName[9][1] = PitcherName(11);
  Teams.RefPtr[9][1] = 11;
  for (int32_t s = 1; s <= 8; ++s) Tally.BatSlotHist[s][1] = "0" + std::to_string(s);
  Tally.BatSlotHist[9][1] = "1011";
  PushText("S2\t15");
  PushKey(KeyEsc);
  PushText("Y");
  PushKey(KeyEsc);
  int32_t changed = 0;
  LineUp(1, changed);
  EXPECT_EQ(Sit.DblSwitchOffer, FalseVal);
  // The bench player bats ninth, the pitcher second, and both histories say so.
  EXPECT_EQ(Teams.PlayerName[9][1], "Bench15, Player");
  EXPECT_EQ(Teams.PosCode[9][1], 3);
  EXPECT_EQ(Teams.PlayerName[2][1], PitcherName(11));
  EXPECT_EQ(Teams.PosCode[2][1], 1);
  EXPECT_EQ(Tally.BatSlotHist[2][1], "0211");
  EXPECT_EQ(Tally.BatSlotHist[9][1], "1015");
  ASSERT_EQ(Tally.PlayLogCount, 3);
  EXPECT_EQ(Tally.PlayLog[2].text.substr(0, 8), "[DBL-SW]");
  EXPECT_NE(Tally.PlayLog[2].text.find(" bats #9"), std::string::npos) << Tally.PlayLog[2].text;
  EXPECT_NE(Tally.PlayLog[3].text.find(" bats #2"), std::string::npos) << Tally.PlayLog[3].text;
}

}  // namespace
