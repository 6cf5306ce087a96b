// The planner's anniversary marks for a year with 1,000 anniversaries spread over the twelve
// month chains (budget 50 ms).
#include <benchmark/benchmark.h>

#include <random>
#include <string>

#include "app/database/database.h"
#include "bench/bench_folder.h"
#include "platform/system.h"
#include "shell/common/result_tables.h"
#include "store/engine/database_paths.h"
#include "store/engine/dates.h"
#include "store/engine/safe_flush_setting.h"
#include "store/engine/today.h"
#include "store/sections/anniversary_store.h"

namespace {

// Each call fills a fresh database from a fixed seed before the timed loop starts, so only
// MarkAnniversaryDays and the zeroing of its mark array are measured; the value returned by the
// last pass is reported as a counter.
void BM_MarkAnniversaryDays(benchmark::State& state) {
  BenchDatabase database("anniversary-bench");
  std::mt19937 random(3);
  std::string text(40, 'a');
  for (int i = 0; i < 1000; ++i) {
    int month = 1 + static_cast<int>(random() % 12);
    // 1996 is a leap year, so February can draw the 29th, a day that 2004, the year marked below,
    // also has.
    int day = 1 + static_cast<int>(random() % GetDaysInMonth(1996, month));
    AnniversaryRecord record{0, month, day, 1001};
    InsertAnniversary(&record, text.c_str(), 41);
  }
  int days = 0;
  for (auto _ : state) {
    PlannerDayMark marks[kPlannerYearRows] = {};
    days = MarkAnniversaryDays(2004, marks);
    benchmark::DoNotOptimize(marks);
  }
  state.counters["days"] = days;
}

BENCHMARK(BM_MarkAnniversaryDays)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
