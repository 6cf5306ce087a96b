// The address book at 20,000 and 100,000 contacts in four groups: storing a contact in the
// shown group through InsertAddress (with the address list of that group brought up to date),
// building the list of one group in the order of each of the ten sort indexes, a tab switch
// (the list of a group rebuilt and the records of its first page read, as the window paints
// them; budget 100 ms), the open as at a start and the first group list after it (the ids and
// groups the last close kept taken by the open) and after a reopen on unchanged files, finding and
// selecting a contact by name, the quick search of the window (a typed start of a name found and
// selected, its card read; budget 50 ms) and a sort change (the list of all groups rebuilt in
// another order and its first page read; budget 100 ms). Prints the time of one operation of each
// kind.
//
// The contacts are first stored straight through the record table (what InsertAddress does
// before its list rebuild) with safe flush off, as bulk work does, so that the timed inserts run
// at the full size. The inserts are timed with safe flush on, as the program runs, and off. The
// first contact stored after an open is a case of its own: the book closed, put on the disk (and
// for the cold runs dropped from the system's cache), opened as at a start, the group's list
// shown as the window shows it, then one contact stored, ten rounds.
// The first group list of a start on a book dropped from the system's cache is timed with and
// without the contacts file the last clean close kept, and with it after a session that stored a
// contact (ten rounds each).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "address/address_base.h"
#include "address/address_groups.h"
#include "address/address_list.h"
#include "address/address_records.h"
#include "address/contact_tag_file.h"
#include "app/database/database.h"
#include "platform/file_io.h"
#include "platform/system.h"
#include "shell/common/result_tables.h"
#include "store/engine/database_paths.h"
#include "store/engine/fixed_text.h"
#include "store/engine/unique_ids.h"

