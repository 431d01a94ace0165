// A person's pinch hitter and pinch runner on the headless console: the bench list, the base
// question, every refusal (each leaves the lineup as it was) and the substitution itself.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/display.h"
#include "common/game_state.h"
#include "common/settings.h"
#include "common/state.h"
#include "common/tallies.h"
#include "common/team_tables.h"
#include "common/truth.h"
#include "managers/bench_screen.h"
#include "managers/pinch_hitters.h"
#include "managers/pinch_runners.h"
#include "managers_support.h"
#include "platform/console.h"
#include "platform/input.h"
#include "platform/platform.h"

namespace {

using managers_test::BuildTeam;
using managers_test::Order;
using plat::headless::PushClick;
using plat::headless::PushKey;
using plat::headless::PushText;

// The picker takes this as the down arrow: one press moves the highlight from bench slot 15 to 16.
constexpr int32_t KeyDown = -80;

// Looks at one console row at a time, so a text that runs over two rows is not found.
bool ScreenHas(const std::string& text) {
  for (int32_t r = 1; r <= Geo.ConsoleRows; ++r)
    if (con::RowBytes(r).find(text) != std::string::npos) return true;
  return false;
}

// Counts over the whole headless log, so a test that wants the beeps of one case must clear the
// log first.
int32_t Beeps() {
  int32_t n = 0;
  for (const std::string& line : plat::headless::Log()) n += line == "beep";
  return n;
}

// The visitor, managed by a person, at bat against the home team: staff 10..14, bench 15 and 16.
class PersonAtBat : public ::testing::Test {
 protected:
  void SetUp() override {
    BuildTeam(1, "ALPHA.DAT", 14);
    BuildTeam(2, "BETA.DAT", 14);
    Teams.TeamName[1] = "87 Alphas   ";
    managers_test::HomeInTheField();
    // With FalseVal here the pinch routines ask through their screens, which is why the cases
    // queue keys before each call.
    Sit.AutoManager[1] = FalseVal;
    Sit.AutoManager[2] = TrueVal;
    Tally.CurPitcher[1] = 10;
    Tally.np[1] = 1;
    Tally.iyp[1][1] = 10;
    // 75 hits in 250 at-bats give the .300 that the bench list must show for slot 15.
    Teams.DatAbIp[15][1] = 250;
    Teams.DatH[15][1] = 75;
  }
  // Every case from fresh tables.
  void Fresh() {
    ResetSharedState();
    SetUp();
  }
  // The "(for PH)" and "(for PR)" notes of the play log.
  static int32_t Notes(const std::string& note) {
    int32_t n = 0;
    // The log is counted from 1, and rfind with position 0 matches only a note at the very start
    // of the text.
    for (int32_t k = 1; k <= Tally.PlayLogCount; ++k) n += Tally.PlayLog[k].text.rfind(note, 0) == 0;
    return n;
  }
};

TEST_F(PersonAtBat, TheBenchList) {
  Teams.Removed[16][1] = TrueVal;
  std::vector<PlayerPickEntry> list;
  int32_t count = 0;
  BuildBenchList(1, list, count);
  // A removed player still gets a row, marked with an x, so both 15 and 16 count. Rows start at
  // index 1.
  ASSERT_EQ(count, 2);
  EXPECT_EQ(list[1].Slot, 15);
  EXPECT_EQ(list[1].Text.size(), 80u);
  EXPECT_EQ(list[1].Text.substr(0, 40), "  Bench15, Player  LF 250  75   0  0   0");
  EXPECT_EQ(list[1].Text.substr(69, 4), ".300");
  EXPECT_EQ(list[2].Text.substr(0, 3), "x B");  // taken out of the game

  // A blank name ends the bench; more than thirty are cut at thirty.
  for (int32_t s = 17; s <= 50; ++s) Teams.PlayerName[s][1] = "More" + std::to_string(s) + ", Player";
  // Slots 15 to 19 come before the blank, hence five rows, although named players follow it.
  Teams.PlayerName[20][1] = " ";
  BuildBenchList(1, list, count);
  EXPECT_EQ(count, 5);
  Teams.PlayerName[20][1] = "Back, Again";
  BuildBenchList(1, list, count);
  EXPECT_EQ(count, 30);
  // With slot 20 named again, 36 players stand in slots 15 to 50; the thirtieth is 15 + 29 = 44.
  EXPECT_EQ(list[30].Slot, 44);

  Teams.ErrData[1] = TrueVal;
  EXPECT_EQ(BenchHeader(1).substr(66, 3), "ERR");
}

TEST_F(PersonAtBat, PinchHitter) {
  struct Case {
    const char* name;
    int32_t batter;
    std::vector<int32_t> keys;  // picker keys; 13 Enter, 27 ESC
    // Flags holding 0 or TrueVal; the loop below tests them against 0 only.
    int32_t removed16, pitched16, relieversGone;
    int32_t result;             // substituteSlot written back
    const char* inSlot;         // the batting slot's player afterwards (first letters)
    int32_t beforeRefusals;     // two-second refusals shown
  } cases[] = {
      {"the first bench player bats", 1, {13}, 0, 0, 0, 15, "Bench15", 0},
      {"ESC sends nobody", 1, {27}, 0, 0, 0, 0, "Bat1", 0},
      {"a player taken out is refused, then another picked", 1, {KeyDown, 13, 27}, TrueVal, 0, 0, 0, "Bat1", 1},
      {"one who pitched today is refused", 1, {KeyDown, 13, 27}, 0, TrueVal, 0, 0, "Bat1", 1},
      {"a pinch hitter for the pitcher", 9, {13}, 0, 0, 0, 15, "Bench15", 0},
      {"no reliever left: the pitcher bats", 9, {13}, 0, 0, TrueVal, 0, "Arm10", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fresh();
    Sit.BatterSlot = c.batter;
    if (c.removed16 != 0) Teams.Removed[16][1] = TrueVal;
    if (c.pitched16 != 0) {
      // Makes slot 16 the second entry in today's list of pitchers while he still stands on the
      // bench.
      Tally.np[1] = 2;
      Tally.iyp[2][1] = 16;
    }
    // Slot 10, the pitcher now in the game, is left alone, so only the arms that could follow him
    // are gone.
    if (c.relieversGone != 0)
      for (int32_t s = 11; s <= 14; ++s) Teams.Removed[s][1] = TrueVal;
    for (int32_t k : c.keys) PushKey(k);
    const uint64_t before = plat::NowMs();
    int32_t slot = 0;
    PinchH(slot);
    EXPECT_EQ(slot, c.result);
    EXPECT_EQ(Teams.PlayerName[c.batter][1].substr(0, std::string(c.inSlot).size()), c.inSlot);
    // Each refusal holds the screen for two seconds of the platform's clock. One refusal must
    // therefore take 2000 to 2999 ms, and none less than 1000.
    EXPECT_GE(plat::NowMs() - before, 2000u * static_cast<uint64_t>(c.beforeRefusals));
    EXPECT_LT(plat::NowMs() - before, 2000u * static_cast<uint64_t>(c.beforeRefusals) + 1000u);
    if (c.result != 0) {
      // Batting slot 1 belongs to the catcher, position 2, and slot 9 to the pitcher, position 1.
      EXPECT_EQ(Teams.PosCode[c.batter][1], c.batter == 9 ? 1 : 2);  // he keeps the batter's place
      EXPECT_EQ(Teams.Removed[c.result][1], TrueVal);
    }
    // Running out of relievers is found only after the note is logged, so that case leaves one
    // note with the lineup unchanged. The other refusals and ESC log nothing.
    EXPECT_EQ(Notes("(for PH)"), c.result != 0 || c.relieversGone != 0 ? 1 : 0);
    EXPECT_FALSE(ScreenHas("Bench"));  // the screen is put back
    // An empty queue shows that a refused pick went back to the list and needed the ESC, whereas
    // the case without relievers ended after its single Enter.
    EXPECT_FALSE(plat::EventPending());
  }
}

TEST_F(PersonAtBat, TheBenchWindowOnALargeConsole) {
  plat::StartHeadless(44, 102);
  SetGeometry(44, 102);
  std::vector<PlayerPickEntry> list;
  int32_t count = 0, bottom = 0;
  BuildBenchList(1, list, count);
  // Queued before the call because waiting on an empty queue throws EndOfInput.
  PushKey(27);
  EXPECT_EQ(PickFromBench(1, list, count, Geo.OriginRow + 5, 30, bottom), 0);
  // Title on row 5, column heads on 6, the two players on 7 and 8, and the prompt on 9, all
  // counted from the origin row.
  EXPECT_EQ(bottom, Geo.OriginRow + 9);
  EXPECT_NE(con::RowBytes(Geo.OriginRow + 5).find("'87 Alphas Bench"), std::string::npos);
  EXPECT_NE(con::RowBytes(Geo.OriginRow + 6).find("   Name              P  AB HIT"), std::string::npos);
  EXPECT_NE(con::RowBytes(bottom).find("Dbl-click (or Enter) selection or ESC"), std::string::npos);
  EXPECT_EQ(con::RowBytes(Geo.OriginRow + 7).substr(static_cast<size_t>(Geo.OriginCol + 5), 7), "Bench15");
}

TEST_F(PersonAtBat, PinchRunner) {
  struct Case {
    const char* name;
    // Each base holds the batting slot of its runner, or 0 when empty.
    int32_t on1, on2, on3;
    const char* answer;          // typed at the base question ("" when none is asked)
    std::vector<int32_t> keys;   // then the bench picker's keys
    // A runnerSlot of 0 means the value is not checked. ESC on the bench still writes back the
    // runner already settled, so result is 0 while runnerSlot is 5.
    int32_t result, runnerSlot;  // written back
    int32_t beeps;
  } cases[] = {
      {"one runner: no question", 0, 4, 0, "", {13}, 15, 4, 0},
      {"two runners: the one on second", 3, 4, 0, "2\r", {13}, 15, 4, 0},
      {"an empty base beeps and asks again", 3, 0, 5, "2\r" "3\r", {13}, 15, 5, 1},
      {"ESC at the question sends nobody", 3, 4, 0, "\x1b", {}, 0, 0, 0},
      {"an empty answer sends nobody", 3, 4, 5, "\r", {}, 0, 0, 0},
      {"ESC on the bench sends nobody", 0, 0, 5, "", {27}, 0, 5, 0},
      {"a used player is refused", 6, 0, 0, "", {KeyDown, 13, 27}, 0, 6, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fresh();
    plat::headless::Log().clear();
    // The setup hangs on the word "used" in the case name; renamed without it, slot 16 would stay
    // available and Enter would send him in.
    if (std::string(c.name).find("used") != std::string::npos) Teams.Removed[16][1] = TrueVal;
    Sit.RunnerOn1 = c.on1;
    Sit.RunnerOn2 = c.on2;
    Sit.RunnerOn3 = c.on3;
    const std::vector<std::string> before = {Order(1)};
    // The answer goes in ahead of the picker keys because the base question is read before the
    // bench list opens.
    PushText(c.answer);
    for (int32_t k : c.keys) PushKey(k);
    int32_t slot = 0, runner = 0;
    PinchR(slot, runner);
    EXPECT_EQ(slot, c.result);
    if (c.runnerSlot != 0) {
      EXPECT_EQ(runner, c.runnerSlot);
    }
    EXPECT_EQ(Beeps(), c.beeps);
    if (c.result != 0) {
      EXPECT_EQ(Teams.PlayerName[c.runnerSlot][1], "Bench15, Player");
      EXPECT_EQ(Notes("(for PR)"), 1);
    } else {
      EXPECT_EQ(Order(1), before[0]);
      EXPECT_EQ(Notes("(for PR)"), 0);
    }
    EXPECT_FALSE(plat::EventPending());
  }
}

TEST_F(PersonAtBat, TheBaseQuestionNamesTheRunners) {
  Sit.RunnerOn1 = 3;
  Sit.RunnerOn3 = 5;
  int32_t slot = 0, runner = 0;
  // Nothing is queued, so the wait throws and leaves the question on the screen for the checks
  // below.
  EXPECT_THROW(PinchR(slot, runner), plat::EndOfInput);  // waiting for the answer
  EXPECT_TRUE(ScreenHas("The Baserunners are:"));
  EXPECT_NE(con::RowBytes(4).find("1) First Base  - Bat3"), std::string::npos);
  // Empty second base gets no line of its own, so third base moves up to row 5 but keeps its
  // number 3.
  EXPECT_NE(con::RowBytes(5).find("3) Third Base  - Bat5"), std::string::npos);
  EXPECT_NE(con::RowBytes(7).find("Indicate by base number who you are running for [1 2 3]: "), std::string::npos);
}

TEST_F(PersonAtBat, AClickAtTheBaseQuestion) {
  Sit.RunnerOn1 = 3;
  Sit.RunnerOn2 = 4;
  // A click on "1" of the question's "[1 2 3]" picks first base; on any other character nobody.
  const int32_t at = static_cast<int32_t>(std::string("Indicate by base number who you are running for [").size());
  // The question starts at column 10 and 49 characters come before the "1", which puts the click
  // on column 59.
  PushClick(7, 10 + at);
  PushKey(13);
  int32_t slot = 0, runner = 0;
  PinchR(slot, runner);
  EXPECT_EQ(slot, 15);
  EXPECT_EQ(runner, 3);

  Fresh();
  Sit.RunnerOn1 = 3;
  Sit.RunnerOn2 = 4;
  // Column 12 falls on the "d" of "Indicate". No Enter is queued, so opening the bench list here
  // would throw.
  PushClick(7, 12);
  slot = runner = 0;
  PinchR(slot, runner);
  EXPECT_EQ(slot, 0);
  EXPECT_FALSE(plat::EventPending());
}

TEST_F(PersonAtBat, NoBaserunners) {
  const uint64_t before = plat::NowMs();
  int32_t slot = 0, runner = 0;
  PinchR(slot, runner);
  EXPECT_EQ(slot, 0);
  // The exact figure means the call spent one two-second pause and nothing more; with no key
  // queued, a wait for input would have thrown.
  EXPECT_EQ(plat::NowMs() - before, 2000u);
}

}  // namespace
