#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "address/address_list.h"
#include "address/address_records.h"
#include "address/tests/address_fixture.h"
#include "platform/fault_injection.h"
#include "shell/common/result_tables.h"
#include "store/engine/unique_ids.h"

namespace {

using AddressRecordsTest = AddressBookTest;

// The key that the name index holds for the record.
std::string NameKeyOf(const AddressRecord& record) {
  RecordTable& table = TheAddressBase().table;
  AddressRecord probe = record;
  char key[kAddressFieldSize + 1] = {};
  EXPECT_EQ(table.SelectIndex(kAddressNameIndex), 0);
  EXPECT_EQ(table.Find(&probe, kFindNextGreater), 0);
  EXPECT_EQ(table.ReadCurrentKey(key), 0);
  table.DeselectIndex();
  return key;
}

TEST_F(AddressRecordsTest, InsertStoresGroupIdLinkAndOwnNumberAndSelects) {
  Add("first");
  SetAddressGroupFilter(3);
  AddressRecord record{};
  SetField(&record, 1, "second");
  record.linkField = 7;
  ASSERT_EQ(InsertAddress(&record, 0), 1);
  AddressRecord stored;
  ASSERT_EQ(ReadAddressRecord(&stored, 2), 0);
  EXPECT_EQ(+stored.recordNumber, 2);
  EXPECT_EQ(+stored.group, 3);  // the group with id 2
  EXPECT_EQ(+stored.linkField, -1);
  EXPECT_EQ(+stored.uniqueId, +record.uniqueId);
  // The list now shows group 3 only, with the new contact selected.
  EXPECT_EQ(ListedNames(), std::vector<std::string>{"second"});
  EXPECT_EQ(AddressResultList().selected, 0);

  AddressRecord third{};
  SetField(&third, 1, "third");
  ASSERT_EQ(InsertAddress(&third, 1), 1);
  EXPECT_EQ(AddressResultList().selected, -1);
}

TEST_F(AddressRecordsTest, InsertIntoGroupKeepsTheFilterAndItsList) {
  Add("friend", 1);
  SetAddressGroupFilter(1);
  ReloadAddressList();
  AddressRecord record{};
  SetField(&record, 1, "customer");
  std::snprintf(record.picture, sizeof record.picture, "%s", "c:\\face.bmp");
  ASSERT_EQ(InsertAddressIntoGroup(&record, 3), 1);
  EXPECT_EQ(+record.group, 3);
  EXPECT_EQ(record.picture[0], '\0');
  EXPECT_EQ(TheAddressBase().groupFilter, 1);
  EXPECT_EQ(ListedNames(), std::vector<std::string>{"friend"});
}

// Every file operation of an insert failing in turn: an insert that did not store its contact
// gives its unique id back, so the next id handed out is the same.
TEST_F(AddressRecordsTest, FailedInsertGivesItsIdBack) {
  Add("someone");
  std::int32_t next = AllocateUniqueId();
  ReleaseUniqueId(next);
  int failures = 0;
  for (int nth = 1; nth < 200; ++nth) {
    AddressRecord record{};
    SetField(&record, 1, "new");
    ArmFileFault(nth, FaultMode::FailOperation);
    int result = InsertAddress(&record, 0);
    bool fired = FileFaultFired();
    DisarmFileFault();
    if (result == 1) {
      EXPECT_EQ(+record.uniqueId, next);
      break;
    }
    ASSERT_TRUE(fired);
    ++failures;
    EXPECT_EQ(RecordedHookCalls().back(), "message 1001");
    std::int32_t id = AllocateUniqueId();
    EXPECT_EQ(id, next) << "fault at operation " << nth;
    ReleaseUniqueId(id);
    EXPECT_EQ(ListedNames(), std::vector<std::string>{"someone"});
  }
  EXPECT_GT(failures, 2);
  EXPECT_EQ(ListedNames(), (std::vector<std::string>{"new", "someone"}));
}

TEST_F(AddressRecordsTest, InsertRefusesAnIdAnotherContactHolds) {
  AddressRecord held = Add("holder");
  ReleaseUniqueId(held.uniqueId);  // a damaged id file hands out an id in use
  AddressRecord record{};
  SetField(&record, 1, "second");
  EXPECT_EQ(InsertAddress(&record, 0), -1);
  EXPECT_EQ(RecordedHookCalls().back(), "message 1000");
  EXPECT_EQ(ListedNames(), std::vector<std::string>{"holder"});
  // The id stays with its holder: the next insert gets another one.
  AddressRecord third{};
  SetField(&third, 1, "third");
  ASSERT_EQ(InsertAddress(&third, 0), 1);
  EXPECT_NE(+third.uniqueId, +held.uniqueId);
}

TEST(FindChangedKeyField, NamesTheFirstChangedKeyComparedWithCase) {
  const struct {
    int field;
    const char* text;
    int index;
  } cases[] = {{1, "ann", 2},   {2, "Road", 3}, {5, "Land", 6},  {8, "555", 0}, {0, "Dr", 0},
               {13, "Firm", 7}, {17, "X", 11},  {18, "1000", 0}, {16, "S", 10}, {39, "free", 0}};
  AddressRecord old{};
  SetField(&old, 1, "Ann");
  for (const auto& c : cases) {
    AddressRecord changed = old;
    SetField(&changed, c.field, c.text);
    EXPECT_EQ(FindChangedKeyField(old, changed), c.index) << c.field;
  }
  AddressRecord both = old;
  SetField(&both, 14, "a");
  SetField(&both, 3, "b");
  EXPECT_EQ(FindChangedKeyField(old, both), 4);
}

TEST_F(AddressRecordsTest, PhoneChangeIsWrittenInPlaceKeepingOrderAndSelection) {
  for (const char* name : {"Carl", "Anna", "Bert", "Dora"}) Add(name);
  ResultList& list = AddressResultList();
  list.selected = 2;  // Carl
  std::vector<ResultListEntry> before(list.entries, list.entries + list.count);
  AddressRecord changed;
  ASSERT_EQ(ReadSelectedAddress(&changed), 1);
  const AddressRecord old = changed;
  SetField(&changed, 8, "555 1234");
  changed.uniqueId = 99;  // kept from the stored contact whatever the caller passes
  changed.group = 4;
  ASSERT_EQ(UpdateSelectedAddress(&changed), 1);
  EXPECT_EQ(list.selected, 2);
  ASSERT_EQ(list.count, 4);
  for (int row = 0; row < 4; ++row) {
    EXPECT_EQ(+list.entries[row].id, +before[row].id);
    EXPECT_EQ(+list.entries[row].position, +before[row].position);
  }
  AddressRecord stored;
  ASSERT_EQ(ReadAddressRecord(&stored, old.recordNumber), 0);
  EXPECT_STREQ(stored.fields[8], "555 1234");

  // A name whose case alone differs written in place would leave the index on the old spelling.
  SetField(&changed, 1, "CARL");
  ASSERT_EQ(UpdateSelectedAddress(&changed), 1);
  EXPECT_EQ(NameKeyOf(changed), "CARL");
  EXPECT_EQ(+stored.uniqueId, +old.uniqueId);
  EXPECT_EQ(+stored.group, +old.group);
}

TEST_F(AddressRecordsTest, KeyChangesGoThroughTheIndexes) {
  for (const char* name : {"Carl", "Anna", "Bert"}) Add(name);
  ResultList& list = AddressResultList();
  list.selected = 0;  // Anna
  AddressRecord changed;
  ASSERT_EQ(ReadSelectedAddress(&changed), 1);
  SetField(&changed, 1, "Zoe");
  ASSERT_EQ(UpdateSelectedAddress(&changed), 1);
  EXPECT_EQ(ListedNames(), (std::vector<std::string>{"Bert", "Carl", "Zoe"}));
  EXPECT_EQ(list.selected, 2);

  // Only the case of the name changes: still a key change, stored through the indexes, so the
  // name index holds the new spelling, also after reopening.
  SetField(&changed, 1, "ZOE");
  ASSERT_EQ(UpdateSelectedAddress(&changed), 1);
  CloseBook();
  OpenBook();
  EXPECT_EQ(NameKeyOf(changed), "ZOE");
  EXPECT_EQ(ListedNames(), (std::vector<std::string>{"Bert", "Carl", "ZOE"}));
  EXPECT_EQ(FindAndSelectAddress("zoe", nullptr), 1);
  AddressRecord found;
  ASSERT_EQ(ReadSelectedAddress(&found), 1);
  EXPECT_EQ(+found.uniqueId, +changed.uniqueId);
  EXPECT_EQ(+found.recordNumber, +changed.recordNumber);

  list.selected = -1;
  EXPECT_EQ(UpdateSelectedAddress(&changed), -1);
}

}  // namespace
