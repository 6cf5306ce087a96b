// The import driver: every line of a delimited text file handed to the importer of the options'
// section, lines with more fields than the first skipped, safe flushing off for the run; and
// the calendar's own line importer.
#pragma once

#include <cstdint>
#include <functional>

#include "store/records/exchange_options.h"
#include "store/records/import_record.h"
#include "store/sections/appointment_day_list.h"

// The calendar columns' target numbers.
constexpr int kCalendarTargetDate = 1;
constexpr int kCalendarTargetStart = 2;
constexpr int kCalendarTargetEnd = 3;
constexpr int kCalendarTargetAlarm = 4;
constexpr int kCalendarTargetLead = 5;
constexpr int kCalendarTargetAllDay = 6;
constexpr int kCalendarTargetText = 7;

// Builds an appointment from the line (date and start required; dates in the regional order
// dateOrder, times as ParseTimeText reads them) and stores it as a new single appointment unless
// the day holds the same one, through the day list (which moves to the stored day); 1 stored,
// 0 not.
int ImportCalendarRecord(CalendarDayList& list, const ImportRecord& record, const char* line,
                         std::int32_t lineLength, int dateOrder);

// Called after every line with the line number and the successes so far.
using ImportProgress = std::function<void(int line, int successes)>;

// What a run passed over, so that no line is lost without a word. Line numbers count the lines
// of the file as an editor shows them (1 the first, a record with a line break inside it takes
// more than one).
struct ImportSummary {
  int longerLines = 0;      // lines with more fields than the first line: not imported
  int firstLongerLine = 0;  // the file line of the first of them
  // How the reading ended before the end of the file: 0 it did not; kImportNoLineEnd a record
  // not ended (cutAtEnd: the file ends inside it, an opened quote never closed; otherwise it
  // runs past the 42000-byte window); kImportCannotRead the file could not be read on.
  int stop = 0;
  bool cutAtEnd = false;
  int stopLine = 0;  // the file line where the record not imported starts
  int lastLine = 0;  // the file's last line: stopLine..lastLine were not imported
};

// Reads the options' file with the column map's targets (the map's fields 0..n - 1) into the
// options' section; with the header flag the first line only names the fields. The number of
// records stored; the summary (when given) tells what was passed over.
int ImportTextFile(ExchangeOptions* options, const ImportRecord& map, int dateOrder,
                   const ImportProgress& progress = nullptr, ImportSummary* summary = nullptr);
