// Formatting of numbers and names: the number text of a value, picture masks, pads, the
// stored "Last, First" names and rating keys. Values arrive in single precision.
#include "toolkit/format.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <string_view>

#include "common/numeric.h"
#include "common/text.h"

// Turns single-precision values, whole numbers and stored names into the text that screens and
// reports print, and ratings into keys that sort as plain integers. NumberText is the base:
// FormatNum rounds with RoundTo, takes that text, fits its decimals to a picture mask and leaves
// the width to PadLeft. AppendFullName does the work for FullName, and RatingKey is the text of
// the number PackRatingKey builds. The functions keep no state between calls, so their order does
// not matter.
std::string NumberText(float value) {
  // Negative zero also equals 0.0f, so it prints as "0" and not "-0"; NaN shares that text.
  if (value == 0.0f || std::isnan(value)) return "0";
  char buf[48];
  std::snprintf(buf, sizeof buf, "%.7G", static_cast<double>(value));
  std::string s = buf;
  // No leading zero before the point: 0.25 shows as ".25", -0.25 as "-.25".
  if (s.rfind("0.", 0) == 0) s.erase(0, 1);
  else if (s.rfind("-0.", 0) == 0) s.erase(1, 1);
  return s;
}

std::string NumberText(int32_t value) { return std::to_string(value); }

// Adding 0.5 before the floor sends halves toward positive infinity: 0.125 to 2 decimals is
// floor(12.5 + 0.5) / 100 = 0.13, while -2.5 to 0 decimals gives -2.
float RoundTo(float x, int32_t n) {
  float scale = std::pow(10.0f, static_cast<float>(n));
  return std::floor(x * scale + 0.5f) / scale;
}

// The mask's length is the width of the result, and the characters after its point set the
// decimals: 0.5 under "#.##" becomes ".50" and is padded to " .50", under "0.00" it becomes
// "0.50".
std::string FormatNum(float value, const std::string& mask) {
  int32_t w = static_cast<int32_t>(mask.size());
  size_t point = mask.find('.');
  int32_t p = point == std::string::npos ? 0 : static_cast<int32_t>(point) + 1;
  int32_t d = 0;
  float x = value;
  std::string intMask;
  if (p > 0) {
    d = w - p;
    x = RoundTo(value, d);
    intMask = mask.substr(0, static_cast<size_t>(p - 1));
  }
  std::string s = NumberText(x);
  if (s == "0" && intMask == "#") s.clear();          // a zero prints as nothing before the point
  if (!s.empty() && s[0] == '.' && intMask == "0") s.insert(s.begin(), '0');
  if (d > 0) {
    size_t dot = s.find('.');
    // A whole value has no point in its text, so one is added before the zeros: 3 under "#.##"
    // goes from "3" to "3." to "3.00".
    if (dot == std::string::npos) {
      s += '.';
      dot = s.size() - 1;
    }
    std::string decimals = s.substr(dot + 1);
    if (static_cast<int32_t>(decimals.size()) > d) decimals.resize(static_cast<size_t>(d));
    decimals.append(static_cast<size_t>(d) - decimals.size(), '0');
    s = s.substr(0, dot + 1) + decimals;
  }
  return PadLeft(s, w);
}

std::string FormatLong(int32_t value, const std::string& mask) {
  return PadLeft(NumberText(value), static_cast<int32_t>(mask.size()));
}

std::string PadLeft(const std::string& text, int32_t n) {
  if (n <= 0) return {};
  size_t width = static_cast<size_t>(n);
  // Text that is too long keeps its left end, so the width holds in every case: "12345" in 3 gives
  // "123".
  if (text.size() >= width) return text.substr(0, width);
  return std::string(width - text.size(), ' ') + text;
}

std::string PadRight(const std::string& text, int32_t n) {
  if (n <= 0) return {};
  size_t width = static_cast<size_t>(n);
  if (text.size() >= width) return text.substr(0, width);
  return text + std::string(width - text.size(), ' ');
}

std::string PadZero(const std::string& text, int32_t n) {
  if (n <= 0) return {};
  size_t width = static_cast<size_t>(n);
  // Here the right end is kept, the low digits of a number: "12345" in 4 gives "2345", and "7"
  // gives "0007".
  if (text.size() >= width) return text.substr(text.size() - width);
  return std::string(width - text.size(), '0') + text;
}

