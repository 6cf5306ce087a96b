// Deleting a user field of a group moves its members' data and leaves everything else alone.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "address/address_base.h"
#include "address/address_delete.h"
#include "address/address_group_edit.h"
#include "address/address_groups.h"
#include "address/address_list.h"
#include "address/address_records.h"
#include "address/field_order.h"
#include "address/tests/address_fixture.h"
#include "platform/fault_injection.h"
#include "store/engine/sync_stamp.h"

namespace {

class AddressGroupEditTest : public AddressBookTest {
 protected:
  // A contact of group filter value `group` with user fields "f24".."f29" and field 39 "last".
  AddressRecord AddWithUserData(const std::string& name, std::uint8_t group) {
    // Field 39 lies past the group's 30 named fields; its text shows whether a shift reaches the
    // end of the record. Add has already stored the contact, so the texts need a second write.
    AddressRecord record = Add(name, group);
    for (int field = 24; field < 30; ++field) SetField(&record, field, "f" + std::to_string(field));
    SetField(&record, 39, "last");
    EXPECT_EQ(WriteAddressRecord(record), 0);
    return record;
  }
  AddressRecord Stored(std::int32_t number) {
    AddressRecord record;
    EXPECT_EQ(ReadAddressRecord(&record, number), 0);
    return record;
  }
};

TEST_F(AddressGroupEditTest, DeletingField25ShiftsOnlyLiveMembersAndMarksThemChanged) {
  ResetFieldOrder(1);
  AddressRecord member = AddWithUserData("Member", 2);
  // The member starts as synchronised, so that the change to kSyncChanged after the deletion can
  // be seen.
  SetSyncStampState(&member.stamp, kStampSynchronised);
  member.stamp.handheldId = 7;
  ASSERT_EQ(WriteAddressRecord(member), 0);
  const AddressRecord other = AddWithUserData("Other", 1);
  const AddressRecord gone = AddWithUserData("Gone", 2);
  ASSERT_EQ(SelectAddressInList(gone), 1);
  ASSERT_EQ(DeleteSelectedAddress(), kAddressDeleted);
  // The freed record can still be read by its number. Its bytes are kept as they are after the
  // delete, to show that the field deletion skips records no longer in use.
  const AddressRecord freed = Stored(gone.recordNumber);
  // Gives the group an order of its own; without it the reset checked at the end would prove
  // nothing.
  ASSERT_EQ(SetFieldPosition(1, 27, 0), 1);
  AddressGroup before;
  ASSERT_EQ(GetAddressGroup(1, &before), 1);

  // The group is counted from 0 here, while the filter value stored in a contact is one higher:
  // group 1 is the contacts with value 2.
  ASSERT_EQ(DeleteGroupFieldData(1, 25), 1);

  const AddressRecord shifted = Stored(member.recordNumber);
  EXPECT_STREQ(shifted.fields[24], "f24");
  // Every field above 25 moves down one place: "f26" goes to 25, "f29" to 28, and "last" from 39
  // to 38. Field 39 has nothing to take over and ends up empty.
  EXPECT_STREQ(shifted.fields[25], "f26");
  EXPECT_STREQ(shifted.fields[28], "f29");
  EXPECT_STREQ(shifted.fields[29], "");
  EXPECT_STREQ(shifted.fields[38], "last");
  EXPECT_STREQ(shifted.fields[39], "");
  EXPECT_EQ(+shifted.stamp.state, +kSyncChanged);
  const AddressRecord otherAfter = Stored(other.recordNumber);
  const AddressRecord freedAfter = Stored(gone.recordNumber);
  // Comparing all bytes covers the stamp too, so a contact that was rewritten only to mark it as
  // changed would be noticed.
  EXPECT_EQ(std::memcmp(&otherAfter, &other, sizeof other), 0) << "other group";
  EXPECT_EQ(std::memcmp(&freedAfter, &freed, sizeof freed), 0) << "freed record";
  AddressGroup after;
  ASSERT_EQ(GetAddressGroup(1, &after), 1);
  EXPECT_STREQ(after.slots[25].name, before.slots[26].name);
  EXPECT_STREQ(after.slots[29].name, "");
  EXPECT_EQ(FindFieldAtPosition(1, 24), 24) << "the order is reset";
  // Field 23 is a standard field, which can't be deleted, and 6 is past the last group.
  EXPECT_EQ(DeleteGroupFieldData(1, 23), -1);
  EXPECT_EQ(DeleteGroupFieldData(6, 25), -1);
}

}  // namespace

