// What the Home page and the calendar's preview pane read after every change, on a database of
// 20,000 appointments, 10,000 to-dos, 2,000 planner projects and 1,000 anniversaries around 15
// April 2003: the Home page's four lists of the day, and the preview's four lists (budget 20 ms
// each).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <string>

#include "app/home/day_items.h"
#include "bench/bench_folder.h"
#include "store/engine/dates.h"
#include "store/sections/appointment_day_list.h"
#include "store/sections/expense_store.h"
#include "store/sections/todo_global.h"
#include "store/sections/todo_store.h"

namespace {

// One database, built on first use and kept until the program ends, serves both benchmarks. Its
// dates are made from day offsets into 2003, and the random ones come from a fixed seed, so
// repeated runs measure the same data. Each benchmark asks for the database before its timed loop,
// which keeps the filling out of the figures, and reports the sizes of the lists it got as
// counters.
const DateRecord kDay = {15, 4, 2003};

// A date some days after 1 January 2003.
DateRecord DayOf2003(int days) {
  // Offset 0 is 1 January itself, 104 is 15 April and 364 is 31 December; 365 would be 1 January
  // 2004.
  int year = 2003, month = 1, day = 1;
  for (; days > 0; --days) NextDay(&year, &month, &day);
  return {day, month, year};
}

class BusyDatabase {
 public:
  // The member database_ is opened before the constructor's body runs, so Fill finds an open
  // database to write to.
  BusyDatabase() : database_("day-items-bench") { Fill(); }

 private:
  void Fill() {
    std::mt19937 random(27);
    std::string text(60, 'x');
    std::int32_t length = static_cast<std::int32_t>(text.size()) + 1;
    // 20,000 appointments: 55 on each day of 2003, one every 15 minutes from 6:00, and 25 on
    // the measured day.
    int stored = 0;
    // The count ends this loop before the day limit does: 363 days take 19,965 appointments and
    // the last 35 go on 30 December.
    for (int days = 0; days < 366 && stored < 20000; ++days) {
      DateRecord date = DayOf2003(days);
      CalendarDayList list;
      list.Init(date.year, date.month, date.day);
      for (int i = 0; i < 55 && stored < 20000; ++i, ++stored) {
        AppointmentItem item = MakeEmptyItem(0);
        int minutes = 6 * 60 + 15 * i;
        // Hours run from 0 to 11, with 1 before noon and 2 from noon on: i = 24 gives 720 minutes,
        // stored as 0:00 with 2, and i = 54 gives 19:30, stored as 7:30 with 2.
        item.start = {static_cast<std::int8_t>(minutes / 60 % 12),
                      static_cast<std::int8_t>(minutes % 60),
                      static_cast<std::int8_t>(minutes < 12 * 60 ? 1 : 2)};
        item.end = item.start;
        list.AddItem(&item, text.c_str(), length);
      }
    }
    for (int i = 0; i < 10000; ++i) {
      TodoItem item = MakeEmptyTodoItem();
      DateRecord start = DayOf2003(static_cast<int>(random() % 200));
      DateRecord end = DayOf2003(static_cast<int>(random() % 200));
      // The two dates are drawn independently, so they are swapped when the end falls first; about
      // half of the resulting ranges cover 15 April.
      if (GetDayIndex(end.year, end.month, end.day) <
          GetDayIndex(start.year, start.month, start.day))
        std::swap(start, end);
      item.startYear = start.year, item.startMonth = start.month, item.startDay = start.day;
      item.endYear = end.year, item.endMonth = end.month, item.endDay = end.day;
      item.priority = static_cast<std::int8_t>(1 + random() % 9);
      TheTodoStore().InsertTodoRecord(&item, text.c_str(), length, false);
    }
    for (int i = 0; i < 2000; ++i) {
      PlannerProjectRecord record{};
      int first = static_cast<int>(random() % 300);
      DateRecord start = DayOf2003(first);
      DateRecord end = DayOf2003(std::min(364, first + static_cast<int>(random() % 40)));
      record.startDay = start.day, record.startMonth = start.month, record.startYear = start.year;
      record.endDay = end.day, record.endMonth = end.month, record.endYear = end.year;
      record.key = static_cast<std::int8_t>(1 + random() % 18);
      record.row = 1, record.linkField = -1;
      record.percentComplete = static_cast<std::int8_t>(random() % 101);
      InsertPlannerProject(&record, text.c_str(), length, nullptr);
    }
    for (int i = 0; i < 1000; ++i) {
      AnniversaryRecord record{0, 1 + static_cast<int>(random() % 12),
                               1 + static_cast<int>(random() % 28), 1001};
      // Puts 25 anniversaries (i = 0, 40, up to 960) on the measured day, besides the few that
      // chance places there.
      if (i % 40 == 0) record.month = 4, record.day = 15;
      InsertAnniversary(&record, text.c_str(), length);
    }
  }
  BenchDatabase database_;
};

BusyDatabase& Database() {
  static BusyDatabase database;
  return database;
}

void BM_HomeListsOfTheDay(benchmark::State& state) {
  Database();
  HomeDayItems items;
  for (auto _ : state) LoadHomeDayItems(-1, kDay, &items);
  state.counters["appointments"] = static_cast<double>(items.appointments.size());
  state.counters["todos"] = static_cast<double>(items.todos.size());
  state.counters["projects"] = static_cast<double>(items.projects.size());
  state.counters["anniversaries"] = static_cast<double>(items.anniversaries.size());
}

void BM_PreviewListsOfTheDay(benchmark::State& state) {
  Database();
  // Declared outside the loop so that the last pass's total reaches the counter; the lists
  // themselves are temporaries, so both building and freeing them is timed.
  std::size_t entries = 0;
  for (auto _ : state) {
    entries = PreviewTodoEntries(kDay).size() + PreviewAnniversaryEntries(kDay).size() +
              PreviewPlannerEntries(kDay).size() +
              PreviewExpenseEntries(kDay, TheExpenseStore()).size();
  }
  state.counters["entries"] = static_cast<double>(entries);
}

BENCHMARK(BM_HomeListsOfTheDay)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PreviewListsOfTheDay)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
