// The program's entry: the steps that hand control to one another (start-up, main menu, game
// set-up, the game driver, quit and exit) as one explicit next-step loop, the console size and
// set-up, the constant tables of the entry, and the check for the two required files.
#pragma once
#include <array>
#include <cstdint>
#include <string>

// The steps of the entry operation. Each step ends by naming the next one.
enum class ShellStep : int32_t {
  StartUp,         // defaults, configuration file, command line (and the first-run part)
  MenuLoop,        // one main-menu pass
  GameSetupKnown,  // game set-up for teams known in advance (both sides computer-managed)
  LoadPickedTeams, // game set-up for the two teams named or picked for a manual game
  TeamPicker,      // game set-up for teams picked from the menu (a two-team run)
  PlayGame,        // the game driver
  AbortLoad,       // save the statistics set, then ask for the main menu
  AskMainMenu,     // " Return to Main Menu? [y/N]   "
  Exit,            // close everything and end the program
};

// Thrown by the steps that never return to their caller (ExitProgram, the main-menu jump of
// QuitGame); the entry's loop catches it and goes on at the named step. Not a std::exception,
// so no error handler of the game swallows it.
struct ShellJump {
  ShellStep next;
  int exitStatus = 0;
};

// Colour names of the colour codes 0..15 (team colours).
inline constexpr std::array<const char*, 16> ColorName = {
    "BLACK", "BLUE",        "GREEN",        "CYAN",       "RED",           "MAGENTA",
    "BROWN", "DONTUSE",     "GRAY",         "BRIGHT BLUE", "BRIGHT GREEN", "BRIGHT CYAN",
    "BRIGHT RED", "BRIGHT MAGENTA", "YELLOW", "WHITE"};

// The shared title of the console window and the version of the title screen.
inline constexpr const char* ProgramTitle = "Corvantis Simulator 4.9.4";

// The entry's error handler for the game driver: the message, the checkpoint LL, the pitcher,
// the batter and the game situation, then (after a key) the pitchers each side used; after
// another key the program ends without saving, so the statistics set keeps its last saved
// state. Returns the exit status.
int ZEV_Error(const std::string& message);

// The program: creates the shared state, starts the console, checks the required files and
// runs the steps until the program ends. Returns the exit status.
int WINMAIN(const std::string& commandLine);

// Runs the next-step loop from the given step until Exit; returns the exit status.
int RunSteps(ShellStep first);

// Console size from the terminal: the largest of 44 x 102, 35 x 102 and 80 x 25 that fits a
// terminal of the given size (25 x 80 when none fits or the size is unknown).
void ChooseConsoleSize(int termRows, int termCols, int32_t& rows, int32_t& cols);

// Applies RetroMode and the console size to the console and gives it its title.
void ConsoleSetup();

// The alert text for the first missing required file ("BASEBALL.MSG", then "STADIUM.TXT") of
// the home folder; empty when both are present.
std::string MissingRequiredFile();

// The four anthem commands, each cut or padded to 40 characters, from the home folder.
void SetAnthemCommands(const std::string& homeDir);

// Console page 2 cleared to bright white on cyan; copying it onto page 1 clears the visible
// screen when the picture window is off.
void PreparePage2();
void ClearVisibleScreen();
