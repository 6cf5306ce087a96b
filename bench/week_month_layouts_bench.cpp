// Laying out a year of 5,000 appointments as week panels (Calendar 7) and month grids
// (Calendar 10), text measured on a recording canvas (budget 100 ms each).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <random>
#include <string>

#include "report/layouts/layout_entries.h"
#include "report/shell/data_file.h"
#include "report/shell/recording_canvas.h"
#include "report/shell/report_frame.h"

namespace {

// count appointments spread at random over 2003, sorted by start as the reader leaves them.
std::unique_ptr<CDataFile> YearOfAppointments(int count) {
  auto file = std::make_unique<CDataFile>();
  file->Name = "Calendar";
  std::mt19937 random(74);
  for (int i = 0; i < count; ++i) {
    auto record = std::make_unique<CDataCalendarTpl>();
    record->SetKind(kKindCalendar);
    record->Start.SetDate(2003, 1, 1);
    record->Start.SetTime(static_cast<int>(random() % 24), static_cast<int>(random() % 4) * 15, 0);
    record->Start.AddDays(static_cast<int>(random() % 365));
    record->End = record->Start;
    record->Text = "Appointment " + std::to_string(i);
    file->Records.push_back(std::move(record));
  }
  std::stable_sort(file->Records.begin(), file->Records.end(),
                   [](const auto& a, const auto& b) { return a->IsEarlier(*b); });
  return file;
}

void LayOut(benchmark::State& state, void (*entry)(CReportFrame&)) {
  DataFileList files;
  files.push_back(YearOfAppointments(static_cast<int>(state.range(0))));
  RecordingCanvas measure;
  int pages = 0;
  for (auto _ : state) {
    CDocPage document;
    CReportFrame frame;
    frame.FrameRect = {50, 2920, 100, 2000};  // landscape A4, the printable rectangle
    frame.Pages = &document;
    frame.DataFiles = &files;
    frame.Data = files.front().get();
    frame.PrinterDC = &measure;
    entry(frame);
    pages = document.GetPageCount();
    benchmark::DoNotOptimize(pages);
  }
  state.counters["pages"] = pages;
}

void BM_WeekPanels(benchmark::State& state) {
  LayOut(state, LayoutCalendar7);
}
BENCHMARK(BM_WeekPanels)->Arg(50)->Arg(5000)->Unit(benchmark::kMillisecond);

void BM_MonthGrids(benchmark::State& state) {
  LayOut(state, LayoutCalendar10);
}
BENCHMARK(BM_MonthGrids)->Arg(50)->Arg(5000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
