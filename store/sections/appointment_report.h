// Listings of the stored appointments: the calendar report of the Reports view (a report file
// of rows under an 804-byte header), the same rows handed as lines to the search dialog while
// its line callback is set, and the hit lines of the link manager's item search.
//
// Rows are, for the chosen columns in this order and then always the text:
//   ID     the unique id                      width 3
//   Date   the day, padded, regional order    width 11
//   From   the start, or "[ All day ]"        width 6
//   To     the end, "--:--" when it equals the start, or "[ All day ]"   width 6
//   text   "Contents", as wide as the longest text + 2 (at most 1024)
// each cell but the text ending with a TAB and the row with CR LF.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

#include "store/records/report_header.h"
#include "store/sections/appointment_day_list.h"
#include "store/sections/regional_texts.h"
#include "store/sections/report_file.h"

namespace CalendarStore {

// Writes the calendar report of the header's date range into the file (or, while a report line
// callback is set, hands its rows to it and writes no file), and fills the header: kind 5234,
// title "CALENDAR", columns, widths and rows. With a search text (lower-cased in the header)
// only appointments whose text holds it are listed, or in line mode with "Search Notes" on,
// whose attached note does. 1, or 0 for a bad date, a file that cannot be created or written.
int WriteReport(const char* fileName, ReportHeader* header, const RegionalTexts& texts);

// Hands every appointment of the date range whose text contains the search text (without case)
// to the callback as "record position, unique id, short date, text"; 1, or 0 for a bad date.
int SearchForLink(const char* search, int fromYear, int fromMonth, int fromDay, int toYear,
                  int toMonth, int toDay, const SearchHitCallback& callback,
                  const RegionalTexts& texts);
// Builds and passes one hit line when the text matches; 1 when it did.
int FormatSearchHit(const AppointmentRecord& record, std::int32_t position, const char* search,
                    const char* text, const SearchHitCallback& callback,
                    const RegionalTexts& texts);

}  // namespace CalendarStore
