// The program's date-choosing dialog "Mini Calendar": one month at a time, one click picks a
// day and closes it.
#pragma once

#include <windows.h>

// Runs the picker over the owner, starting at the caller's date. On a choice writes the day,
// month, year and (when weekdayName is given, 10 bytes) the weekday's name back and answers 1;
// cancelled, answers -1 and leaves them alone. With x and y both non-zero the dialog opens with
// its top-left corner at that screen point, moved back onto the desktop where it sticks out.
int PickDate(HWND owner, int* year, int* month, int* day, char* weekdayName, int x, int y);

// The look of the picker's title: the program's shaded box with black text, or the quick-entry
// tools' yellow band (light yellow, its upper third yellow) with the month in blue bold.
enum class DatePickerTitle { kShaded, kYellowBand };
void SetDatePickerTitle(DatePickerTitle look);
