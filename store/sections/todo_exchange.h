// To-do items going out as delimited text (the export file, and the to-do body of the report
// program's print data) and coming back in, one parsed import line at a time.
//
// Export columns, each written when chosen: "Start Date", "End Date" (month/day/year),
// "% Complete", "Completion Date" (empty for an open item), "Priority" ("Finished" for a completed
// item in print data), "Category", "Description" (CR made blank), "Notes" (the attached note).
// Import targets (the order of the first seven): 1 start date, 2 end date, 3 percent complete,
// 4 completion date, 5 priority, 6 category, 7 description.
#pragma once

#include <cstdint>

#include "store/records/exchange_options.h"
#include "store/records/import_record.h"
#include "store/sections/todo_store.h"

// Writes the loaded items whose span overlaps the options' dates into the options' file, after
// the field-name line; the number of items written, 0 when the file or the field-name line
// cannot be made. A line that cannot be built or written ends the export.
int ExportTodoFile(TodoStore& store, const ExchangeOptions& options);
// The same as print data: the version-1 print header first, the fixed field-name line, NUL
// between fields.
int WriteTodoPrintFile(TodoStore& store, const ExchangeOptions& options);

// Builds an item from the line (dates in the given regional order, kDateOrderMonthFirst or
// kDateOrderDayFirst) and stores it in the global store unless an equal item exists; 1 stored,
// 0 not.
int ImportTodoRecord(const ImportRecord& record, const char* line, std::int32_t lineLength,
                     int dateOrder);
// 0 when an equal item is stored, -1 when the chain cannot be read through, 1 when none is. Equal:
// priority, dates, completion date, category, percentage and the text over its stored length.
int FindTodoDuplicate(const TodoRecord& record, const char* text, std::int32_t textLength);
// Stores the record in the global store with no links; 1, or 0 when it cannot be stored.
int AddImportedTodo(const TodoRecord& record, const char* text, std::int32_t textLength);
