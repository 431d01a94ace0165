// The "Statistics Recording" form driven by scripted keys: naming a new set, picking an existing
// one with F4, clearing a set and its text files, the checks that send the form back, the guard
// of a set that a stopped schedule run still uses, and F3.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/season_records.h"
#include "common/settings.h"
#include "common/truth.h"
#include "platform/files.h"
#include "platform/input.h"
#include "platform/platform.h"
#include "shell/program_entry.h"
#include "stats/stat_form.h"
#include "stats_fixture.h"

namespace {

namespace fs = std::filesystem;
using plat::headless::PushKey;
using plat::headless::PushText;

bool ScreenHas(const std::string& text) {
  for (const std::string& row : plat::headless::ScreenText())
    if (row.find(text) != std::string::npos) return true;
  return false;
}

int Beeps() {
  int n = 0;
  for (const std::string& line : plat::headless::Log()) n += line == "beep";
  return n;
}

void Touch(const std::string& path, const std::string& bytes = "x") {
  std::ofstream out(path, std::ios::binary);
  out << bytes;
}

// A restart record as a stopped schedule run leaves it.
std::string RestartRecord(const std::string& schName, int32_t slot, int32_t repeatGame, int32_t repeatCount,
                          int32_t played) {
  plat::RecordWriter w;
  w.Text(schName, 12);
  w.Text("05/01/27", 8);
  w.I16(slot);
  w.I16(repeatGame);
  w.I16(repeatCount);
  w.I32(played);
  return w.bytes;
}

// Builds the form and runs it from field 3 on the keys pushed before; the exit key.
int32_t RunForm() {
  int32_t count = 0, start = 3, exitKey = 0;
  FormField f;
  StatRecForm(count, f.FldLen, f.FldRow, f.FldCol, f.FldType, f.FldLabel, f.FldLblRow, f.FldLblCol, f.FldValue);
  EXPECT_EQ(count, 12);
  StatSetup(exitKey, count, start, f.FldLen, f.FldRow, f.FldCol, f.FldType, f.FldLabel, f.FldLblRow, f.FldLblCol,
            f.FldValue);
  return exitKey;
}

// Runs the form until the scripted keys run out (a window is left waiting for a key).
void RunFormUntilKeysRunOut() {
  try {
    RunForm();
    ADD_FAILURE() << "the form ended before its keys ran out";
  } catch (const plat::EndOfInput&) {
  }
}

class StatForm : public ::testing::Test {
 protected:
  statsfix::TempWritePath home{"statform"};
  void SetUp() override {
    Cfg.StatSetName.clear();
    Cfg.LineScoreName.clear();
    Cfg.BoxScoreName.clear();
    Cfg.ScoreCardName.clear();
    Cfg.StarBoxName = "STARBOX.TXT";
    Sched.SchName.clear();
  }
  bool Exists(const std::string& name) const { return fs::exists(home.dir + name); }
};

TEST_F(StatForm, ShowsItsWindowAndStartsFromTheSettings) {
  Cfg.StatSetName = "SEASON";
  Cfg.BoxScoreName = "BOX.TXT";
  int32_t count = 0;
  FormField f;
  StatRecForm(count, f.FldLen, f.FldRow, f.FldCol, f.FldType, f.FldLabel, f.FldLblRow, f.FldLblCol, f.FldValue);
  EXPECT_EQ(count, 12);
  EXPECT_TRUE(ScreenHas("Statistics Recording"));
  EXPECT_TRUE(ScreenHas("ESC (or close window) to Continue"));
  EXPECT_TRUE(ScreenHas("existing Statistics file press [F4]."));
  EXPECT_TRUE(ScreenHas("[Y] will erase"));
  EXPECT_EQ(f.FldValue[3], "SEASON");
  EXPECT_EQ(f.FldValue[7], "BOX.TXT");
  EXPECT_EQ(f.FldValue[11], "STARBOX.TXT");
  for (int32_t i : {4, 6, 8, 10, 12}) EXPECT_EQ(f.FldValue[i], "N") << i;
  EXPECT_EQ(f.FldRow[1], 0);  // the column heads are labels only
  EXPECT_EQ(f.FldLen[3], 16);
}

TEST_F(StatForm, ANewSetIsNamedWithoutItsExtension) {
  Cfg.LineScoreName = "LINES.TXT";
  PushText("MYSET.STS");
  PushKey(KeyEsc);
  EXPECT_EQ(RunForm(), KeyEsc);
  EXPECT_EQ(Cfg.StatSetName, "MYSET");
  EXPECT_EQ(Cfg.LineScoreName, "LINES.TXT");
  EXPECT_EQ(Cfg.StarBoxName, "STARBOX.TXT");
  EXPECT_FALSE(Exists("MYSET.STS"));  // naming a set creates nothing yet
}

TEST_F(StatForm, ABlankNameRecordsNothing) {
  Cfg.StatSetName = "OLD";
  PushText("   ");  // over the old name
  PushKey(KeyEsc);
  EXPECT_EQ(RunForm(), KeyEsc);
  EXPECT_EQ(Cfg.StatSetName, "");
}

TEST_F(StatForm, F4PicksAnExistingSetAndF3KeepsTheOldName) {
  Touch(home.dir + "ALPHA.STS");
  Touch(home.dir + "BRAVO.STS");
  Touch(home.dir + "NOTASET.TXT");
  // The list shows the latest name first: Down and Enter take ALPHA.
  PushKey(KeyF4);
  PushKey(KeyDown);
  PushKey(KeyEnter);
  PushKey(KeyEsc);
  EXPECT_EQ(RunForm(), KeyEsc);
  EXPECT_EQ(Cfg.StatSetName, "ALPHA");
  EXPECT_FALSE(ScreenHas("BRAVO"));  // the list's place is given back to the form

  // F3 after a pick leaves the name as it was.
  Cfg.StatSetName = "KEEP";
  PushKey(KeyF4);
  PushKey(KeyEnter);
  PushKey(KeyF3);
  EXPECT_EQ(RunForm(), KeyF3);
  EXPECT_EQ(Cfg.StatSetName, "KEEP");

  // Leaving the list without a choice keeps what the field held.
  PushKey(KeyF4);
  PushKey(KeyEsc);
  PushKey(KeyEsc);
  EXPECT_EQ(RunForm(), KeyEsc);
  EXPECT_EQ(Cfg.StatSetName, "KEEP");
}

TEST_F(StatForm, F3ChangesNoNameAndDeletesNoFile) {
  Cfg.StatSetName = "SEASON";
  Cfg.LineScoreName = "LINES.TXT";
  Touch(home.dir + "SEASON.STS");
  Touch(home.dir + "LINES.TXT");
  PushText("OTHER");
  PushKey(KeyTab);
  PushText("Y");  // clear the set ... then cancel
  PushKey(KeyF3);
  EXPECT_EQ(RunForm(), KeyF3);
  EXPECT_EQ(Cfg.StatSetName, "SEASON");
  EXPECT_EQ(Cfg.LineScoreName, "LINES.TXT");
  EXPECT_TRUE(Exists("SEASON.STS"));
  EXPECT_TRUE(Exists("LINES.TXT"));
}

TEST_F(StatForm, ClearingASetDeletesItsFilesAndRestartFiles) {
  Cfg.StatSetName = "SEASON";
  const std::vector<std::string> setFiles = {"SEASON.STS", "SEASON.STB", "SEASON.STP", "SEASON.STF",
                                             "SEASON.STH", "SEASON.RES", "SEASON.ROT", "SEASON.STD"};
  for (const std::string& name : setFiles) Touch(home.dir + name);
  Touch(home.dir + "SEASONS.STS");
  Touch(home.dir + "OTHER.STB");
  // The restart file makes a single game ask first; "y" uses the set anyway.
  PushKey(KeyTab);
  PushText("Y");
  PushKey(KeyEsc);
  PushText("y");
  EXPECT_EQ(RunForm(), KeyEsc);
  EXPECT_EQ(Cfg.StatSetName, "SEASON");
  for (const std::string& name : setFiles) EXPECT_FALSE(Exists(name)) << name;
  EXPECT_TRUE(Exists("SEASONS.STS"));
  EXPECT_TRUE(Exists("OTHER.STB"));
}

TEST_F(StatForm, ClearingTextFilesSparesThePrinterAndMissingFiles) {
  Cfg.LineScoreName = "LINES.TXT";
  Cfg.BoxScoreName = "LPT1";
  Cfg.ScoreCardName = "CARD.TXT";  // not there: nothing to delete
  Cfg.StarBoxName = "STARS.TXT";
  Touch(home.dir + "LINES.TXT");
  Touch(home.dir + "LPT1");
  Touch(home.dir + "STARS.TXT");
  // From the statistics name: Tab to the line-score flag, "Y" moves on to the box-score name.
  PushKey(KeyTab);
  PushKey(KeyTab);
  PushKey(KeyTab);
  PushText("Y");
  PushKey(KeyTab);
  PushText("Y");  // box score (the printer)
  PushKey(KeyTab);
  PushText("Y");  // score card
  PushKey(KeyEsc);
  EXPECT_EQ(RunForm(), KeyEsc);
  EXPECT_FALSE(Exists("LINES.TXT"));
  EXPECT_TRUE(Exists("LPT1"));
  EXPECT_TRUE(Exists("STARS.TXT"));  // its flag stayed "N"
  EXPECT_EQ(Cfg.LineScoreName, "LINES.TXT");
  EXPECT_EQ(Cfg.BoxScoreName, "LPT1");
  EXPECT_EQ(Cfg.ScoreCardName, "CARD.TXT");
}

TEST_F(StatForm, AFlagOtherThanYOrNBeepsAndWaitsOnThatFlag) {
  Cfg.StatSetName = "SEASON";
  Touch(home.dir + "SEASON.STS");
  PushKey(KeyTab);
  PushText("X");  // not a clear flag
  PushKey(KeyEsc);
  // The form comes back on the flag: "N" there, and the set is kept.
  PushText("N");
  PushKey(KeyEsc);
  const int before = Beeps();
  EXPECT_EQ(RunForm(), KeyEsc);
  EXPECT_GT(Beeps(), before);
  EXPECT_EQ(Cfg.StatSetName, "SEASON");
  EXPECT_TRUE(Exists("SEASON.STS"));
}

TEST_F(StatForm, EqualFileNamesAreRefused) {
  struct Case {
    const char* name;
    const char* stat;
    const char* lines;
    const char* box;
    const char* card;
    bool refused;
  };
  const Case cases[] = {
      {"the set named like the line score", "SAME", "SAME", "", "", true},
      {"the set named like the score card", "SAME", "", "", "SAME", true},
      {"names differing in case", "SAME", "same", "", "", false},
      {"box score and score card in one file", "", "", "BOX.TXT", "BOX.TXT", true},
      {"box score and score card both printed", "", "", "LPT1", "LPT1", false},
      {"no names at all", "", "", "", "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Cfg.StatSetName = c.stat;
    Cfg.LineScoreName = c.lines;
    Cfg.BoxScoreName = c.box;
    Cfg.ScoreCardName = c.card;
    Cfg.StarBoxName.clear();
    // A refused form comes back and waits: F3 then ends it.
    PushKey(KeyEsc);
    if (c.refused) PushKey(KeyF3);
    EXPECT_EQ(RunForm(), c.refused ? KeyF3 : KeyEsc);
  }
}

TEST_F(StatForm, ASetOfAnotherScheduleRunIsRefused) {
  Cfg.StatSetName = "SEASON";
  Sched.SchName = "MY1927.SCH";
  Touch(home.dir + "SEASON.RES", RestartRecord("OTHER.SCH", 14, 2, 3, -7));
  PushKey(KeyEsc);
  RunFormUntilKeysRunOut();
  EXPECT_TRUE(ScreenHas("*** ERROR ***"));
  EXPECT_TRUE(ScreenHas(" Selected SCH Name: MY1927.SCH"));
  EXPECT_TRUE(ScreenHas(" Restart SCH Name : OTHER.SCH"));
  EXPECT_TRUE(ScreenHas(" Restart Date     : 05/01/27"));
  EXPECT_TRUE(ScreenHas(" Restart Slot     :  14"));
  EXPECT_TRUE(ScreenHas(" Slot Game        :  2"));
  EXPECT_TRUE(ScreenHas("        of        :  3"));
  EXPECT_TRUE(ScreenHas(" Restart Sch Game : -7"));

  // After the key the form is back on the set's name, which can be changed.
  Cfg.StatSetName = "SEASON";
  PushKey(KeyEsc);
  PushKey(KeyEnter);  // the error window's key
  PushText("FRESH ");  // over "SEASON"
  PushKey(KeyEsc);
  EXPECT_EQ(RunForm(), KeyEsc);
  EXPECT_EQ(Cfg.StatSetName, "FRESH");
  EXPECT_TRUE(Exists("SEASON.RES"));
}

TEST_F(StatForm, TheMatchingScheduleUsesItsSetSilently) {
  Sched.SchName = "my1927.sch  ";
  Touch(home.dir + "SEASON.RES", RestartRecord("MY1927.SCH", 3, 0, 1, 40));
  // The name typed with its extension: the restart file is found under the stored name.
  PushText("SEASON.STS");
  PushKey(KeyEsc);
  EXPECT_EQ(RunForm(), KeyEsc);
  // (No question was asked: it would have found no key to read.)
  EXPECT_EQ(Cfg.StatSetName, "SEASON");
}

TEST_F(StatForm, WithoutAScheduleASetWithARestartFileAsksFirst) {
  Touch(home.dir + "SEASON.RES", RestartRecord("MY1927.SCH", 3, 0, 1, 40));
  // Typed with its extension, the set is looked up under its stored name.
  PushText("SEASON.STS");
  PushKey(KeyEsc);
  RunFormUntilKeysRunOut();
  EXPECT_TRUE(ScreenHas("*** WARNING ***"));
  EXPECT_TRUE(ScreenHas(" Do you want to use it anyway? [y/N]:"));

  // Any answer but "y" sends the form back to the name.
  Cfg.StatSetName = "SEASON";
  PushKey(KeyEsc);
  PushText("n");
  PushKey(KeyF3);
  EXPECT_EQ(RunForm(), KeyF3);
  EXPECT_EQ(Cfg.StatSetName, "SEASON");
}

// The form in the program's flow: a two-team run from the main menu starts with it.
class RecordingBeforeATwoTeamRun : public StatForm {
 protected:
  // Runs the program's steps from the main menu ("T") until the scripted keys run out.
  void RunFromTheMenu() {
    Flow.StartDataPath = Cfg.DataPath = std::string(CORVANTIS_SOURCE_DIR) + "/tests/fixtures/twoteam/";
    try {
      RunSteps(ShellStep::MenuLoop);
    } catch (const plat::EndOfInput&) {
    }
  }
};

TEST_F(RecordingBeforeATwoTeamRun, F3GoesBackToTheMainMenu) {
  PushKey(KeyDown);
  PushKey(KeyEnter);  // "T"
  PushText("NEWSET");
  PushKey(KeyF3);
  RunFromTheMenu();
  EXPECT_TRUE(ScreenHas("ZOV Main Menu"));
  EXPECT_EQ(Cfg.StatSetName, "");
  EXPECT_FALSE(Exists("NEWSET.STS"));
}

TEST_F(RecordingBeforeATwoTeamRun, ANamedSetIsLoadedBeforeTheTeamsArePicked) {
  PushKey(KeyDown);
  PushKey(KeyEnter);  // "T"
  PushText("NEWSET");
  PushKey(KeyEsc);
  RunFromTheMenu();
  EXPECT_EQ(Cfg.StatSetName, "NEWSET");
  EXPECT_EQ(StatSet.LoadedName, "NEWSET");
  EXPECT_TRUE(ScreenHas("VISITING TEAM"));  // the team picker waits for its keys
}

}  // namespace
