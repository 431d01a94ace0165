// The statistics report: every figure of a small set worked out by hand (rates, runs created,
// the "[Other]" line, the standings with home and road splits, fielding, the leaders with a tie
// and their minimums), the options form's Y/N check, sets that cannot be reported on, the
// rate formulas' edge cases and the text of one short report.
#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "common/settings.h"
#include "common/truth.h"
#include "platform/files.h"
#include "platform/input.h"
#include "platform/platform.h"
#include "stats/stat_files.h"
#include "stats/stat_rates.h"
#include "stats/stat_report.h"
#include "tests/stats/stat_report_fixture.h"
#include "tests/stats/stats_fixture.h"

namespace {

// The headless screen joined into one string, so a test can search it for a message with find. A
// newline closes each row, so a phrase broken over two rows would not match.
std::string Screen() {
  std::string all;
  for (const std::string& row : plat::headless::ScreenText()) all += row + "\n";
  return all;
}

// The text in columns col .. col + width - 1 of a line (1-based).
std::string At(const std::string& line, size_t col, size_t width) {
  // The size test comes first because substr throws when its start lies past the end of the
  // string. A line that ends inside the field gives a shorter text, which then fails against the
  // padded one expected.
  return line.size() >= col ? line.substr(col - 1, width) : std::string();
}

// Build fills lines from the set that SetUp writes into the test's own folder, and Find, Has and
// Line then search whatever the last Build left there.
class StatReportTest : public ::testing::Test {
 protected:
  statsfix::TempWritePath dir{"report"};
  std::vector<std::string> lines;

  void SetUp() override { reportfix::WriteFixtureSet(dir.dir); }

