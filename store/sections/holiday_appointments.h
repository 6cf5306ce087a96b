// Holidays in the calendar: each is stored as an ordinary appointment whose all-day kind is
// its country's number (2 or more). When the selection of countries changes, one pass over the
// years of the holiday data removes the holidays of the countries no longer selected and adds
// the missing ones of the selected countries; the stored holidays themselves record which
// countries were applied, so a second pass with the same selection changes nothing.
#pragma once

#include <cstdint>
#include <functional>
#include <span>

#include "store/engine/dates.h"
#include "store/sections/appointment_day_list.h"
#include "store/sections/holiday_files.h"

namespace CalendarStore {

// Called after each day of a pass with (number of days, days done).
using HolidayProgress = std::function<void(int total, int done)>;

// Removes from the day (its first 499 records) the holidays of countries that are listed and
// not selected, with their links; their handheld ids go to the deleted-id log.
void RemoveHolidays(CalendarDayList& list, int dayIndex, std::span<const HolidayCountry> countries);
// 1 when the day holds an appointment of that all-day kind, else 0.
int HasHoliday(int dayIndex, std::int32_t country);
// Adds to the day the holidays of that day (holidays whose date is another day are passed
// over) of the selected countries that it does not hold yet.
void AddHolidays(CalendarDayList& list, int dayIndex, std::span<const HolidayCountry> countries,
                 std::span<const HolidayRecord> holidays);
// Both passes over every day from 1 January of the header's first year to 31 December of its
// last (cut to 1994..2035), the progress after each day, then a flush and, when there is a
// progress callback, a pause of half a second. Only the given countries and holidays are read.
// 1.
int ApplyHolidays(CalendarDayList& list, const HolidayProgress& progress,
                  const HolidayFileHeader& header, std::span<const HolidayCountry> countries,
                  std::span<const HolidayRecord> holidays);

}  // namespace CalendarStore
