// Formatting of numbers and names for every screen and report: picture masks, right-justified
// whole numbers, fixed-width pads, the stored "Last, First" names and sortable rating keys.
// Rates arrive in single precision, as the game computes them.
#pragma once
#include <cstdint>
#include <string>

// The number text of a value: up to seven significant digits, "-" for negatives, no leading
// zero before the point (".25"), no trailing zeros, no point for whole values.
std::string NumberText(float value);
std::string NumberText(int32_t value);

std::string FormatNum(float value, const std::string& mask);
std::string FormatLong(int32_t value, const std::string& mask);
// x rounded to n decimals, halves upward.
float RoundTo(float x, int32_t n);
std::string PadLeft(const std::string& text, int32_t n);
std::string PadRight(const std::string& text, int32_t n);
std::string PadZero(const std::string& text, int32_t n);
std::string FirstName(const std::string& name);
std::string LastName(const std::string& name);
std::string FullName(const std::string& name);
// The same added to the end of a text, in the room it already has.
void AppendFullName(std::string& out, const std::string& name);
// 1000 x x rounded half to even, 4 characters with leading zeros.
std::string RatingKey(float x);

// A rating key held as one number: the four characters of RatingKey packed first to last, so
// that two keys compare exactly as their texts do and sorting needs no text at all.
struct PackedRatingKey {
  uint32_t Chars = 0x30303030u;  // "0000"

  // The key's text, as RatingKey gives it.
  std::string Text() const;
  // The key read back as a number (its four digits, or the leading number of its text when it
  // is not four digits), divided by 1000.
  float Value() const;
  auto operator<=>(const PackedRatingKey&) const = default;
};
PackedRatingKey PackRatingKey(float x);
