// The game driver: the game-end table driven by a scripted plate appearance (visitor ahead
// after regulation, home ahead before its half, walk-off, extra innings with the automatic
// runner, a shorter regulation game), the pitchers of record, the line-score file, the next
// game of the same entry, and complete silent games between fixture teams with the real
// plate-appearance engine.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <unistd.h>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/display.h"
#include "common/random.h"
#include "common/game_state.h"
#include "common/season_records.h"
#include "common/settings.h"
#include "common/state.h"
#include "common/tallies.h"
#include "common/team_tables.h"
#include "common/truth.h"
#include "game/driver.h"
#include "model/model.h"
#include "game/driver_steps.h"
#include "game/resolver.h"
#include "platform/files.h"
#include "platform/input.h"
#include "platform/platform.h"
#include "shell/game_setup.h"

namespace {

// What the scripted plate appearance does: 'O' an out, 'H' a home run clearing the bases,
// 'S' a single that puts the batter on first and scores a runner from second or third.
std::function<char()> Script;
int PlateAppearances = 0;
int AutoRunnersSeen = 0;

void ScoreRun() {
  Tally.Runs[Sit.it] += 1;
  if (Sit.Inning <= MaxKeptInning) Tally.InningRuns[Sit.it][Sit.Inning] += 1;
  Sit.HalfInnRuns += 1;
}

void ScriptedPlateAppearance() {
  ++PlateAppearances;
  if (PlateAppearances > 5000) throw std::runtime_error("game does not end");
  if (Sit.RunnerOn2 != 0 && Sit.HalfInnRuns == 0 && Sit.Outs == 0 && Sit.Inning > Cfg.RegulationInnings)
    ++AutoRunnersSeen;
  switch (Script()) {
    case 'H':
      for (int32_t* base : {&Sit.RunnerOn1, &Sit.RunnerOn2, &Sit.RunnerOn3})
        if (*base != 0) {
          ScoreRun();
          *base = 0;
        }
      ScoreRun();
      Tally.Hits[Sit.it] += 1;
      Tally.BatH[Sit.Ref][Sit.it] += 1;
      Sit.PlayCode = "HR";
      break;
    case 'S':
      if (Sit.RunnerOn3 != 0) ScoreRun();
      if (Sit.RunnerOn2 != 0) ScoreRun();
      Sit.RunnerOn3 = Sit.RunnerOn2 = 0;
      Sit.RunnerOn2 = Sit.RunnerOn1;
      Sit.RunnerOn1 = Sit.BatterSlot;
      Tally.Hits[Sit.it] += 1;
      Sit.PlayCode = "1B";
      break;
    default:
      Sit.Outs += 1;
      Tally.PitOuts[Sit.ip][Sit.id] += 1;
      Sit.PlayCode = "K";
      break;
  }
}

// Outs everywhere except the scripted plays: a map from (inning, half, batter of the half).
struct Play {
  int32_t inning, half, batter;
  char outcome;
};

class DriverGame : public ::testing::Test {
 protected:
  void SetUp() override {
    Cfg.DataPath = std::string(CORVANTIS_SOURCE_DIR) + "/tests/fixtures/teams/";
    Disp.DisplayOn = false;
    Disp.DelayLevel = 0;
    Sched.RepeatCount = 0;
    PlateAppearances = 0;
    AutoRunnersSeen = 0;
    SetPlateAppearanceRoutine(ScriptedPlateAppearance);
  }
  void TearDown() override { SetPlateAppearanceRoutine(nullptr); }

  void PlayScripted(std::vector<Play> plays) {
    ASSERT_TRUE(GameSetup("FULL", "NOSTEAL"));
    Script = [plays, half = 0, batter = 0, lastHalf = -1]() mutable {
      int32_t id = Sit.HalfInningId;
      if (id != lastHalf) {
        lastHalf = id;
        batter = 0;
      }
      ++batter;
      for (const Play& p : plays)
        if (p.inning == Sit.Inning && p.half == Sit.it && p.batter == batter) return p.outcome;
      return 'O';
    };
    result = PlayGame();
  }

