// The dates of a recurring appointment: how a RecurrenceRule turns into the days of its
// occurrences, as pure functions over dates. The store (recurrence_series.h) stores one
// appointment on each of these days.
#pragma once

#include <cstdint>
#include <vector>

#include "store/engine/dates.h"
#include "store/sections/appointment_record.h"

// Mask bits: bit n is the value 1 shifted left by n - 1. The day mask takes n = 1..31, the
// weekday mask n = 1..8; other n test as 0 and set nothing.
std::int32_t TestMonthDayBit(std::int32_t mask, int n);
void SetMonthDayBit(std::int32_t* mask, int n);
std::int32_t TestWeekdayBit(std::int16_t mask, int n);
void SetWeekdayBit(std::int16_t* mask, int n);

// 1 Monday .. 7 Sunday; -1 for a date that does not exist.
int GetIsoWeekday(int year, int month, int day);
// The n-th (1..5) weekday (1 Monday .. 7 Sunday) of a month, or the last one for n = -1; the
// day of the month, or 0 when the month has none.
int FindWeekdayInMonth(int year, int month, int weekday, int n);
// The n-th (1..4) weekday of the month in *year/*month: 1 with *day set, or 0 (also for a
// month outside 1994..2035).
int FindNthWeekday(int n, int* year, int* month, int* day, int weekday);

// The days on which the rule's series has an occurrence, in the order they are stored, all
// within the rule's first and last day (both included). A rule whose last day is not after
// its first day, or whose days are not real dates of 1994..2035, has none. With weekends
// excluded no occurrence falls on a Saturday or Sunday (they are dropped, not moved).
std::vector<DateRecord> ExpandRecurrenceDates(const RecurrenceRule& rule);
