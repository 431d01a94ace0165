#include "common/schedule_dates.h"

namespace {

constexpr std::array<int32_t, 11> MonthLength = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30};

std::array<int32_t, 13> BuildMonthDays() {
  std::array<int32_t, 13> days{};
  days[1] = 0;
  for (size_t m = 2; m <= 12; ++m) days[m] = days[m - 1] + MonthLength[m - 2];
  return days;
}

// Characters [from, from + 2) of the text, or the part of them the text holds.
std::string Part(const std::string& text, size_t from) {
  return from < text.size() ? text.substr(from, 2) : std::string();
}

bool AllDigits(const std::string& text) {
  for (char c : text)
    if (c < '0' || c > '9') return false;
  return true;
}

// The number value of the text: blanks before it skipped, its leading digits; 0 without any.
int32_t NumberValue(const std::string& text) {
  size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  int32_t value = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) value = value * 10 + (text[i] - '0');
  return value;
}

}  // namespace

const std::array<int32_t, 13> MonthDays = BuildMonthDays();

bool IsValidDate(const std::string& date) {
  const std::string month = Part(date, 0), day = Part(date, 3), year = Part(date, 6);
  if (!AllDigits(month) || !AllDigits(day) || !AllDigits(year)) return false;
  return month >= "01" && month <= "12" && day >= "01" && day <= "31";
}

int32_t DayOfYear(const std::string& date) {
  const int32_t month = NumberValue(Part(date, 0));
  if (month < 1 || month > 12) return 0;
  return NumberValue(Part(date, 3)) + MonthDays[static_cast<size_t>(month)];
}
