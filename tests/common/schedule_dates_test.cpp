// Schedule dates: the check of a typed date and the day number of a date.
#include <gtest/gtest.h>

#include "common/schedule_dates.h"

namespace {

TEST(ScheduleDates, IsValidDateChecksOnlyDigitsAndRanges) {
  struct Case {
    const char* date;
    bool valid;
  };
  const Case cases[] = {
      {"02/30/27", true},   // the day is not checked against the month
      {"13/01/27", false},  {"00/10/27", false}, {"04/00/27", false}, {"04/32/27", false},
      {"04-05-27", true},   // separators are not checked
      {"04/05", true},      // an empty year passes
      {"", false},  // the month must still lie in "01".."12"
      {"4/05/27", false},  {"04/05/2x", false}, {"12/31/99", true},
  };
  for (const Case& c : cases) EXPECT_EQ(IsValidDate(c.date), c.valid) << c.date;
}

TEST(ScheduleDates, DayOfYearCountsAYearOf365Days) {
  struct Case {
    const char* date;
    int32_t day;
  };
  const Case cases[] = {
      {"01/01/27", 1},  {"03/01/27", 60}, {"12/31/27", 365},
      {"02/29/28", 60},  // no leap day: February 29 falls on March 1's number
      {"03/01/28", 60},  {"04/05-27", 95}, // the separators do not matter
      {"13/01/27", 0},  {"xx/01/27", 0},  {"", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(DayOfYear(c.date), c.day) << c.date;
}

}  // namespace
