/*
 * Fills callers' buffers with names from two fixed tables and with numbers set by snprintf. The
 * name functions check their number before indexing a table and need a buffer of kDateNameSize
 * bytes, while the formatters are told the size and end the text within it.
 */
#include "store/engine/date_texts.h"

#include <cstdio>
#include <cstring>

#include "store/engine/time_slots.h"

namespace {

// The texts of the string table's month (2010..2021) and weekday (2022..2028) entries.
constexpr const char* kMonthNames[12] = {"January",   "February", "March",    "April",
                                         "May",       "June",     "July",     "August",
                                         "September", "October",  "November", "December"};
constexpr const char* kWeekdayNames[7] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                          "Thursday", "Friday", "Saturday"};

void CopyName(const char* name, char* buffer) {
  // strncpy pads a short name with NULs and the last byte is set apart, so all ten bytes are
  // written even for "May".
  std::strncpy(buffer, name, kDateNameSize - 1);
  buffer[kDateNameSize - 1] = '\0';
}

}  // namespace

int GetMonthName(int month, char* buffer) {
  if (month < 1 || month > 12) return 0;
  CopyName(kMonthNames[month - 1], buffer);
  return 1;
}

int GetWeekdayName(int weekday, char* buffer) {
  if (weekday < 0 || weekday > 6) return 0;
  CopyName(kWeekdayNames[weekday], buffer);
  return 1;
}

void FormatDate(int first, int second, int third, char* buffer, std::size_t size, char separator) {
  if (size == 0) return;
  std::snprintf(buffer, size, "%02d%c%02d%c%d", first, separator, second, separator, third);
}

void FormatTime24(int hour, int minute, int flag, char* buffer, std::size_t size) {
  if (size < 7) return;
  // Hour 3 with kPm prints as 15.
  std::snprintf(buffer, size, "%02d:%02d", flag == kPm ? hour + 12 : hour, minute);
}

void FormatTime12(int hour, int minute, int flag, char* buffer, std::size_t size) {
  if (size == 0) return;
  std::snprintf(buffer, size, "%02d:%02d %s", hour, minute, flag == kPm ? "pm" : "am");
}
