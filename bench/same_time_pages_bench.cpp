// The page count of the day reports with side panes (Calendar 1 and 2) over 10,000, 30,000 and
// 100,000 appointments that all start at one time on one day: a page each, every one counted
// as the report program counts them (its page stream), texts measured on a recording canvas.
// The cost per page should not grow with the appointments still waiting (aim: linear).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>

#include "bench/bench_size.h"
#include "report/layouts/builtin_layouts.h"
#include "report/shell/recording_canvas.h"
#include "report/shell/report_document.h"

namespace {

std::string ReadText(const std::string& path) {
  std::FILE* in = std::fopen(path.c_str(), "rb");
  std::string text;
  if (!in) return text;
  char buffer[65536];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, in)) > 0;) text.append(buffer, n);
  std::fclose(in);
  return text;
}

DataFileList SameTimeAppointments(int count) {
  auto file = std::make_unique<CDataFile>();
  file->Name = "Calendar";
  for (int i = 0; i < count; ++i) {
    auto record = std::make_unique<CDataCalendarTpl>();
    record->SetKind(kKindCalendar);
    record->Start.SetDate(2003, 4, 15);
    record->Start.SetTime(9, 5, 0);
    record->End = record->Start;
    record->End.SetTime(10, 30, 0);
    record->Text = "Meeting " + std::to_string(i);
    file->Records.push_back(std::move(record));
  }
  DataFileList files;
  files.push_back(std::move(file));
  return files;
}

// The built-in report's page count, laid out from its first page as the program counts it.
void CountPages(benchmark::State& state, const char* resource) {
  // The smoke run makes 1,000 (bench_size.h).
  const int count = BenchSize(static_cast<int>(state.range(0)), 1000);
  DataFileList files = SameTimeAppointments(count);
  RecordingCanvas measure(true);
  CDocS doc(files, &measure, BuiltinLayouts(), false);
  std::string text = ReadText(std::string(ORVANE_REPORT_DEFINITIONS) + "/" + resource);
  DefinitionStream in(text.data(), text.size());
  std::string error;
  if (doc.ParseReportList(in, &error) != 0 || doc.Reports.empty()) {
    state.SkipWithError("the report definition did not load");
    return;
  }
  int pages = 0;
  for (auto _ : state) {
    doc.SelectReport(0, 0);
    pages = doc.GetPages()->PageCount();
  }
  if (pages != count) state.SkipWithError("not one page per appointment");
  state.counters["pages"] = pages;
  state.counters["us_per_page"] =
      benchmark::Counter(static_cast<double>(pages), benchmark::Counter::kIsIterationInvariantRate |
                                                         benchmark::Counter::kInvert);
}

void BM_Calendar1PageCount(benchmark::State& state) {
  CountPages(state, "tcal01.tp");
}
void BM_Calendar2PageCount(benchmark::State& state) {
  CountPages(state, "tcal02.tp");
}
BENCHMARK(BM_Calendar1PageCount)->Arg(10000)->Arg(30000)->Arg(100000)->Unit(benchmark::kSecond);
BENCHMARK(BM_Calendar2PageCount)->Arg(10000)->Arg(30000)->Arg(100000)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
