// Windows, pop-ups and prompts: framed windows, timed pop-ups, centred alert boxes, yes/no
// keys, pauses, the error beep, the rectangle test and the key reader of scrollable views.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/input.h"

void DispWindow(int32_t top, int32_t left, int32_t bottom, int32_t right, int32_t attr,
                const std::string& title, const std::string& footer, int32_t shadow, int32_t dbl,
                int32_t buttons);
void PopMsg(int32_t row, int32_t col, const std::string& text, int32_t attr, int32_t seconds,
            int32_t& key);
void ErrorBox(const std::string& text);
std::string YesNo(int32_t fg, int32_t bg, int32_t restoreFg, int32_t restoreBg, const std::string& dflt);
void Pause();
void ClrKeys();
void MyBeep();
int32_t InRect(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x, int32_t y, int32_t inclusive);
void GetScrollKey(int32_t& key, int32_t& rowOff, int32_t& colOff);

// The character code shown in the console cell under a mouse event's pointer.
int32_t ClickedChar(const plat::KeyEvent& ev);
// Splits a "|"-separated text into its parts (a text without "|" is one part).
std::vector<std::string> SplitBars(const std::string& text);
