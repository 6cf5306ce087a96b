// The head of a print data file that the report program reads (version 1: calendar, to-do,
// anniversaries, planner): its kind, template, page and field counts, the period the print
// dialog chose and the two captions. The section writer then appends the field-name line and
// the records (fields separated by NUL, lines ended by CR LF).
#pragma once

#include <cstddef>

#include "platform/file_io.h"
#include "platform/hook_table.h"
#include "store/records/exchange_options.h"

// Periods of the print dialog: 0 none, 1 day, 2 week, 3 month, 4 year.
void SetPrintTimeInterval(int interval);
int GetPrintTimeInterval();

// The short date of the captions in the user's regional order, which the program installs;
// without it dates read "DD/MM/YYYY".
struct PrintDateHooks {
  void (*formatDate)(char* buffer, std::size_t size, int day, int month, int year) = nullptr;
};

// Writes the header lines for the options' section and date range; 1, or -1 for a section
// without version-1 print data or a failed write.
int WritePrintJobHeader(FileHandle file, const ExchangeOptions& options);