  int PlateAppearancesOf(int32_t team, int32_t inning) const {
    int count = 0;
    for (int32_t i = 1; i <= Tally.PlayLogCount; ++i) {
      const PlayRec& e = Tally.PlayLog[i];
      if (e.team == team && e.inning == inning && (e.code == " " || e.code == "8") &&
          e.text.rfind("Auto-R", 0) != 0)
        ++count;
    }
    return count;
  }

  AfterGame result = AfterGame::Quit;
};

TEST_F(DriverGame, VisitorAheadAfterRegulationEndsAtTheHeadOfTheTenth) {
  PlayScripted({{1, 1, 1, 'H'}});
  EXPECT_EQ(Sit.Inning, 9);
  EXPECT_EQ(Sit.WinningTeam, 1);
  EXPECT_EQ(Tally.Runs[1], 1);
  EXPECT_EQ(PlateAppearancesOf(2, 9), 3);  // the home side batted in the ninth
  EXPECT_EQ(PlateAppearances, 28 + 27);
  EXPECT_EQ(result, AfterGame::MainMenu);  // a single game goes to the game-over menu
  EXPECT_EQ(Sit.LL, 210);                   // the last checkpoint: the next-game dispatch
}

TEST_F(DriverGame, HomeAheadBeforeItsHalfOfTheNinthDoesNotBat) {
  PlayScripted({{1, 2, 1, 'H'}});
  EXPECT_EQ(Sit.Inning, 9);
  EXPECT_EQ(Sit.WinningTeam, 2);
  EXPECT_EQ(PlateAppearancesOf(2, 9), 0);
  EXPECT_EQ(PlateAppearances, 27 + 25);
}

TEST_F(DriverGame, WalkOffEndsTheGameAtTheNextPass) {
  PlayScripted({{9, 2, 2, 'H'}});
  EXPECT_EQ(Sit.Inning, 9);
  EXPECT_EQ(Sit.WinningTeam, 2);
  EXPECT_EQ(PlateAppearancesOf(2, 9), 2);  // an out, then the home run; nobody else bats
  EXPECT_EQ(Sit.Outs, 1);
}

TEST_F(DriverGame, TieGoesIntoExtraInningsWithTheAutomaticRunner) {
  Cfg.AutoRunnerRule = "Y";
  // The automatic runner on second scores on a single in the top of the tenth.
  PlayScripted({{10, 1, 1, 'S'}});
  EXPECT_EQ(Sit.Inning, 10);
  EXPECT_EQ(Sit.WinningTeam, 1);
  EXPECT_EQ(Tally.Runs[1], 1);
  EXPECT_EQ(AutoRunnersSeen, 2);  // both halves of the tenth
  int autoRunners = 0;
  for (int32_t i = 1; i <= Tally.PlayLogCount; ++i)
    if (Tally.PlayLog[i].text.rfind("Auto-R", 0) == 0) ++autoRunners;
  EXPECT_EQ(autoRunners, 2);
}

TEST_F(DriverGame, ExtraInningsWithoutTheAutomaticRunnerHaveNoLimit) {
  PlayScripted({{14, 2, 3, 'H'}});
  EXPECT_EQ(Sit.Inning, 14);
  EXPECT_EQ(Sit.WinningTeam, 2);
  EXPECT_EQ(AutoRunnersSeen, 0);
}

TEST_F(DriverGame, SevenInningRegulation) {
  Cfg.RegulationInnings = 7;
  PlayScripted({{3, 1, 2, 'H'}});
  EXPECT_EQ(Sit.Inning, 7);
  EXPECT_EQ(Sit.WinningTeam, 1);
  EXPECT_EQ(PlateAppearances, 22 + 21);
}

TEST_F(DriverGame, LineupsAndStartersOpenThePlayLog) {
  PlayScripted({{1, 1, 1, 'H'}});
  EXPECT_EQ(Tally.PlayLog[1].code, "X");
  EXPECT_EQ(Tally.PlayLog[1].text.rfind("~Lineup: 87 Alphas", 0), 0u);
  EXPECT_EQ(Tally.PlayLog[2].code, "0");
  EXPECT_EQ(Tally.PlayLog[2].text.substr(0, 2), "CF");
  EXPECT_EQ(Tally.PlayLog[21].code, "A");
  EXPECT_EQ(Tally.PlayLog[21].text.rfind("[Starter] ", 0), 0u);
  EXPECT_EQ(Tally.PlayLog[21].team, 1);  // the batting team; the pitcher is the home side's
  EXPECT_EQ(Tally.PosPlayed[1][1][8], 1);
  EXPECT_EQ(Tally.PosPlayed[10][1][1], 1);
  // Every batter is charged one at-bat per plate appearance.
  int32_t atBats = 0;
  for (int32_t ref = 0; ref <= MaxPlayerSlot; ++ref) atBats += Tally.BatAB[ref][1];
  EXPECT_EQ(atBats, 28);
}

TEST(PitchersOfRecord, WinAndSaveAtTheEndOfTheGame) {
  struct Case {
    const char* meaning;
    int32_t pitchersUsed, starterOuts, finisherOuts;
    bool tyingCandidate, leadCandidate;
    int32_t winPitcher, savePitcher;
  } cases[] = {
      {"a starter with 12 outs loses the win to the second pitcher", 2, 12, 15, false, false, 11, 0},
      {"a starter with 15 outs keeps it", 2, 15, 12, false, false, 10, 11},
      {"the only pitcher keeps the win whatever his outs", 1, 12, 12, false, false, 10, 0},
      {"a finisher of 9 outs gets the save", 3, 18, 9, false, false, 10, 12},
      {"a finisher of 8 outs does not", 3, 18, 8, false, false, 10, 0},
      {"the tying-run candidate saves with one out", 3, 18, 1, true, false, 10, 12},
      {"the lead candidate needs more than two outs", 3, 18, 2, false, true, 10, 0},
      {"the lead candidate with three outs saves", 3, 18, 3, false, true, 10, 12},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.meaning);
    Tally = GameTallies{};
    Por = PitchersOfRecord{};
    Tally.Runs[1] = 2;
    Tally.Runs[2] = 3;
    Tally.np[2] = c.pitchersUsed;
    for (int32_t k = 1; k <= c.pitchersUsed; ++k) Tally.iyp[k][2] = 9 + k;
    const int32_t finisher = 9 + c.pitchersUsed;
    Tally.PitOuts[10][2] = c.starterOuts;
    if (c.pitchersUsed > 1) Tally.PitOuts[finisher][2] = c.finisherOuts;
    Por.WinPitcher = 10;
    Por.WinTeam = 2;
    if (c.tyingCandidate) {
      Por.SaveTyingPitcher = finisher;
      Por.SaveTyingTeam = 2;
    }
    if (c.leadCandidate) {
      Por.SaveLeadPitcher = finisher;
      Por.SaveLeadTeam = 2;
    }
    EndOfGame();
    EXPECT_EQ(Sit.WinningTeam, 2);
    EXPECT_EQ(Por.WinPitcher, c.winPitcher);
    EXPECT_EQ(Por.SavePitcher, c.savePitcher);
    EXPECT_EQ(Teams.Removed[finisher][2], TrueVal);  // the last pitchers leave the game
  }
}

