// Pinch hitters and runners: who on the bench qualifies and how the computer ranks him, when it
// sends one up (above all for its pitcher), and the substitution itself in the team tables,
// the play log and the batting slot's history.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/display.h"
#include "common/game_state.h"
#include "common/random.h"
#include "common/state.h"
#include "common/settings.h"
#include "common/tallies.h"
#include "common/team_tables.h"
#include "common/truth.h"
#include "model/model.h"
#include "model/tallies.h"
#include "managers/manage.h"
#include "managers/pinch_hitters.h"
#include "managers/pinch_runners.h"
#include "managers/pitching_changes.h"
#include "platform/input.h"
#include "platform/platform.h"
#include "managers_support.h"

namespace {

int32_t benchSlot = 0;  // the search's loop index, which only the error report shows

using managers_test::BuildTeam;

// Team 1 at bat against a person-managed home side; slots 21..23 hold bench players.
void Bench(int32_t inning = 8) {
  ResetSharedState();
  BuildTeam(1, "VIS.DAT", 20);
  BuildTeam(2, "HOME.DAT", 20);
  managers_test::HomeInTheField(inning);
  Cfg.RegulationInnings = 9;
  Disp.DelayLevel = 0;
  Sit.AutoManager[1] = TrueVal;
  Sit.AutoManager[2] = FalseVal;
  Tally.CurPitcher[1] = 10;
  Tally.np[1] = 1;
  Tally.iyp[1][1] = 10;
  Tally.Hits[2] = 5;
  Tally.PHUsed[1] = FalseVal;
  Flags = StrategyFlags{};
  ClearPHCand();
}

// A bench bat: 400 at-bats, 100 hits (20 doubles, 10 homers) and 40 walks rate .693.
void BenchBat(int32_t slot, const char* hand, int32_t position) {
  Teams.PlayerName[slot][1] = "Bench" + std::to_string(slot) + ", Player";
  Teams.RefPtr[slot][1] = slot;
  Teams.PosCode[slot][1] = position;
  Teams.Hand[slot][1] = hand;
  Teams.DatAbIp[slot][1] = 400;
  Teams.DatH[slot][1] = 100;
  Teams.Dat2B[slot][1] = 20;
  Teams.DatHR[slot][1] = 10;
  Teams.DatBB[slot][1] = 40;
}

std::vector<int32_t> CandidateSlots() {
  std::vector<int32_t> slots;
  for (int32_t k = 1; k <= PHList.Av; ++k) slots.push_back(PHList.PHCand[k].Slot);
  return slots;
}

TEST(PinchCandidates, RatingsRawAndForTheMatchup) {
  struct Case {
    const char* name;
    const char* hand;
    const char* pitcherHand;
    int32_t reference;       // roster reference of the candidate
    int32_t games, fieldGames;
    const char* raw;
    const char* adjusted;
  } cases[] = {
      {"SameSideDeepBench", "R", "R", 30, 0, 0, "0693", "0693"},
      {"OppositeSideGainsTheEdge", "L", "R", 30, 0, 0, "0693", "0763"},
      {"SwitchHitterAlwaysGains", "S", "S", 30, 0, 0, "0693", "0763"},
      {"LeftyAgainstLeftyLoses", "L", "L", 30, 0, 0, "0693", "0493"},
      {"FirstBenchLinesGetANod", "R", "R", 22, 0, 0, "0693", "0713"},
      {"PinchHittingSpecialistsMark", "R", "R", 30, 100, 80, "0693", "0733"},
      {"SpecialistsMarkIsCapped", "R", "R", 30, 100, 10, "0693", "0763"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Bench();
    Teams.PlayerName[21][1] = Teams.PlayerName[22][1] = "";
    Sit.BatterSlot = 6;  // the left fielder
    BenchBat(30, c.hand, 7);
    Teams.RefPtr[30][1] = c.reference;
    Teams.Hand[10][2] = c.pitcherHand;
    Teams.DatG[30][1] = c.games;
    Teams.PlayPos[1][30][1] = 7;
    Teams.PlayPosG[1][30][1] = c.fieldGames;
    int32_t tried = 0;
    FindPHCandidates(tried, benchSlot);
    ASSERT_EQ(PHList.Av, 1);
    EXPECT_EQ(PHList.PHCand[1].RawKey.Text(), c.raw);
    EXPECT_EQ(PHList.PHCand[1].AdjKey.Text(), c.adjusted);
    EXPECT_EQ(tried, 1);
  }
  // A lefty who cannot hit at all still rates a little against a lefty.
  Bench();
  Teams.PlayerName[21][1] = Teams.PlayerName[22][1] = "";
  Sit.BatterSlot = 6;
  BenchBat(30, "L", 7);
  Teams.DatH[30][1] = Teams.Dat2B[30][1] = Teams.DatHR[30][1] = Teams.DatBB[30][1] = 0;
  Teams.RefPtr[30][1] = 30;
  Teams.Hand[10][2] = "L";
  int32_t tried = 0;
  FindPHCandidates(tried, benchSlot);
  ASSERT_EQ(PHList.Av, 1);
  EXPECT_EQ(PHList.PHCand[1].RawKey.Text(), "0000");
  EXPECT_EQ(PHList.PHCand[1].AdjKey.Text(), "0001");
}

TEST(PinchCandidates, WhoMayBatForWhom) {
  struct Case {
    const char* name;
    int32_t batterSlot;  // positions: slot s plays s + 1, the pitcher bats ninth
    std::vector<int32_t> expected;
  } cases[] = {
      // Bench: 21 catcher, 22 shortstop, 23 left fielder, 24 lists first and third base.
      {"ForTheCatcherOnlyACatcher", 1, {21}},
      {"ForTheFirstBasemanAThirdBasemanOrHisListedMan", 2, {24}},
      {"ForTheSecondBasemanAShortstop", 3, {22}},
      {"ForTheShortstopAShortstop", 5, {22}},
      {"ForAnOutfielderAnOutfielder", 7, {23}},
      {"ForThePitcherAnybody", 9, {21, 22, 23, 24}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Bench();
    Sit.BatterSlot = c.batterSlot;
    BenchBat(21, "R", 2);
    BenchBat(22, "R", 6);
    BenchBat(23, "R", 7);
    BenchBat(24, "R", 4);
    Teams.PlayPos[1][24][1] = 3;
    Teams.PlayPosG[1][24][1] = 30;
    Teams.PlayPos[2][24][1] = 5;
    Teams.PlayPosG[2][24][1] = 10;
    int32_t tried = 0;
    FindPHCandidates(tried, benchSlot);
    EXPECT_EQ(CandidateSlots(), c.expected);
  }
}

TEST(PinchCandidates, UsedUpAndStaffPlayersStayOnTheBench) {
  Bench();
  Sit.BatterSlot = 9;  // anybody may bat for the pitcher
  for (int32_t s = 21; s <= 26; ++s) BenchBat(s, "R", 7);
  Teams.Removed[21][1] = TrueVal;
  Teams.RefPtr[22][1] = 12;                              // a staff pitcher listed on the bench
  Teams.PlayerName[23][1] = Teams.PlayerName[11][1];     // pitched today
  Tally.np[1] = 2;
  Tally.iyp[2][1] = 11;
  Teams.PlayerName[24][1] = " Blank";                    // no name
  int32_t tried = 0;
  FindPHCandidates(tried, benchSlot);
  EXPECT_EQ(CandidateSlots(), (std::vector<int32_t>{25, 26}));

  // Sixteen eligible bench players: the first fifteen by slot are kept, all sixteen are tried.
  Bench();
  Sit.BatterSlot = 9;
  for (int32_t s = 21; s <= 36; ++s) BenchBat(s, "R", 7);
  tried = 0;
  FindPHCandidates(tried, benchSlot);
  EXPECT_EQ(PHList.Av, 15);
  EXPECT_EQ(PHList.PHCand[15].Slot, 35);
  EXPECT_EQ(tried, 16);
}

TEST(PinchCandidates, TheLastRelieverOfATwoWayTeamStaysAvailableToPitch) {
  Bench();
  Sit.BatterSlot = 6;
  for (int32_t s = 11; s <= 19; ++s) Teams.Removed[s][1] = TrueVal;  // only slot 20 is left
  BenchBat(21, "R", 7);
  Teams.PlayerName[21][1] = Teams.PlayerName[20][1];  // he is listed among the batters too
  Teams.LineupDup[1] = TrueVal;
  Teams.PlayerName[22][1] = "";
  int32_t tried = 0;
  FindPHCandidates(tried, benchSlot);
  EXPECT_EQ(PHList.Av, 0);
  EXPECT_FALSE(BenchEligible(21, 1, true, false));
  // Batting for the pitcher, the pinch hitter's test does not ask.
  Sit.BatterSlot = 9;
  FindPHCandidates(tried, benchSlot);
  EXPECT_EQ(CandidateSlots(), (std::vector<int32_t>{21}));
}

// What a search finds, as slot/raw key/matchup key per candidate and the candidates it tried.
std::string SearchResult() {
  int32_t tried = 0;
  FindPHCandidates(tried, benchSlot);
  std::string found;
  for (int32_t k = 1; k <= PHList.Av; ++k) {
    const PHCandRec& c = PHList.PHCand[k];
    found += std::to_string(c.Slot) + "/" + c.RawKey.Text() + "/" + c.AdjKey.Text() + " ";
  }
  return found + std::to_string(tried);
}

// The search keeps what it found on a team's bench from one plate appearance to the next;
// whatever changes that bench in between shows in the next search just as a search from
// scratch finds it.
TEST(PinchCandidates, AKeptBenchFollowsEveryChange) {
  struct Case {
    const char* name;
    void (*prepare)();
    void (*change)();
  } cases[] = {
      {"APinchHitterLeavesTheBench", [] {},
       [] {
         Sit.BatterSlot = 6;
         int32_t sub = 21;
         PinchH(sub);
         Sit.BatterSlot = 8;
       }},
      {"ALeftHanderComesInToPitch", [] { Teams.Hand[11][2] = "L"; },
       [] {
         int32_t newSlot = 0;
         BULL1(newSlot, 2, 11, FalseVal);
       }},
      {"TheBattingSidesNewPitcherHasABenchLine",
       [] { Teams.PlayerName[22][1] = managers_test::PitcherName(11); },
       [] {
         int32_t newSlot = 0;
         BULL1(newSlot, 1, 11, FalseVal);
         Sit.ip = 10;  // the home side's pitcher is still the one batted against
       }},
      {"ANewGameBringsBackTheRemoved",
       [] {
         Teams.Removed[21][1] = TrueVal;
         Tally.np[1] = 0;  // so that only the removal tells the two games apart
       },
       [] { ClearGameStats(); }},
      {"BenchPlayersChangeSlots", [] {}, [] { SwitchPlayers(21, 24, 1); }},
      {"ABenchLineTakesAnothersFigures", [] {}, [] { CopyPlayer(23, 21, 1); }},
      {"ALeftHanderAgainAfterTheBenchLineChanged", [] {},
       [] {
         Teams.Hand[10][2] = "L";
         SearchResult();
         Teams.Hand[10][2] = "R";
         SearchResult();
         CopyPlayer(23, 21, 1);
         Teams.Hand[10][2] = "L";
       }},
      {"MoreChangesThanTheEditLogHolds", [] {},
       [] {
         for (int32_t k = 0; k < 5; ++k) SwitchPlayers(21, 24, 1);
         SwitchPlayers(22, 25, 1);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Bench();
    BenchBat(21, "R", 7);
    BenchBat(22, "L", 8);
    BenchBat(23, "S", 9);
    Teams.DatH[22][1] = 120;
    Teams.DatHR[23][1] = 20;
    SetupSubs();
    Sit.BatterSlot = 8;  // the right fielder
    c.prepare();
    const std::string before = SearchResult();
    c.change();
    const std::string after = SearchResult();
    ForgetBenchMemos();
    EXPECT_EQ(after, SearchResult());
    EXPECT_NE(after, before);  // the change shows
  }
}

// The left fielder in slot 6 is a .400 OPS bat; late and a run down the bench is sent.
void WeakBatterLate() {
  Bench(8);
  Sit.BatterSlot = 6;
  Sit.Outs = 0;
  Tally.Runs[1] = 2;
  Tally.Runs[2] = 3;
  Teams.DatH[6][1] = 60;
  Teams.DatBB[6][1] = 20;
  Teams.PlayerName[21][1] = Teams.PlayerName[22][1] = "";
}

TEST(PinchHitDecision, TheDrawPicksAmongTheBestByMatchup) {
  struct Case {
    const char* name;
    int32_t benchCount;
    float draw;
    int32_t chosen;
  } cases[] = {
      {"OneCandidateIsAlwaysTheMan", 1, 0.99f, 23},
      {"TwoTheBestThreeTimesInFour", 2, 0.74f, 24},
      {"TwoTheOtherOnceInFour", 2, 0.75f, 23},
      {"ThreeTheBest", 3, 0.69f, 25},
      {"ThreeTheSecond", 3, 0.8f, 24},
      {"ThreeTheThird", 3, 0.9f, 23},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WeakBatterLate();
    // Later slots get more hits: the last one listed is the best bat.
    for (int32_t k = 0; k < c.benchCount; ++k) {
      BenchBat(23 + k, "R", 7);
      Teams.DatH[23 + k][1] = 100 + 10 * k;
    }
    ScriptDraws(std::vector<float>(6, c.draw));
    int32_t sub = 0, spare = 0, runner = 0;
    Manage(sub, spare, runner);
    EXPECT_EQ(Flags.PinchHit, TrueVal);
    EXPECT_EQ(sub, c.chosen);
    EXPECT_EQ(Dbg.DbgPHit, 1);
    Dbg.DbgPHit = 0;
  }
}

// A fault inside the call (here a pitcher's slot out of range, met while the first candidate
// is rated) ends in the manager's error report: the checkpoint trail, the bench slot the search
// was at and the candidates found so far; the request raised before it stands.
TEST(PinchHitDecision, AFaultShowsTheErrorReport) {
  WeakBatterLate();
  BenchBat(23, "R", 7);
  BenchBat(24, "R", 7);
  Sit.ip = 99;
  plat::headless::PushKey(13);
  int32_t sub = 0, spare = 0, runner = 0;
  Manage(sub, spare, runner);
  EXPECT_FALSE(plat::EventPending());  // the report waited for its key
  const std::vector<std::string> screen = plat::headless::ScreenText();
  EXPECT_EQ(screen[9].substr(9, 18), "ERROR in Manage 9 ");
  EXPECT_EQ(screen[10].substr(9, 6), "123452");
  EXPECT_EQ(screen[11].substr(9, 25), "Av:0 i:23 it:1 id:2 ip:99");
  EXPECT_EQ(screen[12].substr(9, 20), "PHCand: 23/0693/0000");
  EXPECT_EQ(Flags.PinchHit, FalseVal);
}

TEST(PinchHitDecision, TheBenchMustBeClearlyBetter) {
  WeakBatterLate();
  BenchBat(23, "R", 7);
  Teams.DatH[6][1] = 130;  // now .587 against the bench's .693
  Teams.DatBB[6][1] = 50;
  ScriptDraws(std::vector<float>(6, 0.9f));
  int32_t sub = 0, spare = 0, runner = 0;
  Manage(sub, spare, runner);
  EXPECT_EQ(Flags.PinchHit, FalseVal);
  EXPECT_EQ(sub, 0);

  // Early in the game the window is closed, however weak the batter.
  WeakBatterLate();
  BenchBat(23, "R", 7);
  Sit.Inning = 2;
  Manage(sub, spare, runner);
  EXPECT_EQ(Flags.PinchHit, FalseVal);
}

// The pitcher bats in the 8th with a runner on second and the score close; the bench has one
// good bat. A weak-hitting pitcher (.215) is far below it, a fair one (.587) is not.
void PitcherUp(bool weakBat) {
  Bench(8);
  Sit.BatterSlot = 9;
  Sit.Outs = 0;
  Sit.RunnerOn2 = 5;
  Tally.Runs[1] = 3;
  Tally.Runs[2] = 3;
  Teams.StaffGperGS[1] = 3.0f;
  Sit.ArmToday[1] = 1.0f;
  Teams.PlayerName[21][1] = Teams.PlayerName[22][1] = "";
  BenchBat(23, "R", 7);
  if (weakBat) {
    Teams.DatAbIp[9][1] = 60;
    Teams.DatH[9][1] = 6;
    Teams.DatBB[9][1] = 1;
  }
}

TEST(PinchHitDecision, ForThePitcher) {
  struct Case {
    const char* name;
    int32_t relieversLeft;
    int32_t fieldingHits;
    bool pinchHit;
  } cases[] = {
      {"LateAndCloseHeGoes", 10, 5, true},
      {"NoRelieverLeftHeBats", 0, 5, false},
      {"NoHitterGoingHeBats", 10, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PitcherUp(true);
    for (int32_t s = 11 + c.relieversLeft; s <= 20; ++s) Teams.Removed[s][1] = TrueVal;
    Tally.Hits[2] = c.fieldingHits;
    ScriptDraws(std::vector<float>(6, 0.9f));
    int32_t sub = 0, spare = 0, runner = 0;
    Manage(sub, spare, runner);
    EXPECT_EQ(Flags.PinchHit == TrueVal, c.pinchHit);
    EXPECT_EQ(sub, c.pinchHit ? 23 : 0);
    // A pitcher left in to bat is remembered for his next inning on the mound.
    EXPECT_EQ(Tally.PHUsed[1], c.pinchHit ? FalseVal : TrueVal);
  }
}

TEST(PinchHitDecision, AStarterWithAShutoutAndALeadFinishesWhatHeStarted) {
  // Tired, he would go for any bench bat; without the shutout he does.
  for (const bool shutout : {false, true}) {
    SCOPED_TRACE(shutout ? "Shutout" : "RunAllowed");
    PitcherUp(false);
    Tally.Runs[1] = 2;
    Tally.Runs[2] = shutout ? 0 : 1;
    Tally.PitOuts[10][1] = 21;
    Tally.PitchCount[1] = 200;
    ScriptDraws(std::vector<float>(6, 0.9f));
    int32_t sub = 0, spare = 0, runner = 0;
    Manage(sub, spare, runner);
    EXPECT_EQ(Flags.PinchHit == TrueVal, !shutout);
  }

  // A much better bat still hits for him.
  PitcherUp(true);
  Tally.Runs[1] = 2;
  Tally.Runs[2] = 0;
  Tally.PitOuts[10][1] = 21;
  ScriptDraws(std::vector<float>(6, 0.9f));
  int32_t sub = 0, spare = 0, runner = 0;
  Manage(sub, spare, runner);
  EXPECT_EQ(Flags.PinchHit, TrueVal);
  EXPECT_EQ(sub, 23);
}

TEST(PinchH, TheBenchPlayerTakesTheBattersPlace) {
  Bench();
  Sit.BatterSlot = 6;
  BenchBat(23, "L", 8);
  SetupSubs();
  const int32_t logBefore = Tally.PlayLogCount;
  int32_t sub = 23;
  PinchH(sub);
  EXPECT_EQ(sub, 23);
  EXPECT_EQ(Teams.PlayerName[6][1], "Bench23, Player");
  EXPECT_EQ(Teams.PosCode[6][1], 7);  // he takes over the left fielder's position
  EXPECT_EQ(Teams.PlayerName[23][1], "Bat6, Player");
  EXPECT_EQ(Teams.Removed[23][1], TrueVal);
  EXPECT_EQ(Tally.BatSlotHist[6][1], "0623");
  ASSERT_EQ(Tally.PlayLogCount, logBefore + 1);
  EXPECT_EQ(Tally.PlayLog[Tally.PlayLogCount].code, "9");
  EXPECT_EQ(Tally.PlayLog[Tally.PlayLogCount].player, 6);
  EXPECT_EQ(Tally.PlayLog[Tally.PlayLogCount].text.substr(0, 8), "(for PH)");

  // A slot on the pitching staff is no choice: nothing happens.
  int32_t staffSlot = 15;
  PinchH(staffSlot);
  EXPECT_EQ(staffSlot, 15);
  EXPECT_EQ(Tally.PlayLogCount, logBefore + 1);
}

TEST(PinchH, ForThePitcherOnlyWithAnArmLeft) {
  Bench();
  Sit.BatterSlot = 9;
  BenchBat(23, "R", 7);
  SetupSubs();
  int32_t sub = 23;
  PinchH(sub);
  EXPECT_EQ(sub, 23);
  EXPECT_EQ(Teams.PosCode[9][1], 1);  // he holds the pitcher's place
  EXPECT_EQ(Teams.Removed[10][1], TrueVal);
  EXPECT_EQ(Tally.BatSlotHist[9][1], "1023");

  Bench();
  Sit.BatterSlot = 9;
  BenchBat(23, "R", 7);
  SetupSubs();
  for (int32_t s = 11; s <= 20; ++s) Teams.Removed[s][1] = TrueVal;
  const int32_t logBefore = Tally.PlayLogCount;
  sub = 23;
  PinchH(sub);
  EXPECT_EQ(sub, 0);
  EXPECT_EQ(Teams.PlayerName[9][1], managers_test::PitcherName(10));
  EXPECT_EQ(Teams.Removed[23][1], FalseVal);
  EXPECT_EQ(Tally.BatSlotHist[9][1], "10");
  EXPECT_EQ(Tally.PlayLogCount, logBefore + 1);  // the note stays logged
}

TEST(PinchR, TheRunnerGivesWayOnHisBase) {
  Bench();
  Sit.RunnerOn2 = 5;
  BenchBat(22, "R", 6);
  Teams.Speed[22][1] = 9;
  SetupSubs();
  const int32_t logBefore = Tally.PlayLogCount;
  int32_t sub = 22, runner = 5;
  PinchR(sub, runner);
  EXPECT_EQ(sub, 22);
  EXPECT_EQ(Teams.PlayerName[5][1], "Bench22, Player");
  EXPECT_EQ(Teams.PosCode[5][1], 6);
  EXPECT_EQ(Teams.Removed[22][1], TrueVal);
  EXPECT_EQ(Sit.RunnerOn2, 5);  // the base keeps the batting slot
  EXPECT_EQ(Tally.BatSlotHist[5][1], "0522");
  ASSERT_EQ(Tally.PlayLogCount, logBefore + 2);
  EXPECT_EQ(Tally.PlayLog[logBefore + 1].code, "9");
  EXPECT_EQ(Tally.PlayLog[logBefore + 1].text.substr(0, 8), "(for PR)");
  EXPECT_EQ(Tally.PlayLog[logBefore + 2].code, "7");
  EXPECT_EQ(Tally.PlayLog[logBefore + 2].player, 22);

  // With nobody on base nothing is done and the slot is handed back as it came.
  Bench();
  BenchBat(22, "R", 6);
  sub = 22;
  runner = 5;
  PinchR(sub, runner);
  EXPECT_EQ(sub, 22);
  EXPECT_EQ(Teams.Removed[22][1], FalseVal);
}

TEST(PinchR, ForAPitcherOnlyWithAnArmLeft) {
  Bench();
  Sit.RunnerOn1 = 9;
  BenchBat(22, "R", 6);
  SetupSubs();
  for (int32_t s = 11; s <= 20; ++s) Teams.Removed[s][1] = TrueVal;
  int32_t sub = 22, runner = 9;
  PinchR(sub, runner);
  EXPECT_EQ(sub, 0);
  EXPECT_EQ(Teams.Removed[10][1], FalseVal);
  EXPECT_EQ(Tally.BatSlotHist[9][1], "10");

  Teams.Removed[15][1] = FalseVal;
  sub = 22;
  PinchR(sub, runner);
  EXPECT_EQ(sub, 22);
  EXPECT_EQ(Teams.PosCode[9][1], 1);
  EXPECT_EQ(Teams.Removed[10][1], TrueVal);
}

}  // namespace
