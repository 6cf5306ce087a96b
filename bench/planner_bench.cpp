// The year planner's bars of one year from a chain of 5,000 projects spread over three years
// (budget 20 ms).
#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include "bench/bench_folder.h"
#include "platform/system.h"
#include "store/database/database.h"
#include "store/engine/database_paths.h"
#include "store/engine/result_tables.h"
#include "store/engine/safe_flush_setting.h"
#include "store/engine/today.h"
#include "store/sections/planner_store.h"

namespace {

void BM_YearBarsOf5000Projects(benchmark::State& state) {
  BenchDatabase database("planner-bench");
  std::mt19937 random(9);
  std::string text(60, 'p');
  for (int i = 0; i < 5000; ++i) {
    PlannerProjectRecord record{};
    int year = 2002 + static_cast<int>(random() % 3), month = 1 + static_cast<int>(random() % 12);
    record.startDay = 1, record.startMonth = month, record.startYear = year;
    record.endDay = 20, record.endMonth = month, record.endYear = year;
    record.key = 1, record.row = 1, record.linkField = -1;
    InsertPlannerProject(&record, text.c_str(), 61, nullptr);
  }
  std::vector<PlannerProjectBar> bars(kPlannerYearBars);
  int count = 0;
  for (auto _ : state) count = ReadPlannerProjectsOfYear(2003, bars.data());
  state.counters["bars"] = count;
}

BENCHMARK(BM_YearBarsOf5000Projects)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
