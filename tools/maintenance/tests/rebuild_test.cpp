/*
 * Tests the rebuild pass on the rich database: a dump is taken, the rebuild replaces the data
 * files from it, and the results are checked as raw bytes, through a second dump or by opening the
 * database. Other tests damage the dump, block the history copy or make file operations fail, and
 * check that the files stay unchanged or that a later rebuild from the same dump still succeeds.
 * The last test drives HistoryRemap alone. Dump must precede Rebuild, since the rebuild needs both
 * the dump files and the summary kept in the fixture.
 */
#include "tools/maintenance/rebuild_pass.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "address/contact_history.h"
#include "app/database/data_file_paths.h"
#include "app/database/database.h"
#include "platform/fault_injection.h"
#include "platform/file_io.h"
#include "platform/system.h"
#include "shell/common/result_tables.h"
#include "shell/frame/repair_losses.h"
#include "store/engine/btree_index.h"
#include "store/engine/database_paths.h"
#include "tools/maintenance/dump_reader.h"
#include "tools/maintenance/history_remap.h"
#include "tools/maintenance/maintenance_files.h"
#include "tools/maintenance/pass_state.h"
#include "tools/maintenance/tests/rebuild_fixture.h"

namespace {

// The records of a dump without what a rebuild changes: old positions, unique ids, series ids
// and the renumbered notes folders.
std::vector<std::string> Comparable(const std::vector<std::string>& records) {
  std::vector<std::string> kept;
  // Each record is copied, since SplitDumpRecord takes it by pointer and returns views; the views
  // are valid only while this copy lives.
  for (std::string record : records) {
    std::vector<std::string_view> fields = SplitDumpRecord(&record);
    if (fields.empty() || fields[0] == "n") continue;
    // The number of fields cut from the end: two for a contact, none for the four kinds without a
    // position, one for the others. A contact of 10 fields keeps fields 0 to 7.
    std::size_t drop =
        fields[0] == "A"                                                                 ? 2
        : (fields[0] == "G" || fields[0] == "L" || fields[0] == "D" || fields[0] == "a") ? 0
                                                                                         : 1;
    std::string joined;
    // Adding drop to i, not subtracting it from the size, keeps a record shorter than drop from
    // wrapping the unsigned number around; it simply yields no fields.
    for (std::size_t i = 0; i + drop < fields.size(); ++i)
      joined += (fields[0] == "C" && i == 7 ? "series" : std::string(fields[i])) + "|";
    kept.push_back(joined);
  }
  std::sort(kept.begin(), kept.end());
  return kept;
}

// Copies the bytes because the offsets used here need not be aligned for an int. The caller must
// make sure four bytes exist at that offset.
std::int32_t ReadInt(const std::string& bytes, std::size_t at) {
  std::int32_t value = 0;
  std::memcpy(&value, bytes.data() + at, sizeof value);
  return value;
}

}  // namespace

TEST_F(RebuildTest, EveryKindComesBackWithItsLinks) {
  FillRichDatabase(&db_, folder_.path());
  ASSERT_EQ(Dump(), 1);
  std::vector<std::string> before = ReadDumpRecords(Path(kDumpFileName));
  ASSERT_EQ(Rebuild(), kRebuildDone);

  // Ids 0.. in allocation order: 3 appointments and 2 series, 2 to-dos, a project, a note, a
  // link item, 2 contacts, 3 history entries, 2 expenses.
  EXPECT_EQ(ReadInt(ReadWholeFile(Path("unique.fl")), 0), 17);
  // Three links, each stored in both directions, make six records.
  EXPECT_EQ(ReadWholeFile(Path("link.fl")).size(), 6 * sizeof(LinkRecord));
  EXPECT_NE(FileExists(Path("undo.fl")), 1);
  for (const char* index : {"adress.i1", "adress.i2", "adress.i11", "link.i1", "link.i3"}) {
    BTreeIndex tree;
    // The ninth character tells "adress.i2", which has text keys, from "adress.i1" and
    // "adress.i11", which have int keys. The test for 'a' must come first: "link.i1" has only
    // seven characters, so reading its ninth would run past the end.
    EXPECT_EQ(
        tree.Open(Path(index), index[0] == 'a' && index[8] != '1' ? CompareKeyText : CompareKeyInt),
        0)
        << index;
  }

  // Overwrites the first dump, whose records are already held in before.
  ASSERT_EQ(Dump(), 1);
  std::vector<std::string> after = ReadDumpRecords(Path(kDumpFileName));
  EXPECT_EQ(Comparable(after), Comparable(before));
  // Linked items carry their position again, so every link was stored.
  int linked = 0;
  for (std::string record : after) {
    std::vector<std::string_view> fields = SplitDumpRecord(&record);
    if (fields[0] != "A" && fields[0] != "G" && fields[0] != "L" && fields[0] != "D" &&
        fields[0] != "a" && fields[0] != "n")
      linked += fields.back() != "-1";
    // A contact's position is its last field but one, so it is counted apart from the other kinds.
    if (fields[0] == "A") linked += fields[fields.size() - 2] != "-1";
  }
  // Three links with two different ends each give six items. The to-do "Second" went in with link
  // field 0 but no link, so it must not be counted.
  EXPECT_EQ(linked, 6);
  // The two members of the series share their new series id; the lonely one has its own.
  std::vector<std::string> series;
  // The raw record still begins with a quote, so its kind is the second character.
  for (std::string record : after)
    if (record[1] == 'C') series.emplace_back(SplitDumpRecord(&record)[7]);
  ASSERT_EQ(series.size(), 3u);
  // The dump order is series member, lonely one, series member, so the counts are 2 + 1 = 3. One
  // id for all would give 6, three different ids 2. The sum depends on the two members not being
  // dumped first, which would give 4.
  EXPECT_EQ(std::count(series.begin(), series.end(), series[0]) +
                std::count(series.begin(), series.end(), series[1]),
            3);
}

