#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "address/address_group_fields.h"
#include "address/address_groups.h"
#include "address/tests/address_fixture.h"
#include "app/database/database.h"
#include "testsupport/test_folder.h"

namespace {

using AddressGroupsTest = AddressBookTest;

AddressGroup Group(int i) {
  AddressGroup group{};
  EXPECT_EQ(GetAddressGroup(i, &group), 1);
  return group;
}

TEST_F(AddressGroupsTest, NewDatabaseGetsFourNamedGroupsAndTwoFreeRecords) {
  EXPECT_EQ(ReadWholeFile(GetDataFilePaths().addressGroups).size(), 5430u);
  const struct {
    const char* name;
    int kind;
  } named[] = {{"Friends", 1}, {"Business", 2}, {"Customers", 1}, {"Other", 1}};
  for (int i = 0; i < 4; ++i) {
    AddressGroup group = Group(i);
    EXPECT_EQ(+group.id, i);
    EXPECT_EQ(group.kind, named[i].kind);
    EXPECT_STREQ(group.name, named[i].name);
    EXPECT_STREQ(group.slots[0].name, "(G) Title");
    EXPECT_STREQ(group.slots[29].name, "Home Phone 2");
    for (int s = 0; s < 30; ++s) {
      EXPECT_EQ(group.slots[s].state, kFieldSlotInUse);
      EXPECT_EQ(group.slots[s].length, 25);
      EXPECT_LE(std::strlen(group.slots[s].name), 19u);
    }
    EXPECT_EQ(group.slots[30].state, kFieldSlotFree);
    EXPECT_EQ(group.slots[30].length, 80);
    EXPECT_EQ(CountGroupFields(group), 30);
  }
  for (int i = 4; i < 6; ++i) {
    AddressGroup group = Group(i);
    EXPECT_EQ(+group.id, -1);
    EXPECT_EQ(group.kind, 0);
    EXPECT_STREQ(group.name, "");
    for (const FieldSlot& slot : group.slots) {
      EXPECT_EQ(slot.state, kFieldSlotInUse);
      EXPECT_EQ(slot.length, 0);
    }
  }
  AddressGroup untouched{};
  EXPECT_EQ(GetAddressGroup(6, &untouched), -1);
  EXPECT_EQ(GetAddressGroup(-1, &untouched), -1);
  EXPECT_EQ(PutAddressGroup(6, untouched), -1);
}

// The file is read when a group is first asked for: a group stored first keeps the others as
// the file holds them, and a close of a store never read leaves the file as it is.
TEST_F(AddressGroupsTest, GroupsReadWhenFirstAskedForKeepWhatTheFileHolds) {
  const std::string path = GetDataFilePaths().addressGroups;
  AddressGroup renamed = Group(1);
  std::strcpy(renamed.name, "Suppliers");
  ASSERT_EQ(PutAddressGroup(1, renamed), 1);
  AddressGroup other = Group(3);
  std::strcpy(other.name, "Family");
  CloseGroupStore();
  const std::string stored = ReadWholeFile(path);

  ASSERT_EQ(OpenGroupStore(path), 1);
  CloseGroupStore();
  EXPECT_EQ(ReadWholeFile(path), stored);

  ASSERT_EQ(OpenGroupStore(path), 1);
  ASSERT_EQ(PutAddressGroup(3, other), 1);  // before any group was asked for
  CloseGroupStore();
  ASSERT_EQ(OpenGroupStore(path), 1);
  EXPECT_STREQ(Group(1).name, "Suppliers");
  EXPECT_STREQ(Group(3).name, "Family");
  EXPECT_STREQ(Group(0).name, "Friends");
}

TEST_F(AddressGroupsTest, RemovingAFieldClosesTheGapAndIsStored) {
  ASSERT_EQ(RemoveGroupField(0, "Pager"), 1);
  AddressGroup group = Group(0);
  EXPECT_STREQ(group.slots[25].name, "Office Location");
  EXPECT_STREQ(group.slots[26].name, "Nickname");
  EXPECT_STREQ(group.slots[28].name, "Home Phone 2");
  EXPECT_EQ(CountGroupFields(group), 29);
  const FieldSlot& last = group.slots[39];
  EXPECT_EQ(last.state, kFieldSlotInUse);
  EXPECT_STREQ(last.name, "");
  EXPECT_EQ(last.length, 0);
  EXPECT_STREQ(Group(1).slots[26].name, "Pager");  // other groups keep theirs

  // Compared with case: "pager" names no field.
  ASSERT_EQ(RemoveGroupField(1, "pager"), 1);
  EXPECT_EQ(CountGroupFields(Group(1)), 30);
  EXPECT_EQ(RemoveGroupField(6, "Pager"), -1);

  // The file holds the change.
  CloseBook();
  OpenBook();
  EXPECT_STREQ(Group(0).slots[26].name, "Nickname");
}

TEST_F(AddressGroupsTest, GroupWithoutFirstFieldNameCountsNoFields) {
  AddressGroup group = Group(2);
  group.slots[0].name[0] = '\0';
  EXPECT_EQ(CountGroupFields(group), 0);
}

TEST_F(AddressGroupsTest, RenamingAndFindingByName) {
  EXPECT_EQ(RenameAddressGroup("friends", "Pals"), 0);  // with case
  EXPECT_EQ(RenameAddressGroup("Other", "Customers"), 1);
  // Two groups of one name: the lower record wins.
  EXPECT_EQ(FindAddressGroup("Customers"), 2);
  EXPECT_EQ(RenameAddressGroup("Customers", "A name much longer than nineteen"), 1);
  EXPECT_STREQ(Group(2).name, "A name much longer ");
  EXPECT_EQ(FindAddressGroup("Customers"), 3);
  // Free records are skipped, except by the lookup over all six.
  EXPECT_EQ(FindAddressGroup(""), -1);
  EXPECT_EQ(FindAnyAddressGroup(""), 4);
  EXPECT_EQ(RenameAddressGroup("", "Ghost"), 0);
}

}  // namespace
