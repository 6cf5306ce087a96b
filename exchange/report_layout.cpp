/*
 * Turns a loaded report and the measured widths of its texts into column widths, scroll limits and
 * page counts. ComputeColumnWidths comes first, since LastReportUnit divides by the unit it finds.
 * Screen paging and printing share ReportPageRows, so both fit rows by the same rule.
 */
#include "exchange/report_layout.h"

#include <algorithm>

#include "store/engine/fixed_text.h"

ReportColumns ComputeColumnWidths(const LoadedReport& report, int margin,
                                  const MeasureTextWidth& measure) {
  ReportColumns columns;
  int count = std::min<int>(report.header.columnCount, kReportMaxColumns);
  int unit = 0;
  for (int i = 0; i < count; ++i) {
    columns.widths[i] = measure(FixedTextView(report.header.columnTitles[i])) + 2 * margin;
    unit = std::max(unit, columns.widths[i]);
  }
  for (std::size_t r = 0; r < report.rows.size(); ++r) {
    auto fields = SplitReportRow(report.Row(r), count);
    for (std::size_t i = 0; i < fields.size(); ++i) {
      // A field gets its margins too, so that no two columns' texts touch.
      int width = measure(fields[i]) + 2 * margin;
      if (width > columns.widths[i]) columns.widths[i] = width;
      // Runs for each field, whether or not it widened its column. Titles 50 and 30 wide start the
      // unit at 50; a field 20 wide in the second column leaves that column at 30 and lowers the
      // unit to 30.
      if (columns.widths[i] < unit) unit = columns.widths[i];
    }
  }
  columns.unit = std::max(unit, 1);
  return columns;
}

int LastReportRow(const ReportHeader& header) {
  return header.rowCount >= 1 ? header.rowCount - 1 : -1;
}

int LastReportUnit(const ReportHeader& header, const ReportColumns& columns) {
  return header.columnCount >= 1 ? columns.Total() / columns.unit : -1;
}

int ReportPageRows(int paneHeight, int captionHeight, int titleHeight, int rowHeight) {
  if (rowHeight <= 0) return 1;
  return std::max(1, (paneHeight - captionHeight - titleHeight) / rowHeight);
}

int MoveReportScroll(int position, int delta, int last) {
  if (last < 0) return 0;
  return std::clamp(position + delta, 0, last);
}

ReportPages PaginateReport(int rowCount, int printableHeight, int captionHeight, int titleHeight,
                           int lineHeight) {
  ReportPages pages;
  pages.rowsPerPage = ReportPageRows(printableHeight, captionHeight, titleHeight, lineHeight);
  // Rounds up: 45 rows at 20 a page give (45 + 19) / 20 = 3 pages.
  pages.pages = rowCount > 0 ? (rowCount + pages.rowsPerPage - 1) / pages.rowsPerPage : 0;
  return pages;
}
