// The menus through which a person managing a side raises the strategy requests of a pass:
// each side's pop-up command menu (VManagerMenu for the visitor, HManagerMenu for home) and the
// side panels used when two people conceal their strategy from each other (PrintMenu draws a
// panel, MovePointer1/MovePointer2 move its pointer, SetStratV/SetStratH switch the pointed
// item on or off). A side sees its offensive items while its team bats and its defensive items
// while it fields. The game driver's input step opens them and reads the keys.
#pragma once
#include <cstdint>
#include <string>

// Where each side's panel stands during one input step: the pointed menu row (1 = EXIT) and
// whether the side has finished choosing. The input step starts them afresh at every pass.
struct StrategyMenuState {
  int32_t VMenuRow = 1, HMenuRow = 1;
  int32_t VMenuExit = 0, HMenuExit = 0;

  bool operator==(const StrategyMenuState&) const = default;
};
extern StrategyMenuState Menus;

// Pop-up menu entries of the two lists, numbered from 1; entry 6 is the separator line.
constexpr int32_t OffenseEntries = 9;
constexpr int32_t DefenseEntries = 10;
constexpr int32_t MenuSeparator = 6;

// The side's pop-up menu: the offensive list while the visitor (VManagerMenu) or the home side
// (HManagerMenu) bats, else the defensive list. The picked entry's request is raised; chosen is
// the entry number, 0 when the menu was left without a choice.
void VManagerMenu(int32_t& chosen);
void HManagerMenu(int32_t& chosen);

// Draws a side panel's items under the "On"/"Off" header inside a window whose top row is row
// and left column col (the caller's window): kind 1 offensive, 2 defensive.
void PrintMenu(int32_t row, int32_t col, int32_t spare1, int32_t spare2, int32_t kind);

// Moves the visitor's (1) or the home side's (2) panel pointer one item up ("U") or down ("D"),
// passing over the separator and, without the warm-up rule, the bullpen call; the pointer of
// menu row n is drawn at baseRow + n, column col. Any other key only redraws the pointer.
void MovePointer1(const std::string& key, int32_t baseRow, int32_t col);
void MovePointer2(const std::string& key, int32_t baseRow, int32_t col);

// Switches the pointed item of the visitor's (V) or the home side's (H) panel on ("T") or off
// (anything else): its request, or the side's exit on the EXIT row. With show the choice is
// marked "x" in the On or Off column; without, both columns blink "*" so that the other side
// learns nothing.
void SetStratV(const std::string& answer, int32_t show);
void SetStratH(const std::string& answer, int32_t show);
