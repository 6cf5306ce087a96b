/*
 * Checks a table of fixed-length records against real files in a temporary folder: a data file, a
 * stack of freed record numbers beside it, and one file per index. The fixture opens the table
 * with a unique index on the id and a second one on the name, and its helpers select an index,
 * make one call and deselect again. Tests that read or overwrite the files close the table first,
 * because the files are not shared while open. The later tests damage files, make file operations
 * fail, or run random changes beside an in-memory model, then compare what the table answers with
 * what was really stored.
 */
#include "store/engine/record_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <iterator>
#include <map>
#include <ostream>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "platform/fatal.h"
#include "platform/fault_injection.h"
#include "store/engine/tests/numbered_text.h"
#include "testsupport/test_folder.h"

namespace {

#pragma pack(push, 1)
// Packed so the offsets are fixed: number at 0, id at 4, name at 8, 32 bytes together. Index key
// offsets, the expected file sizes and the byte comparisons of records rest on this layout.
struct Contact {
  std::int32_t number;
  std::int32_t id;  // index 1, unique
  char name[24];    // index 2, equal names allowed
};
#pragma pack(pop)
static_assert(sizeof(Contact) == 32);

// The value-initialised record leaves number at 0 and pads the name with zeros. At most 23 name
// bytes are copied, so a longer name is cut and a terminating zero always remains. The zero
// padding also lets whole records be compared with memcmp.
Contact MakeContact(std::int32_t id, const std::string& name) {
  Contact contact{};
  contact.id = id;
  std::memcpy(contact.name, name.data(), std::min(name.size(), sizeof contact.name - 1));
  return contact;
}

// Builds the five bytes of one entry in the free stack file: a flag byte, then the record number
// in the machine's own byte order. Flag 1 marks a number still free, flag 0 one that was taken
// back.
std::string EmpEntry(std::uint8_t flag, std::int32_t number) {
  std::string entry(1, static_cast<char>(flag));
  entry.append(reinterpret_cast<const char*>(&number), 4);
  return entry;
}

class RecordTableTest : public ::testing::Test {
 protected:
  void SetUp() override { Open(); }
  void TearDown() override {
    // The table is closed before the next test starts, and the fault and the rebuild switch are
    // put back because they are set outside the fixture and would otherwise carry over into later
    // tests.
    table.Close();
    DisarmFileFault();
    ForceIndexRebuild = 0;
  }

  void Open() {
    ASSERT_EQ(0, table.Open(data, sizeof(Contact)));
    ASSERT_EQ(0, table.AddIndex(1, index1, offsetof(Contact, id), 4, CompareKeyInt, 1));
    ASSERT_EQ(0, table.AddIndex(2, index2, offsetof(Contact, name), 24, CompareKeyText, 0));
  }
  void Reopen() {
    table.Close();
    Open();
  }
  // The record number used, or the table's result when the insert failed.
  int Insert(std::int32_t id, const std::string& name) {
    // Index 1 is selected first because an insert without a current index is refused with -1. The
    // record number is asked for after the deselect, so the helper relies on the deselect leaving
    // it in place.
    Contact contact = MakeContact(id, name);
    table.SelectIndex(1);
    int result = table.Insert(&contact, kDuplicateKey);
    table.DeselectIndex();
    return result == 0 ? table.CurrentRecordNumber() : result;
  }
  int Delete(std::int32_t id) {
    // Only the id matters here: the table looks the record up by the key in the buffer. The stored
    // record read back into the buffer is dropped with the local variable.
    Contact contact = MakeContact(id, "");
    table.SelectIndex(1);
    int result = table.Delete(&contact);
    table.DeselectIndex();
    return result;
  }
  // The record of an id, found through index 1; id -1 when absent.
  Contact FindId(std::int32_t id) {
    Contact contact = MakeContact(id, "");
    table.SelectIndex(1);
    int result = table.Find(&contact, kFindNextGreater);
    table.DeselectIndex();
    // The search settles for the next greater key when the id is absent, so success alone proves
    // nothing. With ids 1, 2 and 7 stored, a search for 3 succeeds with record 7, and comparing
    // the ids turns that into -1.
    if (result != 0 || contact.id != id) contact.id = -1;
    return contact;
  }
  // Walks an index from its first key, reading every record.
  std::vector<Contact> Walk(int keyNumber) {
    std::vector<Contact> records;
    Contact contact{};
    table.SelectIndex(keyNumber);
    // Next gives kReachedLast, not 0, on stepping to the last key, and -1 only when asked to go
    // beyond it. Hence the loop tests for >= 0; a test for == 0 would lose the last record.
    if (table.First(&contact) == 0) {
      records.push_back(contact);
      while (table.Next() >= 0 && table.ReadCurrent(&contact) == 0) records.push_back(contact);
    }
    table.DeselectIndex();
    return records;
  }
  std::vector<std::int32_t> IdsByName() {
    std::vector<std::int32_t> ids;
    for (const Contact& contact : Walk(2)) ids.push_back(contact.id);
    return ids;
  }
  // Call this only with the table closed, as the files cannot be shared while it is open.
  std::vector<std::string> Snapshot() {
    return {ReadWholeFile(data), ReadWholeFile(emp), ReadWholeFile(index1), ReadWholeFile(index2)};
  }

  // Declaration order matters: the paths are built from folder, and members are destroyed in
  // reverse, so the table goes before the folder that holds its files.
  TestFolder folder{"table"};
  std::string data = folder.File("adress.fl");
  std::string emp = folder.File("adress.emp");
  std::string index1 = folder.File("adress.i1");
  std::string index2 = folder.File("adress.i2");
  RecordTable table;

