// The planner projects' side of delimited text: their export and, by the same walk, their print
// data for the report program.
//
// Columns, each written when chosen (print data: all): "Start Date", "End Date", "Planner Color"
// (the key; print data: background/line colour), "%Complete", "Row", "Description"
// (CR made blank).
#pragma once

#include "store/records/exchange_options.h"

// Widens the options' dates to whole years (kept in the options) and writes the projects that
// touch them; the number written, 0 when the file or the field-name line cannot be made.
int ExportPlannerFile(ExchangeOptions* options);
// The same as print data: the version-1 print header first, every column (a PrintDataWriter).
int WritePlannerPrintFile(ExchangeOptions* options);
