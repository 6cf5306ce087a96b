// Handheld synchronisation at size: the contacts of the address book written to the desktop
// exchange file in device form and loaded as the run's desktop set (budget 1 s for 20,000); and
// the merge of 10,000 notes a side, on a first run and with a tenth changed on each side (budget
// 1 s).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "address/address_base.h"
#include "address/address_records.h"
#include "bench/bench_folder.h"
#include "sync/change_list.h"
#include "sync/handheld_files.h"
#include "sync/handheld_record_set.h"
#include "sync/record_conversion.h"
#include "sync/sync_merge.h"

namespace {

// Sets up the address book and a program folder for one benchmark run. The program folder is a
// process-wide setting, so the destructor resets it as well as removing the folder.
class ContactDatabase {
 public:
  explicit ContactDatabase(int count)
      : database_("sync-bench"),
        programFolder_(JoinPath(GetTempFolder(), "orvane-sync-bench-program")) {
    RemoveFolder(programFolder_);
    CreateFolder(programFolder_);
    SetProgramFolder(programFolder_);
    // Lives until the constructor ends and so spans all the inserts below.
    AddressListReloadBatch batch;
    for (int i = 0; i < count; ++i) {
      AddressRecord record{};
      InitSyncStamp(&record.stamp);
      // The multiplier scatters the names so that they do not arrive in sorted order: with 20,000
      // contacts, i = 1, 2, 3 give 7919, 15838, 3757. It is prime and divides neither count used
      // here, so each number comes up exactly once. The product stays below 160 million and fits
      // an int.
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
    // Must come before the set is loaded, because it writes the file that Load reads. Its result
    // is the record size handed to the set; 0 counts as failure.
    int size = ConvertDesktopToDevice(kDevicePalm, kHandheldAddressBook);
    HandheldRecordSet set(kDesktopSet, kHandheldAddressBook, size, info);
    // The count is compared as well, so that a run that loses contacts is reported as an error
    // instead of as a fast time.
    if (size == 0 || set.Load() != 0 || set.RecordCount() != count) {
      state.SkipWithError(("records: " + std::to_string(set.RecordCount())).c_str());
      break;
    }
  }
}
BENCHMARK(BM_ContactsToExchangeSet)->Arg(1000)->Arg(20000)->Unit(benchmark::kMillisecond);

#pragma pack(push, 1)
// One record of the desktop's exchange file, the stamp followed by the memo. WriteAll copies it to
// disk byte for byte, so it is packed: padding between or after the members would shift what the
// loader reads.
struct MemoExchange {
  SyncStamp stamp;
  PocketMemoRecord memo;
};
#pragma pack(pop)

// Writes the records as one block of raw memory. Record must therefore be a plain struct without
// pointers, laid out exactly as in the file, and the total size must fit 32 bits.
template <typename Record>
void WriteAll(const std::string& path, const std::vector<Record>& records) {
  FileHandle file = CreateNewFile(path);
  WriteFileBytes(file, records.data(), static_cast<std::int32_t>(records.size() * sizeof(Record)));
  CloseFile(file);
}

// The rest of the record is zero. A text longer than the field is cut off and still terminated.
PocketMemoRecord Memo(std::int32_t id, const std::string& text) {
  PocketMemoRecord memo{};
  memo.head.deviceId = id;
  std::snprintf(memo.text, sizeof memo.text, "%s", text.c_str());
  return memo;
}

// Arg 0: a first run (no mirror, nothing paired); 1: a later run, a tenth changed on each side.
void BM_MergeNotes(benchmark::State& state) {
  // Decides three things together: whether a mirror exists, whether the desktop records are paired
  // by handheld id, and whether some records are changed.
  const bool later = state.range(0) == 1;
  const int count = 10000;
  BenchDatabase database("sync-merge-bench");
  const std::string folder = JoinPath(GetTempFolder(), "orvane-sync-merge-program");
  RemoveFolder(folder);
  CreateFolder(folder);
  SetProgramFolder(folder);
  std::vector<PocketMemoRecord> mirror, device;
  std::vector<MemoExchange> desktop;
  for (int i = 1; i <= count; ++i) {
    std::string text = "Note " + std::to_string(i) + " of the handheld";
    mirror.push_back(Memo(i, text));
    // The device changes notes 10, 20, 30 and so on, the desktop notes 5, 15, 25 and so on. That
    // makes 1,000 changes a side and no note changed on both, so the later run contains no
    // conflicts.
    device.push_back(Memo(i, later && i % 10 == 0 ? text + " changed there" : text));
    MemoExchange record{};
    InitSyncStamp(&record.stamp);
    if (later) {
      record.stamp.handheldId = i;
      record.stamp.state = i % 10 == 5 ? kSyncChanged : kSyncSynchronised;
      record.memo = Memo(i, i % 10 == 5 ? text + " changed here" : text);
    } else {
      // On a first run the desktop notes have no device id and other texts than the device's, so
      // no note has an equal on the other side.
      record.memo = Memo(0, "Note " + std::to_string(i) + " of the desktop");
    }
    desktop.push_back(record);
  }
  SyncInfoRecord info{};
  info.section = kHandheldNotes;
  info.useMirror = 1;
  for (auto _ : state) {
    // Writing the input files is preparation and is kept out of the measured time.
    state.PauseTiming();
    // A first run is recognised by the missing mirror, so one left behind must go even when none
    // is written afterwards.
    DeleteFileByName(HandheldFilePath(HandheldFile::kMirror, kHandheldNotes));
    if (later) WriteAll(HandheldFilePath(HandheldFile::kMirror, kHandheldNotes), mirror);
    WriteAll(HandheldFilePath(HandheldFile::kRecords, kHandheldNotes), device);
    WriteAll(HandheldFilePath(HandheldFile::kExchange, kHandheldNotes), desktop);
    state.ResumeTiming();
    HandheldRecordSet deviceSet(kDevicePalm, kHandheldNotes, DeviceRecordSize(kHandheldNotes),
                                info);
    HandheldRecordSet desktopSet(kDesktopSet, kHandheldNotes, ExchangeRecordSize(kHandheldNotes),
                                 info);
    desktopSet.SetPeerKind(kDevicePalm);
    // The steps run from left to right and stop at the first failure: the mirror is analysed, both
    // sets are loaded, then they are merged. AnalyzeMirrorFile reports success as true, the others
    // as 0.
    if (!AnalyzeMirrorFile(kDevicePalm, kHandheldNotes) || deviceSet.Load() != 0 ||
        desktopSet.Load() != 0 || MergeSyncRecords(&deviceSet, &desktopSet) != 0) {
      state.SkipWithError("merge failed");
      break;
    }
    benchmark::DoNotOptimize(desktopSet.LoadedCount());
  }
  // The change list belongs to neither record set, so it is emptied separately.
  ClearChanges();
  RemoveFolder(folder);
  SetProgramFolder("");
}
BENCHMARK(BM_MergeNotes)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
