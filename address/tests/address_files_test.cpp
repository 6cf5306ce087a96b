/*
 * Exercises the files behind the address book: the group store, the contact table with its
 * indexes, the field order and the settings for page size and history sorting. Each test works in
 * its own temporary folder, and many of them close and reopen a store or read its file directly,
 * so that what reached the disk is checked and not just what is in memory. Result lists and the
 * settings file have to be set up before the address base opens, since opening fills the list and
 * reads the page size. Fatal exits are turned into exceptions, which lets the failure tests look
 * at the error text and go on.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "address/address_base.h"
#include "address/address_groups.h"
#include "address/contact_history.h"
#include "address/field_order.h"
#include "platform/fatal.h"
#include "platform/fault_injection.h"
#include "platform/file_io.h"
#include "platform/profile.h"
#include "shell/common/result_tables.h"
#include "store/engine/database_errors.h"
#include "store/engine/fixed_text.h"
#include "store/engine/user_settings_file.h"
#include "testsupport/test_folder.h"

namespace {

class AddressFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetUserSettingsFile(Settings());
    AllocResultLists();
    for (int i = 0; i < kAddressIndexCount; ++i) {
      indexFiles_[i] = folder_.File("adress.i" + std::to_string(i + 1));
    }
  }
  // The fault is disarmed first so that it can't hit the closing calls. The address base closes
  // while the settings file is still set, because closing writes the page size there, and before
  // the result lists are freed.
  void TearDown() override {
    DisarmFileFault();
    CloseAddressBase();
    CloseGroupStore();
    FreeResultLists();
    SetUserSettingsFile("");
  }

  std::string Settings() const { return folder_.File("user.mli"); }
  std::string GroupsPath() const { return folder_.File("adress.op"); }
  int OpenBase() { return OpenAddressBase(folder_.File("adress.fl"), indexFiles_); }

  // Stores a contact straight into the table (as the address book's insert does).
  void StoreContact(std::int32_t id, const char* name, std::uint8_t group) {
    AddressRecord record{};
    record.uniqueId = id;
    record.group = group;
    record.linkField = -1;
    CopyFixedText(record.fields[1], name);
    // The insert goes past the address list, which is not reloaded here; a test has to reopen the
    // base or reload the list to see the contact.
    RecordTable& table = TheAddressBase().table;
    ASSERT_EQ(table.SelectIndex(kAddressIdIndex), 0);
    ASSERT_EQ(table.Insert(&record, 1), 0);
    table.DeselectIndex();
  }

  // An entry's position in the result list is the contact's record number in the table, not its
  // row on screen.
  struct Row {
    std::int32_t id;
    std::int32_t number;
    bool operator==(const Row&) const = default;
  };
  static std::vector<Row> ListedRows() {
    const ResultList& list = GetAddressList();
    std::vector<Row> rows;
    for (int i = 0; i < list.count; ++i)
      rows.push_back({list.entries[i].id, list.entries[i].position});
    return rows;
  }

  TestFolder folder_{"address"};
  std::string indexFiles_[kAddressIndexCount];
  ScopedHooks<FatalExitHooks> fatal_{kFatalExitThrows};
};

TEST_F(AddressFilesTest, MissingGroupsFileGetsTheDefaultGroups) {
  ASSERT_EQ(OpenGroupStore(GroupsPath()), 1);
  // Six groups of 905 bytes each; the file has its full size from the start, with two groups still
  // unused.
  EXPECT_EQ(ReadWholeFile(GroupsPath()).size(), 5430u);
  const char* names[] = {"Friends", "Business", "Customers", "Other"};
  for (int i = 0; i < 4; ++i) {
    AddressGroup group;
    ASSERT_EQ(GetAddressGroup(i, &group), 1);
    EXPECT_EQ(+group.id, i);
    EXPECT_EQ(+group.kind, i == 1 ? 2 : 1);
    EXPECT_STREQ(group.name, names[i]);
    EXPECT_STREQ(group.slots[0].name, "(G) Title");
    EXPECT_STREQ(group.slots[6].name, "(H) Zip/Postal Code");
    EXPECT_STREQ(group.slots[29].name, "Home Phone 2");
    EXPECT_EQ(+group.slots[29].length, 25);
    EXPECT_EQ(+group.slots[30].state, kFieldSlotFree);
    EXPECT_EQ(+group.slots[30].length, 80);
    EXPECT_STREQ(group.slots[39].name, "");
  }
  // A spare group is told by its id of -1. Its slots can't show it, since the first one reads as
  // in use, though with length 0.
  for (int i = 4; i < 6; ++i) {
    AddressGroup group;
    ASSERT_EQ(GetAddressGroup(i, &group), 1);
    EXPECT_EQ(+group.id, -1);
    EXPECT_EQ(+group.kind, 0);
    EXPECT_STREQ(group.name, "");
    EXPECT_EQ(+group.slots[0].state, kFieldSlotInUse);
    EXPECT_EQ(+group.slots[0].length, 0);
  }
  AddressGroup group;
  // Group numbers run from 0 to 5, and both reading and writing refuse a number outside that
  // range.
  EXPECT_EQ(GetAddressGroup(6, &group), -1);
  EXPECT_EQ(GetAddressGroup(-1, &group), -1);
  EXPECT_EQ(PutAddressGroup(6, group), -1);
}

TEST_F(AddressFilesTest, GroupChangesReachTheFileAtOnceAndSurviveAReopen) {
  ASSERT_EQ(OpenGroupStore(GroupsPath()), 1);
  AddressGroup group;
  GetAddressGroup(4, &group);
  group.id = 4;
  InitNewGroupFields(&group);
  CopyFixedText(group.name, "Family");
  ASSERT_EQ(PutAddressGroup(4, group), 1);
  // Read while the store is still open, so the change must have been written by the put and not by
  // the close. Group 4 starts at 4 * 905 = 3620 and its name 5 bytes later; the text ends at the
  // first zero byte.
  EXPECT_EQ(std::string(ReadWholeFile(GroupsPath()).c_str() + 4 * 905 + 5), "Family");
  CloseGroupStore();
  ASSERT_EQ(OpenGroupStore(GroupsPath()), 1);
  GetAddressGroup(4, &group);
  EXPECT_STREQ(group.name, "Family");
  EXPECT_STREQ(group.slots[1].name, "(G) Name");
}

TEST_F(AddressFilesTest, GroupsFileFailuresGiveTheirNumbersAndNeverEmptyAFile) {
  // A fault at each file operation of creating the file in turn.
  std::vector<std::string> errors;
  // Round n lets the nth file operation fail. The first round whose fault is not reached has
  // passed every operation, so the loop ends there; 100 is only a limit.
  for (int nth = 1; nth < 100; ++nth) {
    // A fresh folder for each round makes the store create its file from nothing again, so the
    // operations are counted from the same start.
    TestFolder folder("groups");
    ArmFileFault(nth, FaultMode::FailOperation);
    try {
      OpenGroupStore(folder.File("adress.op"));
    } catch (const FatalExit& fatal) {
      errors.push_back(fatal.text);
    }
    bool fired = FileFaultFired();
    // Disarmed before the store is closed, so that only the opening is under test.
    DisarmFileFault();
    CloseGroupStore();
    if (!fired) break;
  }
  for (const std::string& error : errors) {
    EXPECT_TRUE(error == DatabaseErrorText(1) || error == DatabaseErrorText(2)) << error;
  }
  // Both numbers must turn up: one error text for all failures would pass the loop above.
  EXPECT_NE(std::find(errors.begin(), errors.end(), DatabaseErrorText(1)), errors.end());
  EXPECT_NE(std::find(errors.begin(), errors.end(), DatabaseErrorText(2)), errors.end());

  // An existing file held by another opener is reported, not replaced.
  ASSERT_TRUE(WriteWholeFile(GroupsPath(), "keep"));
  // Opened without sharing, the file can't be opened a second time until this handle is closed.
  FileHandle held = OpenExistingFile(GroupsPath(), kAccessReadWrite, kShareNone);
  try {
    OpenGroupStore(GroupsPath());
    ADD_FAILURE() << "opened a held file";
  } catch (const FatalExit& fatal) {
    EXPECT_EQ(fatal.text, DatabaseErrorText(1));
  }
  CloseFile(held);
  CloseGroupStore();
  // The content shows that the failed opening neither emptied the file nor wrote the default
  // groups over it.
  EXPECT_EQ(ReadWholeFile(GroupsPath()), "keep");
}

TEST_F(AddressFilesTest, OpenListsEveryContactInNameOrder) {
  ASSERT_EQ(OpenBase(), 1);
  StoreContact(7, "miller", 1);
  StoreContact(3, "Adams", 3);
  StoreContact(12, "Brown", 3);
  StoreContact(5, "", 2);
  CloseAddressBase();

  ASSERT_EQ(OpenBase(), 1);
  EXPECT_EQ(+TheAddressBase().groupFilter, kAllAddressGroups);
  EXPECT_EQ(+TheAddressBase().sortIndex, kAddressNameIndex);
  const ResultList& list = GetAddressList();
  EXPECT_EQ(list.top, 0);
  EXPECT_EQ(list.selected, -1);
  // Each row is id and record number. Numbers follow the order of storing, so "Adams", stored
  // second, is {3, 2}; the contact with an empty name sorts first.
  EXPECT_EQ(ListedRows(), (std::vector<Row>{{5, 4}, {3, 2}, {12, 3}, {7, 1}}));

  SetAddressGroupFilter(3);
  // Setting the filter or the sort index only takes effect on the list with the reload, which
  // returns the number of rows.
  EXPECT_EQ(ReloadAddressList(), 2);
  EXPECT_EQ(ListedRows(), (std::vector<Row>{{3, 2}, {12, 3}}));
  SetAddressSortIndex(kAddressIdIndex);
  EXPECT_EQ(ReloadAddressList(), 2);
  EXPECT_EQ(ListedRows(), (std::vector<Row>{{3, 2}, {12, 3}}));
  SetAddressSortIndex(12);  // no such index: Name order
  EXPECT_EQ(+TheAddressBase().sortIndex, kAddressNameIndex);
  EXPECT_EQ(ReloadAddressList(), 2);
}

TEST_F(AddressFilesTest, ListIsRebuiltFromTheRecordsWhenTheIndexesAreLost) {
  ASSERT_EQ(OpenBase(), 1);
  StoreContact(4, "Zed", 1);
  StoreContact(9, "Amy", 1);
  CloseAddressBase();
  // The index files can go only while the base is closed. The next opening has just the records to
  // work from, and must still list Amy, record 2, before Zed, record 1.
  for (const std::string& index : indexFiles_) ASSERT_TRUE(DeleteFileByName(index));
  ASSERT_EQ(OpenBase(), 1);
  EXPECT_EQ(ListedRows(), (std::vector<Row>{{9, 2}, {4, 1}}));
}

TEST_F(AddressFilesTest, CardsPerPageAreReadClampedAndWrittenAtClose) {
  struct Case {
    const char* stored;  // null: missing
    int cards;
  };
  // Only 3 to 15 is accepted. Anything else gives the default 6 and not the nearest limit: 16
  // becomes 6, not 15, and so does a text that is no number.
  for (const Case& c : {Case{nullptr, 6}, Case{"2", 6}, Case{"16", 6}, Case{"3", 3}, Case{"15", 15},
                        Case{"x", 6}}) {
    DeleteProfileKey(Settings(), "Address", "NmInBuffer");
    if (c.stored) WriteProfileText(Settings(), "Address", "NmInBuffer", c.stored);
    ASSERT_EQ(OpenBase(), 1);
    EXPECT_EQ(GetAddressPageSize(), c.cards) << (c.stored ? c.stored : "missing");
    CloseAddressBase();
    // The fallback of 0 is no valid page size, so a key that closing failed to write would show up
    // here.
    EXPECT_EQ(ReadProfileInt(Settings(), "Address", "NmInBuffer", 0), c.cards);
  }
  StoreAddressPageSize(40);
  EXPECT_EQ(GetAddressPageSize(), 6);
}

TEST_F(AddressFilesTest, SortIndexesNameTheirKeyFields) {
  // The table is read by index number: index 2 sorts on field 1, index 7 on field 13. The entries
  // 0 and 12 at the ends give 0, as index 1 does.
  const int fields[] = {0, 0, 1, 2, 3, 4, 5, 13, 14, 15, 16, 17, 0};
  for (int index = 0; index <= 12; ++index) EXPECT_EQ(GetSortField(index), fields[index]) << index;
}

TEST_F(AddressFilesTest, FieldOrderFileStartsWithTheDefaultsAndKeepsWhatItHolds) {
  const std::string path = folder_.File("adrforder.op");
  ASSERT_EQ(LoadFieldOrder(path), 1);
  std::string file = ReadWholeFile(path);
  // Six groups of 40 four-byte entries: 6 * 40 * 4 = 960.
  ASSERT_EQ(file.size(), 960u);
  std::int32_t entries[240];
  std::memcpy(entries, file.data(), sizeof entries);
  for (int group = 0; group < 6; ++group) {
    // Entry group * 40 + field holds that field's position among the user fields. Field 24 is at 0
    // and field 39 at 15; the standard field 23 has no position and holds 0.
    EXPECT_EQ(entries[group * 40 + 23], 0);
    EXPECT_EQ(entries[group * 40 + 24], 0);
    EXPECT_EQ(entries[group * 40 + 39], 15);
  }

  // A short file: its whole entries replace the defaults, the rest keep theirs.
  std::int32_t stored[2] = {11, 22};
  // Ten bytes: two whole entries and half of a third. The half entry must be ignored, so entry 2
  // keeps its default of 0.
  ASSERT_TRUE(WriteWholeFile(path, std::string(reinterpret_cast<char*>(stored), 8) + "xy"));
  ASSERT_EQ(LoadFieldOrder(path), 1);
  // Saving writes all 240 entries, which brings the short file back to its full size.
  ASSERT_EQ(SaveFieldOrder(), 1);
  file = ReadWholeFile(path);
  ASSERT_EQ(file.size(), 960u);
  std::memcpy(entries, file.data(), sizeof entries);
  EXPECT_EQ(entries[0], 11);
  EXPECT_EQ(entries[1], 22);
  EXPECT_EQ(entries[2], 0);
  EXPECT_EQ(entries[24], 0);
  EXPECT_EQ(entries[39], 15);
}

TEST_F(AddressFilesTest, HistoryKeepsItsSortOrderInTheSettings) {
  ASSERT_EQ(InitHistory(), 1);
  EXPECT_EQ(GetHistorySortOrder(), 1);
  int count = -1;
  // A loaded but empty history gives a list with count 0; after closing there is no list at all,
  // so callers can tell the two apart.
  EXPECT_NE(GetLoadedHistory(&count), nullptr);
  EXPECT_EQ(count, 0);
  CloseHistory();
  EXPECT_EQ(ReadProfileInt(Settings(), "Address", "HistorySort", 0), 1);
  EXPECT_EQ(GetLoadedHistory(&count), nullptr);

  // A value other than the default 1 shows that the order is read from the settings and written
  // back unchanged.
  WriteProfileInt(Settings(), "Address", "HistorySort", 7);
  InitHistory();
  EXPECT_EQ(GetHistorySortOrder(), 7);
  CloseHistory();
  EXPECT_EQ(ReadProfileInt(Settings(), "Address", "HistorySort", 0), 7);
  EXPECT_EQ(FileExists(folder_.File("adrhistory.ah")), -1) << "made on first use only";
}

}  // namespace
