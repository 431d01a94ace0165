// End-of-game statistics: a small game laid into the tables and added to a fresh set, game
// after game, checked against the season records it must leave (rest, streaks, fielding
// games, innings), and the season-to-date figures read back for the next game.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "common/game_state.h"
#include "common/season_records.h"
#include "common/settings.h"
#include "common/tallies.h"
#include "common/team_tables.h"
#include "common/truth.h"
#include "model/tallies.h"
#include "platform/files.h"
#include "platform/input.h"
#include "platform/platform.h"
#include "stats/end_of_game_stats.h"
#include "stats/stat_files.h"
#include "stats/stat_set.h"
#include "tests/stats/stats_fixture.h"

namespace {

// Two teams: nine in the order (three of them named here, the rest "Bench, N"), a staff of
// three (slots 10-12) and no bench; the batting histories use the first three.
void Rosters() {
  const char* names[3][4] = {{}, {"", "Able, Art", "Boyd, Ben", "Cobb, Cal"}, {"", "Dunn, Don", "Earl, Ed", "Finn, Fred"}};
  const char* staff[3][3] = {{}, {"Gray, Gus", "Hale, Hal", "Ives, Ike"}, {"Jett, Jim", "Kerr, Ken", "Lowe, Lou"}};
  for (int team = 1; team <= 2; ++team) {
    Teams.League[team] = team == 1 ? "A" : "N";
    Teams.Division[team] = "E";
    Teams.TeamName[team] = team == 1 ? "87 Gulls" : "87 Foxes";
    Teams.StaffEnd[team] = 12;
    for (int ref = 1; ref <= 9; ++ref) {
      Teams.OrigName[ref][team] = Teams.PlayerName[ref][team] =
          ref <= 3 ? std::string(names[team][ref]) : "Bench, " + std::to_string(ref);
      Teams.RefPtr[ref][team] = ref;
      Teams.OrigHand[ref][team] = "R";
    }
    for (int slot = 10; slot <= 12; ++slot) {
      Teams.OrigName[slot][team] = Teams.PlayerName[slot][team] = staff[team][slot - 10];
      Teams.RefPtr[slot][team] = slot;
      Teams.OrigHand[slot][team] = slot == 11 ? "l" : "R";
    }
  }
}

// One game's pitching: the pitchers used in order with their outs; they leave as the driver
// marks them.
void Pitchers(int team, std::initializer_list<std::pair<int, int>> used) {
  Tally.np[team] = 0;
  for (int slot = 10; slot <= 12; ++slot) {
    Tally.PitOuts[slot][team] = 0;
    Teams.Removed[slot][team] = FalseVal;
  }
  for (const auto& [slot, outs] : used) {
    Tally.iyp[++Tally.np[team]][team] = slot;
    Tally.PitOuts[slot][team] = outs;
    Teams.Removed[slot][team] = TrueVal;
  }
}

class EndOfGameStatsTest : public ::testing::Test {
 protected:
  statsfix::TempWritePath dir{"postgame"};
  void SetUp() override {
    Cfg.StatSetName = "TEST";
    ASSERT_TRUE(LoadStats());
    Rosters();
  }
  // Plays out one game: the batters of both teams in their slots, then the stats.
  void Game(const std::function<void()>& lay) {
    ClearGameStats();
    ResetTallies();
    for (int team = 1; team <= 2; ++team) {
      for (int slot = 10; slot <= 12; ++slot) Teams.Removed[slot][team] = FalseVal;
      for (int slot = 1; slot <= 3; ++slot) Tally.BatSlotHist[slot][team] = "0" + std::to_string(slot);
      Pitchers(team, {{10, 27}});
    }
    lay();
    PostGameStats();
    Sched.GamesPlayed += 1;
  }
  PitStatRec& Pitcher(int team, int slot) {
    int32_t found = 0, at = 0;
    BinSearch2(StatSet.PitStats, 1, 29, 1, StatCount(StatSet.PitStats), MakeStatKey(team, Teams.OrigName[slot][team]),
               found, at);
    EXPECT_GT(found, 0);
    return StatSet.PitStats[static_cast<size_t>(found)];
  }
  BatStatRec& Batter(int team, int ref) {
    int32_t found = 0, at = 0;
    BinSearch1(StatSet.BatStats, 1, 29, 1, StatCount(StatSet.BatStats), MakeStatKey(team, Teams.OrigName[ref][team]),
               found, at);
    EXPECT_GT(found, 0);
    return StatSet.BatStats[static_cast<size_t>(found)];
  }
  FieldStatRec& Fielder(int team, int ref) {
    int32_t found = 0, at = 0;
    BinSearch3(StatSet.FieldStats, 1, 29, 1, StatCount(StatSet.FieldStats),
               MakeStatKey(team, Teams.OrigName[ref][team]), found, at);
    EXPECT_GT(found, 0);
    return StatSet.FieldStats[static_cast<size_t>(found)];
  }
};

TEST_F(EndOfGameStatsTest, RestNeedFollowsTheInningsOfStartersAndRelievers) {
  struct {
    const char* name;
    int starterOuts, relieverOuts;
    int32_t starterNeed, relieverNeed;
  } const cases[] = {
      {"nine-inning starter needs 3, one-inning reliever 0", 27, 3, 3, 0},
      {"five-inning starter needs 2, two-inning reliever 1", 15, 6, 2, 1},
      {"four-inning reliever needs 2", 12, 12, 2, 2},
  };
  int set = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ResetStatSet();
    // Every finished game stays in its set: each case records into a set of its own.
    Cfg.StatSetName = "REST" + std::to_string(++set);
    ASSERT_TRUE(LoadStats());
    Game([&] { Pitchers(1, {{10, c.starterOuts}, {11, c.relieverOuts}}); });
    EXPECT_EQ(Pitcher(1, 10).RestNeed, c.starterNeed);
    EXPECT_EQ(Pitcher(1, 10).GS, 1);
    EXPECT_EQ(Pitcher(1, 11).RestNeed, c.relieverNeed);
    EXPECT_EQ(Pitcher(1, 11).GS, 0);
    EXPECT_EQ(Pitcher(1, 11).Throws, "L");
    EXPECT_EQ(Pitcher(1, 10).CG, 0);
    EXPECT_EQ(Pitcher(2, 10).CG, 1);
    EXPECT_EQ(Pitcher(2, 10).ShO, 1);
  }
}