namespace {

constexpr int kTimedInserts = 100;
constexpr int kFirstInsertRounds = 10;
constexpr int kTimedFinds = 2000;
constexpr int kGroupListed = 2;  // "Business"

const char* const kSyllables[] = {"an",  "ber", "co",  "dra", "el", "fin", "gor", "ha", "is",
                                  "jo",  "ka",  "lu",  "mar", "ne", "o",   "pe",  "ri", "sa",
                                  "tor", "u",   "vel", "wi",  "xa", "yo",  "zen"};

std::string Word(std::mt19937& random, int syllables) {
  std::string word;
  for (int s = 0; s < syllables; ++s) word += kSyllables[random() % 25];
  word[0] = static_cast<char>(word[0] - 'a' + 'A');
  return word;
}

// A contact with every key field filled from pools of realistic sizes.
AddressRecord MakeContact(std::mt19937& random, int i) {
  AddressRecord record{};
  auto set = [&record](int field, const std::string& text) {
    CopyFixedText(record.fields[field], text.c_str());
  };
  set(1, Word(random, 3) + ", " + Word(random, 2) + " " + std::to_string(i));
  set(2, std::to_string(1 + random() % 200) + " " + Word(random, 2) + " Street");
  set(3, Word(random, 2) + "ton");    // about 600 cities
  set(4, Word(random, 1) + "shire");  // 25 states
  set(5, "Country " + std::to_string(random() % 40));
  set(8, "555 " + std::to_string(random() % 10000));
  set(13, Word(random, 2) + " Ltd");
  set(14, std::to_string(1 + random() % 200) + " " + Word(random, 2) + " Road");
  set(15, Word(random, 2) + "burg");
  set(16, Word(random, 1) + "land");
  set(17, "Country " + std::to_string(random() % 40));
  record.group = static_cast<std::uint8_t>(1 + random() % 4);
  return record;
}

struct Book {
  std::string folder;
};
std::map<int, Book> g_books;
std::map<std::string, double> g_perOperation;  // label -> microseconds
struct Spread {
  double min, median, max;  // microseconds
};
std::map<std::string, Spread> g_spreads;  // label -> one operation's least, median, greatest

// Creates (once per size) a database folder holding `size` contacts and opens it. Each benchmark
// starts as a run of the program does, with nothing kept from an earlier open.
void OpenBook(int size) {
  CloseAddressBase();
  ForgetClosedAddressBase();
  CloseGroupStore();
  Book& book = g_books[size];
  bool fresh = book.folder.empty();
  if (fresh) {
    book.folder = JoinPath(GetTempFolder(), "orvane-bench-address-" + std::to_string(size));
    CreateFolder(book.folder);
  }
  SetDatabaseFolder(book.folder);
  BuildDataFilePaths();
  const DataFilePaths& paths = GetDataFilePaths();
  OpenUniqueIds(paths.uniqueIds);
  OpenGroupStore(paths.addressGroups);
  OpenAddressBase(paths.addressTable, paths.addressIndexes);
  if (!fresh) return;
  std::mt19937 random(static_cast<unsigned>(size));
  RecordTable& table = TheAddressBase().table;
  table.SelectIndex(kAddressIdIndex);
  for (int i = 0; i < size; ++i) {
    AddressRecord record = MakeContact(random, i);
    record.uniqueId = AllocateUniqueId();
    record.linkField = -1;
    record.recordNumber = table.PeekNextRecordNumber();
    if (table.Insert(&record, kDuplicateKey) != 0) std::exit(1);
  }
  table.DeselectIndex();
  ReloadAddressList();
}

// Puts the book's files on the disk, so that a flush timed afterwards writes only what its
// insert changed, as in a program started on a book stored long ago; cold also drops them from
// the system's cache, as after a restart of the machine.
void SettleBook(int size, bool cold = false) {
  std::vector<std::string> names;
  ListFolderFiles(g_books[size].folder, &names);
  for (const std::string& name : names) {
    int fd = open(JoinPath(g_books[size].folder, name).c_str(), O_RDONLY);
    if (fd < 0) continue;
    fsync(fd);
    if (cold) posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
    close(fd);
  }
}

void Remember(benchmark::State& state, const std::string& label, double seconds, int count) {
  state.SetIterationTime(seconds);
  state.counters["us_per_op"] = seconds * 1e6 / count;
  g_perOperation[label] = seconds * 1e6 / count;
}

double Since(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Of rounds timed one by one (microseconds each): the median as the benchmark's time, and the
// least, median and greatest.
void RememberRounds(benchmark::State& state, const std::string& label, std::vector<double>* each) {
  std::sort(each->begin(), each->end());
  const double median = (*each)[each->size() / 2];
  state.SetIterationTime(median / 1e6);
  g_perOperation[label] = median;
  g_spreads[label] = {each->front(), median, each->back()};
}

// Stores contacts as the program does, with safe flush on (its default: every change forced to
// the disk before the call returns) or off (bulk work switches it off).
void Insert(benchmark::State& state) {
  int size = static_cast<int>(state.range(0));
  const bool safeFlush = state.range(1) != 0;
  const std::string label =
      std::to_string(size) + (safeFlush ? " safe flush on (the program's)" : " safe flush off");
  OpenBook(size);
  SettleBook(size);
  const int flush = SetSafeFlush(safeFlush ? 1 : 0);
  std::mt19937 random(7);
  // The first insert after the open is timed by FirstInsert; one goes before, so that the figure
  // per insert is what storing a contact costs.
  // Contacts are added in the group shown, as a user adds them in the open tab.
  SetAddressGroupFilter(kGroupListed);
  ReloadAddressList();
  AddressRecord first = MakeContact(random, size + kTimedInserts);
  if (InsertAddress(&first, 0) != 1) state.SkipWithError("insert failed");
  for (auto _ : state) {
    std::vector<double> each;
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kTimedInserts; ++i) {
      auto one = std::chrono::steady_clock::now();
      AddressRecord record = MakeContact(random, size + i);
      if (InsertAddress(&record, 0) != 1) state.SkipWithError("insert failed");
      each.push_back(Since(one) * 1e6);
    }
    SetAddressGroupFilter(kAllAddressGroups);
    Remember(state, label + ", insert", Since(start), kTimedInserts);
    std::sort(each.begin(), each.end());
    g_spreads[label + ", insert"] = {each.front(), each[each.size() / 2], each.back()};
  }
  SetSafeFlush(flush);
}

// The first contact stored after the book was opened as at a start, in the group the window
// shows; each round closes the book (the close writes what the next open takes) and puts it on
// the disk before the open.
void FirstInsert(benchmark::State& state) {
  const int size = static_cast<int>(state.range(0));
  const bool safeFlush = state.range(1) != 0;
  const bool cold = state.range(2) != 0;
  const std::string label = std::to_string(size) +
                            (safeFlush ? " safe flush on (the program's)" : " safe flush off") +
                            ", first insert after open" + (cold ? ", cold" : ", warm");
  OpenBook(size);
  std::mt19937 random(17);
  const DataFilePaths& paths = GetDataFilePaths();
  for (auto _ : state) {
    std::vector<double> each;
    for (int round = 0; round < kFirstInsertRounds; ++round) {
      CloseAddressBase();
      ForgetClosedAddressBase();
      SettleBook(size, cold);
      if (OpenAddressBase(paths.addressTable, paths.addressIndexes) != 1)
        state.SkipWithError("open failed");
      SetAddressGroupFilter(kGroupListed);
      ReloadAddressList();
      const int flush = SetSafeFlush(safeFlush ? 1 : 0);
      AddressRecord record = MakeContact(random, size + round);
      auto start = std::chrono::steady_clock::now();
      if (InsertAddress(&record, 0) != 1) state.SkipWithError("insert failed");
      each.push_back(Since(start) * 1e6);
      SetSafeFlush(flush);
    }
    RememberRounds(state, label, &each);
  }
  SetAddressGroupFilter(kAllAddressGroups);
  ReloadAddressList();
}

// The first group list of a start on a cold book: the book closed and dropped from the system's
// cache, opened as at a start and the group's list built, timed from the open. Without the kept
// contacts file (as after a crash, or a book last closed by an older version), the open has only
// the records and indexes to go by. With it, also after a session that stored a contact (its
// first list taken from the kept file, then one contact stored in the shown group).
void FirstListCold(benchmark::State& state) {
  const int size = static_cast<int>(state.range(0));
  const bool kept = state.range(1) != 0;
  const bool stored = state.range(2) != 0;
  const std::string label = std::to_string(size) + " cold open and first group list, " +
                            (kept ? "kept contacts file" : "no kept contacts file") +
                            (stored ? ", after a session that stored a contact" : "");
  OpenBook(size);
  const DataFilePaths& paths = GetDataFilePaths();
  std::mt19937 random(19);
  for (auto _ : state) {
    std::vector<double> each;
    for (int round = 0; round < kFirstInsertRounds; ++round) {
      SetAddressGroupFilter(kGroupListed);
      ReloadAddressList();  // the close keeps the list's order only when it was built
      AddressRecord record = MakeContact(random, size + round);
      if (stored && InsertAddress(&record, 1) != 1) state.SkipWithError("insert failed");
      CloseAddressBase();
      ForgetClosedAddressBase();
      if (!kept) DeleteFileByName(ContactTagFileName(paths.addressTable));
      SettleBook(size, true);
      auto start = std::chrono::steady_clock::now();
      if (OpenAddressBase(paths.addressTable, paths.addressIndexes) != 1)
        state.SkipWithError("open failed");
      SetAddressGroupFilter(kGroupListed);
      if (ReloadAddressList() < size / 5) state.SkipWithError("group list too short");
      each.push_back(Since(start) * 1e6);
    }
    RememberRounds(state, label, &each);
  }
  SetAddressGroupFilter(kAllAddressGroups);
  ReloadAddressList();
}

void ListGroup(benchmark::State& state) {
  int size = static_cast<int>(state.range(0));
  int sortIndex = static_cast<int>(state.range(1));
  OpenBook(size);
  SetAddressGroupFilter(kGroupListed);
  SetAddressSortIndex(static_cast<std::uint8_t>(sortIndex));
  // Every contact's group is read and the sort index loaded once after the open (timed by
  // TabSwitch): what is timed is building the list.
  ReloadAddressList();
  for (auto _ : state) {
    SetAddressGroupFilter(kGroupListed);
    SetAddressSortIndex(static_cast<std::uint8_t>(sortIndex));
    auto start = std::chrono::steady_clock::now();
    int count = ReloadAddressList();
    double seconds = Since(start);
    if (count < size / 5) state.SkipWithError("group list too short");
    Remember(state, std::to_string(size) + " list group by index " + std::to_string(sortIndex),
             seconds, 1);
  }
  SetAddressGroupFilter(kAllAddressGroups);
  SetAddressSortIndex(kAddressNameIndex);
  ReloadAddressList();
}

// What painting the first page reads: its records.
void ReadFirstPage() {
  const ResultList& list = GetAddressList();
  AddressRecord record;
  for (int k = 0; k < GetAddressPageSize() && k < list.count; ++k) {
    ReadAddressRecord(&record, list.entries[k].position);
    benchmark::DoNotOptimize(record);
  }
}

void TabSwitch(benchmark::State& state) {
  int size = static_cast<int>(state.range(0));
  OpenBook(size);
  SetAddressSortIndex(kAddressNameIndex);
  SetAddressGroupFilter(kGroupListed);
  ReloadAddressList();
  // Opened as at a start, with nothing kept from an earlier open: the first list of a group
  // reads every contact's group and loads the sort index.
  CloseAddressBase();
  ForgetClosedAddressBase();
  const DataFilePaths& paths = GetDataFilePaths();
  auto open = std::chrono::steady_clock::now();
  OpenAddressBase(paths.addressTable, paths.addressIndexes);
  const double opening = Since(open);
  Remember(state, std::to_string(size) + " open as at a start", opening, 1);
  SetAddressGroupFilter(kGroupListed);
  auto first = std::chrono::steady_clock::now();
  ReloadAddressList();
  Remember(state, std::to_string(size) + " first group list after open", Since(first), 1);
  g_perOperation[std::to_string(size) + " open and first group list"] = Since(open) * 1e6;
  // Reopened on files nobody changed: the index pages the close kept are taken again.
  CloseAddressBase();
  OpenAddressBase(paths.addressTable, paths.addressIndexes);
  SetAddressGroupFilter(kGroupListed);
  auto again = std::chrono::steady_clock::now();
  ReloadAddressList();
  Remember(state, std::to_string(size) + " first group list after reopen", Since(again), 1);
  const std::uint8_t tabs[] = {1, 2, 3, 4, kAllAddressGroups};
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    for (std::uint8_t tab : tabs) {
      SetAddressGroupFilter(tab);
      ReloadAddressList();
      ReadFirstPage();
    }
    Remember(state, std::to_string(size) + " tab switch", Since(start), std::size(tabs));
  }
  SetAddressGroupFilter(kAllAddressGroups);
  ReloadAddressList();
}

