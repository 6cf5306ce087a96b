/*
 * Drives an AddressMapping through the calls a conversion makes: Reset, Collect of an old group,
 * Map for each old field, Finish, then MapAddressRecord on single records. The fixture does the
 * first two, so its tests start with group 0 holding three old fields and no choice made by the
 * test. The tests check where the texts of a record end up, when a record is dropped, and what is
 * written to the profile. The last test switches the mapping off in Reset and expects the record
 * and the profile to stay as they were.
 */
#include "tools/maintenance/address_mapping.h"

#include <gtest/gtest.h>

#include <cstring>

#include "platform/profile.h"
#include "testsupport/test_folder.h"
#include "tools/maintenance/tests/database_builder.h"

namespace {

// Zeroing the whole group first leaves the slots beyond the given number of fields with empty
// names, so only "Old 1", "Old 2" and so on count as named.
AddressGroup OldGroup(const std::string& name, int fields) {
  AddressGroup group;
  std::memset(&group, 0, sizeof group);
  group.id = 0;
  group.kind = 1;
  std::strcpy(group.name, name.c_str());
  for (int k = 0; k < fields; ++k)
    std::snprintf(group.slots[k].name, sizeof group.slots[k].name, "Old %d", k + 1);
  return group;
}

class AddressMappingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    mapping_.Reset(true, folder_.path());
    mapping_.Collect(OldGroup("Friends", 3));
  }
  std::string Field(const AddressRecord& record, int field) { return record.fields[field]; }
  TestFolder folder_;
  AddressMapping mapping_;
};

}  // namespace

TEST_F(AddressMappingTest, MappingATakenTargetSwapsTheChoices) {
  mapping_.Map(0, 0, 1);  // Old 1 -> (G) Name
  mapping_.Map(0, 1, 2);  // Old 2 -> (H) Street Address
  // Only two of the three old fields have a choice here, so the group is not finished yet.
  EXPECT_FALSE(mapping_.AllMapped(0));
  mapping_.Map(0, 1, 1);  // Old 2 takes (G) Name: Old 1 gets Old 2's earlier choice
  EXPECT_EQ(mapping_.Choice(0, 0), 2);
  EXPECT_EQ(mapping_.Choice(0, 1), 1);
  // The index one past the last target field stands for ignoring the old field, and Choice then
  // reports kIgnoredField.
  mapping_.Map(0, 2, static_cast<int>(mapping_.TargetFields(0).size()));  // ignore Old 3
  EXPECT_EQ(mapping_.Choice(0, 2), kIgnoredField);
  EXPECT_TRUE(mapping_.AllMapped(0));
  mapping_.Finish(0, false);

  AddressRecord record = MakeAddress(1, {"a\r\nb", "c\r\nd", "gone"});
  ASSERT_TRUE(mapping_.MapAddressRecord(&record, "Friends"));
  // After the swap the second text goes to field 1. Its carriage return and line feed each become
  // a blank, hence two blanks between the letters.
  EXPECT_EQ(Field(record, 1), "c  d");    // line breaks become blanks in one-line fields
  EXPECT_EQ(Field(record, 2), "a\r\nb");  // and stay in a street address
  EXPECT_EQ(Field(record, 0), "");
  EXPECT_EQ(ReadProfileText(folder_.File("user.mli"), "Address", "background", ""), "1");
}

TEST_F(AddressMappingTest, IgnoringEveryFieldKeepsTheAddressesEmptyButIgnoringTheGroupDropsThem) {
  int ignore = static_cast<int>(mapping_.TargetFields(0).size());
  for (int k = 0; k < 3; ++k) mapping_.Map(0, k, ignore);
  mapping_.Finish(0, false);
  AddressRecord record = MakeAddress(1, {"x", "y", "z"});
  ASSERT_TRUE(mapping_.MapAddressRecord(&record, "Friends"));
  EXPECT_EQ(Field(record, 0), "");

  // The second argument of Finish is what drops the group: the same record was accepted just
  // before with all its fields ignored.
  mapping_.Finish(0, true);
  EXPECT_FALSE(mapping_.MapAddressRecord(&record, "Friends"));
  // A group the mapping never saw keeps its texts in their places.
  AddressRecord other = MakeAddress(2, {"kept"});
  ASSERT_TRUE(mapping_.MapAddressRecord(&other, "Elsewhere"));
  EXPECT_EQ(Field(other, 0), "kept");
}

TEST_F(AddressMappingTest, NewFieldsAreComparedAsStored) {
  EXPECT_EQ(mapping_.AddTargetField(0, "Name"), 1);  // "(G) Name" is another name
  EXPECT_EQ(mapping_.AddTargetField(0, "Name"), 0);
  EXPECT_EQ(mapping_.TargetFields(0).back(), "Name");
  // The 40 extra names are more than fit beside those already there, so the list fills up within
  // the loop and stops at 40. AddTargetField answers 1 for an added name, 0 for one already there
  // and -1 for a full list.
  for (int k = 0; k < 40; ++k) mapping_.AddTargetField(0, "Extra " + std::to_string(k));
  EXPECT_EQ(mapping_.TargetFields(0).size(), 40u);
  EXPECT_EQ(mapping_.AddTargetField(0, "One more"), -1);
}

TEST(AddressMappingInactive, AfterA5xConversionNothingIsMappedOrWritten) {
  TestFolder folder;
  AddressMapping mapping;
  mapping.Reset(false, folder.path());
  EXPECT_EQ(mapping.Collect(OldGroup("Friends", 3)), 1);
  bool shown = false;
  mapping.RunDialogsOnce([&](AddressMapping*, int) { shown = true; });
  EXPECT_FALSE(shown);
  AddressRecord record = MakeAddress(1, {"a\r\nb"});
  ASSERT_TRUE(mapping.MapAddressRecord(&record, "Friends"));
  EXPECT_STREQ(record.fields[0], "a\r\nb");
  // The default "none" comes back, which shows that no "background" entry was written.
  EXPECT_EQ(ReadProfileText(folder.File("user.mli"), "Address", "background", "none"), "none");
}
