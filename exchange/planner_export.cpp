/*
 * Writes the planner projects of a span of whole years to a text file, one line per project. Both
 * public functions share one routine, whose print flag adds the print header in front and changes
 * the colour column. The walk over the stored projects hands each record and its position to a
 * callback, which filters, formats and writes it.
 */
#include "exchange/planner_export.h"

#include <cstdint>
#include <string>

#include "platform/file_io.h"
#include "store/engine/dates.h"
#include "store/sections/export_fields.h"
#include "store/sections/planner_store.h"
#include "store/sections/print_job_header.h"

namespace {

// Tests for overlap, not containment: a project from 20 December 2023 to 5 January 2024 touches
// both years.
bool TouchesDays(const PlannerProjectRecord& record, int from, int to) {
  return GetDayIndex(record.endYear, record.endMonth, record.endDay) >= from &&
         GetDayIndex(record.startYear, record.startMonth, record.startDay) <= to;
}

int WritePlannerFile(ExchangeOptions* options, bool print) {
  FileHandle file = CreateNewFile(options->file);
  if (file == kNoFile) return 0;
  options->fromDay = 1, options->fromMonth = 1;
  options->toDay = 31, options->toMonth = 12;
  std::string line;
  // The print header must come before the field-name line, as CheckPrintDataFile looks for them in
  // that order.
  if ((print && WritePrintJobHeader(file, *options) != 1) ||
      WriteExportHeaderLine(*options, &line) < 0 || !WriteExportText(file, line)) {
    CloseFile(file);
    return 0;
  }
  int from = GetDayIndex(options->fromYear, 1, 1), to = GetDayIndex(options->toYear, 12, 31);
  int count = 0;
  WalkPlannerProjects([&](const PlannerProjectRecord& record, std::int32_t position) {
    // A skipped project answers true so that the walk goes on; a failed read or write answers
    // false.
    if (!TouchesDays(record, from, to)) return true;
    std::string text;
    if (!ReadWholePlannerText(position, kExportLineSize, &text)) return false;
    ReplaceCarriageReturns(&text);
    std::string colour = std::to_string(record.key);
    if (print)
      colour = std::to_string(PlannerKeyColour(record.key)) + "/" +
               std::to_string(PlannerKeyLineColour(record.key));
    const ExportField fields[] = {
        {kFieldPlannerFirst,
         FormatExportDate(record.startDay, record.startMonth, record.startYear)},
        {kFieldPlannerFirst + 1, FormatExportDate(record.endDay, record.endMonth, record.endYear)},
        {kFieldPlannerFirst + 2, colour},
        {kFieldPlannerFirst + 3, std::to_string(record.percentComplete)},
        {kFieldPlannerFirst + 4, std::to_string(record.row)},
        {kFieldPlannerFirst + 5, text},
    };
    if (BuildExportLine(&line, *options, fields, print) != 1 || !WriteExportText(file, line))
      return false;
    // Counted only after the line is written, so the result after a failure is still the number of
    // finished lines.
    ++count;
    return true;
  });
  CloseFile(file);
  return count;
}

}  // namespace

int ExportPlannerFile(ExchangeOptions* options) {
  return WritePlannerFile(options, false);
}

int WritePlannerPrintFile(ExchangeOptions* options) {
  return WritePlannerFile(options, true);
}
