// Formatting dates and times with pictures, names and designators from the date locale. The
// text is composed in a growing string and copied into the one shared buffer only when it fits.
#include <cstdio>
#include <cstring>
#include <string>

#include "report/shell/date_locale.h"
#include "report/shell/date_time.h"

namespace {

// A caller that needs two texts at once must copy the first before formatting the second.
char g_text[kDateTextBufferSize];

// The longest text accepted is 178 characters, which takes 179 bytes with its terminator. A longer
// one is dropped whole, not cut.
const char* Publish(const std::string& text) {
  if (text.size() > kDateTextMaxLength) {
    g_text[0] = '\0';
  } else {
    std::memcpy(g_text, text.c_str(), text.size() + 1);
  }
  return g_text;
}

// The digits are a minimum width padded with zeros: 7 in two digits gives "07", and 2003 in one
// digit still gives "2003".
void AppendNumber(std::string* out, int value, int digits) {
  char number[16];
  std::snprintf(number, sizeof number, "%0*d", digits, value);
  out->append(number);
}

// Copies a quoted run without its quotes; returns the position after the closing quote.
const char* CopyQuoted(const char* at, std::string* out) {
  ++at;
  while (*at && *at != '\'') out->push_back(*at++);
  // Without a closing quote the run takes the rest of the picture, and the position stays on the
  // terminator so that the caller's loop ends. A doubled quote is an empty run and adds nothing.
  return *at ? at + 1 : at;
}

// FormatDate checks the date before calling this, since month - 1 indexes the name tables and must
// lie within 0 to 11. The weekday is computed from the date, not taken from the stored field. With
// the English names, "dddd, MMMM dd, yyyy" turns 1 January 1970 into "Thursday, January 01, 1970".
std::string ComposeDate(const CDateTime& value, const char* picture) {
  const DateLocale& locale = GetDateLocale();
  int weekday = value.GetDayOfWeek() - 1;
  int month = value.Month() - 1;
  std::string out;
  for (const char* at = picture; *at;) {
    char letter = *at;
    if (letter == '\'') {
      at = CopyQuoted(at, &out);
      continue;
    }
    // The length of a run of equal letters selects the form. The run is at least 1, so the loop
    // moves on each time.
    std::size_t run = 0;
    while (at[run] == letter) ++run;
    if (letter == 'd') {
      if (run == 1) AppendNumber(&out, value.Day(), 1);
      if (run == 2) AppendNumber(&out, value.Day(), 2);
      if (run == 3) out += locale.abbreviatedDayNames[weekday];
      if (run >= 4) out += locale.dayNames[weekday];
    } else if (letter == 'M') {
      if (run == 1) AppendNumber(&out, value.Month(), 1);
      if (run == 2) AppendNumber(&out, value.Month(), 2);
      if (run == 3) out += locale.abbreviatedMonthNames[month];
      if (run >= 4) out += locale.monthNames[month];
    } else if (letter == 'y') {
      // One or two letters give the year within its century: 2003 becomes "3" or "03".
      if (run == 1) AppendNumber(&out, value.Year() % 100, 1);
      if (run == 2) AppendNumber(&out, value.Year() % 100, 2);
      if (run >= 3) AppendNumber(&out, value.Year(), 4);
    } else {
      // Characters without a meaning here, such as separators, are copied as they stand, the whole
      // run at once.
      out.append(at, run);
    }
    at += run;
  }
  return out;
}

std::string ComposeTime(const CDateTime& value, const char* picture) {
  const DateLocale& locale = GetDateLocale();
  const std::string& designator = value.Hour() < 12 ? locale.am : locale.pm;
  // Hours 0 and 12 both show as 12, and 13 shows as 1.
  int hour12 = value.Hour() % 12 == 0 ? 12 : value.Hour() % 12;
  std::string out;
  for (const char* at = picture; *at;) {
    char letter = *at;
    if (letter == '\'') {
      at = CopyQuoted(at, &out);
      continue;
    }
    std::size_t run = 0;
    while (at[run] == letter) ++run;
    // Runs longer than two letters count as two.
    int digits = run >= 2 ? 2 : 1;
    if (letter == 'h') {
      AppendNumber(&out, hour12, digits);
    } else if (letter == 'H') {
      AppendNumber(&out, value.Hour(), digits);
    } else if (letter == 'm') {
      AppendNumber(&out, value.Minute(), digits);
    } else if (letter == 's') {
      AppendNumber(&out, value.Second(), digits);
    } else if (letter == 't') {
      // An empty designator is fine here: substr(0, 1) of an empty string is empty.
      out += run >= 2 ? designator : designator.substr(0, 1);
    } else {
      out.append(at, run);
    }
    at += run;
  }
  return out;
}

}  // namespace

const char* CDateTime::FormatDate(const char* picture) const {
  // A failure goes through Publish as well, so it too overwrites the text of an earlier call.
  if (!HasValidDate() || !picture) return Publish("");
  return Publish(ComposeDate(*this, picture));
}

const char* CDateTime::FormatTime(const char* picture) const {
  if (!HasValidTime() || !picture) return Publish("");
  return Publish(ComposeTime(*this, picture));
}

const char* CDateTime::FormatShortDate() const {
  return FormatDate(GetDateLocale().shortDatePicture.c_str());
}

const char* CDateTime::FormatLongDate() const {
  return FormatDate(GetDateLocale().longDatePicture.c_str());
}

const char* CDateTime::FormatLocaleDate(int longFormat) const {
  return longFormat ? FormatLongDate() : FormatShortDate();
}

const char* CDateTime::FormatLocaleTime() const {
  return FormatTime(GetDateLocale().timePicture.c_str());
}