TEST_F(DriverGame, LineScoreFileGetsFourLines) {
  const std::string dir =
      (std::filesystem::temp_directory_path() / ("corvantis_linescore_" + std::to_string(::getpid()))).string() + "/";
  std::filesystem::create_directories(dir);
  std::filesystem::remove(dir + "LINES.TXT");
  Cfg.WritePath = dir;
  Cfg.LineScoreName = "LINES.TXT";
  PlayScripted({{1, 2, 1, 'H'}, {4, 1, 3, 'H'}, {5, 2, 2, 'H'}});
  auto lines = plat::ReadTextLines(dir + "LINES.TXT");
  ASSERT_TRUE(lines.has_value());
  ASSERT_EQ(lines->size(), 4u);
  const std::string& header = (*lines)[0];
  EXPECT_EQ(header.substr(2, 1), "-");
  EXPECT_EQ(header.substr(19, 6), "  # 1 ");
  EXPECT_EQ(header.substr(25, 41), std::string(41, '-'));
  EXPECT_EQ(header.substr(66), std::string(10, '-') + " ");
  EXPECT_EQ((*lines)[2], "87 Alphas    000 100 000   1  1  0");
  EXPECT_EQ((*lines)[3], "87 Speedster 100 010 00-   2  2  0");
  EXPECT_EQ((*lines)[1], std::string((*lines)[2].size() - 9, ' ') + "  R  H  E");
  EXPECT_EQ((*lines)[2].size(), (*lines)[3].size());
  std::filesystem::remove_all(dir);
}