void FindByName(benchmark::State& state) {
  int size = static_cast<int>(state.range(0));
  OpenBook(size);
  const ResultList& list = GetAddressList();
  std::vector<std::string> names;
  AddressRecord record;
  for (int row = 0; row < list.count; row += 7) {
    if (ReadAddressRecord(&record, list.entries[row].position) == 0)
      names.emplace_back(record.fields[1]);
  }
  std::mt19937 random(11);
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kTimedFinds; ++i) {
      const std::string& name = names[random() % names.size()];
      if (FindAndSelectAddress(name.c_str(), nullptr) != 1) state.SkipWithError("not found");
    }
    Remember(state, std::to_string(size) + " find by name and select", Since(start), kTimedFinds);
  }
}

void QuickSearch(benchmark::State& state) {
  int size = static_cast<int>(state.range(0));
  OpenBook(size);
  SetAddressGroupFilter(kAllAddressGroups);
  SetAddressSortIndex(kAddressNameIndex);
  ReloadAddressList();
  // What a user types: the first letters of names that the list holds.
  const ResultList& list = GetAddressList();
  std::vector<std::string> typed;
  AddressRecord record;
  for (int row = 0; row < list.count; row += 101) {
    if (ReadAddressRecord(&record, list.entries[row].position) == 0)
      typed.emplace_back(record.fields[1], 2 + row % 3);
  }
  std::mt19937 random(13);
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kTimedFinds; ++i) {
      if (FindAndSelectAddress(typed[random() % typed.size()].c_str(), nullptr) != 1)
        state.SkipWithError("not found");
      AddressRecord card;
      GetSelectedAddress(&card);
      benchmark::DoNotOptimize(card);
    }
    Remember(state, std::to_string(size) + " quick search", Since(start), kTimedFinds);
  }
}

