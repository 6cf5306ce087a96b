/*
 * Converts each line into a planner project record and inserts it together with its text. All
 * fields are parsed into plain integers and checked for range first, and only then copied into the
 * narrower record fields. The first bad line stops the run, while projects already inserted stay.
 */
#include "sample/planner_sample.h"

#include <cstdio>

#include "store/sections/planner_store.h"

bool AddPlannerSample(const SampleSection& section, std::string* error) {
  for (const SampleLine& line : section.lines) {
    auto fail = [&](const char* what) {
      *error = "line " + std::to_string(line.number) + ": " + what;
      return false;
    };
    if (line.fields.size() != 6) return fail("a project needs start | end | key | row | % | text");
    PlannerProjectRecord record{};
    int start[3], end[3], key, row, percent;
    char tail;
    if (!ParseSampleDate(line.fields[0], &start[0], &start[1], &start[2]) ||
        !ParseSampleDate(line.fields[1], &end[0], &end[1], &end[2]))
      return fail("not a date");
    if (std::sscanf(line.fields[2].c_str(), "%d%c", &key, &tail) != 1 || key < 1 || key > 18)
      return fail("not a planner key from 1 to 18");
    if (std::sscanf(line.fields[3].c_str(), "%d%c", &row, &tail) != 1 || row < 1 || row > 3)
      return fail("not a row from 1 to 3");
    // The doubled percent sign matches the one in the field. "40%" converts one value and passes,
    // but "40%x" converts two and is refused.
    if (std::sscanf(line.fields[4].c_str(), "%d%%%c", &percent, &tail) != 1 || percent < 0 ||
        percent > 100)
      return fail("not a percentage");
    record.startYear = start[0], record.startMonth = start[1], record.startDay = start[2];
    record.endYear = end[0], record.endMonth = end[1], record.endDay = end[2];
    // The checks above limit these three values to 18, 3 and 100, so each fits in eight signed
    // bits.
    record.key = static_cast<std::int8_t>(key);
    record.row = static_cast<std::int8_t>(row);
    record.percentComplete = static_cast<std::int8_t>(percent);
    record.linkField = -1;
    std::string text = SampleText(line.fields[5]);
    if (InsertPlannerProject(&record, text.c_str(), static_cast<std::int32_t>(text.size()) + 1,
                             nullptr) != 1)
      return fail("cannot be stored");
  }
  return true;
}
