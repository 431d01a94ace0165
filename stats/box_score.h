// The box score of the game so far (the work file "~BOX.PRN" of this process) and its copies
// appended to the StarBox and box-score files after a game.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The work file's name within the write path.
constexpr const char* BoxWorkName = "~BOX.PRN";

// What the next PrintBox copies to: set by the game driver immediately before each call, and
// the [F]ile name that the score-card window hands to its picker.
struct BoxCopyTarget {
  std::string OutFileName;  // file in the write path, or a name starting "LPT"
  int32_t StarBoxMode = 0;  // 1 = StarBox copy (the game's highlights above the box), 0 = plain

  bool operator==(const BoxCopyTarget&) const = default;
};
extern BoxCopyTarget BoxCopy;

void ResetBoxCopy();
// Forgets the work file this process last wrote and lets go of it.
void ResetBoxWork();

// The work file's full path: "~BOX.PRN" in the process's private work folder (the write path
// when there is none), resolved by the platform.
std::string BoxWorkPath();

// The lines of the work file as this process last wrote it (none after a failed write).
const std::optional<std::vector<std::string>>& LastBoxWritten();

// Writes the box score of the current game anew into the work file. Reads only the game's
// tallies, so it may be called during a game or after it.
void BoxScore();

// Appends the work file under a dated header to BoxCopy.OutFileName (with the game's highlights
// when BoxCopy.StarBoxMode is 1). A name starting "LPT" is a printer port on the original
// machines; here it is a file of that name in the current folder, appended like the others.
void PrintBox();

// The dated header line of one game's copy (date, time, game number, the schedule date).
std::string BoxCopyHeader();
