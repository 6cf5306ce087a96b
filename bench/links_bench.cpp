// The link table with 50,000 link records: re-pointing and removing the links of an item with
// 20 links (budget 2 ms each), and a delete into a full recycle bin of 50 records of 30 KB
// (budget 50 ms); loading the Links window's map of a project with 5,000 linked items (budget
// 20 ms).
#include <benchmark/benchmark.h>

#include <cstring>
#include <string>
#include <vector>

#include "bench/bench_folder.h"
#include "links/bin_format.h"
#include "links/link_map.h"
#include "links/link_operations.h"
#include "links/recycle_bin.h"
#include "store/engine/fixed_text.h"
#include "store/engine/section_codes.h"
#include "store/sections/note_global.h"

namespace {

constexpr int kLinkRecords = 50000;
constexpr int kHubLinks = 20;
constexpr int kOtherSection = 999;  // ends without a record to count in

NoteRecord AddNote(const std::string& text) {
  NoteRecord note{};
  CopyFixedText(note.title, "Bench");
  note.linkField = -1;
  note.day = 15, note.month = 4, note.year = 2003;
  TheNoteStore().InsertNote(&note, text.c_str(), static_cast<std::int32_t>(text.size()) + 1, 0,
                            false);
  return note;
}

// A table of 50,000 records: the hub note's 20 links to notes and pairs of other items.
class LinkDatabase {
 public:
  LinkDatabase() : database_("links-bench") {
    hub_ = AddNote("hub");
    for (int i = 0; i < kHubLinks; ++i) others_.push_back(AddNote("end " + std::to_string(i)));
    RecordTable& table = TheLinkTable();
    table.SelectIndex(kLinkIndexRecordNumber);
    for (int i = 0; (i + kHubLinks) * 2 < kLinkRecords; ++i) {
      LinkEnd a{1000000 + 2 * i, kOtherSection, 8 * i};
      LinkEnd b{1000001 + 2 * i, kOtherSection, 8 * i + 4};
      LinkRecord forward{table.PeekNextRecordNumber(), a, b, 0};
      table.Insert(&forward, 0);
      LinkRecord backward{table.PeekNextRecordNumber(), b, a, 0};
      table.Insert(&backward, 0);
    }
    table.DeselectIndex();
    LinkHub();
  }
  void LinkHub() {
    for (const NoteRecord& other : others_) {
      StoreLinkPair({hub_.id, kSectionNotes, hub_.recordPosition},
                    {other.id, kSectionNotes, other.recordPosition}, 0);
    }
  }
  const NoteRecord& hub() const { return hub_; }

 private:
  BenchDatabase database_;
  NoteRecord hub_{};
  std::vector<NoteRecord> others_;
};

void BM_MoveItemLinks(benchmark::State& state) {
  LinkDatabase database;
  std::int32_t position = database.hub().recordPosition;
  for (auto _ : state) {
    if (MoveLinksInTable(kSectionNotes, database.hub().id, ++position) != 1) {
      state.SkipWithError("no links moved");
    }
  }
}

void BM_RemoveItemLinks(benchmark::State& state) {
  LinkDatabase database;
  for (auto _ : state) {
    RemoveLinksInTable(kSectionNotes, database.hub().id, database.hub().recordPosition);
    state.PauseTiming();
    database.LinkHub();
    state.ResumeTiming();
  }
}

void BM_MoveToAFullRecycleBin(benchmark::State& state) {
  BenchDatabase database("bin-bench");
  const std::string text(30 * 1024, 'b');
  NoteRecord note = AddNote(text);
  SetBinCapacity(kLargestBinCapacity);
  for (int i = 0; i < kLargestBinCapacity; ++i)
    MoveToRecycleBin(note.recordPosition, kSectionNotes);
  if (GetBinItemCount() != kLargestBinCapacity) state.SkipWithError("the bin is not full");
  for (auto _ : state) {
    if (MoveToRecycleBin(note.recordPosition, kSectionNotes) != 1) state.SkipWithError("refused");
  }
}

// 5,000 items of the six map sections linked in pairs in project 0, among as many links of
// project 1.
void BM_LoadLinkMap(benchmark::State& state) {
  BenchDatabase database("link-map-bench");
  constexpr int kMapItems = 5000;
  RecordTable& table = TheLinkTable();
  table.SelectIndex(kLinkIndexRecordNumber);
  for (int project = 0; project < 2; ++project) {
    for (int i = 0; i < kMapItems; i += 2) {
      const int base = 1000000 * (project + 1) + i;
      LinkEnd a{base, kLinkMapSections[i % kLinkMapColumnCount], 8 * i};
      LinkEnd b{base + 1, kLinkMapSections[(i + 1) % kLinkMapColumnCount], 8 * i + 4};
      LinkRecord forward{table.PeekNextRecordNumber(), a, b, project};
      table.Insert(&forward, 0);
      LinkRecord backward{table.PeekNextRecordNumber(), b, a, project};
      table.Insert(&backward, 0);
    }
  }
  table.DeselectIndex();
  LinkMapModel model;
  for (auto _ : state) {
    if (LoadLinkMap(&model, 0) != kMapItems) state.SkipWithError("not every item has its box");
  }
}

BENCHMARK(BM_MoveItemLinks)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RemoveItemLinks)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MoveToAFullRecycleBin)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadLinkMap)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
