// Selecting Calendar 12 for a year of 5,000 appointments: the list layout renders every page,
// its row texts measured on a measuring canvas (budget 100 ms).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/report_bench_page.h"
#include "report/layouts/builtin_layouts.h"
#include "report/shell/recording_canvas.h"
#include "report/shell/report_frame.h"

namespace {

// Generates a year of appointments in memory and times how long the "12" layout takes to place
// them on pages. The generator spreads records evenly over the dates, varies their times and marks
// every seventeenth as all-day, starting with the first. Data, report and frame are prepared once,
// while each timed pass renders into a new CDocPage, so page counts do not add up across passes.
std::unique_ptr<CDataFile> YearOfAppointments(int count) {
  auto file = std::make_unique<CDataFile>();
  file->Name = "Calendar";
  for (int i = 0; i < count; ++i) {
    auto record = std::make_unique<CDataCalendarTpl>();
    record->SetKind(kKindCalendar);
    record->Start.SetDate(2003, 1, 1);
    record->Start.AddDays(i * 365 / count);
    record->Start.SetTime(8 + i % 10, (i % 4) * 15, 0);
    record->End = record->Start;
    record->End.SetTime(9 + i % 10, 0, 0);
    record->AllDay = i % 17 == 0;
    record->Text = "Meeting about the catalogue, number " + std::to_string(i);
    file->Records.push_back(std::move(record));
  }
  return file;
}

void BM_SelectCalendar12(benchmark::State& state) {
  auto file = YearOfAppointments(static_cast<int>(state.range(0)));
  CReport report;
  CReportFrame frame;
  SetUpBenchPage(&report, &frame, "12");
  DataFileList files;
  RecordingCanvas measure;
  for (auto _ : state) {
    CDocPage pages;
    frame.Render(report, pages, *file, &measure, 0, files, BuiltinLayouts());
    // Fails when a page would have to hold more than 45 records on average: 5000 records need at
    // least 112 pages, 50 need 2.
    if (pages.GetPageCount() * 45 < state.range(0)) state.SkipWithError("rows were not placed");
    benchmark::DoNotOptimize(pages.GetPageCount());
  }
}
BENCHMARK(BM_SelectCalendar12)->Arg(50)->Arg(5000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
