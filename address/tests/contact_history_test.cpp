// "adrhistory.ah": its type table, the entries of one contact loaded, added into free slots,
// changed, deleted, sorted and compacted.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "address/contact_history.h"
#include "address/tests/address_fixture.h"
#include "platform/file_io.h"
#include "store/engine/database_paths.h"
#include "store/engine/fixed_text.h"

namespace {

// The history file is a type table of 6200 bytes followed by records of 814 bytes, and the tests
// count its length in these units. WriteFile lays down a whole file in one go, the store's
// functions then work on it, and At and Length read the result straight from disk, past anything
// the store holds in memory. Loaded shows the other side, the entries in memory after a load.
// SetUp opens the book before the history, and TearDown closes them in reverse.
class ContactHistoryTest : public AddressBookTest {
 protected:
  void SetUp() override {
    AddressBookTest::SetUp();
    ASSERT_EQ(InitHistory(), 1);
  }
  void TearDown() override {
    // The progress callback outlives a test unless it is taken back here.
    SetHistoryCompactProgress(nullptr);
    CloseHistory();
    AddressBookTest::TearDown();
  }
  static std::string Path() { return MakeDatabasePath(kHistoryFileName); }
  static std::int32_t Length() {
    // Sharing read and write lets this open succeed while another handle holds the file. A length
    // of -1 means the file could not be opened.
    FileHandle file = OpenExistingFile(Path(), kAccessRead, kShareReadWrite);
    std::int32_t length = file == kNoFile ? -1 : GetFileLength(file);
    if (file != kNoFile) CloseFile(file);
    return length;
  }
  static HistoryRecord Entry(std::int32_t address, const char* details, int live = 1) {
    HistoryRecord r{};
    r.live = static_cast<std::uint8_t>(live);
    // The id comes from the address and the length of the text: address 5 with "a" gives 950001.
    // Entries with the same address and text length share an id, so tests that look up by id need
    // different lengths or must set it.
    r.uniqueId = 900000 + address * 10000 + static_cast<std::int32_t>(std::strlen(details));
    r.addressId = address;
    CopyFixedText(r.type, "Note");
    r.month = 4, r.day = 15, r.year = 2003, r.hour = 10, r.minute = 5, r.halfOfDay = 1;
    CopyFixedText(r.details, details);
    return r;
  }
  // Writes the file at once: the default types (made by the store) and the records.
  static void WriteFile(const std::vector<HistoryRecord>& records, int strayBytes = 0) {
    // The old file must go first, so that the store makes a new one with its default types and no
    // records left over from an earlier call.
    DeleteFileByName(Path());
    FileHandle file = static_cast<FileHandle>(OpenOrCreateHistoryFile());
    ASSERT_NE(file, kNoFile);
    SeekFile(file, kHistoryTypeTableSize, kSeekStart);
    if (!records.empty()) {
      const std::int32_t bytes = static_cast<std::int32_t>(records.size() * sizeof(HistoryRecord));
      ASSERT_EQ(WriteFileBytes(file, records.data(), bytes), bytes);
    }
    std::vector<char> stray(static_cast<std::size_t>(strayBytes), 'x');
    if (strayBytes) WriteFileBytes(file, stray.data(), strayBytes);
    CloseFile(file);
  }
  static HistoryRecord At(std::int32_t n) {
    HistoryRecord r{};
    FileHandle file = OpenExistingFile(Path(), kAccessRead, kShareReadWrite);
    // Records are counted from zero, so At(3) is the fourth record in the file, deleted ones
    // included.
    SeekFile(file, kHistoryTypeTableSize + n * static_cast<std::int32_t>(sizeof r), kSeekStart);
    ReadFileBytes(file, &r, sizeof r);
    CloseFile(file);
    return r;
  }
  static std::vector<std::string> Loaded() {
    int count = 0;
    HistoryRecord* records = GetLoadedHistory(&count);
    std::vector<std::string> details;
    for (int i = 0; i < count; ++i) details.emplace_back(records[i].details);
    return details;
  }
};

TEST_F(ContactHistoryTest, AFreshFileHoldsTheFortyNineDefaultTypesAndNoEntry) {
  HistoryTypeSlot types[kHistoryTypeCount];
  EXPECT_EQ(ReadHistoryTypes(types), 49);
  EXPECT_EQ(Length(), 6200);
  EXPECT_STREQ(types[0].name, "Check on prices");
  EXPECT_STREQ(types[38].name, "Attachment");
  EXPECT_STREQ(types[48].name, "Sales completed");
  // Slot 49 is the first one after the 49 defaults, so writing it makes the count read back 50.
  types[49] = HistoryTypeSlot{1, "Site visit"};
  HistoryTypeSlot table[kHistoryTypeCount] = {};
  for (int i = 0; i < 50; ++i) table[i] = types[i];
  EXPECT_EQ(WriteHistoryTypes(table), 1);
  EXPECT_EQ(ReadHistoryTypes(types), 50);
  EXPECT_STREQ(types[49].name, "Site visit");
}

TEST_F(ContactHistoryTest, NewEntriesTakeTheFirstDeletedSlotElseTheEndOverAStrayTail) {
  std::vector<HistoryRecord> records;
  for (int i = 0; i < 10; ++i) records.push_back(Entry(5, std::string(i + 1, 'a').c_str()));
  records[3].live = 0;
  WriteFile(records);
  // The entry is made with address 0; AddHistoryRecord replaces it with the shown address, 7.
  // InsertHistoryRecord below takes the address as an argument instead.
  SetShownHistoryAddress(7);
  HistoryRecord added = Entry(0, "Called back");
  ASSERT_EQ(AddHistoryRecord(&added), 1);
  // Ten records before and after: the new entry went into deleted slot 3. The next one finds no
  // such slot and becomes record 10.
  EXPECT_EQ(Length(), 6200 + 10 * 814);
  EXPECT_STREQ(At(3).details, "Called back");
  EXPECT_EQ(+At(3).addressId, 7);
  EXPECT_EQ(+At(3).live, 1);
  HistoryRecord appended = Entry(0, "Appended");
  ASSERT_EQ(InsertHistoryRecord(&appended, 9), 1);
  EXPECT_STREQ(At(10).details, "Appended");
  EXPECT_EQ(Length(), 6200 + 11 * 814);

  // The 100 stray bytes are less than a record, so three entries load. The fourth is written at
  // the end of the third: 9456 bytes in all, where writing after the tail would give 9556.
  WriteFile({Entry(5, "a"), Entry(5, "bb"), Entry(5, "ccc")}, 100);
  LoadAddressHistory(5);
  EXPECT_EQ(Loaded().size(), 3u);
  ASSERT_EQ(InsertHistoryRecord(&appended, 5), 1);
  EXPECT_EQ(Length(), 6200 + 4 * 814) << "the stray bytes are overwritten";
}

TEST_F(ContactHistoryTest, AContactShowsAtMostFiveThousandEntriesAndThenTakesNoMore) {
  // One more than the limit: the load stops at 5000, and an add to a contact that is already full
  // is refused. Contact 8 stands behind all of them and must still be found.
  std::vector<HistoryRecord> records(5001, Entry(4, "x"));
  records.push_back(Entry(8, "other"));
  WriteFile(records);
  LoadAddressHistory(4);
  EXPECT_EQ(Loaded().size(), 5000u);
  SetShownHistoryAddress(4);
  HistoryRecord more = Entry(0, "one more");
  EXPECT_EQ(AddHistoryRecord(&more), 0);
  SetShownHistoryAddress(-1);
  LoadAddressHistory(8);
  EXPECT_EQ(Loaded(), std::vector<std::string>{"other"});
  EXPECT_EQ(AddHistoryRecord(&more), 0) << "no address shown";
}

TEST_F(ContactHistoryTest, AScanPastMoreThanFiveHundredDeletedRecordsCompactsTheFile) {
  // The two counts sit on either side of the limit: passing 500 deleted records leaves the file
  // alone, the 501st makes the load compact it to the two live ones.
  for (int deleted : {500, 501}) {
    std::vector<HistoryRecord> records(static_cast<std::size_t>(deleted), Entry(3, "gone", 0));
    records.push_back(Entry(3, "kept"));
    records.push_back(Entry(6, "also kept"));
    WriteFile(records);
    LoadAddressHistory(3);
    EXPECT_EQ(Loaded(), std::vector<std::string>{"kept"});
    EXPECT_EQ(Length(), deleted == 500 ? 6200 + 502 * 814 : 6200 + 2 * 814) << deleted;
  }
  HistoryTypeSlot types[kHistoryTypeCount];
  EXPECT_EQ(ReadHistoryTypes(types), 49) << "the types are copied unchanged";
  // The file left here is that of the second round, so the survivor once behind 501 deleted
  // records and "kept" is now record 1.
  EXPECT_STREQ(At(1).details, "also kept");
}

TEST_F(ContactHistoryTest, DeletingAContactsHistoryOfMoreThanFiveHundredCompactsAtOnce) {
  // All 501 entries carry the same id, so the delete has to go by the address. Its result is the
  // number deleted, and a second call finds none.
  std::vector<HistoryRecord> records(501, Entry(2, "call"));
  records.push_back(Entry(1, "stays"));
  WriteFile(records);
  EXPECT_EQ(DeleteAddressHistory(2), 501);
  EXPECT_EQ(Length(), 6200 + 814);
  EXPECT_EQ(DeleteAddressHistory(2), 0);
}

TEST_F(ContactHistoryTest, ChangesAndDeletesFindOnlyLiveEntries) {
  HistoryRecord a = Entry(1, "first"), b = Entry(1, "second");
  b.uniqueId = a.uniqueId + 1;
  WriteFile({a, b});
  EXPECT_EQ(DeleteHistoryRecord(12345), 0);
  EXPECT_EQ(DeleteHistoryRecord(a.uniqueId), 1);
  HistoryRecord changed = a;
  CopyFixedText(changed.details, "changed");
  EXPECT_EQ(UpdateHistoryRecord(changed), 0) << "deleted meanwhile";
  changed.uniqueId = b.uniqueId;
  // A caller's cleared live byte must not delete the entry: the update stores it as live, as the
  // next checks show.
  changed.live = 0;
  EXPECT_EQ(UpdateHistoryRecord(changed), 1);
  EXPECT_EQ(+At(1).live, 1);
  EXPECT_STREQ(At(1).details, "changed");
  // The refused update wrote nothing, and the delete left the text in its slot.
  EXPECT_STREQ(At(0).details, "first");
}

TEST_F(ContactHistoryTest, SortsPutNoonAtNoonAndCompareTextsWithoutCase) {
  auto at = [](int hour, int half, const char* type, const char* details) {
    HistoryRecord r = Entry(1, details);
    r.hour = static_cast<std::uint8_t>(hour), r.minute = 0,
    r.halfOfDay = static_cast<std::uint8_t>(half);
    CopyFixedText(r.type, type);
    return r;
  };
  // Half 1 is the morning and 2 the afternoon. Hour 12 of the afternoon must come before hour 1,
  // so by time the order is midnight D, eleven a, noon C, one b.
  std::vector<HistoryRecord> r = {at(1, 2, "note", "b"), at(12, 2, "Call", "C"),
                                  at(11, 1, "e-mail", "a"), at(0, 1, "Visit", "D")};
  auto order = [&r](int sort) {
    SortHistoryRecords(sort, r.data(), static_cast<int>(r.size()));
    std::string details;
    for (const HistoryRecord& e : r) details += e.details;
    return details;
  };
  EXPECT_EQ(order(1), "DaCb");
  // By type the order is Call, e-mail, note, Visit. Comparing bytes would put both capitals first
  // and give "CDab", here and for the details below.
  EXPECT_EQ(order(2), "CabD");
  EXPECT_EQ(order(7), "abCD");
}

TEST_F(ContactHistoryTest, CompactionOfOneRecordOrNoneAndAFailedCopyKeepEveryEntry) {
  // A static is reachable from a lambda without captures; it is cleared because it keeps its
  // content if the test runs again in the same process.
  static std::vector<int> totals;
  totals.clear();
  SetHistoryCompactProgress([](int done, int total) {
    if (done > 0) totals.push_back(total);
  });
  WriteFile({Entry(1, "only")});
  EXPECT_EQ(CompactHistoryFile(), 1);
  EXPECT_EQ(totals, std::vector<int>{1});
  WriteFile({Entry(1, "kept"), Entry(1, "gone", 0)});
  // A folder under the copy's name blocks the copy. Compaction must then return 0 and leave both
  // records, the deleted one too; once the folder is gone the same call succeeds.
  ASSERT_TRUE(CreateFolder(Path() + ".new"));  // the copy cannot be made
  EXPECT_EQ(CompactHistoryFile(), 0);
  EXPECT_EQ(Length(), 6200 + 2 * 814);
  RemoveEmptyFolder(Path() + ".new");
  EXPECT_EQ(CompactHistoryFile(), 1);
  EXPECT_EQ(Length(), 6200 + 814);
}

}  // namespace
