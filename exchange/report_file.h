// Report files of the Reports view: an 804-byte ReportHeader followed by the rows as text, one
// line per row ended by CR LF, the fields of a row separated by TAB. One file per report kind
// in the database folder; the file is both the report and its last parameters and font.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "store/records/report_header.h"

constexpr std::size_t kReportPathSize = 260;

// The file name of a report kind ("toremind.rpt" for 5234 ...), or null for any other value.
const char* ReportFileName(int kind);
// Writes the database path of the kind's file into path (kReportPathSize bytes) and answers 1;
// 0 with path untouched for a value that is no report kind.
int GetReportFilePath(int kind, char* path);

// One row of the body: where its text starts and how long it is without CR LF.
struct ReportRow {
  std::int32_t offset;
  std::int32_t length;
};
// Indexes at most rowCount rows: a row starts after the previous LF (the first at 0) and stops
// before its CR LF (or LF, or the end of the body). A body with fewer lines gives fewer rows.
std::vector<ReportRow> IndexReportRows(std::string_view body, std::int32_t rowCount);
// The number of lines the body holds (a last line without line end counts).
std::int32_t CountReportLines(std::string_view body);
// The TAB-separated fields of a row's text, at most count of them.
std::vector<std::string_view> SplitReportRow(std::string_view row, int count);

// A loaded report: the header read from the file, the body and its row index. The header's
// columnCount is clamped to 0..10 and its rowCount to the rows the body really holds.
struct LoadedReport {
  ReportHeader header{};
  std::string body;
  std::vector<ReportRow> rows;
  std::string_view Row(std::size_t i) const {
    return std::string_view(body).substr(rows[i].offset, rows[i].length);
  }
};
enum class ReportLoad {
  kLoaded,
  kCannotOpen,  // the file is missing or held by another program
  kDamaged,     // shorter than its header, or unreadable: deleted, so that it is built again
  kNoMemory,    // the body or the index cannot be held: deleted, as above
};
ReportLoad LoadReportFile(const std::string& path, LoadedReport* report);

// Rewrites the first 804 bytes of an existing report file; every byte after them stays.
// 1, or 0 when the file cannot be opened or written.
int RewriteReportHeader(const std::string& path, const ReportHeader& header);
// The report as a text file: the titles of the first min(columnCount, 10) columns with a TAB
// between two, CR LF, then the body byte for byte. 1, or 0 when the file cannot be written.
int WriteReportAsText(const std::string& path, const LoadedReport& report);

// The caption of a loaded report, by its kind (dates in the regional short form, months by
// name). addressAll and addressRange are the address book's formats with one and three %s.
std::string FormatReportCaption(const ReportHeader& header, const char* addressAll,
                                const char* addressRange);