 private:
  ScopedHooks<FatalExitHooks> fatal_{kFatalExitThrows};
};

TEST_F(RecordTableTest, FreedNumbersAreReusedLastInFirstOut) {
  EXPECT_EQ(1, Insert(10, "ann"));
  EXPECT_EQ(0, Delete(10));
  EXPECT_EQ(1, Insert(11, "bob"));
  table.Close();  // the files are not shared while open
  // Taking a number back clears the flag but leaves the entry in the file, so the stack file does
  // not shrink.
  EXPECT_EQ(EmpEntry(0, 1), ReadWholeFile(emp)) << "one entry taken back";
  Open();
  // Record 1 is in use again, so ids 12 to 16 get the new numbers 2 to 6.
  for (int id = 12; id <= 16; ++id) EXPECT_EQ(id - 10, Insert(id, "x"));
  EXPECT_EQ(0, Delete(13));  // record 3
  EXPECT_EQ(0, Delete(15));  // record 5
  // Record 5 was freed after record 3, so it is on top. Once both are taken, the next insert
  // extends the file to record 7.
  EXPECT_EQ(5, table.PeekNextRecordNumber());
  EXPECT_EQ(5, Insert(20, "y"));
  EXPECT_EQ(3, Insert(21, "y"));
  EXPECT_EQ(7, Insert(22, "y"));
  table.Close();
  // The push of 3 overwrote the spent entry for record 1 at the bottom of the stack, and 5 was
  // added behind it. Both flags were cleared when the numbers were reused.
  EXPECT_EQ(EmpEntry(0, 3) + EmpEntry(0, 5), ReadWholeFile(emp));
  Open();
  EXPECT_EQ(8, table.PeekNextRecordNumber());
  EXPECT_EQ(0, Delete(22));
  EXPECT_EQ(std::string("y"), FindId(20).name);
  EXPECT_EQ(-1, FindId(22).id);
}

TEST_F(RecordTableTest, ReopenCountsFreeEntriesUpToTheLastSetFlag) {
  for (int id = 1; id <= 10; ++id) Insert(id, "n");
  table.Close();
  // Two free numbers, two leftovers and a half-written entry.
  ASSERT_TRUE(WriteWholeFile(
      emp, EmpEntry(1, 2) + EmpEntry(1, 4) + EmpEntry(0, 2) + EmpEntry(0, 8) + "\x01\x02"));
  // Opened without indexes, since only the free stack is looked at here.
  ASSERT_EQ(0, table.Open(data, sizeof(Contact)));
  // The last set flag is on the second entry, so the stack holds two numbers with 4 on top. The
  // entries behind it for 2 and 8 do not count, nor does the two-byte tail.
  EXPECT_EQ(4, table.PeekNextRecordNumber());
  // Record 8 stands only in a leftover entry and so counts as in use, like record 5, which is in
  // no entry.
  struct Case {
    std::int32_t number;
    int inUse;
  } cases[] = {{2, 0}, {4, 0}, {8, 1}, {5, 1}};
  for (const Case& c : cases) EXPECT_EQ(c.inUse, table.IsRecordInUse(c.number)) << c.number;
  EXPECT_EQ(4, table.PopFreeSlot());
  EXPECT_EQ(2, table.PopFreeSlot());
  EXPECT_EQ(-1, table.PopFreeSlot());
}

TEST_F(RecordTableTest, RefusedInsertAndUpdateLeaveEveryFileUnchanged) {
  for (int id = 1; id <= 40; ++id) Insert(id, Numbered("name", id % 7));
  // Leaves one free number, so that a refused insert which had already taken it would show up in
  // the stack file.
  Delete(17);
  table.Close();
  std::vector<std::string> before = Snapshot();
  Open();
  table.Close();  // opening and closing alone changes nothing
  EXPECT_EQ(before, Snapshot());
  Open();

  EXPECT_EQ(kDuplicateKey, Insert(5, "other"));
  Contact old = MakeContact(8, "");
  // Index 1 is unique, so moving record 8 to id 9 must be refused before the data file or either
  // index changes.
  Contact replacement = MakeContact(9, "renamed");  // id 9 belongs to another record
  table.SelectIndex(1);
  EXPECT_EQ(kDuplicateKey, table.Update(&old, &replacement, kDuplicateKey));
  table.DeselectIndex();
  // Ids were stored with names numbered id % 7, so id 8 carries name1 and id 9 carries name2.
  EXPECT_EQ(std::string("name1"), old.name) << "the stored record is read into the old buffer";
  // The refused insert did not use up the number freed by deleting id 17.
  EXPECT_EQ(17, table.PeekNextRecordNumber());
  table.Close();
  EXPECT_EQ(before, Snapshot());
  Open();
  EXPECT_EQ(std::string("name1"), FindId(8).name);
  EXPECT_EQ(std::string("name2"), FindId(9).name);
}

TEST_F(RecordTableTest, UpdateRewritesTheRecordInPlaceAndMovesItsKeys) {
  Insert(1, "carl");
  Insert(2, "anna");
  Insert(3, "bert");
  // Name order is anna, bert, carl, which are ids 2, 3, 1.
  EXPECT_EQ((std::vector<std::int32_t>{2, 3, 1}), IdsByName());
  Contact old = MakeContact(1, "");
  Contact renamed = MakeContact(1, "aaron");  // same id: not a duplicate of itself
  table.SelectIndex(1);
  ASSERT_EQ(0, table.Update(&old, &renamed, kDuplicateKey));
  // The record keeps its number when its name changes; only its key in index 2 moves, from behind
  // bert to before anna.
  EXPECT_EQ(1, table.CurrentRecordNumber());
  table.DeselectIndex();
  EXPECT_EQ(std::string("carl"), old.name);
  EXPECT_EQ((std::vector<std::int32_t>{1, 2, 3}), IdsByName());
  // Now the unique key itself changes while the name stays, so index 1 must lose id 3 and gain id
  // 7.
  Contact changedId = MakeContact(7, "bert");
  old = MakeContact(3, "");
  table.SelectIndex(1);
  ASSERT_EQ(0, table.Update(&old, &changedId, kDuplicateKey));
  table.DeselectIndex();
  EXPECT_EQ(-1, FindId(3).id);
  EXPECT_EQ(std::string("bert"), FindId(7).name);
  Reopen();
  EXPECT_EQ((std::vector<std::int32_t>{1, 2, 7}), IdsByName());
}

// Both modes accept an equal key. Without one, kFindNextGreater takes the nearest key above and
// mode 0 the nearest key below: between dan and fay, "eve" gives id 3 or id 2. Beyond the ends,
// one of the two modes finds nothing. "DAN" finding dan shows that text keys ignore case.
TEST_F(RecordTableTest, FindModesPickTheNeighbourKey) {
  Contact probe{};
  table.SelectIndex(2);
  EXPECT_EQ(-1, table.Find(&probe, kFindNextGreater)) << "nothing stored yet";
  Insert(1, "bob");
  Insert(2, "dan");
  Insert(3, "fay");
  struct Case {
    const char* key;
    int mode;
    std::int32_t id;  // -1: not found
  } cases[] = {
      {"DAN", kFindNextGreater, 2},  {"dan", 0, 2}, {"eve", kFindNextGreater, 3}, {"eve", 0, 2},
      {"zed", kFindNextGreater, -1}, {"zed", 0, 3}, {"al", kFindNextGreater, 1},  {"al", 0, -1},
  };
  // Selected again because the Insert helper leaves no index current.
  table.SelectIndex(2);
  for (const Case& c : cases) {
    Contact contact = MakeContact(0, c.key);
    int result = table.Find(&contact, c.mode);
    EXPECT_EQ(c.id == -1 ? -1 : 0, result) << c.key << " mode " << c.mode;
    // The buffer is compared only for a search that should succeed, as a failed one has no record
    // to show.
    if (c.id != -1) {
      EXPECT_EQ(c.id, contact.id) << c.key << " mode " << c.mode;
    }
  }
}

TEST_F(RecordTableTest, NextAndPreviousReportTheEnds) {
  Insert(1, "bob");
  Insert(2, "dan");
  Insert(3, "fay");
  Contact contact{};
  table.SelectIndex(2);
  ASSERT_EQ(0, table.First(&contact));
  EXPECT_EQ(0, table.Next());
  EXPECT_EQ(kReachedLast, table.Next());
  // A step past the end is refused without moving: the read that follows still gives fay, and one
  // step back lands on dan. The same holds in the other direction at bob.
  EXPECT_EQ(-1, table.Next());
  ASSERT_EQ(0, table.ReadCurrent(&contact));
  EXPECT_EQ(3, contact.id);
  EXPECT_EQ(0, table.Previous());
  EXPECT_EQ(kReachedFirst, table.Previous());
  EXPECT_EQ(-1, table.Previous());
  ASSERT_EQ(0, table.Last(&contact));
  EXPECT_EQ(3, contact.id);
}

TEST_F(RecordTableTest, DeleteTakesTheFirstEqualKeyAndReadsTheStoredRecord) {
  Insert(1, "same");
  Insert(2, "Same");
  // Index 2 ignores case, so both stored names equal this key. Equal keys stand in the order they
  // were inserted, so record 1 goes, and its id replaces the 0 in the buffer.
  Contact contact = MakeContact(0, "SAME");
  table.SelectIndex(2);
  ASSERT_EQ(0, table.Delete(&contact));
  table.DeselectIndex();
  EXPECT_EQ(1, contact.id);
  EXPECT_EQ(-1, FindId(1).id);
  EXPECT_EQ((std::vector<std::int32_t>{2}), IdsByName());
  // Delete wants an equal key and does not fall back on the neighbouring id 2.
  EXPECT_EQ(-1, Delete(1));
}

TEST_F(RecordTableTest, ClosedTablesAndTablesWithoutCurrentIndexRefuse) {
  Contact contact = MakeContact(1, "a");
  EXPECT_EQ(-1, table.Insert(&contact, 0)) << "no index selected";
  EXPECT_EQ(-1, table.SelectIndex(9));
  EXPECT_EQ(-1, table.Delete(&contact));
  EXPECT_EQ(-1, table.AddIndex(2, folder.File("x.i2"), 0, 4, CompareKeyInt, 0)) << "taken";
  // A key of 4 bytes at offset 30 would end at byte 34 of a 32-byte record.
  EXPECT_EQ(-1, table.AddIndex(3, folder.File("x.i3"), 30, 4, CompareKeyInt, 0)) << "too long";
  EXPECT_EQ(-1, table.Open(data, sizeof(Contact))) << "already open";
  table.Close();
  EXPECT_EQ(-1, table.SelectIndex(1));
  EXPECT_EQ(-1, table.ReadRecordAt(&contact, 1));
  EXPECT_EQ(-1, table.AddIndex(1, index1, 4, 4, CompareKeyInt, 0));
  // A table without indexes still gives its files back when closed.
  ASSERT_EQ(0, table.Open(data, sizeof(Contact)));
  table.Close();
  Open();
  EXPECT_EQ(1, Insert(1, "a"));
  EXPECT_EQ(-1, table.WriteRecordAt(&contact, 2)) << "no record 2 yet";
  // Offset 20 is not the start of a 32-byte record, and a full record read from there would also
  // run past the only one stored.
  EXPECT_EQ(-1, table.ReadAtOffset(&contact, 20));
}

// Only the last dot after the last path separator starts an extension: "a.b.fl" loses just ".fl",
// and the dot in the folder "db.v2" is not touched. A name without an extension comes back
// unchanged.
TEST(RecordTableNameTest, FreeStackNameReplacesTheExtensionOfTheFileName) {
  struct Case {
    const char* data;
    const char* emp;
  } cases[] = {{"adress.fl", "adress.emp"},
               {"C:\\db.v2\\link", "C:\\db.v2\\link"},
               {"dir/a.b.fl", "dir/a.b.emp"},
               {"plain", "plain"}};
  for (const Case& c : cases) EXPECT_EQ(c.emp, RecordTable::MakeFreeStackName(c.data));
}

TEST_F(RecordTableTest, ADataFileWithoutExtensionIsRefusedAndNothingIsCreated) {
  RecordTable other;
  std::string plain = folder.File("plain");
  // For such a name the free stack would get the same name as the data file, so the open is
  // refused before either is created.
  EXPECT_EQ(-1, other.Open(plain, sizeof(Contact)));
  EXPECT_FALSE(other.IsOpen());
  EXPECT_NE(1, FileExists(plain)) << "no file made for it";
}

TEST_F(RecordTableTest, MissingOrDamagedIndexesAreRebuiltFromTheRecordsInUse) {
  for (int id = 1; id <= 60; ++id) Insert(id, Numbered("n", id % 9));
  for (int id : {4, 9, 33, 60}) Delete(id);
  // The deletes come after the inserts and no number is reused, so record number order is also
  // insertion order. A rebuild from the data file can therefore bring back equal names in this
  // same order.
  const std::vector<Contact> expected = Walk(2);
  ASSERT_EQ(56u, expected.size());
  // Compares the walk by name byte for byte, and the walk by id only by its count of 56, which is
  // 60 inserts less 4 deletes.
  auto sameRecords = [&](const std::string& what) {
    std::vector<Contact> got = Walk(2);
    ASSERT_EQ(expected.size(), got.size()) << what;
    for (std::size_t i = 0; i < got.size(); ++i) {
      EXPECT_EQ(0, std::memcmp(&expected[i], &got[i], sizeof(Contact))) << what << " " << i;
    }
    EXPECT_EQ(56u, Walk(1).size()) << what;
  };
  table.Close();
  // Copied once while the files are good, so the damage in a case is made from sound bytes and not
  // from what an earlier case left.
  const std::string sound1 = ReadWholeFile(index1);
  const std::string sound2 = ReadWholeFile(index2);
  struct Case {
    const char* what;
    std::string file;
    // Empty stands for deleting the file. The "left open" case sets the four bytes at offset 20 to
    // 1, the field that is zero after a clean close; its literal needs the explicit length because
    // it contains zero bytes.
    std::string bytes;
  } cases[] = {
      {"index 2 deleted", index2, ""},
      {"index 1 truncated", index1, sound1.substr(0, sound1.size() - 300)},
      {"index 2 left open", index2,
       sound2.substr(0, 20) + std::string("\1\0\0\0", 4) + sound2.substr(24)},
      {"index 2 random bytes", index2, std::string(sound2.size(), '\x5a')},
      {"index 1 of another key length", index2, sound1},
  };
  for (const Case& c : cases) {
    if (c.bytes.empty()) {
      DeleteFileByName(c.file);
    } else {
      ASSERT_TRUE(WriteWholeFile(c.file, c.bytes));
    }
    Open();
    sameRecords(c.what);
    table.Close();
  }
  // The switch is set only around the open, so that later opens go back to judging the index files
  // themselves.
  ForceIndexRebuild = 1;
  Open();
  ForceIndexRebuild = 0;
  sameRecords("forced");
}

TEST_F(RecordTableTest, SoundLookingIndexesAreReadOnFirstUse) {
  for (int id = 1; id <= 40; ++id) Insert(id, Numbered("n", id % 7));
  const std::vector<std::int32_t> byName = IdsByName();
  table.Close();
  // Damaged pages under a header that still says the index was closed cleanly.
  std::string damaged = ReadWholeFile(index2);
  // Spoils everything behind the first 512 bytes, so the header stays believable and the damage
  // shows only once a later page is read.
  std::fill(damaged.begin() + 512, damaged.end(), '\x5a');
  ASSERT_TRUE(WriteWholeFile(index2, damaged));
  Open();
  // Asking for the file without sharing would fail if the table held it. The handle must be closed
  // again before the walk, which needs the file for itself.
  FileHandle other = OpenExistingFile(index2, kAccessReadWrite, kShareNone);
  EXPECT_NE(other, kNoFile) << "an index not used yet is neither read nor held";
  CloseFile(other);
  EXPECT_EQ(ReadWholeFile(index2), damaged);
  EXPECT_EQ(IdsByName(), byName) << "the first use finds the damage and rebuilds the index";

  // An insert brings every index up to date, also one not used yet.
  Reopen();
  // The helper selects index 1 only, yet the name must reach index 2 as well. "a" sorts before the
  // names starting with n, so after a reopen id 41 comes first.
  EXPECT_EQ(41, Insert(41, "a"));
  Reopen();
  EXPECT_EQ(41, IdsByName().front());
}

// Index files vouched for as closed cleanly are read page by page as they are used; a damaged
// page met in a walk or a change has the index built anew at once, and the walk and the change
// go on as on a sound file.
TEST_F(RecordTableTest, VouchedIndexesAreReadAsUsedAndADamagedPageIsMendedAtOnce) {
  // 7919 and 1000 have no common factor, so the 1000 ids get 1000 different names, in scattered
  // order: id 1 gets n919, id 2 gets n838. Exactly one record, id 1000, is named n0.
  for (int id = 1; id <= 1000; ++id) Insert(id, Numbered("n", (id * 7919) % 1000));
  std::vector<std::int32_t> byName = IdsByName();
  // Trust is switched on after the open and before the indexes are added, so it holds when each
  // index file is attached. The assertions inside the lambda leave only the lambda, not the test.
  auto openVouched = [&] {
    table.Close();
    ASSERT_EQ(0, table.Open(data, sizeof(Contact)));
    table.TrustIndexFiles(true);
    ASSERT_EQ(0, table.AddIndex(1, index1, offsetof(Contact, id), 4, CompareKeyInt, 1));
    ASSERT_EQ(0, table.AddIndex(2, index2, offsetof(Contact, name), 24, CompareKeyText, 0));
  };
  // Overwrites one whole page. The size check keeps the page inside the file with more bytes
  // behind it, so the file length does not change and cannot give the damage away.
  auto spoilPage = [](const std::string& file, std::int32_t page) {
    std::string bytes = ReadWholeFile(file);
    ASSERT_LT(static_cast<std::size_t>(page + 1) * kIndexPageSize, bytes.size());
    std::fill_n(bytes.begin() + page * kIndexPageSize, kIndexPageSize, '\x5a');
    ASSERT_TRUE(WriteWholeFile(file, bytes));
  };
  openVouched();
  ASSERT_EQ(1001, Insert(1001, "n0"));
  // "n0" is the smallest name, so the second record of that name comes second in the walk.
  byName.insert(byName.begin() + 1, 1001);  // after the first "n0", as equal keys go
  EXPECT_EQ(byName, IdsByName());
  table.Close();
  const std::string closed = ReadWholeFile(index2);
  ASSERT_GT(closed.size(), 24u);
  // Bytes 20 to 23 are the header field that marks an index as left open; four zeros mean it was
  // closed cleanly.
  EXPECT_EQ(0, closed[20] | closed[21] | closed[22] | closed[23]) << "closed clean after the check";

  const std::int32_t pages2 = static_cast<std::int32_t>(ReadWholeFile(index2).size()) / 512;
  ASSERT_GT(pages2, 64) << "more pages than one read brings";
  // A page from the middle, so the walk is already under way when it meets the damage.
  spoilPage(index2, pages2 / 2);
  openVouched();
  EXPECT_EQ(byName, IdsByName()) << "a walk over the damaged page";
  table.Close();
  // Here an insert has to cope with the damaged index. The searches afterwards cover old ids from
  // both ends and the middle as well as the two new ones.
  spoilPage(index1, 3);
  openVouched();
  ASSERT_EQ(1002, Insert(1002, "zz"));
  for (int id : {1, 500, 1000, 1001, 1002}) EXPECT_EQ(id, FindId(id).id) << id;
  table.Close();
  // Reopened without asking for trust, to show that the mended files also hold up in an ordinary
  // open. "zz" is the greatest name, so id 1002 goes to the end.
  Open();
  byName.push_back(1002);
  EXPECT_EQ(byName, IdsByName());
  EXPECT_EQ(1002u, Walk(1).size());
}

// A reopen takes the pages its indexes kept at the close: after any run of inserts, deletes
// and reopens, with now and then a page of a closed index changed by someone else, the walks
// are those of a table that reads the files afresh.
TEST_F(RecordTableTest, KeptIndexPagesAnswerAsAFreshReadOfTheFiles) {
  // The fixed seed repeats the same run each time. Ids only count up, so an insert never meets a
  // duplicate.
  std::mt19937 random(3);
  std::set<std::int32_t> live;
  std::int32_t nextId = 1;
  // Lists the ids by index 1 and then by index 2, with a 0 after each walk. Real ids start at 1,
  // so the 0 cannot be mistaken for a record and a shift between the two walks shows.
  auto walks = [](RecordTable& of) {
    std::vector<std::int32_t> ids;
    for (int key : {1, 2}) {
      Contact contact{};
      of.SelectIndex(key);
      if (of.First(&contact) == 0) {
        ids.push_back(contact.id);
        while (of.Next() >= 0 && of.ReadCurrent(&contact) == 0) ids.push_back(contact.id);
      }
      of.DeselectIndex();
      ids.push_back(0);
    }
    return ids;
  };
  for (int round = 0; round < 30; ++round) {
    for (int step = 0; step < 40; ++step) {
      if (!live.empty() && random() % 3 == 0) {
        auto victim = live.begin();
        std::advance(victim, static_cast<long>(random() % live.size()));
        ASSERT_EQ(0, Delete(*victim));
        live.erase(victim);
      } else {
        ASSERT_GT(Insert(nextId, Numbered("n", random() % 15)), 0);
        live.insert(nextId++);
      }
    }
    table.Close();
    std::string sound;
    // Rounds 4, 9, 14 and so on change the file while the table is closed; a reopen that used its
    // kept pages without noticing would give the old order.
    if (round % 5 == 4) {
      // The record numbers of the first two ids swapped behind the table's back: a tree as
      // sound as before that walks the two records the other way round.
      sound = ReadWholeFile(index1);
      std::string swapped = sound;
      std::int32_t leaf = 0;
      std::memcpy(&leaf, &sound[24], 4);
      // The four bytes at header offset 24 give the leaf page, and its entries start 24 bytes into
      // the page. An entry is 8 bytes here, a 4-byte key and a 4-byte record number. For leaf 2,
      // first is 1048, and bytes 1052 to 1055 change places with 1060 to 1063.
      const std::size_t first = static_cast<std::size_t>(leaf) * 512 + 24;
      ASSERT_LT(first + 16, swapped.size());
      std::swap_ranges(swapped.begin() + static_cast<long>(first + 4),
                       swapped.begin() + static_cast<long>(first + 8),
                       swapped.begin() + static_cast<long>(first + 12));
      ASSERT_TRUE(WriteWholeFile(index1, swapped));
    }
    // A separate table object has no pages kept from an earlier close, so it shows what the files
    // really say. It must be closed before the fixture's table can open them.
    RecordTable fresh;
    ASSERT_EQ(0, fresh.Open(data, sizeof(Contact)));
    ASSERT_EQ(0, fresh.AddIndex(1, index1, offsetof(Contact, id), 4, CompareKeyInt, 1));
    ASSERT_EQ(0, fresh.AddIndex(2, index2, offsetof(Contact, name), 24, CompareKeyText, 0));
    const std::vector<std::int32_t> expected = walks(fresh);
    fresh.Close();
    Open();
    ASSERT_EQ(expected, walks(table)) << "round " << round;
    if (!sound.empty()) {
      // The sound index is put back before the next round; otherwise deleting one of the two
      // swapped ids would remove the other's record.
      table.Close();
      ASSERT_TRUE(WriteWholeFile(index1, sound));
      Open();
    }
    // Two walks over the live records plus the two separators: 10 live records give 22 entries.
    ASSERT_EQ(live.size() * 2 + 2, expected.size()) << "round " << round;
  }
}

TEST_F(RecordTableTest, RebuildSkipsKeysTheIndexRefuses) {
  Insert(1, "a");
  Insert(2, "b");
  Contact twin = MakeContact(1, "c");  // written past the index: a second record with id 1
  // MakeContact leaves number at 0, so it is set to the record the twin is written to.
  twin.number = 2;
  ASSERT_EQ(0, table.WriteRecordAt(&twin, 2));
  table.Close();
  DeleteFileByName(index1);
  DeleteFileByName(index2);
  Open();
  std::vector<Contact> byId = Walk(1);
  // The unique index takes id 1 from record 1 and refuses it from record 2, and the rebuild goes
  // on instead of failing. Index 2 allows equal keys and keeps both records.
  ASSERT_EQ(1u, byId.size());
  EXPECT_EQ(std::string("a"), byId[0].name);
  EXPECT_EQ(2u, Walk(2).size());
}

TEST_F(RecordTableTest, AnOpenThatFailsOnceNeverEmptiesTheFiles) {
  for (int id = 1; id <= 5; ++id) Insert(id, "n");
  // Puts an entry in the free stack, so that losing that file's content would show as well.
  Delete(3);
  table.Close();
  const std::vector<std::string> before = Snapshot();
  for (int nth = 1; nth <= 12; ++nth) {
    // Whether the open succeeds is left open and only reported in the message. What counts is that
    // the files are byte for byte the same, whichever operation fails.
    ArmFileFault(nth, FaultMode::FailOperation);
    int opened = table.Open(data, sizeof(Contact));
    // Disarmed before the close and the snapshot, so the fault can strike only inside the open.
    DisarmFileFault();
    table.Close();
    EXPECT_EQ(before, Snapshot()) << "fault at operation " << nth << " opened " << opened;
  }
}

// A workload of inserts, deletes and updates runs once for every sampled N, the Nth file
// operation failing (or the Nth write landing short). Every result must tell the truth: after
// reopening, each change that reported success is there and each one that reported failure
// left no trace. With safe flush on every change also flushes (slow: a short workload).
struct FaultCase {
  const char* name;
  FaultMode mode;
  int safeFlush;
  // Number of workload steps, not of file operations; one step can cause several.
  int operations;
};

// GoogleTest finds this by argument lookup and prints the case by name instead of dumping its
// bytes.
void PrintTo(const FaultCase& fault, std::ostream* out) {
  *out << fault.name;
}

class RecordTableFaultTest : public ::testing::TestWithParam<FaultCase> {};

// The model the reopened table is held against. It changes only when the table reports success.
struct Workload {
  std::map<std::int32_t, std::string> names;  // id -> name of the records stored
  int failures = 0;
};

void RunWorkload(RecordTable& table, int operations, Workload* state) {
  // With a fixed seed, runs make the same choices until a step fails, so the Nth file operation
  // falls where it fell in the counting run.
  std::mt19937 random(77);
  std::int32_t nextId = 1;
  for (int step = 0; step < operations; ++step) {
    unsigned action = random() % 10;
    std::string name = Numbered("name", random() % 25);
    auto& names = state->names;
    // With nothing stored the id is 0, which is never used because the step then becomes an
    // insert.
    std::int32_t id = names.empty() ? 0 : std::next(names.begin(), random() % names.size())->first;
    table.SelectIndex(1);
    int result;
    // Of ten values, 0 to 5 insert, 6 and 7 delete, 8 and 9 rename, so the table grows over the
    // run.
    if (action < 6 || names.empty()) {
      Contact contact = MakeContact(nextId, name);
      result = table.Insert(&contact, kDuplicateKey);
      if (result == 0) names[nextId] = name;
      // Counts up even after a failed insert. The id is not tried again, so a trace left by the
      // failure cannot be hidden by a later success.
      ++nextId;
    } else if (action < 8) {
      Contact contact = MakeContact(id, "");
      result = table.Delete(&contact);
      if (result == 0) names.erase(id);
    } else {
      Contact old = MakeContact(id, "");
      Contact renamed = MakeContact(id, name);
      result = table.Update(&old, &renamed, kDuplicateKey);
      if (result == 0) names[id] = name;
    }
    table.DeselectIndex();
    if (result != 0) {
      ++state->failures;
      // The steps are valid by themselves, so a failure is accepted only once the injected fault
      // has struck.
      EXPECT_TRUE(FileFaultFired()) << "a failure without a fault at step " << step;
    }
  }
}

TEST_P(RecordTableFaultTest, EveryResultTellsTheTruthAfterReopening) {
  ScopedHooks fatal(kFatalExitThrows);
  const FaultMode mode = GetParam().mode;
  const int operations = GetParam().operations;
  // Kept because the flush setting outlives the table; it is put back at the end.
  const int safeFlush = GetSafeFlush();
  SetSafeFlush(GetParam().safeFlush);
  auto openTable = [](RecordTable& table, const TestFolder& folder) {
    ASSERT_EQ(0, table.Open(folder.File("link.fl"), sizeof(Contact)));
    ASSERT_EQ(0, table.AddIndex(1, folder.File("link.i1"), 4, 4, CompareKeyInt, 1));
    ASSERT_EQ(0, table.AddIndex(2, folder.File("link.i2"), 8, 24, CompareKeyText, 0));
  };
  // Count the file operations of one run without a fault.
  int total;
  {
    TestFolder folder{"faults"};
    RecordTable table;
    openTable(table, folder);
    // The number is far beyond what a run reaches, so nothing fails and the operations are merely
    // counted. Arming after the open leaves the open's own operations out, as in the sampled runs
    // below.
    ArmFileFault(1 << 30, mode);
    Workload state;
    RunWorkload(table, operations, &state);
    table.Close();
    // Read after the close, so its operations are sampled too, and before the fault is disarmed.
    total = FileFaultOperationCount();
    DisarmFileFault();
  }
  // Every N up to 40, then about 150 samples spread over the rest.
  const int stride = std::max(1, total / 150);
  int fired = 0, reported = 0;
  for (int nth = 1; nth <= total + 1; nth += nth < 40 ? 1 : stride) {
    TestFolder folder{"faults"};
    RecordTable table;
    openTable(table, folder);
    ArmFileFault(nth, mode);
    Workload state;
    RunWorkload(table, operations, &state);
    table.Close();
    fired += FileFaultFired() ? 1 : 0;
    reported += state.failures;
    DisarmFileFault();

    // With the fault disarmed, the same files are opened again and must match the model from both
    // indexes.
    openTable(table, folder);
    std::set<std::int32_t> seen;
    table.SelectIndex(2);
    Contact contact{};
    // The walk by name proves that no failed change left a record and that the names are the ones
    // last reported as stored.
    for (int r = table.First(&contact); r == 0;
         r = table.Next() >= 0 ? table.ReadCurrent(&contact) : -1) {
      seen.insert(contact.id);
      auto it = state.names.find(contact.id);
      ASSERT_TRUE(it != state.names.end()) << "N=" << nth << " record " << contact.id;
      EXPECT_EQ(it->second, contact.name) << "N=" << nth << " record " << contact.id;
    }
    // Every id seen is in the model, so equal counts mean that none is missing.
    EXPECT_EQ(state.names.size(), seen.size()) << "N=" << nth;
    for (const auto& [id, name] : state.names) {
      Contact key = MakeContact(id, "");
      table.SelectIndex(1);
      // Mode 0 also accepts the next smaller key, so the id is compared as well.
      ASSERT_EQ(0, table.Find(&key, 0)) << "N=" << nth << " id " << id;
      EXPECT_EQ(id, key.id) << "N=" << nth;
    }
    table.Close();
  }
  // Guards the test itself: without a fault that struck and a failure that was reported, the
  // checks above would have shown nothing about faults.
  EXPECT_GT(fired, 0);
  EXPECT_GT(reported, 0);
  SetSafeFlush(safeFlush);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, RecordTableFaultTest,
    ::testing::Values(FaultCase{"FailOperation", FaultMode::FailOperation, 0, 300},
                      FaultCase{"ShortWrite", FaultMode::ShortWrite, 0, 300},
                      FaultCase{"FailOperationFlushing", FaultMode::FailOperation, 1, 20}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace {

// A free-slot stack that names live records, numbers past the file and a number twice: each
// such slot is dropped at open, so no insert lands on a live record.
TEST_F(RecordTableTest, UnsoundFreeSlotsAreDroppedAtOpen) {
  // The file ends at record 5 and only 4 is free. Of the six entries written below, 2 and 3 are
  // live, 99 is past the end, 0 is no record number and the second 4 is a repeat, so five are
  // dropped.
  for (int id = 1; id <= 5; ++id) Insert(id, "n");
  EXPECT_EQ(0, Delete(4));  // record 4 is truly free
  table.Close();
  ASSERT_TRUE(WriteWholeFile(emp, EmpEntry(1, 4) + EmpEntry(1, 2) + EmpEntry(1, 99) +
                                      EmpEntry(1, 4) + EmpEntry(1, 0) + EmpEntry(1, 3)));
  Open();
  EXPECT_EQ(5, table.DropUnsoundFreeSlots());
  EXPECT_EQ(4, table.PeekNextRecordNumber());
  EXPECT_EQ(4, Insert(10, "new"));
  // The single sound slot is used up, so this insert extends the file from 5 records to 6.
  EXPECT_EQ(6, Insert(11, "newer"));
  for (int id : {1, 2, 3, 5}) EXPECT_EQ(id, FindId(id).id) << "live record " << id << " kept";
  table.Close();
  // Dropped entries keep their numbers in the file; only their flags are cleared, just as for
  // slots that were used.
  EXPECT_EQ(EmpEntry(0, 4) + EmpEntry(0, 2) + EmpEntry(0, 99) + EmpEntry(0, 4) + EmpEntry(0, 0) +
                EmpEntry(0, 3),
            ReadWholeFile(emp));
  Open();
  EXPECT_EQ(0, table.DropUnsoundFreeSlots()) << "a sound stack is left alone";
}

// Without that check at open (the link table's, or a contact table closed cleanly), the slot on
// top is still checked before an insert takes it: one that names a live record or lies past the
// file is dropped with every other unsound one, and the insert takes a free slot or a new one.
TEST_F(RecordTableTest, AnInsertNeverTakesASlotThatIsNotFree) {
  // The starting point has records 1 to 5 with 4 free. The last entry of a stack is its top: in
  // the first case 3 is dropped and 4 taken, in the second nothing sound remains and the insert
  // gets the new number 6.
  struct Case {
    const char* what;
    std::string stack;
    std::int32_t expected;  // the number the insert takes
  } cases[] = {
      {"a live record on top", EmpEntry(1, 4) + EmpEntry(1, 3), 4},
      {"only live records", EmpEntry(1, 2) + EmpEntry(1, 5), 6},
      {"a number past the file", EmpEntry(1, 4) + EmpEntry(1, 40), 4},
      {"a sound stack", EmpEntry(1, 4), 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    table.Close();
    // Each case starts from no files at all, so the record numbers begin at 1 again.
    for (const std::string& file : {data, emp, index1, index2}) DeleteFileByName(file);
    Open();
    for (int id = 1; id <= 5; ++id) Insert(id, "n");
    EXPECT_EQ(0, Delete(4));
    table.Close();
    ASSERT_TRUE(WriteWholeFile(emp, c.stack));
    Open();
    // The peek must already leave out the unsound slots, or it would announce a number the insert
    // does not take.
    EXPECT_EQ(c.expected, table.PeekNextRecordNumber());
    EXPECT_EQ(c.expected, Insert(10, "new"));
    for (int id : {1, 2, 3, 5}) EXPECT_EQ(id, FindId(id).id) << "live record " << id << " kept";
    EXPECT_EQ(10, FindId(10).id);
    Reopen();
    EXPECT_EQ(10, FindId(10).id);
    for (int id : {1, 2, 3, 5}) EXPECT_EQ(id, FindId(id).id) << "after reopening";
  }
}

// The read-only look before an open: a data file shorter than its indexes, or with a partial
// record, does not agree with them.
TEST_F(RecordTableTest, FilesAgreeOnlyWhenTheDataHoldsEveryIndexedRecord) {
  for (int id = 1; id <= 4; ++id) Insert(id, "n");
  table.Close();
  const std::string whole = ReadWholeFile(data);
  const std::vector<std::string> indexes = {index1, index2};
  const struct {
    const char* what;
    std::string bytes;
    bool agree;
  } cases[] = {{"whole", whole, true},
               {"cut to half", whole.substr(0, whole.size() / 2), false},
               {"a partial record", whole + "xyz", false},
               {"cut to 0", "", false},
               {"one record more", whole + std::string(sizeof(Contact), 'r'), true}};
  // Four records make 128 bytes. Half of that holds only 2 of the 4 indexed records, and 3 extra
  // bytes make a partial one. A fifth record that no index names still agrees, since only indexed
  // records have to be present.
  for (const auto& c : cases) {
    ASSERT_TRUE(WriteWholeFile(data, c.bytes));
    EXPECT_EQ(c.agree, RecordTable::FilesAgree(data, sizeof(Contact), indexes)) << c.what;
  }
  // A data file that does not exist passes, unlike one that exists but is empty.
  EXPECT_TRUE(RecordTable::FilesAgree(folder.File("missing.fl"), sizeof(Contact), indexes));
  ASSERT_TRUE(WriteWholeFile(data, whole));
  Open();
}

// Records large enough that the data file soon outgrows kMinViewedLength, so that its reads go
// through the mapped view: after any run of inserts, updates, deletes (whose numbers inserts
// take again) and reopens, every way of reading a record answers what was last written there.
TEST(RecordTableViewTest, ReadsAlwaysShowTheLastWrite) {
#pragma pack(push, 1)
  struct Wide {
    std::int32_t number;
    std::int32_t id;  // index 1
    std::uint32_t version;
    char body[1012];
  };
#pragma pack(pop)
  static_assert(sizeof(Wide) == 1024);
  // The body pattern depends on the version, so a stale or partly updated record differs in its
  // contents and not just in the version field.
  auto make = [](std::int32_t id, std::uint32_t version) {
    Wide record{};
    record.id = id;
    record.version = version;
    for (std::size_t i = 0; i < sizeof record.body; ++i)
      record.body[i] = static_cast<char>(version * 31 + i);
    return record;
  };
  auto same = [](const Wide& a, const Wide& b) { return std::memcmp(&a, &b, sizeof a) == 0; };
  TestFolder folder{"view"};
  RecordTable table;
  // Leaves index 1 selected. The closing of a table drops its indexes, so a reopen in the middle
  // of the run has to select it again.
  auto open = [&] {
    ASSERT_EQ(0, table.Open(folder.File("wide.fl"), sizeof(Wide)));
    ASSERT_EQ(0, table.AddIndex(1, folder.File("wide.i1"), 4, 4, CompareKeyInt, 1));
    table.SelectIndex(1);
  };
  open();
  std::mt19937 random(11);
  std::map<std::int32_t, Wide> byNumber;  // what each record number in use holds
  std::map<std::int32_t, std::int32_t> numberOfId;
  std::int32_t nextId = 1;
  std::uint32_t version = 0;
  for (int step = 0; step < 1500; ++step) {
    const unsigned action = random() % 20;
    auto some = numberOfId.empty() ? numberOfId.end()
                                   : std::next(numberOfId.begin(),
                                               static_cast<long>(random() % numberOfId.size()));
    // Of twenty values, 0 to 10 insert, 11 to 14 update, 15 to 18 delete and 19 reopens, so
    // inserts outweigh deletes and the file keeps growing.
    if (action < 11 || some == numberOfId.end()) {
      Wide record = make(nextId, ++version);
      ASSERT_EQ(0, table.Insert(&record, kDuplicateKey)) << step;
      // The record is copied after the insert, so the model holds the buffer as the call left it.
      byNumber[table.CurrentRecordNumber()] = record;
      numberOfId[nextId++] = table.CurrentRecordNumber();
    } else if (action < 15) {
      Wide old = make(some->first, 0), fresh = make(some->first, ++version);
      ASSERT_EQ(0, table.Update(&old, &fresh, kDuplicateKey)) << step;
      ASSERT_TRUE(same(byNumber[some->second], old)) << step;
      byNumber[some->second] = fresh;
    } else if (action < 19) {
      Wide old = make(some->first, 0);
      ASSERT_EQ(0, table.Delete(&old)) << step;
      ASSERT_TRUE(same(byNumber[some->second], old)) << step;
      // This erase reads the number through the iterator, so it must come before the next line
      // makes that iterator invalid.
      byNumber.erase(some->second);
      numberOfId.erase(some);
    } else {
      table.Close();
      open();
    }
    // One record found by its key, one read by number, one field, and now and then the whole
    // file in runs.
    if (numberOfId.empty()) continue;
    auto [id, number] =
        *std::next(numberOfId.begin(), static_cast<long>(random() % numberOfId.size()));
    Wide found = make(id, 0);
    ASSERT_EQ(0, table.Find(&found, 0)) << step;
    ASSERT_TRUE(same(byNumber[number], found)) << "step " << step << " id " << id;
    Wide read{};
    // The structured binding is a copy, so reusing number for a second, independent pick does not
    // change the map.
    number = std::next(byNumber.begin(), static_cast<long>(random() % byNumber.size()))->first;
    ASSERT_EQ(0, table.ReadRecordAt(&read, number)) << step;
    ASSERT_TRUE(same(byNumber[number], read)) << "step " << step << " number " << number;
    std::uint32_t part = 0;
    // Offset 8 with length 4 is the version field.
    ASSERT_EQ(0, table.ReadRecordPart(number, 8, &part, 4)) << step;
    ASSERT_EQ(byNumber[number].version, part) << step;
    if (step % 100 == 99) {
      std::vector<Wide> run(64);
      // EndRecordNumber is one past the last record. With an end of 131 the runs start at 1, 65
      // and 129 and bring 64, 64 and 2 records.
      for (std::int32_t first = 1; first < table.EndRecordNumber(); first += 64) {
        int got = table.ReadRecordRun(first, 64, run.data());
        ASSERT_EQ(std::min<std::int32_t>(64, table.EndRecordNumber() - first), got) << step;
        for (int i = 0; i < got; ++i) {
          auto kept = byNumber.find(first + i);
          // A freed number still lies within the run, but the model has no contents for it.
          if (kept == byNumber.end()) continue;
          ASSERT_TRUE(same(kept->second, run[static_cast<std::size_t>(i)])) << first + i;
        }
      }
    }
  }
  // Makes sure the run was long enough for reads to go through the mapped view while the file was
  // still growing.
  EXPECT_GT(table.EndRecordNumber() * static_cast<std::int32_t>(sizeof(Wide)), 8 * kMinViewedLength)
      << "the file grew past several remaps";
  table.Close();
}

}  // namespace
