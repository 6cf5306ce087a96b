// Opening a database: OpenAllData on a new (empty) folder, and on a database holding 100,000
// appointments in "organiz.fl" and 20,000 contacts in the address table, against reading every
// file of that database once. Opening must not read data it does not need, so the last lines
// print the open of the filled database as a share of reading its files.
//
// The database is filled through the engine: appointments as 96-byte fixed parts with texts
// chained on their days, contacts as 3376-byte records of the address table with its eleven
// indexes. Safe flush is off while filling and on (the default) while opening. Before every
// open and every read the database's files are dropped from the page cache, so that both come
// from the disk as at the first start of a day. The address list, which the address book
// builds when it is first shown, is timed apart from the open. The writes of each open are
// counted, and the folder is compared before and after it (files made, removed or changed): an
// open of a database that exists writes nothing.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "address/address_base.h"
#include "app/database/database.h"
#include "platform/fault_injection.h"
#include "platform/file_io.h"
#include "platform/system.h"
#include "shell/common/result_tables.h"
#include "store/engine/chain_store.h"
#include "store/engine/database_paths.h"
#include "store/engine/fixed_text.h"
#include "store/engine/item_file.h"

namespace {

constexpr int kAppointments = 100000;
constexpr int kContacts = 20000;
constexpr int kFixedSize = 96;  // an appointment's fixed part
constexpr int kFirstDay = (2000 - 1994) * 366;
constexpr int kDays = 10 * 366;

struct Results {
  double newOpen = 0;
  double filledOpen = 0;
  double firstList = 0;
  double filledClose = 0;
  double readOnce = 0;
  long long databaseBytes = 0;
  int writesAtOpen = 0;
  int filesChangedAtOpen = 0;
};
Results g_results;

std::string BenchFolder(const char* name) {
  return JoinPath(GetTempFolder(), std::string("orvane-bench-open-") + name);
}

void RemoveDatabase(const std::string& folder) {
  std::vector<std::string> names;
  ListFolderFiles(folder, &names);
  for (const std::string& name : names) DeleteFileByName(JoinPath(folder, name));
  RemoveEmptyFolder(folder);
}

// Writes back and drops every file of the folder from the page cache.
void DropFromPageCache(const std::string& folder) {
  std::vector<std::string> names;
  ListFolderFiles(folder, &names);
  for (const std::string& name : names) {
    int fd = open(JoinPath(folder, name).c_str(), O_RDONLY);
    if (fd < 0) continue;
    fdatasync(fd);
    posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
    close(fd);
  }
}

// Every file of the folder by name: its length and the time of its last change.
using FolderState = std::map<std::string, std::pair<long long, long long>>;
FolderState TakeFolderState(const std::string& folder) {
  std::vector<std::string> names;
  ListFolderFiles(folder, &names);
  FolderState state;
  for (const std::string& name : names) {
    struct stat info {};
    if (stat(JoinPath(folder, name).c_str(), &info) != 0) continue;
    state[name] = {static_cast<long long>(info.st_size),
                   static_cast<long long>(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec};
  }
  return state;
}

// The files made, removed or changed between two states.
int CountChangedFiles(const FolderState& before, const FolderState& after) {
  int changed = 0;
  for (const auto& [name, file] : before) {
    auto found = after.find(name);
    if (found == after.end() || found->second != file) ++changed;
  }
  for (const auto& [name, file] : after) changed += before.count(name) == 0 ? 1 : 0;
  return changed;
}

double Seconds(std::chrono::steady_clock::time_point since) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

void UseDatabase(const std::string& folder) {
  CreateFolder(folder);
  SetProgramFolder(folder);
  SetDatabaseFolder(folder);
}

// Appointments keyed by their start slot; equal starts are allowed so that the chains grow.
class AppointmentChain : public ChainStore {
 public:
  int Compare(const void* storedKey, const void* otherKey) override {
    std::int32_t stored, other;
    std::memcpy(&stored, storedKey, 4);
    std::memcpy(&other, otherKey, 4);
    return stored == other ? 0 : (stored > other ? 1 : 2);
  }
};

void FillAppointments(std::mt19937& random) {
  AppointmentChain chain;
  chain.RecordSetInit(ItemFileHandle(), 4, kFixedSize);
  std::uint8_t fixed[kFixedSize] = {};
  std::string text(200, 'a');
  for (int i = 0; i < kAppointments; ++i) {
    std::int32_t slot = static_cast<std::int32_t>(random() % 288);
    std::memcpy(fixed, &slot, 4);
    std::memcpy(fixed + 4, &i, 4);
    std::int32_t length = 10 + static_cast<std::int32_t>(random() % 60);
    int day = kFirstDay + static_cast<int>(random() % kDays);
    if (chain.InsertIntoDaySlot(day, DayField::Calendar, fixed, text.data(), length,
                                kChainAllowEqual) != 1) {
      std::fprintf(stderr, "appointment insert failed\n");
      std::exit(1);
    }
  }
}

void FillContacts(std::mt19937& random) {
  RecordTable& table = TheAddressBase().table;
  table.SelectIndex(kAddressIdIndex);
  AddressRecord record{};
  const char* const syllables[] = {"an", "ber", "co", "dra", "el", "fin", "gor", "ha", "is",
                                   "jo", "ka",  "lu", "mar", "ne", "o",   "pe",  "ri", "sa"};
  for (int i = 0; i < kContacts; ++i) {
    record = AddressRecord{};
    record.uniqueId = 1000 + i;
    record.group = static_cast<std::uint8_t>(1 + random() % 4);
    record.linkField = -1;
    std::string name;
    for (int s = 0; s < 4; ++s) name += syllables[random() % 18];
    CopyFixedText(record.fields[1], name.c_str());
    CopyFixedText(record.fields[3], syllables[random() % 18]);  // a city
    CopyFixedText(record.fields[13], "Company");
    if (table.Insert(&record, 1) != 0) {
      std::fprintf(stderr, "contact insert failed\n");
      std::exit(1);
    }
  }
  table.DeselectIndex();
}

void FillDatabase(const std::string& folder) {
  RemoveDatabase(folder);
  UseDatabase(folder);
  int previous = SetSafeFlush(0);
  OpenAllData();
  std::mt19937 random(2024);
  FillAppointments(random);
  FillContacts(random);
  CloseAllData();
  SetSafeFlush(previous);
}

void NewDatabase(benchmark::State& state) {
  std::string folder = BenchFolder("new");
  double total = 0;
  for (auto _ : state) {
    RemoveDatabase(folder);
    UseDatabase(folder);
    auto start = std::chrono::steady_clock::now();
    OpenAllData();
    double elapsed = Seconds(start);
    state.SetIterationTime(elapsed);
    total += elapsed;
    CloseAllData();
  }
  g_results.newOpen = total / static_cast<double>(state.iterations());
  RemoveDatabase(folder);
}

void FilledDatabase(benchmark::State& state) {
  std::string folder = BenchFolder("filled");
  FillDatabase(folder);
  UseDatabase(folder);
  double open = 0, list = 0, close = 0;
  for (auto _ : state) {
    DropFromPageCache(folder);
    const FolderState before = TakeFolderState(folder);
    ArmFileFault(1 << 30, FaultMode::ShortWrite);  // counts the writes, cuts none
    auto start = std::chrono::steady_clock::now();
    OpenAllData();
    double elapsed = Seconds(start);
    g_results.writesAtOpen = FileFaultOperationCount();
    DisarmFileFault();
    g_results.filesChangedAtOpen =
        std::max(g_results.filesChangedAtOpen, CountChangedFiles(before, TakeFolderState(folder)));
    state.SetIterationTime(elapsed);
    open += elapsed;
    start = std::chrono::steady_clock::now();
    if (GetAddressList().count != kContacts) state.SkipWithError("contacts not listed");
    list += Seconds(start);
    start = std::chrono::steady_clock::now();
    CloseAllData();
    close += Seconds(start);
  }
  g_results.filledOpen = open / static_cast<double>(state.iterations());
  g_results.firstList = list / static_cast<double>(state.iterations());
  g_results.filledClose = close / static_cast<double>(state.iterations());
}

void ReadEveryFileOnce(benchmark::State& state) {
  std::string folder = BenchFolder("filled");
  std::vector<std::string> names;
  ListFolderFiles(folder, &names);
  std::vector<char> buffer(1 << 20);
  double total = 0;
  for (auto _ : state) {
    long long bytes = 0;
    DropFromPageCache(folder);
    auto start = std::chrono::steady_clock::now();
    for (const std::string& name : names) {
      FileHandle file = OpenExistingFile(JoinPath(folder, name), kAccessRead, kShareReadWrite);
      for (std::int32_t got; (got = ReadFileBytes(file, buffer.data(), 1 << 20)) > 0;) {
        bytes += got;
      }
      CloseFile(file);
    }
    double elapsed = Seconds(start);
    state.SetIterationTime(elapsed);
    total += elapsed;
    g_results.databaseBytes = bytes;
  }
  g_results.readOnce = total / static_cast<double>(state.iterations());
  if (!std::getenv("KEEP")) RemoveDatabase(folder);
}

void PrintShares() {
  const Results& r = g_results;
  std::printf("\nOpenAllData, new database:        %8.2f ms\n", r.newOpen * 1e3);
  std::printf("OpenAllData, filled database:     %8.2f ms (%d appointments, %d contacts)\n",
              r.filledOpen * 1e3, kAppointments, kContacts);
  std::printf("First address list (by name):     %8.2f ms\n", r.firstList * 1e3);
  std::printf("Writes while opening it:          %8d\n", r.writesAtOpen);
  std::printf("Files it made, removed or changed:%8d\n", r.filesChangedAtOpen);
  std::printf("CloseAllData, filled database:    %8.2f ms\n", r.filledClose * 1e3);
  std::printf("Reading its files once:           %8.2f ms (%.1f MB)\n", r.readOnce * 1e3,
              static_cast<double>(r.databaseBytes) / 1e6);
  if (r.readOnce > 0) {
    std::printf("Open as a share of reading once:  %8.1f %%\n", 100 * r.filledOpen / r.readOnce);
  }
}

}  // namespace

int main(int argc, char** argv) {
  AllocResultLists();
  using Function = void (*)(benchmark::State&);
  const std::pair<const char*, Function> benchmarks[] = {
      {"OpenAllData/NewDatabase", NewDatabase},
      {"OpenAllData/FilledDatabase", FilledDatabase},
      {"ReadEveryFileOnce/FilledDatabase", ReadEveryFileOnce}};
  for (const auto& [name, function] : benchmarks) {
    benchmark::RegisterBenchmark(name, function)
        ->Iterations(10)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  PrintShares();
  FreeResultLists();
  return 0;
}