TEST_F(DriverGame, SameTeamsPlayOnUntilTheEntryIsDone) {
  Sched.RepeatCount = 3;
  Sched.RepeatGame = 0;
  Sched.GamesPlayed = 0;
  PlayScripted({{2, 1, 1, 'H'}});
  EXPECT_EQ(Sched.GamesPlayed, 3);
  EXPECT_EQ(Sched.RepeatGame, 3);
  EXPECT_EQ(result, AfterGame::MainMenu);
  ASSERT_EQ(Season.Standings.size(), 3u);
  EXPECT_EQ(Season.Standings[1].Wins, 3);
  EXPECT_EQ(Season.Standings[2].Losses, 3);
  EXPECT_EQ(Dbg.DbgShutouts, 3);
  // Each game starts from its own lineups and a fresh play log. The home side bats its
  // pitcher, so neither side uses a designated hitter: the visitor's pitcher bats ninth.
  EXPECT_EQ(Tally.PlayLog[1].text.rfind("~Lineup: ", 0), 0u);
  EXPECT_EQ(Teams.PosCode[9][1], 1);
  EXPECT_EQ(Teams.PlayerName[9][1].rfind("Arm", 0), 0u);
  for (int32_t slot = 1; slot <= 9; ++slot) EXPECT_NE(Teams.PosCode[slot][1], 10) << slot;
  // The home starter bats in his place: the third game's starter of the rotation.
  EXPECT_EQ(Teams.PlayerName[5][2], "Arm12, Pitcher");
  EXPECT_EQ(Tally.Runs[1], 1);
}

// Complete silent games with the real plate-appearance engine, guarded against a game that
// would never end.
int EnginePlateAppearances = 0;
void GuardedEncounter() {
  if (++EnginePlateAppearances > 20000) throw std::runtime_error("games do not end");
  Encounter();
}

TEST(SilentGames, CompleteGamesBetweenFixtureTeams) {
  Cfg.DataPath = std::string(CORVANTIS_SOURCE_DIR) + "/tests/fixtures/teams/";
  Disp.DisplayOn = false;
  Disp.DelayLevel = 0;
  SetPlateAppearanceRoutine(GuardedEncounter);
  const char* pairs[][2] = {{"FULL", "NOSTEAL"}, {"NOSTEAL", "FULL"}, {"FULL", "FULL"}};
  for (auto& pair : pairs) {
    SCOPED_TRACE(std::string(pair[0]) + " at " + pair[1]);
    Sched.RepeatCount = 2;
    Sched.RepeatGame = 0;
    Sched.GamesPlayed = 0;
    ASSERT_TRUE(GameSetup(pair[0], pair[1]));
    AfterGame next = PlayGame();
    EXPECT_EQ(next, AfterGame::MainMenu);
    EXPECT_EQ(Sched.GamesPlayed, 2);
    EXPECT_GE(Sit.Inning, Cfg.RegulationInnings);
    EXPECT_NE(Tally.Runs[1], Tally.Runs[2]);
    EXPECT_EQ(Sit.WinningTeam, Tally.Runs[1] < Tally.Runs[2] ? 2 : 1);
    EXPECT_GT(Tally.PlayLogCount, 40);
  }
  SetPlateAppearanceRoutine(nullptr);
}

TEST(SilentGames, BundledTeamsPlayWithTheirLeagueFiles) {
  Cfg.DataPath = std::string(CORVANTIS_SOURCE_DIR) + "/data/";
  Disp.DisplayOn = false;
  Disp.DelayLevel = 0;
  Sched.RepeatCount = 0;
  ASSERT_TRUE(GameSetup("HARBOR", "REDFIELD"));
  EXPECT_EQ(Sit.DHInUse, TrueVal);
  PlayGame();
  EXPECT_NE(Tally.Runs[1], Tally.Runs[2]);
  EXPECT_EQ(Teams.PlayerName[1][1], "Haddix, Ralph");
}

}  // namespace

