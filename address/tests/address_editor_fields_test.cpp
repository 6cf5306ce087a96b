/*
 * Checks how a contact's fixed-size text fields are prepared for editing and how the edited text
 * is merged back into the stored record. The first tests work on records in memory and need no
 * address book. They cover the blanking of line breaks, the number of user field pairs a group can
 * show, and the copy that must leave the record's ids, group, link, picture and stamp alone. The
 * last test opens the address book fixture, because the field shown at a pair depends on the
 * loaded field order.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "address/address_editor_fields.h"
#include "address/field_order.h"
#include "address/tests/address_fixture.h"
#include "platform/file_io.h"

namespace {

// The length is bounded by the field size because a full field has no terminating zero to stop at.
std::string Field(const AddressRecord& record, int field) {
  return std::string(record.fields[field], strnlen(record.fields[field], kAddressFieldSize));
}

TEST(AddressEditorFieldsTest, LineBreaksBecomeBlanksExceptInTheStreets) {
  AddressRecord record{};
  SetField(&record, kHomeStreetField, "22 Quay Street\r\nFlat 4");
  SetField(&record, kWorkStreetField, "Unit 9\r\nHarbour Park");
  // Each break character becomes its own blank, so the text keeps its length: "\r\n" leaves two
  // blanks here, the lone "\n" in field 1 leaves one.
  SetField(&record, 3, "Port\r\nTown");
  SetField(&record, 1, "Line\nbreak");
  // A field that fills all 80 bytes without a terminating zero is scanned up to its end only.
  std::memset(record.fields[20], '\n', kAddressFieldSize);
  record.fields[21][0] = '\r';
  BlankLineBreaksForEditing(&record);
  EXPECT_EQ(Field(record, kHomeStreetField), "22 Quay Street\r\nFlat 4");
  EXPECT_EQ(Field(record, kWorkStreetField), "Unit 9\r\nHarbour Park");
  EXPECT_EQ(Field(record, 3), "Port  Town");
  EXPECT_EQ(Field(record, 1), "Line break");
  EXPECT_EQ(Field(record, 20), std::string(kAddressFieldSize, ' '));
  EXPECT_EQ(record.fields[21][0], ' ');
}

TEST(AddressEditorFieldsTest, OnlyPairsBelowTheNamedFieldsAreRead) {
  // User fields start at 24, so the count is the named fields less 24, held between 0 and 16: 30
  // gives 6, while 45 still gives 16 and -1 gives 0.
  const struct {
    int named;
    int pairs;
  } cases[] = {{0, 0}, {24, 0}, {25, 1}, {30, 6}, {39, 15}, {40, 16}, {45, 16}, {-1, 0}};
  for (const auto& c : cases) EXPECT_EQ(ReadableUserPairs(c.named), c.pairs) << c.named;
}

TEST(AddressEditorFieldsTest, EditedFieldsReplaceTheNamedOnesAndTheRestStays) {
  AddressRecord stored{};
  stored.recordNumber = 7;
  stored.uniqueId = 41;
  stored.group = 2;
  stored.linkField = 3;
  SetField(&stored, 1, "Old name");
  SetField(&stored, 35, "old user value");
  std::snprintf(stored.picture, sizeof stored.picture, "%s", "face.bmp");
  stored.stamp.recordIdLow = 99;
  AddressRecord edited{};
  SetField(&edited, 1, "New name");
  // 79 characters and the terminating zero fill the 80 bytes exactly, the longest text that must
  // come through uncut.
  SetField(&edited, 29, std::string(79, 'x'));
  SetField(&edited, 30, "beyond the group's fields");
  // With 30 named fields, 0 to 29 are taken from the edited record; 30 and up are emptied,
  // whatever either record held there.
  CopyEditedFields(&stored, edited, 30);
  EXPECT_EQ(Field(stored, 1), "New name");
  EXPECT_EQ(Field(stored, 29), std::string(79, 'x'));
  EXPECT_EQ(Field(stored, 30), "");
  EXPECT_EQ(Field(stored, 35), "") << "fields past the group's are emptied";
  EXPECT_EQ(+stored.recordNumber, 7);
  EXPECT_EQ(+stored.uniqueId, 41);
  EXPECT_EQ(+stored.group, 2);
  EXPECT_EQ(+stored.linkField, 3);
  EXPECT_STREQ(stored.picture, "face.bmp");
  EXPECT_EQ(+stored.stamp.recordIdLow, 99);
}

using AddressEditorOrderTest = AddressBookTest;

TEST_F(AddressEditorOrderTest, APairShowsTheFieldAtItsDisplayPosition) {
  ASSERT_EQ(LoadFieldOrder(JoinPath(folder_.path(), "adrforder.op")), 1);
  EXPECT_EQ(UserFieldAtPair(1, 0), 24);
  // The order stores a position for each field, so a swap takes two calls; between them 27 and 24
  // both claim position 0.
  ASSERT_EQ(SetFieldPosition(1, 27, 0), 1);
  ASSERT_EQ(SetFieldPosition(1, 24, 3), 1);
  EXPECT_EQ(UserFieldAtPair(1, 0), 27);
  EXPECT_EQ(UserFieldAtPair(1, 3), 24);
  EXPECT_EQ(UserFieldAtPair(0, 0), 24) << "other groups keep their order";
  // Pairs run from 0 to 15 and groups from 0 to 5; one past either end gives -1.
  EXPECT_EQ(UserFieldAtPair(1, 16), -1);
  EXPECT_EQ(UserFieldAtPair(6, 0), -1);
}

}  // namespace
