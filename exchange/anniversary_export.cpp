/*
 * Writes a delimited line for each occurrence of an anniversary within a date range, either as an
 * export or as print data. The walk goes month by month, and each record's month and day are tried
 * in the range's years, so the lines follow the calendar month first and the year second. The flag
 * going is shared by the loops and the callback: one failed read or write ends them all, and the
 * lines counted so far are the answer.
 */
#include "exchange/anniversary_export.h"

#include <algorithm>
#include <string>

#include "platform/file_io.h"
#include "store/engine/dates.h"
#include "store/sections/anniversary_store.h"
#include "store/sections/export_fields.h"
#include "store/sections/print_job_header.h"

namespace {

int WriteAnniversaryFile(const ExchangeOptions& options, bool print) {
  FileHandle file = CreateNewFile(options.file);
  if (file == kNoFile) return 0;
  std::string line;
  if ((print && WritePrintJobHeader(file, options) != 1) ||
      WriteExportHeaderLine(options, &line) < 0 || !WriteExportText(file, line)) {
    CloseFile(file);
    return 0;
  }
  int from = GetDayIndex(options.fromYear, options.fromMonth, options.fromDay);
  int toYear = std::min(options.toYear, options.fromYear + 1);
  // The capped year may lack the day: from 2026 to 29 February 2028 gives toYear 2027, and the day
  // becomes 28.
  int toDay = std::min(options.toDay, GetDaysInMonth(toYear, options.toMonth));
  int to = GetDayIndex(toYear, options.toMonth, toDay);
  int count = 0;
  bool going = from >= 0 && to >= 0;
  for (int month = 1; month <= 12 && going; ++month) {
    WalkAnniversaryMonth(month, [&](const AnniversaryRecord& record) {
      std::string text;
      if (!ReadWholeAnniversaryText(record, &text, kExportLineSize)) return going = false;
      ReplaceCarriageReturns(&text);
      for (int year = options.fromYear; year <= toYear && going; ++year) {
        int day = GetDayIndex(year, record.month, record.day);
        // An anniversary on 29 February has no occurrence in a common year and is passed over
        // there.
        if (!IsValidDate(record.day, record.month, year) || day < from || day > to) continue;
        const ExportField fields[] = {
            {kFieldAnniversaryFirst, FormatExportDate(record.day, record.month, year)},
            {kFieldAnniversaryFirst + 1, std::to_string(record.icon)},
            {kFieldAnniversaryFirst + 2, text},
        };
        going = BuildExportLine(&line, options, fields, print) == 1 && WriteExportText(file, line);
        if (going) ++count;
      }
      return going;
    });
  }
  CloseFile(file);
  return count;
}

}  // namespace

int ExportAnniversaryFile(const ExchangeOptions& options) {
  return WriteAnniversaryFile(options, false);
}

int WriteAnniversaryPrintFile(ExchangeOptions* options) {
  return WriteAnniversaryFile(*options, true);
}
