// The to-do list of a busy user: 10,000 items (texts of 20 to 300 bytes, dates over two years,
// every tenth completed), reloaded through the global store as the to-do view does, once with
// the filter of all items (budget 50 ms) and once with a custom filter that searches every
// stored text (budget 100 ms); then the link dialogs' text search over the loaded items
// (budget 100 ms), the search dialog's run over all of them (budget 200 ms), the export of all of
// them (budget 200 ms) and the import of 1,000 new lines into them, each line tested for a
// duplicate among the stored items (read once for the whole import; goal under 0.5 s).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "app/database/database.h"
#include "app/search/search_header.h"
#include "bench/bench_folder.h"
#include "platform/file_io.h"
#include "platform/system.h"
#include "shell/common/result_tables.h"
#include "store/engine/database_paths.h"
#include "store/engine/dates.h"
#include "store/engine/fixed_text.h"
#include "store/engine/report_line_callback.h"
#include "store/engine/safe_flush_setting.h"
#include "store/engine/section_codes.h"
#include "store/engine/today.h"
#include "store/records/exchange_options.h"
#include "store/sections/import_texts.h"
#include "store/sections/todo_exchange.h"
#include "store/sections/todo_global.h"
#include "store/sections/todo_report.h"

namespace {

constexpr int kItems = 10000;

void ShortDate(char* buffer, std::size_t size, int day, int month, int year) {
  std::snprintf(buffer, size, "%d/%d/%d", day, month, year);
}
const RegionalTexts kTexts{nullptr, nullptr, ShortDate};

class TodoDatabase {
 public:
  TodoDatabase() : database_("todo-bench") { Fill(); }

 private:
  void Fill() {
    std::mt19937 random(11);
    const char* words[] = {"call", "write", "order", "check", "send", "book", "plan", "review"};
    for (int i = 0; i < kItems; ++i) {
      TodoItem item = MakeEmptyTodoItem();
      int year = 2003, month = 1, day = 1;
      for (int d = static_cast<int>(random() % 700); d > 0; --d) NextDay(&year, &month, &day);
      item.startYear = item.endYear = year;
      item.startMonth = item.endMonth = month;
      item.startDay = item.endDay = day;
      item.priority = static_cast<std::int8_t>(1 + random() % 9);
      CopyFixedText(item.category, i % 2 ? "Business" : "Personal");
      if (i % 10 == 0) {
        item.percentComplete = 100;
        item.completionYear = year, item.completionMonth = month, item.completionDay = day;
      }
      std::string text;
      while (text.size() < 20 + random() % 280) text += std::string(words[random() % 8]) + " ";
      TheTodoStore().InsertTodoRecord(&item, text.c_str(),
                                      static_cast<std::int32_t>(text.size()) + 1, false);
    }
  }
  BenchDatabase database_;
};

void Reload(benchmark::State& state) {
  for (auto _ : state) TheTodoStore().ReloadTodoList();
  if (TheTodoStore().Count() == 0) state.SkipWithError("nothing loaded");
  state.counters["items"] = TheTodoStore().Count();
}

void BM_ReloadAllItems(benchmark::State& state) {
  TodoDatabase database;
  TheTodoStore().SetTodoFilterAll(false);
  Reload(state);
}

void BM_ReloadWithCustomTextFilter(benchmark::State& state) {
  TodoDatabase database;
  CopyFixedText(TheTodoStore().GetTodoSortOptions()->searchText, "Order Check");
  TheTodoStore().SetTodoFilterCustom(false);
  Reload(state);
}

void BM_SearchTexts(benchmark::State& state) {
  TodoDatabase database;
  TheTodoStore().SetTodoFilterAll(false);
  TheTodoStore().ReloadTodoList();
  std::int64_t hits = 0;
  for (auto _ : state) {
    char search[] = "Order Check";
    SearchTodoItems(
        TheTodoStore(), search, 2003, 1, 1, 2004, 12, 31, [&hits](const char*) { ++hits; }, kTexts);
  }
  state.counters["hits"] = static_cast<double>(hits) / static_cast<double>(state.iterations());
}

// The search dialog's run: a store of every item of its own, loaded, then the report writer in
// line mode handing each hit to the line callback (budget 200 ms).
std::int64_t g_searchHits = 0;
void BM_SearchDialogRun(benchmark::State& state) {
  TodoDatabase database;
  g_searchHits = 0;
  {
    ScopedHooks<ReportLineHooks> hits{ReportLineHooks{[](const char*) { ++g_searchHits; }}};
    for (auto _ : state) {
      ReportHeader header = MakeSearchHeader(kSectionTodo, "order");
      TodoStore store;
      store.OpenTodoStore(false, false, kItems);
      store.SetTodoFilterAll(false);
      store.ReloadTodoList();
      WriteTodoReport(store, nullptr, &header, kTexts);
      store.CloseTodoStore();
    }
  }
  if (g_searchHits == 0) state.SkipWithError("no hits");
  state.counters["hits"] =
      static_cast<double>(g_searchHits) / static_cast<double>(state.iterations());
}

void BM_ExportAll(benchmark::State& state) {
  TodoDatabase database;
  TheTodoStore().SetTodoFilterAll(false);
  TheTodoStore().ReloadTodoList();
  ExchangeOptions options;
  options.section = 151;
  options.fromDay = 1, options.fromMonth = 1, options.fromYear = 2003;
  options.toDay = 31, options.toMonth = 12, options.toYear = 2004;
  const char* names[] = {"Start Date", "End Date", "% Complete", "Completion Date",
                         "Priority",   "Category", "Description"};
  for (int i = 0; i < 7; ++i) CopyFixedText(options.names[i], names[i]);
  std::string file = JoinPath(GetTempFolder(), "orvane-todo-bench.csv");
  CopyFixedText(options.file, file.c_str());
  int written = 0;
  for (auto _ : state) written = ExportTodoFile(TheTodoStore(), options);
  if (written != kItems) state.SkipWithError("items missing");
  DeleteFileByName(file);
}

void BM_ImportThousandLines(benchmark::State& state) {
  TodoDatabase database;
  std::int64_t lines = 0;
  int round = 0;
  for (auto _ : state) {
    for (int i = 0; i < 1000; ++i, ++lines) {
      std::string line = "14/4/2003,20/4/2003,3,Imported line " + std::to_string(round) + "-" +
                         std::to_string(i) + ",";
      ImportRecord record{};
      record.fieldCount = 4;
      record.fields[0] = {0, 9, 1};
      record.fields[1] = {10, 9, 2};
      record.fields[2] = {20, 1, 5};
      record.fields[3] = {22, static_cast<std::int32_t>(line.size()) - 23, 7};
      ImportTodoRecord(record, line.c_str(), static_cast<std::int32_t>(line.size()),
                       kDateOrderDayFirst);
    }
    ++round;
  }
  state.counters["lines_per_s"] =
      benchmark::Counter(static_cast<double>(lines), benchmark::Counter::kIsRate);
}

BENCHMARK(BM_ReloadAllItems)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReloadWithCustomTextFilter)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SearchTexts)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SearchDialogRun)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExportAll)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ImportThousandLines)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
