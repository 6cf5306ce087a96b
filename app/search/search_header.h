// The report header the search dialog hands a section's report writer: every date from
// 1 January 1994 to 31 December 2035, the search text, and the columns the section's hit lines
// carry (calendar: id, date, start; to-do: id and start date, priorities 1 to 10).
#pragma once

#include <string>

#include "store/records/report_header.h"

ReportHeader MakeSearchHeader(int section, const std::string& text);
