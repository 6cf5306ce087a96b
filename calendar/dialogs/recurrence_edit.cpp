/*
 * Turns the recurrence dialog's controls into a rule and a rule back into controls, working on
 * values only. ChoiceFromRule and BuildRecurrenceMasks use the same bit numbering in opposite
 * directions, so a change to one needs the same change in the other. Dates are checked through the
 * day index, where a negative result marks a date outside its range.
 */
#include "calendar/dialogs/recurrence_edit.h"

#include <cctype>

#include "store/engine/dates.h"
#include "store/sections/recurrence_dates.h"

namespace {

constexpr int kDaysInGridColumn = 5;
constexpr int kDaysInWeek = 7;

}  // namespace

// The result is a starting point that does not yet pass the checks: the empty day mask gives
// kNoWeekdayChosen, and equal first and last dates give kStartNotBeforeEnd.
RecurrenceRule NewRecurrenceRule(int day, int month, int year) {
  RecurrenceRule rule = kNoRecurrence;
  rule.kind = kRecurWeekly;
  rule.weekends = 1;
  rule.interval = 1;
  rule.firstDay = rule.lastDay = static_cast<std::uint8_t>(day);
  rule.firstMonth = rule.lastMonth = static_cast<std::uint8_t>(month);
  rule.firstYear = rule.lastYear = static_cast<std::int16_t>(year);
  rule.dayMask = 0;
  rule.lastWeekdayMask = 0;
  return rule;
}

int MaxRecurrenceInterval(int kind) {
  switch (kind) {
    case kRecurWeekly:
      return 52;
    case kRecurYearly:
      return 10;
    case kRecurMonthlyOnDates:
    case kRecurMonthlyOnWeekdays:
    case kRecurMonthlyOnDatesAndLastDay:
      return 12;
    default:
      return 255;
  }
}

int ReadRecurrenceInterval(int kind, const char* text) {
  int value = 0;
  if (text) {
    while (*text == ' ') ++text;
    for (; std::isdigit(static_cast<unsigned char>(*text)); ++text) {
      // Stops growing at six digits, so a long run of digits cannot overflow the int; such a value
      // is far above every maximum and is cut below anyway.
      if (value < 100000) value = value * 10 + (*text - '0');
    }
  }
  if (value < 1) return 1;
  int most = MaxRecurrenceInterval(kind);
  // A weekly "60" becomes 52, a yearly "12" becomes 10.
  return value > most ? most : value;
}

RecurrenceChoice ChoiceFromRule(const RecurrenceRule& rule) {
  RecurrenceChoice choice;
  for (int weekday = 1; weekday <= kDaysInWeek; ++weekday) {
    if (rule.kind == kRecurWeekly)
      choice.weekdays[weekday - 1] = TestMonthDayBit(rule.dayMask, weekday) != 0;
    if (rule.kind != kRecurMonthlyOnWeekdays) continue;
    // Weeks 1 to 4 share the day mask as bits 1 to 28: Tuesday (2) of week 2 is bit 7 + 2 = 9. The
    // last week has a mask of its own.
    for (int week = 1; week <= 4; ++week)
      choice.weeks[week - 1][weekday - 1] =
          TestMonthDayBit(rule.dayMask, (week - 1) * kDaysInWeek + weekday) != 0;
    choice.lastWeek[weekday - 1] = TestWeekdayBit(rule.lastWeekdayMask, weekday) != 0;
  }
  if (rule.kind == kRecurMonthlyOnDates || rule.kind == kRecurMonthlyOnDatesAndLastDay)
    for (int day = 1; day <= 31; ++day)
      choice.monthDays[day - 1] = TestMonthDayBit(rule.dayMask, day) != 0;
  return choice;
}

