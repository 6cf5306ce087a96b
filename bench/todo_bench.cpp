// The to-do list of a busy user: 10,000 items (texts of 20 to 300 bytes, dates over two years,
// every tenth completed), reloaded through the global store as the to-do view does, once with
// the filter of all items (budget 50 ms) and once with a custom filter that searches every
// stored text (budget 100 ms).
#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include "platform/file_io.h"
#include "platform/system.h"
#include "store/database/database.h"
#include "store/engine/database_paths.h"
#include "store/engine/dates.h"
#include "store/engine/fixed_text.h"
#include "store/engine/result_tables.h"
#include "store/engine/safe_flush_setting.h"
#include "store/engine/today.h"
#include "store/sections/todo_global.h"

namespace {

constexpr int kItems = 10000;

void RemoveFolder(const std::string& folder) {
  std::vector<std::string> names;
  if (ListFolderFiles(folder, &names))
    for (const std::string& name : names) DeleteFileByName(JoinPath(folder, name));
  RemoveEmptyFolder(folder);
}

class TodoDatabase {
 public:
  TodoDatabase() : folder_(JoinPath(GetTempFolder(), "orvane-todo-bench")) {
    RemoveFolder(folder_);
    CreateFolder(folder_);
    SetFixedToday(15, 4, 2003);
    SetDatabaseFolder(folder_);
    AllocResultLists();
    OpenAllData();
    SetSafeFlush(0);
    Fill();
  }
  ~TodoDatabase() {
    SetSafeFlush(1);
    CloseAllData();
    FreeResultLists();
    SetFixedToday(-1, -1, -1);
    RemoveFolder(folder_);
  }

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
  std::string folder_;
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

BENCHMARK(BM_ReloadAllItems)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReloadWithCustomTextFilter)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