namespace {

TEST(GameSetupForTwoTeams, MissingTeamFileAbandonsTheGames) {
  Cfg.DataPath = std::string(CORVANTIS_SOURCE_DIR) + "/tests/fixtures/teams/";
  plat::headless::PushKey(KeyEnter);
  EXPECT_FALSE(GameSetup("FULL", "NOSUCH"));
}

TEST(GameSetupForTwoTeams, PlayAgainWithTheSameTeamsStartsFromTheFirstLineups) {
  Cfg.DataPath = std::string(CORVANTIS_SOURCE_DIR) + "/tests/fixtures/teams/";
  Disp.DisplayOn = false;
  Sched.RepeatCount = 0;
  ASSERT_TRUE(GameSetup("NOSTEAL", "FULL"));
  // A pinch hitter from the home bench stayed in the game at the position.
  const int32_t bench = Teams.StaffEnd[2] + 1;
  ASSERT_GT(bench, 10);
  const std::string starter = Teams.PlayerName[5][2], benchPlayer = Teams.PlayerName[bench][2];
  const int32_t position = Teams.PosCode[5][2];
  SwitchPlayers(5, bench, 2);
  Teams.PosCode[5][2] = position;
  Tally.BatAB[1][1] = 4;
  PreGame();
  EXPECT_EQ(Teams.PlayerName[5][2], starter);
  EXPECT_EQ(Teams.PlayerName[bench][2], benchPlayer);
  // The rotation's next starter takes the visitors' pitcher's place.
  EXPECT_EQ(Teams.PlayerName[5][1], "Arm11, Pitcher");
  EXPECT_EQ(Tally.BatAB[1][1], 0);
  EXPECT_EQ(Tally.CurPitcher[1], 11);
  EXPECT_EQ(Tally.BatSlotHist[5][1], "11");
}

}  // namespace

namespace {

// A pinch hitter took the pitcher's place: the half-inning set-up makes the fielding side fill it.
class PitchersPlace : public ::testing::Test {
 protected:
  void SetUp() override {
    Cfg.DataPath = std::string(CORVANTIS_SOURCE_DIR) + "/tests/fixtures/teams/";
    Disp.DisplayOn = false;
    // Both sides come from one file and so share one rotation: the home side would start its
    // second man. Start the staff ace so that slot 11 is free to pinch hit.
    Cfg.HomeStarter = "1";
    ASSERT_TRUE(GameSetup("FULL", "FULL"));
    Teams.PosCode[5][2] = 1;                    // the home order's pitcher's place
    Teams.PlayerName[5][2] = "Arm11, Pitcher";  // a staff pitcher pinch hit there
    Sit.Inning = 2;
    Sit.it = 1;
  }
};

TEST_F(PitchersPlace, HumanManagerKeepsAPitcherWhoPinchHit) {
  Sit.AutoManager[2] = FalseVal;
  plat::headless::PushText("Y");
  HalfInningSetup();
  EXPECT_EQ(Tally.CurPitcher[2], 11);
  EXPECT_EQ(Sit.ip, 11);
  EXPECT_EQ(Tally.np[2], 2);
  EXPECT_EQ(Tally.iyp[2][2], 11);
  EXPECT_EQ(Tally.PosPlayed[11][2][1], 1);
  const PlayRec& last = Tally.PlayLog[Tally.PlayLogCount];
  EXPECT_EQ(last.code, "A");
  EXPECT_EQ(last.text.rfind("[Relief] ", 0), 0u);
  EXPECT_EQ(Sit.LL, 50);
}

TEST_F(PitchersPlace, ComputerKeepsHimWhenTheBullpenIsThin) {
  // Only two relievers left: the pitcher who batted stays on to pitch.
  for (int32_t slot = 12; slot <= 20; ++slot) Teams.Removed[slot][2] = TrueVal;
  HalfInningSetup();
  EXPECT_EQ(Tally.CurPitcher[2], 11);
}

// The place is left alone only when it holds the current pitcher's own name; a name that
// differs anywhere (its end, its length, a middle stretch of a long name) is filled, here by
// the computer's reliever.
TEST_F(PitchersPlace, OnlyTheCurrentPitchersOwnNameKeepsThePlace) {
  struct Case {
    const char* current;
    const char* place;
    bool filled;
  } cases[] = {
      {"Arm10, Pitcher", "Arm10, Pitcher", false},
      {"Arm10, Pitcher", "Arm10, Pitchet", true},
      {"Arm10, Pitcher", "Arm10, Pitcher ", true},
      {"Arm10", "Arm10", false},
      {"Arm10", "Arm1O", true},
      {"Arm10 Longfellow-Smythe, Pitcher", "Arm10 Longfellow-Smythe, Pitcher", false},
      {"Arm10 Longfellow-Smythe, Pitcher", "Arm10 Longfellow-Smithe, Pitcher", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.place);
    SetUp();
    Teams.PlayerName[10][2] = c.current;
    Teams.PlayerName[5][2] = c.place;
    HalfInningSetup();
    EXPECT_EQ(Tally.np[2], c.filled ? 2 : 1);
  }
}

TEST_F(PitchersPlace, MoreThanOnePitcherInTheOrderIsReported) {
  Teams.PlayerName[5][2] = "Arm10, Pitcher";  // the place holds the current pitcher
  Teams.PosCode[6][2] = 1;
  EXPECT_THROW(HalfInningSetup(), plat::EndOfInput);  // the alert waits for a key
  bool shown = false;
  for (const std::string& row : plat::headless::ScreenText())
    if (row.find("More than one pitcher in batting order!") != std::string::npos) shown = true;
  EXPECT_TRUE(shown);
}

}  // namespace