TEST_F(RebuildTest, TheHistoryFollowsItsContactsAndTheExpensesAreCompacted) {
  FillRichDatabase(&db_, folder_.path());
  ASSERT_EQ(Dump(), 1);
  ASSERT_EQ(Rebuild(), kRebuildDone);
  std::string history = ReadWholeFile(Path("adrhistory.ah"));
  ASSERT_EQ(history.size(), kHistoryHeaderSize + 3 * sizeof(HistoryRecord));
  std::vector<std::int32_t> owners, ids;
  for (int i = 0; i < 3; ++i) {
    std::size_t at = kHistoryHeaderSize + i * sizeof(HistoryRecord);
    EXPECT_EQ(history[at], 1);
    ids.push_back(ReadInt(history, at + 1));
    // An entry is packed: the live byte, then the entry's own id at offset 1 and its contact's id
    // at offset 5.
    owners.push_back(ReadInt(history, at + 5));
  }
  // Ann's two entries moved to her new id, Bob's to his; the free entry is gone.
  EXPECT_EQ(owners[0], owners[2]);
  EXPECT_NE(owners[0], owners[1]);
  // The rebuild hands out ids 0 to 16 for this database, so 40 could only be an id left
  // untranslated.
  EXPECT_NE(owners[0], 40);
  EXPECT_EQ(ReadWholeFile(Path("expenses.fl")).size(), 642u);
}

// A copy of the contact history that is there but cannot be read (here a folder of its name)
// stops the rebuild, which then leaves the history as it was; it is not taken for a damaged
// history, which the rebuild would drop for good.
TEST_F(RebuildTest, AHistoryCopyThatCannotBeReadStopsTheRebuildInsteadOfDroppingTheHistory) {
  FillRichDatabase(&db_, folder_.path());
  ASSERT_EQ(Dump(), 1);
  const std::string copy = Path(kHistoryCopyName);
  const std::string kept = ReadWholeFile(copy);
  const std::string history = ReadWholeFile(Path("adrhistory.ah"));
  ASSERT_FALSE(kept.empty());
  // The file has to go first, as a folder cannot be created under a name in use.
  ASSERT_TRUE(DeleteFileByName(copy));
  ASSERT_TRUE(CreateFolder(copy));
  EXPECT_EQ(Rebuild(), kRebuildFailed);
  EXPECT_TRUE(ReadWholeFile(Path("adrhistory.ah")) == history) << "the history was changed";
  EXPECT_TRUE(ReadRepairLosses(folder_.path()).files.empty());

  ASSERT_TRUE(RemoveEmptyFolder(copy));
  ASSERT_TRUE(WriteWholeFile(copy, kept));
  // No new dump is taken: the failed run must have left the first one usable.
  ASSERT_EQ(Rebuild(), kRebuildDone);
  EXPECT_EQ(ReadWholeFile(Path("adrhistory.ah")).size(),
            kHistoryHeaderSize + 3 * sizeof(HistoryRecord));
}

TEST_F(RebuildTest, OpenAllDataOpensTheRebuiltDatabase) {
  FillRichDatabase(&db_, folder_.path());
  ASSERT_EQ(Dump(), 1);
  ASSERT_EQ(Rebuild(), kRebuildDone);
  TestFolder program("program");
  SetProgramFolder(program.path());
  SetDatabaseFolder(folder_.path());
  AllocResultLists();
  BuildDataFilePaths();
  // EXPECT and not ASSERT, so that a failure still reaches the closing, freeing and resetting
  // below. The folders are process-wide settings and would otherwise carry over into later tests.
  EXPECT_EQ(OpenAllData(), 1);
  EXPECT_EQ(CloseAllData(), 1);
  FreeResultLists();
  SetDatabaseFolder("");
  SetProgramFolder("");
}

