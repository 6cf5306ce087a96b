/*
 * Turns a recurrence rule into a list of days by stepping through the calendar and offering
 * candidate days to one shared collector. The entry function checks the series' bounds first, so
 * each expander starts from a real date. The collector drops days before the start and excluded
 * weekends, and reports when a day lies past the end; expanders stop on that, at the last year, or
 * when the calendar can step no further. Limits are compared as day indexes, not as dates.
 */
#include "store/sections/recurrence_dates.h"

namespace {

constexpr int kSaturday = 6;
constexpr int kSunday = 7;

// Collects the candidates of an expansion and keeps those inside the series.
class Candidates {
 public:
  // Only the value 1 admits weekends; any other value excludes them.
  Candidates(const RecurrenceRule& rule, int start, int end)
      : start_(start), end_(end), weekends_(rule.weekends == 1) {}
  // False once the date lies past the series' last day (the expansion ends there).
  bool Offer(int year, int month, int day) {
    int index = GetDayIndex(year, month, day);
    // A date without an index ends the expansion as well. A day before the start or on an excluded
    // weekend still answers true, because later candidates may qualify.
    if (index < 0 || index > end_) return false;
    int weekday = GetIsoWeekday(year, month, day);
    if (index >= start_ && (weekends_ || (weekday != kSaturday && weekday != kSunday)))
      dates_.push_back(DateRecord{day, month, year});
    return true;
  }
  // False for a date without an index, since -1 is not above the end.
  bool PastEnd(int year, int month, int day) const { return GetDayIndex(year, month, day) > end_; }
  bool Weekends() const { return weekends_; }
  std::vector<DateRecord> Take() { return std::move(dates_); }

 private:
  int start_;
  int end_;
  bool weekends_;
  std::vector<DateRecord> dates_;
};

// Dropped weekend days still count towards the interval: every 3 days from 30 January offers 30
// January, 2 February and 5 February, whatever weekdays they are.
void ExpandDaily(const DateRecord& first, int interval, Candidates* out) {
  int year = first.year, month = first.month, day = first.day;
  while (out->Offer(year, month, day)) {
    for (int i = 0; i < interval; ++i)
      if (NextDay(&year, &month, &day) < 0) return;
  }
}

void ExpandWeekly(const DateRecord& first, const RecurrenceRule& rule, int interval,
                  Candidates* out) {
  int year = first.year, month = first.month, day = first.day;
  // Weeks are counted from the Monday of the first day's week. With interval 2, a Wednesday start
  // and Monday and Wednesday set, that week's Monday is dropped as too early, Wednesday is kept,
  // and the next Monday comes two weeks after the dropped one.
  while (GetIsoWeekday(year, month, day) != 1)
    if (PrevDay(&year, &month, &day) < 0) return;  // no Monday before 1 January 1994
  for (;;) {
    // The week is walked on copies so that the outer date stays on its Monday for the jump of
    // interval * 7 days.
    int y = year, m = month, d = day;
    for (int weekday = 1; weekday <= 7; ++weekday) {
      if (TestMonthDayBit(rule.dayMask, weekday) && !out->Offer(y, m, d)) return;
      if (weekday < 7 && NextDay(&y, &m, &d) < 0) return;
    }
    for (int i = 0; i < interval * 7; ++i)
      if (NextDay(&year, &month, &day) < 0) return;
  }
}

// Moves to day 1 of the month interval months on; false past December 2035.
bool StepMonths(int* year, int* month, int interval) {
  int day = 1;
  for (int i = 0; i < interval; ++i)
    if (NextMonth(year, month, &day) < 0) return false;
  return true;
}

void ExpandMonthlyOnDates(const DateRecord& first, const RecurrenceRule& rule, int interval,
                          Candidates* out) {
  int year = first.year, month = first.month;
  do {
    int length = GetDaysInMonth(year, month);
    for (int day = 1; day <= length; ++day) {
      // Joined with the mask test, so a last day whose own bit is also set is offered once. A set
      // bit 31 is passed over in shorter months, not moved to their end.
      bool lastDay = rule.kind == kRecurMonthlyOnDatesAndLastDay && day == length;
      if ((TestMonthDayBit(rule.dayMask, day) || lastDay) && !out->Offer(year, month, day)) return;
    }
  } while (StepMonths(&year, &month, interval));
}

void ExpandMonthlyOnWeekdays(const DateRecord& first, const RecurrenceRule& rule, int interval,
                             Candidates* out) {
  int year = first.year, month = first.month;
  do {
    // The end is checked once per month because the days within a month are not offered in date
    // order: the last weekdays come before the numbered ones. A refused day therefore must not
    // stop the loop.
    if (out->PastEnd(year, month, 1)) return;
    for (int weekday = 1; weekday <= 7; ++weekday) {
      if (!TestWeekdayBit(rule.lastWeekdayMask, weekday)) continue;
      if ((weekday == kSaturday || weekday == kSunday) && !out->Weekends()) continue;
      out->Offer(year, month, FindWeekdayInMonth(year, month, weekday, -1));
    }
    int length = GetDaysInMonth(year, month);
    for (int bit = 1; bit <= length; ++bit) {
      if (!TestMonthDayBit(rule.dayMask, bit)) continue;
      // The day mask here packs week and weekday, seven bits to a week: bit 17 gives week 16 / 7 +
      // 1 = 3 and weekday 16 % 7 + 1 = 3, the third Wednesday. Bits above 28 would be week 5 and
      // are skipped.
      int week = (bit - 1) / 7 + 1, weekday = (bit - 1) % 7 + 1;
      if (week > 4 || ((weekday == kSaturday || weekday == kSunday) && !out->Weekends())) continue;
      int y = year, m = month, d = 0;
      if (FindNthWeekday(week, &y, &m, &d, weekday)) out->Offer(y, m, d);
    }
  } while (StepMonths(&year, &month, interval));
}

// Validity is tested before the offer, as a missing date would otherwise end the series. From 29
// February 2004 with interval 3, the next occurrence is in 2016.
void ExpandYearly(const DateRecord& first, int lastYear, int interval, Candidates* out) {
  // 29 February recurs in the leap years only; other years are passed over.
  for (int year = first.year; year <= lastYear; year += interval)
    if (IsValidDate(first.day, first.month, year) && !out->Offer(year, first.month, first.day))
      return;
}

}  // namespace

