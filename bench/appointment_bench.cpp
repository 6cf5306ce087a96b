// The calendar's day list over a busy year: 20,000 appointments spread over the 365 days of 2003
// (about 55 a day, each with a text of 10 to 120 bytes), then the day list of every day of the
// year loaded in turn, as paging through the calendar's day view does. Reports days loaded per
// second and appointments read per second. Safe flush is off while the year is filled.
#include <benchmark/benchmark.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "app/database/database.h"
#include "bench/bench_folder.h"
#include "platform/file_io.h"
#include "platform/system.h"
#include "shell/common/result_tables.h"
#include "store/engine/database_paths.h"
#include "store/engine/dates.h"
#include "store/engine/today.h"
#include "store/sections/appointment_day_list.h"

namespace {

constexpr int kAppointments = 20000;
constexpr int kYear = 2003;
constexpr int kDaysInYear = 365;

// Stores the year's appointments straight into their day chains: each day takes the next free
// start slot, so no two share one.
void FillYear(CalendarDayList& list) {
  std::mt19937 random(7);
  std::vector<int> nextSlot(kDaysInYear, 0);
  std::string text(120, 'a');
  for (int i = 0; i < kAppointments; ++i) {
    int day = static_cast<int>(random() % kDaysInYear);
    int month = 1, dayOfMonth = 1, year = kYear;
    for (int d = 0; d < day; ++d) NextDay(&year, &month, &dayOfMonth);
    int slot = nextSlot[day]++ % 288;
    AppointmentItem item = MakeEmptyItem(slot);
    item.uniqueId = i;
    item.end = item.start;
    AppointmentRecord record;
    PackAppointmentOnDate(item, dayOfMonth, month, year, &record);
    std::int32_t length = 10 + static_cast<std::int32_t>(random() % 111);
    list.InsertIntoDaySlot(GetDayIndex(year, month, dayOfMonth), DayField::Calendar, &record,
                           text.data(), length, kChainAllowEqual);
  }
}

void BM_LoadEveryDayOfABusyYear(benchmark::State& state) {
  std::string folder = JoinPath(GetTempFolder(), "orvane-appointment-bench");
  RemoveFolder(folder);
  CreateFolder(folder);
  SetFixedToday(1, 1, kYear);
  SetDatabaseFolder(folder);
  AllocResultLists();
  OpenAllData();
  SetSafeFlush(0);
  CalendarDayList& list = CalendarRecordSet();
  FillYear(list);

  std::int64_t days = 0, appointments = 0;
  for (auto _ : state) {
    int year = kYear, month = 1, day = 1;
    for (int d = 0; d < kDaysInYear; ++d) {
      list.SetDate(year, month, day);
      appointments += list.Count();
      ++days;
      NextDay(&year, &month, &day);
    }
  }
  if (appointments != std::int64_t{kAppointments} * state.iterations())
    state.SkipWithError("appointments missing");
  state.counters["days_per_s"] =
      benchmark::Counter(static_cast<double>(days), benchmark::Counter::kIsRate);
  state.counters["appointments_per_s"] =
      benchmark::Counter(static_cast<double>(appointments), benchmark::Counter::kIsRate);

  SetSafeFlush(1);
  CloseAllData();
  FreeResultLists();
  SetFixedToday(-1, -1, -1);
  RemoveFolder(folder);
}

BENCHMARK(BM_LoadEveryDayOfABusyYear)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
