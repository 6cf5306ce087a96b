// Selecting Calendar 1 for a year of 5,000 appointments on 250 days: one day page each, twenty
// appointments in their quarter hours and some all-day ones, the texts measured on a measuring
// canvas (budget 200 ms).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/report_bench_page.h"
#include "report/layouts/builtin_layouts.h"
#include "report/shell/recording_canvas.h"
#include "report/shell/report_frame.h"

namespace {

// Builds a calendar of appointments in memory, then times rendering it with the "1" layout into a
// fresh CDocPage on every pass. Data, report and frame are set up once outside the timed loop, so
// only the render is measured. The expected page count repeats the day formula of the generator,
// so the two must change together.
constexpr int kPerDay = 20;

std::unique_ptr<CDataFile> YearOfAppointments(int count) {
  auto file = std::make_unique<CDataFile>();
  file->Name = "Calendar";
  const int days = (count + kPerDay - 1) / kPerDay;
  for (int i = 0; i < count; ++i) {
    int slot = i % kPerDay;
    auto record = std::make_unique<CDataCalendarTpl>();
    record->SetKind(kKindCalendar);
    record->Start.SetDate(2003, 1, 1);
    // Spreads the days over the year: 5000 records give 250 days with offsets 0 to 363, and 40
    // give offsets 0 and 182. Up to 365 days, no two share a date, which the page check relies on.
    record->Start.AddDays(i / kPerDay * 365 / days);
    record->AllDay = slot == 0;
    // Slot 1 starts at 8:30 and slot 19 at 17:30, before the common end at 19:00.
    record->Start.SetTime(record->AllDay ? 0 : 8 + slot / 2, slot % 2 * 30, 0);
    record->End = record->Start;
    record->End.SetTime(19, 0, 0);
    record->Text = "Meeting about the catalogue, number " + std::to_string(i);
    file->Records.push_back(std::move(record));
  }
  return file;
}

void BM_SelectCalendar1(benchmark::State& state) {
  auto file = YearOfAppointments(static_cast<int>(state.range(0)));
  CReport report;
  CReportFrame frame;
  SetUpBenchPage(&report, &frame, "1");
  DataFileList files;
  RecordingCanvas measure(true);
  const int days = (static_cast<int>(state.range(0)) + kPerDay - 1) / kPerDay;
  for (auto _ : state) {
    CDocPage pages;
    frame.Render(report, pages, *file, &measure, 0, files, BuiltinLayouts());
    if (pages.GetPageCount() != days) state.SkipWithError("not one page per day");
    benchmark::DoNotOptimize(pages.GetPageCount());
  }
}
BENCHMARK(BM_SelectCalendar1)->Arg(40)->Arg(5000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
