// Loading a section selection of all four kinds (what the mail merge's recipient page and the
// handheld synchronisation do) over 20,000 contacts and 100,000 appointments (budget 300 ms).
#include <benchmark/benchmark.h>

#include <random>
#include <string>

#include "address/address_base.h"
#include "bench/bench_folder.h"
#include "bench/bench_size.h"
#include "exchange/section_selection.h"
#include "store/engine/dates.h"
#include "store/engine/fixed_text.h"
#include "store/engine/unique_ids.h"
#include "store/sections/appointment_day_list.h"

namespace {

// Fills a database of its own with contacts and appointments when constructed, so that the
// benchmark only has to load them.
class SelectionDatabase {
 public:
  SelectionDatabase() : database_("section-selection-bench") { Fill(); }

 private:
  void Fill() {
    std::mt19937 random(52);
    RecordTable& table = TheAddressBase().table;
    // The id index stays selected for the whole insert loop and is released after it.
    table.SelectIndex(kAddressIdIndex);
    for (int i = 0, n = BenchSize(20000, 200); i < n; ++i) {
      AddressRecord record{};
      InitSyncStamp(&record.stamp);
      // Built in steps: one expression of literal + to_string trips a false -Wrestrict.
      std::string name = "Contact ";
      name += std::to_string(random() % 100000);
      name += ' ';
      name += std::to_string(i);
      std::string mail = "c";
      mail += std::to_string(i);
      mail += "@mail.example";
      CopyFixedText(record.fields[1], name.c_str());
      CopyFixedText(record.fields[19], mail.c_str());
      record.group = static_cast<std::uint8_t>(1 + random() % 4);
      record.uniqueId = AllocateUniqueId();
      record.linkField = -1;
      // The record carries its own number, so the number is read from the table just before the
      // insert that uses it up.
      record.recordNumber = table.PeekNextRecordNumber();
      // A failed insert ends the program, since a smaller table would give a time that looks too
      // good.
      if (table.Insert(&record, kDuplicateKey) != 0) std::exit(1);
    }
    table.DeselectIndex();
    std::string text(50, 'x');
    // The length counts the terminating zero: 50 characters are stored as 51 bytes.
    std::int32_t length = static_cast<std::int32_t>(text.size()) + 1;
    int year = 2003, month = 1, day = 1;
    const int appointments = BenchSize(100000, 1000);
    // The inner loop advances stored, and each day takes at most 250 appointments. The full
    // 100,000 therefore fill 400 days, from 1 January 2003 to 4 February 2004.
    for (int stored = 0; stored < appointments;) {
      CalendarDayList list;
      list.Init(year, month, day);
      for (int i = 0; i < 250 && stored < appointments; ++i, ++stored) {
        AppointmentItem item = MakeEmptyItem(0);
        // Starts run from 6:00 in steps of 3 minutes, so 250 of them end at 18:27 and stay within
        // the day. The hour is kept in 12-hour form with noon as 0: i = 120 gives 720 minutes,
        // stored as 0:00 in half 2.
        int minutes = 6 * 60 + 3 * i;
        item.start = {static_cast<std::int8_t>(minutes / 60 % 12),
                      static_cast<std::int8_t>(minutes % 60),
                      static_cast<std::int8_t>(minutes < 12 * 60 ? 1 : 2)};
        item.end = item.start;
        list.AddItem(&item, text.c_str(), length);
      }
      NextDay(&year, &month, &day);
    }
  }
  // Members are constructed before the constructor's body runs, so the database exists by the time
  // Fill inserts into it.
  BenchDatabase database_;
};

void BM_LoadAllKinds(benchmark::State& state) {
  // Static, so the slow fill happens once, outside the timed loop, even if the library calls this
  // function again.
  static SelectionDatabase database;
  SectionSelection selection;
  for (auto _ : state) {
    selection.Load(kSelectAllKinds, 0, 0, 0, nullptr, nullptr, nullptr, nullptr, nullptr, 0, 0, 0,
                   0);
    benchmark::DoNotOptimize(selection.Count(kSelectCalendar));
  }
  state.counters["contacts"] = selection.Count(kSelectAddresses);
  state.counters["appointments"] = selection.Count(kSelectCalendar);
}
BENCHMARK(BM_LoadAllKinds)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
