// Game set-up for two named team files: the team and game tables cleared, both teams loaded
// with their league averages and park factors, the starting pitchers installed, the pitchers
// put into the batting orders when no designated hitter is used, the lineup snapshot taken,
// and the game's switches set (both sides computer-managed), ready for PlayGame.
#include "shell/game_setup.h"

#include "common/display.h"
#include "common/game_state.h"
#include "common/settings.h"
#include "common/team_tables.h"
#include "common/truth.h"
#include "game/ratings.h"
#include "game/tallies.h"
#include "game/team_file.h"
#include "managers/lineups.h"
#include "managers/pitching_changes.h"

namespace {

// The batting slot of the team's pitcher's place (position 1), 0 when its order uses a DH.
int32_t PitchersPlace(int32_t team) {
  for (int32_t slot = 1; slot <= 9; ++slot)
    if (Teams.PosCode[slot][team] == 1) return slot;
  return 0;
}

// The designated hitter is in use when both batting orders play with one (the orders as the
// team files give them, no pitcher's place in either).
int32_t DesignatedHitterInUse() {
  return Flag(PitchersPlace(1) == 0 && PitchersPlace(2) == 0);
}

// Starters, pitchers in the batting orders, the lineup snapshot and the game's switches.
void PrepareGame() {
  SetNormLeague();
  GameStarters();
  Sit.DHInUse = DesignatedHitterInUse();
  Sit.AutoRunnerOn = Flag(Cfg.AutoRunnerRule == "Y");
  if (Sit.DHInUse == FalseVal) PutPitchers();
  SetupPlatoon();
  AdjustBO(1);
  AdjustBO(2);
  StartSnap();
  ArmFactor(1);
  ArmFactor(2);
  Sit.AutoManager[1] = TrueVal;
  Sit.AutoManager[2] = TrueVal;
  Sit.FreshScreen = TrueVal;
  Sit.it = 1;
  Sit.id = 2;
}

}  // namespace

bool GameSetup(const std::string& visitorFile, const std::string& homeFile) {
  ClearTeams();
  ClearGameStats();
  Cfg.ParkPhoto = Cfg.FieldPhoto;
  Teams.TeamFileName[1] = visitorFile;
  Teams.TeamFileName[2] = homeFile;
  for (int32_t team = 0; team <= 2; ++team) {
    for (int32_t slot = 0; slot <= MaxPlayerSlot; ++slot) Teams.SameLastName[slot][team] = FalseVal;
    Teams.ParkPE1[team] = Teams.ParkPE2[team] = 0.0f;
    Teams.ParkBat[team] = Teams.ParkPit[team] = 0.0f;
  }
  for (int32_t team = 1; team <= 2; ++team) {
    Sit.it = team;
    LoadTeam();
    if (Teams.TeamLoadFailed != FalseVal) {
      Teams.TeamLoadFailed = FalseVal;
      return false;
    }
  }
  if (Cfg.ParkEffects == "Y") ParkFactors();
  SetNormLeague();
  PrepareGame();
  return true;
}

void PreGame() {
  // The same teams again: their starting lineups back and a fresh game's tallies.
  RESTFRSNAP();
  ClearGameStats();
  PrepareGame();
}
