// Game-model helpers: the slot exchange moves exactly the slot tables and leaves the person's
// own tables, the name look-ups and short names, the fielder at a position, the anthem test.
#include <gtest/gtest.h>

#include <string>

#include "common/game_state.h"
#include "common/settings.h"
#include "common/tallies.h"
#include "common/team_tables.h"
#include "common/truth.h"
#include "model/model.h"
#include "game/team_file.h"
#include "platform/input.h"
#include "platform/platform.h"

namespace {

// Loads the FULL fixture into one team's column. LoadTeam is passed only the team number, so the
// folder and file name have to be in Cfg and Teams before the call. Tests that change Teams call
// this again to start from the fixture's values.
void LoadFull(int32_t team) {
  Cfg.DataPath = std::string(CORVANTIS_SOURCE_DIR) + "/tests/fixtures/teams/";
  Teams.TeamFileName[team] = "FULL";
  LoadTeam(team);
}

// Looks at one row at a time, so a text that ran over the end of a row would not be found.
bool ScreenHas(const std::string& text) {
  for (const std::string& row : plat::headless::ScreenText())
    if (row.find(text) != std::string::npos) return true;
  return false;
}

// Separates what travels with the slot from what stays. After the exchange slot 12 holds the man
// from slot 3 and RefPtr[12] is 3, so his at-bats are still found at Tally.BatAB[3] without being
// moved.
TEST(SwitchPlayers, ExchangesSlotTablesAndKeepsThePersonsOwn) {
  LoadFull(1);
  Teams.Removed[3][1] = TrueVal;
  Tally.BatAB[3][1] = 4;  // per-game counters go by roster reference
  // A full copy by value, taken after Removed is set, so each later check compares with the state
  // just before the exchange.
  const TeamTables before = Teams;
  SwitchPlayers(3, 12, 1);
  EXPECT_EQ(Teams.PlayerName[3][1], before.PlayerName[12][1]);
  EXPECT_EQ(Teams.PlayerName[12][1], before.PlayerName[3][1]);
  EXPECT_EQ(Teams.RefPtr[3][1], 12);
  EXPECT_EQ(Teams.RefPtr[12][1], 3);
  EXPECT_EQ(Teams.Removed[12][1], TrueVal);
  EXPECT_EQ(Teams.PosCode[12][1], before.PosCode[3][1]);
  EXPECT_EQ(Teams.DatAbIp[12][1], before.DatAbIp[3][1]);
  EXPECT_EQ(Teams.HbpGrade[12][1], before.HbpGrade[3][1]);
  EXPECT_EQ(Teams.PlayPos[1][12][1], before.PlayPos[1][3][1]);
  EXPECT_EQ(Teams.PlayPosG[1][12][1], before.PlayPosG[1][3][1]);
  EXPECT_EQ(Teams.Speed[12][1], before.Speed[3][1]);
  // Tables of the person (by reference) and of the pitcher slot stay where they were.
  EXPECT_EQ(Teams.OrigName[3][1], before.OrigName[3][1]);
  EXPECT_EQ(Teams.SameLastName[3][1], before.SameLastName[3][1]);
  EXPECT_EQ(Teams.PitBatAB[12][1], before.PitBatAB[12][1]);
  EXPECT_EQ(Tally.BatAB[3][1], 4);
  // The other team is untouched; a second exchange restores everything.
  EXPECT_EQ(Teams.PlayerName[3][2], before.PlayerName[3][2]);
  // Exchanging the same pair again must undo the first exchange. The loop covers the whole roster,
  // so a change to some third slot would show up as well.
  SwitchPlayers(3, 12, 1);
  for (int slot = 1; slot <= MaxPlayerSlot; ++slot) {
    EXPECT_EQ(Teams.PlayerName[slot][1], before.PlayerName[slot][1]);
    EXPECT_EQ(Teams.RefPtr[slot][1], before.RefPtr[slot][1]);
    EXPECT_EQ(Teams.DatH[slot][1], before.DatH[slot][1]);
  }
}

// Pairs texts of equal, unequal and zero length, since an exchange that relied on matching lengths
// would cut or pad one of them.
TEST(SwitchPlayers, TextsOfAnyLengthTradePlaces) {
  struct Case {
    const char *first, *second;
  } cases[] = {{"R", "L"}, {"S", ""}, {"", "B"}, {"R", "RL"}, {"", ""}, {"Smith, Al", "Jones, Robert Lee"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.first) + " / " + c.second);
    LoadFull(1);
    Teams.Hand[4][1] = c.first;
    Teams.Hand[20][1] = c.second;
    // PlatoonCode gets the two texts the other way round from Hand, so each table has to make its
    // own exchange; copying one table's result into the other would fail.
    Teams.PlatoonCode[4][1] = c.second;
    Teams.PlatoonCode[20][1] = c.first;
    SwitchPlayers(4, 20, 1);
    EXPECT_EQ(Teams.Hand[4][1], c.second);
    EXPECT_EQ(Teams.Hand[20][1], c.first);
    EXPECT_EQ(Teams.PlatoonCode[4][1], c.first);
    EXPECT_EQ(Teams.PlatoonCode[20][1], c.second);
  }
}

