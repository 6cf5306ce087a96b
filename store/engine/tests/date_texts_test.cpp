/*
 * Checks the names and the date and time texts written into caller buffers, including refused
 * numbers and buffers that are too small.
 */
#include "store/engine/date_texts.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

TEST(DateTexts, MonthAndWeekdayNames) {
  char name[kDateNameSize];
  EXPECT_EQ(GetMonthName(1, name), 1);
  EXPECT_STREQ(name, "January");
  EXPECT_EQ(GetMonthName(9, name), 1);
  EXPECT_STREQ(name, "September");
  EXPECT_EQ(GetWeekdayName(3, name), 1);
  EXPECT_STREQ(name, "Wednesday");
  // A known text shows that refused numbers leave the buffer alone. Months run from 1 to 12, while
  // weekday 3 is Wednesday and 7 is already out of range.
  std::strcpy(name, "keep");
  EXPECT_EQ(GetMonthName(13, name), 0);
  EXPECT_EQ(GetMonthName(0, name), 0);
  EXPECT_EQ(GetWeekdayName(7, name), 0);
  EXPECT_STREQ(name, "keep");
}

TEST(DateTexts, NumericDate) {
  char text[16];
  FormatDate(5, 3, 2004, text, sizeof text, '.');
  EXPECT_STREQ(text, "05.03.2004");
  FormatDate(12, 31, 1999, text, sizeof text, '/');
  EXPECT_STREQ(text, "12/31/1999");
  // Six bytes hold five characters and the terminator.
  FormatDate(5, 3, 2004, text, 6, '.');
  EXPECT_STREQ(text, "05.03") << "cut to the buffer";
}

TEST(DateTexts, Times) {
  char text[16];
  // The third argument is 1 for am and 2 for pm. Pm adds 12 to the hour, so 0:30 becomes 12:30 and
  // 11:55 becomes 23:55.
  FormatTime24(9, 5, 1, text, sizeof text);
  EXPECT_STREQ(text, "09:05");
  FormatTime24(0, 30, 2, text, sizeof text);
  EXPECT_STREQ(text, "12:30");
  FormatTime24(11, 55, 2, text, sizeof text);
  EXPECT_STREQ(text, "23:55");
  std::strcpy(text, "keep");
  FormatTime24(9, 5, 1, text, 6);
  EXPECT_STREQ(text, "keep") << "a short buffer is left alone";

  FormatTime12(9, 5, 1, text, sizeof text);
  EXPECT_STREQ(text, "09:05 am");
  FormatTime12(0, 30, 2, text, sizeof text);
  EXPECT_STREQ(text, "00:30 pm") << "the hour as held";
  FormatTime12(12, 0, 1, text, sizeof text);
  EXPECT_STREQ(text, "12:00 am");
}

}  // namespace
