// Screen buffers and printing: the colour attributes and schemes, QPrint and its two paths,
// recolouring, blinking, buttons, saving and restoring rectangles, the stack of saved screens
// and batched drawing. Everything the program puts on the console goes through here.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "common/truth.h"
#include "platform/console.h"

// Foreground + 16 x background.
int32_t ColorAttr(int32_t fg, int32_t bg);
// Sets the colour fg on bg and clears the whole console in it.
void ClearScreenIn(int32_t fg, int32_t bg);
// Sets the game screen's scheme colours (schemes 1-6; any other value keeps them) and derives
// AttrScheme and AttrSchemeBack.
void SetAttrs(int32_t scheme);

// The system's one general way to write text at (row, col) in attr.
void QPrint(int32_t row, int32_t col, const std::string& text, int32_t attr);
// Writes text straight into the screen buffer (or the held batch copy); called by QPrint only.
void FastPrint(int32_t row, int32_t col, const std::string& text, int32_t attr);
// Gives count cells from (row, col) the attribute, characters unchanged, on the console itself.
void ChangeColor(int32_t row, int32_t col, int32_t count, int32_t attr);
// Blinks count cells; attr 0 means the attribute now at (row, col); delay in milliseconds.
void FlashText(int32_t row, int32_t col, int32_t count, int32_t times, int32_t delay, int32_t attr);
// Text as a button, with a drop shadow when shadow is non-zero.
void Button(int32_t row, int32_t col, int32_t attr, const std::string& text, int32_t shadow);

// A rectangle as 2 characters per cell (character code, attribute code), rows top to bottom.
void GetScreen(std::string& saved, int32_t top, int32_t left, int32_t bottom, int32_t right);
void PutScreen(const std::string& saved, int32_t top, int32_t left, int32_t bottom, int32_t right);

// Batched drawing: while a copy is held, direct-path prints land in it; RestoreScreen shows it.
void SaveScreen();
void RestoreScreen();
// True when a batch applies: the direct print path is taken (80 x 25, picture window off).
bool BatchingApplies();

// The stack of at most five saved whole screens with their cursors.
void PushScreen();
void PopScreen();

// One entry of the screen stack.
struct SavedScreen {
  int16_t CursorCol = 1;
  int16_t CursorRow = 1;
  int32_t CursorSize = 100;
  int32_t CursorVisible = FalseVal;
  std::vector<con::Cell> Copy;  // the whole screen, row by row

  bool operator==(const SavedScreen&) const = default;
};

constexpr int32_t ScreenStackSize = 5;

// The toolkit's screen state: the stack of saved screens (entries 1-5, 0 unused) and the copy
// held by a batch.
struct ScreenBuffers {
  SavedScreen ScreenStack[ScreenStackSize + 1];
  int32_t ScreenDepth = 0;
  bool Held = false;
  std::vector<con::Cell> HeldScreen;
  int32_t HeldCols = 0;  // width of the console when the held copy was taken

  bool operator==(const ScreenBuffers&) const = default;
};
extern ScreenBuffers Screens;
// Drops the stack and any held copy (start-up and tests).
void ResetScreenBuffers();

// Internal steps, exposed for the toolkit's own files.
void SaveCursor(SavedScreen& entry, int32_t hide);
void RestoreCursor(const SavedScreen& entry);
std::vector<con::Cell> ReadScreenBuffer();
void WriteScreenBuffer(const std::vector<con::Cell>& copy);
