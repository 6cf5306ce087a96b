/*
 * Steps, compares and checks dates held as raw 16-bit fields that may be out of range. Stepping
 * and weekdays first carry the month into the year, then work on a linear count of days or months
 * and clamp it, so that Store can write the result back without losing bits. Compare and the
 * validity checks look at the fields as they stand.
 */
#include "report/shell/date_time.h"

#include <algorithm>

#include "platform/civil_date.h"
#include "platform/system.h"

namespace {

constexpr std::int64_t kLowestYear = 0;
constexpr std::int64_t kHighestYear = 65535;

// Year and month with a month outside 1 to 12 carried into the year; the stored month is read
// as a signed 16-bit number. Years are kept within 0 to 65535.
CivilDate CarryMonth(const SystemTimeFields& fields) {
  // Months counted from January of year 0. Month 13 of 2003 gives 2003 * 12 + 12 = 24048, which is
  // January 2004.
  std::int64_t months =
      static_cast<std::int64_t>(fields.year) * 12 + static_cast<std::int16_t>(fields.month) - 1;
  // Rounds down for negative counts too. Plain division would turn -1 into year 0 and month 0
  // instead of December of year -1, which the next test then raises to January of year 0.
  std::int64_t year = months >= 0 ? months / 12 : (months - 11) / 12;
  int month = static_cast<int>(months - year * 12) + 1;
  if (year < kLowestYear) return {kLowestYear, 1, fields.day};
  if (year > kHighestYear) return {kHighestYear, 12, fields.day};
  return {year, month, fields.day};
}

// The date brought into range: month carried, day 0 as 1, a day past the end as the last.
CivilDate InRange(const SystemTimeFields& fields) {
  CivilDate date = CarryMonth(fields);
  // The month must be carried first, because the last day depends on it: day 30 of month 14 of
  // 2003 becomes 29 February 2004.
  date.day = std::clamp(date.day, 1, DaysInMonth(static_cast<int>(date.year), date.month));
  return date;
}

// Leaves the time and the stored weekday alone, so after a step dayOfWeek may no longer match the
// date.
void Store(const CivilDate& date, SystemTimeFields* fields) {
  fields->year = static_cast<std::uint16_t>(date.year);
  fields->month = static_cast<std::uint16_t>(date.month);
  fields->day = static_cast<std::uint16_t>(date.day);
}

int CompareField(std::uint16_t a, std::uint16_t b) {
  return a < b ? -1 : (a > b ? 1 : 0);
}

}  // namespace

CDateTime& CDateTime::Assign(const CDateTime& other) {
  fields_ = other.fields_;
  return *this;
}

void CDateTime::SetToNow() {
  LocalDateTime now = GetLocalDateTime();
  fields_.year = static_cast<std::uint16_t>(now.year);
  fields_.month = static_cast<std::uint16_t>(now.month);
  fields_.dayOfWeek = static_cast<std::uint16_t>(now.weekday);
  fields_.day = static_cast<std::uint16_t>(now.day);
  fields_.hour = static_cast<std::uint16_t>(now.hour);
  fields_.minute = static_cast<std::uint16_t>(now.minute);
  fields_.second = static_cast<std::uint16_t>(now.second);
  fields_.millisecond = 0;  // the platform's clock gives whole seconds
}

void CDateTime::SetDate(int year, int month, int day) {
  if (year > 0) fields_.year = static_cast<std::uint16_t>(year);
  if (month > 0) fields_.month = static_cast<std::uint16_t>(month);
  if (day > 0) fields_.day = static_cast<std::uint16_t>(day);
}

CDateTime& CDateTime::SetTime(int hour, int minute, int second) {
  if (hour >= 0) fields_.hour = static_cast<std::uint16_t>(hour);
  if (minute >= 0) fields_.minute = static_cast<std::uint16_t>(minute);
  if (second >= 0) fields_.second = static_cast<std::uint16_t>(second);
  fields_.millisecond = 0;
  return *this;
}

void CDateTime::SetMonthStart() {
  // The carried day may be out of range; it is replaced before anything is stored.
  CivilDate date = CarryMonth(fields_);
  date.day = 1;
  Store(date, &fields_);
}

void CDateTime::AddDays(int n) {
  // A step of 0 leaves even out-of-range fields as they are; any other step stores a date in
  // range.
  if (n == 0) return;
  std::int64_t days = DaysFromCivil(InRange(fields_)) + n;
  // Clamping the day number keeps the resulting year within the 16-bit field.
  days =
      std::clamp(days, DaysFromCivil({kLowestYear, 1, 1}), DaysFromCivil({kHighestYear, 12, 31}));
  Store(CivilFromDays(days), &fields_);
}

void CDateTime::AddMonths(int n) {
  CivilDate date = CarryMonth(fields_);
  std::int64_t months = date.year * 12 + (date.month - 1) + n;
  // Clamped before the split, so that division and remainder work on a count that is not negative.
  // November 2003 plus 3 is 24046 + 3 = 24049, February 2004.
  months = std::clamp(months, kLowestYear * 12, kHighestYear * 12 + 11);
  date.year = months / 12;
  date.month = static_cast<int>(months % 12) + 1;
  // 31 January plus one month becomes 1 February, not the last day of February.
  if (date.day < 1 || date.day > DaysInMonth(static_cast<int>(date.year), date.month)) date.day = 1;
  Store(date, &fields_);
}

// The first differing field decides, from year down to millisecond. Nothing is carried, so month
// 13 of 2003 sorts before January 2004.
int CDateTime::Compare(const CDateTime& other) const {
  const SystemTimeFields& a = fields_;
  const SystemTimeFields& b = other.fields_;
  for (int result :
       {CompareField(a.year, b.year), CompareField(a.month, b.month), CompareField(a.day, b.day),
        CompareField(a.hour, b.hour), CompareField(a.minute, b.minute),
        CompareField(a.second, b.second), CompareField(a.millisecond, b.millisecond)}) {
    if (result != 0) return result;
  }
  return 0;
}

bool CDateTime::IsBetween(const CDateTime& low, const CDateTime& high, int lowInclusive,
                          int highInclusive) const {
  if (!lowInclusive && IsEqual(low)) return false;
  if (!highInclusive && IsEqual(high)) return false;
  // With low after high no value is inside.
  return !IsBefore(low) && !IsAfter(high);
}

int CDateTime::GetDayOfWeek() const {
  std::int64_t days = DaysFromCivil(InRange(fields_));
  // The second remainder lifts negative results: day -5 gives -1, then 6, a Saturday. Day 0 gives
  // 4, returned as 5 for Thursday.
  std::int64_t sundayBased = ((days + 4) % 7 + 7) % 7;  // 1 January 1970 was a Thursday
  return static_cast<int>(sundayBased) + 1;
}

std::int64_t CDateTime::DayNumber() const {
  return DaysFromCivil(InRange(fields_));
}

bool CDateTime::IsLeapYear() const {
  // The :: selects the free function; without it the name would find this method.
  return ::IsLeapYear(fields_.year);
}

bool CDateTime::HasValidDate() const {
  // Year 0 is not valid although stepping can reach it; FormatDate then gives empty text.
  return fields_.year >= 1 && fields_.day >= 1 &&
         fields_.day <= DaysInMonth(fields_.year, fields_.month);
}

bool CDateTime::HasValidTime() const {
  return fields_.hour < 24 && fields_.minute < 60 && fields_.second < 60 &&
         fields_.millisecond < 1000;
}