namespace {

// Names are stored "Last, First"; a comma in the first character does not count.
size_t NameComma(const std::string& name) { return name.empty() ? std::string::npos : name.find(',', 1); }

}  // namespace

std::string FirstName(const std::string& name) {
  size_t comma = NameComma(name);
  if (comma == std::string::npos) return {};
  return Trim(name.substr(comma + 1));
}

std::string LastName(const std::string& name) {
  size_t comma = NameComma(name);
  if (comma == std::string::npos) return RTrim(name);
  return name.substr(0, comma);
}

std::string FullName(const std::string& name) {
  std::string full;
  AppendFullName(full, name);
  return full;
}

void AppendFullName(std::string& out, const std::string& name) {
  const size_t comma = NameComma(name);
  // The views point into name and save temporary strings. out must therefore be a different
  // string, since appending can move its buffer.
  const std::string_view whole = name;
  if (comma == std::string::npos) {
    out.append(RTrimmed(whole));
    return;
  }
  std::string_view first = RTrimmed(whole.substr(comma + 1));
  while (!first.empty() && first.front() == ' ') first.remove_prefix(1);
  out.append(first).append(" ").append(whole.substr(0, comma));
}

std::string RatingKey(float x) { return PackRatingKey(x).Text(); }

namespace {

// The first character lands in the top byte, so comparing two packed numbers compares their
// characters from left to right. The unsigned char casts keep a negative char from spreading into
// the other bytes.
constexpr uint32_t Pack(char c0, char c1, char c2, char c3) {
  return static_cast<uint32_t>(static_cast<unsigned char>(c0)) << 24 |
         static_cast<uint32_t>(static_cast<unsigned char>(c1)) << 16 |
         static_cast<uint32_t>(static_cast<unsigned char>(c2)) << 8 | static_cast<uint32_t>(static_cast<unsigned char>(c3));
}

// The two digits of 0..99, packed as a key's characters are.
constexpr std::array<uint16_t, 100> DigitPairs = [] {
  // Entry 47 holds 0x3437, the codes of '4' and '7'.
  std::array<uint16_t, 100> pairs{};
  for (int32_t k = 0; k < 100; ++k)
    pairs[k] = static_cast<uint16_t>(Pack(0, 0, static_cast<char>('0' + k / 10), static_cast<char>('0' + k % 10)));
  return pairs;
}();

char CharAt(uint32_t chars, int32_t k) { return static_cast<char>(chars >> (24 - 8 * k) & 0xFFu); }

}  // namespace

PackedRatingKey PackRatingKey(float x) {
  const float scaled = 1000.0f * x;
  // The upper bound keeps the rounded number at 9999 or less, so both table indexes stay within
  // 0..99. NaN fails these comparisons and goes the slower way, with negative and larger values.
  if (scaled >= 0.0f && scaled < 9999.5f) {
    // The usual rating: rounded half to even by hand (in this range the whole part and the
    // fraction are exact in single precision, so this is RoundHalfEven's result) and packed
    // straight from its four digits.
    int32_t n = static_cast<int32_t>(scaled);
    const float fraction = scaled - static_cast<float>(n);
    // 2.5 stays 2 and 3.5 becomes 4.
    if (fraction > 0.5f || (fraction == 0.5f && (n & 1) != 0)) ++n;
    // 1234 splits into 12 and 34, whose table entries join to the text "1234".
    const int32_t high = n / 100;
    return {static_cast<uint32_t>(DigitPairs[high]) << 16 | DigitPairs[n - 100 * high]};
  }
  // The pad guarantees the four characters indexed below: -0.05 gives "-50" and then "0-50".
  const std::string text = PadZero(NumberText(RoundHalfEven(scaled)), 4);
  return {Pack(text[0], text[1], text[2], text[3])};
}

std::string PackedRatingKey::Text() const {
  // The array has no closing null, so the length is passed along with it.
  const char text[4] = {CharAt(Chars, 0), CharAt(Chars, 1), CharAt(Chars, 2), CharAt(Chars, 3)};
  return std::string(text, 4);
}

float PackedRatingKey::Value() const {
  int32_t n = 0;
  for (int32_t k = 0; k < 4; ++k) {
    const char c = CharAt(Chars, k);
    // A key such as "-500" comes here and reads back as -0.5.
    if (c < '0' || c > '9') return static_cast<float>(std::stoi(Text())) / 1000.0f;
    n = n * 10 + (c - '0');
  }
  return static_cast<float>(n) / 1000.0f;
}
