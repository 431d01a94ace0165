// List pickers: PickFrList, the general picker of every list the user chooses from or pages
// through (files, ballparks, menus, score cards, highlights), PickFrPL, its twin for player
// lists, and RosterGrid, the roster listing with a fixed name column. The window frame around
// a list is the caller's (DispWindow); the pickers draw only the entries and the highlight.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

// Lists are vectors of 120-character texts used from entry 1 (entry 0 unused). A first
// character "%" marks an entry drawn in AttrSkip that the highlight passes over; "~" marks a
// header in the display modes (-97, -98) of PickFrList. The marker itself is never shown.
constexpr int32_t PickEntryLength = 120;

// Start modes of the pickers, passed in the key argument.
constexpr int32_t PickResume = -99;  // keep the previous call's page and highlight, no redraw
constexpr int32_t PickBrowse = -98;  // display mode: draw the first page and page through it
constexpr int32_t PickShow = -97;    // display mode: draw the first page and return at once

// One entry of a player list: 80 characters of text and the player's roster slot.
struct PlayerPickEntry {
  std::string Text;
  int16_t Slot = 0;

  bool operator==(const PlayerPickEntry&) const = default;
};

constexpr int32_t PageStackSize = 99;  // pages 1..99 remembered for PgUp

// The state one picker keeps between calls, so that a caller can act on a choice and come
// back into the same list with PickResume.
struct PickerState {
  std::array<int32_t, PageStackSize + 1> PageStack{};  // first list index of each page shown
  int32_t Depth = 1;
  int32_t Slot = 1;          // current slot on the page, 1 .. rows x columns
  int32_t Drawn = 0;         // entries drawn on the page
  bool PageEnded = false;    // no entries after this page
  int32_t HiRow = 0, HiCol = 0;  // screen position of the highlight (0: none drawn)
  int32_t HiSavedAttr = 0;   // what the highlighted cells showed before
  bool Display = false;      // a display mode is running (one call only)

  bool operator==(const PickerState&) const = default;
};

// The two pickers' states and the roster listing that RosterGrid prints.
struct PickerTables {
  PickerState ListPicker;    // PickFrList
  PickerState PlayerPicker;  // PickFrPL
  // Lines 0 .. MaxPlayerSlot + 4 of 140 characters, filled by the lineup screens; a line
  // beginning "~" is a header, one whose first five characters are blank counts as empty.
  std::vector<std::string> RosterLines;

  bool operator==(const PickerTables&) const = default;
};
extern PickerTables Pickers;
// Forgets both pickers' positions and the roster listing (start-up and tests).
void ResetPickers();

void PickFrList(const std::vector<std::string>& items, int32_t count, int32_t rowsPerColumn,
                int32_t columns, int32_t colWidth, int32_t top, int32_t left, int32_t bottom,
                int32_t right, int32_t normalAttr, int32_t highlightAttr, int32_t& index,
                int32_t& key, const std::string& dumpName, int32_t& mouseUsed, std::string& keyText);

void PickFrPL(const std::vector<PlayerPickEntry>& items, int32_t count, int32_t rowsPerColumn,
              int32_t columns, int32_t colWidth, int32_t top, int32_t left, int32_t bottom,
              int32_t right, int32_t normalAttr, int32_t highlightAttr, int32_t& index,
              int32_t& key, const std::string& spare, int32_t keepPosition);

void RosterGrid(int32_t rowBase, int32_t rowsAvailable, int32_t vScroll, int32_t hScroll,
                int32_t screenRow, int32_t screenCol, int32_t headerRows, int32_t nameWidth,
                int32_t viewWidth);