void SortChange(benchmark::State& state) {
  int size = static_cast<int>(state.range(0));
  OpenBook(size);
  SetAddressGroupFilter(kAllAddressGroups);
  ReloadAddressList();
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    for (int sortIndex = 2; sortIndex <= 11; ++sortIndex) {
      SetAddressSortIndex(static_cast<std::uint8_t>(sortIndex));
      ReloadAddressList();
      ReadFirstPage();
    }
    Remember(state, std::to_string(size) + " sort change", Since(start), 10);
  }
  SetAddressSortIndex(kAddressNameIndex);
  ReloadAddressList();
}

void RemoveBooks() {
  CloseAddressBase();
  CloseGroupStore();
  for (auto& [size, book] : g_books) {
    SetDatabaseFolder(book.folder);
    BuildDataFilePaths();
    const DataFilePaths& paths = GetDataFilePaths();
    DeleteFileByName(paths.addressTable);
    DeleteFileByName(RecordTable::MakeFreeStackName(paths.addressTable));
    for (const std::string& index : paths.addressIndexes) DeleteFileByName(index);
    DeleteFileByName(ContactTagFileName(paths.addressTable));
    DeleteFileByName(paths.addressGroups);
    DeleteFileByName(paths.uniqueIds);
    DeleteFileByName(paths.userSettings);
    RemoveEmptyFolder(book.folder);
  }
}

}  // namespace

