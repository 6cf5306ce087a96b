// The report program's one date-and-time value: the eight 16-bit fields of the system-time
// record, parsed from the print data's fixed pictures, compared, stepped by days and months
// and formatted with date and time pictures. Nothing validates the fields: a damaged file's
// month 13 stays 13. Stepping and weekdays are nevertheless safe for any field values: they
// first bring the date into range (a month outside 1 to 12 carries into the year, a day of 0
// becomes 1, a day past the month's end its last day) and compute with day numbers, and years
// stay within 0 to 65535.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/civil_date.h"  // the leap years and month lengths of these dates

#pragma pack(push, 1)
struct SystemTimeFields {
  std::uint16_t year;
  std::uint16_t month;      // 1 to 12 in a valid date
  std::uint16_t dayOfWeek;  // carried, never maintained
  std::uint16_t day;
  std::uint16_t hour;
  std::uint16_t minute;
  std::uint16_t second;
  std::uint16_t millisecond;
};
#pragma pack(pop)
static_assert(sizeof(SystemTimeFields) == 16);
static_assert(offsetof(SystemTimeFields, dayOfWeek) == 4);
static_assert(offsetof(SystemTimeFields, day) == 6);
static_assert(offsetof(SystemTimeFields, millisecond) == 14);

// Formatted texts live in one buffer shared by every value: at most this many characters and
// the terminator. A longer result is given as empty text.
constexpr std::size_t kDateTextBufferSize = 180;
constexpr std::size_t kDateTextMaxLength = kDateTextBufferSize - 2;

// The pictures the print data is written in.
constexpr const char kPrintDatePicture[] = "M/d/yyyy";
constexpr const char kPrintTimePicture[] = "h:mt";

class CDateTime {
 public:
  CDateTime() = default;  // all fields 0: no valid date
  CDateTime(const CDateTime&) = default;
  CDateTime& operator=(const CDateTime&) = default;
  virtual ~CDateTime() = default;

  CDateTime& Assign(const CDateTime& other);
  SystemTimeFields& Fields() { return fields_; }
  const SystemTimeFields& Fields() const { return fields_; }
  int Year() const { return fields_.year; }
  int Month() const { return fields_.month; }
  int Day() const { return fields_.day; }
  int Hour() const { return fields_.hour; }
  int Minute() const { return fields_.minute; }
  int Second() const { return fields_.second; }
  int Millisecond() const { return fields_.millisecond; }

  void SetToNow();
  // Each field replaced only when its argument is greater than 0 (the low 16 bits are kept).
  void SetDate(int year, int month, int day);
  // Each field replaced only when its argument is 0 or more; the milliseconds become 0.
  CDateTime& SetTime(int hour, int minute, int second);
  // The first day of the month, a month outside 1 to 12 carried into the year (the stored
  // month read as a signed 16-bit number, so 65535 is month -1: November of the year before).
  void SetMonthStart();
  void AddDays(int n);
  // n months forward or back; a day past the resulting month's end becomes 1.
  void AddMonths(int n);

  // -1, 0 or 1 by year, month, day, hour, minute, second and millisecond (not the weekday).
  int Compare(const CDateTime& other) const;
  bool IsEqual(const CDateTime& other) const { return Compare(other) == 0; }
  bool IsBefore(const CDateTime& other) const { return Compare(other) < 0; }
  bool IsAfter(const CDateTime& other) const { return Compare(other) > 0; }
  // Inside unless before low, after high, or equal to a bound that is not inclusive.
  bool IsBetween(const CDateTime& low, const CDateTime& high, int lowInclusive,
                 int highInclusive) const;
  // 1 = Sunday to 7 = Saturday, in the Gregorian calendar extended backwards.
  int GetDayOfWeek() const;
  // Days since 1 January 1970 of the date brought into range as AddDays does: the same count
  // that stepping one day at a time would reach, without the steps.
  std::int64_t DayNumber() const;
  bool IsLeapYear() const;
  // Whether the date fields, and the time fields, name a real date or time.
  bool HasValidDate() const;
  bool HasValidTime() const;

  // 0 when parsed, 1 when failed. A failed date parse leaves the value unchanged; a time
  // parse first sets the time to 00:00:00.000, which stays when it fails.
  int ParseDate(const char* text);
  int ParseTime(const char* text);

  // Texts in the shared buffer: the next formatting call overwrites them.
  const char* FormatDate(const char* picture) const;
  const char* FormatTime(const char* picture) const;
  const char* FormatShortDate() const;
  const char* FormatLongDate() const;
  const char* FormatLocaleDate(int longFormat) const;
  const char* FormatLocaleTime() const;

 private:
  SystemTimeFields fields_{};
};
