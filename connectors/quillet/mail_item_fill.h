// Filling the fixed records from one mail-client item: texts cut to their fields, dates split
// into year, month and day, times into hour, minute and half-day flag, a contact's birthday and
// anniversary as text. The properties come through a reader, so that the rules are the same for
// the mail client and for tests.
#pragma once

#include <cstdint>
#include <string>

// An item's properties by name. Each answers false when the mail client failed on it.
class MailItemReader {
 public:
  virtual ~MailItemReader() = default;
  // The text in the system's ANSI code page ("" for an empty or missing property).
  virtual bool Text(const char* name, std::string* value) = 0;
  // A date value: days since 30 December 1899, the time of day as the fraction.
  virtual bool Date(const char* name, double* value) = 0;
  // A number; a yes/no property reads -1 for yes and 0 for no.
  virtual bool Number(const char* name, std::int32_t* value) = 0;
};

struct MailDateParts {
  int year = 0, month = 0, day = 0;
  int hour = 0, minute = 0, second = 0;  // hour 0..23
};
// True for a date value of the years 100 to 9999, the range the mail client keeps; anything
// else (a damaged item, not a number) is no date.
bool IsMailDate(double value);
// The parts of a date value; all zero for a value that is no date.
MailDateParts SplitMailDate(double value);
// The date value of midnight at the start of that day.
double MailDateOf(int year, int month, int day);

// The text of a contact's date: "Tue 03/14/1961" for a value strictly between 1 January 1920
// 12:00 and 1 January 2100 12:00, else "".
std::string FormatContactDate(double value);

// Zeroes the kind's record and fills it from the item; false (the record holds what was written
// before the failure) when a property could not be read or the kind is unknown.
bool FillMailRecord(int kind, MailItemReader& item, void* record);
