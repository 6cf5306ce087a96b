// The address book's side of exchange at size: the export of a group of 100,000 contacts with
// eight fields and the "Notes" column, over contacts that have no note (each is looked up and
// none found; budget 2 s), and a file of 20,000 new contacts imported into a group that holds
// 20,000 already, each line tested for a duplicate and its note column stored as an attached
// note (budget 10 s). Books whose contacts do have notes: attached_note_bench.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "address/address_base.h"
#include "address/address_groups.h"
#include "address/address_records.h"
#include "bench/bench_folder.h"
#include "bench/bench_size.h"
#include "exchange/export_run.h"
#include "exchange/text_import.h"
#include "store/engine/fixed_text.h"
#include "store/engine/section_codes.h"
#include "store/records/exchange_options.h"
#include "store/sections/import_texts.h"

namespace {

const int kExported = BenchSize(100000, 1000);
const int kImportGroupSize = BenchSize(20000, 200);
const int kImportLines = BenchSize(20000, 200);
constexpr std::uint8_t kExportGroup = 1, kImportGroup = 2;

// Group filters count from 1 and stored groups from 0, so filter 1 reads group 0. Filter 0 would
// ask for group -1.
std::string GroupName(std::uint8_t filter) {
  AddressGroup group;
  GetAddressGroup(filter - 1, &group);
  return std::string(FixedTextView(group.name));
}

// Fills one group with `count` contacts whose names differ only in their number. The street holds
// a line break and the company holds quotes, so the export meets text that a CSV field can't carry
// bare.
void AddContacts(std::uint8_t group, int count, const char* prefix) {
  AddressListReloadBatch batch;
  for (int i = 0; i < count; ++i) {
    AddressRecord record{};
    InitSyncStamp(&record.stamp);
    // 7919 is prime and shares no factor with the counts used, so each number below `count` comes
    // up once, out of order: with 100000, i = 1 gives 7919 and i = 13 gives 2947. The product must
    // fit an int, which holds up to i = 271181.
    std::snprintf(record.fields[1], kAddressFieldSize, "%s %06d", prefix, (i * 7919) % count);
    std::snprintf(record.fields[2], kAddressFieldSize, "%d Main Street\r\nFlat %d", i, i % 9);
    std::snprintf(record.fields[3], kAddressFieldSize, "City %d", i % 500);
    std::snprintf(record.fields[7], kAddressFieldSize, "person%d@example.com", i);
    std::snprintf(record.fields[8], kAddressFieldSize, "555-%04d", i % 10000);
    std::snprintf(record.fields[13], kAddressFieldSize, "Company \"%d\"", i % 300);
    InsertAddressIntoGroup(&record, group);
  }
}

class AddressDatabase {
 public:
  // database_ is constructed before this body runs, so the inserts have a database to go to.
  AddressDatabase() : database_("address-exchange-bench") {
    AddContacts(kExportGroup, kExported, "Export");
    AddContacts(kImportGroup, kImportGroupSize, "Stored");
  }
  std::string File(const char* name) const {
    return JoinPath(JoinPath(GetTempFolder(), "orvane-address-exchange-bench"), name);
  }

 private:
  BenchDatabase database_;
};

// Built on the first call and shared by both benchmarks. The import adds to its own group, so the
// exported group keeps the count its check expects.
AddressDatabase& Database() {
  static AddressDatabase database;
  return database;
}

void BM_ExportAddressGroup(benchmark::State& state) {
  // Called ahead of the timed loop so that filling the groups isn't measured.
  Database();
  ExchangeOptions options;
  options.section = kSectionAddressBook;
  CopyFixedText(options.group, GroupName(kExportGroup).c_str());
  CopyFixedText(options.file, Database().File("contacts.csv").c_str());
  const char* names[] = {"(G) Name",   "(H) Street Address", "(H) City",
                         "(H) E-mail", "(H) Phone",          "(W) Company",
                         "(G) Title",  "(W) Phone",          "Notes"};
  int slot = 0;
  for (const char* name : names) CopyFixedText(options.names[slot++], name);
  for (auto _ : state) {
    int count = ExportAddressGroupFile(options);
    if (count != kExported) {
      state.SkipWithError(("written: " + std::to_string(count)).c_str());
      break;
    }
  }
}
BENCHMARK(BM_ExportAddressGroup)->Unit(benchmark::kMillisecond);

void BM_ImportAddressLines(benchmark::State& state) {
  Database();
  std::string path = Database().File("import.csv");
  std::FILE* out = std::fopen(path.c_str(), "wb");
  for (int i = 0; i < kImportLines; ++i)
    std::fprintf(out,
                 "\"Jane\",\"New %05d\",\"%d Side Rd\",\"Flat 2\",\"555-%04d\",\"Note %d\"\r\n", i,
                 i, i % 10000, i);
  std::fclose(out);
  ExchangeOptions options;
  options.section = kSectionAddressBook;
  // The file written above starts straight with a contact, with no line of column names.
  options.headerFlag = 0;
  CopyFixedText(options.group, GroupName(kImportGroup).c_str());
  CopyFixedText(options.file, path.c_str());
  ImportRecord map{};
  // Entry i belongs to column i of the lines written above, so the order and the count of 6 must
  // follow that format string.
  const std::int32_t targets[] = {-17566, -17567, -17573, -17574, 9, -17576};  // the last: notes
  for (int i = 0; i < 6; ++i) map.fields[i].target = targets[i];
  map.fieldCount = 6;
  for (auto _ : state) {
    int count = ImportTextFile(&options, map, kDateOrderMonthFirst);
    if (count != kImportLines) {
      state.SkipWithError(("imported: " + std::to_string(count)).c_str());
      break;
    }
  }
}
// One pass only: a second would meet the contacts the first had stored, so its lines would no
// longer be new and the group would be larger.
BENCHMARK(BM_ImportAddressLines)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
