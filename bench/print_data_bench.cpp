// The report program's start: reading and sorting print data of 20,000 appointments in random
// order, as the organizer writes them (budget 50 ms).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <random>
#include <string>

#include "report/shell/data_file.h"

namespace {

// Builds print data in memory and times CDataFile reading it. CalendarData writes the header
// lines, the field names and then one record per appointment, with zero bytes between the fields.
// BM_ReadPrintData makes these bytes once and hands them to a fresh CDataFile on each pass.
std::string CalendarData(int count) {
  std::string bytes =
      "Ver 1\r\nName \"Calendar\"\r\nMlen 2000\r\nTemplate \"tpl.izv\"\r\nNPage\t2\r\nNFld\t7\r\n"
      "TimeInterval 30\r\n\"Naslov1\" \"Calendar\"\r\n\"Naslov2\" \"1/1/2003 to 12/31/2003\"\r\n";
  const char names[] =
      "Date\0Start Time\0End Time\0Alarm Info\0Alarm Lead-time\0All day event\0Description\r\n";
  // The names hold zero bytes, so the length is given outright, less the literal's own closing
  // zero.
  bytes.append(names, sizeof names - 1);
  std::mt19937 random(71);
  std::string text(60, 'x');
  for (int i = 0; i < count; ++i) {
    char value[96];
    int hour = static_cast<int>(random() % 12), minute = static_cast<int>(random() % 4) * 15;
    // %c with 0 writes the zero that ends a field, and the returned length counts it.
    int length =
        std::snprintf(value, sizeof value, "%d/%d/2003%c%02d:%02d%s%c%02d:%02dpm%c",
                      static_cast<int>(random() % 12) + 1, static_cast<int>(random() % 28) + 1, 0,
                      hour, minute, random() % 2 ? "am" : "pm", 0, hour, minute, 0);
    bytes.append(value, static_cast<std::size_t>(length));
    // The two alarm fields and the all-day field: three empty ones, or for every third record 2,
    // 15 and empty. The zero before 15 is written with three octal digits so that the 15 stays
    // text.
    bytes.append(i % 3 ? std::string("\0\0\0", 3) : std::string("2\00015\0\0", 6));
    bytes += text + "\r\n";
  }
  return bytes;
}

void BM_ReadPrintData(benchmark::State& state) {
  const std::string bytes = CalendarData(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    CDataFile file;
    if (file.ReadBytes(bytes.data(), bytes.size()) != kDataFileRead)
      state.SkipWithError("the data did not read");
    benchmark::DoNotOptimize(file.GetRecordCount());
  }
}
BENCHMARK(BM_ReadPrintData)->Arg(200)->Arg(20000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
