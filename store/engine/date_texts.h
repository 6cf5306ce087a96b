// Month and weekday names and the plain numeric date and time texts. These texts follow no
// regional setting: callers choose the order of the date's parts and the clock style.
#pragma once

#include <cstddef>

// Name buffers hold 10 bytes with the terminating NUL ("September", "Wednesday").
constexpr std::size_t kDateNameSize = 10;

// Copies the month's name ("January" for 1) and answers 1; a month outside 1..12 answers 0
// and leaves the buffer untouched.
int GetMonthName(int month, char* buffer);
// Copies the weekday's name ("Sunday" for 0) and answers 1; outside 0..6 answers 0.
int GetWeekdayName(int weekday, char* buffer);

// The three numbers with the separator between them, the first two zero-padded to two
// digits: 5, 3, 2004 and '.' give "05.03.2004". Cut to fit the buffer.
void FormatDate(int first, int second, int third, char* buffer, std::size_t size, char separator);
// "HH:MM" in 24-hour style (12 is added to the hour for flag 2); a buffer shorter than 7 bytes
// is left untouched.
void FormatTime24(int hour, int minute, int flag, char* buffer, std::size_t size);
// The hour as held and the minute, zero-padded, then " pm" for flag 2 or " am" otherwise:
// 9, 5, 1 give "09:05 am". Cut to fit the buffer.
void FormatTime12(int hour, int minute, int flag, char* buffer, std::size_t size);