int main(int argc, char** argv) {
  SetSafeFlush(0);
  AllocResultLists();
  for (int size : {20000, 100000}) {
    auto configure = [](benchmark::internal::Benchmark* b) {
      b->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
    };
    configure(benchmark::RegisterBenchmark("Address/FindByName", FindByName)->Arg(size));
    configure(benchmark::RegisterBenchmark("Address/QuickSearch", QuickSearch)->Arg(size));
    configure(benchmark::RegisterBenchmark("Address/SortChange", SortChange)->Arg(size));
    for (int sortIndex = 2; sortIndex <= 11; ++sortIndex) {
      configure(
          benchmark::RegisterBenchmark("Address/ListGroup", ListGroup)->Args({size, sortIndex}));
    }
    configure(benchmark::RegisterBenchmark("Address/TabSwitch", TabSwitch)->Arg(size));
    for (auto [kept, stored] : {std::pair{1, 0}, std::pair{1, 1}, std::pair{0, 0}}) {
      configure(benchmark::RegisterBenchmark("Address/FirstListCold", FirstListCold)
                    ->Args({size, kept, stored}));
    }
    for (int safeFlush : {1, 0}) {
      configure(benchmark::RegisterBenchmark("Address/Insert", Insert)->Args({size, safeFlush}));
      for (int cold : {0, 1}) {
        configure(benchmark::RegisterBenchmark("Address/FirstInsert", FirstInsert)
                      ->Args({size, safeFlush, cold}));
      }
    }
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::printf("\nAddress book, time of one operation:\n");
  for (const auto& [label, micros] : g_perOperation) {
    std::printf("  %-56s %10.1f us\n", label.c_str(), micros);
  }
  std::printf("\nOne operation, min/median/max:\n");
  for (const auto& [label, spread] : g_spreads) {
    std::printf("  %-56s %.1f/%.1f/%.1f us\n", label.c_str(), spread.min, spread.median,
                spread.max);
  }
  RemoveBooks();
  FreeResultLists();
  return 0;
}
