// The option forms of a run: the two-team "Simulation Options" form and its checks, the
// rotation-method form and the "Play again with same teams?" form, driven by scripted keys.
#include <gtest/gtest.h>

#include <string>

#include "common/settings.h"
#include "common/team_tables.h"
#include "common/truth.h"
#include "platform/platform.h"
#include "shell/option_strings.h"
#include "shell/two_team_form.h"

namespace {

using plat::headless::PushKey;
using plat::headless::PushText;

// Each test that shows a form calls this first: Cfg and the other settings are globals that
// outlive a test. An empty option string is parsed, and the count that gives is handed on to
// SimSwitches, so the order of the two calls matters.
void Colours() {
  int32_t count = 0;
  ParseOptions("", count);
  SimSwitches(count);
}

// Matches within a single screen row, so a text that wraps onto the next row is not found.
bool ScreenHas(const std::string& text) {
  for (const std::string& row : plat::headless::ScreenText())
    if (row.find(text) != std::string::npos) return true;
  return false;
}

// The check returns the number of the lowest failing field, or 0 when all pass. It works on the
// values alone, so no keys are scripted.
TEST(TwoTeamChecks, FirstFailingField) {
  struct Case {
    const char* name;
    FormArray<std::string> values;
    int32_t bad;
  };
  // Fields count from 1. Only 1, 4 and 6 vary and the rest hold a valid "N", so a failure can come
  // only from a field the case sets.
  auto form = [](const char* games, const char* bo, const char* dh) {
    FormArray<std::string> v{};
    v[1] = games;
    v[2] = v[3] = "N";
    v[4] = bo;
    v[5] = "N";
    v[6] = dh;
    v[7] = v[8] = "N";
    return v;
  };
  const Case cases[] = {
      {"all good", form("162   ", "Y", "Y"), 0},
      {"an empty game count", form("      ", "Y", "Y"), 1},
      {"no games", form("0     ", "Y", "Y"), 1},
      {"a decimal count is rounded", form("2.6   ", "Y", "Y"), 0},
      {"a decimal count that rounds to none", form("0.4   ", "Y", "Y"), 1},
      {"not a number", form("1.2.3 ", "Y", "Y"), 1},
      {"batting order c in lower case", form("3", "c", "N"), 0},
      {"batting order F", form("3", "F", "N"), 0},
      {"batting order X", form("3", "X", "N"), 4},
      {"home rules are not offered here", form("3", "N", "H"), 6},
      {"the first of two bad fields", form("0", "X", "H"), 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(FirstBadTwoTeamField(c.values), c.bad);
  }
}

TEST(TwoTeamForm, DefaultsFollowTheHomeClubAndAnswersAreChecked) {
  Colours();
  Cfg.ModeLetter = "T";
  // The season is put together from the century and the start of the team name: "19" and "80 Club"
  // give 1980.
  Teams.League[2] = "A";
  Teams.TeamCentury[2] = "19";
  Teams.TeamName[2] = "80 Club";
  int32_t count = 0, start = 1;
  FormField f;
  // With the top row at 5, the first field lands on row 7, two below it. The arrays filled here
  // are the ones TwoTeamInput edits further down.
  TwoTeamForm(5, count, f.FldLen, f.FldRow, f.FldCol, f.FldType, f.FldLabel, f.FldLblRow, f.FldLblCol, f.FldValue);
  EXPECT_EQ(count, 8);
  EXPECT_EQ(f.FldValue[6], "Y");  // an American League home club of 1980 used the DH
  EXPECT_EQ(f.FldValue[7], "N");
  EXPECT_EQ(f.FldRow[1], 7);      // rows follow the form's top row
  EXPECT_TRUE(ScreenHas("Simulation Options"));
  EXPECT_TRUE(ScreenHas("ESC (or close window) to continue"));
  // No game count: the form comes back on the first field, where 162 is typed; then the
  // visitor's batting order is set with a lower-case "c".
  PushKey(KeyEsc);
  PushText("162");
  // Three tabs lead from field 1, where the refused form puts the cursor, to field 4.
  PushKey(KeyTab);
  PushKey(KeyTab);
  PushKey(KeyTab);
  PushText("c");
  PushKey(KeyEsc);
  TwoTeamInput(count, start, f.FldLen, f.FldRow, f.FldCol, f.FldType, f.FldLabel, f.FldLblRow, f.FldLblCol,
               f.FldValue);
  EXPECT_EQ(f.FldValue[1], "162");
  EXPECT_EQ(f.FldValue[4], "C");
  EXPECT_EQ(f.FldValue[6], "Y");
}

TEST(RotationMethodForm, SetsTheMethodAndSpotStarters) {
  Colours();
  struct Case {
    const char* name;
    void (*script)();
    const char* method;
    const char* spot;
  };
  // The size is the first field and the order letter the second, but the method is stored letter
  // first: "R" with the offered 5 gives "R5". In the refused cases the first ESC fails and the
  // retyped value replaces the bad one.
  const Case cases[] = {
      {"accepted unchanged", [] { PushKey(KeyEsc); }, "S5", "Y"},
      {"a size of 6 is refused, 1 accepted",
       [] { PushText("6"); PushKey(KeyEsc); PushText("1"); PushKey(KeyEsc); }, "S1", "Y"},
      {"an order letter X is refused",
       [] { PushKey(KeyTab); PushText("X"); PushKey(KeyEsc); PushText("R"); PushKey(KeyEsc); }, "R5", "Y"},
      {"F3 aborts", [] { PushKey(KeyF3); }, "", "kept"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Neither value is one the form offers. "S5" after a plain ESC therefore shows that the old
    // "B3" is not carried in, and F3 is seen to empty the method while leaving the spot starters
    // alone.
    Cfg.RotMethod = "B3";
    Cfg.SpotStarters = "kept";
    c.script();
    int32_t count = 0;
    FormField f;
    RotationMethod(count, f.FldLen, f.FldRow, f.FldCol, f.FldType, f.FldLabel, f.FldLblRow, f.FldLblCol, f.FldValue);
    EXPECT_EQ(count, 3);
    EXPECT_EQ(Cfg.RotMethod, c.method);
    EXPECT_EQ(Cfg.SpotStarters, c.spot);
  }
  EXPECT_TRUE(ScreenHas("Default Pitching Rotation Method"));
}

TEST(SameTeamsForm, AnswersYesOrNoOrIsCancelled) {
  Colours();
  int32_t exitKey = 0, count = 0;
  FormField f;
  PushText("Q");
  PushKey(KeyEsc);  // "Q" is no answer: the form stays
  PushText("y");
  PushKey(KeyEsc);
  SameTeams(exitKey, count, f.FldLen, f.FldRow, f.FldCol, f.FldType, f.FldLabel, f.FldLblRow, f.FldLblCol, f.FldValue);
  EXPECT_EQ(exitKey, KeyEsc);
  EXPECT_EQ(f.FldValue[1], "Y");
  EXPECT_TRUE(ScreenHas("Play again with same teams? [y/N] "));
  // The same field arrays are used again; after F3 the exit key, not the field value, tells that
  // the form was cancelled.
  PushKey(KeyF3);
  SameTeams(exitKey, count, f.FldLen, f.FldRow, f.FldCol, f.FldType, f.FldLabel, f.FldLblRow, f.FldLblCol, f.FldValue);
  EXPECT_EQ(exitKey, KeyF3);
}

}  // namespace
