// The box score of a small finished game against its recorded text, and the rules of its
// notes, batting rows and pitcher lines case by case.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "common/game_state.h"
#include "common/season_records.h"
#include "common/settings.h"
#include "common/tallies.h"
#include "common/team_tables.h"
#include "platform/files.h"
#include "platform/platform.h"
#include "stats/box_score.h"
#include "stats/stat_set.h"
#include "stats_fixture.h"

namespace {

std::string Golden(const std::string& name) {
  std::ifstream in(std::string(CORVANTIS_SOURCE_DIR) + "/tests/fixtures/stats/" + name, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

std::vector<std::string> BoxLines() {
  BoxScore();
  auto lines = plat::ReadTextLines(BoxWorkPath());
  return lines ? *lines : std::vector<std::string>{};
}

TEST(BoxScore, SmallGameMatchesRecordedText) {
  statsfix::TempWritePath write("box");
  statsfix::SmallGame();
  BoxScore();
  std::string written;
  ASSERT_TRUE(plat::ReadFileBytes(BoxWorkPath(), written));
  if (std::getenv("CORVANTIS_RECORD")) {
    std::ofstream(std::string(CORVANTIS_SOURCE_DIR) + "/tests/fixtures/stats/small_game.box", std::ios::binary)
        << written;
  }
  EXPECT_EQ(written, Golden("small_game.box"));
}

TEST(BoxScore, WrittenAnewAtEveryCall) {
  statsfix::TempWritePath write("anew");
  statsfix::SmallGame();
  const size_t first = BoxLines().size();
  Tally.WPList[1].clear();
  Tally.PBList[2].clear();
  Tally.HBPList[2].clear();
  Tally.PitBS[11][1] = 0;
  // Without any pitching notes their blank line and the visitor's five rows go.
  EXPECT_EQ(BoxLines().size(), first - 6);
}

TEST(BoxScore, NotesCountsAndRowLimit) {
  struct Case {
    const char* meaning;
    int32_t errors;
    std::string note;
  } cases[] = {
      {"one error shows no number", 1, " Dunn             "},
      {"two errors end in a blank and 2", 2, " Dunn 2           "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.meaning);
    statsfix::TempWritePath write("notes");
    Tally = GameTallies{};
    Teams.OrigName[4][1] = "Dunn, Dee";
    Tally.BatErr[4][1] = c.errors;
    const std::vector<std::string> lines = BoxLines();
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[1].substr(26, 18), "Errors:           ");
    EXPECT_EQ(lines[2].substr(26, 18), c.note);
  }
  // Forty doubles hitters: the heading and 28 entries fit rows 1..29; nothing passes row 30.
  statsfix::TempWritePath write("limit");
  Tally = GameTallies{};
  for (int32_t ref = 1; ref <= 40; ++ref) {
    Teams.OrigName[ref][2] = "Hitter" + std::to_string(ref) + ", A";
    Tally.Bat2B[ref][2] = 1;
  }
  const std::vector<std::string> lines = BoxLines();
  ASSERT_GE(lines.size(), 31u);
  EXPECT_EQ(lines[1].substr(71, 8), "Doubles:");
  EXPECT_EQ(lines[29].substr(71, 10), " Hitter28 ");
  EXPECT_EQ(lines[30].substr(71, 18), std::string(18, ' '));  // row 30 takes no entry
  EXPECT_EQ(lines[31], "");                                // then the pitching section
}

TEST(BoxScore, PitcherInningsAndThirds) {
  struct Case {
    int32_t outs;
    std::string figure;
  } cases[] = {{7, " 2 1/3"}, {9, " 3    "}, {20, " 6 2/3"}, {0, " 0    "}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.outs);
    statsfix::TempWritePath write("ip");
    Tally = GameTallies{};
    Teams.OrigName[10][1] = "Irons, Ike";
    Tally.np[1] = 1;
    Tally.iyp[1][1] = 10;
    Tally.PitOuts[10][1] = c.outs;
    const std::vector<std::string> lines = BoxLines();
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines[3].substr(0, 24), "Irons             " + c.figure);
  }
}

