// Reading dates and times in the print data's fixed pictures, as leniently as the program
// always has: a number missing from the text is read as 0, and a separator that the text does
// not match ends the parse with what was read so far.
#include <cstdint>
#include <limits>

#include "report/shell/date_time.h"

namespace {

bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}
bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}
char Lower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// A decimal integer the way the C library's base-10 conversion reads it: leading blanks, an
// optional sign, digits. Without a digit the field becomes 0 and the text stays where it was.
// False for a number outside the signed 32-bit range. The number as read goes to *read.
bool ReadNumber(const char** text, std::uint16_t* field, std::int64_t* read) {
  const char* at = *text;
  while (IsBlank(*at)) ++at;
  bool negative = *at == '-';
  if (*at == '-' || *at == '+') ++at;
  *read = 0;
  if (!IsDigit(*at)) {
    *field = 0;
    return true;
  }
  constexpr std::int64_t kLimit = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1;
  std::int64_t value = 0;
  for (; IsDigit(*at); ++at) {
    value = value * 10 + (*at - '0');
    if (value > kLimit) return false;
  }
  if (negative) value = -value;
  if (value > std::numeric_limits<std::int32_t>::max()) return false;
  *field = static_cast<std::uint16_t>(value);  // the low 16 bits
  *read = value;
  *text = at;
  return true;
}

struct Scan {
  SystemTimeFields fields;
  bool marker = false;
  bool afternoon = false;
};

std::uint16_t* FieldOf(char letter, bool date, SystemTimeFields* fields) {
  if (date) {
    if (letter == 'M') return &fields->month;
    if (letter == 'd') return &fields->day;
    if (letter == 'y') return &fields->year;
    return nullptr;
  }
  if (letter == 'h' || letter == 'H') return &fields->hour;
  if (letter == 'm') return &fields->minute;
  if (letter == 's') return &fields->second;
  return nullptr;
}

// Runs the picture over the text; false when the parse fails.
bool ScanPicture(const char* picture, const char* text, bool date, Scan* scan) {
  const char* p = picture;
  const char* t = text;
  while (*p) {
    while (*p == 'g') ++p;
    while (*p == ' ') ++p;
    while (IsBlank(*t)) ++t;
    while (*p && *p == *t) {
      ++p;
      ++t;
    }
    if (!*p) break;
    char letter = *p;
    std::size_t run = 0;
    while (p[run] == letter) ++run;
    if (std::uint16_t* field = FieldOf(letter, date, &scan->fields)) {
      std::int64_t read = 0;
      if (!ReadNumber(&t, field, &read)) return false;
      // The month stands first: a number that can be no month is a day written first
      // ("15/4/2003") or damage, and either would put the date in another year.
      if (date && letter == 'M' && (read < 0 || read > 12)) return false;
      p += run;
    } else if (!date && letter == 't') {
      char marker = Lower(*t);
      if (marker != 'a' && marker != 'p') return false;
      scan->marker = true;
      scan->afternoon = marker == 'p';
      ++t;
      if (run >= 2) {
        if (Lower(*t) != 'm') return false;
        ++t;
      }
      p += run;
    } else {
      while (*p && *p != ' ') ++p;  // a separator the text does not match: skip to a blank
    }
  }
  return true;
}

}  // namespace

int CDateTime::ParseDate(const char* text) {
  Scan scan{fields_};
  if (!ScanPicture(kPrintDatePicture, text ? text : "", true, &scan)) return 1;
  fields_ = scan.fields;
  return 0;
}

int CDateTime::ParseTime(const char* text) {
  SetTime(0, 0, 0);
  Scan scan{fields_};
  if (!ScanPicture(kPrintTimePicture, text ? text : "", false, &scan)) return 1;
  if (scan.marker && scan.afternoon && scan.fields.hour >= 1 && scan.fields.hour <= 11)
    scan.fields.hour = static_cast<std::uint16_t>(scan.fields.hour + 12);
  fields_ = scan.fields;
  return 0;
}
