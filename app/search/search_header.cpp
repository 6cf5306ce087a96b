/*
 * Builds a search's report filter by value: a zeroed header, a fixed date span, the text and
 * per-section columns. Sections other than calendar and to-do keep zeros in columnChoice and
 * selection.
 */
#include "app/search/search_header.h"

#include <cstdio>
#include <cstring>

#include "store/engine/section_codes.h"

ReportHeader MakeSearchHeader(int section, const std::string& text) {
  ReportHeader header = {};
  header.fromYear = 1994;
  header.fromMonth = 1;
  header.fromDay = 1;
  header.toYear = 2035;
  header.toMonth = 12;
  header.toDay = 31;
  // The "%s" keeps percent signs in the text literal, and overlong text is cut to fit.
  std::snprintf(header.findText, sizeof header.findText, "%s", text.c_str());
  if (section == kSectionCalendar) {
    const std::int32_t choices[4] = {1, 1, 1, kReportColumnNotChosen};
    std::memcpy(header.columnChoice, choices, sizeof choices);
  } else if (section == kSectionTodo) {
    const std::int32_t choices[4] = {kReportColumnNotChosen, 1, 1, kReportColumnNotChosen};
    std::memcpy(header.columnChoice, choices, sizeof choices);
    for (int p = 0; p < 10; ++p) header.selection[p] = static_cast<std::uint8_t>(p + 1);
  }
  return header;
}
