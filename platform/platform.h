// Start-up and shut-down of the console backend, the clock and the system services the game
// needs from the operating system. Everything above platform/ calls these, never the OS.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace plat {

// Starts the real terminal backend (alternate screen, raw mode, mouse) at the given console
// size. Returns false when standard input or output is not a terminal.
bool StartTerminal(int rows, int cols);
// Starts the headless backend: the console in memory, input from a script or standard input,
// a virtual clock. With fromStdin the bytes of standard input feed the decoder, and the last
// screen is printed on standard output at shut-down (rows as UTF-8, trailing blanks cut) so a
// driver can read what the run ended on. Each start clears the script, the log and the clock.
void StartHeadless(int rows, int cols, bool fromStdin = false);
bool IsHeadless();
// Restores the terminal (idempotent); called at exit and from the signal handlers.
void Shutdown();
// Runs the program's body and shuts the platform down after it. When the body ends because a
// headless run's input ran out (EndOfInput), prints "corvantis: input ended" to standard error
// and returns 3; otherwise returns the body's own exit status.
int RunProgramMain(const std::function<int()>& body);
// Size of the real terminal (rows, cols), or 0, 0 when there is none.
void TerminalSize(int& rows, int& cols);

// Draws what changed on the console since the last flush (terminal backend only).
void Flush();

// Clock: milliseconds since start (virtual in headless mode), sleeping, and the local time.
uint64_t NowMs();
void SleepMs(int ms);
struct LocalTime {
  int year, month, day, hour, minute, second, millis;
};
LocalTime Now();
// Seconds since midnight as a real, for seeding the dice at start-up.
double TimeOfDaySeconds();
// Operating system name and version for the start banner.
std::string SystemVersion();

// The system beep.
void Beep();

// Outside programs, always from an argument vector, never through a shell. A program path with
// folders goes through ResolvePath; a bare name is searched on PATH. Headless runs start
// nothing: they log "start: argv..." or "run: argv..." and report whether the program exists.
// Starts a program detached, output discarded; false when it could not be started.
bool StartDetached(const std::vector<std::string>& argv);
// Runs a program that needs the terminal in the foreground: leaves raw mode and the alternate
// screen, waits for it, then restores and repaints. Returns its exit status (-1 if not run).
int RunForeground(const std::vector<std::string>& argv);
// True when a program of that name is found on PATH (or the path names an executable).
bool ProgramExists(const std::string& name);

// Sound: a WAV file plays detached through the first player found; MIDI through a synthesiser
// when one is present. Missing files and players are silent. Headless runs only log
// "wav: <path>" and "midi: <path>".
void PlayWavFile(const std::string& path);
void PlayMidiFile(const std::string& path);
void StopMidi();

// Headless inspection and scripting, for tests and scripted runs.
namespace headless {
void PushBytes(const std::string& bytes);        // raw bytes through the decoder
void PushKey(int code);                          // a key code (plain or extended)
void PushText(const std::string& text);          // each byte a plain key; "\n" is Enter (13)
// One mouse press of the button on the cell; with doubleClick the event is the double click
// itself (the first press of the pair is a PushClick of its own when a test wants it).
void PushClick(int row, int col, int button = 1, bool doubleClick = false);
std::vector<std::string> ScreenText();           // rows as UTF-8, full width
std::vector<std::string> ScreenAttrs();          // rows of attributes, two upper-case hex digits a cell
std::vector<std::string>& Log();                 // beeps, sounds, programs, picture calls
void AdvanceClock(int ms);
// Counts the bytes the terminal backend would send at each flush (the console's changes and
// the picture), from a full first frame on; for the benchmark. Off at every start.
void CountTerminalBytes(bool on);
uint64_t TerminalBytes();
uint64_t TerminalPictureBytes();  // the picture protocol's share of them
// The script and the standard input are used up: WaitEvent raises EndOfInput. A long idle
// stretch with no input left (a day of virtual time in WaitEventFor, or fifty million empty
// PollEvent / EventPending calls) also raises it, so a scripted run never hangs in a loop.
}  // namespace headless

}  // namespace plat
