/*
 * Holds the one current locale table that formatting reads, starting as English and replaced as a
 * whole by SetDateLocale.
 */
#include "report/shell/date_locale.h"

namespace {

DateLocale MakeEnglish() {
  DateLocale english;
  english.dayNames = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
  english.abbreviatedDayNames = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  english.monthNames = {"January", "February", "March",     "April",   "May",      "June",
                        "July",    "August",   "September", "October", "November", "December"};
  english.abbreviatedMonthNames = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                   "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  english.am = "AM";
  english.pm = "PM";
  english.shortDatePicture = "M/d/yyyy";
  english.longDatePicture = "dddd, MMMM dd, yyyy";
  english.timePicture = "h:mm:ss tt";
  return english;
}

// Built on first use, so it is ready even for a call made during static initialization.
DateLocale& CurrentLocale() {
  static DateLocale current = MakeEnglish();
  return current;
}

}  // namespace

// A table of its own, so SetDateLocale does not alter it.
const DateLocale& EnglishDateLocale() {
  static const DateLocale english = MakeEnglish();
  return english;
}

const DateLocale& GetDateLocale() {
  return CurrentLocale();
}

// Assigns in place: references from GetDateLocale stay valid and see the new names.
void SetDateLocale(const DateLocale& locale) {
  CurrentLocale() = locale;
}
