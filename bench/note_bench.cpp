// A notes folder of 10,000 notes of 1 KB each (random titles, dates over two years, all five
// colours): loading and sorting the folder as the notes view does (budget 30 ms), and the search
// dialog's search over every note's title and text (budget 150 ms).
#include <benchmark/benchmark.h>

#include <cstring>
#include <random>
#include <string>

#include "app/database/database.h"
#include "bench/bench_folder.h"
#include "platform/system.h"
#include "shell/common/result_tables.h"
#include "store/engine/database_paths.h"
#include "store/engine/dates.h"
#include "store/engine/fixed_text.h"
#include "store/engine/report_line_callback.h"
#include "store/engine/safe_flush_setting.h"
#include "store/engine/today.h"
#include "store/sections/note_exchange.h"
#include "store/sections/note_global.h"

namespace {

// Times two jobs on a note folder that is filled once per benchmark call: reloading it through the
// global note store, and searching it with the hits counted by a hook. NoteDatabase sets up its
// BenchDatabase member first and then inserts the notes, so it has to live as long as the loop
// that uses the store. The generator's seed is fixed, so each run works on the same notes.
constexpr int kNotes = 10000;
int g_hits = 0;

class NoteDatabase {
 public:
  NoteDatabase() : database_("note-bench") {
    std::mt19937 random(5);
    std::string text(1023, 'x');
    for (int i = 0; i < kNotes; ++i) {
      NoteRecord note;
      std::memset(&note, 0, sizeof note);
      std::string title = "Note " + std::to_string(random() % 100000);
      CopyFixedText(note.title, title.c_str());
      note.colour = static_cast<std::int8_t>(random() % 5);
      int year = 2003, month = 1, day = 1;
      // 0 to 699 steps from 1 January 2003, so the latest date is 30 November 2004.
      for (int d = static_cast<int>(random() % 700); d > 0; --d) NextDay(&year, &month, &day);
      note.year = year, note.month = month, note.day = day;
      note.linkField = -1;
      text[static_cast<std::size_t>(random() % 1000)] = 'q';
      // 1024 counts the 1023 characters and the closing zero.
      TheNoteStore().InsertNote(&note, text.c_str(), 1024, 0, false);
    }
  }

 private:
  BenchDatabase database_;
};

void BM_LoadAndSortAFolder(benchmark::State& state) {
  NoteDatabase database;
  for (auto _ : state) TheNoteStore().LoadNoteFolder();
  if (TheNoteStore().Count() != kNotes) state.SkipWithError("notes missing");
}

void BM_SearchNotesToReport(benchmark::State& state) {
  NoteDatabase database;
  g_hits = 0;
  {
    // The lambda captures nothing and so counts in the global; the block takes the hook away
    // before the counter is worked out.
    ScopedHooks<ReportLineHooks> hits{ReportLineHooks{[](const char*) { ++g_hits; }}};
    for (auto _ : state) {
      char search[] = "xq";
      SearchNotesToReport(search);
    }
  }
  // g_hits adds up over all passes, so the division gives the hits of one search.
  state.counters["hits"] = static_cast<double>(g_hits) / static_cast<double>(state.iterations());
}

BENCHMARK(BM_LoadAndSortAFolder)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SearchNotesToReport)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
