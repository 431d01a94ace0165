// The steps of the game driver that live in their own files: the half-inning set-up, the
// input, managing and pre-pitch phases of a pass, the end of the game and what follows it.
#pragma once
#include <string>

#include "game/driver.h"

// What a phase of the plate-appearance pass hands over to.
enum class PassStep {
  Introduction,     // back to the batter's introduction (after a managing action)
  Managing,         // on to the computer manager and the managing actions
  PrePitch,         // on to the pre-pitch events
  PlateAppearance,  // on to the resolver
  AfterPlay,        // the pass is over: the after-play step
};

// The announcer's remark on what the batter (Sit.Ref of Sit.it) has done so far in the game.
void GameSoFarRemark(const std::string& lastName);

// Reset the half-inning, settle the fielding side's pitcher, anthems, automatic runner.
void HalfInningSetup();
// The key commands and strategy menus of a pass.
PassStep KeyCommands();
// The computer manager and at most one managing action.
PassStep ManagingActions();
// Position credits, steal carry and the pre-pitch events before the plate appearance.
PassStep PrePitchEvents();
// Drops the rates the pre-pitch phase keeps from pass to pass (the program's reset).
void ForgetPrePitchRates();
// Winner, pitchers of record, highlights, line-score file, standings; true when the run stops
// at the game-over menu.
bool EndOfGame();
// What comes after a finished game that does not stop at the game-over menu.
AfterGame NextGameDispatch();
// The menus after the game.
AfterGame GameOverMenu();
AfterGame EndOfRun();