// Both slots and the team are checked before anything moves. The number in the alert keeps a place
// for its sign: 0 prints as "P1= 0" and -3 as "P1=-3".
TEST(SwitchPlayers, OutOfRangeCallsAlertAndChangeNothing) {
  struct Case {
    int32_t slot1, slot2, team;
    const char* alert;
  } cases[] = {
      {0, 5, 1, "Bad call to player switch: P1= 0"},
      {-3, 5, 1, "Bad call to player switch: P1=-3"},
      {5, 52, 1, "Bad call to player switch: P2= 52"},
      {5, 6, 3, "Bad call to player switch: team= 3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.alert);
    plat::StartHeadless(25, 80);
    Teams.PlayerName[5][1] = "Five";
    Teams.PlayerName[6][1] = "Six";
    // The alert waits for a key and none is queued, so the headless input ends with EndOfInput.
    // The throw therefore shows that the alert stopped to be read, and its text is still on the
    // screen for the next check.
    EXPECT_THROW(SwitchPlayers(c.slot1, c.slot2, c.team), plat::EndOfInput);
    EXPECT_TRUE(ScreenHas(c.alert));
    EXPECT_EQ(Teams.PlayerName[5][1], "Five");
    EXPECT_EQ(Teams.PlayerName[6][1], "Six");
  }
}

// The first argument is the source and the second the target: slot 9 takes the figures of slot 21
// but keeps its own name, position, games and reference. Unlike SwitchPlayers, this goes one way.
TEST(CopyPlayer, CopiesFiguresButNotIdentity) {
  LoadFull(1);
  const TeamTables before = Teams;
  CopyPlayer(21, 9, 1);
  EXPECT_EQ(Teams.DatAbIp[9][1], before.DatAbIp[21][1]);
  EXPECT_EQ(Teams.Hand[9][1], before.Hand[21][1]);
  EXPECT_EQ(Teams.PlayPos[1][9][1], before.PlayPos[1][21][1]);
  EXPECT_EQ(Teams.PlayerName[9][1], before.PlayerName[9][1]);
  EXPECT_EQ(Teams.PosCode[9][1], before.PosCode[9][1]);
  EXPECT_EQ(Teams.DatG[9][1], before.DatG[9][1]);
  EXPECT_EQ(Teams.RefPtr[9][1], 9);
}

// The result is the slot number, or 0 when nobody fits; position 0 accepts any position. Mayes is
// the catcher in slot 8, so a range of 1 to 7 misses him, while 8 to 2 finds him because the first
// slot is tested before the upper bound.
TEST(FindPlayer, ByNameAndPosition) {
  LoadFull(1);
  struct Case {
    const char* meaning;
    int32_t from, to;
    std::string name;
    int32_t position, found;
  } cases[] = {
      {"any position", 1, 9, "Mayes, Ernie", 0, 8},
      {"as the catcher", 1, 9, "Mayes, Ernie", 2, 8},
      {"not at another position", 1, 9, "Mayes, Ernie", 3, 0},
      {"outside the range", 1, 7, "Mayes, Ernie", 0, 0},
      {"the first slot is looked at even past the last", 8, 2, "Mayes, Ernie", 0, 8},
      {"the search stops at an empty name", 21, MaxPlayerSlot, "Nobody", 0, 0},
      {"a start beyond the roster finds nothing", 52, 60, "Nobody", 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.meaning);
    EXPECT_EQ(FindPlayer(c.from, c.to, 1, c.name, c.position), c.found);
  }
}

// A name that is not set (empty, blank-led, a lone "!") ends the search before the player is
// reached; one that sorts after "!" does not.
TEST(FindPlayer, StopsAtTheFirstNameNotSet) {
  struct Case {
    const char* between;
    int32_t found;
  } cases[] = {{"", 0}, {" Blank, Led", 0}, {"!", 0}, {"!A", 8}, {"Abbott, Al", 8}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("\"") + c.between + "\"");
    LoadFull(1);
    // Slot 5 lies between the start at 1 and Mayes in slot 8, so the search has to get past this
    // name to return 8.
    Teams.PlayerName[5][1] = c.between;
    EXPECT_EQ(FindPlayer(1, 9, 1, "Mayes, Ernie", 0), c.found);
  }
}

