// Where the Reports view and its printing place a report: the column widths measured in the
// display or printer font, the scroll ranges and positions of the table, and the pages of a
// printed report. The ui/ layer measures texts and paints what these functions return.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "exchange/report_file.h"

// The pixel width of a text in the font in use.
using MeasureTextWidth = std::function<int(std::string_view text)>;

struct ReportColumns {
  int widths[kReportMaxColumns] = {};
  // The horizontal scroll unit: starts as the widest title and ends as the narrowest column
  // that a row made wider. Never below 1.
  int unit = 1;
  int Left(int column) const {
    int x = 0;
    for (int i = 0; i < column && i < kReportMaxColumns; ++i) x += widths[i];
    return x;
  }
  int Total() const { return Left(kReportMaxColumns); }
};
// Every column is as wide as its title or its widest field, plus a margin on either side.
ReportColumns ComputeColumnWidths(const LoadedReport& report, int margin,
                                  const MeasureTextWidth& measure);

// The table's scroll state: the first shown row and the first shown column unit.
struct ReportScroll {
  int firstRow = 0;
  int firstUnit = 0;
};
// The last scroll position of each bar; -1 when the bar is not in use (no row, no column).
int LastReportRow(const ReportHeader& header);
int LastReportUnit(const ReportHeader& header, const ReportColumns& columns);
// Rows that one page of the pane shows below the caption band and the titles, at least 1.
int ReportPageRows(int paneHeight, int captionHeight, int titleHeight, int rowHeight);
// A scroll position moved by delta and kept within 0..last (0 when last is -1).
int MoveReportScroll(int position, int delta, int last);

// The pages of a printed report.
struct ReportPages {
  int rowsPerPage = 1;
  int pages = 0;  // no page at all for a report without rows
  int FirstRow(int page) const { return page * rowsPerPage; }
};
ReportPages PaginateReport(int rowCount, int printableHeight, int captionHeight, int titleHeight,
                           int lineHeight);
