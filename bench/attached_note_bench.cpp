// Attached notes of the address book at size: the export of a group whose every contact has a
// note, with the "Notes" column (goal: linear, under 100 ms at 20,000 contacts); the address
// search with "Search Notes" over the same book (goal likewise); and a file of 20,000 new
// contacts, each line with a note, imported with the note column mapped (goal under 3 s).
// Sizes: 2,500 and 20,000 contacts, so that a cost that grows faster than the book shows.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "address/address_base.h"
#include "address/address_groups.h"
#include "address/address_records.h"
#include "address/address_search.h"
#include "bench/bench_folder.h"
#include "exchange/export_run.h"
#include "exchange/text_import.h"
#include "store/engine/fixed_text.h"
#include "store/engine/section_codes.h"
#include "store/records/exchange_options.h"
#include "store/sections/attached_note_store.h"
#include "store/sections/import_texts.h"

namespace {

constexpr std::uint8_t kGroup = 1;
constexpr std::int32_t kNotesColumn = -17576;

std::string GroupName(std::uint8_t filter) {
  AddressGroup group;
  GetAddressGroup(filter - 1, &group);
  return std::string(FixedTextView(group.name));
}

std::string BenchFile(const char* name) {
  return JoinPath(JoinPath(GetTempFolder(), "orvane-attached-note-bench"), name);
}

// A book of count contacts in one group, each with a note of about 200 characters.
class NotedBook {
 public:
  explicit NotedBook(int count) : database_("attached-note-bench") {
    AddressListReloadBatch batch;
    std::string note(200, 'n');
    for (int i = 0; i < count; ++i) {
      AddressRecord record{};
      InitSyncStamp(&record.stamp);
      std::snprintf(record.fields[1], kAddressFieldSize, "Contact %06d", (i * 7919) % count);
      std::snprintf(record.fields[3], kAddressFieldSize, "City %d", i % 500);
      InsertAddressIntoGroup(&record, kGroup);
      std::string text = "Met at fair " + std::to_string(i) + note;
      if (i % 100 == 0) text += " quillbrook";
      AddAttachedNote(kSectionAddressBook, static_cast<std::uint32_t>(record.stamp.recordIdLow),
                      record.stamp.recordIdHigh, text.c_str());
    }
  }

 private:
  BenchDatabase database_;
};

void BM_ExportGroupWithNotes(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  NotedBook book(count);
  ExchangeOptions options;
  options.section = kSectionAddressBook;
  CopyFixedText(options.group, GroupName(kGroup).c_str());
  CopyFixedText(options.file, BenchFile("contacts.csv").c_str());
  CopyFixedText(options.names[0], "(G) Name");
  CopyFixedText(options.names[1], "(H) City");
  CopyFixedText(options.names[2], "Notes");
  for (auto _ : state) {
    int written = ExportAddressGroupFile(options);
    if (written != count) {
      state.SkipWithError(("written: " + std::to_string(written)).c_str());
      break;
    }
  }
}
BENCHMARK(BM_ExportGroupWithNotes)->Arg(2500)->Arg(20000)->Unit(benchmark::kMillisecond);

void BM_SearchWithNotes(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  NotedBook book(count);
  SearchNotesFlag = 1;
  int found = 0;
  for (auto _ : state) {
    // As the search dialog asks: the notes that hold the text are found in one pass.
    std::optional<std::unordered_set<std::uint64_t>> holders;
    auto noteHolds = [&holders](const AddressRecord& record, const std::string& lowered) {
      if (!holders) holders = AttachedNoteOwnersHolding(kSectionAddressBook, lowered.c_str());
      return holders->count(AttachedNoteOwner(static_cast<std::uint32_t>(record.stamp.recordIdLow),
                                              record.stamp.recordIdHigh)) > 0;
    };
    found = 0;
    SearchAddressesForDialog(
        "Quillbrook", [&](const AddressRecord&) { ++found; }, noteHolds);
  }
  SearchNotesFlag = 0;
  if (found != count / 100) state.SkipWithError(("found: " + std::to_string(found)).c_str());
}
BENCHMARK(BM_SearchWithNotes)->Arg(2500)->Arg(20000)->Unit(benchmark::kMillisecond);

void BM_ImportContactsWithNotes(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    {
      BenchDatabase database("attached-note-bench");
      std::string path = BenchFile("import.csv");
      std::FILE* out = std::fopen(path.c_str(), "wb");
      for (int i = 0; i < count; ++i)
        std::fprintf(out,
                     "\"Jane\",\"New %05d\",\"%d Side Rd\",\"555-%04d\",\"Note %d, met in %d\"\r\n",
                     i, i, i % 10000, i, i % 40);
      std::fclose(out);
      ExchangeOptions options;
      options.section = kSectionAddressBook;
      options.headerFlag = 0;
      CopyFixedText(options.group, GroupName(kGroup).c_str());
      CopyFixedText(options.file, path.c_str());
      ImportRecord map{};
      const std::int32_t targets[] = {-17566, -17567, -17573, 9, kNotesColumn};
      for (int i = 0; i < 5; ++i) map.fields[i].target = targets[i];
      map.fieldCount = 5;
      state.ResumeTiming();
      int imported = ImportTextFile(&options, map, kDateOrderMonthFirst);
      state.PauseTiming();
      if (imported != count) state.SkipWithError(("imported: " + std::to_string(imported)).c_str());
    }
    state.ResumeTiming();
  }
}
BENCHMARK(BM_ImportContactsWithNotes)
    ->Arg(2500)
    ->Arg(20000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
