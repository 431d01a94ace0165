// Per-game tallies: the play log's entries and its cap, the substitution histories, crediting
// a hit and taking an at-bat back, and what a new game clears.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "common/display.h"
#include "common/game_state.h"
#include "common/random.h"
#include "common/settings.h"
#include "common/state.h"
#include "common/tallies.h"
#include "common/team_tables.h"
#include "common/truth.h"
#include "game/driver.h"
#include "game/screen_panels.h"
#include "model/tallies.h"
#include "shell/game_setup.h"

namespace {

TEST(PlayLog, EntryFieldsAreFixedWidth) {
  Sit.Inning = 4;
  Sit.it = 2;
  Sit.RunnerOn2 = 7;
  Tally.Runs[2] = 5;
  Sit.RunsBefore = 2;
  AddPlay(2, 11, "8x", "a pinch hitter doubles into the left-centre gap, two in");
  const PlayRec& entry = Tally.PlayLog[1];
  EXPECT_EQ(Tally.PlayLogCount, 1);
  EXPECT_EQ(entry.inning, 4);
  EXPECT_EQ(entry.team, 2);
  EXPECT_EQ(entry.player, 11);
  EXPECT_EQ(entry.code, "8");
  EXPECT_EQ(entry.text, std::string("a pinch hitter doubles into the left-centre gap").substr(0, 30));
  EXPECT_EQ(entry.first, " .");
  EXPECT_EQ(entry.second, " X");
  EXPECT_EQ(entry.third, " .");
  EXPECT_EQ(entry.runs, " 3");
  Sit.RunsBefore = 5;
  AddPlay(0, 0, "", "");
  EXPECT_EQ(Tally.PlayLog[2].text, std::string(30, ' '));
  EXPECT_EQ(Tally.PlayLog[2].code, " ");
  EXPECT_EQ(Tally.PlayLog[2].runs, "  ");
}

// A text of any length is cut or blank-padded to the field's width (the copy goes by pieces of
// fixed sizes, so every length range is asked for).
TEST(PlayLog, TextOfEveryLengthIsCutOrPadded) {
  const std::string letters = "abcdefghijklmnopqrstuvwxyz0123456789";
  for (size_t length = 0; length <= 32; ++length) {
    LogField<30> field;
    field.Assign(std::string_view(letters).substr(0, length));
    const size_t kept = std::min<size_t>(length, 30);
    EXPECT_EQ(field, letters.substr(0, kept) + std::string(30 - kept, ' ')) << length;
    EXPECT_EQ(field.c_str()[30], '\0') << length;
  }
}

TEST(PlayLog, KeepsThreeHundredEntries) {
  for (int i = 1; i <= 305; ++i) AddPlay(1, 1, " ", "play " + std::to_string(i));
  EXPECT_EQ(Tally.PlayLogCount, MaxPlayLog);
  EXPECT_EQ(Tally.PlayLog[300].text.substr(0, 8), "play 300");
}

TEST(SubstitutionHistory, TwoDigitsPerPlayer) {
  Teams.RefPtr[4][2] = 5;
  Teams.RefPtr[1][1] = 12;
  SetupSubs();
  EXPECT_EQ(Tally.BatSlotHist[4][2], "05");
  AddSub(4, 2, 7);
  EXPECT_EQ(Tally.BatSlotHist[4][2], "0507");
  EXPECT_EQ(Tally.BatSlotHist[1][1], "12");
  AddSub(12, 2, 30);  // a bench or pitcher slot keeps no history
  AddSub(3, 1, 12);
  AddSub(3, 1, 3);
  EXPECT_EQ(Tally.BatSlotHist[3][1], "001203");  // slot 3 started with reference 0
}

// A new start of the histories leaves only the player now in the slot, whatever the history
// held before: the last game's history of the same player is cut back to him.
TEST(SubstitutionHistory, NewStartKeepsOnlyThePlayerInTheSlot) {
  struct Case {
    const char* before;
    int32_t player;
    const char* after;
  } cases[] = {{"0507", 5, "05"}, {"0507", 7, "07"}, {"", 5, "05"},   {"5", 5, "05"},
               {"05", 50, "50"},  {"00", 0, "00"},   {"1207", 112, "12"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.before);
    Tally.BatSlotHist[6][1] = c.before;
    Teams.RefPtr[6][1] = c.player;
    SetupSubs();
    EXPECT_EQ(Tally.BatSlotHist[6][1], c.after);
  }
  Teams.RefPtr[6][1] = 0;
}

TEST(AtBats, CreditHitAndRemoveABAgainstEachHand) {
  struct Case {
    const char* hand;
    bool leftHanded;
  } cases[] = {{"R", false}, {"L", true}, {"l", true}, {"r", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hand);
    Tally = GameTallies{};
    Sit.it = 1;
    Sit.id = 2;
    Sit.ip = 12;
    Sit.Ref = 3;
    Teams.Hand[12][2] = c.hand;
    CreditHit();
    EXPECT_EQ(Tally.PitH[12][2], 1);
    EXPECT_EQ(Tally.BatH[3][1], 1);
    EXPECT_EQ(Tally.Hits[1], 1);
    EXPECT_EQ(Tally.BatHvL[3][1], c.leftHanded ? 1 : 0);
    EXPECT_EQ(Tally.BatHvR[3][1], c.leftHanded ? 0 : 1);
    Tally.BatUp[1] = 1;
    Sit.BatterAgain = FalseVal;
    RemoveAB();
    EXPECT_EQ(Sit.BatterAgain, TrueVal);
    EXPECT_EQ(Tally.BatUp[1], 0);  // the next pass selects slot 1 again
    EXPECT_EQ(Tally.BatAB[3][1], -1);
    EXPECT_EQ(Tally.BatABvL[3][1], c.leftHanded ? -1 : 0);
    EXPECT_EQ(Tally.BatABvR[3][1], c.leftHanded ? 0 : -1);
  }
}

TEST(GameStats, ClearGameStatsStartsAFreshGame) {
  Tally.BatAB[3][1] = 4;
  Tally.CurPitcher[1] = 10;
  Tally.PlayLogCount = 20;
  Tally.BatSlotHist[2][1] = "02";
  Teams.Removed[10][1] = TrueVal;
  Por.WinPitcher = 11;
  Sit.Inning = 9;
  Sit.WinningTeam = 2;
  Sit.HomeRunHit = TrueVal;
  ClearGameStats();
  EXPECT_EQ(Tally.BatAB[3][1], 0);
  EXPECT_EQ(Tally.CurPitcher[1], 0);
  EXPECT_EQ(Tally.PlayLogCount, 0);
  EXPECT_EQ(Teams.Removed[10][1], FalseVal);
  EXPECT_EQ(Por.WinPitcher, 0);
  EXPECT_EQ(Sit.Inning, 0);
  EXPECT_EQ(Sit.WinningTeam, 0);
  EXPECT_EQ(Sit.HomeRunHit, FalseVal);
  EXPECT_EQ(Tally.BatSlotHist[2][1], "02");  // the histories are the lineup snapshot's
}

// The counters are cleared in long stretches: the first and last entries of the tables at the
// stretches' ends and of those between come back to zero, and what lies past them is left alone.
TEST(GameStats, ClearGameStatsReachesEveryCounterTableEdge) {
  int32_t* const counters[] = {&Tally.PitOuts[0][0], &Tally.WarmUp[51][2], &Tally.BatAB[0][0],
                               &Tally.StealTry[51][2], &Tally.InningRuns[0][0], &Tally.InningRuns[2][MaxKeptInning],
                               &Tally.Runs[0], &Tally.TeamStealTry[2], &Tally.iyp[0][0],
                               &Tally.iyp[MaxPitchersUsed][2]};
  uint8_t* const fielding[] = {&Tally.PosPlayed[0][0][0], &Tally.PosPlayed[51][2][12], &Tally.PosPO[0][0][0],
                               &Tally.PosA[0][0][0], &Tally.PosA[51][2][10]};
  for (int32_t* counter : counters) *counter = 7;
  for (uint8_t* count : fielding) *count = 7;
  Tally.WPList[0] = "x";
  Tally.PlayLog[0].inning = 3;
  ClearGameStats();
  for (int32_t* counter : counters) EXPECT_EQ(*counter, 0);
  for (uint8_t* count : fielding) EXPECT_EQ(*count, 0);
  EXPECT_EQ(Tally.WPList[0], "");
  EXPECT_EQ(Tally.PlayLog[0].inning, 3);  // the play log is only emptied
  Tally.PlayLog[0].inning = 0;
}

// After a whole game every kind of counter has been written; clearing must leave tallies equal
// to fresh ones, but for the play log's entries past its (now zero) count and the histories.
TEST(GameStats, ClearGameStatsAfterAGameLeavesFreshTallies) {
  ResetSharedState();
  Cfg.DataPath = std::string(CORVANTIS_SOURCE_DIR) + "/data/";
  Cfg.StatSetName.clear();
  Cfg.BoxScoreName.clear();
  Cfg.Unattended = "Y";
  Cfg.PauseGame = "N";
  Disp.DelayLevel = 0;
  Disp.DisplayOn = false;
  SeedRandom(99);
  ASSERT_TRUE(GameSetup("BAYSIDE.DAT", "HARBOR.DAT"));
  Sched.RepeatCount = 1;
  Sched.RepeatGame = 0;
  PlayOneGame();
  ASSERT_GT(Tally.PlayLogCount, 0);
  ClearGameStats();
  GameTallies expected;
  for (int32_t k = 0; k <= MaxPlayLog; ++k) expected.PlayLog[k] = Tally.PlayLog[k];
  for (int32_t slot = 0; slot <= 9; ++slot)
    for (int32_t team = 0; team <= 2; ++team) expected.BatSlotHist[slot][team] = Tally.BatSlotHist[slot][team];
  EXPECT_TRUE(Tally == expected);
  ResetSharedState();
}

TEST(GameStats, BallCountAndRunCounters) {
  Flags.PitchOutCount = 2;
  Sit.WildPitchBalls = 1;
  ResetBallCount();
  EXPECT_EQ(Flags.PitchOutCount, 0);
  EXPECT_EQ(Sit.WildPitchBalls, 0);
  Dbg.DbgSB = 5;
  Dbg.TallyE[0] = 7;
  Dbg.TallyE[3] = 2;
  ResetGameTallies();
  EXPECT_EQ(Dbg.DbgSB, 0);
  EXPECT_EQ(Dbg.TallyE[3], 0);
  EXPECT_EQ(Dbg.TallyE[0], 7);  // entry 0 keeps its value
}

}  // namespace

namespace {

TEST(SeasonToDate, BatterFiguresIncludeThisGameOnlyWithAStatisticsSet) {
  Sit.it = 2;
  Sit.BatterSlot = 4;
  Teams.RefPtr[4][2] = 13;
  Tally.BatAB[13][2] = 3;
  Tally.BatH[13][2] = 2;
  Tally.BatHR[13][2] = 1;
  Teams.SimAB[13][2] = 400;
  Teams.SimH[13][2] = 120;
  Teams.SimHR[13][2] = 20;
  ShowPlayerStats();
  EXPECT_EQ(Sit.CurSimAB, 0);
  Cfg.StatSetName = "SEASON";
  ShowPlayerStats();
  EXPECT_EQ(Sit.CurSimAB, 403);
  EXPECT_EQ(Sit.CurSimH, 122);
  EXPECT_EQ(Sit.CurSimHR, 21);
  EXPECT_EQ(Sit.Ref, 13);
}

}  // namespace