  // The fixed date and time make the text the same from run to run, which the golden comparison in
  // ShortReportText relies on. A failed ASSERT here returns from Build only, so the calling test
  // goes on with whatever lines holds.
  void Build(const StatReportOptions& options) {
    ASSERT_EQ(BuildStatReport(dir.dir + "FIX", options, "01-02-2027", "03:04:05", lines), StatReportRefusal::None);
  }
  // The index of the n-th line (from 0) that begins with prefix; fails the test when missing.
  size_t Find(const std::string& prefix, size_t nth = 0, size_t from = 0) const {
    // The count in nth goes down only when the prefix matches, because && stops before it
    // otherwise. With nth = 1 the first match lowers it to 0 and the second one is returned.
    for (size_t i = from; i < lines.size(); ++i)
      if (lines[i].rfind(prefix, 0) == 0 && nth-- == 0) return i;
    ADD_FAILURE() << "no line begins with \"" << prefix << "\"";
    // Adding a failure does not end the test, so the caller gets an index one past the end. Tests
    // guard their reads of lines with ASSERT_LT on the furthest index they need from there.
    return lines.size();
  }
  // The quiet counterpart of Find, for checks that a line is absent, where a miss must not count
  // as a failure.
  bool Has(const std::string& prefix) const {
    for (const std::string& line : lines)
      if (line.rfind(prefix, 0) == 0) return true;
    return false;
  }
  // A missing line comes back empty, so the field checks that follow fail with their column
  // numbers instead of reading past the end of lines.
  std::string Line(const std::string& prefix, size_t nth = 0, size_t from = 0) const {
    const size_t i = Find(prefix, nth, from);
    return i < lines.size() ? lines[i] : std::string();
  }
};

// One expected column range. col counts from 1 as in At, and text must be exactly width characters
// long, padding blanks included, or the comparison cannot succeed.
struct Field {
  size_t col, width;
  const char* text;
};

// Uses EXPECT rather than ASSERT, so one wrong column does not hide the others on the same line.
void ExpectFields(const std::string& what, const std::string& line, std::initializer_list<Field> fields) {
  for (const Field& f : fields) EXPECT_EQ(At(line, f.col, f.width), f.text) << what << " at column " << f.col;
}

// Able's figures can be checked by hand: 4 for 10 is .400, two walks make 6 of 12 or .500 on base,
// and 8 total bases in 10 at-bats give .800. The 1.300 is the sum of the last two. The 1.571 is 8
// bases, 2 walks and 1 steal over 6 outs and 1 caught stealing, 11 / 7.
TEST_F(StatReportTest, HandWorkedBattingFigures) {
  StatReportOptions options;
  options.Splits = true;
  Build(options);
  const size_t able = Find("Able, Art");
  // With Splits on, the two split lines follow directly after the batter's own line, hence able +
  // 1 and able + 2.
  ASSERT_LT(able + 2, lines.size());
  ExpectFields("Able", lines[able],
               {{17, 1, "R"},       {19, 5, " .400"},  {25, 6, "     4"},  {32, 6, "    10"}, {39, 6, "     3"},
                {46, 6, "     4"},  {53, 6, "     8"}, {60, 5, "    1"},   {66, 5, "    0"},  {72, 6, "     1"},
                {79, 6, "     4"},  {104, 6, "     2"}, {111, 6, "     3"}, {118, 5, "    1"}, {124, 5, "    1"},
                {130, 5, " 50.0"},  {142, 5, "    1"},  {148, 5, " .500"},  {154, 5, " .800"}, {160, 4, "10.0"},
                {165, 5, "1.300"},  {171, 5, "1.571"},  {177, 5, "14.53"},  {183, 12, "Able        "}});
  EXPECT_EQ(lines[able].size(), 195u);
  // Against right-handers 3 for 6 with a home run and both walks; against left-handers a double.
  ExpectFields("vs RHP", lines[able + 1],
               {{1, 15, "  .vs RHP      "}, {19, 5, " .500"}, {32, 6, "     6"}, {53, 6, "     6"},
                {148, 5, " .625"}, {154, 5, "1.000"}, {160, 4, "16.7"}, {165, 5, "1.625"}});
  // The remaining 4 at-bats of the 10: one double is 1 for 4 and two bases, so .250 and .500.
  // Without a walk on this side the on-base figure equals the average.
  ExpectFields("vs LHP", lines[able + 2],
               {{1, 15, "  .vs LHP      "}, {19, 5, " .250"}, {53, 6, "     2"}, {148, 5, " .250"},
                {154, 5, " .500"}, {160, 4, " 0.0"}, {165, 5, " .750"}});
  // Runs created for Baker: 2 hits times 2 bases over 8 at-bats is 0.5, and 0.5 * 27 / 6 outs is
  // 2.25.
  ExpectFields("Baker", Line("Baker, Bo"),
               {{19, 5, " .250"}, {148, 5, " .250"}, {154, 5, " .250"}, {165, 5, " .500"}, {171, 5, " .333"},
                {177, 5, " 2.25"}, {130, 5, "  0.0"}});
  ExpectFields("Cole", Line("Cole, Cy"),
               {{53, 6, "     9"}, {154, 5, " .450"}, {171, 5, " .600"}, {177, 5, " 4.05"}});
  // Team rates come from the summed counts, not from averaging the players' rates: 6 hits in 18
  // at-bats is .3333, and 10 bases in 18 is .556. The count columns here are one wider than on the
  // player lines, so they start one column earlier.
  ExpectFields("Alphas totals", Line("TEAM TOTALS:"),
               {{20, 5, ".3333"}, {31, 7, "     18"}, {38, 7, "      4"}, {45, 7, "      6"}, {52, 7, "     10"},
                {148, 5, " .400"}, {154, 5, " .556"}, {160, 4, " 5.6"}, {165, 5, " .956"}, {171, 5, "1.000"},
                {177, 5, " 8.03"}});
  EXPECT_EQ(At(Line("TEAM TOTALS:"), 25, 6), "      ");  // no games column
}

TEST_F(StatReportTest, BattersBelowTheMinimumShareTheOtherLine) {
  StatReportOptions options;
  // Able has 10 at-bats and Baker 8, so a minimum of 9 moves just Baker into the "[Other]" line of
  // his team.
  options.MinAB = 9;
  Build(options);
  // Starting at the team's heading keeps the match inside the Alphas' batting section.
  const size_t other = Find("[Other]", 0, Find("ALPHAS ---"));
  ASSERT_LT(other + 1, lines.size());
  EXPECT_GT(Find("Baker, Bo"), Find("Fielding"));  // his only line is the fielder's
  ExpectFields("[Other]", lines[other],
               {{17, 1, " "}, {19, 5, " .250"}, {25, 6, "     0"}, {32, 6, "     8"}, {183, 12, "[Other]     "}});
  EXPECT_EQ(lines[other + 1].rfind("TEAM TOTALS:", 0), 0u);
  EXPECT_EQ(At(lines[other + 1], 31, 7), "     18");  // the totals still count him
  // The leader lists take every batter, on a line of his own or not.
  const std::vector<std::string> withOther(lines.begin() + static_cast<std::ptrdiff_t>(Find("League Batting Leaders")),
                                           lines.end());
  // Build replaces the contents of lines, so the leader part of the first report had to be copied
  // out before this second one.
  Build({});
  const std::vector<std::string> without(lines.begin() + static_cast<std::ptrdiff_t>(Find("League Batting Leaders")),
                                         lines.end());
  EXPECT_EQ(withOther, without);
}

// Earned-run averages worked from the innings: 12 earned runs in Dunn's 27 innings are 4.000, and
// 9 in Evans's 32 are 2.531. The last rate before the name adds on-base and slugging, for Dunn
// .391 + .333 = .724.
TEST_F(StatReportTest, HandWorkedPitchingFigures) {
  Build({});
  ExpectFields("Dunn", Line("Dunn, Dee"),
               {{17, 1, "R"},        {18, 5, "    1"},    {24, 5, "    3"},    {41, 6, " 4.000"},  {60, 5, "    1"},
                {71, 8, "    27.0"}, {80, 6, "    30"},   {94, 6, "    12"},   {108, 5, "    1"},  {128, 5, " 6.00"},
                {134, 5, " .273"},   {140, 5, " .391"},   {146, 5, " .333"},   {152, 5, " .724"},  {158, 15, "Dunn           "}});
  ExpectFields("Evans", Line("Evans, Ed"),
               {{41, 6, " 2.531"}, {71, 8, "    32.0"}, {128, 5, " 7.59"}, {134, 5, " .172"}, {140, 5, " .224"},
                {146, 5, " .238"}, {152, 5, " .462"}});
  // No out recorded: 0.1 innings for the rates, 0.0 shown, the earned-run average capped.
  ExpectFields("Fox", Line("Fox, Fred"), {{36, 4, "   1"}, {41, 6, "99.990"}, {71, 8, "     0.0"}, {128, 5, " 0.00"}});
  const size_t bravos = Find("BRAVOS ---");
  // The first totals line after the heading closes the batting section, so the pitching totals are
  // the second, nth = 1. They show that Fox's 0.1 innings stay out of the sum: 11 earned runs over
  // exactly 32 innings give 3.094, while 32.1 innings would give 3.084.
  ExpectFields("Bravos pitching totals", Line("TEAM TOTALS:", 1, bravos),
               {{17, 6, "     3"}, {23, 6, "     1"}, {35, 5, "    1"}, {41, 6, " 3.094"}, {70, 9, "     32.0"},
                {86, 7, "     13"}, {134, 5, " .186"}, {140, 5, " .237"}, {146, 5, " .256"}, {152, 5, " .493"}});
}

TEST_F(StatReportTest, HandWorkedFieldingFiguresAndDetailLines) {
  StatReportOptions options;
  options.FieldingDetail = true;
  Build(options);
  const size_t fielding = Find("Fielding");
  // Able also has a batting line with the same prefix, so the search has to begin at the fielding
  // heading.
  const size_t able = Find("Able, Art", 0, fielding);
  ASSERT_LT(able + 2, lines.size());
  // Fielding percentage is putouts plus assists over those plus errors: (32 + 2) / 35 = .9714. The
  // detail lines split the same chances, (30 + 2) / 33 = .9697 at first base and 2 of 2 in right
  // field.
  ExpectFields("Able", lines[able],
               {{17, 6, "     4"}, {29, 1, "-"}, {36, 1, "-"}, {38, 6, "     3"}, {80, 6, "     1"}, {92, 1, "-"},
                {96, 7, "      1"}, {104, 7, "      2"}, {112, 7, "     32"}, {120, 6, " .9714"}});
  // First base, then right field; a designated hitter gets no detail line.
  ExpectFields("1B", lines[able + 1], {{4, 3, "1B "}, {38, 6, "     3"}, {112, 7, "     30"}, {120, 6, " .9697"}});
  ExpectFields("RF", lines[able + 2], {{4, 3, "RF "}, {80, 6, "     1"}, {112, 7, "      2"}, {120, 6, "1.0000"}});
  // Able played two fielding positions, so exactly two detail lines separate him from Baker. Dunn
  // standing right after Baker proves that Baker has none.
  const size_t baker = able + 3;
  EXPECT_EQ(lines[baker].rfind("Baker, Bo", 0), 0u);
  ExpectFields("Baker", lines[baker], {{87, 6, "     3"}, {120, 6, "1.0000"}});
  EXPECT_EQ(lines[baker + 1].rfind("Dunn, Dee", 0), 0u);
  ExpectFields("Alphas fielding totals", Line("TEAM TOTALS:", 0, baker), {{96, 7, "      1"}, {120, 6, " .9762"}});
}

TEST_F(StatReportTest, StandingsWithHomeAndRoadSplits) {
  StatReportOptions options;
  // Leader and streak lines can begin with "Bravos" too. With those parts off, the first match is
  // the standings line.
  options.Sections = options.Leaders = options.Highlights = false;
  Build(options);
  // Bravos won three (one of them the tie, which goes to the visitor), Alphas one.
  const size_t bravos = Find("Bravos");
  ASSERT_LT(bravos + 1, lines.size());
  EXPECT_EQ(lines[bravos - 1], "E Division");
  EXPECT_EQ(lines[bravos - 5], "A.L.");
  // Home and road figures add up to the totals: 1-1 at home and 2-0 away make 3-1, and 7 + 9 runs
  // for and 7 + 4 against make 16 and 11. Over four games that is 4.0 and 2.75, shown as 2.8.
  ExpectFields("Bravos", lines[bravos],
               {{13, 6, "     3"}, {19, 6, "     1"}, {26, 5, " .750"}, {31, 5, "    -"}, {36, 6, "     1"},
                {42, 6, "     1"}, {48, 7, "      7"}, {55, 7, "      7"}, {62, 6, "     2"}, {68, 6, "     0"},
                {74, 7, "      9"}, {81, 7, "      4"}, {90, 7, "     16"}, {97, 7, "     11"}, {104, 7, "     34"},
                {111, 6, "     2"}, {117, 7, "     26"}, {124, 6, "     6"}, {131, 8, " 4.0-2.8"}});
  // Games behind are half the sum of the differences in wins and losses: ((3 - 1) + (3 - 1)) / 2 =
  // 2. The leader shows a dash instead.
  ExpectFields("Alphas", lines[bravos + 1],
               {{1, 12, "Alphas      "}, {26, 5, " .250"}, {31, 5, "    2"}, {36, 6, "     0"}, {42, 6, "     2"},
                {131, 8, " 2.8-4.0"}});
  // The c_str() pointer of the temporary string stays valid until the end of this whole statement,
  // so it may be used inside the call but not kept in a variable. The averages divide by team
  // games: 27 runs over 4 + 4 is 3.375, shown as 3.4.
  ExpectFields("League Totals", lines[bravos + 2],
               {{1, 13, "League Totals"}, {14, 17, std::string(17, ' ').c_str()}, {36, 6, "     1"},
                {90, 7, "     27"}, {131, 8, " 3.4-3.4"}});
  EXPECT_EQ(lines[bravos].size(), 139u);
  EXPECT_FALSE(Has("**** Grand Totals ****"));  // one league only
}

TEST_F(StatReportTest, HighlightsAndStreaks) {
  StatReportOptions options;
  options.Sections = options.Leaders = options.Standings = false;
  Build(options);
  const size_t title = Find("Highlights of this Simulation");
  ASSERT_LT(title + 4, lines.size());
  EXPECT_EQ(lines[title + 2], "Game/Event");
  EXPECT_EQ(lines[title + 3], "1     Art Able, 3 hits");
  // The first streak stands two lines below its title, so the index is taken from Find and moved
  // by 2.
  EXPECT_EQ(lines[Find("Batting Streaks in Progress (at least 10 games)") + 2],
            "Bravos       Cole, Cy          12");
  EXPECT_FALSE(Has("LEAGUE BATTING SUMMARY BY TEAM"));  // no league pass without sections or leaders
}

TEST_F(StatReportTest, LeadersWithTiesAndMinimums) {
  Build({});
  // Each list is searched from this heading on, because the batting and pitching parts hold
  // several lists with similar layouts.
  const size_t batting = Find("League Batting Leaders - A.L.");
  EXPECT_EQ(lines[batting + 2], "");
  // Four games at most: 12 plate appearances and 4 innings qualify; Baker's 8 do not.
  const size_t avg = Find("Batting Avg (Based on    12 PA) ====    Runs ====", 0, batting);
  ASSERT_LT(avg + 3, lines.size());
  ExpectFields("first", lines[avg + 1],
               {{1, 29, "Alphas       Able, Art       "}, {33, 4, ".400"}, {41, 29, "Alphas       Able, Art       "},
                {72, 6, "     3"}});
  ExpectFields("second", lines[avg + 2], {{1, 12, "Bravos      "}, {33, 4, ".250"}, {41, 12, "Bravos      "}});
  // The average list has run out after two qualified batters while the runs list still has a
  // third, so the left half must be filled with 40 blanks to keep the right half in its columns.
  ExpectFields("third", lines[avg + 3], {{1, 40, std::string(40, ' ').c_str()}, {54, 9, "Baker, Bo"}});
  // Equal runs batted in: the one read first stays ahead.
  const size_t rbi = Find("RBI ===", 0, batting);
  EXPECT_EQ(At(lines[rbi + 1], 14, 9), "Able, Art");
  EXPECT_EQ(At(lines[rbi + 2], 14, 8), "Cole, Cy");
  EXPECT_EQ(At(lines[rbi + 2], 31, 6), "     4");
  const size_t pitching = Find("League Pitching Leaders - A.L.");
  const size_t innings = Find("Innings ===", 0, pitching);
  // The leader list shows the 0.1 innings used for Fox's rates, although his own pitching line
  // prints 0.0.
  ExpectFields("innings", lines[innings + 3], {{14, 9, "Fox, Fred"}, {29, 8, "      .1"}});
  const size_t era = Find("ERA (Based on     4 Inn) ===========    Strike Outs ====", 0, pitching);
  ExpectFields("era", lines[era + 1], {{14, 9, "Evans, Ed"}, {32, 5, " 2.53"}});
  ExpectFields("era", lines[era + 2], {{14, 9, "Dunn, Dee"}, {32, 5, " 4.00"}});
  EXPECT_EQ(lines[era + 3], "");  // Fox is below the minimum
  // Nobody saved a game: only the complete games half is shown.
  const size_t saves = Find("Saves ===", 0, pitching);
  // An empty left list still takes up its 40 columns, as in the batting lists, so the complete
  // games stay in place.
  ExpectFields("saves", lines[saves + 1], {{1, 40, std::string(40, ' ').c_str()}, {54, 9, "Evans, Ed"}, {72, 6, "     2"}});
  EXPECT_EQ(lines[saves + 3], "");
}

TEST_F(StatReportTest, LeagueSummariesSortedByTheirColumn) {
  Build({});
  const size_t bat = Find("LEAGUE BATTING SUMMARY BY TEAM");
  EXPECT_EQ(At(lines[bat + 3], 1, 15), "Alphas         ");  // four runs against two
  EXPECT_EQ(At(lines[bat + 4], 1, 15), "Bravos         ");
  // League totals are the two teams' sums: 18 + 20 at-bats and 4 + 2 runs.
  ExpectFields("league batting", lines[bat + 6],
               {{1, 12, "LEAGUE BAT.:"}, {14, 1, "A"}, {30, 8, "      38"}, {38, 7, "      6"}});
  const size_t pit = Find("LEAGUE PITCHING SUMMARY BY TEAM");
  // Pitching is ordered the other way round from batting, the fewest runs allowed first. Its first
  // team line also stands one line further below the title than in the batting and fielding
  // summaries.
  EXPECT_EQ(At(lines[pit + 4], 1, 6), "Bravos");  // thirteen runs allowed against fourteen
  EXPECT_EQ(At(lines[pit + 5], 1, 6), "Alphas");
  ExpectFields("league pitching", lines[pit + 7],
               {{1, 12, "LEAGUE PIT.:"}, {17, 23, std::string(23, ' ').c_str()}, {70, 9, "     59.0"},
                {86, 7, "     27"}});
  const size_t fld = Find("LEAGUE FIELDING SUMMARY BY TEAM");
  EXPECT_EQ(At(lines[fld + 3], 1, 6), "Alphas");
  // Errors, assists, putouts and percentage in that order: (7 + 34) / 42 = .9762. The league line
  // below works the same way, (22 + 43) / 69 = .9420.
  EXPECT_EQ(At(lines[fld + 3], 17, 30), std::string("      1") + " " + "      7" + " " + "     34" + " " + " .9762");
  EXPECT_EQ(lines[fld + 5], std::string(16, ' ') + "      4" + " " + "     22" + " " + "     43" + " " + " .9420");
}

TEST_F(StatReportTest, LeadersWithoutTheTeamSections) {
  // The lists are filled from every record whether or not the team sections are written; the
  // summaries then have their titles only and a fielding total of zeros.
  StatReportOptions options;
  options.Sections = false;
  Build(options);
  EXPECT_FALSE(Has("ALPHAS ---"));
  EXPECT_FALSE(Has("LEAGUE BAT.:"));
  const size_t fld = Find("LEAGUE FIELDING SUMMARY BY TEAM");
  // With no chances added up the percentage is 1.0000, the same answer FieldingPct(0, 0, 0) gives,
  // and not a division by zero.
  EXPECT_EQ(lines[fld + 3], std::string(16, ' ') + "      0" + " " + "      0" + " " + "      0" + " " + "1.0000");
  EXPECT_EQ(At(lines[Find("Batting Avg (Based on") + 1], 33, 4), ".400");
}

TEST(StatReportForm, YesNoFieldsAreChecked) {
  struct {
    const char* name;
    // Pairs of field number and new text, laid over the valid form built below. invalid then lists
    // the field numbers expected back, in ascending order whatever the order of the changes.
    std::vector<std::pair<int32_t, std::string>> changes;
    std::vector<int32_t> invalid;
  } const cases[] = {
      {"the form as it opens", {}, {}},
      {"every flag switched", {{2, "N"}, {3, "N"}, {4, "N"}, {6, "Y"}, {7, "N"}, {8, "Y"}, {9, "N"}}, {}},
      {"an X in the fielding field", {{7, "X"}}, {7}},
      {"X in highlights and fielding detail: the lowest first", {{8, "X"}, {3, "X"}}, {3, 8}},
      {"lower case is not taken", {{6, "y"}}, {6}},
      {"an empty flag", {{9, " "}}, {9}},
      {"the minimum at-bats is not checked here", {{5, "abc"}}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh valid form for each case, so that just the case's own changes can be reported. The
    // array is indexed by field number: 1 is the set name, 5 the minimum at-bats and the other
    // seven filled in here are Y/N flags.
    FormArray<std::string> values{};
    values[1] = "FIX";
    values[2] = values[3] = values[4] = values[7] = values[9] = "Y";
    values[5] = "  0";
    values[6] = values[8] = "N";
    for (const auto& [field, value] : c.changes) values[static_cast<size_t>(field)] = value;
    EXPECT_EQ(InvalidReportFields(values), c.invalid);
  }
}

TEST(StatReportFrame, SetNamesAsTyped) {
  struct {
    const char* typed;
    const char* used;
  } const cases[] = {
      {"OUT/FIX", "OUT/FIX"},
      {"OUT/FIX   ", "OUT/FIX"},
      {"OUT/FIX.STS", "OUT/FIX"},
      {"OUT/FIX.X.Y", "OUT/FIX"},
      {"MY.DIR/FIX", "MY.DIR/FIX"},  // a folder's "." does not cut the name
  };
  // The name is cut at the first "." after the last folder separator, so "FIX.X.Y" becomes "FIX",
  // and blanks at the end are dropped.
  for (const auto& c : cases) EXPECT_EQ(ReportSetName(c.typed), c.used) << c.typed;
}

TEST(StatReportFrame, SetsThatCannotBeReportedOnGiveTheirMessageAndNoReport) {
  statsfix::TempWritePath dir{"refused"};
  struct {
    const char* name;
    std::vector<const char*> missing;
    std::string pitchingBytes;
    // Enter presses queued before the call, to close the message. Without one the headless input
    // runs out and plat::EndOfInput is thrown, which the last part of this test makes use of.
    int keys;
  } const cases[] = {
      {"no game log", {".STS"}, "", 1},
      {"no pitching file", {".STP"}, "", 1},
      {"no batting file", {".STB"}, "", 1},
      {"pitching file of an old layout", {}, std::string(125, '\0'), 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Written anew for each case, which puts back the file the previous case removed or overwrote.
    reportfix::WriteFixtureSet(dir.dir);
    for (const char* extension : c.missing) std::filesystem::remove(dir.dir + "FIX" + extension);
    if (!c.pitchingBytes.empty()) plat::WriteFileBytes(dir.dir + "FIX.STP", c.pitchingBytes);
    // Clears a report that might already lie there, so that the check after the call speaks for
    // this call alone.
    std::filesystem::remove(dir.dir + "FIX.PRN");
    for (int k = 0; k < c.keys; ++k) plat::headless::PushKey(13);
    std::string setName = dir.dir + "FIX", reportName;
    StatPrint(setName, reportName, TrueVal, TrueVal, TrueVal, TrueVal, TrueVal, 0, FalseVal, FalseVal);
    // An empty reportName is how the caller learns that no report was made.
    EXPECT_TRUE(reportName.empty());
    EXPECT_FALSE(std::filesystem::exists(dir.dir + "FIX.PRN"));
  }
  // The message in the game's own words, read while it waits for its key.
  reportfix::WriteFixtureSet(dir.dir);
  std::filesystem::remove(dir.dir + "FIX.STB");
  std::string setName = dir.dir + "FIX", reportName;
  // No key is queued here, so the wait for one ends in the exception with the message still on the
  // screen, where Screen() can read it.
  EXPECT_THROW(StatPrint(setName, reportName, TrueVal, TrueVal, TrueVal, TrueVal, TrueVal, 0, FalseVal, FalseVal),
               plat::EndOfInput);
  EXPECT_NE(Screen().find("No Batter File Found."), std::string::npos);
}

TEST(StatReportFrame, WritesTheReportBesideTheSet) {
  statsfix::TempWritePath dir{"written"};
  reportfix::WriteFixtureSet(dir.dir);
  // Both strings are changed by the call: setName goes in with an extension and comes back without
  // it, and reportName receives the path of the written file.
  std::string setName = dir.dir + "FIX.STS", reportName;
  StatPrint(setName, reportName, TrueVal, TrueVal, TrueVal, TrueVal, TrueVal, 0, FalseVal, FalseVal);
  EXPECT_EQ(reportName, dir.dir + "FIX.PRN");
  EXPECT_EQ(setName, dir.dir + "FIX");
  const auto lines = plat::ReadTextLines(reportName);
  ASSERT_TRUE(lines.has_value());
  ASSERT_GT(lines->size(), 6u);
  EXPECT_EQ((*lines)[4], "File: " + dir.dir + "FIX");
  // StatPrint takes no date argument, so only the label can be compared here.
  EXPECT_EQ((*lines)[2].substr(0, 6), "Date: ");
  // No file with the temporary ".$$$" ending may be left beside the finished report.
  EXPECT_FALSE(std::filesystem::exists(reportName + ".$$$"));
}

// A set whose every count stands at the largest figure its files hold: the team, league and
// rate sums go past 32 bits, and the report is still written whole, its totals held at the
// largest figure rather than wrapped round.
TEST(StatReportFrame, CountsAtTheLargestFigureGiveAWholeReport) {
  statsfix::TempWritePath dir{"largest"};
  constexpr int32_t Largest = 2147483647;
  GameLogRec game = reportfix::Game("Alphas", Largest, "Bravos", Largest);
  for (int32_t team = 1; team <= 2; ++team) {
    GameLogTeam& side = game.Side[team];
    side.Hits = side.Errors = side.LOB = side.DP = Largest;
  }
  // Two equal games are enough to overflow: 2147483647 + 2147483647 is 4294967294, about twice
  // what a signed 32-bit integer can hold. The two players of one team do the same to the team
  // sums.
  plat::WriteFileBytes(dir.dir + "BIG.STS", EncodeGameLog(game) + EncodeGameLog(game));
  // The first header number counts the header itself, so two players make 3. The second is the
  // game counter, carried by the batting file and 0 in the others, and it matches the two records
  // in the log.
  std::string bat = EncodeStatHeader({3, 2}, BatStatRecLen), pit = EncodeStatHeader({3, 0}, PitStatRecLen),
              fld = EncodeStatHeader({3, 0}, FieldStatRecLen);
  for (const char* name : {"Able, Art", "Baker, Bo"}) {
    BatStatRec b;
    b.Key = reportfix::Key("Alphas", name);
    b.Bats = "R";
    // Pointers to the fields let one loop set them. A new count in the record must be added to
    // this list, or it stays at its default and is not tested at the limit.
    for (int32_t* v : {&b.G, &b.AB, &b.ABvR, &b.ABvL, &b.R, &b.H, &b.HvR, &b.HvL, &b.RBI, &b.Doubles, &b.DoublesvR,
                       &b.DoublesvL, &b.Triples, &b.TriplesvR, &b.TriplesvL, &b.HR, &b.HRvR, &b.HRvL, &b.SB, &b.CS,
                       &b.BB, &b.BBvR, &b.BBvL, &b.HBP, &b.SO, &b.SOvR, &b.SOvL, &b.E, &b.Streak, &b.GIDP, &b.SH,
                       &b.SF})
      *v = Largest;
    bat += EncodeBatStat(b);
    PitStatRec p;
    p.Key = b.Key;
    p.Throws = "R";
    for (int32_t* v : {&p.G, &p.GS, &p.CG, &p.ShO, &p.IPWhole, &p.IPThirds, &p.R, &p.ER, &p.H, &p.Doubles,
                       &p.Triples, &p.HR, &p.BB, &p.HBP, &p.SO, &p.W, &p.L, &p.SV, &p.BS, &p.BF})
      *v = Largest;
    pit += EncodePitStat(p);
    FieldStatRec f;
    f.Key = b.Key;
    f.Throws = "R";
    f.G = Largest;
    // Index 0 is skipped, as these arrays are used from 1. Games are filled for twelve positions,
    // but errors, putouts and assists for ten.
    for (int32_t at = 1; at <= 12; ++at) f.GamesAt[at] = Largest;
    for (int32_t at = 1; at <= 10; ++at) f.ErrorsAt[at] = f.PutoutsAt[at] = f.AssistsAt[at] = Largest;
    fld += EncodeFieldStat(f);
  }
  BatStatRec batEnd;
  // Twenty-nine Z's mark the end record, which sorts after the players and is not included in the
  // header's count.
  batEnd.Key = std::string(29, 'Z');
  PitStatRec pitEnd;
  pitEnd.Key = batEnd.Key;
  FieldStatRec fieldEnd;
  fieldEnd.Key = batEnd.Key;
  plat::WriteFileBytes(dir.dir + "BIG.STB", bat + EncodeBatStat(batEnd));
  plat::WriteFileBytes(dir.dir + "BIG.STP", pit + EncodePitStat(pitEnd));
  plat::WriteFileBytes(dir.dir + "BIG.STF", fld + EncodeFieldStat(fieldEnd));
  std::string setName = dir.dir + "BIG", reportName;
  StatPrint(setName, reportName, TrueVal, TrueVal, TrueVal, TrueVal, TrueVal, 0, FalseVal, FalseVal);
  ASSERT_EQ(reportName, dir.dir + "BIG.PRN");
  const auto lines = plat::ReadTextLines(reportName);
  ASSERT_TRUE(lines.has_value());
  std::string all;
  for (const std::string& line : *lines) all += line + "\n";
  // Looks for the players, the totals and a late section heading to show that the report ran
  // through. The totals' values are not compared here.
  for (const char* text : {"Able, Art", "Baker, Bo", "TEAM TOTALS:", "LEAGUE FIELDING SUMMARY BY TEAM"})
    EXPECT_NE(all.find(text), std::string::npos) << text;
}

TEST(StatReportFrame, AbortStopsAfterTheLeagueInHand) {
  statsfix::TempWritePath dir{"abort"};
  reportfix::WriteFixtureSet(dir.dir);
  // Asked after every batting record: the first answer stops the pass.
  static int asked = 0;
  asked = 0;
  std::vector<std::string> lines;
  ASSERT_EQ(BuildStatReport(dir.dir + "FIX", {}, "d", "t", lines, [] { return ++asked >= 1; }),
            StatReportRefusal::None);
  EXPECT_EQ(asked, 1);
  // Stopped after the first batter: his team's sections and the league's summaries and leaders
  // are still written, the second team is not.
  bool alphas = false, baker = false, bravos = false, leaders = false;
  for (const std::string& line : lines) {
    alphas = alphas || line.rfind("ALPHAS ---", 0) == 0;
    // The prefix reaches to column 17, where a batting line has the batting hand. Baker's fielding
    // line has a blank there and so cannot be mistaken for it.
    baker = baker || line.rfind("Baker, Bo       L", 0) == 0;
    bravos = bravos || line.rfind("BRAVOS ---", 0) == 0;
    leaders = leaders || line.rfind("League Pitching Leaders", 0) == 0;
  }
  EXPECT_TRUE(alphas);
  EXPECT_FALSE(baker);
  EXPECT_FALSE(bravos);
  EXPECT_TRUE(leaders);
}

TEST(StatRates, RunsCreatedPerTwentySevenOuts) {
  struct {
    const char* name;
    std::array<int32_t, 12> counts;  // AB H 2B 3B HR BB HBP SH SF SB CS GIDP
    float expected;
  } const cases[] = {
      {"no plate appearance", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0.0f},
      {"one at-bat, one home run: no out", {1, 1, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0}, 0.0f},
      {"a full season", {600, 200, 40, 5, 40, 100, 5, 0, 5, 20, 5, 10}, 10.773f},
      {"capped", {3, 2, 0, 0, 2, 5, 0, 0, 0, 0, 0, 0}, 99.99f},
      {"more caught stealing than times on base", {4, 0, 0, 0, 0, 1, 0, 0, 0, 0, 3, 0}, -0.401f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto& n = c.counts;
    // The full season by hand: 290 times on base net of outs made there, times 410.3 weighted
    // bases, over 710 plate appearances is 167.6 runs; times 27 over 420 outs that is 10.773. The
    // capped case would reach about 219.7. The last case is negative because three caught stealing
    // outweigh one walk, and it is not raised to zero.
    EXPECT_NEAR(RunsCreated(n[0], n[1], n[2], n[3], n[4], n[5], n[6], n[7], n[8], n[9], n[10], n[11]), c.expected,
                0.001f);
  }
}

TEST(StatRates, SplitShareOfHitByPitchAndTotalsWithoutInnings) {
  // 10 at-bats, 4 of them against right-handers, 3 hit-by-pitch: 1.2 and 1.8 round to 1 and 2.
  EXPECT_EQ(SplitRatesOf({4, 1, 0, 0, 0, 0, 0}, 10, 3).HBP, 1);
  EXPECT_EQ(SplitRatesOf({6, 1, 0, 0, 0, 0, 0}, 10, 3).HBP, 2);
  EXPECT_EQ(SplitRatesOf({5, 1, 0, 0, 0, 0, 0}, 10, 1).HBP, 0);  // a half goes to the even number
  PitchingCounts none;
  none.ER = 1;
  // For totals, an empty innings count is replaced by 0.33, so 1 * 9 / 0.33 = 27.27. A single
  // pitcher such as Fox is given 0.1 instead.
  EXPECT_NEAR(PitchingRatesOf(none, true).ERA, 27.27f, 0.01f);
  PitchingCounts thirds;
  thirds.IPWhole = 5;
  thirds.IPThirds = 4;
  // Thirds beyond two are legal and simply added: 5 + 4 / 3 = 6.333.
  EXPECT_NEAR(PitchingRatesOf(thirds, false).ShownIP, 6.333f, 0.001f);
  EXPECT_EQ(FieldingPct(0, 0, 0), 1.0f);
}

TEST_F(StatReportTest, ShortReportText) {
  StatReportOptions options;
  options.Sections = false;
  options.Highlights = false;
  Build(options);
  ASSERT_GT(lines.size(), 4u);
  // This line holds the path of the temporary folder, which would differ from the stored text, so
  // it is replaced before comparing.
  lines[4] = "File: FIX";  // the test's own folder
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  // With this variable set the stored file is rewritten from the present output, and the
  // comparison below then has nothing left to catch. After an intended change, read through the
  // differences in the file before keeping it.
  if (std::getenv("CORVANTIS_WRITE_GOLDEN") != nullptr)
    plat::WriteFileBytes(std::string(CORVANTIS_SOURCE_DIR) + "/tests/fixtures/stats/short_report.txt", text);
  std::string golden;
  plat::ReadFileBytes(std::string(CORVANTIS_SOURCE_DIR) + "/tests/fixtures/stats/short_report.txt", golden);
  EXPECT_EQ(text, golden);
}

}  // namespace
