// The configuration reader: key prefixes and the first match, value columns and kinds, flags
// that no line can clear, the console keys skipped on a re-read, the highlight line, the
// league-average lines with their warnings, wide totals and the 300-line cap.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "common/display.h"
#include "common/settings.h"
#include "common/team_tables.h"
#include "common/truth.h"
#include "platform/input.h"
#include "platform/platform.h"
#include "shell/config_file.h"
#include "shell/startup.h"

namespace {

// Counts the log entries that are exactly "beep". A warning beeps once, so the tests read this as
// the number of warnings since the log was last cleared.
int Beeps() {
  const auto& log = plat::headless::Log();
  return static_cast<int>(std::count(log.begin(), log.end(), "beep"));
}

// One run of the reader: the lines go in top to bottom on the same settings, then check looks at
// the result. The checks capture nothing and read the globals Cfg and Geo, so they hold only right
// after their own lines.
struct LineCase {
  const char* name;
  std::vector<std::string> lines;
  std::function<void()> check;
};

TEST(ConfigFile, KeysValuesAndFlags) {
  const LineCase cases[] = {
      {"lower case is upper-cased before matching", {"fireworks=n"},
       [] { EXPECT_EQ(Cfg.FireworksOpt, "N"); }},
      {"a blank after = stays a blank", {"FIREWORKS= Y"}, [] { EXPECT_EQ(Cfg.FireworksOpt, " "); }},
      {"a letter key with nothing behind it is empty", {"PARK-EFFECTS="}, [] { EXPECT_EQ(Cfg.ParkEffects, ""); }},
      {"the sound key's blank gives the empty text", {"M-MODE-SOUND= "}, [] { EXPECT_EQ(Cfg.MModeSound, ""); }},
      {"the delay is one character", {"M-MODE-DELAY=75"}, [] { EXPECT_EQ(Cfg.MModeDelay, 7); }},
      {"the colour scheme is one character", {"COLOR-SCHEME=12"}, [] { EXPECT_EQ(Cfg.ColorScheme, 1); }},
      {"console rows are two characters", {"CONSOLE-ROWS=503"}, [] { EXPECT_EQ(Geo.ConsoleRows, 50); }},
      {"console columns run to the end", {"console-cols=132"}, [] { EXPECT_EQ(Geo.ConsoleCols, 132); }},
      {"a bare TEXT-MODE gives 80 x 25", {"CONSOLE-ROWS=44", "TEXT-MODE"},
       [] { EXPECT_EQ(Geo.ConsoleRows, 25); }},
      {"TEXT-MODE=N keeps the size", {"CONSOLE-ROWS=44", "TEXT-MODE=N"}, [] { EXPECT_EQ(Geo.ConsoleRows, 44); }},
      {"RETRO-MODE gives 80 x 25 and retro", {"CONSOLE-COLS=102", "RETRO-MODE=Y"},
       [] {
         // The line before set 102 columns, so 80 here can only come from RETRO-MODE.
         EXPECT_EQ(Geo.ConsoleCols, 80);
         EXPECT_EQ(Cfg.RetroMode, "Y");
       }},
      {"the editor command gets a blank", {"EDITOR=nano"}, [] { EXPECT_EQ(Cfg.EditorPath, "NANO "); }},
      {"the word processor command gets a blank", {"WORDPAD=libreoffice --writer  "},
       [] { EXPECT_EQ(Cfg.WordPadPath, "LIBREOFFICE --WRITER "); }},
      {"the auxiliary program gets a blank", {"AUX=tool"}, [] { EXPECT_EQ(Cfg.AuxProgram, "TOOL "); }},
      {"the home-run sound keeps its trailing blanks", {"HOME-RUN-WAV=boom.wav  "},
       [] { EXPECT_EQ(Cfg.HomeRunWav, "BOOM.WAV  "); }},
      {"the field photo is trimmed", {"FIELD-PHOTO=park.jpg   "}, [] { EXPECT_EQ(Cfg.FieldPhoto, "PARK.JPG"); }},
      {"an empty data path stays empty", {"DATA-PATH="}, [] { EXPECT_EQ(Cfg.DataPath, ""); }},
      {"a number stops at the first non-digit", {"REGULATION-INNINGS=7 innings"},
       [] { EXPECT_EQ(Cfg.RegulationInnings, 7); }},
      {"a non-numeric number reads as 0", {"REFRESH-STANDINGS=often"}, [] { EXPECT_EQ(Cfg.RefreshStandings, 0); }},
      {"a team limit", {"STAT-TEAM-LIMIT=40"}, [] { EXPECT_EQ(Cfg.StatTeamLimit, 40); }},
      {"home-field factor as a number", {"HOME-FIELD-FACTOR=5"}, [] { EXPECT_EQ(Cfg.HomeFieldFactor, 5); }},
      {"home-field factor N is 0", {"HOME-FIELD-FACTOR=N"}, [] { EXPECT_EQ(Cfg.HomeFieldFactor, 0); }},
      {"home-field factor Y is 3", {"HOME-FIELD-FACTOR=0", "HOME-FIELD-FACTOR=Y"},
       [] { EXPECT_EQ(Cfg.HomeFieldFactor, 3); }},
      {"a bare flag key is TRUE", {"WARMUP-RULE"}, [] { EXPECT_EQ(Cfg.WarmupRule, TrueVal); }},
      {"=N leaves a flag FALSE", {"WARMUP-RULE=N"}, [] { EXPECT_EQ(Cfg.WarmupRule, FalseVal); }},
      {"no line clears a raised flag", {"DAYS-OFF-RULE=Y", "DAYS-OFF-RULE=N"},
       [] { EXPECT_EQ(Cfg.DaysOffRule, TrueVal); }},
      {"a flag matches its key as a prefix", {"AUTOCOACHES"}, [] { EXPECT_EQ(Cfg.AutoCoach, TrueVal); }},
      {"the intentional-walk key ignores what follows", {"IBB-REMOVED-FROM-PIT-DAT=N"},
       [] { EXPECT_EQ(Cfg.IbbRemoved, TrueVal); }},
      {"out-of-position warnings off with N", {"OUT-OF-POSITION-MSG=N"},
       [] { EXPECT_EQ(Cfg.OutOfPositionMsg, FalseVal); }},
      {"out-of-position warnings unchanged otherwise", {"OUT-OF-POSITION-MSG=X"},
       [] { EXPECT_EQ(Cfg.OutOfPositionMsg, TrueVal); }},
      {"later lines overwrite earlier ones", {"FIREWORKS=N", "FIREWORKS=Y"}, [] { EXPECT_EQ(Cfg.FireworksOpt, "Y"); }},
      {"an unknown line changes nothing", {"; FIREWORKS=N", "COLOUR-SCHEME=2"},
       [] {
         // Neither line begins with a known key: the first starts with "; " and the second spells
         // COLOUR for COLOR. Both settings therefore keep their defaults, Y and 5.
         EXPECT_EQ(Cfg.FireworksOpt, "Y");
         EXPECT_EQ(Cfg.ColorScheme, 5);
       }},
      {"the highlight thresholds",
       {"HILITE         6      4      8      5      1     15     25"},
       [] {
         // The seven numbers end in columns 16, 23, 30, 37, 44, 51 and 58. They all differ, so a
         // value read from the wrong column shows up.
         EXPECT_EQ(Cfg.HiliteHits, 6);
         EXPECT_EQ(Cfg.HiliteHR, 4);
         EXPECT_EQ(Cfg.HiliteRBI, 8);
         EXPECT_EQ(Cfg.HiliteSB, 5);
         EXPECT_EQ(Cfg.HiliteFewHits, 1);
         EXPECT_EQ(Cfg.HiliteK, 15);
         EXPECT_EQ(Cfg.HiliteStreak, 25);
       }},
      {"a blank streak field is 20 without a warning",
       {"HILITE         6      4      8      5      1     15"},
       [] { EXPECT_EQ(Cfg.HiliteStreak, 20); }},
  };
  for (const LineCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Every case must start from the defaults. A flag such as DaysOffRule cannot be lowered by a
    // line, so without the reset it would stay raised for the cases that follow.
    ResetSettings();
    Geo = ScreenGeometry{};
    SetDefaults();
    int32_t lineNo = 0;
    // The false marks a first read, in which the console keys count. Line numbers start at 1.
    for (const std::string& line : c.lines) ConfigLine(line, false, ++lineNo);
    c.check();
    // The log is not cleared between cases, so one beep also fails all later cases. The first case
    // that fails here is the one that warned.
    EXPECT_EQ(Beeps(), 0);
  }
}

TEST(ConfigFile, ValuesThatCannotBeUsedWarnAndKeepTheSetting) {
  // Innings beyond the 30 the line score keeps, a colour scheme outside 1-6, a delay or a
  // home-field factor that is no number.
  for (const char* line : {"REGULATION-INNINGS=0", "REGULATION-INNINGS=100000", "REGULATION-INNINGS=NINE",
                           "REGULATION-INNINGS=31", "REGULATION-INNINGS=99", "COLOR-SCHEME=9", "COLOR-SCHEME=0",
                           "COLOR-SCHEME=X", "M-MODE-DELAY=ABC", "HOME-FIELD-FACTOR=ZZ"}) {
    SCOPED_TRACE(line);
    plat::headless::Log().clear();
    // Answers the one warning each line raises. With no key queued the wait would end in
    // plat::EndOfInput, which the step after the loop uses on purpose.
    plat::headless::PushKey(' ');
    SetDefaults();
    ConfigLine(line, false, 4);
    // All four settings are checked after each line, so a refused value may neither be stored nor
    // spill into another setting. REGULATION-INNINGS=31, for example, must leave 9 innings and
    // also scheme 5, delay 3 and factor 3.
    EXPECT_EQ(Cfg.RegulationInnings, 9);
    EXPECT_EQ(Cfg.ColorScheme, 5);
    EXPECT_EQ(Cfg.MModeDelay, 3);
    EXPECT_EQ(Cfg.HomeFieldFactor, 3);
    EXPECT_EQ(Beeps(), 1);
  }
  // The warning names the key, what it takes and the line.
  EXPECT_THROW(ConfigLine("COLOR-SCHEME=9", false, 7), plat::EndOfInput);
  // The throw came while the warning waited for a key, so its text is still on the screen and can
  // be searched.
  bool named = false;
  for (const std::string& row : plat::headless::ScreenText())
    named = named || row.find("COLOR-SCHEME must be 1 to 6;") != std::string::npos;
  EXPECT_TRUE(named);
  // Drops the beep of the warning just shown, so the count below belongs to the next line alone.
  // That line gives 30, the highest number of innings accepted.
  plat::headless::Log().clear();
  ConfigLine("REGULATION-INNINGS=30", false, 4);
  EXPECT_EQ(Cfg.RegulationInnings, 30);
  EXPECT_EQ(Beeps(), 0);
}

TEST(ConfigFile, ConsoleKeysSkippedOnReread) {
  // 44 by 102 differs both from the 50 and 132 in the lines and from the 80 x 25 that TEXT-MODE
  // and RETRO-MODE give, so any of the four keys taking effect would show.
  Geo.ConsoleRows = 44;
  Geo.ConsoleCols = 102;
  for (const char* line : {"CONSOLE-ROWS=50", "CONSOLE-COLS=132", "TEXT-MODE", "RETRO-MODE"})
    ConfigLine(line, true, 1);
  EXPECT_EQ(Geo.ConsoleRows, 44);
  EXPECT_EQ(Geo.ConsoleCols, 102);
  EXPECT_EQ(Cfg.RetroMode, "N");
}

TEST(ConfigFile, HiliteZeroThresholdWarnsAndKeepsTheValue) {
  plat::headless::PushKey(' ');
  // Columns 17 to 23, the home-run field, are blank and read as 0. Unlike a blank streak field,
  // which becomes 20 silently, this one warns, and the 0 is stored all the same.
  ConfigLine("HILITE         6             8      5      1     15     25", false, 3);
  EXPECT_EQ(Cfg.HiliteHR, 0);
  EXPECT_EQ(Beeps(), 1);
  EXPECT_FALSE(plat::EventPending());  // the warning waited for the key
}

TEST(ConfigFile, LeagueAverageLine) {
  ConfigLine("1987A       9180   9508   1828    247   1002   3634   6841      6 0.5000   0", false, 1);
  ASSERT_EQ(LgAvg.LeagueAvgCount, 1);
  // The table is filled from index 1, so the count is also the index of the newest entry.
  const LeagueAvgRec& rec = LgAvg.LeagueAvgTab[1];
  EXPECT_EQ(rec.Year, "1987");
  EXPECT_EQ(rec.League, "A");
  EXPECT_EQ(rec.IP, 9180);
  EXPECT_EQ(rec.H, 9508);
  EXPECT_EQ(rec.B2, 1828);
  EXPECT_EQ(rec.B3, 247);
  EXPECT_EQ(rec.HR, 1002);
  EXPECT_EQ(rec.BB, 3634);
  EXPECT_EQ(rec.Teams, 6);
  EXPECT_FLOAT_EQ(rec.Spare, 0.5f);  // columns 67-72, a real
  EXPECT_EQ(rec.Level, 100);  // a level of 0 is 100
  // The denominator of the rates: hits, walks and three outs an inning, corrected by a small share
  // of the innings. Here it is 9508 + 3634 + 27540 - 376.38 = 40305.62, which makes BBRate about
  // 0.0902.
  const float bf = 9508.0f + 3634.0f + 3.0f * 9180.0f + (0.024f - 0.065f) * 9180.0f;
  EXPECT_FLOAT_EQ(rec.BBRate, 3634.0f / bf);
  // Strikeouts are divided by outs here, 6841 / 27540 or about 0.248, and by the larger
  // denominator in SORate.
  EXPECT_FLOAT_EQ(rec.SOperOut, 6841.0f / (3.0f * 9180.0f));
  EXPECT_FLOAT_EQ(rec.SORate, 6841.0f / bf);
  // Singles have no column of their own. They are the hits less the extra-base hits: 9508 - 1828 -
  // 247 - 1002 = 6431.
  EXPECT_FLOAT_EQ(rec.Rate1B, (9508.0f - 1828.0f - 247.0f - 1002.0f) / bf);
  EXPECT_FLOAT_EQ(rec.RateHR, 1002.0f / bf);
  EXPECT_EQ(Beeps(), 0);

  ConfigLine("DEF N       9000   9000   1700    250    900   3500   6000     12 1.2500  90", false, 2);
  ASSERT_EQ(LgAvg.LeagueAvgCount, 2);
  // The year is the first four characters as they stand, so "DEF " keeps its blank, and the league
  // is the fifth. A level other than 0, here 90, is stored unchanged.
  EXPECT_EQ(LgAvg.LeagueAvgTab[2].Year, "DEF ");
  EXPECT_EQ(LgAvg.LeagueAvgTab[2].League, "N");
  EXPECT_EQ(LgAvg.LeagueAvgTab[2].Level, 90);
  EXPECT_FLOAT_EQ(LgAvg.LeagueAvgTab[2].Spare, 1.25f);
}

TEST(ConfigFile, LeagueAverageWarnings) {
  struct WarnCase {
    const char* name;
    const char* line;
    int warnings;
  };
  // The ratios tried are 400 / 1000 = 0.4, 1600 / 1000 = 1.6 and, for the sound line, 1.0. That
  // line also leaves the teams, the real and the level blank, which raises no warning.
  const WarnCase cases[] = {
      {"all counts blank: zero counts (no hits, so no ratio test)", "1931A", 1},
      {"innings / hits below 0.5", "1931A        400   1000    100     20     50    300    500", 1},
      {"innings / hits above 1.5", "1931A       1600   1000    100     20     50    300    500", 1},
      {"zero triples and a bad ratio: both warnings", "1931A        400   1000    100      0     50    300    500", 2},
      {"a sound line", "1931A       1000   1000    100     20     50    300    500", 0},
  };
  for (const WarnCase& c : cases) {
    SCOPED_TRACE(c.name);
    plat::headless::Log().clear();
    // One key for each expected warning. A further warning would find the queue empty and throw; a
    // missing one shows in the beep count.
    for (int k = 0; k < c.warnings; ++k) plat::headless::PushKey(' ');
    // Makes each line land in entry 1, so the count below is 1 for every case.
    LgAvg.LeagueAvgCount = 0;
    ConfigLine(c.line, false, 1);
    EXPECT_EQ(Beeps(), c.warnings);
    EXPECT_EQ(LgAvg.LeagueAvgCount, 1);  // stored whether or not a warning was shown
  }
}

// With hits, walks and innings all 0, both denominators are 0 as well. The rates must then come
// out as 0 and not as the result of a division by zero.
TEST(ConfigFile, EmptyLeagueLineHasZeroRates) {
  plat::headless::PushKey(' ');
  ConfigLine("1999", false, 1);
  ASSERT_EQ(LgAvg.LeagueAvgCount, 1);
  EXPECT_FLOAT_EQ(LgAvg.LeagueAvgTab[1].BBRate, 0.0f);
  EXPECT_FLOAT_EQ(LgAvg.LeagueAvgTab[1].SOperOut, 0.0f);
}

TEST(ConfigFile, WideTotalsStayWhole) {
  // 40000 does not fit a signed 16-bit number, where it would wrap to -25536. No count is zero and
  // innings / hits is 1.0, so the line raises no warning and needs no key.
  ConfigLine("1901N      40000  40000  40000  40000  40000  40000  40000  40000 0.0000 100", false, 1);
  const LeagueAvgRec& rec = LgAvg.LeagueAvgTab[1];
  EXPECT_EQ(rec.B2, 40000);
  EXPECT_EQ(rec.BB, 40000);
  EXPECT_EQ(rec.Teams, 40000);
}

TEST(ConfigFile, LineCapOverwritesTheLastEntry) {
  const auto line = [](int k) {
    std::string year = std::to_string(1600 + k);
    return year + "A       1000   1000    100     20     50    300    500      8 0.0000 100";
  };
  for (int k = 1; k <= 302; ++k) ConfigLine(line(k), false, k);
  EXPECT_EQ(LgAvg.LeagueAvgCount, 300);
  EXPECT_EQ(LgAvg.LeagueAvgTab[299].Year, "1899");
  EXPECT_EQ(LgAvg.LeagueAvgTab[300].Year, "1902");  // the 302nd line
}

TEST(ConfigFile, ReadNumber) {
  struct NumberCase {
    const char* text;
    int32_t value;
  };
  // Halves round to the even neighbour: 2.5 gives 2, 3.5 gives 4 and .5 gives 0. An E without
  // digits is ignored. A number too large for 32 bits stops at 2147483647, but an exponent out of
  // range gives 0.
  const NumberCase cases[] = {
      {"  12abc", 12}, {"abc", 0}, {"", 0},       {"2.5", 2},       {"3.5", 4},  {"-7", -7},
      {"1E3", 1000},   {"1E", 1},  {"  .5", 0},  {"99999999999", 2147483647}, {"1E999", 0},
  };
  for (const NumberCase& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ReadInteger(c.text), c.value);
  }
}

}  // namespace
