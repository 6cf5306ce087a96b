// The calendar export of a busy user: 100,000 appointments over three years (about 91 a day,
// texts of 20 to 200 bytes, every fifth with an alarm), all seven columns with the double-quote
// qualifier, written to a file (budget 1 s). Also the same range as print data for the report
// program.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <random>
#include <string>

#include "bench/bench_folder.h"
#include "bench/bench_size.h"
#include "exchange/calendar_export.h"
#include "exchange/print_data.h"
#include "exchange/text_import.h"
#include "store/engine/dates.h"
#include "store/engine/item_file.h"
#include "store/engine/section_codes.h"
#include "store/records/exchange_options.h"
#include "store/sections/appointment_day_walk.h"
#include "store/sections/import_texts.h"

namespace {

// Fills a calendar database once, then times exporting it as text, writing it as print data, and
// importing a generated text file into it. The benchmarks share that database through Database(),
// and the first two expect exactly kAppointments records from the years 2003 to 2005. The import
// therefore adds its records to years from 2010 on, outside that range.
const int kAppointments = BenchSize(100000, 1000);
constexpr int kFirstYear = 2003, kLastYear = 2005;
const int kImportDays = BenchSize(200, 2);  // of a hundred appointments each

// Fills itself on construction; the fixed random seed repeats the same sequence of numbers on each
// run.
class CalendarDatabase {
 public:
  CalendarDatabase() : database_("exchange-bench") { Fill(); }
  std::string File(const char* name) const {
    return JoinPath(JoinPath(GetTempFolder(), "orvane-exchange-bench"), name);
  }

 private:
  void Fill() {
    std::mt19937 random(7);
    int days = 0;  // day indexes leave room for 29 February every year: count the days
    for (int y = kFirstYear; y <= kLastYear; ++y) days += IsCommonYear(y) ? 365 : 366;
    AppointmentReader writer;
    int year = kFirstYear, month = 1, day = 1;
    for (int d = 0, id = 1; d < days; ++d, NextDay(&year, &month, &day)) {
      // Hands the remainder out one by one to the first days so that the total is exact. With
      // 100000 records over 1096 days, the first 264 days get 92 and the rest 91.
      int today = kAppointments / days + (d < kAppointments % days ? 1 : 0);
      for (int i = 0; i < today; ++i, ++id) {
        AppointmentRecord record{};
        int hour = 7 + i % 12;
        // Hours run from 7 to 18 and are stored as a 12-hour value plus 1 before noon or 2 from
        // noon on. For i = 5 the hour is 12, stored as 0, 25 minutes, 2.
        record.start = {static_cast<std::int8_t>(hour % 12), static_cast<std::int8_t>(5 * (i % 12)),
                        static_cast<std::int8_t>(hour < 12 ? 1 : 2)};
        record.end = record.start;
        record.uniqueId = id;
        record.alarmKind = id % 5 == 0 ? 2 : 255;
        record.alarmLead = 15;
        record.day = day, record.month = month, record.year = year;
        record.seriesId = -1;
        record.rule.kind = 255;
        record.linkField = -1;
        // The length is 20 to 199, so positions 5 and 9 below always exist.
        std::string text(20 + random() % 180, 'a' + static_cast<char>(random() % 26));
        // A comma and a double quote inside the text make the export deal with both the separator
        // and the qualifier.
        text[5] = ',';
        text[9] = '"';
        writer.InsertIntoDaySlot(GetDayIndex(year, month, day), DayField::Calendar, &record,
                                 text.c_str(), static_cast<std::int32_t>(text.size()) + 1,
                                 kChainAllowEqual);
      }
    }
  }
  BenchDatabase database_;
};

// The static is built by the first call and lives until the program ends, so the costly fill
// happens once for all benchmarks.
CalendarDatabase& Database() {
  static CalendarDatabase database;
  return database;
}

// Selects 1 January 2003 to 31 December 2005 with all seven column names. The print benchmark
// passes an empty file name here because it hands its output path over separately.
ExchangeOptions ThreeYears(const std::string& file) {
  ExchangeOptions options;
  options.section = kSectionCalendar;
  options.fromDay = options.fromMonth = 1, options.fromYear = kFirstYear;
  options.toDay = 31, options.toMonth = 12, options.toYear = kLastYear;
  const char* names[] = {"Date",          "Start Time", "End Time", "Alarm Info", "Alarm Lead-time",
                         "All day event", "Description"};
  for (int i = 0; i < 7; ++i) std::snprintf(options.names[i], kExchangeNameSize, "%s", names[i]);
  std::snprintf(options.file, sizeof options.file, "%s", file.c_str());
  return options;
}

void BM_ExportCalendarThreeYears(benchmark::State& state) {
  // Asking for the path also builds the database, which keeps the fill out of the timed loop.
  ExchangeOptions options = ThreeYears(Database().File("calendar.csv"));
  for (auto _ : state) {
    int count = ExportCalendarFile(options);
    if (count != kAppointments) {
      state.SkipWithError(("written: " + std::to_string(count)).c_str());
      break;
    }
  }
}
BENCHMARK(BM_ExportCalendarThreeYears)->Unit(benchmark::kMillisecond);

void BM_CalendarPrintDataThreeYears(benchmark::State& state) {
  for (auto _ : state) {
    // The writer receives the options through a non-const pointer, so each pass starts with fresh
    // ones.
    ExchangeOptions options = ThreeYears("");
    int count = WriteSectionPrintData(&options, kSectionCalendar, Database().File("print.prw"),
                                      WriteCalendarPrintFile);
    if (count != kAppointments) state.SkipWithError("not every appointment was written");
  }
}
BENCHMARK(BM_CalendarPrintDataThreeYears)->Unit(benchmark::kMillisecond);

// A file of 20,000 appointments (two hundred days of a hundred each) read into the calendar,
// each line tested against its day (budget 5 s). Every run imports into days of its own.
void BM_ImportCalendarLines(benchmark::State& state) {
  int run = 0;
  for (auto _ : state) {
    state.PauseTiming();
    std::string path = Database().File("import.csv");
    std::FILE* out = std::fopen(path.c_str(), "wb");
    // Each run takes the next year, starting at 2010. At most 200 days are used, so runs never
    // overlap.
    int year = 2010 + run++, month = 1, day = 1;
    for (int d = 0; d < kImportDays; ++d, NextDay(&year, &month, &day))
      for (int i = 0; i < 100; ++i)
        std::fprintf(out, "%d/%d/%d,%02d:%02d%s,\"Visit %d, \"\"room\"\" %d\"\r\n", month, day,
                     year, 1 + i % 11, 5 * (i % 12), i < 50 ? "am" : "pm", d, i);
    // Closing flushes the buffered lines, which must be on file before the import opens it.
    std::fclose(out);
    ExchangeOptions options;
    options.section = kSectionCalendar;
    options.headerFlag = 0;
    std::snprintf(options.file, sizeof options.file, "%s", path.c_str());
    ImportRecord map{};
    // The three columns get the targets 1, 2 and 7: date, start time and the quoted text.
    for (int i = 0; i < 3; ++i) map.fields[i].target = i + 1 == 3 ? 7 : i + 1;
    map.fieldCount = 3;
    state.ResumeTiming();
    int count = ImportTextFile(&options, map, kDateOrderMonthFirst);
    if (count != kImportDays * 100) {
      state.SkipWithError(("imported: " + std::to_string(count)).c_str());
      break;
    }
  }
}
BENCHMARK(BM_ImportCalendarLines)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