namespace {

TEST_F(AddressGroupEditTest, GroupsAndFieldsRefuseFullAndTakenNames) {
  EXPECT_EQ(CreateAddressGroup("Business"), kNameTaken);
  // The four default groups take 0 to 3, so new ones get the free places 4 and 5, and the return
  // value is the group's number.
  EXPECT_EQ(CreateAddressGroup("Suppliers"), 4);
  EXPECT_EQ(CreateAddressGroup("Family"), 5);
  EXPECT_EQ(CreateAddressGroup("Clubs"), kGroupFull) << "six groups in use";
  AddressGroup created;
  ASSERT_EQ(GetAddressGroup(4, &created), 1);
  EXPECT_STREQ(created.name, "Suppliers");
  EXPECT_STREQ(created.slots[29].name, "Home Phone 2");

  // A new group has 30 named fields, so the first added one gets slot 30. Underscores and hyphens
  // in the name are stored as blanks.
  EXPECT_EQ(AddGroupField(4, "Account_no-2"), 30);
  ASSERT_EQ(GetAddressGroup(4, &created), 1);
  EXPECT_STREQ(created.slots[30].name, "Account no 2");
  EXPECT_EQ(AddGroupField(4, "(H) Phone"), kNameTaken) << "a standard field's name";
  // Fills slots 31 to 39, which uses up all 16 user fields; the next one has to be refused.
  for (int n = 31; n < 40; ++n)
    EXPECT_EQ(AddGroupField(4, ("Extra " + std::to_string(n)).c_str()), n);
  EXPECT_EQ(AddGroupField(4, "One too many"), kGroupFull) << "the seventeenth";
  EXPECT_EQ(FindFieldAtPosition(4, 39), 39);

  EXPECT_EQ(RenameGroupField(4, 30, "Pager"), kNameTaken);
  // The new name differs from the field's own only in case. A field must not count as a clash with
  // itself, or its spelling could not be corrected.
  EXPECT_EQ(RenameGroupField(4, 30, "ACCOUNT no 2"), 1);
  ASSERT_EQ(GetAddressGroup(4, &created), 1);
  EXPECT_STREQ(created.slots[30].name, "ACCOUNT no 2");

  // Freeing sets the id back to -1, and the next group created takes the same place again.
  ASSERT_EQ(FreeAddressGroupRecord(5), 1);
  AddressGroup freed;
  ASSERT_EQ(GetAddressGroup(5, &freed), 1);
  EXPECT_EQ(freed.id, -1);
  EXPECT_EQ(CreateAddressGroup("Clubs"), 5);
}

// A failure at any file operation leaves every contact and the group as they were: never some
// contacts shifted and others not.
TEST_F(AddressGroupEditTest, DeleteFieldMovesAllContactsOrNone) {
  ResetFieldOrder(1);
  // "Cy" is in another group and sits between the members, so a shift that ran through all
  // contacts would be seen.
  const std::int32_t numbers[] = {
      AddWithUserData("Ann", 2).recordNumber, AddWithUserData("Bob", 2).recordNumber,
      AddWithUserData("Cy", 1).recordNumber, AddWithUserData("Dee", 2).recordNumber};
  bool sawFailure = false, sawSuccess = false, fired = true;
  // Each round fails one file operation later. The loop ends after the first round in which no
  // fault was reached, as the whole deletion then ran undisturbed.
  for (int nth = 1; nth < 120 && fired; ++nth) {
    // Taken anew in each round: a deletion can succeed although a fault was met, and the next
    // round then starts from data already shifted once.
    std::vector<AddressRecord> before;
    for (std::int32_t number : numbers) before.push_back(Stored(number));
    AddressGroup groupBefore;
    ASSERT_EQ(GetAddressGroup(1, &groupBefore), 1);
    ArmFileFault(nth, FaultMode::FailOperation);
    const int result = DeleteGroupFieldData(1, 25);
    fired = FileFaultFired();
    DisarmFileFault();
    AddressGroup groupAfter;
    ASSERT_EQ(GetAddressGroup(1, &groupAfter), 1);
    if (result == 1) {
      sawSuccess = true;
      for (std::size_t i = 0; i < before.size(); ++i) {
        const AddressRecord after = Stored(numbers[i]);
        // Members of value 2 must now hold in 25 what they had in 26, also when that was already
        // emptied by an earlier round; the others keep their own 25.
        EXPECT_STREQ(after.fields[25], before[i].fields[after.group == 2 ? 26 : 25])
            << "fault " << nth << ", " << i;
      }
      EXPECT_STREQ(groupAfter.slots[25].name, groupBefore.slots[26].name);
      continue;
    }
    sawFailure = true;
    for (std::size_t i = 0; i < before.size(); ++i) {
      const AddressRecord after = Stored(numbers[i]);
      // After a failure each contact is compared whole, stamp included, so neither a shifted field
      // nor a changed mark may be left behind.
      EXPECT_EQ(std::memcmp(&after, &before[i], sizeof after), 0) << "fault " << nth << ", " << i;
    }
    EXPECT_EQ(std::memcmp(&groupAfter, &groupBefore, sizeof groupAfter), 0) << "fault " << nth;
  }
  // Both outcomes must have occurred, otherwise one of the two branches above was never checked.
  EXPECT_TRUE(sawFailure && sawSuccess);
}

}  // namespace
