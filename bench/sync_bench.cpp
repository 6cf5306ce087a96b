// Handheld synchronisation at size: the contacts of the address book written to the desktop
// exchange file in device form and loaded as the run's desktop set (budget 1 s for 20,000).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>

#include "address/address_base.h"
#include "address/address_records.h"
#include "bench/bench_folder.h"
#include "sync/handheld_files.h"
#include "sync/handheld_record_set.h"
#include "sync/record_conversion.h"

namespace {

class ContactDatabase {
 public:
  explicit ContactDatabase(int count)
      : database_("sync-bench"),
        programFolder_(JoinPath(GetTempFolder(), "orvane-sync-bench-program")) {
    RemoveFolder(programFolder_);
    CreateFolder(programFolder_);
    SetProgramFolder(programFolder_);
    AddressListReloadBatch batch;
    for (int i = 0; i < count; ++i) {
      AddressRecord record{};
      InitSyncStamp(&record.stamp);
      std::snprintf(record.fields[1], kAddressFieldSize, "Person %06d Example", (i * 7919) % count);
      std::snprintf(record.fields[12], kAddressFieldSize, "Buyer %d", i % 40);
      std::snprintf(record.fields[13], kAddressFieldSize, "Company %d", i % 300);
      std::snprintf(record.fields[14], kAddressFieldSize, "%d Main Street", i);
      std::snprintf(record.fields[19], kAddressFieldSize, "person%d@example.com", i);
      std::snprintf(record.fields[20], kAddressFieldSize, "555-%04d", i % 10000);
      InsertAddressIntoGroup(&record, 1);
    }
  }
  ~ContactDatabase() {
    RemoveFolder(programFolder_);
    SetProgramFolder("");
  }

 private:
  BenchDatabase database_;
  std::string programFolder_;
};

void BM_ContactsToExchangeSet(benchmark::State& state) {
  auto count = static_cast<int>(state.range(0));
  ContactDatabase database(count);
  SyncInfoRecord info{};
  for (auto _ : state) {
    int size = ConvertDesktopToDevice(kDevicePalm, kHandheldAddressBook);
    HandheldRecordSet set(kDesktopSet, kHandheldAddressBook, size, info);
    if (size == 0 || set.Load() != 0 || set.RecordCount() != count) {
      state.SkipWithError(("records: " + std::to_string(set.RecordCount())).c_str());
      break;
    }
  }
}
BENCHMARK(BM_ContactsToExchangeSet)->Arg(1000)->Arg(20000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
