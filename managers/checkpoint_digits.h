// The checkpoint digits the computer manager's fielding half passes on every call, kept as a
// number: four bits a digit under a leading 1, so passing one is a shift and an or, and the text
// is built only when somebody reads it (the error report, the tests).
#pragma once
#include <bit>
#include <cstdint>
#include <string>

class CheckpointDigits {
 public:
  // Room for 15 digits; the fielding half passes at most 12.
  static constexpr int32_t Capacity = 15;

  void Pass(char digit) { bits_ = bits_ << 4 | static_cast<uint64_t>(digit - '0'); }
  void Pass(char first, char second, char third) {
    bits_ = bits_ << 12 | static_cast<uint64_t>((first - '0') << 8 | (second - '0') << 4 | (third - '0'));
  }
  // The digits passed, oldest first.
  std::string Text() const {
    const int32_t count = (std::bit_width(bits_) - 1) / 4;
    std::string text(static_cast<size_t>(count), '0');
    for (int32_t k = 0; k < count; ++k)
      text[static_cast<size_t>(count - 1 - k)] = static_cast<char>('0' + (bits_ >> (4 * k) & 15));
    return text;
  }

  bool operator==(const CheckpointDigits&) const = default;

 private:
  uint64_t bits_ = 1;
};
