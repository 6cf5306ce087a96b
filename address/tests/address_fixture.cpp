/*
 * Builds and takes down the open address book that the tests share, and records what the table
 * reports to the program around it. Each hook appends one short text to a single list, so a test
 * can compare both the calls and their order. Setting up runs from the folder to the paths, then
 * to the settings, ids and result lists that the book needs, and the book is opened last; taking
 * down closes the book first. The helpers add contacts through the normal insert and read names
 * back through the address list.
 */
#include "address/tests/address_fixture.h"

#include "address/address_groups.h"
#include "address/address_records.h"
#include "app/database/database.h"
#include "platform/fatal.h"
#include "shell/common/result_tables.h"
#include "store/engine/database_paths.h"
#include "store/engine/fixed_text.h"
#include "store/engine/unique_ids.h"
#include "store/engine/user_settings_file.h"

namespace {

void RecordMessage(int stringId) {
  RecordedHookCalls().push_back("message " + std::to_string(stringId));
}
void RecordRepacking() {
  RecordedHookCalls().push_back("repacking");
}
void RecordRepackingClosed() {
  RecordedHookCalls().push_back("repacking closed");
}
void RecordRefresh() {
  RecordedHookCalls().push_back("refresh");
}
void RecordRemoveLinks(std::int32_t id, std::int32_t number) {
  RecordedHookCalls().push_back("links " + std::to_string(id) + " " + std::to_string(number));
}
// Only the low record id is kept, which Add derives from the name's length: "Anna" and "Carl" both
// give "log 1004".
void RecordLogDeleted(const SyncStamp& stamp) {
  RecordedHookCalls().push_back("log " + std::to_string(stamp.recordIdLow));
}
void RecordDeleteHistory(std::int32_t id) {
  RecordedHookCalls().push_back("history " + std::to_string(id));
}

}  // namespace

// One list serves the whole test program, so SetUp clears it; a test that wants only its own calls
// clears it again just before the step it checks.
std::vector<std::string>& RecordedHookCalls() {
  static std::vector<std::string> calls;
  return calls;
}

void SetField(AddressRecord* record, int field, const std::string& text) {
  CopyFixedText(record->fields[field], text.c_str());
}

void AddressBookTest::SetUp() {
  RecordedHookCalls().clear();
  AddressTableHooks hooks;
  hooks.showMessage = RecordMessage;
  hooks.showRepacking = RecordRepacking;
  hooks.closeRepacking = RecordRepackingClosed;
  hooks.refreshView = RecordRefresh;
  hooks.removeLinks = RecordRemoveLinks;
  hooks.logDeleted = RecordLogDeleted;
  hooks.deleteHistory = RecordDeleteHistory;
  InstallHooks(hooks);
  // The folder must be set before the paths are built, and the settings and id files below take
  // their names from those paths.
  SetDatabaseFolder(folder_.path());
  BuildDataFilePaths();
  SetUserSettingsFile(GetDataFilePaths().userSettings);
  OpenUniqueIds(GetDataFilePaths().uniqueIds);
  AllocResultLists();
  OpenBook();
}

void AddressBookTest::TearDown() {
  CloseBook();
  FreeResultLists();
  ResetDataStateForTests();
  SetUserSettingsFile("");
}

void AddressBookTest::OpenBook() {
  const DataFilePaths& paths = GetDataFilePaths();
  // A failed ASSERT leaves only this method, so the table is not opened without its groups, but
  // the calling test still runs on.
  ASSERT_EQ(OpenGroupStore(paths.addressGroups), 1);
  ASSERT_EQ(OpenAddressBase(paths.addressTable, paths.addressIndexes), 1);
}

void AddressBookTest::CloseBook() {
  CloseAddressBase();
  CloseGroupStore();
}

AddressRecord AddressBookTest::Add(const std::string& name, std::uint8_t group) {
  AddressRecord record{};
  SetField(&record, 1, name);
  record.stamp.recordIdLow = 1000 + static_cast<std::uint32_t>(name.size());
  // EXPECT is used because a fatal ASSERT can't stand in a function that returns a value. The
  // insert fills in the record's id and number, so the returned copy can be used to select or
  // rewrite the contact.
  EXPECT_EQ(InsertAddressIntoGroup(&record, group), 1) << name;
  return record;
}

std::vector<std::string> AddressBookTest::ListedNames() {
  std::vector<std::string> names;
  // The list is taken as it stands, without a reload, so a changed filter shows only after the
  // caller has reloaded it.
  const ResultList& list = GetAddressList();
  for (std::int32_t row = 0; row < list.count; ++row) {
    AddressRecord record;
    EXPECT_EQ(ReadAddressRecord(&record, list.entries[row].position), 0);
    names.emplace_back(record.fields[1]);
  }
  return names;
}
