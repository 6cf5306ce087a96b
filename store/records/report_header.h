// The 804-byte header at the start of a report file: what the Reports view asks of a report
// writer (date range, chosen columns, search text) and what the writer tells it back (title,
// kind, columns and their widths, row count). The rows follow from offset 804.
#pragma once

#include <cstddef>
#include <cstdint>

constexpr int kReportCalendar = 5234;
constexpr int kReportTodo = 5235;
constexpr int kReportAnniversaries = 5236;

constexpr int kReportMaxColumns = 10;
constexpr std::int32_t kReportColumnNotChosen = -1;

#pragma pack(push, 1)
struct ReportHeader {
  char title[40];
  std::int32_t kind;
  std::int32_t fromYear;
  std::int32_t fromMonth;
  std::int32_t fromDay;
  std::int32_t toYear;
  std::int32_t toMonth;
  std::int32_t toDay;
  std::uint8_t reserved68[61];
  std::uint8_t columnCount;
  std::int32_t rowCount;
  char columnTitles[kReportMaxColumns][50];
  std::int32_t columnWidths[kReportMaxColumns];  // in characters
  char searchText[80];                           // lower-cased by the writer
  // Calendar: ID, date, start, end; to-do: priority, ID, start date, end date.
  std::int32_t columnChoices[4];
  std::uint8_t reserved770[24];
  std::uint8_t priorities[10];  // the priorities the to-do report takes
};
#pragma pack(pop)
static_assert(sizeof(ReportHeader) == 804);
static_assert(offsetof(ReportHeader, kind) == 40);
static_assert(offsetof(ReportHeader, fromYear) == 44);
static_assert(offsetof(ReportHeader, fromMonth) == 48);
static_assert(offsetof(ReportHeader, fromDay) == 52);
static_assert(offsetof(ReportHeader, toYear) == 56);
static_assert(offsetof(ReportHeader, toMonth) == 60);
static_assert(offsetof(ReportHeader, toDay) == 64);
static_assert(offsetof(ReportHeader, columnCount) == 129);
static_assert(offsetof(ReportHeader, rowCount) == 130);
static_assert(offsetof(ReportHeader, columnTitles) == 134);
static_assert(offsetof(ReportHeader, columnWidths) == 634);
static_assert(offsetof(ReportHeader, searchText) == 674);
static_assert(offsetof(ReportHeader, columnChoices) == 754);
static_assert(offsetof(ReportHeader, priorities) == 794);
