// The address search dialog's walk over 100,000 contacts whose forty fields are all filled:
// every contact read in Name order and its fields compared with the text, each match formatted
// as a result line (budget 1 s). Texts: one that matches a few contacts, one that matches none,
// and one that matches about a tenth of them. Prints the time of one search.
#include <benchmark/benchmark.h>

#include <chrono>
#include <random>
#include <string>

#include "address/address_base.h"
#include "address/address_search.h"
#include "bench/bench_folder.h"
#include "bench/bench_size.h"
#include "store/engine/fixed_text.h"
#include "store/engine/unique_ids.h"

namespace {

const int kContacts = BenchSize(100000, 1000);

const char* const kParts[] = {"an", "ber", "co", "dra", "el",  "fin", "gor", "ha",
                              "is", "jo",  "ka", "lu",  "mar", "ne",  "o",   "pe"};

// Every field filled with 20 to 60 characters of words.
AddressRecord MakeContact(std::mt19937& random, int i) {
  AddressRecord record{};
  for (int field = 0; field < kAddressFieldCount; ++field) {
    std::string text;
    const std::size_t length = 20 + random() % 41;
    while (text.size() < length)
      text += kParts[random() % 16] + std::string(random() % 3 ? "" : " ");
    CopyFixedText(record.fields[field], text.c_str());
  }
  CopyFixedText(record.fields[1], ("Name " + std::to_string(i)).c_str());
  if (i % 10 == 0)
    CopyFixedText(record.fields[19], ("SMITH." + std::to_string(i) + "@x.example").c_str());
  if (i % (kContacts / 4) == 7) CopyFixedText(record.fields[30], "Quillbrook Lane");
  record.group = static_cast<std::uint8_t>(1 + random() % 4);
  record.linkField = -1;
  return record;
}

void Fill() {
  std::mt19937 random(3);
  RecordTable& table = TheAddressBase().table;
  table.SelectIndex(kAddressIdIndex);
  for (int i = 0; i < kContacts; ++i) {
    AddressRecord record = MakeContact(random, i);
    record.uniqueId = AllocateUniqueId();
    record.recordNumber = table.PeekNextRecordNumber();
    if (table.Insert(&record, 100) != 0) std::exit(1);
  }
  table.DeselectIndex();
}

void Search(benchmark::State& state, const char* text, int expected) {
  static BenchDatabase* database = nullptr;
  if (!database) {
    database = new BenchDatabase("address-search");
    Fill();
  }
  for (auto _ : state) {
    int lines = 0;
    auto start = std::chrono::steady_clock::now();
    const int found = SearchAddressesForDialog(text, [&lines](const AddressRecord& record) {
      lines += !FormatSearchResultLine(record, "Business").empty();
    });
    state.SetIterationTime(
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    if (found != expected || lines != found) state.SkipWithError("wrong number of contacts");
  }
}

void FewMatches(benchmark::State& state) {
  Search(state, "quillbrook", 4);
}
void NoMatch(benchmark::State& state) {
  Search(state, "zzqx", 0);
}
void TenthMatches(benchmark::State& state) {
  Search(state, "smith.", kContacts / 10);
}

}  // namespace

BENCHMARK(FewMatches)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(NoMatch)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(TenthMatches)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_MAIN();
