// The 804-byte header at the start of a report file: what the Reports view asks of a report
// writer (date range, chosen columns, search text) and what the writer tells it back (title,
// kind, columns and their widths, row count). The rows follow from offset 804.
#pragma once

#include <cstddef>
#include <cstdint>

constexpr int kReportCalendar = 5234;
constexpr int kReportTodo = 5235;
constexpr int kReportAnniversaries = 5236;
constexpr int kReportAddressBook = 5237;
constexpr int kReportExpenses = 5238;

constexpr int kReportMaxColumns = 10;
constexpr std::int32_t kReportColumnNotChosen = -1;
constexpr std::uint8_t kReportAllRecords = 1;
constexpr std::uint8_t kReportKeyRange = 255;
constexpr std::uint8_t kReportPriorityNotListed = 255;

// The display font, laid out as the system's ANSI font description.
#pragma pack(push, 1)
struct ReportFont {
  std::int32_t height;
  std::int32_t width;
  std::int32_t escapement;
  std::int32_t orientation;
  std::int32_t weight;
  std::uint8_t italic;
  std::uint8_t underline;
  std::uint8_t strikeOut;
  std::uint8_t charSet;
  std::uint8_t outPrecision;
  std::uint8_t clipPrecision;
  std::uint8_t quality;
  std::uint8_t pitchAndFamily;
  char faceName[32];
};

struct ReportHeader {
  char title[40];
  std::int32_t kind;
  std::int32_t fromYear;
  std::int32_t fromMonth;
  std::int32_t fromDay;
  std::int32_t toYear;
  std::int32_t toMonth;
  std::int32_t toDay;
  std::uint8_t allRecords;  // address book: kReportAllRecords or kReportKeyRange
  ReportFont font;
  std::uint8_t columnCount;
  std::int32_t rowCount;
  char columnTitles[kReportMaxColumns][50];
  std::int32_t columnWidths[kReportMaxColumns];  // in characters
  // Calendar, to-do, anniversaries: the text a row must hold (lower-cased by the writer);
  // address book: the first key of the range.
  char findText[40];
  char toKey[40];  // address book: the last key of the range
  // Calendar: ID, date, start, end; to-do: priority, ID, start date, end date (1 shown, -1 not);
  // address book: the group's field number of each column, -1 for an empty slot.
  std::int32_t columnChoice[kReportMaxColumns];
  // To-do: the priorities listed (1..10, kReportPriorityNotListed for none); expenses: the
  // expense type number as decimal text, "-1" for every type.
  std::uint8_t selection[10];
};
#pragma pack(pop)
static_assert(sizeof(ReportFont) == 60);
static_assert(offsetof(ReportFont, italic) == 20);
static_assert(offsetof(ReportFont, faceName) == 28);
static_assert(sizeof(ReportHeader) == 804);
// The rows of a report file start here.
constexpr std::int32_t kReportHeaderBytes = 804;
static_assert(offsetof(ReportHeader, kind) == 40);
static_assert(offsetof(ReportHeader, fromYear) == 44);
static_assert(offsetof(ReportHeader, fromMonth) == 48);
static_assert(offsetof(ReportHeader, fromDay) == 52);
static_assert(offsetof(ReportHeader, toYear) == 56);
static_assert(offsetof(ReportHeader, toMonth) == 60);
static_assert(offsetof(ReportHeader, toDay) == 64);
static_assert(offsetof(ReportHeader, allRecords) == 68);
static_assert(offsetof(ReportHeader, font) == 69);
static_assert(offsetof(ReportHeader, columnCount) == 129);
static_assert(offsetof(ReportHeader, rowCount) == 130);
static_assert(offsetof(ReportHeader, columnTitles) == 134);
static_assert(offsetof(ReportHeader, columnWidths) == 634);
static_assert(offsetof(ReportHeader, findText) == 674);
static_assert(offsetof(ReportHeader, toKey) == 714);
static_assert(offsetof(ReportHeader, columnChoice) == 754);
static_assert(offsetof(ReportHeader, selection) == 794);
