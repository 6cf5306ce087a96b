// The passes of the repair tool on large databases: the dump of 100,000 appointments over
// 10,000 days and 20,000 contacts into "export.cal", read back record by record (goal: under
// 3 s natively), and the rebuild of 20,000 appointments and 5,000 contacts from their dump
// (goal: under 20 s natively; every write is flushed, as the tool's storage does).
#include <benchmark/benchmark.h>

#include <cstring>
#include <string>
#include <vector>

#include "address/address_groups.h"
#include "address/address_record.h"
#include "bench/bench_size.h"
#include "platform/file_io.h"
#include "platform/system.h"
#include "store/engine/chain_store.h"
#include "store/engine/item_file.h"
#include "store/sections/appointment_record.h"
#include "tools/maintenance/dump_pass.h"
#include "tools/maintenance/dump_reader.h"
#include "tools/maintenance/rebuild_pass.h"

namespace {

// Writes a database folder byte by byte, then times dumping it, reading the dump back and
// rebuilding from a dump. The read benchmark creates no data: it opens the export.cal left in the
// folder of the dump benchmark, so that one has to run first. The rebuild uses a folder of its own
// and makes its dump before timing starts.
struct Size {
  int appointments, days, contacts;
};
const Size kDumpSize{BenchSize(100000, 1000), BenchSize(10000, 100), BenchSize(20000, 200)};
const Size kRebuildSize{BenchSize(20000, 200), BenchSize(2000, 20), BenchSize(5000, 50)};

// Ignores the progress calls of the passes, so no display work enters the timings.
class NoProgress : public PassProgress {
 public:
  void ShowPassTitle(double, PassTitle) override {}
  void StepProgress() override {}
  void ShowText(PassTitle) override {}
};

// Copies the object's memory as it stands, padding included, so T must be trivially copyable and
// its layout becomes the file layout.
template <typename T>
void Append(std::string* bytes, const T& value) {
  bytes->append(reinterpret_cast<const char*>(&value), sizeof value);
}

void WriteBytes(const std::string& folder, const char* name, const std::string& bytes) {
  FileHandle file = CreateNewFile(JoinPath(folder, name));
  WriteFileBytes(file, bytes.data(), static_cast<std::int32_t>(bytes.size()));
  CloseFile(file);
}

// The item file starts with the complete day index, followed by the records. Each day's index
// entry is patched once the offset of its first record is known.
void WriteDatabase(const std::string& folder, const Size& size) {
  std::string items;
  DayIndexEntry empty = EmptyDayIndexEntry();
  for (int i = 0; i < kDayIndexEntryCount; ++i) Append(&items, empty);
  // The division drops a remainder, so days should divide appointments evenly: 100000 over 10000
  // days gives 10 a day.
  const int perDay = size.appointments / size.days;
  for (int day = 0; day < size.days; ++day) {
    std::int32_t head = static_cast<std::int32_t>(items.size());
    // The current size is the offset where this day's first record will land. The address is taken
    // from items.data() anew each time because appending can move the buffer, and memcpy copes
    // with the unaligned position 9 within the entry.
    std::memcpy(items.data() + day * kDayIndexEntrySize + 9, &head, sizeof head);
    for (int i = 0; i < perDay; ++i) {
      AppointmentRecord r{};
      r.start = {static_cast<std::int8_t>(i), 0, 1};
      r.end = r.start;
      r.alarmKind = kNoAlarm;
      // Days stay within 1 to 28, so every month accepts them. Day 30 of the run, for example,
      // becomes 3 February 1994.
      r.day = 1 + day % 28, r.month = 1 + (day / 28) % 12, r.year = 1994 + day / 366;
      r.seriesId = kNoSeries;
      r.rule = kNoRecurrence;
      r.linkField = kNoLinks;
      std::string text = "Appointment number " + std::to_string(day * perDay + i);
      // Offset of the following record: the 8 header bytes, the fixed part, and the text with its
      // terminator. It must be worked out before anything of this record is appended, since it
      // starts from the current size. The day's last record ends the chain with kNoChain.
      std::int32_t next =
          i + 1 < perDay ? static_cast<std::int32_t>(items.size() + 8 + sizeof r + text.size() + 1)
                         : kNoChain;
      Append(&items, ChainRecordHeader{next, static_cast<std::int32_t>(text.size() + 1)});
      Append(&items, r);
      items.append(text);
      items.push_back('\0');
    }
  }
  WriteBytes(folder, "organiz.fl", items);

  std::string groups;
  for (int slot = 0; slot < kAddressGroupCount; ++slot) {
    AddressGroup group{};
    // Only the first slot gets a valid-looking id of 0; the others carry -1, though all slots have
    // the same names.
    group.id = slot == 0 ? 0 : -1;
    std::strcpy(group.name, "Friends");
    for (int f = 0; f < 10; ++f) std::snprintf(group.slots[f].name, kGroupNameSize, "Field %d", f);
    Append(&groups, group);
  }
  std::string addresses;
  for (int n = 0; n < size.contacts; ++n) {
    AddressRecord r;
    // Clears padding and unused field tails too, because Append writes every byte of the record.
    std::memset(&r, 0, sizeof r);
    r.recordNumber = n + 1;
    r.uniqueId = n;
    r.group = 1;
    r.linkField = -1;
    for (int f = 0; f < 10; ++f)
      std::snprintf(r.fields[f], kAddressFieldSize, "Contact %d/%d", n, f);
    Append(&addresses, r);
  }
  WriteBytes(folder, "adress.op", groups);
  WriteBytes(folder, "adress.fl", addresses);
  WriteBytes(folder, "adress.emp", "");
  WriteBytes(folder, "link.fl", "");
}

void BM_DumpLargeDatabase(benchmark::State& state) {
  std::string folder = JoinPath(GetTempFolder(), "orvane-dump-bench");
  CreateFolder(folder);
  WriteDatabase(folder, kDumpSize);
  NoProgress progress;
  int records = 0;
  for (auto _ : state) {
    DumpSummary summary{};
    if (DumpDatabase(folder, &progress, &summary) != 1) state.SkipWithError("dump failed");
    records = summary.recordCount;
  }
  state.counters["records"] = records;
  // The count belongs to one pass; this flag multiplies it by the number of iterations before
  // dividing by the time.
  state.counters["records/s"] =
      benchmark::Counter(records, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_DumpLargeDatabase)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ReadDumpBack(benchmark::State& state) {
  std::string path = JoinPath(JoinPath(GetTempFolder(), "orvane-dump-bench"), "export.cal");
  int records = 0;
  for (auto _ : state) {
    DumpReader reader;
    reader.Open(path);
    std::string record;
    // Restarted on each pass, so the counter reports one reading of the file. Records whose kind
    // comes back as -1 are read but not counted.
    records = 0;
    while (reader.Next(&record) >= 0) records += GetDumpRecordKind(&record) != -1;
  }
  state.counters["records"] = records;
}
BENCHMARK(BM_ReadDumpBack)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_RebuildFromDump(benchmark::State& state) {
  std::string folder = JoinPath(GetTempFolder(), "orvane-rebuild-bench");
  CreateFolder(folder);
  WriteDatabase(folder, kRebuildSize);
  NoProgress progress;
  DumpSummary summary{};
  if (DumpDatabase(folder, &progress, &summary) != 1) state.SkipWithError("dump failed");
  // Set after the database and its dump are written, so it applies to the timed rebuild.
  SetSafeFlush(1);
  for (auto _ : state) {
    if (RebuildDatabase(folder, &progress, summary) != kRebuildDone)
      state.SkipWithError("rebuild failed");
  }
  state.counters["records"] = summary.recordCount;
}
BENCHMARK(BM_RebuildFromDump)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
