// The times a history entry holds: the day's 288 five-minute steps as "History Record" lists
// them ("00:00 am" to "11:55 am", "12:00 pm" to "12:55 pm", "01:00 pm" to "11:55 pm"), the
// clock's time rounded onto them and such a text read back.
#pragma once

#include <string>

constexpr int kHistoryTimeSteps = 288;

// An entry's time: hour of the 12-hour clock (0..11 before noon, 12 for the hour after noon,
// then 1..11), minute and half of day (1 AM, 2 PM), as the record stores them.
struct HistoryTime {
  int hour;
  int minute;
  int halfOfDay;
};

// Step 0 is 00:00 am, 144 12:00 pm, 287 11:55 pm.
HistoryTime HistoryTimeStep(int step);
// The text of a time as the list shows it ("02:05 pm").
std::string HistoryTimeText(const HistoryTime& time);
// The clock's time (hour 0..11, flag 1 before noon and 2 from noon) with the minutes rounded
// down to a multiple of five; the hour after noon becomes 12.
HistoryTime RoundClockToHistoryTime(int hour, int minute, int flag);
// Reads "HH:MM am" back: the number before ":" is the hour, the one after it the minute, and
// a word "am", "a" (any case) after them means AM, anything else PM.
HistoryTime ReadHistoryTimeText(const char* text);
