// The report program's layouts over the print data of "Example" taken 1, 4 and 16 times (each
// record and contact that many times over): the first page of every one of the 31 built-in
// reports, as the window shows it (all together, and each alone at 16x against 1x and 4x), and
// every page of all 31, as printing them all takes them, also at 128 times (over 10,000 pages).
// Texts are measured on a recording canvas. Aims: the first pages within twice their time at
// 1x whatever the data, every page of 10,000 under 1 s.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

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

// Example's print data with every record times over, in the order the program reads them.
DataFileList ExampleData(int times) {
  DataFileList files;
  for (const char* name :
       {"calendar.prw", "todo.prw", "anniversary.prw", "planner.prw", "friends.prw"}) {
    std::string path = std::string(ORVANE_REPORT_TEST_DATA) + "/" + name;
    auto file = std::make_unique<CDataFile>();
    file->Read(path);
    for (int copy = 1; copy < times; ++copy) {
      CDataFile more;
      more.Read(path);
      for (auto& record : more.Records) file->Records.push_back(std::move(record));
    }
    if (file->Name != kAddressBookName) {
      std::stable_sort(file->Records.begin(), file->Records.end(),
                       [](const auto& a, const auto& b) { return a->IsEarlier(*b); });
    }
    files.push_back(std::move(file));
  }
  return files;
}

std::unique_ptr<CDocS> BuiltinDocument(const DataFileList& files, PageCanvas* measure) {
  auto doc = std::make_unique<CDocS>(files, measure, BuiltinLayouts(), false);
  for (const char* resource : kBuiltinReportNames) {
    std::string file = resource + 4;  // after "IDR_"
    for (char& c : file) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    std::string text = ReadText(std::string(ORVANE_REPORT_DEFINITIONS) + "/" + file + ".tp");
    DefinitionStream in(text.data(), text.size());
    std::string error;
    doc->ParseReportList(in, &error);
  }
  return doc;
}

void BM_FirstPageOfEveryReport(benchmark::State& state) {
  DataFileList files = ExampleData(static_cast<int>(state.range(0)));
  RecordingCanvas measure(true);
  auto doc = BuiltinDocument(files, &measure);
  for (auto _ : state) {
    for (std::size_t i = 0; i < doc->Reports.size(); ++i) {
      doc->SelectReport(static_cast<int>(i), 0);
      benchmark::DoNotOptimize(doc->GetPages()->Page(0));
    }
  }
  state.counters["reports"] = static_cast<double>(doc->Reports.size());
}
BENCHMARK(BM_FirstPageOfEveryReport)->Arg(1)->Arg(4)->Arg(16)->Unit(benchmark::kMillisecond);

void BM_EveryPageOfEveryReport(benchmark::State& state) {
  DataFileList files = ExampleData(static_cast<int>(state.range(0)));
  RecordingCanvas measure(true);
  auto doc = BuiltinDocument(files, &measure);
  int pages = 0;
  for (auto _ : state) {
    pages = 0;
    for (std::size_t i = 0; i < doc->Reports.size(); ++i) {
      doc->SelectReport(static_cast<int>(i), 0);
      PageStream& stream = *doc->GetPages();
      for (int n = 0; stream.Page(n) != nullptr; ++n) ++pages;
    }
  }
  state.counters["pages"] = pages;
}
BENCHMARK(BM_EveryPageOfEveryReport)
    ->Arg(1)
    ->Arg(4)
    ->Arg(16)
    ->Arg(128)
    ->Unit(benchmark::kMillisecond);

// Each report's first page alone, at 16x against 1x (the argument) or 4x: the greatest of the
// 31 ratios (the aim is 2), with the report it belongs to. At 1x a list's first page is not
// full, so against 1x a list grows with the rows it comes to show; against 4x only what grows
// beyond what is shown is left. A time is the least of a few layouts, so that a pause of the
// machine is not taken for growth.
double LeastFirstPageMicroseconds(CDocS& doc, int report) {
  double least = 1e18;
  for (int run = 0; run < 9; ++run) {
    auto start = std::chrono::steady_clock::now();
    doc.SelectReport(report, 0);
    benchmark::DoNotOptimize(doc.GetPages()->Page(0));
    std::chrono::duration<double, std::micro> took = std::chrono::steady_clock::now() - start;
    least = std::min(least, took.count());
  }
  return least;
}

void BM_FirstPageOfEachReportAt16TimesAgainst(benchmark::State& state) {
  DataFileList example = ExampleData(static_cast<int>(state.range(0))), sixteen = ExampleData(16);
  RecordingCanvas measureExample(true), measureSixteen(true);
  auto exampleDoc = BuiltinDocument(example, &measureExample);
  auto sixteenDoc = BuiltinDocument(sixteen, &measureSixteen);
  double worst = 0, worstExample = 0, worstSixteen = 0;
  std::string worstName;
  for (auto _ : state) {
    worst = 0;
    for (std::size_t i = 0; i < exampleDoc->Reports.size(); ++i) {
      double once = LeastFirstPageMicroseconds(*exampleDoc, static_cast<int>(i));
      double more = LeastFirstPageMicroseconds(*sixteenDoc, static_cast<int>(i));
      if (more / once > worst) {
        worst = more / once;
        worstExample = once;
        worstSixteen = more;
        worstName = exampleDoc->Reports[i]->Name;
      }
    }
  }
  state.counters["worst_ratio"] = worst;
  char label[128];
  std::snprintf(label, sizeof label, "%s: %.1f us at %dx, %.1f us at 16x", worstName.c_str(),
                worstExample, static_cast<int>(state.range(0)), worstSixteen);
  state.SetLabel(label);
}
BENCHMARK(BM_FirstPageOfEachReportAt16TimesAgainst)
    ->Arg(1)
    ->Arg(4)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// The day pages with an hour column only (Calendar 3 and 4), alone: their pages should cost
// what is on them at any amount of data. Arg 0 is the first page, 1 every page.
void BM_HourDayReports(benchmark::State& state) {
  DataFileList files = ExampleData(static_cast<int>(state.range(1)));
  RecordingCanvas measure(true);
  auto doc = BuiltinDocument(files, &measure);
  std::vector<int> hourDays;
  for (std::size_t i = 0; i < doc->Reports.size(); ++i) {
    const std::string& name = doc->Reports[i]->Name;
    if (name == "Calendar 3" || name == "Calendar 4") hourDays.push_back(static_cast<int>(i));
  }
  const bool everyPage = state.range(0) != 0;
  int pages = 0;
  for (auto _ : state) {
    pages = 0;
    for (int report : hourDays) {
      doc->SelectReport(report, 0);
      PageStream& stream = *doc->GetPages();
      for (int n = 0; stream.Page(n) != nullptr && (everyPage || n == 0); ++n) ++pages;
    }
  }
  state.counters["pages"] = pages;
}
BENCHMARK(BM_HourDayReports)
    ->ArgsProduct({{0, 1}, {1, 4, 16, 64}})
    ->ArgNames({"every", "times"})
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