TEST_F(RebuildTest, ADumpThatCannotBeTrustedLeavesEveryFileAsItWas) {
  FillRichDatabase(&db_, folder_.path());
  ASSERT_EQ(Dump(), 1);
  FolderSnapshot dumped = Snapshot(folder_.path());
  const std::string dump = dumped[kDumpFileName];
  std::vector<std::pair<std::string, std::string>> damages;  // file name, new contents
  // The cuts run from an empty dump to one that lacks just its last byte.
  for (std::size_t cut : {std::size_t{0}, std::size_t{1}, dump.size() / 3, dump.size() / 2,
                          dump.size() - 2, dump.size() - 1})
    damages.push_back({kDumpFileName, dump.substr(0, cut)});
  damages.push_back({kDumpFileName, dump + "\"C\",\"extra\"\r"});
  damages.push_back({kDumpFileName, std::string(60000, 'x') + "\"\r" + dump});
  // The summary held in the fixture stays intact here, so the rebuild can only notice this damage
  // by reading the file.
  damages.push_back({kDumpSummaryFileName, "short"});
  for (const auto& [name, contents] : damages) {
    WriteWholeFile(Path(name), contents);
    // Taken after the damage is in place, so any difference comes from the rebuild itself.
    FolderSnapshot damaged = Snapshot(folder_.path());
    EXPECT_EQ(Rebuild(), kRebuildDumpDamaged) << name << " " << contents.size();
    EXPECT_TRUE(Snapshot(folder_.path()) == damaged) << name << " " << contents.size();
    WriteWholeFile(Path(name), dumped[name]);
  }
  DeleteFileByName(Path(kDumpFileName));
  EXPECT_EQ(Rebuild(), kRebuildDumpDamaged);
  // The dump is put back while the summary is removed, so each missing file is tested alone.
  DeleteFileByName(Path(kDumpSummaryFileName));
  WriteWholeFile(Path(kDumpFileName), dump);
  EXPECT_EQ(Rebuild(), kRebuildDumpDamaged);
}

TEST_F(RebuildTest, ARebuildCutShortFinishesFromTheSameDumpInTheNextRun) {
  FillRichDatabase(&db_, folder_.path());
  ASSERT_EQ(Dump(), 1);
  FolderSnapshot dumped = Snapshot(folder_.path());
  ASSERT_EQ(Rebuild(), kRebuildDone);
  FolderSnapshot reference = Snapshot(folder_.path());
  auto restore = [&] {
    std::vector<std::string> names;
    ListFolderFiles(folder_.path(), &names);
    // Everything is deleted first, since a file left behind by an interrupted run would make the
    // snapshots differ.
    for (const std::string& name : names) DeleteFileByName(Path(name));
    for (const auto& [name, bytes] : dumped) WriteWholeFile(Path(name), bytes);
  };
  int interrupted = 0;
  // Tries file operations 1, 38, 75 and so on. The loop normally ends at the break, once a run
  // finishes before reaching the chosen operation.
  for (int nth = 1; nth < 4000; nth += 37) {
    restore();
    ArmFileFault(nth, FaultMode::FailOperation);
    // Stays at failed when Rebuild throws, so a fatal exit counts as an interruption too.
    int result = kRebuildFailed;
    try {
      result = Rebuild();
    } catch (const FatalExit&) {
    }
    bool fired = FileFaultFired();
    DisarmFileFault();
    if (!fired) break;
    // A run may get over a failed operation and still finish, so a fault that fired is not by
    // itself an interruption.
    if (result != kRebuildDone) ++interrupted;
    // The next run starts again from the dump, which is still whole.
    ASSERT_EQ(Rebuild(), kRebuildDone) << nth;
    EXPECT_TRUE(Snapshot(folder_.path()) == reference) << nth;
  }
  // Guards against a sweep that tests next to nothing: eleven interruptions need faults up to at
  // least operation 1 + 10 * 37 = 371.
  EXPECT_GT(interrupted, 10);
}

TEST(HistoryRemapTest, EntriesWhoseIdsChainIntoEachOtherMoveOnce) {
  TestFolder folder;
  std::string history(kHistoryHeaderSize, '\0');
  for (std::int32_t owner : {1, 2, 3}) {
    HistoryRecord entry{};
    entry.live = 1;
    entry.addressId = owner;
    history.append(reinterpret_cast<const char*>(&entry), sizeof entry);
  }
  WriteWholeFile(folder.File(kHistoryCopyName), history);
  HistoryRemap remap(folder.path());
  // Applied one by one to the entries 1, 2, 3, these moves would give 2, 2, 3, then 3, 3, 3 and
  // finally 1, 1, 1. Each move must therefore match the owner an entry had at the start, which
  // gives 2, 3, 1.
  remap.RemapHistoryEntries(1, 2);
  remap.RemapHistoryEntries(2, 3);
  remap.RemapHistoryEntries(3, 1);
  ASSERT_EQ(remap.FinishHistoryRemap(), 1);
  std::string after = ReadWholeFile(folder.File("adrhistory.ah"));
  ASSERT_EQ(after.size(), history.size());
  EXPECT_EQ(ReadInt(after, kHistoryHeaderSize + 5), 2);
  EXPECT_EQ(ReadInt(after, kHistoryHeaderSize + sizeof(HistoryRecord) + 5), 3);
  EXPECT_EQ(ReadInt(after, kHistoryHeaderSize + 2 * sizeof(HistoryRecord) + 5), 1);
}
