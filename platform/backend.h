// Internal to platform/: the state shared by the input readers, the headless backend and the
// terminal backend. Nothing outside platform/ includes this file.
#pragma once
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "platform/input.h"
#include "platform/key_decoder.h"

namespace plat {
struct Frame;
}

namespace plat::detail {

enum class Mode { Headless, Terminal };
// Where the bytes and events come from.
enum class Source { Script, Descriptor };

struct BackendState {
  Mode mode = Mode::Headless;
  Source source = Source::Script;
  int inputFd = 0;
  bool inputEnded = false;       // the descriptor reached its end
  std::deque<KeyEvent> queue;    // decoded events not yet read
  KeyDecoder decoder;
  uint64_t virtualMs = 0;        // the headless clock
  std::vector<std::string> log;  // headless record of beeps, sounds, programs, picture calls
  // Idle guard of scripted runs: waits since the last event with no input left (the looks are
  // counted in Idle, input.h).
  uint64_t idleWaitMs = 0;
  bool countBytes = false;         // headless: count what a terminal would be sent
  uint64_t bytesCounted = 0;
  uint64_t pictureBytesCounted = 0;  // of them, the picture protocol's
  bool dumpScreenAtExit = false;  // standard-input runs print the last screen at shut-down
  bool shutDown = false;
};
// The one backend state. Defined here so the readers' every look at it (a game looks for a key
// on every pass) costs no call.
inline BackendState& Backend() {
  static BackendState state;
  return state;
}

// Milliseconds of the real (monotonic) clock since the program started.
uint64_t RealMs();
// Adds a line to the headless log (only in headless mode).
void LogLine(const std::string& line);

// The counted flush of a headless run and its last frame (headless.cpp).
void HeadlessFlush();
Frame& HeadlessFrame();

// Terminal backend hooks (terminal.cpp).
void TerminalFlush();
void TerminalSuspend();  // leaves raw mode and the alternate screen for a foreground program
void TerminalResume();   // back to raw mode, alternate screen, full repaint
void TerminalWrite(const std::string& bytes);
void TerminalRestore();  // idempotent restore at shut-down
void TerminalCheckResize();

// Process helpers (processes.cpp), shared by the sound players.
// Starts argv detached in its own session with its output discarded; with keepPid the child is
// not double-forked and its pid is returned there so it can be stopped (the caller reaps it).
bool SpawnDetached(const std::vector<std::string>& argv, int* keepPid = nullptr);
// Runs argv with the inherited terminal and waits; its exit status, or -1 when it did not run.
int SpawnAndWait(const std::vector<std::string>& argv);
// The full path of a program found on PATH (or the name itself when it is a path to an
// executable), empty when there is none.
std::string FindProgram(const std::string& name);

// Resets the recording state and the picture protocol of the picture window (gfx.cpp).
void ResetGfx();
// The picture protocol (gfx.cpp): marks the cells of a frame where the picture shows through
// (inside the picture's rectangle, outside every open text hole; none while it is hidden), and
// the bytes that bring the terminal's picture up to date once a frame's cells are sent
// (screenCleared: the frame repainted everything, which takes the picture off the screen).
void MaskPictureCells(Frame& frame);
std::string PictureBytes(bool screenCleared);
bool PictureProtocolOn();
// The terminal dropped the picture (it was freed when the program handed the terminal to
// another one): the next flush sends it again.
void PictureGoneFromTerminal();
uint64_t PictureGeneration();
// Stops a playing MIDI child (sound.cpp); safe in a signal handler when fromSignal is set.
void StopMidiChild(bool fromSignal);

}  // namespace plat::detail