// Answers the bit itself, not 1: n = 5 gives 16 when set. Test the result against zero.
std::int32_t TestMonthDayBit(std::int32_t mask, int n) {
  if (n < 1 || n > 31) return 0;
  return mask & static_cast<std::int32_t>(1u << (n - 1));
}

void SetMonthDayBit(std::int32_t* mask, int n) {
  if (n >= 1 && n <= 31) *mask |= static_cast<std::int32_t>(1u << (n - 1));
}

std::int32_t TestWeekdayBit(std::int16_t mask, int n) {
  if (n < 1 || n > 8) return 0;
  return mask & (1 << (n - 1));
}

void SetWeekdayBit(std::int16_t* mask, int n) {
  if (n >= 1 && n <= 8) *mask = static_cast<std::int16_t>(*mask | (1 << (n - 1)));
}

int GetIsoWeekday(int year, int month, int day) {
  int weekday = GetWeekday(year, month, day, nullptr);
  if (weekday < 0) return -1;
  // GetWeekday counts Sunday as 0; moving it to 7 puts it after Saturday.
  return weekday == 0 ? 7 : weekday;
}

int FindWeekdayInMonth(int year, int month, int weekday, int n) {
  int length = GetDaysInMonth(year, month);
  if (length < 0 || weekday < 1 || weekday > 7) return 0;
  if (n == -1) {
    // The last seven days of a month hold each weekday once, so the search need not go further
    // back.
    for (int day = length; day > length - 7; --day)
      if (GetIsoWeekday(year, month, day) == weekday) return day;
    return 0;
  }
  // In a month starting on Thursday (4), the second Tuesday (2) is 1 + (2 - 4 + 7) % 7 + 7 = 13.
  // Adding 7 keeps the remainder from going negative.
  int day = 1 + (weekday - GetIsoWeekday(year, month, 1) + 7) % 7 + 7 * (n - 1);
  return n >= 1 && day <= length ? day : 0;
}

int FindNthWeekday(int n, int* year, int* month, int* day, int weekday) {
  // On a 0 answer *day keeps its old value.
  if (n < 1 || n > 4 || GetDayIndex(*year, *month, 1) < 0) return 0;
  int found = FindWeekdayInMonth(*year, *month, weekday, n);
  if (found == 0) return 0;
  *day = found;
  return 1;
}

std::vector<DateRecord> ExpandRecurrenceDates(const RecurrenceRule& rule) {
  DateRecord first{rule.firstDay, rule.firstMonth, rule.firstYear};
  DateRecord last{rule.lastDay, rule.lastMonth, rule.lastYear};
  int start = GetDateDayIndex(first);
  int end = GetDateDayIndex(last);
  // An unreal last day has a negative index and so fails the second test.
  if (start < 0 || end <= start) return {};
  // An interval of 0 counts as 1; otherwise the daily walk would offer the same day forever.
  int interval = rule.interval == 0 ? 1 : rule.interval;
  Candidates out(rule, start, end);
  switch (rule.kind) {
    case kRecurDaily:
      ExpandDaily(first, interval, &out);
      break;
    case kRecurWeekly:
      ExpandWeekly(first, rule, interval, &out);
      break;
    case kRecurMonthlyOnDates:
    case kRecurMonthlyOnDatesAndLastDay:
      ExpandMonthlyOnDates(first, rule, interval, &out);
      break;
    case kRecurMonthlyOnWeekdays:
      ExpandMonthlyOnWeekdays(first, rule, interval, &out);
      break;
    case kRecurYearly:
      ExpandYearly(first, last.year, interval, &out);
      break;
    default:
      break;
  }
  return out.Take();
}
