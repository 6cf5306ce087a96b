/*
 * Checks the report's own date and time formatting against Windows. The test installs the user's
 * locale with SetDateLocale, then formats the same values through CDateTime and through
 * GetDateFormatA or GetTimeFormatA, with the same pictures, and expects equal texts. The installed
 * locale is shared state, so the test ends by putting the English one back.
 */
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "report/shell/date_time.h"
#include "report/shell/ui/user_date_locale.h"

namespace {

std::string SystemDate(const CDateTime& value, const std::string& picture) {
  SYSTEMTIME time = {};
  time.wYear = static_cast<WORD>(value.Year());
  time.wMonth = static_cast<WORD>(value.Month());
  time.wDay = static_cast<WORD>(value.Day());
  // Zeroed, so a failed call yields an empty text.
  char text[200] = {};
  GetDateFormatA(LOCALE_USER_DEFAULT, 0, &time, picture.c_str(), text, sizeof text);
  return text;
}

std::string SystemTime(const CDateTime& value, const std::string& picture) {
  SYSTEMTIME time = {};
  time.wYear = 2003;
  time.wMonth = 12;
  time.wDay = 5;
  time.wHour = static_cast<WORD>(value.Hour());
  time.wMinute = static_cast<WORD>(value.Minute());
  char text[200] = {};
  GetTimeFormatA(LOCALE_USER_DEFAULT, 0, &time, picture.c_str(), text, sizeof text);
  return text;
}

// The user's names and pictures format as the system formats them.
TEST(UserDateLocale, FormatsAsTheSystemDoes) {
  DateLocale user = ReadUserDateLocale();
  SetDateLocale(user);
  for (int month = 1; month <= 12; ++month) {
    CDateTime value;
    value.SetDate(2003, month, month + 10);  // every weekday and month
    for (const std::string& picture : {std::string("dddd ddd MMMM MMM d dd M MM yy yyyy"),
                                       user.shortDatePicture, user.longDatePicture}) {
      EXPECT_EQ(value.FormatDate(picture.c_str()), SystemDate(value, picture)) << picture;
    }
  }
  // Midnight and noon both print as 12 under "hh", 9 needs its leading zero, and 21 becomes 09
  // with the afternoon mark.
  for (int hour : {0, 9, 12, 21}) {
    CDateTime value;
    value.SetTime(hour, 5, 0);
    EXPECT_EQ(value.FormatTime("hh:mm tt"), SystemTime(value, "hh:mm tt")) << hour;
    EXPECT_EQ(value.FormatLocaleTime(), SystemTime(value, user.timePicture)) << hour;
  }
  SetDateLocale(EnglishDateLocale());
}

}  // namespace
