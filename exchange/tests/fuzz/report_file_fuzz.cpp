// Fuzz target of the report files: any bytes as a report file load as a report (or are refused
// as damaged), and every row, field and the caption of what loaded can be read; the header is
// written back and the report saved as text without a fault.
#include <string>

#include "exchange/report_file.h"
#include "testsupport/fuzz/fuzz_target.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string path = FuzzFolder() + "/report.rpt";
  WriteFuzzFile(path, std::string_view(reinterpret_cast<const char*>(data), size));
  LoadedReport report;
  if (LoadReportFile(path, &report) != ReportLoad::kLoaded) return 0;
  std::size_t bytes = 0;
  for (std::size_t i = 0; i < report.rows.size(); ++i)
    for (std::string_view field : SplitReportRow(report.Row(i), report.header.columnCount))
      bytes += field.size();
  if (bytes > report.body.size()) __builtin_trap();
  CountReportLines(report.body);
  FormatReportCaption(report.header, "All contacts of %s", "%s from %s to %s");
  RewriteReportHeader(path, report.header);
  WriteReportAsText(FuzzFolder() + "/report.txt", report);
  return 0;
}