TEST_F(EndOfGameStatsTest, ThirdStraightAppearanceCostsADayAndRestCountsDown) {
  for (int game = 1; game <= 3; ++game) Game([] { Pitchers(1, {{10, 27}, {11, 3}}); });
  EXPECT_EQ(Pitcher(1, 11).Consecutive, 3);
  EXPECT_EQ(Pitcher(1, 11).RestNeed, 1);  // 0 for the innings, one more on the third day
  EXPECT_EQ(Pitcher(1, 11).G, 3);
  // A game he sits out: the streak of appearances ends and the need falls by one.
  Game([] { Pitchers(1, {{10, 27}}); });
  EXPECT_EQ(Pitcher(1, 11).Consecutive, 0);
  EXPECT_EQ(Pitcher(1, 11).RestNeed, 0);
  EXPECT_EQ(Pitcher(1, 10).Consecutive, 4);
  EXPECT_EQ(Pitcher(1, 10).RestNeed, 4);  // the third straight start added a day that stays
  EXPECT_EQ(Pitcher(1, 10).LastGame, 3);
}

TEST_F(EndOfGameStatsTest, ScheduleRestFallsByTheDaysSinceTheLastGame) {
  Sched.SchName = "SEASON.SCH";
  Sched.SchDate = "04/10/87";  // day 100
  Game([] { Pitchers(1, {{10, 27}}); });
  EXPECT_EQ(Pitcher(1, 10).LastDay, 100);
  EXPECT_EQ(Pitcher(1, 10).RestNeed, 3);
  Sched.SchDate = "04/12/87";  // two days later, he sits out
  Game([] { Pitchers(1, {{11, 27}}); });
  EXPECT_EQ(Pitcher(1, 10).RestNeed, 1);
  EXPECT_EQ(Pitcher(1, 10).LastDay, 102);
}

TEST_F(EndOfGameStatsTest, InningsKeepTheirThirdsApart) {
  for (int game = 1; game <= 5; ++game) Game([] { Pitchers(2, {{12, 2}}); });
  EXPECT_EQ(Pitcher(2, 12).IPWhole, 0);
  EXPECT_EQ(Pitcher(2, 12).IPThirds, 10);
  EXPECT_EQ(Pitcher(2, 12).G, 5);
}

