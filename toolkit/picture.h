// The picture window behind the text: its transparent text holes and its refresh.
#pragma once
#include <cstdint>

// Opens text hole n (1-32) over the rectangle when the picture window is on and it is not open.
void WinHole(int32_t n, int32_t top, int32_t left, int32_t bottom, int32_t right);
// Closes text hole n when the picture window is on and the hole is open.
void WinHoleFill(int32_t n);
// Redraws the picture window after holes were closed.
void WinGfxRefresh();
// Forgets every open hole (start-up and tests).
void ResetPictureHoles();
