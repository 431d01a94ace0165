// Truth values, key codes and the little conventions every subsystem shares: flags are stored
// as -1 / 0, whole numbers are 32-bit, "set" texts sort after "!".
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

constexpr int32_t TrueVal = -1;
constexpr int32_t FalseVal = 0;

inline int32_t Flag(bool b) { return b ? TrueVal : FalseVal; }
// A stored flag counts as set when it is anything but FalseVal.
inline bool IsTrue(int32_t flag) { return flag != FalseVal; }

// Key codes: a plain key is its character code, an extended key minus its scan code.
constexpr int KeyEnter = 13;
constexpr int KeyEsc = 27;
constexpr int KeyBackspace = 8;
constexpr int KeyTab = 9;
constexpr int KeyUp = -72;
constexpr int KeyDown = -80;
constexpr int KeyLeft = -75;
constexpr int KeyRight = -77;
constexpr int KeyPgUp = -73;
constexpr int KeyPgDn = -81;
constexpr int KeyHome = -71;
constexpr int KeyEnd = -79;
constexpr int KeyIns = -82;
constexpr int KeyDel = -83;
constexpr int KeyShiftTab = -15;
constexpr int KeyF1 = -59;
constexpr int KeyF2 = -60;
constexpr int KeyF3 = -61;
constexpr int KeyF4 = -62;
constexpr int KeyF10 = -68;

// Glyphs of the console's 8-bit set that act as buttons when clicked.
constexpr int AcceptGlyph = 254;
constexpr int CloseGlyph = 249;

// A text setting counts as set when it sorts after "!" (empty and blank-led texts do not).
inline bool IsSetText(std::string_view s) {
  // The same as s > "!" in byte order, without a full comparison (it is asked very often).
  if (s.empty()) return false;
  const auto first = static_cast<unsigned char>(s[0]);
  return first != '!' ? first > '!' : s.size() > 1;
}
