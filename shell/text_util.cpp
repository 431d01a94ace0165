// Small text helpers of the shell (see text_util.h).
#include "shell/text_util.h"

namespace shelltext {

std::string Mid(const std::string& s, int col, int len) {
  if (col < 1 || static_cast<size_t>(col) > s.size() || len == 0) return {};
  const size_t start = static_cast<size_t>(col - 1);
  return len < 0 ? s.substr(start) : s.substr(start, static_cast<size_t>(len));
}

std::string CutAtDot(const std::string& s) {
  const size_t dot = s.find('.');
  return dot == std::string::npos ? s : s.substr(0, dot);
}

std::string PadTo(const std::string& s, size_t n) {
  std::string out = s.substr(0, n);
  out.resize(n, ' ');
  return out;
}

// The leading number of the text (blanks before it skipped, a decimal part allowed), 0 when
// it starts with no number. Very long digit runs saturate instead of overflowing.
double LeadingNumber(const std::string& text) {
  size_t i = text.find_first_not_of(' ');
  if (i == std::string::npos) return 0.0;
  bool negative = false;
  if (text[i] == '-' || text[i] == '+') {
    negative = text[i] == '-';
    ++i;
  }
  double value = 0.0, scale = 0.0;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '.' && scale == 0.0) {
      scale = 1.0;
    } else if (c >= '0' && c <= '9') {
      if (scale == 0.0) {
        if (value < 1e12) value = value * 10.0 + (c - '0');
      } else {
        scale /= 10.0;
        value += (c - '0') * scale;
      }
    } else {
      break;
    }
  }
  return negative ? -value : value;
}

}  // namespace shelltext