TEST_F(EndOfGameStatsTest, DecisionsGoToThePitchersOfRecordOnce) {
  Game([] {
    Pitchers(1, {{10, 24}, {11, 3}, {10, 24}});  // the starter came back: listed twice
    Por.WinTeam = 1, Por.WinPitcher = 11;
    Por.LossTeam = 2, Por.LossPitcher = 10;
    Por.SaveTeam = 1, Por.SavePitcher = 10;
  });
  EXPECT_EQ(Pitcher(1, 10).G, 1);
  EXPECT_EQ(Pitcher(1, 10).SV, 1);
  EXPECT_EQ(Pitcher(1, 11).W, 1);
  EXPECT_EQ(Pitcher(2, 10).L, 1);
  EXPECT_EQ(Pitcher(1, 10).IPWhole, 8);  // his game's outs once; the second listing is skipped
  GameLogRec log;
  const std::string bytes = dir.Read("TEST.STS");
  ASSERT_EQ(bytes.size(), 112u);
  ASSERT_TRUE(DecodeGameLog(bytes, 0, log));
  EXPECT_EQ(log.WinName, "Hale, Hal     ");
  EXPECT_EQ(log.LossName, "Jett, Jim     ");
  EXPECT_EQ(log.SaveName, "Gray, Gus     ");
  EXPECT_EQ(log.Side[2].Team, "87 Foxes    ");
  // Without a save the name is blank.
  Game([] {});
  ASSERT_TRUE(DecodeGameLog(dir.Read("TEST.STS"), 112, log));
  EXPECT_EQ(log.SaveName, std::string(14, ' '));
}

TEST_F(EndOfGameStatsTest, HittingStreakEndsWithAHighlightAtTheThreshold) {
  Cfg.HiliteStreak = 3;
  auto hit = [] {
    Tally.BatAB[1][1] = 4, Tally.BatH[1][1] = 1;
    Tally.BatAB[2][1] = 4, Tally.BatH[2][1] = 1;
  };
  for (int game = 1; game <= 3; ++game) Game(hit);
  Game([] { Tally.BatAB[2][1] = 4, Tally.BatH[2][1] = 1; Tally.BatBB[1][1] = 2; });  // walks keep it
  EXPECT_EQ(Batter(1, 1).Streak, 3);
  EXPECT_EQ(Batter(1, 2).Streak, 4);
  EXPECT_TRUE(Season.SeasonHighlights.empty());
  Game([] { Tally.BatAB[1][1] = 3; Tally.BatAB[2][1] = 3; });
  EXPECT_EQ(Batter(1, 1).Streak, 0);
  EXPECT_EQ(Batter(1, 2).Streak, 0);
  ASSERT_EQ(Season.SeasonHighlights.size(), 2u);
  EXPECT_EQ(Season.SeasonHighlights[0], "Art Able, 3-game streak ends");
  EXPECT_EQ(Batter(1, 1).G, 5);
  EXPECT_EQ(Batter(1, 1).AB, 15);
  EXPECT_EQ(Batter(1, 1).BB, 2);
  // A streak one game short of the threshold ends quietly.
  Game([] { Tally.BatAB[3][2] = 1, Tally.BatH[3][2] = 1; });
  Game([] { Tally.BatAB[3][2] = 1, Tally.BatH[3][2] = 1; });
  Game([] { Tally.BatAB[3][2] = 1; });
  EXPECT_EQ(Season.SeasonHighlights.size(), 2u);
}

TEST_F(EndOfGameStatsTest, FieldingCountsAGameOnceAndEachPositionPlayed) {
  Game([] {
    Tally.PosPlayed[3][1][3] = 1;  // first base, no error
    Tally.PosPlayed[3][1][7] = 3;  // left field, two errors
    Tally.PosPO[3][1][3] = 6;
    Tally.PosA[3][1][7] = 1;
    Tally.PosPlayed[2][1][1] = 1;   // a position player is never credited as the pitcher
    Tally.PosPlayed[10][1][1] = 1;
    Tally.PosPlayed[1][2][11] = 1;  // pinch hit: counted at its code only
  });
  const FieldStatRec& f = Fielder(1, 3);
  EXPECT_EQ(f.G, 1);
  EXPECT_EQ(f.GamesAt[3], 1);
  EXPECT_EQ(f.GamesAt[7], 1);
  EXPECT_EQ(f.ErrorsAt[7], 2);
  EXPECT_EQ(f.PutoutsAt[3], 6);
  EXPECT_EQ(f.AssistsAt[7], 1);
  EXPECT_EQ(Fielder(1, 10).GamesAt[1], 1);
  EXPECT_EQ(Fielder(2, 1).GamesAt[11], 1);
  EXPECT_EQ(Fielder(2, 1).G, 0);
  int32_t found = 0, at = 0;
  BinSearch3(StatSet.FieldStats, 1, 29, 1, StatCount(StatSet.FieldStats), MakeStatKey(1, "Boyd, Ben"), found, at);
  EXPECT_EQ(found, 0);
}