// A last name that is not shared stands alone, as Haddix does; a shared one such as Knox gets the
// first initial and a dot. With no first name to draw on, the initial is empty and only the dot is
// left, giving ".Bales".
TEST(ModelHelpers, ShortNamesAndPositions) {
  LoadFull(1);
  EXPECT_EQ(ShortName(1, 1), "Haddix");
  EXPECT_EQ(ShortName(4, 1), "W.Knox");
  EXPECT_EQ(ShortNameDat(7, 1), "E.Knox");
  Teams.SameLastName[3][1] = TrueVal;  // a shared last name without a first name
  EXPECT_EQ(ShortName(3, 1), ".Bales");
  EXPECT_EQ(CanPlayPos(10, 5, 1), TrueVal);
  EXPECT_EQ(CanPlayPos(3, 5, 1), TrueVal);
  EXPECT_EQ(CanPlayPos(7, 5, 1), FalseVal);
}

// The fielding side comes from Sit.id. Position 1 is answered by Sit.ip, here 14, and the others
// by the slot whose PosCode matches.
TEST(ModelHelpers, FielderAtAndRunnersOn) {
  LoadFull(2);
  Sit.id = 2;
  Sit.ip = 14;
  EXPECT_EQ(FielderAt(1), 14);
  EXPECT_EQ(FielderAt(2), 8);
  EXPECT_EQ(FielderAt(6), 9);
  // Slot 9 is returned here although it is also the shortstop found above, so one slot can answer
  // for two positions.
  Teams.PosCode[7][2] = 10;  // nobody in left field: the ninth man
  EXPECT_EQ(FielderAt(7), 9);
  // The runner fields hold slot numbers, with 0 for an empty base. RunnersOn counts the occupied
  // bases, so slots 3 and 5 give 2, not 8.
  Sit.RunnerOn1 = 3;
  Sit.RunnerOn3 = 5;
  EXPECT_EQ(RunnersOn(), 2);
}

// Case does not matter, as "81 expos" shows, and some names that are not real Canadian clubs are
// accepted too. Gators passes while Senators and Gladiators, with the same "ators" ending, do not,
// so that ending alone does not decide.
TEST(ModelHelpers, CanadianClubs) {
  struct Case {
    const char* name;
    int32_t canadian;
  } cases[] = {{"92 Blue Jays", TrueVal}, {"81 expos", TrueVal}, {"99 Toronto", TrueVal},
               {"69 Montreal", TrueVal}, {"85 Gladiators", FalseVal}, {"85 Senators", FalseVal}, {"12 Gators", TrueVal}, {"12 Enmon", TrueVal},
               {"95 Lynmont", TrueVal}, {"87 Alphas", FalseVal}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(IsCanadianTeam(c.name), c.canadian);
  }
}

}  // namespace
