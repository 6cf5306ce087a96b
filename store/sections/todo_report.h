// Listings of the loaded to-do items: the to-do report of the Reports view (rows under an
// 804-byte header), the same rows handed as hit lines to the search dialog while its line
// callback is set, and the hits of the link dialogs' text search. The caller loads the items
// (usually a temporary store with the filter of all items), so rows come in the store's order.
//
// Rows are, for the chosen columns in this order and then always the text:
//   priority     "Priority", width 10: the priority, or "Completed  " for a completed item
//   ID           no title or width: the unique id, in hit lines only
//   start date   "Starting on", width 11, padded in the regional order
//   end date     "Ending on", width 12
//   text         "Contents", as wide as the longest text + 2 (at most 1024)
// each cell but the text ending with a TAB and the row with CR LF.
#pragma once

#include "store/records/report_header.h"
#include "store/sections/regional_texts.h"
#include "store/sections/todo_store.h"

// Writes the report of the header's months (day 1 of the from month to the last day of the to
// month) and fills the header: kind 5235, title "TO DO", columns, widths, rows. Only items whose
// priority is one of the header's ten and, with a search text (lower-cased in the header),
// whose text holds it (or in line mode with "Search Notes" on, whose attached note does). 1, or
// 0 when the file cannot be created or written.
int WriteTodoReport(TodoStore& store, const char* fileName, ReportHeader* header,
                    const RegionalTexts& texts);

// Hands every loaded item of the date range whose text contains the search text (lower-cased
// in place) to the callback as "record position, unique id, short start date, text"; 1.
int SearchTodoItems(TodoStore& store, char* search, int fromYear, int fromMonth, int fromDay,
                    int toYear, int toMonth, int toDay, const SearchHitCallback& callback,
                    const RegionalTexts& texts);
