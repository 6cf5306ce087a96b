#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "address/address_delete.h"
#include "address/address_list.h"
#include "address/address_records.h"
#include "address/address_table_hooks.h"
#include "address/tests/address_fixture.h"
#include "platform/fatal.h"
#include "platform/file_io.h"
#include "shell/common/result_tables.h"
#include "store/engine/unique_ids.h"

namespace {

class AddressDeleteTest : public AddressBookTest {
 protected:
  // Makes the record's unique id on disk differ from the one its id index holds, as a damaged
  // index would: the table then refuses to delete it.
  static void DamageIdIndexFor(AddressRecord record) {
    record.uniqueId += 500;
    ASSERT_EQ(WriteAddressRecord(record), 0);
  }
  void Select(const AddressRecord& record) { ASSERT_EQ(SelectAddressInList(record), 1); }
};

TEST_F(AddressDeleteTest, DeleteRemovesTheContactAndGivesItsIdAndSlotBack) {
  Add("Anna");
  AddressRecord bert = Add("Bert");
  Add("Carl");
  Select(bert);
  EXPECT_EQ(DeleteSelectedAddress(), kAddressDeleted);
  EXPECT_EQ(ListedNames(), (std::vector<std::string>{"Anna", "Carl"}));
  EXPECT_EQ(AddressResultList().selected, -1);
  EXPECT_EQ(DeleteSelectedAddress(), -1);  // nothing selected

  // The next contact gets the freed id and record number.
  AddressRecord dora = Add("Dora");
  EXPECT_EQ(+dora.uniqueId, +bert.uniqueId);
  EXPECT_EQ(+dora.recordNumber, +bert.recordNumber);
}

TEST_F(AddressDeleteTest, RefusedDeleteRebuildsTheIndexesAndKeepsTheContact) {
  Add("Anna");
  AddressRecord bert = Add("Bert");
  SetAddressGroupFilter(1);
  SetAddressSortIndex(4);
  ReloadAddressList();
  DamageIdIndexFor(bert);
  Select(bert);
  RecordedHookCalls().clear();
  EXPECT_EQ(DeleteSelectedAddress(), kAddressDeleteRebuilt);
  EXPECT_EQ(RecordedHookCalls(),
            (std::vector<std::string>{"repacking", "repacking closed", "refresh"}));
  EXPECT_EQ(ForceIndexRebuild, 0);
  EXPECT_EQ(TheAddressBase().groupFilter, kAllAddressGroups);
  EXPECT_EQ(TheAddressBase().sortIndex, kAddressNameIndex);
  EXPECT_EQ(ListedNames(), (std::vector<std::string>{"Anna", "Bert"}));

  // The rebuilt indexes agree with the records: now the delete goes through.
  AddressRecord stored;
  ASSERT_EQ(ReadAddressRecord(&stored, bert.recordNumber), 0);
  Select(stored);
  EXPECT_EQ(DeleteSelectedAddress(), kAddressDeleted);
  EXPECT_EQ(ListedNames(), std::vector<std::string>{"Anna"});
}

TEST_F(AddressDeleteTest, RebuildThatCannotReopenEndsTheProgram) {
  AddressRecord anna = Add("Anna");
  DamageIdIndexFor(anna);
  Select(anna);
  // While the table is closed for the rebuild, a folder takes the data file's place.
  static std::string tablePath;
  tablePath = folder_.File("adress.fl");
  AddressTableHooks hooks = InstalledHooks<AddressTableHooks>();
  hooks.showRepacking = [] {
    ASSERT_TRUE(DeleteFileByName(tablePath));
    ASSERT_TRUE(CreateFolder(tablePath));
  };
  InstallHooks(hooks);
  try {
    DeleteSelectedAddress();
    FAIL() << "the rebuild went on without its table";
  } catch (const FatalExit&) {
  }
  EXPECT_EQ(ForceIndexRebuild, 0);
}

TEST_F(AddressDeleteTest, GroupDeleteRemovesOnlyThatGroupWithItsLinksLogAndHistory) {
  AddressRecord anna = Add("Anna", 2);
  AddressRecord bert = Add("Bert", 1);
  AddressRecord carl = Add("Carl", 2);
  carl.linkField = 3;
  ASSERT_EQ(WriteAddressRecord(carl), 0);
  SetAddressGroupFilter(4);
  RecordedHookCalls().clear();

  EXPECT_EQ(DeleteGroupAddresses("Business"), 1);
  auto id = [](const AddressRecord& r) { return std::to_string(r.uniqueId); };
  EXPECT_EQ(RecordedHookCalls(),
            (std::vector<std::string>{"log 1004", "history " + id(anna),
                                      "links " + id(carl) + " " + std::to_string(carl.recordNumber),
                                      "log 1004", "history " + id(carl)}));
  EXPECT_EQ(TheAddressBase().groupFilter, 4);
  SetAddressGroupFilter(kAllAddressGroups);
  ReloadAddressList();
  EXPECT_EQ(ListedNames(), std::vector<std::string>{"Bert"});
  // Both ids were given back, the last one first.
  EXPECT_EQ(AllocateUniqueId(), +carl.uniqueId);
  EXPECT_EQ(AllocateUniqueId(), +anna.uniqueId);

  EXPECT_EQ(DeleteGroupAddresses("Business"), 1);  // already empty
  EXPECT_EQ(DeleteGroupAddresses("Nobody"), 0);
  EXPECT_NE(+bert.uniqueId, -1);
}

TEST_F(AddressDeleteTest, GroupDeleteRefusedByTheTableRebuildsAndKeepsTheContactWhole) {
  AddressRecord anna = Add("Anna", 2);
  anna.linkField = 3;
  ASSERT_EQ(WriteAddressRecord(anna), 0);
  DamageIdIndexFor(anna);
  RecordedHookCalls().clear();
  EXPECT_EQ(DeleteGroupAddresses("Business"), 0);
  // Nothing of the contact went: no links, log entry or history were removed.
  EXPECT_EQ(RecordedHookCalls(),
            (std::vector<std::string>{"repacking", "repacking closed", "refresh"}));
  EXPECT_EQ(ListedNames(), std::vector<std::string>{"Anna"});
  EXPECT_EQ(TheAddressBase().groupFilter, kAllAddressGroups);
  EXPECT_EQ(DeleteGroupAddresses("Business"), 1);
  EXPECT_TRUE(ListedNames().empty());
}

}  // namespace
