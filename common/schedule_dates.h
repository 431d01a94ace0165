// Schedule dates: texts "MM/DD/YY". IsValidDate checks a typed date; DayOfYear turns a date into
// its day number in a year of 365 days, for the rest-day rules and the schedule replay.
#pragma once
#include <array>
#include <cstdint>
#include <string>

// Days of the months before month m (1..12) in a year of 365 days; entry 0 is 0.
extern const std::array<int32_t, 13> MonthDays;

// True when the month (characters 1-2), day (4-5) and year (7-8) parts hold only digits (an
// empty or missing part passes), the month lies in "01".."12" and the day in "01".."31" as
// texts. The separators are not checked, nor the day against the month's length.
bool IsValidDate(const std::string& date);

// The day number of "MM/DD/YY": the day plus the days of the months before. The year is ignored,
// so February 29 counts as March 1 (60). A month outside 1..12 gives 0.
int32_t DayOfYear(const std::string& date);
