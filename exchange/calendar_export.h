// The calendar's side of delimited text: its export walk over the days of a range, the same walk
// as print data for the report program, and the walk that writes one web page per day.
//
// Columns, each written when chosen: "Date", "Start Time", "End Time", "Alarm Info" (empty
// without an alarm), "Alarm Lead-time" (likewise), "All day event" (empty unless above 0),
// "Description" (CR made blank).
#pragma once

#include <cstdint>
#include <string>

#include "store/records/exchange_options.h"
#include "store/sections/appointment_record.h"

// The page writers of web publishing for the calendar, one page per day.
class CalendarWebPageWriter {
 public:
  virtual ~CalendarWebPageWriter() = default;
  // The page's handle, or -1 when it cannot be created.
  virtual int CreatePage(const ExchangeOptions& options, int pageNumber) = 0;
  virtual void WriteHeader(int page, const ExchangeOptions& options, int year, int month, int day,
                           int pageNumber, bool lastPage) = 0;
  virtual void WriteEntry(int page, const ExchangeOptions& options, const AppointmentRecord& record,
                          const char* text, std::int32_t textLength) = 0;
  virtual void WriteFooter(int page) = 0;
  virtual void ClosePage(int page) = 0;
};

// Builds the line of one stored appointment (textLength bytes of text, its NUL included) with
// its CR LF; the line's length, or -1 when no column is chosen or the line grows too long.
int WriteCalendarExportRecord(std::string* line, const ExchangeOptions& options,
                              const AppointmentRecord& record, const char* text,
                              std::int32_t textLength);

// Writes the appointments of the options' days, at most 499 a day in chain order, into the
// options' file after the field-name line; the number written, 0 when the file cannot be made.
// A line that cannot be built or written ends the walk.
int ExportCalendarFile(const ExchangeOptions& options);
// The same as print data: the version-1 print header first (a PrintDataWriter).
int WriteCalendarPrintFile(ExchangeOptions* options);

// One page per day of the options' range with the day's appointments; 1, or -1 when a page
// cannot be created (the pages before it stay).
int WriteCalendarWebPages(const ExchangeOptions& options, CalendarWebPageWriter& writer);