TEST_F(EndOfGameStatsTest, DesignatedHitterGameGivesEveryPitcherUsedABattingGame) {
  Game([] {
    Sit.DHInUse = TrueVal;
    Pitchers(2, {{10, 24}, {12, 3}});
  });
  EXPECT_EQ(Batter(2, 12).G, 1);
  EXPECT_EQ(Batter(2, 12).AB, 0);
  EXPECT_EQ(Batter(2, 10).G, 1);
  int32_t found = 0, at = 0;  // a pitcher not used gets nothing
  BinSearch1(StatSet.BatStats, 1, 29, 1, StatCount(StatSet.BatStats), MakeStatKey(2, "Kerr, Ken"), found, at);
  EXPECT_EQ(found, 0);
}

TEST_F(EndOfGameStatsTest, RecordsStayInKeyOrderAsTheyAreInserted) {
  Game([] {});
  const auto& bats = StatSet.BatStats;
  const int32_t count = StatCount(StatSet.BatStats);
  EXPECT_EQ(count, 7);  // six batters and the sentinel; pitchers who never batted have none
  for (int32_t i = 2; i <= count; ++i) EXPECT_LT(bats[static_cast<size_t>(i - 1)].Key, bats[static_cast<size_t>(i)].Key);
  EXPECT_EQ(bats[static_cast<size_t>(count)].Key, std::string(29, 'Z'));
}

// A set whose count stands at the largest figure its file holds: the next game that would add
// to it is refused as a whole, with a message naming the file and the player, and the set on
// disk stays byte for byte as it was; a count one below the limit still takes its game.
TEST_F(EndOfGameStatsTest, GameThatWouldPassTheLargestCountIsRefusedAndTheSetKept) {
  constexpr int32_t Largest = 2147483647;
  struct Case {
    const char* what;
    std::function<int32_t&()> count;
    int32_t start;
    const char* message;  // nullptr: the game is recorded
  };
  const Case cases[] = {
      {"a pitcher's games", [this]() -> int32_t& { return Pitcher(1, 10).G; }, Largest,
       "TEST1.STP cannot take this game: a count of Gray, Gus (87 Gulls)"},
      {"a batter's games", [this]() -> int32_t& { return Batter(2, 3).G; }, Largest,
       "TEST2.STB cannot take this game: a count of Finn, Fred (87 Foxes)"},
      {"a fielder's games at first base", [this]() -> int32_t& { return Fielder(1, 3).GamesAt[3]; },
       Largest, "TEST3.STF cannot take this game: a count of Cobb, Cal (87 Gulls)"},
      {"a pitcher's appearances in a row", [this]() -> int32_t& { return Pitcher(2, 10).Consecutive; },
       Largest, "TEST4.STP cannot take this game: a count of Jett, Jim (87 Foxes)"},
      {"one below the limit", [this]() -> int32_t& { return Pitcher(1, 10).G; }, Largest - 1, nullptr},
  };
  auto firstBase = [] { Tally.PosPlayed[3][1][3] = 1; };
  auto files = [&] {
    std::map<std::string, std::string> all;
    for (const auto& entry : std::filesystem::directory_iterator(dir.dir))
      all[entry.path().filename().string()] = dir.Read(entry.path().filename().string());
    return all;
  };
  int set = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string name = "TEST" + std::to_string(++set);
    ResetStatSet();
    Cfg.StatSetName = name;
    ASSERT_TRUE(LoadStats());
    Game(firstBase);
    c.count() = c.start;
    SaveStats();
    const auto before = files();
    Cfg.Unattended = "Y";
    testing::internal::CaptureStderr();
    Game(firstBase);
    const std::string text = testing::internal::GetCapturedStderr();
    Cfg.Unattended.clear();
    if (c.message == nullptr) {
      EXPECT_EQ(c.count(), Largest);
      EXPECT_FALSE(StatSet.RecordingStopped) << text;
      EXPECT_EQ(dir.Read(name + ".STS").size(), 2u * GameLogRecLen);
      continue;
    }
    EXPECT_NE(text.find(c.message), std::string::npos) << text;
    EXPECT_NE(text.find("Recording has stopped; the set stays as it was after its last finished game."),
              std::string::npos)
        << text;
    EXPECT_TRUE(StatSet.RecordingStopped);
    EXPECT_EQ(files(), before);
    // Loaded again, the set holds its one game and the count at the limit.
    ResetStatSet();
    Cfg.StatSetName = name;
    ASSERT_TRUE(LoadStats());
    EXPECT_EQ(c.count(), Largest);
    EXPECT_EQ(Batter(1, 1).G, 1);
    EXPECT_EQ(dir.Read(name + ".STS").size(), GameLogRecLen);
  }
}

