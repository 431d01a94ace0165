// Team files: the line kinds and their "*" rules, the batter and staff columns, the option
// words, the speed formula, the league look-up with its defaults, the park factors, and the
// malformed files that must give a clear alert instead of a crash.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include <algorithm>
#include <cmath>
#include <string>

#include "common/game_state.h"
#include "common/settings.h"
#include "common/team_tables.h"
#include "common/truth.h"
#include "game/team_file.h"
#include "platform/input.h"
#include "platform/platform.h"
#include "support/temp_path.h"

namespace {

const std::string FixtureDir = std::string(CORVANTIS_SOURCE_DIR) + "/tests/fixtures/teams/";

// Load a fixture as team `team`; keys are pushed first for any alerts it shows.
bool Load(const std::string& file, int32_t team, int alertKeys = 0) {
  for (int i = 0; i < alertKeys; ++i) plat::headless::PushKey(KeyEnter);
  Cfg.DataPath = FixtureDir;
  Teams.TeamFileName[team] = file;
  return LoadTeam(team);
}

int Beeps() {
  const auto& log = plat::headless::Log();
  return static_cast<int>(std::count_if(log.begin(), log.end(), [](const std::string& entry) {
    return entry.find("beep") != std::string::npos || entry.find("Beep") != std::string::npos;
  }));
}

bool ScreenHas(const std::string& text) {
  for (const std::string& row : plat::headless::ScreenText())
    if (row.find(text) != std::string::npos) return true;
  return false;
}

TEST(TeamFile, HeaderLastStarLineBeforePlayersWins) {
  Load("FULL", 1);
  EXPECT_EQ(Teams.TeamFileName[1], "FULL.DAT");  // ".DAT" appended and stored back
  EXPECT_EQ(Teams.League[1], "A");
  EXPECT_EQ(Teams.Division[1], "E");
  EXPECT_EQ(Teams.TeamYear[1], "1987");
  EXPECT_EQ(Teams.TeamCentury[1], "19");
  EXPECT_EQ(Teams.TeamName[1], "87 Alphas   ");
  EXPECT_EQ(Teams.StealData[1], -1);
  EXPECT_EQ(Teams.ErrData[1], FalseVal);
  EXPECT_EQ(Teams.StaffEnd[1], 20);
}

TEST(TeamFile, BatterColumnsAndNames) {
  Load("FULL", 1);
  struct Case {
    const char* meaning;
    int32_t slot;
    std::string name;
    int32_t position;
  } cases[] = {
      {"last, first", 1, "Haddix, Ralph", 8},
      {"blanks around the first name trimmed", 2, "Tubbs, Jose", 4},
      {"a last name alone", 3, "Bales", 9},
      {"designated hitter", 5, "Carver, Jeff", 10},
      {"bench catcher", 21, "Larkin, Ike", 2},
      {"a pitcher's line on the bench plays the field", 22, "Benchley, Pete", 9},
      {"a line of blanks is no player", 23, "", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.meaning);
    EXPECT_EQ(Teams.PlayerName[c.slot][1], c.name);
    EXPECT_EQ(Teams.PosCode[c.slot][1], c.position);
    EXPECT_EQ(Teams.RefPtr[c.slot][1], c.name.empty() ? 0 : c.slot);
    EXPECT_EQ(Teams.OrigName[c.slot][1], c.name);
    EXPECT_EQ(Teams.OrigPos[c.slot][1], c.position);
  }
  // Slot 1's season line, column by column.
  EXPECT_EQ(Teams.DatAbIp[1][1], 550);
  EXPECT_EQ(Teams.DatH[1][1], 150);
  EXPECT_EQ(Teams.Dat2B[1][1], 30);
  EXPECT_EQ(Teams.Dat3B[1][1], 5);
  EXPECT_EQ(Teams.DatHR[1][1], 15);
  EXPECT_EQ(Teams.DatBB[1][1], 50);
  EXPECT_EQ(Teams.HbpGrade[1][1], "E");
  EXPECT_EQ(Teams.DatSO[1][1], 100);
  EXPECT_EQ(Teams.DatRbiEra[1][1], 60);
  EXPECT_EQ(Teams.Hand[1][1], "L");
  EXPECT_EQ(Teams.DatFldW[1][1], 982);
  EXPECT_EQ(Teams.DatSbL[1][1], 20);
  EXPECT_EQ(Teams.DatCsS[1][1], 8);
  EXPECT_EQ(Teams.DatG[1][1], 150);
  EXPECT_EQ(Teams.PlatoonCode[7][1], "1");
  // An at-bats column of 0 is stored as 1.
  EXPECT_EQ(Teams.DatAbIp[3][1], 1);
}

TEST(TeamFile, ListedPositionsDropGamesAtPitcher) {
  Load("FULL", 1);
  // 12 games at pitcher, then 30 in left field: left field moves up, the rest are empty.
  EXPECT_EQ(Teams.PlayPos[1][2][1], 7);
  EXPECT_EQ(Teams.PlayPosG[1][2][1], 30);
  for (int k = 2; k <= 4; ++k) {
    EXPECT_EQ(Teams.PlayPos[k][2][1], 0);
    EXPECT_EQ(Teams.PlayPosG[k][2][1], 0);
  }
  // "D" is the designated hitter; the second entry follows.
  EXPECT_EQ(Teams.PlayPos[1][5][1], 10);
  EXPECT_EQ(Teams.PlayPosG[1][5][1], 140);
  EXPECT_EQ(Teams.PlayPos[2][5][1], 3);
  // The bench pitcher's games at pitcher are dropped too.
  EXPECT_EQ(Teams.PlayPos[1][22][1], 3);
  EXPECT_EQ(Teams.PlayPosG[1][22][1], 8);
}

TEST(TeamFile, StaffLinesAndStaffFigures) {
  Load("FULL", 1);
  // A staff line: innings, ERA x 100, wins, losses, saves, games and starts.
  EXPECT_EQ(Teams.PosCode[10][1], 1);
  EXPECT_EQ(Teams.DatAbIp[10][1], 200);
  EXPECT_EQ(Teams.DatRbiEra[10][1], 350);
  EXPECT_EQ(Teams.Hand[10][1], "l");
  EXPECT_EQ(Teams.DatFldW[10][1], 12);
  EXPECT_EQ(Teams.DatSbL[10][1], 8);
  EXPECT_EQ(Teams.DatCsS[15][1], 3);
  EXPECT_EQ(Teams.PlayPosG[1][10][1], 30);
  EXPECT_EQ(Teams.PlayPos[1][10][1], 0);
  EXPECT_EQ(Teams.PitBatGrade[10][1], "C");
  EXPECT_EQ(Teams.HbpGrade[10][1], "F");
  EXPECT_EQ(Teams.PitBatAB[10][1], 40);
  EXPECT_EQ(Teams.PitBatH[10][1], 6);
  EXPECT_EQ(Teams.PitBatHR[10][1], 1);
  EXPECT_EQ(Teams.PitBatBB[10][1], 2);
  EXPECT_EQ(Teams.PitBatSO[10][1], 15);
  EXPECT_EQ(Teams.Speed[10][1], 0);  // pitchers get no running speed
  // 5 starters of 32 games (30 starts) and 6 relievers of 50 (2 starts), 3 saves each.
  EXPECT_EQ(Teams.HasPitHR[1], TrueVal);
  EXPECT_EQ(Teams.HasGSData[1], TrueVal);
  EXPECT_EQ(Teams.HasSaveData[1], TrueVal);
  EXPECT_FLOAT_EQ(Teams.StaffGperGS[1], 460.0f / 162.0f);
  EXPECT_EQ(Teams.LineupDup[1], FalseVal);
}

TEST(TeamFile, OptionWords) {
  Load("FULL", 1);
  EXPECT_EQ(Teams.TeamWL[1], "ALPHA CITY ALPHAS");
  EXPECT_NEAR(Teams.ParkPE1[1], 1.08f, 1e-6);
  EXPECT_NEAR(Teams.ParkPE2[1], 0.96f, 1e-6);
  EXPECT_EQ(Teams.TeamDH[1], -1);
  EXPECT_EQ(Teams.Female[1], TrueVal);
  EXPECT_EQ(Teams.TeamColor[1], 224);  // black on yellow
  EXPECT_EQ(Teams.TeamLogo[1], "");    // the logo file does not exist
}

TEST(TeamFile, SpeedWithStealData) {
  Load("FULL", 1);
  // 20 steals, 8 caught, 150 times on first, 5 triples in 435 balls in play.
  EXPECT_EQ(Teams.Speed[1][1], 6);
  // Four attempts in one time on first: far above the scale, held at 9.
  EXPECT_EQ(Teams.Speed[3][1], 9);
  for (int slot = 1; slot <= 9; ++slot) {
    EXPECT_GE(Teams.Speed[slot][1], 1);
    EXPECT_LE(Teams.Speed[slot][1], 9);
  }
  EXPECT_GE(Teams.TeamSpeed[1], 1.0f);
}

TEST(TeamFile, SameLastNameFlagsBothPlayers) {
  Load("FULL", 1);
  EXPECT_EQ(Teams.SameLastName[4][1], TrueVal);  // Knox, Walt
  EXPECT_EQ(Teams.SameLastName[7][1], TrueVal);  // Knox, Ellery
  EXPECT_EQ(Teams.SameLastName[1][1], FalseVal);
}

TEST(TeamFile, WithoutStealDataOrStaffMarker) {
  // Read whole, then refused: without a staff-end marker there is no pitching staff.
  EXPECT_THROW(Load("NOSTAFF", 2), plat::EndOfInput);
  EXPECT_FALSE(Load("NOSTAFF", 2, 1));
  EXPECT_EQ(Teams.StealData[2], 0);
  EXPECT_EQ(Teams.Speed[1][2], 7);   // the digit in columns 66-67
  EXPECT_EQ(Teams.Speed[2][2], 1);   // blank reads 1
  EXPECT_EQ(Teams.DatSbL[1][2], 0);
  EXPECT_EQ(Teams.DatCsS[1][2], 0);
  // The only "*" line came among the first nine players: no staff, no staff figures, no
  // own-batting lines.
  EXPECT_EQ(Teams.StaffEnd[2], 0);
  EXPECT_EQ(Teams.PlayerName[10][2], "Arm10, Pitcher");
  EXPECT_EQ(Teams.PitBatAB[10][2], 0);
  EXPECT_EQ(Teams.HasGSData[2], FalseVal);
  EXPECT_FLOAT_EQ(Teams.StaffGperGS[2], 2.5f);
}

TEST(TeamFile, MissingFileAlertsAndFails) {
  // The data folder is the current one, so the whole alert line fits its box wherever the
  // project lies (a long folder name is cut at the box's edge).
  const std::filesystem::path old = std::filesystem::current_path();
  std::filesystem::current_path(FixtureDir);
  Cfg.DataPath = "";
  Teams.TeamFileName[1] = "NOSUCH";
  EXPECT_THROW(LoadTeam(1), plat::EndOfInput);  // the alert waits for a key
  EXPECT_TRUE(ScreenHas("Team Data-File: NOSUCH.DAT not found!"));
  EXPECT_TRUE(ScreenHas("Hit any key to Abort."));
  plat::headless::PushKey(KeyEnter);  // answered, the load reports its failure
  EXPECT_FALSE(LoadTeam(1));
  std::filesystem::current_path(old);
  EXPECT_EQ(Teams.PlayerName[1][1], "");
}

TEST(TeamFile, BadPositionCodeNamesFileAndLine) {
  EXPECT_THROW(Load("BADLINES", 1), plat::EndOfInput);
  EXPECT_TRUE(ScreenHas("Team Data-File: BADLINES.DAT, line 3:"));
  EXPECT_TRUE(ScreenHas("position code 0 is not 1 to 10."));
}

TEST(TeamFile, MalformedLinesLoadSafely) {
  EXPECT_FALSE(Load("BADLINES", 1, 1));
  EXPECT_EQ(Beeps(), 1);  // one alert refuses the file, at the first bad position code
  // A line cut short reads blanks beyond its end.
  EXPECT_EQ(Teams.PlayerName[1][1], "Cutshort, Carl");
  EXPECT_EQ(Teams.DatH[1][1], 15);
  EXPECT_EQ(Teams.DatHR[1][1], 0);
  EXPECT_EQ(Teams.Hand[1][1], " ");
  // Positions outside 1-10 are refused.
  EXPECT_EQ(Teams.PosCode[2][1], 0);
  EXPECT_EQ(Teams.PosCode[3][1], 0);
  // The number at the start of a field, stray characters after it ignored.
  EXPECT_EQ(Teams.DatAbIp[4][1], 4);
  EXPECT_EQ(Teams.DatH[4][1], -12);
}

TEST(TeamFile, NoPitcherOrDHInLineup) {
  // A team that can take the field loads after the alert: the ninth batter plays a position
  // someone else in the order already plays.
  EXPECT_THROW(Load("NOPITDH", 1), plat::EndOfInput);
  EXPECT_TRUE(ScreenHas("No pitcher or DH in Lineup"));
  EXPECT_TRUE(Load("NOPITDH", 1, 1));
  EXPECT_EQ(Beeps(), 2);
}

TEST(TeamFile, PlayerLinesBeyondFiftyOneIgnored) {
  Load("MANY", 1);
  EXPECT_EQ(Teams.PlayerName[51][1], "Extra30, Man");
  EXPECT_EQ(Teams.StaffEnd[1], 20);
}

TEST(TeamFile, HomeColourEqualToVisitorsTurnsVisitorGrey) {
  Load("FULL", 1);
  Load("FULL", 2);
  EXPECT_EQ(Teams.TeamColor[2], 224);
  EXPECT_EQ(Teams.TeamColor[1], 112);
}

TEST(TeamFile, ClearTeamsEmptiesRosterTables) {
  Load("FULL", 1);
  ClearTeams();
  EXPECT_EQ(Teams.PlayerName[1][1], "");
  EXPECT_EQ(Teams.DatAbIp[1][1], 0);
  EXPECT_EQ(Teams.PlayPos[1][1][1], 0);
  EXPECT_EQ(Teams.TeamName[1], "");
  EXPECT_EQ(Teams.PitBatAB[10][1], 0);
}

void AddLeague(const std::string& year, const std::string& league, float hrRate, int32_t teams) {
  LeagueAvgRec& rec = LgAvg.LeagueAvgTab[++LgAvg.LeagueAvgCount];
  rec.Year = year;
  rec.League = league;
  rec.BBRate = 0.09f;
  rec.SOperOut = 0.2f;
  rec.SORate = 0.15f;
  rec.Rate1B = 0.15f;
  rec.Rate2B = 0.04f;
  rec.Rate3B = 0.01f;
  rec.RateHR = hrRate;
  rec.Teams = teams;
  rec.IP = 1000;
  rec.H = 900;
  rec.B2 = 150;
  rec.B3 = 20;
  rec.HR = 80;
  rec.BB = 300;
  rec.Level = 95;
}

TEST(LeagueAverages, FindByYearThenLeagueDefault) {
  AddLeague("1987", "N", 0.02f, 12);
  AddLeague("DEF ", "A", 0.03f, 14);
  AddLeague("1987", "A", 0.04f, 14);
  struct Case {
    const char* key;
    bool found;
    int32_t index;
  } cases[] = {{"1987A", true, 3}, {"1987N", true, 1}, {"1999A", true, 2}, {"1999N", false, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    int32_t index = -1;
    EXPECT_EQ(FindLeagueAvg(c.key, index), c.found);
    EXPECT_EQ(index, c.index);
  }
}

TEST(LeagueAverages, HeaderTakesRecordOrBuiltInDefaults) {
  AddLeague("1987", "A", 0.04f, 14);
  Load("FULL", 1);
  EXPECT_FLOAT_EQ(Teams.LgHRRate[1], 0.04f);
  EXPECT_EQ(Teams.LgTeams[1], 14);
  EXPECT_EQ(Teams.LgLevel[1], 95);
  EXPECT_EQ(Teams.LgIP[1], 1000);
  EXPECT_FLOAT_EQ(Teams.LgHRShare[1], 0.04f / (0.15f + 0.04f + 0.01f + 0.04f));
  LgAvg.LeagueAvgCount = 0;
  Load("FULL", 2);
  EXPECT_FLOAT_EQ(Teams.LgBBRate[2], 0.0815f);
  EXPECT_FLOAT_EQ(Teams.Lg1BRate[2], 0.1575f);
  EXPECT_EQ(Teams.LgTeams[2], 0);
  EXPECT_EQ(Teams.LgLevel[2], 100);
  EXPECT_EQ(Teams.LgBB[2], 9847);
}

TEST(LeagueAverages, NormalisationLeagueFillsEntryThree) {
  AddLeague("1927", "A", 0.015f, 8);
  Cfg.NormCode = "1927A";
  SetNormLeague();
  EXPECT_FLOAT_EQ(Teams.NormHRRate, 0.015f);
  EXPECT_EQ(Teams.LgIP[3], 1000);
  EXPECT_EQ(Teams.LgHR[3], 80);
  // A code that is not five characters, or finds nothing, leaves entry 3 and clears the rate.
  Cfg.NormCode = "B";
  SetNormLeague();
  EXPECT_FLOAT_EQ(Teams.NormHRRate, 0.0f);
  EXPECT_EQ(Teams.LgIP[3], 1000);
}

TEST(ParkFactors, HomeParkOverTheScheduleAverage) {
  struct Case {
    const char* meaning;
    float visitorPE, homePE;
    int32_t visitorTeams, homeTeams;
    float visitorBat, homeBat;
  } cases[] = {
      {"neutral visitor, hitters' home park", 1.0f, 1.08f, 14, 14, 0.08f,
       2.0f / (1.08f + (14.0f - 1.08f) / 13.0f) * 1.08f - 1.0f},
      {"a league of one team gets no adjustment", 1.0f, 1.08f, 1, 0, 0.0f, 0.0f},
      {"a team file without PE= turns the factor off", 0.0f, 1.08f, 14, 14, 0.0f, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.meaning);
    Teams.ParkPE1[1] = c.visitorPE;
    Teams.ParkPE1[2] = c.homePE;
    Teams.LgTeams[1] = c.visitorTeams;
    Teams.LgTeams[2] = c.homeTeams;
    Teams.ParkBat[1] = Teams.ParkBat[2] = 0.0f;
    ParkFactors();
    EXPECT_NEAR(Teams.ParkBat[1], c.visitorBat, 1e-5);
    EXPECT_NEAR(Teams.ParkBat[2], c.homeBat, 1e-5);
    EXPECT_FLOAT_EQ(Teams.ParkPit[1], 0.0f);  // no pitching effects given
  }
}

}  // namespace

namespace {

TEST(TeamFile, OptionWordsTable) {
  struct Case {
    const char* file;
    float parkBat, parkPit;
    int32_t color, dh, female;
    std::string title;
  } cases[] = {
      // 700 percent is 5.8 after the pull to neutral, held at 5.0; a later WL= wins.
      {"PE700", 5.0f, 5.0f, 31, 1, FalseVal, "SECOND TITLE"},
      // Words are upper-cased first; 0 percent is held at 0.2; an unknown colour changes nothing.
      {"PE0", 0.2f, 0.2f, 0, 0, FalseVal, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    ClearTeams();
    Load(c.file, 1);
    EXPECT_NEAR(Teams.ParkPE1[1], c.parkBat, 1e-6);
    EXPECT_NEAR(Teams.ParkPE2[1], c.parkPit, 1e-6);
    EXPECT_EQ(Teams.TeamColor[1], c.color);
    EXPECT_EQ(Teams.TeamDH[1], c.dh);
    EXPECT_EQ(Teams.Female[1], c.female);
    EXPECT_EQ(Teams.TeamWL[1], c.title);
    EXPECT_EQ(Teams.StaffEnd[1], 10);
  }
}

}  // namespace

namespace {

// The playable fixture NOSTEAL.DAT as lines, for files made from it with one fault each.
std::vector<std::string> PlayableLines() {
  std::ifstream in(FixtureDir + "NOSTEAL.DAT", std::ios::binary);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

}  // namespace

TEST(TeamFile, FilesThatCannotFieldATeamAreRefused) {
  const std::vector<std::string> playable = PlayableLines();
  ASSERT_EQ(playable.size(), 15u);  // header, nine batters, a "*" line, three pitchers, marker
  auto without = [&](size_t first, size_t last) {
    std::vector<std::string> lines;
    for (size_t i = 0; i < playable.size(); ++i)
      if (i < first || i > last) lines.push_back(playable[i]);
    return lines;
  };
  auto changed = [&](size_t index, size_t column, const std::string& text) {
    std::vector<std::string> lines = playable;
    lines[index].replace(column - 1, text.size(), text);
    return lines;
  };
  std::vector<std::string> bigStaff = without(14, 14);
  for (int i = 0; i < 27; ++i) bigStaff.push_back(playable[11]);
  bigStaff.push_back("*");
  struct Case {
    const char* what;
    std::vector<std::string> lines;
    const char* where;
    const char* problem;
  } cases[] = {
      {"empty", {}, "Team Data-File: CASE.DAT:", "the file ends after 0 player lines;"},
      {"header only", {playable[0]}, "CASE.DAT, line 1:", "the file ends after 0 player lines;"},
      {"five batters", without(6, 14), "CASE.DAT, line 6:", "the file ends after 5 player lines;"},
      {"no marker", without(14, 14), "CASE.DAT, line 14:", "no pitching staff:"},
      {"thirty pitchers", bigStaff, "CASE.DAT, line 42:", "a staff of 30 pitchers; at most 26 fit."},
      {"no catcher", changed(8, 8, "3"), "CASE.DAT, line 10:",
       "nobody in the batting order plays position 2."},
      {"position word", changed(3, 7, "SS"), "CASE.DAT, line 4:", "position code 0 is not 1 to 10."},
      {"binary byte", changed(4, 12, std::string(1, '\x01')), "CASE.DAT, line 5:",
       "it holds bytes that are not text."},
  };
  const std::filesystem::path dir = testsupport::OwnTempPath("corvantis-refused-teams");
  std::filesystem::create_directories(dir);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    {
      std::ofstream out(dir / "CASE.DAT", std::ios::binary | std::ios::trunc);
      for (const std::string& line : c.lines) out << line << "\r\n";
    }
    Cfg.DataPath = dir.string() + "/";
    Teams.TeamFileName[1] = "CASE";
    EXPECT_THROW(LoadTeam(1), plat::EndOfInput);  // one alert, waiting for its key
    EXPECT_TRUE(ScreenHas(c.where));
    EXPECT_TRUE(ScreenHas(c.problem));
    EXPECT_TRUE(ScreenHas("The team cannot play. Hit any key to Abort."));
    EXPECT_FALSE(ScreenHas("No pitcher or DH in Lineup"));
    plat::headless::PushKey(KeyEnter);
    EXPECT_FALSE(LoadTeam(1));
  }
  std::filesystem::remove_all(dir);
}
