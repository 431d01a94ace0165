// Bunts with scripted draws: the bunt for a hit, the bunt out, the sacrifice and its failures
// (lead runner forced, bunt popped up), the squeeze made and failed, the pitch-out, the
// squeeze decision with runners on first and third, and the bounds of the bunting skill.
// The fixture's batters hit .250 with nothing but singles against a league singles rate of
// 0.18, so their bunting skill is the top figure 0.85. PlayDie 1 is the pitcher fielding the
// bunt, 3 the first baseman, 4 the third baseman.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/game_state.h"
#include "common/random.h"
#include "common/state.h"
#include "common/tallies.h"
#include "common/team_tables.h"
#include "common/truth.h"
#include "game/bunts.h"
#include "platform/platform.h"
#include "singles_fixture.h"

namespace {

using namespace singles_test;

// Drives BUNT() through shared state: a test sets the die, the bases and the flags in Sit, Teams
// and Flags, queues random draws, calls BUNT() once and reads the outcome from Sit, Tally and Dbg.
// The draws are consumed in order, first for the bunt hit, then for the sacrifice or squeeze, then
// for what becomes of a failed sacrifice, so a number's place in the script decides which question
// it answers. Bases hold batting-order slots, with 0 for empty, and the batter is slot 1.
class Bunts : public ::testing::Test {
 protected:
  // The table-driven tests call this again for each row, so that outs, runners and tallies left by
  // one row do not leak into the next. Row-specific settings must therefore come after the call.
  void SetUp() override {
    ResetSharedState();
    SetUpTeams();
    Teams.Lg1BRate[Bat] = 0.18f;
    Teams.StaffEnd[Bat] = 20;
    Teams.StaffEnd[Fld] = 20;
  }
  // The fielding team's putouts and assists at a position (fielder slot k = reference k; the
  // pitcher is slot 10).
  static int32_t PO(int32_t position) { return Tally.PosPO[position == 1 ? Pitcher : position][Fld][position]; }
  static int32_t A(int32_t position) { return Tally.PosA[position == 1 ? Pitcher : position][Fld][position]; }
};

// The one draw is compared with a hit chance that rises with the batter's speed. At speed 9 the
// chance is 28 %, so 0.27 is a single and 0.29 an out; at speed 3 it is 13 %, so 0.14 is already
// an out.
TEST_F(Bunts, BasesEmptyHitOrOutAtFirst) {
  struct Case {
    const char* meaning;
    int32_t die, speed;
    float draw;
    const char* code;
    int32_t outs, hits, assistPos;
  } cases[] = {
      {"speed 9 beats it out 28 % of the time", 1, 9, 0.27f, "1B", 0, 1, 0},
      {"speed 9 thrown out past 28 %", 1, 9, 0.29f, "1-3", 1, 0, 1},
      {"speed 3 needs a draw below 13 %", 2, 3, 0.14f, "2-3", 1, 0, 2},
      {"first baseman unassisted", 3, 5, 0.5f, "3UN", 1, 0, 0},
      {"the third baseman fields a 4 on the die", 4, 5, 0.5f, "5-3", 1, 0, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.meaning);
    SetUp();
    Sit.PlayDie = c.die;
    Teams.Speed[1][Bat] = c.speed;
    ScriptDraws({c.draw});
    BUNT();
    EXPECT_EQ(Sit.PlayCode, c.code);
    EXPECT_EQ(Sit.Outs, c.outs);
    EXPECT_EQ(Tally.PitOuts[Pitcher][Fld], c.outs);
    EXPECT_EQ(Tally.BatH[1][Bat], c.hits);
    EXPECT_EQ(Sit.RunnerOn1, c.hits == 1 ? 1 : 0);
    EXPECT_EQ(Tally.PitBF[Pitcher][Fld], 1);
    // Each out in this table is completed at first base, so the first baseman's putouts equal the
    // outs, including the unassisted play.
    EXPECT_EQ(PO(3), c.outs);
    if (c.assistPos != 0) {
      EXPECT_EQ(A(c.assistPos), 1);
    }
    EXPECT_EQ(Sit.BatterAgain, FalseVal);  // a bunt hit or out is the plate appearance
  }
}

// With two outs the play falls back to hit or out at first. The draw of 0.5 misses the hit, the
// batter makes the third out, and the runner in slot 2 is left on first with no sacrifice
// credited.
TEST_F(Bunts, TwoOutsNoSacrificeTheRunnersHold) {
  Sit.PlayDie = 1;
  Sit.Outs = 2;
  Bases(2, 0, 0);
  ScriptDraws({0.5f});
  BUNT();
  EXPECT_EQ(Sit.Outs, 3);
  EXPECT_EQ(Sit.RunnerOn1, 2);
  EXPECT_EQ(Sit.PlayCode, "1-3");
  EXPECT_EQ(Tally.BatSH[1][Bat], 0);
}

// With skill 0.85 a sacDraw of 0.8 succeeds and 0.9 fails. After a failure leadDraw picks the
// result: 0.4 cuts down the lead runner and puts the batter on first, 0.6 is a caught pop-up with
// the runner holding. The code ends in FO when the runner was forced and in FC when a runner on
// second alone was not.
TEST_F(Bunts, Sacrifice) {
  struct Case {
    const char* meaning;
    int32_t die, on1, on2;
    float sacDraw, leadDraw;
    const char* code;
    int32_t after1, after2, after3, sh, assistPos, putoutPos;
  } cases[] = {
      {"runner to second, pitcher to first", 1, 2, 0, 0.8f, 0.0f, "1-3 SAC", 0, 2, 0, 1, 1, 3},
      {"first baseman fields, the pitcher covers", 3, 2, 0, 0.8f, 0.0f, "3-1 SAC", 0, 2, 0, 1, 0, 1},
      {"two runners move up", 2, 2, 3, 0.8f, 0.0f, "2-3 SAC", 0, 2, 3, 1, 2, 3},
      {"failed: the lead runner forced at second", 1, 2, 0, 0.9f, 0.4f, "1-4 FO", 1, 0, 0, 0, 1, 4},
      {"failed: runner on second alone cut down at third", 2, 0, 3, 0.9f, 0.4f, "2-5 FC", 1, 0, 0, 0, 2, 5},
      {"failed: the third baseman fielded, the pitcher makes the play", 4, 2, 3, 0.9f, 0.4f, "1-5 FO", 1, 2, 0, 0, 1, 5},
      {"failed: popped up and caught, the runner holds", 2, 2, 0, 0.9f, 0.6f, "2", 2, 0, 0, 0, 0, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.meaning);
    SetUp();
    Sit.PlayDie = c.die;
    Bases(c.on1, c.on2, 0);
    ScriptDraws({0.99f, c.sacDraw, c.leadDraw});  // no bunt hit, then the sacrifice
    BUNT();
    EXPECT_EQ(Sit.PlayCode, c.code);
    EXPECT_EQ(Sit.Outs, 1);
    EXPECT_EQ(Tally.PitOuts[Pitcher][Fld], 1);
    EXPECT_EQ(Sit.RunnerOn1, c.after1);
    EXPECT_EQ(Sit.RunnerOn2, c.after2);
    EXPECT_EQ(Sit.RunnerOn3, c.after3);
    EXPECT_EQ(Tally.BatSH[1][Bat], c.sh);
    // A sacrifice is no at-bat, so BUNT() books -1 in advance and the driver's later +1 brings it
    // to 0. A failed sacrifice books nothing here and ends as one at-bat.
    EXPECT_EQ(Tally.BatAB[1][Bat], -c.sh);  // the driver charges the at-bat after the pass
    EXPECT_EQ(Dbg.DbgSacOK, c.sh);
    EXPECT_EQ(Dbg.DbgSacFail, 1 - c.sh);
    // A zero in the table skips this check; it does not assert that no assist was given.
    if (c.assistPos != 0) {
      EXPECT_EQ(A(c.assistPos), 1);
    }
    EXPECT_EQ(PO(c.putoutPos), 1);
    EXPECT_EQ(Tally.PitBF[Pitcher][Fld], 1);
    if (c.after1 == 1) {
      EXPECT_EQ(Sit.RespPitcher[1], Pitcher);
    }
  }
}

// Each row starts with one out and ends with two, because a made squeeze costs the batter and a
// failed one costs the runner from third. After the 0.99 that rules out a hit, 0.5 makes the
// squeeze and 0.9 misses it. The pitch-out row scripts no draws, since its result does not hang on
// chance.
TEST_F(Bunts, Squeeze) {
  struct Case {
    const char* meaning;
    int32_t die, on2;
    bool pitchOut;
    std::vector<float> draws;
    const char* code;
    int32_t runs, after2, after3;
  } cases[] = {
      {"made: the run scores, batter out at first", 1, 0, false, {0.99f, 0.5f}, "1-3 SQZ", 1, 0, 0},
      {"made, first baseman fielding: the second baseman covers", 3, 0, false, {0.99f, 0.5f}, "3-4 SQZ", 1, 0, 0},
      {"made with runners on second and third", 2, 4, false, {0.99f, 0.5f}, "2-3 SQZ", 1, 0, 4},
      {"missed: out at the plate", 1, 0, false, {0.99f, 0.9f}, "", 0, 0, 0},
      {"against a pitch-out: out at the plate, the runner behind moves up", 1, 4, true, {}, "", 0, 0, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.meaning);
    SetUp();
    Sit.PlayDie = c.die;
    Sit.Outs = 1;
    Flags.PitchOut = c.pitchOut ? TrueVal : FalseVal;
    Bases(0, c.on2, 3);
    ScriptDraws(c.draws);
    BUNT();
    EXPECT_EQ(Sit.PlayCode, c.code);
    EXPECT_EQ(Sit.Outs, 2);
    EXPECT_EQ(Tally.PitOuts[Pitcher][Fld], 1);
    EXPECT_EQ(Tally.Runs[Bat], c.runs);
    EXPECT_EQ(Sit.RunnerOn2, c.after2);
    EXPECT_EQ(Sit.RunnerOn3, c.after3);
    if (c.runs == 1) {
      EXPECT_EQ(Tally.BatRBI[1][Bat], 1);
      EXPECT_EQ(Tally.PitER[Pitcher][Fld], 1);
      EXPECT_EQ(Tally.BatSH[1][Bat], 1);
      EXPECT_EQ(Tally.PitBF[Pitcher][Fld], 1);
      // When the first baseman fields the ball he has left his base, so the putout goes to the
      // second baseman covering it.
      EXPECT_EQ(c.die == 3 ? PO(4) : PO(3), 1);
      EXPECT_EQ(Sit.BatterAgain, FalseVal);
    } else {
      // The batter bats again; the runner is charged with being caught.
      EXPECT_EQ(Sit.BatterAgain, TrueVal);
      EXPECT_EQ(Sit.WhoAtPos, 0);
      EXPECT_EQ(PO(2), 1);
      // The caught-stealing charge goes to slot 3, the runner, and not to slot 1 at bat. The
      // pitcher gets the out but no batter faced, because the plate appearance goes on.
      EXPECT_EQ(Tally.BatCS[3][Bat], 1);
      EXPECT_EQ(Tally.PitBF[Pitcher][Fld], 0);
      // The play log counts from 1, so the count is also the index of the newest entry. The failed
      // squeeze is logged by BUNT() itself while Sit.PlayCode stays empty.
      const PlayRec& last = Tally.PlayLog[Tally.PlayLogCount];
      EXPECT_EQ(last.code, "4");
      EXPECT_EQ(last.text.substr(0, 11), "1-2 FAIL SQ");
      EXPECT_EQ(last.player, 3);
    }
  }
}

// For a computer manager the second draw decides between squeeze and sacrifice: 5 / 9 is about
// 0.556, so 0.5 squeezes and 0.6 does not. A person's key replaces that draw, which is why those
// rows script one number fewer. Either way the runner from first reaches second.
TEST_F(Bunts, FirstAndThirdTheSqueezeIsAChoice) {
  struct Case {
    const char* meaning;
    bool human;
    const char* key;
    int32_t nextBatterPos;
    std::vector<float> draws;
    int32_t runs, after2;
  } cases[] = {
      // Runner on third of speed 5: the computer squeezes below 5 / 9.
      {"computer squeezes", false, "", 7, {0.99f, 0.5f, 0.5f}, 1, 2},
      {"computer sacrifices instead", false, "", 7, {0.99f, 0.6f, 0.5f}, 0, 2},
      {"computer always squeezes before the pitcher bats", false, "", 1, {0.99f, 0.6f, 0.5f}, 1, 2},
      {"a person says yes", true, "y", 7, {0.99f, 0.5f}, 1, 2},
      {"a person declines", true, "n", 7, {0.99f, 0.5f}, 0, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.meaning);
    SetUp();
    Sit.PlayDie = 1;
    Sit.AutoManager[Bat] = c.human ? FalseVal : TrueVal;
    Teams.PosCode[2][Bat] = c.nextBatterPos;
    if (c.human) plat::headless::PushText(c.key);
    Bases(2, 0, 3);
    ScriptDraws(c.draws);
    BUNT();
    EXPECT_EQ(Tally.Runs[Bat], c.runs);
    EXPECT_EQ(Sit.RunnerOn2, c.after2);
    EXPECT_EQ(Sit.RunnerOn3, c.runs == 1 ? 0 : 3);  // a sacrifice leaves the runner on third
    EXPECT_EQ(Sit.PlayCode, c.runs == 1 ? "1-3 SQZ" : "1-3 SAC");
  }
}

// A pitch-out only catches a runner when a squeeze is possible, which takes a runner on third and
// fewer than two outs. In these spots the bunt is called off and outs and runners stay as they
// were.
TEST_F(Bunts, PitchOutWithoutASqueezeSpotTheBatterPullsBack) {
  struct Case {
    const char* meaning;
    int32_t on1, on3, outs;
  } cases[] = {
      {"bases empty", 0, 0, 0},
      {"runner on first", 2, 0, 0},
      {"runner on third with two outs", 0, 3, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.meaning);
    SetUp();
    Sit.PlayDie = 2;
    Sit.Outs = c.outs;
    Flags.PitchOut = TrueVal;
    Bases(c.on1, 0, c.on3);
    ScriptDraws({0.0f});
    BUNT();
    EXPECT_EQ(Sit.BatterAgain, TrueVal);
    EXPECT_EQ(Sit.PlayCode, "");
    EXPECT_EQ(Sit.WhoAtPos, 0);
    EXPECT_EQ(Sit.Outs, c.outs);
    EXPECT_EQ(Sit.RunnerOn1, c.on1);
    EXPECT_EQ(Sit.RunnerOn3, c.on3);
    // The scripted 0.0 would have been a bunt hit had BUNT() used it; reading it back here shows
    // that it was still waiting in the queue.
    EXPECT_FLOAT_EQ(RND(), 0.0f);  // nothing was drawn
  }
}

// The infield playing in replaces both usual limits. Speed 9 with a draw of 0.0 gives no hit,
// though that draw is still used up, and 0.56 fails despite the batter's skill of 0.85. The lead
// runner is then forced up to 0.9, where the normal defence already allows the pop-up at 0.6.
TEST_F(Bunts, InfieldInNoBuntHitAndAFixedSacrificeChance) {
  struct Case {
    const char* meaning;
    std::vector<float> draws;
    const char* code;
  } cases[] = {
      {"a zero draw is still no bunt hit; sacrifice below 0.55", {0.0f, 0.54f}, "1-3 SAC"},
      {"sacrifice fails at 0.55; the lead runner is forced below 0.9", {0.0f, 0.56f, 0.89f}, "1-4 FO"},
      {"popped up at 0.9", {0.0f, 0.56f, 0.91f}, "1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.meaning);
    SetUp();
    Sit.PlayDie = 1;
    Flags.InfieldTight = TrueVal;
    Teams.Speed[1][Bat] = 9;
    Bases(2, 0, 0);
    ScriptDraws(c.draws);
    BUNT();
    EXPECT_EQ(Sit.PlayCode, c.code);
    EXPECT_EQ(Tally.BatH[1][Bat], 0);
  }
}

// The sacrifice draw is placed just either side of a bound: 5 hits in 100 at-bats would fall below
// the floor, yet 0.34 succeeds and 0.36 fails, and 200 in 400 still fails at 0.86. The row with 0
// at-bats also covers the average that cannot be divided out. The last draw of 0.99 turns a
// failure into a pop-up to the catcher, code "2".
TEST_F(Bunts, BuntingSkillStaysWithinItsBounds) {
  struct Case {
    const char* meaning;
    int32_t posCode, hits, atBats;
    float sacDraw;
    bool made;
  } cases[] = {
      {"a pitcher with a poor line still has 0.35", 1, 5, 100, 0.34f, true},
      {"and no more", 1, 5, 100, 0.36f, false},
      {"a line without at-bats gets the floor", 7, 0, 0, 0.34f, true},
      {"a hot hitter is capped at 0.85", 7, 200, 400, 0.86f, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.meaning);
    SetUp();
    Sit.PlayDie = 2;
    Teams.PosCode[1][Bat] = c.posCode;
    Teams.RefPtr[1][Bat] = c.posCode == 1 ? 12 : 1;
    Teams.DatH[1][Bat] = c.hits;
    Teams.DatAbIp[1][Bat] = c.atBats;
    // Sit.Ref has to follow the RefPtr entry just changed, otherwise the batter at the plate and
    // his slot would point to different players.
    Sit.Ref = Teams.RefPtr[1][Bat];
    Bases(2, 0, 0);
    ScriptDraws({0.99f, c.sacDraw, 0.99f});
    BUNT();
    EXPECT_EQ(Sit.PlayCode, c.made ? "2-3 SAC" : "2");
  }
}

TEST_F(Bunts, ADieOutOfRangeIsReported) {
  Sit.PlayDie = 0;
  // The key is queued before the call so that a wait on the error message finds input.
  plat::headless::PushText("x");
  BUNT();
  std::string screen;
  // Rows are joined with line breaks so that the message can only match within one screen row.
  for (const std::string& row : plat::headless::ScreenText()) screen += row + "\n";
  EXPECT_NE(screen.find("BUNT_Error 9"), std::string::npos);
  EXPECT_EQ(Sit.Outs, 0);
}

}  // namespace
