// The starting snapshot and its restore before the next game of the same teams: the players
// the game moved go back to their slots and positions by reference, the pitching staff is left
// alone, and a fielding position nobody holds is named before and after the restore.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/state.h"
#include "common/tallies.h"
#include "common/team_tables.h"
#include "common/truth.h"
#include "model/model.h"
#include "model/tallies.h"
#include "managers/lineups.h"
#include "managers_support.h"
#include "platform/input.h"
#include "platform/platform.h"

namespace {

using managers_test::BuildTeam;
using managers_test::Order;

void TwoTeams() {
  ResetSharedState();
  BuildTeam(1, "VIS.DAT", 20);
  BuildTeam(2, "HOME.DAT", 20);
}

TEST(LineupSnapshot, TheGamesChangesAreUndoneByReference) {
  TwoTeams();
  StartSnap();
  const std::string order = Order(1);
  // A pinch hitter stays in at second base, two fielders swap places, and a staff pitcher's
  // line changes during the game.
  SwitchPlayers(3, 22, 1);
  Teams.PosCode[3][1] = 4;
  SwitchPlayers(6, 7, 1);
  Teams.PosCode[6][1] = 7;
  Teams.PosCode[7][1] = 8;
  Teams.DatH[12][1] = 99;
  RESTFRSNAP();  // no key is pushed: an alert would end the input
  EXPECT_EQ(Order(1), order);
  for (int32_t s = 1; s <= 8; ++s) EXPECT_EQ(Teams.PosCode[s][1], s + 1) << s;
  EXPECT_EQ(Teams.PlayerName[22][1], "Bench22, Player");
  EXPECT_EQ(Teams.PosCode[22][1], 7);
  EXPECT_EQ(Teams.DatH[12][1], 99);  // the pitching staff's slots are not restored
  EXPECT_FALSE(plat::EventPending());
}

// The empty slots past the roster are restored as well: a bench player the game moved to the
// roster's last slot comes back, and an empty slot gets its starting position again.
TEST(LineupSnapshot, ChangesPastTheRosterAreUndoneToo) {
  TwoTeams();
  StartSnap();
  SwitchPlayers(22, MaxPlayerSlot, 1);
  Teams.PosCode[MaxPlayerSlot][1] = 8;
  Teams.PosCode[40][1] = 5;
  RESTFRSNAP();
  EXPECT_EQ(Teams.PlayerName[22][1], "Bench22, Player");
  EXPECT_EQ(Teams.PosCode[22][1], 7);
  EXPECT_EQ(Teams.RefPtr[MaxPlayerSlot][1], 0);
  EXPECT_EQ(Teams.PosCode[MaxPlayerSlot][1], 0);
  EXPECT_EQ(Teams.PosCode[40][1], 0);
}

// A reliever's line written over the pitcher's batting place is nobody the snapshot knows: the
// place keeps him (the next game puts its own starter there) and only its position is reset.
TEST(LineupSnapshot, AnOverwrittenPitchersPlaceKeepsItsLine) {
  TwoTeams();
  StartSnap();
  Teams.PlayerName[9][1] = managers_test::PitcherName(14);
  Teams.RefPtr[9][1] = 14;
  Teams.PosCode[9][1] = 7;
  RESTFRSNAP();
  EXPECT_EQ(Teams.PlayerName[9][1], managers_test::PitcherName(14));
  EXPECT_EQ(Teams.PosCode[9][1], 1);
}

// A damaged roster can carry one reference in two slots: the restore takes the first of them in
// its scan order, the order's slot before the bench, and so leaves both where they are.
TEST(LineupSnapshot, AReferenceTwoSlotsHoldIsFoundInTheFirst) {
  TwoTeams();
  StartSnap();
  Teams.RefPtr[21][1] = 3;
  Teams.PlayerName[21][1] = "Copy, Player";
  RESTFRSNAP();
  EXPECT_EQ(Teams.PlayerName[3][1], "Bat3, Player");
  EXPECT_EQ(Teams.PlayerName[21][1], "Copy, Player");
  EXPECT_EQ(Teams.RefPtr[21][1], 3);
}

bool Shown(const std::string& text) {
  for (const std::string& row : plat::headless::ScreenText())
    if (row.find(text) != std::string::npos) return true;
  return false;
}

// The snapshot starts each batting slot's history afresh with its player, after a game that
// added substitutes; slot 0 and team 0 keep no history.
TEST(LineupSnapshot, HistoriesStartWithTheSlotsPlayers) {
  TwoTeams();
  StartSnap();
  AddSub(3, 1, 22);
  Tally.BatSlotHist[0][1] = "07";
  Tally.BatSlotHist[4][0] = "07";
  StartSnap();
  for (int32_t team = 1; team <= 2; ++team)
    for (int32_t slot = 1; slot <= 9; ++slot) {
      const int32_t ref = Teams.RefPtr[slot][team];
      EXPECT_EQ(Tally.BatSlotHist[slot][team], (ref < 10 ? "0" : "") + std::to_string(ref)) << slot;
    }
  EXPECT_EQ(Tally.BatSlotHist[0][1], "");
  EXPECT_EQ(Tally.BatSlotHist[4][0], "");
}

// Each alert waits for a key: with none left the wait ends the input while it is on screen.
TEST(LineupSnapshot, AnEmptyPositionIsNamedBeforeAndAfter) {
  const std::string before = "RESTFRSNAP1 error: Defense position  5 is empty ";
  const std::string after = "RESTFRSNAP2 error: Defense position  5 is empty ";

  // The game left third base open: named before the restore, which fills it again.
  TwoTeams();
  StartSnap();
  Teams.PosCode[4][1] = 4;
  EXPECT_THROW(RESTFRSNAP(), plat::EndOfInput);
  EXPECT_TRUE(Shown(before));
  TwoTeams();
  StartSnap();
  Teams.PosCode[4][1] = 4;
  plat::headless::PushKey(13);
  RESTFRSNAP();
  EXPECT_EQ(Teams.PosCode[4][1], 5);
  EXPECT_FALSE(plat::EventPending());

  // The starting lineup itself had nobody at third: named again after the restore.
  TwoTeams();
  Teams.PosCode[4][1] = 4;
  StartSnap();
  plat::headless::PushKey(13);
  EXPECT_THROW(RESTFRSNAP(), plat::EndOfInput);
  EXPECT_TRUE(Shown(after));
}

}  // namespace
