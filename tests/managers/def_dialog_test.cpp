// The defensive positioning dialog and its question, by scripted keys: position swaps, the
// refusal of a pitcher who is not on the staff, a staff pitcher in the field taking the mound.
#include <gtest/gtest.h>

#include <string>

#include "common/game_state.h"
#include "common/tallies.h"
#include "common/team_tables.h"
#include "common/truth.h"
#include "managers/def_dialog.h"
#include "managers_support.h"
#include "platform/input.h"
#include "platform/platform.h"
#include "toolkit/forms.h"

namespace {

using managers_test::BuildTeam;
using managers_test::PitcherName;
using plat::headless::PushKey;
using plat::headless::PushText;

std::string Positions(int32_t team) {
  std::string codes;
  for (int32_t s = 1; s <= 9; ++s) codes += std::to_string(Teams.PosCode[s][team]) + " ";
  return codes;
}

struct DialogCase {
  const char* name;
  int32_t inning;
  std::string numbers;      // the two slot numbers typed, then ESC
  std::string positions;    // the positions of slots 1..9 afterwards
  int32_t pitcher;          // the team's current pitcher afterwards
  int32_t logged;           // play-log entries written
};

class DefensiveDialog : public ::testing::TestWithParam<DialogCase> {};

TEST_P(DefensiveDialog, SwapsPositions) {
  const DialogCase& c = GetParam();
  BuildTeam(1, "ALPHA.DAT", 14);
  Teams.TeamName[1] = "87 Alphas";
  // The fifth hitter is also on the staff (slot 12): he may pitch.
  Teams.PlayerName[5][1] = PitcherName(12);
  Tally.CurPitcher[1] = 10;
  Tally.np[1] = 1;
  Tally.iyp[1][1] = 10;
  Tally.PitchCount[1] = 57;
  Sit.Inning = c.inning;
  Sit.it = 2;
  PushText(c.numbers);
  PushKey(KeyEsc);
  PushKey(KeyEsc);  // both numbers blank: the dialog ends
  DefDialog(4, 1);
  EXPECT_EQ(Positions(1), c.positions);
  EXPECT_EQ(Tally.CurPitcher[1], c.pitcher);
  EXPECT_EQ(Tally.PlayLogCount, c.logged);
}

INSTANTIATE_TEST_SUITE_P(
    Table, DefensiveDialog,
    ::testing::Values(
        DialogCase{"TwoFieldersTradePositions", 0, "23", "2 4 3 5 6 7 8 9 1 ", 10, 0},
        DialogCase{"DuringTheGameBothMovesAreLogged", 3, "23", "2 4 3 5 6 7 8 9 1 ", 10, 2},
        DialogCase{"TheSameNumberTwiceChangesNothing", 0, "44", "2 3 4 5 6 7 8 9 1 ", 10, 0},
        DialogCase{"AFielderOffTheStaffCannotPitch", 3, "92", "2 3 4 5 6 7 8 9 1 ", 10, 0},
        DialogCase{"AStaffPitcherInTheFieldTakesTheMound", 6, "95", "2 3 4 5 1 7 8 9 6 ", 12, 3}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DefensiveDialog, TheNewPitcherStartsAFreshCount) {
  BuildTeam(1, "ALPHA.DAT", 14);
  Teams.PlayerName[5][1] = PitcherName(12);
  Tally.CurPitcher[1] = 10;
  Tally.np[1] = 1;
  Tally.iyp[1][1] = 10;
  Tally.PitchCount[1] = 57;
  Sit.Inning = 6;
  Sit.it = 2;
  PushText("59");
  PushKey(KeyEsc);
  PushKey(KeyEsc);
  DefDialog(4, 1);
  EXPECT_EQ(Tally.np[1], 2);
  EXPECT_EQ(Tally.iyp[2][1], 12);
  EXPECT_EQ(Tally.PitchCount[1], 0);
  EXPECT_EQ(Tally.PlayLog[3].text.substr(0, 14), "[Relief-DefSw]");
}

TEST(DefensiveDialogQuestion, OnlyYesNoOrCancelEndsIt) {
  struct Case {
    const char* name;
    std::string typed;  // each answer is followed by ESC
    int32_t exitKey;
    std::string answer;
  } cases[] = {
      {"Yes", "y", KeyEsc, "Y"},
      {"EscapeKeepsNo", "", KeyEsc, "N"},
      {"AnotherLetterAsksAgain", "xn", KeyEsc, "N"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (char ch : c.typed) {
      PushText(std::string(1, ch));
      PushKey(KeyEsc);
    }
    if (c.typed.empty()) PushKey(KeyEsc);
    int32_t exitKey = 0, count = 0;
    FormField f;
    DefDialogAsk(exitKey, count, f.FldLen, f.FldRow, f.FldCol, f.FldType, f.FldLabel, f.FldLblRow, f.FldLblCol,
                 f.FldValue);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(exitKey, c.exitKey);
    EXPECT_EQ(f.FldValue[1], c.answer);
  }
  PushKey(KeyF3);
  int32_t exitKey = 0, count = 0;
  FormField f;
  DefDialogAsk(exitKey, count, f.FldLen, f.FldRow, f.FldCol, f.FldType, f.FldLabel, f.FldLblRow, f.FldLblCol,
               f.FldValue);
  EXPECT_EQ(exitKey, KeyF3);
}

}  // namespace
