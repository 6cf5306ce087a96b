// Busy days in the item file: every day of April 2003 filled with 50, 500 or 2,000 appointments
// through the calendar's day list, one add at a time as the editor and the imports store them (a
// timed appointment in each free 5-minute slot, all-day events for the rest). Reports the size of
// "organiz.fl", its bytes per appointment against the bytes of the records themselves, and the
// fill time per appointment: both should stay flat from 50 to 2,000 a day. Safe flush is off, as
// the bulk importers have it.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>

#include "bench/bench_folder.h"
#include "bench/bench_size.h"
#include "store/engine/database_paths.h"
#include "store/engine/item_file.h"
#include "store/sections/appointment_day_list.h"

namespace {

constexpr int kDaysInApril = 30;
constexpr int kDayMinutes = 24 * 60;

ClockTime ClockAt(int minutes) {
  const int hour = minutes / 60;
  return ClockTime{static_cast<std::int8_t>(hour % 12), static_cast<std::int8_t>(minutes % 60),
                   static_cast<std::int8_t>(hour >= 12 ? 2 : 1)};
}

std::int64_t FileSize(const std::string& path) {
  return GetFileLengthByName(path);
}

// Fills one day with `count` appointments; the bytes their records take (header, fixed part and
// text) are added to *recordBytes. False when an add is refused.
bool FillDay(CalendarDayList& list, int day, int count, std::int64_t* recordBytes) {
  if (list.SetDate(2003, 4, day) != 1) return false;
  for (int k = 0; k < count; ++k) {
    AppointmentItem item = MakeEmptyItem(0);
    const int start = 5 * k;
    if (start < kDayMinutes) {
      item.start = ClockAt(start);
      item.end = ClockAt(start + 5 < kDayMinutes ? start + 5 : kDayMinutes - 1);
    } else {
      item.allDayKind = kAllDayEvent;
    }
    char text[48];
    const int length = std::snprintf(text, sizeof text, "Appointment number %d of the busy day", k);
    std::snprintf(item.text, sizeof item.text, "%s", text);
    if (list.AddItem(&item, text, length + 1) != 1) return false;
    *recordBytes += 8 + static_cast<std::int64_t>(sizeof(AppointmentRecord)) + length + 1;
  }
  return true;
}

void BM_FillBusyApril(benchmark::State& state) {
  const int perDay = static_cast<int>(state.range(0));
  const int days = BenchSize(kDaysInApril, 2);
  for (auto _ : state) {
    BenchDatabase database("busy-day-bench");
    const std::string itemFile = JoinPath(GetDatabaseFolder(), kItemFileName);
    std::int64_t recordBytes = 0;
    const auto start = std::chrono::steady_clock::now();
    bool filled = true;
    for (int day = 1; day <= days && filled; ++day)
      filled = FillDay(CalendarRecordSet(), day, perDay, &recordBytes);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (!filled) state.SkipWithError("an appointment was refused");
    const std::int64_t appointments = std::int64_t{perDay} * days;
    const std::int64_t size = FileSize(itemFile);
    const std::int64_t chainBytes = size - kFirstChainPosition;
    state.counters["appointments"] = static_cast<double>(appointments);
    state.counters["file_MB"] = static_cast<double>(size) / 1e6;
    state.counters["chain_bytes_per_record_byte"] =
        recordBytes > 0 ? static_cast<double>(chainBytes) / static_cast<double>(recordBytes) : 0;
    state.counters["us_per_appointment"] = seconds * 1e6 / static_cast<double>(appointments);
    char label[160];
    std::snprintf(label, sizeof label, "%d a day: organiz.fl %.2f MB, filled in %.2f s", perDay,
                  static_cast<double>(size) / 1e6, seconds);
    state.SetLabel(label);
  }
}

BENCHMARK(BM_FillBusyApril)->Arg(50)->Arg(500)->Arg(2000)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
