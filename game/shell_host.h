// What the game driver and its menus ask of the program shell: the managed-team list, the
// in-game options form, quitting, the run reset, the play-again question, the next pre-game
// set-up and the documentation. The shell lies above the game, so it installs these services
// at start-up (InstallShellHost) instead of being included; until then a quiet stand-in answers
// (no managed teams, no forms, nothing to quit), which is what a bare engine test wants.
#pragma once
#include <cstdint>
#include <string>

#include "toolkit/forms.h"

class ShellHost {
 public:
  virtual ~ShellHost() = default;
  // TrueVal when the user manages the games of this team file in a schedule or series run.
  virtual int32_t IsManagedTeam(const std::string& fileName) = 0;
  // The in-game options form: its fields loaded into the caller's arrays, then run.
  virtual void OptionsForm(int32_t& exitKey, int32_t& count, FormArray<int32_t>& lengths,
                           FormArray<int32_t>& inputRows, FormArray<int32_t>& inputCols,
                           FormArray<std::string>& types, FormArray<std::string>& labels,
                           FormArray<int32_t>& labelRows, FormArray<int32_t>& labelCols,
                           FormArray<std::string>& values) = 0;
  virtual void OptionsScreen(int32_t count, FormArray<int32_t>& lengths, FormArray<int32_t>& inputRows,
                             FormArray<int32_t>& inputCols, FormArray<std::string>& types,
                             FormArray<std::string>& labels, FormArray<int32_t>& labelRows,
                             FormArray<int32_t>& labelCols, FormArray<std::string>& values) = 0;
  // The quit key during a game; may leave the game by unwinding to the shell.
  virtual void QuitGame() = 0;
  // Back to a clean main-menu state after a run or a single game.
  virtual void ResetSession() = 0;
  // "Play again with same teams?": exitKey F3 when cancelled, else answer "Y" or "N".
  virtual void SameTeams(int32_t& exitKey, std::string& answer) = 0;
  // The pre-game set-up of a further game with the same teams.
  virtual void PreGame() = 0;
  // Opens the program's documentation.
  virtual void SpawnDoc() = 0;
};

// Puts the shell's services in (nullptr puts the quiet stand-in back).
void InstallShellHost(ShellHost* host);
// The services in force.
ShellHost& Shell();
