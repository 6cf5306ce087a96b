// The item file on the main road of every new item: 100,000 records of 10 to 200 text bytes
// added over 3,000 days, every day's chain read back, then half of the records removed in a
// random order. Reports records per second for each step and the final sizes of
// "organiz.fl" and "organiz.emp" (how much of the freed space the map keeps for reuse).
// Safe flush is off: with it on, every change also waits for the disk.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "bench/bench_size.h"
#include "platform/file_io.h"
#include "platform/system.h"
#include "store/engine/chain_store.h"
#include "store/engine/heap_free_map.h"
#include "store/engine/item_file.h"

namespace {

const int kRecords = BenchSize(100000, 1000);
const int kDays = BenchSize(3000, 30);
constexpr int kFixedSize = 96;  // an appointment's fixed part

// Records keyed by a 4-byte id, highest first, as most section stores chain them.
class BenchStore : public ChainStore {
 public:
  int Compare(const void* storedKey, const void* otherKey) override {
    return CompareIdsHighestFirst(storedKey, otherKey);
  }
};

struct Planned {
  int day;
  std::int32_t id;
};

double Seconds(std::chrono::steady_clock::time_point since) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

std::int32_t FileSize(const std::string& path) {
  FileHandle file = OpenExistingFile(path, kAccessRead, kShareReadWrite);
  std::int32_t size = GetFileLength(file);
  CloseFile(file);
  return size;
}

void BM_ItemFileAddReadRemove(benchmark::State& state) {
  std::string folder = JoinPath(GetTempFolder(), "orvane-item-file-bench");
  SetSafeFlush(0);
  for (auto _ : state) {
    CreateFolder(folder);
    DeleteFileByName(JoinPath(folder, "organiz.fl"));
    DeleteFileByName(JoinPath(folder, "organiz.emp"));
    OpenItemFile(folder);
    BenchStore store;
    store.RecordSetInit(ItemFileHandle(), 4, kFixedSize);

    std::mt19937 random(42);
    std::vector<Planned> planned(kRecords);
    for (int i = 0; i < kRecords; ++i)
      planned[i] = {static_cast<int>(random() % kDays) * 5, static_cast<std::int32_t>(i)};
    std::vector<std::uint8_t> fixed(kFixedSize, 0);
    std::string text(200, 't');

    auto start = std::chrono::steady_clock::now();
    for (const Planned& p : planned) {
      std::memcpy(fixed.data(), &p.id, 4);
      std::int32_t length = 10 + static_cast<std::int32_t>(random() % 191);
      if (store.InsertIntoDaySlot(p.day, DayField::Calendar, fixed.data(), text.data(), length,
                                  kChainAllowEqual) != 1)
        state.SkipWithError("insert failed");
    }
    double addSeconds = Seconds(start);

    start = std::chrono::steady_clock::now();
    std::int64_t read = 0;
    char buffer[500];
    for (int day = 0; day < kDays; ++day) {
      DayIndexEntry entry;
      TheDayIndexTable().GetEntry(&entry, day * 5);
      for (int r = store.ReadFirst(entry.calendarHead, fixed.data(), buffer, sizeof buffer); r == 1;
           r = store.ReadNext(fixed.data(), buffer, sizeof buffer))
        ++read;
    }
    double readSeconds = Seconds(start);
    if (read != kRecords) state.SkipWithError("records missing");

    std::shuffle(planned.begin(), planned.end(), random);
    start = std::chrono::steady_clock::now();
    for (int i = 0; i < kRecords / 2; ++i) {
      if (store.RemoveFromDaySlot(planned[i].day, DayField::Calendar, &planned[i].id) != 1)
        state.SkipWithError("remove failed");
    }
    double removeSeconds = Seconds(start);
    CloseItemFile();

    state.counters["add_per_s"] = kRecords / addSeconds;
    state.counters["read_per_s"] = static_cast<double>(read) / readSeconds;
    state.counters["remove_per_s"] = (kRecords / 2) / removeSeconds;
    std::int32_t itemBytes = FileSize(JoinPath(folder, "organiz.fl"));
    std::int32_t mapBytes = FileSize(JoinPath(folder, "organiz.emp"));
    state.SetLabel("organiz.fl " + std::to_string(itemBytes) + " bytes, organiz.emp " +
                   std::to_string(mapBytes) + " bytes");
  }
  DeleteFileByName(JoinPath(folder, "organiz.fl"));
  DeleteFileByName(JoinPath(folder, "organiz.emp"));
  RemoveEmptyFolder(folder);
  SetSafeFlush(1);
}

BENCHMARK(BM_ItemFileAddReadRemove)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
