// The month view's load on a crowded month: April 2003 with 500 appointments on every day, and
// its 30 day cells filled in turn (each reading only the 30 items it shows and whether more
// follow), as switching to the month view does. The target is 30 ms for the 30 cells.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>

#include "bench/bench_folder.h"
#include "calendar/day_cells.h"
#include "store/sections/appointment_day_list.h"

namespace {

constexpr int kAppointments = 500;

void FillApril() {
  CalendarDayList& list = CalendarRecordSet();
  for (int day = 1; day <= 30; ++day) {
    list.SetDate(2003, 4, day);
    for (int i = 0; i < kAppointments; ++i) {
      AppointmentItem item = MakeEmptyItem(0);
      item.allDayKind = kAllDayEvent;  // all-day events share a day without clashing
      char text[48];
      std::snprintf(text, sizeof text, "Appointment number %d of the busy day", i);
      std::snprintf(item.text, sizeof item.text, "%s", text);
      list.AddItem(&item, text, static_cast<std::int32_t>(std::strlen(text)) + 1);
    }
  }
}

void BM_LoadTheCellsOfACrowdedMonth(benchmark::State& state) {
  BenchDatabase database("day-cells-bench");
  FillApril();
  static DayCellSet cells(kMonthCellParams);
  for (auto _ : state) {
    int count = 0;
    while (count < kMonthCellCount && cells.LoadDayCell(count, 2003, 4, count + 1) == 1) ++count;
    cells.SetCellCount(count);
    benchmark::DoNotOptimize(cells.Cell(29).count);
  }
  state.counters["items_per_cell"] = cells.Cell(0).count;
}
BENCHMARK(BM_LoadTheCellsOfACrowdedMonth)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