TEST(BoxScore, WithASetTheNotesAndPitchersOfRecordShowTheSeason) {
  statsfix::TempWritePath write("season");
  statsfix::SmallGame();
  Cfg.StatSetName = "SEASON";
  // Evans (two doubles today) has 7 for the season; Irons lost and stands 3-5; Vance won and
  // his record is found under the home team.
  BatStatRec evans;
  evans.Key = MakeStatKey(1, "Evans, Ed");
  evans.Doubles = 7;
  PitStatRec irons, vance;
  irons.Key = MakeStatKey(1, "Irons, Ike");
  irons.W = 3;
  irons.L = 5;
  vance.Key = MakeStatKey(2, "Vance, Vic");
  vance.W = 12;
  vance.L = 10;
  StatSet.BatStats = {BatStatRec{}, evans};
  StatCount(StatSet.BatStats) = 1;
  StatSet.PitStats = {PitStatRec{}, irons, vance};
  StatCount(StatSet.PitStats) = 2;
  const std::vector<std::string> lines = BoxLines();
  bool note = false, loser = false, winner = false;
  for (const std::string& line : lines) {
    note = note || line.find(" Evans 2 (7)      ") != std::string::npos;
    loser = loser || line.rfind("Irons L(3-5)", 0) == 0;
    winner = winner || (line.size() > 45 && line.substr(45, 18) == "Vance W(12-10)    ");
  }
  EXPECT_TRUE(note);
  EXPECT_TRUE(loser);
  EXPECT_TRUE(winner);
  // Without a set the same game shows the game's figures only.
  Cfg.StatSetName.clear();
  EXPECT_EQ(BoxLines(), plat::ReadTextLines(std::string(CORVANTIS_SOURCE_DIR) + "/tests/fixtures/stats/small_game.box")
                            .value_or(std::vector<std::string>{}));
}

TEST(BoxScore, SeasonRecordCutsTheNameToEighteen) {
  statsfix::TempWritePath write("cut");
  Tally = GameTallies{};
  Teams.TeamName[1] = "87 Alphas   ";
  Teams.League[1] = "A";
  Teams.OrigName[10][1] = "Blankenshipworth, Bo";
  Tally.np[1] = 1;
  Tally.iyp[1][1] = 10;
  Tally.PitOuts[10][1] = 27;
  Por.SaveTeam = 1;
  Por.SavePitcher = 10;
  Cfg.StatSetName = "CUT";
  PitStatRec rec;
  rec.Key = MakeStatKey(1, "Blankenshipworth, Bo");
  rec.SV = 31;
  StatSet.PitStats = {PitStatRec{}, rec};
  StatCount(StatSet.PitStats) = 1;
  const std::vector<std::string> lines = BoxLines();
  ASSERT_GE(lines.size(), 4u);
  EXPECT_EQ(lines[3].substr(0, 20), "Blankenshipwor(31) 9");
}

TEST(BoxScore, UnwritableWorkFileReportsAndGoesOn) {
  // No private work folder can be made, and the write folder it falls back to is missing.
  const char* tmp = std::getenv("TMPDIR");
  const std::string savedTmp = tmp ? tmp : "";
  setenv("TMPDIR", "/nonexistent-corvantis-folder", 1);
  plat::RemovePrivateWorkFolder();
  Cfg.WritePath = "/nonexistent-corvantis-folder/";
  statsfix::SmallGame();
  plat::headless::PushKey(13);  // the key the error report waits for
  BoxScore();
  if (tmp)
    setenv("TMPDIR", savedTmp.c_str(), 1);
  else
    unsetenv("TMPDIR");
  std::string screen;
  for (const std::string& row : plat::headless::ScreenText()) screen += row + "\n";
  EXPECT_NE(screen.find("ERROR: BoxScore 75"), std::string::npos);
}

}  // namespace
