// What the recurrence dialog computes on the rule bytes of an appointment record: the rule a new
// recurrence starts from, the "Every" interval held to its kind (and to its one byte), the
// masks built from the weekday boxes, week lists and day grid, the end date of "For N units",
// and the checks of OK.
#pragma once

#include <cstdint>
#include <string>

#include "store/sections/appointment_record.h"

// Units of "For": the entries of its list, in order.
enum RecurrenceUnit { kUnitDays = 0, kUnitWeeks = 1, kUnitMonths = 2, kUnitYears = 3 };

// The answers of the OK checks (message numbers of the string table).
constexpr int kRecurrenceOk = 0;
constexpr int kStartNotBeforeEnd = 1077;  // "Starting date should be an earlier date ..."
constexpr int kNoWeekdayChosen = 2423;    // "Please select at least one of the week days."
constexpr int kNoMonthDayChosen = 2424;   // "Please select at least one day of the month."

// A new rule on a date: weekly, weekends included, every 1, from and to that date, no days.
RecurrenceRule NewRecurrenceRule(int day, int month, int year);

// The largest "Every" of a kind: 52 weeks, 12 months, 10 years, and 255 days (the field is one
// byte, so the 366 days a year would allow cannot be held).
int MaxRecurrenceInterval(int kind);
// The interval typed: its leading number, below 1 (or none: letters, empty) gives 1, above the
// kind's largest gives that.
int ReadRecurrenceInterval(int kind, const char* text);

// The controls' choices, Monday first (index 0) to Sunday (6).
struct RecurrenceChoice {
  bool weekdays[7] = {};    // weekly: the weekday boxes
  bool weeks[4][7] = {};    // monthly on weekdays: the lists of the 1st to 4th week
  bool lastWeek[7] = {};    // and the list of the last week
  bool monthDays[31] = {};  // monthly on dates: days 1 to 31 of the grid
};
// The choices the rule's masks stand for (those of its kind; the rest stay false).
RecurrenceChoice ChoiceFromRule(const RecurrenceRule& rule);
// Builds the rule's two masks from the choices, from 0 (daily and yearly leave both 0).
// kRecurrenceOk, or the message when a weekly or weekday rule has no day, or a monthly rule on
// dates (kind 3) has no date; the masks are then left alone.
int BuildRecurrenceMasks(const RecurrenceChoice& choice, RecurrenceRule* rule);
// kStartNotBeforeEnd unless the rule's first day comes before its last day.
int CheckRecurrenceRange(const RecurrenceRule& rule);

// The month grid of the day list: 35 entries in column order, so that five rows of seven
// columns read 1..7 across the top. The day of an entry (0 for a blank) and its text
// (" 5", "12", " ").
constexpr int kDayGridEntries = 35;
int DayGridDay(int index);
std::string DayGridText(int index);

// The end of "For count units" from the start; false (the end left alone) when a step fails
// (past 2035, or a day the target month lacks).
bool AdvanceRecurrenceEnd(int count, int unit, int startDay, int startMonth, int startYear,
                          int* endDay, int* endMonth, int* endYear);
