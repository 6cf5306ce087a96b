// The anniversaries' side of delimited text: their export and, by the same walk, their print
// data for the report program.
//
// Columns, each written when chosen (print data: all): "Date" (the occurrence's date),
// "Icon" (1001..1007), "Description" (CR made blank).
#pragma once

#include "store/records/exchange_options.h"

// One line per occurrence in the options' range (a to year past the from year counts as the from
// year + 1); the number of lines, 0 when the file or the field-name line cannot be made.
int ExportAnniversaryFile(const ExchangeOptions& options);
// The same as print data: the version-1 print header first, every column (a PrintDataWriter).
int WriteAnniversaryPrintFile(ExchangeOptions* options);
