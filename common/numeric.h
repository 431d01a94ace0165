// Number conventions of the game: rounding halves to even, truncating integer division.
// The game computes its rates in single precision; these helpers keep that explicit.
#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// Round to the nearest integer, halves to even, saturating at the 32-bit range (a rate that
// overflows never becomes undefined behaviour). NaN rounds to 0.
inline int32_t RoundHalfEven(double x) {
  if (std::isnan(x)) return 0;
  if (x >= 2147483647.0) return std::numeric_limits<int32_t>::max();
  if (x <= -2147483648.0) return std::numeric_limits<int32_t>::min();
#if defined(__SSE2__)
  // One conversion in the current rounding mode (to nearest, ties to even), as nearbyint
  // rounds, without a call into the maths library.
  return _mm_cvtsd_si32(_mm_set_sd(x));
#else
  double r = std::nearbyint(x);  // default rounding mode is to nearest, ties to even
  return static_cast<int32_t>(r);
#endif
}

// A figure held within the 32-bit range: sums of counts read from files stop at the largest (or
// smallest) value instead of wrapping round.
inline int32_t Capped(int64_t x) {
  return static_cast<int32_t>(std::clamp<int64_t>(x, std::numeric_limits<int32_t>::min(),
                                                  std::numeric_limits<int32_t>::max()));
}
inline void AddCapped(int32_t& into, int64_t figure) { into = Capped(static_cast<int64_t>(into) + figure); }

// Integer division that truncates toward zero (written "\" in the game's formulas).
inline int32_t IDiv(int32_t a, int32_t b) { return b == 0 ? 0 : a / b; }
