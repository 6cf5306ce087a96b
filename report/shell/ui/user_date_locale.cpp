/*
 * Starts from the English table and overwrites each entry that the system can supply for the
 * current user.
 */
#include "report/shell/ui/user_date_locale.h"

#include <windows.h>

namespace {

// The returned length includes the closing zero, so an empty text gives 1 and is stored, while a
// failure gives 0 and leaves the value alone.
void ReadInfo(LCTYPE type, std::string* value) {
  char text[128];
  if (GetLocaleInfoA(LOCALE_USER_DEFAULT, type, text, sizeof text) > 0) *value = text;
}

}  // namespace

DateLocale ReadUserDateLocale() {
  DateLocale locale = EnglishDateLocale();
  // The system counts weekdays from Monday; the table starts on Sunday.
  for (int day = 0; day < 7; ++day) {
    // Sunday, day 0, becomes 6 and Monday becomes 0. The offset works because the system's day
    // name constants are consecutive.
    int fromMonday = (day + 6) % 7;
    ReadInfo(LOCALE_SDAYNAME1 + fromMonday, &locale.dayNames[day]);
    ReadInfo(LOCALE_SABBREVDAYNAME1 + fromMonday, &locale.abbreviatedDayNames[day]);
  }
  for (int month = 0; month < 12; ++month) {
    ReadInfo(LOCALE_SMONTHNAME1 + month, &locale.monthNames[month]);
    ReadInfo(LOCALE_SABBREVMONTHNAME1 + month, &locale.abbreviatedMonthNames[month]);
  }
  ReadInfo(LOCALE_S1159, &locale.am);
  ReadInfo(LOCALE_S2359, &locale.pm);
  ReadInfo(LOCALE_SSHORTDATE, &locale.shortDatePicture);
  ReadInfo(LOCALE_SLONGDATE, &locale.longDatePicture);
  ReadInfo(LOCALE_STIMEFORMAT, &locale.timePicture);
  return locale;
}
