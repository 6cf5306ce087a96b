// The working day's time lists of the item dialogs and the one set of time conversions that
// every dialog uses. A time is hour 0..12, minute and an AM/PM flag (1 AM, 2 PM). Noon has two
// spellings with the same slot 144, hour 12 with AM (stepping's form) and hour 0 with PM (the
// clock's form); what the dialogs read back is always the PM form.
#pragma once

#include <string>
#include <vector>

#include "store/engine/calendar_options.h"
#include "store/sections/appointment_record.h"

constexpr int kMinutesPerDay = 24 * 60;

// A time list never holds more entries than this.
constexpr int kWorkingTimeListCapacity = 500;

// Minutes since midnight (0..1440), or -1 for a time that names no slot.
int MinutesOfDay(const ClockTime& time);
// The time at minutes since midnight (0..1440), in the PM form for noon and after.
ClockTime ClockTimeAt(int minutes);

// The working day's hours as 24-hour values (a PM hour gains 12).
int WorkingDayStartHour(const CalendarOptions& options);
int WorkingDayEndHour(const CalendarOptions& options);

// The 12-hour list text of a time: two-digit hour, colon, two-digit minute, " am" before noon
// and " pm" from noon ("08:00 am", "12:30 pm", "01:05 pm"). Both spellings of noon give
// "12:00 pm". A time that names no slot gives an empty text.
std::string TimeListText(const ClockTime& time);
// The entries of a working-day time list: from the start hour's :00 in 5-minute steps up to
// and including the end hour's :00. Empty when the end is not after the start.
std::vector<std::string> WorkingTimeListEntries(const CalendarOptions& options);
// Reads a list text back: the hour before the colon, the minute after it up to the first
// blank, then "am" in any case (or "a"/"A") for AM and anything else for PM; a PM hour above 11
// loses 12, so "12:30 pm" gives hour 0 with PM. False when the text holds no "h:m".
bool ParseTimeListText(const char* text, ClockTime* time);
// A 24-hour "hh:mm" text (as the time-clash list holds): hours above 11 are PM less 12.
bool ParseTime24Text(const char* text, ClockTime* time);

// The percentage typed into a field: its digits only (at most 255 of the first 200
// characters) read as a number and held to 0..100; "5a0%" gives 50, "" gives 0.
int ParsePercentText(const char* text);
// The value held to 0..100, with a percent sign: "40%".
std::string PercentText(int value);
