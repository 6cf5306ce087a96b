// A report file of 100,000 rows (four TAB-separated fields each, about 60 bytes a row): loading
// it and indexing its rows as the Reports view does when it shows a report (budget 50 ms).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "exchange/report_file.h"
#include "platform/file_io.h"
#include "platform/system.h"
#include "store/engine/fixed_text.h"

namespace {

// Writes a report file to the temporary folder and times LoadReportFile on it. ReportFile makes
// the file in its constructor, a raw ReportHeader followed by the text rows, and deletes it in its
// destructor, so the object has to live as long as the loop.
constexpr int kRows = 100000;

class ReportFile {
 public:
  ReportFile() : path_(JoinPath(GetTempFolder(), "orvane-report-bench.rpt")) {
    ReportHeader header{};
    header.kind = kReportCalendar;
    CopyFixedText(header.title, "CALENDAR");
    header.columnCount = 4;
    // The same kRows sets the header, the row loop and the check after loading.
    header.rowCount = kRows;
    std::string bytes(reinterpret_cast<const char*>(&header), sizeof header);
    char row[128];
    for (int i = 0; i < kRows; ++i) {
      // Days stop at 28 so that every month has them, and the end is an hour after the start,
      // wrapping at midnight: i = 23 gives 23:23 to 00:23.
      std::snprintf(row, sizeof row,
                    "%02d/%02d/2003\t%02d:%02d\t%02d:%02d\tAppointment number %d\r\n", i % 28 + 1,
                    i % 12 + 1, i % 24, i % 60, (i + 1) % 24, i % 60, i);
      bytes += row;
    }
    FileHandle file = CreateNewFile(path_);
    WriteFileBytes(file, bytes.data(), static_cast<std::int32_t>(bytes.size()));
    CloseFile(file);
  }
  ~ReportFile() { DeleteFileByName(path_); }
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

void BM_LoadAndIndexReport(benchmark::State& state) {
  ReportFile file;
  for (auto _ : state) {
    // A fresh report on each pass, so no rows carry over; freeing them is timed too.
    LoadedReport report;
    if (LoadReportFile(file.path(), &report) != ReportLoad::kLoaded ||
        report.rows.size() != kRows) {
      state.SkipWithError("the report did not load whole");
      break;
    }
    benchmark::DoNotOptimize(report.rows.data());
  }
}
BENCHMARK(BM_LoadAndIndexReport)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
