/*
 * Walks the appointments of a date range day by day and turns them into export lines, print data
 * or web pages. ForEachDay steps through the dates and AppointmentReader supplies each day's
 * records, with their text in one buffer that is reused throughout. The export and the print data
 * share WriteCalendarFile, which differs for print just by the header written first. The web walk
 * leaves all output to the writer it is given and calls it in a fixed order: create, header,
 * entries, footer, close.
 */
#include "exchange/calendar_export.h"

#include <cstring>
#include <vector>

#include "platform/file_io.h"
#include "store/engine/dates.h"
#include "store/sections/appointment_day_walk.h"
#include "store/sections/export_fields.h"
#include "store/sections/print_job_header.h"

namespace {

// Calls visit(dayIndex, year, month, day) for each day from the options' from date to their to
// date, until it answers false or a date steps out of the indexed years.
template <typename Visit>
void ForEachDay(const ExchangeOptions& options, Visit&& visit) {
  int year = options.fromYear, month = options.fromMonth, day = options.fromDay;
  int last = GetDayIndex(options.toYear, options.toMonth, options.toDay);
  // A from date without an index, or a to date before it, means that no day is visited at all.
  for (int index = GetDayIndex(year, month, day); index >= 0 && index <= last;
       index = NextDay(&year, &month, &day)) {
    if (!visit(index, year, month, day, index == last)) return;
    // Leaves before stepping past the to date, so the walk does not depend on a following day that
    // has an index.
    if (index == last) return;
  }
}

int WriteCalendarFile(const ExchangeOptions& options, bool print) {
  FileHandle file = CreateNewFile(options.file);
  if (file == kNoFile) return 0;
  if (print && WritePrintJobHeader(file, options) != 1) {
    CloseFile(file);
    return 0;
  }
  std::string line;
  if (WriteExportHeaderLine(options, &line) < 0 || !WriteExportText(file, line)) {
    CloseFile(file);
    return 0;
  }
  std::vector<char> text(kExportLineSize + 1);
  AppointmentReader reader;
  int count = 0;
  bool failed = false;
  ForEachDay(options, [&](int index, int, int, int, bool) {
    reader.WalkDay(index, text.data(), kExportLineSize,
                   [&](const AppointmentRecord& record, std::int32_t, const char* stored) {
                     // The length counts the closing NUL, as WriteCalendarExportRecord expects:
                     // "Lunch" is passed as 6, and the description takes 5 characters from it.
                     auto length = static_cast<std::int32_t>(std::strlen(stored)) + 1;
                     if (WriteCalendarExportRecord(&line, options, record, stored, length) < 0 ||
                         !WriteExportText(file, line)) {
                       // The false below goes to the day's walk; this flag carries the failure on
                       // to ForEachDay, which would otherwise go on with the next day.
                       failed = true;
                       return false;
                     }
                     ++count;
                     return true;
                   });
    return !failed;
  });
  CloseFile(file);
  return count;
}

}  // namespace

int WriteCalendarExportRecord(std::string* line, const ExchangeOptions& options,
                              const AppointmentRecord& record, const char* text,
                              std::int32_t textLength) {
  bool alarm = record.alarmKind != kNoAlarm;
  // A length of 0 or less gives an empty description instead of a huge size after the subtraction.
  std::string description(text, textLength > 0 ? static_cast<std::size_t>(textLength - 1) : 0);
  ReplaceCarriageReturns(&description);
  std::int32_t allDay = record.allDayKind;
  const ExportField fields[] = {
      {kFieldCalendarFirst, FormatExportDate(record.day, record.month, record.year)},
      {kFieldCalendarFirst + 1,
       FormatExportTime(record.start.hour, record.start.minute, record.start.flag)},
      {kFieldCalendarFirst + 2,
       FormatExportTime(record.end.hour, record.end.minute, record.end.flag)},
      {kFieldCalendarFirst + 3, alarm ? std::to_string(record.alarmKind) : std::string()},
      {kFieldCalendarFirst + 4, alarm ? std::to_string(record.alarmLead) : std::string()},
      {kFieldCalendarFirst + 5, allDay > 0 ? std::to_string(allDay) : std::string()},
      {kFieldCalendarFirst + 6, description},
  };
  if (BuildExportLine(line, options, fields) != 1) return -1;
  return static_cast<int>(line->size());
}

int ExportCalendarFile(const ExchangeOptions& options) {
  return WriteCalendarFile(options, false);
}

int WriteCalendarPrintFile(ExchangeOptions* options) {
  return WriteCalendarFile(*options, true);
}

int WriteCalendarWebPages(const ExchangeOptions& options, CalendarWebPageWriter& writer) {
  std::vector<char> text(kExportLineSize + 1);
  AppointmentReader reader;
  int result = 1;
  // Page numbers count from 0 and go up by one per day, also for days without appointments, since
  // a page is made before the day is read.
  int n = 0;
  ForEachDay(options, [&](int index, int year, int month, int day, bool last) {
    int page = writer.CreatePage(options, n);
    // No footer or close is owed here, because this page was never opened; earlier pages have
    // already been closed.
    if (page == -1) {
      result = -1;
      return false;
    }
    writer.WriteHeader(page, options, year, month, day, n, last);
    reader.WalkDay(index, text.data(), kExportLineSize,
                   [&](const AppointmentRecord& record, std::int32_t, const char* stored) {
                     auto length = static_cast<std::int32_t>(std::strlen(stored)) + 1;
                     writer.WriteEntry(page, options, record, stored, length);
                     return true;
                   });
    writer.WriteFooter(page);
    writer.ClosePage(page);
    ++n;
    return true;
  });
  return result;
}
