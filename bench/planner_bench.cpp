// The year planner's bars of one year from a chain of 5,000 projects spread over three years
// (budget 20 ms), and the load of a full year: 1,095 bars and the day marks of 20,000
// appointments, 10,000 to-dos, 2,000 expenses and 5,000 notes (budget 100 ms).
#include <benchmark/benchmark.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "app/database/database.h"
#include "bench/bench_folder.h"
#include "bench/bench_size.h"
#include "platform/system.h"
#include "sections/planner_year.h"
#include "shell/common/result_tables.h"
#include "store/engine/database_paths.h"
#include "store/engine/fixed_text.h"
#include "store/engine/safe_flush_setting.h"
#include "store/engine/today.h"
#include "store/sections/appointment_day_list.h"
#include "store/sections/appointment_record.h"
#include "store/sections/expense_store.h"
#include "store/sections/note_global.h"
#include "store/sections/planner_store.h"
#include "store/sections/todo_global.h"

namespace {

// Times two reads of the planner year 2003: the project bars alone, and a year model with its bars
// and day marks. Each benchmark first fills a database of its own from a fixed seed, outside the
// timed loop. The first scatters its projects over 2002 to 2004, so the read has to pick out one
// year, while the second starts every record in 2003 through RandomDay.
void BM_YearBarsOf5000Projects(benchmark::State& state) {
  BenchDatabase database("planner-bench");
  std::mt19937 random(9);
  std::string text(60, 'p');
  // The second number is the count for a smoke run, here 50 projects.
  for (int i = 0, n = BenchSize(5000, 50); i < n; ++i) {
    PlannerProjectRecord record{};
    int year = 2002 + static_cast<int>(random() % 3), month = 1 + static_cast<int>(random() % 12);
    record.startDay = 1, record.startMonth = month, record.startYear = year;
    record.endDay = 20, record.endMonth = month, record.endYear = year;
    record.key = 1, record.row = 1, record.linkField = -1;
    // 61 is the 60 characters of text and the closing zero; the literals further down are counted
    // the same way, such as 8 for "project".
    InsertPlannerProject(&record, text.c_str(), 61, nullptr);
  }
  // The read gets a bare pointer and no length, so the room must be set aside beforehand.
  std::vector<PlannerProjectBar> bars(kPlannerYearBars);
  int count = 0;
  for (auto _ : state) count = ReadPlannerProjectsOfYear(2003, bars.data());
  state.counters["bars"] = count;
}

BENCHMARK(BM_YearBarsOf5000Projects)->Unit(benchmark::kMillisecond);

// A random day of 2003.
void RandomDay(std::mt19937& random, std::int32_t* year, std::int32_t* month, std::int32_t* day) {
  int y = 2003, m = 1, d = 1;
  // 0 to 364 steps from 1 January, so the day stays in 2003, which has 365 days; 31 steps give 1
  // February.
  for (int n = static_cast<int>(random() % 365); n > 0; --n) NextDay(&y, &m, &d);
  *year = y, *month = m, *day = d;
}

void BM_LoadFullPlannerYear(benchmark::State& state) {
  BenchDatabase database("planner-year-bench");
  std::mt19937 random(3);
  std::int32_t year = 0, month = 0, day = 0;
  // This count is not cut down by BenchSize, because the check at the end expects kPlannerYearBars
  // bars in a smoke run too.
  for (int i = 0; i < kPlannerYearBars; ++i) {
    PlannerProjectRecord record{};
    RandomDay(random, &year, &month, &day);
    int endYear = year, endMonth = month, endDay = day;
    // The end falls 0 to 19 days after the start, so a project starting late in December can end
    // in 2004.
    for (int d = static_cast<int>(random() % 20); d > 0; --d) NextDay(&endYear, &endMonth, &endDay);
    record.startDay = day, record.startMonth = month, record.startYear = year;
    record.endDay = endDay, record.endMonth = endMonth, record.endYear = endYear;
    // Keys run from 1 to 18 and rows from 1 to 3 in turn: i = 19 gives key 2 and row 2.
    record.key = static_cast<std::int8_t>(1 + i % 18);
    record.row = static_cast<std::int8_t>(1 + i % 3);
    record.linkField = -1;
    InsertPlannerProject(&record, "project", 8, nullptr);
  }
  CalendarDayList& calendar = CalendarRecordSet();
  for (int i = 0, n = BenchSize(20000, 200); i < n; ++i) {
    RandomDay(random, &year, &month, &day);
    AppointmentItem item = MakeEmptyItem(i % 288);
    item.uniqueId = i;
    item.end = item.start;
    AppointmentRecord record;
    PackAppointmentOnDate(item, day, month, year, &record);
    // The day index comes from the same date that was packed into the record, so the slot and the
    // record agree.
    calendar.InsertIntoDaySlot(GetDayIndex(year, month, day), DayField::Calendar, &record, "call",
                               5, kChainAllowEqual);
  }
  for (int i = 0, n = BenchSize(10000, 100); i < n; ++i) {
    TodoItem item = MakeEmptyTodoItem();
    RandomDay(random, &year, &month, &day);
    item.startYear = item.endYear = year, item.startMonth = item.endMonth = month;
    item.startDay = item.endDay = day;
    TheTodoStore().InsertTodoRecord(&item, "order paper", 12, false);
  }
  for (int i = 0, n = BenchSize(2000, 20); i < n; ++i) {
    ExpenseRecord record{};
    record.used = 1;
    RandomDay(random, &year, &month, &day);
    record.year = year, record.month = month, record.day = day;
    CopyFixedText(record.amount, "12.50");
    TheExpenseStore()->AddExpense(record);
  }
  for (int i = 0, n = BenchSize(5000, 50); i < n; ++i) {
    NoteRecord note;
    std::memset(&note, 0, sizeof note);
    CopyFixedText(note.title, "Note");
    RandomDay(random, &year, &month, &day);
    note.year = year, note.month = month, note.day = day;
    note.linkField = -1;
    TheNoteStore().InsertNote(&note, "text", 5, 0, false);
  }
  PlannerYearModel model;
  model.shownYear = 2003;
  PlannerMarkSwitches all;
  all.calendar = all.todo = all.notes = all.expenses = all.anniversaries = true;
  for (auto _ : state) {
    model.LoadBars();
    model.FillMarks(all);
  }
  state.counters["bars"] = model.Count();
  // Looks at the model left by the last pass; with bars missing, the time would be that of a
  // smaller year.
  if (model.Count() != kPlannerYearBars) state.SkipWithError("not every bar loaded");
}

BENCHMARK(BM_LoadFullPlannerYear)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