namespace {

std::vector<std::string> AnthemsPlayed() {
  std::vector<std::string> played;
  for (const std::string& entry : plat::headless::Log())
    if (entry.rfind("midi: ", 0) == 0) {
      std::string path = entry.substr(6);
      played.push_back(path.substr(path.find_last_of('/') + 1));
    }
  return played;
}

TEST(Anthems, VisitorsAnthemFirstAndOneForTwoCanadianClubs) {
  struct Case {
    const char* visitor;
    const char* home;
    std::vector<std::string> anthems;
  } cases[] = {
      {"92 Blue Jays", "87 Alphas", {"canada.mid", "usan.mid"}},
      {"87 Alphas", "81 Expos", {"usan.mid", "canada.mid"}},
      {"92 Blue Jays", "81 Expos", {"canada.mid"}},
      {"87 Alphas", "87 Betas", {"usan.mid"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.visitor) + " at " + c.home);
    plat::StartHeadless(25, 80);
    plat::headless::Log().clear();
    Cfg.DataPath = std::string(CORVANTIS_SOURCE_DIR) + "/tests/fixtures/teams/";
    ASSERT_TRUE(GameSetup("FULL", "FULL"));
    Teams.TeamName[1] = c.visitor;
    Teams.TeamName[2] = c.home;
    Disp.DisplayOn = true;
    Disp.DelayLevel = 1;
    Disp.SoundEffects = true;
    Sit.Inning = 1;
    Sit.it = 1;
    Sit.AnthemDone = FalseVal;
    for (int key = 0; key < 4; ++key) plat::headless::PushKey(KeyEnter);
    HalfInningSetup();
    EXPECT_EQ(AnthemsPlayed(), c.anthems);
    EXPECT_EQ(Sit.AnthemDone, TrueVal);
    // Once per game: the home half of the first inning plays none.
    plat::headless::Log().clear();
    Sit.it = 2;
    HalfInningSetup();
    EXPECT_TRUE(AnthemsPlayed().empty());
  }
}

}  // namespace