TEST_F(EndOfGameStatsTest, SeasonToDateFiguresComeFromTheSet) {
  PitStatRec& rested = StatSet.PitStats[1];  // make room before the sentinel for one pitcher
  StatSet.PitStats[2] = rested;
  rested = PitStatRec{};
  rested.Key = MakeStatKey(1, "Gray, Gus");
  rested.RestNeed = 3;
  rested.LastDay = 100;
  rested.IPWhole = 1;
  rested.ER = 12;
  rested.W = 4;
  StatCount(StatSet.PitStats) = 2;
  struct {
    const char* name;
    const char* schedule;
    const char* date;
    int32_t restNeed;
    int32_t restDays;
  } const cases[] = {
      {"the day after: all of it", "S.SCH", "04/11/87", 3, 3},
      {"two days after: one less", "S.SCH", "04/12/87", 3, 2},
      {"ten days after: rested", "S.SCH", "04/20/87", 3, 0},
      {"outside a schedule the need stands, beyond 4", "", "", 5, 5},
      {"a schedule keeps it within 4", "S.SCH", "04/11/87", 6, 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Sched.SchName = c.schedule;
    Sched.SchDate = c.date;
    StatSet.PitStats[1].RestNeed = c.restNeed;
    LoadSIMData(1);
    EXPECT_EQ(Teams.RestDays[10][1], c.restDays);
    EXPECT_EQ(Teams.RestDays[11][1], 0);
  }
  EXPECT_FLOAT_EQ(Teams.SimIP[10][1], 1.0f);
  EXPECT_EQ(Teams.SimW[10][1], 4);
  int32_t w = 0, l = 0, sv = 0;
  float era = 0.0f;
  PitSimStats(1, 10, w, l, sv, era);
  EXPECT_EQ(w, 4);
  EXPECT_FLOAT_EQ(era, 99.9f);  // 108 capped
  StatSet.PitStats[1].ER = 1;
  PitSimStats(1, 10, w, l, sv, era);
  EXPECT_FLOAT_EQ(era, 9.0f);
  StatSet.PitStats[1].IPWhole = 0;
  StatSet.PitStats[1].IPThirds = 2;
  PitSimStats(1, 10, w, l, sv, era);
  EXPECT_FLOAT_EQ(era, 0.0f);
}

TEST_F(EndOfGameStatsTest, SeasonToDateStopsAtTheEndOfTheBench) {
  Teams.PlayerName[14][1] = "Late, Lee";  // after an empty slot 13: never read
  Teams.RefPtr[14][1] = 99;               // would be out of range if it were
  Teams.SimAB[1][1] = 77;
  LoadSIMData(1);
  EXPECT_EQ(Teams.SimAB[1][1], 0);  // no record yet
}

}  // namespace

namespace {

TEST_F(EndOfGameStatsTest, SeasonToDateSkipsAReferenceOutsideTheRoster) {
  Teams.RefPtr[4][1] = 60;  // a damaged team table: the slot points past the roster
  Teams.SimAB[5][1] = 77;
  EXPECT_THROW(LoadSIMData(1), plat::EndOfInput);
  std::string screen;
  for (const std::string& row : plat::headless::ScreenText()) screen += row + "\n";
  EXPECT_NE(screen.find("Reference ptr out of bounds in LoadSIMData."), std::string::npos) << screen;
  EXPECT_NE(screen.find("Ref: 60 Max: 51"), std::string::npos) << screen;
  EXPECT_NE(screen.find("Bench, 4 87 Gulls"), std::string::npos) << screen;
  plat::StartHeadless(25, 80);
  plat::headless::PushKey(13);  // closes the alert
  LoadSIMData(1);
  EXPECT_EQ(Teams.SimAB[5][1], 0);  // the other players are still loaded
  Teams.RefPtr[4][1] = 4;
  Teams.RefPtr[11][1] = 40;  // a staff slot whose reference is past the pitchers' range
  Teams.StaffEnd[1] = 45;     // a staff-end marker past the pitchers' slots
  plat::StartHeadless(25, 80);
  EXPECT_THROW(LoadSIMData(1), plat::EndOfInput);
  bool shown = false;
  for (const std::string& row : plat::headless::ScreenText())
    shown = shown || row.find("Reference ptr not in pitcher range.") != std::string::npos;
  EXPECT_TRUE(shown);
}

}  // namespace
