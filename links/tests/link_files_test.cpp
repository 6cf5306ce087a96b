/*
 * Checks the link table's files on disk in a scratch folder: the data file and its three indexes
 * across a close and reopen, the mark that tells a clean close, and the bin capacity read from the
 * user settings. The fixture points the settings at the folder before a test and closes the table
 * after it, so a test may end with the table still open. TheLinkTable() names one shared table,
 * which is why a reference taken before an open or kept over a close still serves.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstddef>
#include <string>

#include "links/link_table.h"
#include "links/recycle_bin.h"
#include "platform/fatal.h"
#include "platform/file_io.h"
#include "platform/profile.h"
#include "store/engine/section_codes.h"
#include "store/engine/user_settings_file.h"
#include "testsupport/test_folder.h"

namespace {

class LinkFilesTest : public ::testing::Test {
 protected:
  void SetUp() override { SetUserSettingsFile(folder_.File("user.mli")); }
  // Runs before the fixture's members are destroyed, so the files are closed while the folder and
  // the fatal-exit hook still stand. It also runs after tests that closed the table themselves or
  // never opened it.
  void TearDown() override {
    CloseLinkTable();
    SetUserSettingsFile("");
  }
  int Open() {
    return OpenLinkTable(folder_.File("link.fl"), folder_.File("link.i1"), folder_.File("link.i2"),
                         folder_.File("link.i3"));
  }

  TestFolder folder_{"links"};
  ScopedHooks<FatalExitHooks> fatal_{kFatalExitThrows};
};

TEST_F(LinkFilesTest, TableIsFoundByBothEndsAndByRecordNumberAfterAReopen) {
  ASSERT_EQ(Open(), 1);
  // "link.emp" is not among the names passed to Open, yet the table must make and hold it as well.
  for (const char* name : {"link.fl", "link.emp", "link.i1", "link.i2", "link.i3"}) {
    EXPECT_EQ(FileExists(folder_.File(name)), -1) << name << " is held while open";
  }
  RecordTable& table = TheLinkTable();
  // One link stored as two mirrored records, so id 20 is end A of record 2 and end B of record 1.
  // The lookups after the reopen rest on this.
  const LinkRecord stored[] = {{1, {10, kSectionNotes, 500}, {20, kSectionAddressBook, 3}, 0},
                               {2, {20, kSectionAddressBook, 3}, {10, kSectionNotes, 500}, 0}};
  ASSERT_EQ(table.SelectIndex(kLinkIndexRecordNumber), 0);
  for (const LinkRecord& record : stored) ASSERT_EQ(table.Insert(&record, 0), 0);
  table.DeselectIndex();
  CloseLinkTable();
  EXPECT_EQ(ReadWholeFile(folder_.File("link.fl")).size(), 64u);

  ASSERT_EQ(Open(), 1);
  struct Case {
    int index;
    std::int32_t key;
    std::int32_t expectedNumber;
  };
  for (const Case& c : {Case{kLinkIndexEndA, 20, 2}, Case{kLinkIndexEndB, 20, 1},
                        Case{kLinkIndexRecordNumber, 2, 2}}) {
    // Each index reads another field, so the same number goes into all three. Find then overwrites
    // the key with the record found: on the end A index, 20 goes in as the record number and 2
    // comes out.
    LinkRecord key{};
    key.recordNumber = c.key;
    key.a.id = c.key;
    key.b.id = c.key;
    ASSERT_EQ(table.SelectIndex(c.index), 0);
    ASSERT_EQ(table.Find(&key, 0), 0) << c.index;
    EXPECT_EQ(+key.recordNumber, c.expectedNumber) << c.index;
    table.DeselectIndex();
  }
}

// "link.cls" stands only while no file of the table was written since every index file was
// closed cleanly (reading an index writes nothing; the first change marks the files open);
// without it the open reads the index headers and builds one left open anew.
TEST_F(LinkFilesTest, TheCleanMarkStandsOnlyWhileNoFileOfTheTableWasWritten) {
  const std::string mark = folder_.File("link.cls");
  RecordTable& table = TheLinkTable();
  ASSERT_EQ(Open(), 1);
  EXPECT_FALSE(NameExists(mark)) << "a table just made";
  CloseLinkTable();
  EXPECT_TRUE(NameExists(mark));

  ASSERT_EQ(Open(), 1);  // an open that writes nothing keeps it
  EXPECT_TRUE(NameExists(mark));
  ASSERT_EQ(table.SelectIndex(kLinkIndexEndA), 0);  // reads its file
  EXPECT_TRUE(NameExists(mark));
  const LinkRecord record = {1, {10, kSectionNotes, 500}, {20, kSectionAddressBook, 3}, 0};
  ASSERT_EQ(table.Insert(&record, 0), 0);  // marks the files open first
  EXPECT_FALSE(NameExists(mark));
  table.DeselectIndex();
  CloseLinkTable();
  EXPECT_TRUE(NameExists(mark));

  // An index file left open by a crash, without the mark: built anew by the open.
  std::string index = ReadWholeFile(folder_.File("link.i2"));
  const std::string clean = index;
  // Sets the flag in the header as a crash would leave it. The mark has to go too, because its
  // absence is what makes the open look at the headers.
  index[offsetof(IndexFileHeader, openFlag)] = 1;
  ASSERT_TRUE(WriteWholeFile(folder_.File("link.i2"), index));
  ASSERT_TRUE(DeleteFileByName(mark));
  ASSERT_EQ(Open(), 1);
  CloseLinkTable();
  // The rebuilt index must match the cleanly closed one byte for byte, with the flag cleared again
  // by the close.
  EXPECT_EQ(ReadWholeFile(folder_.File("link.i2")), clean);
  EXPECT_TRUE(NameExists(mark));
}

TEST_F(LinkFilesTest, SecondOpenWhileOpenIsRefused) {
  ASSERT_EQ(Open(), 1);
  EXPECT_EQ(Open(), -1);
}

TEST_F(LinkFilesTest, BinCapacityComesFromTheSettings) {
  const std::string settings = folder_.File("user.mli");
  struct Case {
    const char* stored;  // null: missing
    int capacity;
    const char* afterwards;
  };
  // 50 is still accepted, while 0, 51 and -3 give the default of 20. A missing key is written back
  // as "20", but a value out of range stays in the file as it was.
  for (const Case& c : {Case{nullptr, 20, "20"}, Case{"7", 7, "7"}, Case{"50", 50, "50"},
                        Case{"0", 20, "0"}, Case{"51", 20, "51"}, Case{"-3", 20, "-3"}}) {
    // Clears what the case before left behind, so that the null case really starts without the
    // key.
    DeleteProfileKey(settings, "Undo", "nm");
    if (c.stored) WriteProfileText(settings, "Undo", "nm", c.stored);
    EXPECT_EQ(LoadBinCapacity(), c.capacity) << (c.stored ? c.stored : "missing");
    EXPECT_EQ(GetBinCapacity(), c.capacity);
    EXPECT_EQ(ReadProfileText(settings, "Undo", "nm", "missing"), c.afterwards);
  }
}

}  // namespace