namespace {

std::vector<std::string> Comments() {
  std::vector<std::string> lines;
  for (int32_t i = 1; i <= Sit.CommentCount; ++i) {
    std::string line = Sit.CommentLines[i];  // the panel's lines are padded to 50
    line.erase(line.find_last_not_of(' ') + 1);
    lines.push_back(line);
  }
  return lines;
}

TEST(GameSoFar, RemarkOnTheBattersDay) {
  struct Case {
    const char* meaning;
    int32_t atBats, hits, rbi, homers, streak;
    bool statSet;
    std::vector<std::string> lines;
  } cases[] = {
      {"hitless in three", 3, 0, 0, 0, 0, false, {"Knox's hitless in 3 tries."}},
      {"two at-bats without a hit", 2, 0, 0, 0, 0, false, {"Knox's 0 for 2."}},
      {"an RBI", 2, 1, 1, 0, 0, false, {"Knox's 1 for 2 with an RBI."}},
      {"several RBI and homers", 4, 2, 5, 2, 0, false, {"Knox's 2 for 4 with 5 RBI's!", "And 2 Home Runs!"}},
      {"a hitting streak of four", 0, 0, 0, 0, 4, true, {"He's got a 4-game Hitting Streak."}},
      {"a streak of three is not mentioned", 0, 0, 0, 0, 3, true, {}},
      {"no streak without a statistics set", 0, 0, 0, 0, 9, false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.meaning);
    Tally = GameTallies{};
    Sit.CommentCount = 0;
    Sit.it = 1;
    Sit.Ref = 4;
    Tally.BatAB[4][1] = c.atBats;
    Tally.BatH[4][1] = c.hits;
    Tally.BatRBI[4][1] = c.rbi;
    Tally.BatHR[4][1] = c.homers;
    Teams.SimStreak[4][1] = c.streak;
    Cfg.StatSetName = c.statSet ? "SEASON" : "";
    GameSoFarRemark("Knox");
    EXPECT_EQ(Comments(), c.lines);
  }
}

TEST(Highlights, GameHighlightsOfBattersAndPitchers) {
  Cfg.DataPath = std::string(CORVANTIS_SOURCE_DIR) + "/tests/fixtures/teams/";
  ASSERT_TRUE(GameSetup("FULL", "NOSTEAL"));
  Cfg.StarBoxName.clear();  // the highlights stay with the game when no StarBox file is written
  Tally.Runs[1] = 3;
  Tally.Hits[1] = 9;
  Tally.BatH[1][1] = 5;  // Haddix: five hits including a cycle
  Tally.BatHR[1][1] = 1;
  Tally.Bat3B[1][1] = 1;
  Tally.Bat2B[1][1] = 1;
  Tally.PitSO[10][1] = 15;
  Tally.Hits[2] = 0;  // the home side is no-hit by the visitor's starter alone
  EndOfGame();
  ASSERT_EQ(Season.GameHiliteCount, 4);
  EXPECT_EQ(Season.GameHilite[1], "Pitcher Arm10, 15 K's");
  EXPECT_EQ(Season.GameHilite[2], "Ralph Haddix, 5 hits");
  EXPECT_EQ(Season.GameHilite[3], "Ralph Haddix, hit for cycle");
  EXPECT_EQ(Season.GameHilite[4], "Pitcher Arm10, No-Hitter");
  EXPECT_EQ(Sit.HighlightsThisGame, TrueVal);
  EXPECT_EQ(Sit.LL, 200);
}

}  // namespace

namespace {

std::vector<std::string> PlayedLog() {
  std::vector<std::string> entries;
  for (int32_t i = 1; i <= Tally.PlayLogCount; ++i) {
    const PlayRec& e = Tally.PlayLog[i];
    entries.push_back(std::to_string(e.inning) + "/" + std::to_string(e.team) + "/" +
                      std::to_string(e.player) + e.code + e.text + e.first + e.second + e.third + e.runs);
  }
  return entries;
}

TEST(SilentGames, TheSameSeedReplaysTheSameGame) {
  std::vector<std::string> runs[2];
  for (auto& log : runs) {
    ResetSharedState();
    Cfg.DataPath = std::string(CORVANTIS_SOURCE_DIR) + "/data/";
    Disp.DisplayOn = false;
    Sched.RepeatCount = 0;
    SeedRandom(777);
    ASSERT_TRUE(GameSetup("LAKEPORT", "SUMMIT"));
    PlayGame();
    log = PlayedLog();
  }
  EXPECT_GT(runs[0].size(), 60u);
  EXPECT_EQ(runs[0], runs[1]);
}

}  // namespace
