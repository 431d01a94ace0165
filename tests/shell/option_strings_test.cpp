// Option strings: splitting into "/" words (upper-casing happens on application), the
// 25-character cut, the lone "/CMD:" word, the keys, the four settings reset on every
// application and the end-of-application steps.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "common/display.h"
#include "common/settings.h"
#include "common/truth.h"
#include "shell/managed_teams.h"
#include "shell/option_strings.h"
#include "shell/text_util.h"

namespace {

std::vector<std::string> Split(const std::string& text) {
  int32_t count = -1;
  ParseOptions(text, count);
  std::vector<std::string> words;
  // Words are numbered from 1, and RTrim takes off the padding to 25 characters.
  for (int32_t k = 1; k <= count; ++k) words.push_back(RTrim(Opt.OptWords[k]));
  return words;
}

// Nothing is cleared beforehand, so repeated calls build on the settings left by the last one.
void Apply(const std::string& text) {
  int32_t count = 0;
  ParseOptions(text, count);
  SimSwitches(count);
}

TEST(OptionStrings, Splitting) {
  struct SplitCase {
    const char* text;
    std::vector<std::string> words;
  };
  // A word runs from its slash to the next blank or slash, and text outside such words is dropped.
  // The last case keeps 25 characters: /V: and the 22 letters A to V.
  const SplitCase cases[] = {
      {"/v:1927nyy    /h:1927pha", {"/v:1927nyy", "/h:1927pha"}},
      {"/V:A/H:B", {"/V:A", "/H:B"}},
      {"junk /N:3 trailing", {"/N:3"}},
      {"", {}},
      {"no words at all", {}},
      {"/", {"/"}},
      {"/V:ABCDEFGHIJKLMNOPQRSTUVWXYZ0123", {"/V:ABCDEFGHIJKLMNOPQRSTUV"}},
  };
  for (const SplitCase& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(Split(c.text), c.words);
  }
  // Stored words are blank-padded to 25 characters.
  Split("/N:3");
  EXPECT_EQ(Opt.OptWords[1].size(), 25u);
}

TEST(OptionStrings, FolderAndFileValuesMayBeLinuxPaths) {
  struct PathCase {
    const char* text;
    std::vector<std::string> words;
  };
  // In folder and file values a slash does not end the word, only a blank does, and the
  // 25-character cut does not apply.
  const PathCase cases[] = {
      {"/P:/home/me/teams /V:A", {"/P:/home/me/teams", "/V:A"}},
      {"/PW:out/boxes/N:3", {"/PW:out/boxes/N:3"}},  // no blank: the rest is the path
      {"/ST:../sets/season /N:2", {"/ST:../sets/season", "/N:2"}},
      {"/P:C:\\TEAMS\\ /H:B", {"/P:C:\\TEAMS\\", "/H:B"}},
      {"/P:/a/very/long/folder/of/teams/for/this/league", {"/P:/a/very/long/folder/of/teams/for/this/league"}},
      {"/V:A/H:B", {"/V:A", "/H:B"}},  // team names are no paths
  };
  for (const PathCase& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(Split(c.text), c.words);
  }
  Apply("/P:/home/me/teams /ST:../sets/season.sts /BX:/tmp/box.txt");
  // The final backslash is added whatever separator the path itself uses.
  EXPECT_EQ(Cfg.DataPath, "/HOME/ME/TEAMS\\");
  EXPECT_EQ(Cfg.StatSetName, "../SETS/SEASON");  // only the name's own extension is cut
  EXPECT_EQ(Cfg.BoxScoreName, "/TMP/BOX.TXT");
  EXPECT_TRUE(Opt.Problems.empty());
}

TEST(OptionStrings, ValuesThatCannotBeUsedAreNamed) {
  struct ProblemCase {
    const char* text;
    const char* problem;  // empty: the string is fine
  };
  // Problems quote the word in upper case, as it was applied. A fraction is not refused as such:
  // 2.5 passes, while 0.4 lies below the range.
  const ProblemCase cases[] = {
      {"/N:-5", "/N:-5: the number of games must be 1 to 100000."},
      {"/N:abc", "/N:ABC: the number of games must be 1 to 100000."},
      {"/N:999999999999", "/N:999999999999: the number of games must be 1 to 100000."},
      {"/N:0", "/N:0: the number of games must be 1 to 100000."},
      {"/N:100000", ""}, {"/N:100001", "/N:100001: the number of games must be 1 to 100000."},
      {"/N:2.5", ""},
      {"/N:0.4", "/N:0.4: the number of games must be 1 to 100000."},
      {"/NOSUCH:1", "/NOSUCH:1: there is no such option."},
      {"/VP:99", "/VP:99: a starter is a pitcher's number 1 to 26 or a rotation method."},
      {"/HP:Q", "/HP:Q: a starter is a pitcher's number 1 to 26 or a rotation method."},
      {"/VP:3 /HP:R4", ""},
      {"/SP:X5", "/SP:X5: a rotation method is S or R and a size 1 to 9."},
      {"/SP:R4", ""},
  };
  for (const ProblemCase& c : cases) {
    SCOPED_TRACE(c.text);
    // Known values, so that a refused word can be seen to leave them alone. RepeatCount needs
    // none, as each application sets it back to 1.
    Cfg.RotMethod = "S5";
    Cfg.VisStarter.clear();
    Cfg.HomeStarter.clear();
    Apply(c.text);
    if (*c.problem == '\0') {
      // Also shows that one application does not inherit the problems of the case before it.
      EXPECT_TRUE(Opt.Problems.empty());
      continue;
    }
    ASSERT_EQ(Opt.Problems.size(), 1u);
    EXPECT_EQ(Opt.Problems[0], c.problem);
    // What cannot be used is left out: the setting keeps its value.
    EXPECT_EQ(Sched.RepeatCount, 1);
    EXPECT_EQ(Cfg.RotMethod, "S5");
    EXPECT_EQ(Cfg.VisStarter, "");
    EXPECT_EQ(Cfg.HomeStarter, "");
  }
}

TEST(OptionStrings, WordsBeyondTheTwentiethAreIgnored) {
  std::string text;
  for (int k = 1; k <= 22; ++k) text += "/N:" + std::to_string(k) + " ";
  const std::vector<std::string> words = Split(text);
  ASSERT_EQ(words.size(), 20u);
  EXPECT_EQ(words.back(), "/N:20");
}

TEST(OptionStrings, LoneCommandFileWord) {
  // ParseOptions itself takes the name and upper-cases it; SimSwitches is not run here. With a
  // second word beside it /CMD: is not taken, and CmdName is cleared before that call so that an
  // old name cannot hide this.
  Split("/cmd:games.txt");
  EXPECT_EQ(Cfg.CmdName, "GAMES.TXT");
  Cfg.CmdName.clear();
  Split("/cmd:games.txt /N:2");
  EXPECT_EQ(Cfg.CmdName, "");
  // The name is not cut to the word's 25 characters.
  Split("/CMD:ABCDEFGHIJKLMNOPQRSTUVWXYZ.TXT");
  EXPECT_EQ(Cfg.CmdName, "ABCDEFGHIJKLMNOPQRSTUVWXYZ.TXT");
}

// Each string is a full application of its own, so a case with two of them shows whether the
// second keeps or undoes the first. check runs after the last.
struct ApplyCase {
  const char* name;
  std::vector<std::string> strings;  // applied in order
  std::function<void()> check;
};

TEST(OptionStrings, KeysAndEndSteps) {
  // The cases rely on the defaults that ResetSettings restores, such as a home field factor of 3.
  const ApplyCase cases[] = {
      {"team names upper-cased", {"/v:1927nyy   /h:1927pha"},
       [] {
         EXPECT_EQ(Sched.VisDatName, "1927NYY");
         EXPECT_EQ(Sched.HomeDatName, "1927PHA");
       }},
      {"team names lose the extension and keep eight characters", {"/V:1927NYY.DAT /H:ABCDEFGHIJ"},
       [] {
         EXPECT_EQ(Sched.VisDatName, "1927NYY");
         EXPECT_EQ(Sched.HomeDatName, "ABCDEFGH");
       }},
      {"repeat count", {"/N:3"}, [] { EXPECT_EQ(Sched.RepeatCount, 3); }},
      {"a non-numeric repeat count is refused", {"/N:X"}, [] { EXPECT_EQ(Sched.RepeatCount, 1); }},
      {"a delay above 9 is 9", {"/DEL:99999"}, [] { EXPECT_EQ(Cfg.MModeDelay, 9); }},
      {"a non-numeric delay is 0", {"/DEL:X"}, [] { EXPECT_EQ(Cfg.MModeDelay, 0); }},
      {"delay", {"/DEL:4"},
       [] {
         EXPECT_EQ(Cfg.MModeDelay, 4);
         EXPECT_EQ(Cfg.DelayGiven, TrueVal);
       }},
      {"the four resets", {"/N:3 /DEL:4 /VM:+ /HM:- /V:A", "/S:N"},
       [] {
         // The second string names none of the four, so they fall back, DelayGiven included, while
         // the delay value itself remains 4.
         EXPECT_EQ(Sched.RepeatCount, 1);
         EXPECT_EQ(Cfg.DelayGiven, FalseVal);
         EXPECT_EQ(Cfg.VisManage, "");
         EXPECT_EQ(Cfg.HomeManage, "");
         EXPECT_EQ(Cfg.MModeDelay, 4);   // other settings stay
         EXPECT_EQ(Sched.VisDatName, "A");
       }},
      {"bare /T is 3", {"/T:0", "/T"}, [] { EXPECT_EQ(Cfg.HomeFieldFactor, 3); }},
      {"/T:N is 0", {"/T:N"}, [] { EXPECT_EQ(Cfg.HomeFieldFactor, 0); }},
      {"/T:5 is 5", {"/T:5"}, [] { EXPECT_EQ(Cfg.HomeFieldFactor, 5); }},
      {"no /T word leaves it", {"/T:5", "/N:2"}, [] { EXPECT_EQ(Cfg.HomeFieldFactor, 5); }},
      {"/T: with nothing leaves it", {"/T:"}, [] { EXPECT_EQ(Cfg.HomeFieldFactor, 3); }},
      {"console columns within 1..199", {"/CC:120"}, [] { EXPECT_EQ(Geo.ConsoleCols, 120); }},
      {"console columns of 200 ignored", {"/CC:200"}, [] { EXPECT_EQ(Geo.ConsoleCols, 80); }},
      {"console rows of 99 taken, 100 ignored", {"/CR:99", "/CR:100", "/CR:0"},
       [] { EXPECT_EQ(Geo.ConsoleRows, 99); }},
      {"folders end in a backslash", {"/P:C:\\TEAMS /PW:OUT\\"},
       [] {
         EXPECT_EQ(Cfg.DataPath, "C:\\TEAMS\\");
         EXPECT_EQ(Cfg.WritePath, "OUT\\");
       }},
      {"a schedule gets .SCH", {"/SCH:season.xyz"},
       [] {
         // The extension given is replaced, not followed by a second one.
         EXPECT_EQ(Sched.SchName, "SEASON.SCH");
         EXPECT_EQ(Sched.ScheduleMode, TrueVal);
       }},
      {"a series gets .SER, also when applied again", {"/SER:SAMPLE", "/N:1"},
       [] {
         // The second string runs the end steps again on a name already ending in .SER, which must
         // not become SAMPLE.SER.SER.
         EXPECT_EQ(Sched.SerName, "SAMPLE.SER");
         EXPECT_EQ(Sched.SeriesMode, TrueVal);
       }},
      {"a statistics set has no extension", {"/ST:season.sts"}, [] { EXPECT_EQ(Cfg.StatSetName, "SEASON"); }},
      {"sound follows the sound wish", {"/S:N"}, [] { EXPECT_FALSE(Disp.SoundEffects); }},
      {"bare /S is sound on", {"/S:N", "/S"}, [] { EXPECT_TRUE(Disp.SoundEffects); }},
      {"auto-lineup flags of both teams", {"/AUL"},
       [] {
         EXPECT_EQ(Cfg.AutoLineupFlag[1], TrueVal);
         EXPECT_EQ(Cfg.AutoLineupFlag[2], TrueVal);
       }},
      {"auto-lineup flag of the home team, never lowered", {"/HAL:Y", "/HAL:N"},
       [] {
         // /HAL touches the home entry alone; the later N does not clear a flag once raised.
         EXPECT_EQ(Cfg.AutoLineupFlag[1], FalseVal);
         EXPECT_EQ(Cfg.AutoLineupFlag[2], TrueVal);
       }},
      {"batting-order letters", {"/ABO:C /VBO:F"},
       [] {
         // /ABO stores C for both teams, and the visitor's own /VBO wins over it.
         EXPECT_EQ(Cfg.OptBatOrder[1], "F");
         EXPECT_EQ(Cfg.OptBatOrder[2], "C");
       }},
      {"a batting-order N leaves the letter", {"/ABO:Y", "/ABO:N"}, [] { EXPECT_EQ(Cfg.OptBatOrder[1], "Y"); }},
      {"pauses other than Y are N", {"/PG:X /PD:Y"},
       [] {
         EXPECT_EQ(Cfg.PauseGame, "N");
         EXPECT_EQ(Cfg.PauseDate, "Y");
       }},
      {"fireworks colour", {"/C:C"}, [] { EXPECT_EQ(Cfg.FireworksColor, "C"); }},
      {"bare /C", {"/C"}, [] { EXPECT_EQ(Cfg.FireworksColor, "Y"); }},
      {"fireworks colour kept when not given", {"/C:C", "/N:2"}, [] { EXPECT_EQ(Cfg.FireworksColor, "C"); }},
      {"bare /DH is the home team's rule", {"/DH"}, [] { EXPECT_EQ(Cfg.DHRule, "H"); }},
      {"/DH: with nothing is empty", {"/DH", "/DH:"}, [] { EXPECT_EQ(Cfg.DHRule, ""); }},
      {"bare /AUR", {"/AUR"}, [] { EXPECT_EQ(Cfg.AutoRunnerRule, "H"); }},
      {"bare /SP", {"/SP:R4", "/SP"}, [] { EXPECT_EQ(Cfg.RotMethod, "S5"); }},
      {"starters", {"/VP:3 /HP:R4"},
       [] {
         EXPECT_EQ(Cfg.VisStarter, "3");
         EXPECT_EQ(Cfg.HomeStarter, "R4");
       }},
      {"/DEBUG and /NOOPT match as prefixes", {"/DEBUGGING /NOOPT"},
       [] {
         // /DEBUGGING is longer than the key and still matches by its first letters.
         EXPECT_EQ(Cfg.DebugOpt, "Y");
         EXPECT_EQ(Cfg.NoOptions, "Y");
       }},
      {"unattended", {"/X"}, [] { EXPECT_EQ(Cfg.Unattended, "Y"); }},
      {"normalisation code trimmed", {"/ERA:1927A"}, [] { EXPECT_EQ(Cfg.NormCode, "1927A"); }},
      {"output files", {"/BX:box.txt /SC:card.txt /LS:lines.txt /STB:stars.txt"},
       [] {
         EXPECT_EQ(Cfg.BoxScoreName, "BOX.TXT");
         EXPECT_EQ(Cfg.ScoreCardName, "CARD.TXT");
         EXPECT_EQ(Cfg.LineScoreName, "LINES.TXT");
         EXPECT_EQ(Cfg.StarBoxName, "STARS.TXT");
       }},
      {"unknown words are ignored", {"/ZZZ:1 /VX /V"}, [] { EXPECT_EQ(Sched.VisDatName, ""); }},
      {"the colour attributes", {""},
       [] {
         // An empty string has no words, yet the end steps still work out the colours. AttrScheme
         // is the text colour plus 16 times the background: 15 + 48 = 63.
         EXPECT_EQ(Colors.AttrWindow, 31);
         EXPECT_EQ(Colors.AttrPopup, 79);
         EXPECT_EQ(Colors.AttrDim, 23);
         EXPECT_EQ(Colors.AttrSkip, 16);
         EXPECT_EQ(Colors.AttrScheme, 15 + 16 * 3);  // scheme 5
       }},
  };
  for (const ApplyCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Settings and screen geometry are separate objects that outlive a case; without both resets,
    // a column count of 120 from one case would still stand when the next expects 80.
    ResetSettings();
    Geo = ScreenGeometry{};
    for (const std::string& s : c.strings) Apply(s);
    c.check();
  }
}

TEST(OptionStrings, ManagedTeamList) {
  // /VM and /HM act on the teams named by /V and /H in the same string.
  Apply("/V:bayside /VM:+ /H:cedar /HM:+");
  EXPECT_EQ(Cfg.ManagedCount, 2);
  // The lookup ignores the file extension, so the name of a team file matches too.
  EXPECT_EQ(IsManagedTeam("BAYSIDE.DAT"), TrueVal);
  Apply("/V:BAYSIDE /VM:+");  // already there: not added twice
  EXPECT_EQ(Cfg.ManagedCount, 2);
  Apply("/V:BAYSIDE /VM:-");
  EXPECT_EQ(Cfg.ManagedCount, 1);
  EXPECT_EQ(IsManagedTeam("BAYSIDE"), FalseVal);
  EXPECT_EQ(IsManagedTeam("CEDAR"), TrueVal);  // option words are upper-cased
  EXPECT_EQ(IsManagedTeam("cedar"), FalseVal);  // and the list compares exactly
  Apply("/V:CEDAR /VM:x");  // any other value does nothing
  EXPECT_EQ(Cfg.ManagedCount, 1);
}

TEST(OptionStrings, ManagedTeamListIsBounded) {
  // Five names more than the list holds: the extra ones are dropped and the earlier ones stay.
  // T100 found and T101 not found put the limit at 100.
  for (int k = 1; k <= MaxManagedTeams + 5; ++k) AddManaged("T" + std::to_string(k));
  EXPECT_EQ(Cfg.ManagedCount, MaxManagedTeams);
  EXPECT_EQ(IsManagedTeam("T100"), TrueVal);
  EXPECT_EQ(IsManagedTeam("T101"), FalseVal);
}

}  // namespace
