/*
 * Turns the mapped fields of an import line into text, dates and times. JoinMappedFields does the
 * joining in a fixed buffer and JoinMappedField wraps it for callers that want a string. The two
 * parsers share ReadNumber and SkipNonDigits, which move one position forward through the text,
 * and leave the final check to GetDayIndex and GetTimeSlot.
 */
#include "store/sections/import_texts.h"

#include <cstring>
#include <vector>

#include <algorithm>
#include <cstring>
#include <string>

#include "store/engine/dates.h"
#include "store/engine/time_slots.h"
#include "store/sections/appointment_text.h"

namespace {

constexpr int kDateScanLimit = 50;
constexpr int kMissing = 255;
// A number beyond any date or time part; keeps long digit runs from overflowing.
constexpr int kNumberCap = 99999;

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// Reads digits from text[*at] up to end; -1 when there are none.
int ReadNumber(const char* text, int* at, int end, int* digits) {
  int value = 0;
  *digits = 0;
  // Leading zeros count as digits, so "05" gives the value 5 with 2 digits, which the year rule of
  // ParseDateText relies on.
  for (; *at < end && IsDigit(text[*at]); ++*at, ++*digits)
    value = std::min(value * 10 + (text[*at] - '0'), kNumberCap);
  return *digits > 0 ? value : -1;
}

void SkipNonDigits(const char* text, int* at, int end) {
  while (*at < end && !IsDigit(text[*at])) ++*at;
}

}  // namespace

int JoinMappedFields(const ImportRecord& record, const char* line, std::int32_t lineLength,
                     char* output, int target, std::int32_t* length) {
  std::memset(output, 0, kImportLineSize);
  std::int32_t used = 0;
  // One byte is held back, so the cleared buffer always keeps a closing NUL.
  const std::int32_t room = kImportLineSize - 1;
  bool mapped = false;
  int fields = std::clamp(std::int32_t{record.fieldCount}, 0, kImportMaxFields);
  for (int i = 0; i < fields; ++i) {
    const ImportField& field = record.fields[i];
    if (field.target != target) continue;
    // The blank goes in for each further mapped field, even an empty one: "A", an empty field and
    // "B" are joined with two blanks between the letters.
    if (mapped && used < room) output[used++] = ' ';
    mapped = true;
    std::int32_t offset = field.offset;
    std::int32_t fieldLength = field.length;
    // A field that starts outside the line adds no text but still counts as mapped, so the result
    // is 1 with an empty text.
    if (offset < 0 || offset >= lineLength || fieldLength <= 0) continue;
    std::int32_t count = std::min(fieldLength, lineLength - offset);
    for (std::int32_t k = 0; k < count && line[offset + k] != '\0' && used < room; ++k)
      output[used++] = line[offset + k];
  }
  *length = used;
  return mapped ? 1 : 0;
}

int ParseDateText(int* day, int* month, int* year, const char* text, int dateOrder) {
  *day = *month = *year = -1;
  int end = static_cast<int>(strnlen(text, kDateScanLimit));
  int at = 0;
  int numbers[3];
  int digits[3];
  for (int i = 0; i < 3; ++i) {
    SkipNonDigits(text, &at, end);
    numbers[i] = ReadNumber(text, &at, end, &digits[i]);
  }
  // The number of digits decides, not the value: "49" becomes 2049 and "50" becomes 1950, while
  // "005" stays 5 and fails the date check.
  if (digits[2] == 2) numbers[2] += numbers[2] >= 50 ? 1900 : 2000;
  // "3/4/05" is 4 March 2005 with the month first. Any other order value reads it as 3 April.
  bool monthFirst = dateOrder == kDateOrderMonthFirst;
  *day = monthFirst ? numbers[1] : numbers[0];
  *month = monthFirst ? numbers[0] : numbers[1];
  *year = numbers[2];
  return GetDayIndex(*year, *month, *day) >= 0 ? 1 : 0;
}

int ParseTimeText(int* hour, int* minute, int* flag, const char* text) {
  *hour = *minute = *flag = kMissing;
  int end = static_cast<int>(std::strlen(text));
  int at = 0, digits = 0;
  SkipNonDigits(text, &at, end);
  int readHour = ReadNumber(text, &at, end, &digits);
  SkipNonDigits(text, &at, end);
  int readMinute = ReadNumber(text, &at, end, &digits);
  if (readHour >= 0) *hour = readHour;
  if (readMinute >= 0) *minute = readMinute;

  std::string rest;
  for (const char* c = text + at; *c; ++c)
    if (*c != ' ') rest += *c;
  // Blanks are dropped and case is folded before the search, so "P M" is found too. When both
  // marks appear, "am" wins.
  rest = LowerCased(rest);
  bool am = rest.find("am") != std::string::npos;
  bool pm = !am && rest.find("pm") != std::string::npos;
  // An "am" or "pm" decides on either clock, so that what export writes comes back the same
  // whatever the clock style.
  if (am || pm) {
    *flag = am ? kAm : kPm;
    // "12:07 am" becomes hour 0 AM. Without a mark "15:30" becomes 3:30 PM in the branch below.
    if (*hour == 12) *hour = 0;
  } else if (*hour != kMissing) {
    *flag = *hour < 12 ? kAm : kPm;
    if (*hour >= 12) *hour -= 12;
  }
  // Rounds down and never up, so 59 becomes 55 and the hour cannot change. A missing minute keeps
  // its 255.
  if (*minute != kMissing) *minute = *minute / 5 * 5;
  return GetTimeSlot(*hour, *minute, *flag) >= 0 ? 1 : 0;
}

bool JoinMappedField(const ImportRecord& record, const char* line, std::int32_t lineLength,
                     int target, std::string* text) {
  std::vector<char> buffer(kImportLineSize + 1, '\0');
  std::int32_t length = 0;
  if (JoinMappedFields(record, line, lineLength, buffer.data(), target, &length) != 1) return false;
  text->assign(buffer.data(), strnlen(buffer.data(), buffer.size()));
  return true;
}