int BuildRecurrenceMasks(const RecurrenceChoice& choice, RecurrenceRule* rule) {
  // Built in locals and copied at the end, so an early return leaves the rule's masks as they
  // were.
  std::int32_t dayMask = 0;
  std::int16_t lastWeekMask = 0;
  switch (rule->kind) {
    case kRecurWeekly:
      for (int weekday = 1; weekday <= kDaysInWeek; ++weekday)
        if (choice.weekdays[weekday - 1]) SetMonthDayBit(&dayMask, weekday);
      if (dayMask == 0) return kNoWeekdayChosen;
      break;
    case kRecurMonthlyOnWeekdays:
      for (int weekday = 1; weekday <= kDaysInWeek; ++weekday) {
        for (int week = 1; week <= 4; ++week)
          if (choice.weeks[week - 1][weekday - 1])
            SetMonthDayBit(&dayMask, (week - 1) * kDaysInWeek + weekday);
        if (choice.lastWeek[weekday - 1]) SetWeekdayBit(&lastWeekMask, weekday);
      }
      if (dayMask == 0 && lastWeekMask == 0) return kNoWeekdayChosen;
      break;
    case kRecurMonthlyOnDates:
    case kRecurMonthlyOnDatesAndLastDay:
      for (int day = 1; day <= 31; ++day)
        if (choice.monthDays[day - 1]) SetMonthDayBit(&dayMask, day);
      // With the month's last day a rule may have no other date.
      if (dayMask == 0 && rule->kind == kRecurMonthlyOnDates) return kNoMonthDayChosen;
      break;
    default:
      break;
  }
  rule->dayMask = dayMask;
  rule->lastWeekdayMask = lastWeekMask;
  return kRecurrenceOk;
}

int CheckRecurrenceRange(const RecurrenceRule& rule) {
  int first = GetDayIndex(rule.firstYear, rule.firstMonth, rule.firstDay);
  int last = GetDayIndex(rule.lastYear, rule.lastMonth, rule.lastDay);
  // Both dates must be in the index, and equal dates are refused too.
  return first >= 0 && last >= 0 && first < last ? kRecurrenceOk : kStartNotBeforeEnd;
}

// Entries run down the columns: index 1 is row 1 of column 0, day 8, and index 5 is row 0 of
// column 1, day 2. Index 14 is day 31; index 19 would be 32 and is blank.
int DayGridDay(int index) {
  if (index < 0 || index >= kDayGridEntries) return 0;
  int column = index / kDaysInGridColumn;
  int row = index % kDaysInGridColumn;
  int day = row * kDaysInWeek + column + 1;
  return day <= 31 ? day : 0;
}

std::string DayGridText(int index) {
  int day = DayGridDay(index);
  if (day == 0) return " ";
  // Built in two steps: GCC 12 -O3 warns falsely (-Wrestrict) on a literal + string here.
  std::string text = day < 10 ? " " : "";
  text += std::to_string(day);
  return text;
}

// Walks one unit at a time on local copies, so the caller's end date is written only after the
// last step has succeeded. A count of 0 gives the start itself.
bool AdvanceRecurrenceEnd(int count, int unit, int startDay, int startMonth, int startYear,
                          int* endDay, int* endMonth, int* endYear) {
  int year = startYear, month = startMonth, day = startDay;
  // More steps than the indexed range has days cannot end inside it.
  if (GetDayIndex(year, month, day) < 0 || count < 0 || count > kDayIndexCount) return false;
  for (int i = 0; i < count; ++i) {
    int result;
    switch (unit) {
      case kUnitDays:
        result = NextDay(&year, &month, &day);
        break;
      case kUnitWeeks:
        result = NextWeek(&year, &month, &day);
        break;
      case kUnitMonths:
        result = NextMonth(&year, &month, &day);
        break;
      case kUnitYears:
        result = NextYear(&year, &month, &day);
        break;
      default:
        return false;
    }
    // Each step is checked, so the walk stops at the first date outside the index.
    if (result < 0 || GetDayIndex(year, month, day) < 0) return false;
  }
  *endDay = day;
  *endMonth = month;
  *endYear = year;
  return true;
}
