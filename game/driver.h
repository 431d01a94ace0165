// The game driver: one game from the pre-game set-up through the innings, half-innings and
// plate-appearance passes to the end of the game and the choice of what runs next.
#pragma once
#include <cstdint>
#include <stdexcept>
#include <string>

// Where the program goes once a game is over (the next-game dispatch and the menus after it).
enum class AfterGame : int32_t {
  SameTeamsAgain,    // the next game of the same entry: back to the pre-game set-up
  NextGameSetup,     // the shell's game set-up: a managed game of the same entry, or (in a
                     // series or schedule run, Sched.SeriesMode / ScheduleMode) the next
                     // series line or schedule slot, which the shell reads and sets up
  MainMenu,          // back to the main menu (the game-over and end-of-run menus end here)
  Quit,              // the quit path
  ExitProgram,       // the program ends
};

// A game that cannot go on: the entry's error handler reports it with the checkpoint and the
// game situation and ends the program, leaving the statistics set as it was last saved.
struct DriverError : std::runtime_error {
  explicit DriverError(const std::string& what) : std::runtime_error(what) {}
};

// Play games between the two loaded teams, starting at the pre-game set-up, for as long as
// the next-game dispatch says "the same teams again"; returns the next step for the shell.
AfterGame PlayGame();

// One game only: the pre-game set-up, the innings and the end-of-game step; returns what the
// next-game dispatch chose.
AfterGame PlayOneGame();

// When the quiet run's game-number line was last drawn (platform clock, milliseconds).
struct RunProgress {
  uint64_t ShownMs = 0;

  bool operator==(const RunProgress&) const = default;
};
extern RunProgress Progress;

// What a new batter starts without: the infield-in request, the play's error and home-run marks,
// the runs before his plate appearance, the pre-pitch phase count and the steal carry.
void ClearForNewBatter();
// What every pass starts without: the play's fielder, misplay and runner put out, the pass's
// view and relief requests, and every strategy request but the infield-in; the batter's roster
// reference is taken anew from his slot.
void ClearForPass();

// The routine that resolves a plate appearance: Encounter, unless a replay harness puts its
// own in (nullptr puts Encounter back).
using PlateAppearanceRoutine = void (*)();
void SetPlateAppearanceRoutine(PlateAppearanceRoutine routine);
