// Reading the fields of a text import line: every section importer joins the source fields
// mapped to one of its fields and reads dates and times from them. Dates and times are read in
// the user's regional form, which the caller passes (its date order and clock).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "store/records/import_record.h"

// The regional settings as the shell's regional format gives them: the date order (1 month
// first, 2 day first) and the clock (1 the 12-hour clock, 2 the 24-hour clock).
constexpr int kDateOrderMonthFirst = 1;
constexpr int kDateOrderDayFirst = 2;
constexpr int kClockTwelveHours = 1;
constexpr int kClockTwentyFourHours = 2;

// The most of an imported item's text that is stored.
constexpr std::size_t kImportedTextChars = 1022;
// A stored text longer than this is no imported one: the duplicate test passes it by.
constexpr std::int32_t kDuplicateTextLimit = 1024;

// Joins the source fields mapped to the target field, in source order, with one blank between
// them: each is at most its length of bytes from the line at its offset, up to a NUL or the end
// of the line. The output holds kImportLineSize bytes and always ends with a NUL; what does not
// fit is cut. 1 when at least one field was mapped to the target, else 0.
int JoinMappedFields(const ImportRecord& record, const char* line, std::int32_t lineLength,
                     char* output, int target, std::int32_t* length);

// The same as a string (cut at its first NUL); false when no field is mapped to the target.
bool JoinMappedField(const ImportRecord& record, const char* line, std::int32_t lineLength,
                     int target, std::string* text);

// Reads three numbers separated by anything but digits (within the first 50 characters): day and
// month in the date order, then the year, where a year of exactly two digits means 1950..2049.
// Each output is -1 when its number is missing. 1 when they make a real date from 1994 to 2035.
int ParseDateText(int* day, int* month, int* year, const char* text, int dateOrder);

// Reads an hour and a minute separated by anything but digits. An "am" or "pm" after them
// decides (hour 12 is 0), whatever the clock style, so that the times export writes come back
// the same under either; a time with neither is read in 24-hour form (below 12 AM, else
// hour - 12 PM). The minute goes down to the 5-minute
// grid. Outputs are 255 when missing. 1 when the time has a 5-minute slot.
int ParseTimeText(int* hour, int* minute, int* flag, const char* text);
