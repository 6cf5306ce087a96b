// The detail card's rows (which field at which place, with the group's field order) and the
// thumbnail's size.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "address/address_detail_layout.h"
#include "address/address_groups.h"
#include "address/field_order.h"
#include "address/tests/address_fixture.h"

namespace {

// Every line 13 pixels; a value wraps every 20 characters.
class FixedMeasure : public DetailMeasure {
 public:
  int LabelHeight(const std::string&) const override { return 13; }
  int ValueHeight(const std::string& text, int) const override {
    // Integer division counts the extra lines: the 35-character street gives 34 / 20 = 1, so two
    // lines and 26 pixels. For an empty text the cast turns the wrapped size into -1, and -1 / 20
    // is 0, which leaves one line.
    return 13 * (1 + static_cast<int>(text.size() - 1) / 20);
  }
  int NameHeight(const std::string&) const override { return 29; }
  int SectionHeight() const override { return 17; }
  int IconHeight() const override { return 16; }
};

// Name and section rows are skipped, so field 1 is missing from the result when the card has a
// record and appears only as a label row without one.
std::vector<int> Fields(const std::vector<DetailRow>& rows) {
  std::vector<int> fields;
  for (const DetailRow& row : rows)
    if (row.kind == DetailRowKind::kField || row.kind == DetailRowKind::kLabel)
      fields.push_back(row.field);
  return fields;
}

class AddressDetailTest : public AddressBookTest {};

TEST_F(AddressDetailTest, ZipBeforeCountryAndUserFieldsInTheGroupsOrder) {
  AddressGroup group;
  ASSERT_EQ(GetAddressGroup(1, &group), 1);  // "Business": 24 standard and 6 user fields
  ResetFieldOrder(1);
  // The third user field (slot 26) moved to the top.
  ASSERT_EQ(SetFieldPosition(1, 26, 0), 1);
  // Each call sets one field's place, counted from 0 at field 24, so 24 and 25 have to be moved
  // down by hand to make room for 26 at the top.
  ASSERT_EQ(SetFieldPosition(1, 24, 1), 1);
  ASSERT_EQ(SetFieldPosition(1, 25, 2), 1);
  EXPECT_EQ(FindFieldAtPosition(1, 24), 26);
  // Group 6 lies past the six groups and position 23 lies before the first user field, so neither
  // has an answer.
  EXPECT_EQ(FindFieldAtPosition(6, 24), -1);
  EXPECT_EQ(FindFieldAtPosition(0, 23), -1);
  AddressRecord record{};
  SetField(&record, 1, "Patel, Anita");
  SetField(&record, 2, "22 Quay Street, long enough to wrap");
  const FixedMeasure measure;
  std::vector<DetailRow> rows = LayoutDetailCard(group, 1, &record, false, 400, 0, measure);
  // Besides the user fields 26, 24, 25, two standard pairs are swapped: 6 comes before 5 and 18
  // before 17.
  const std::vector<int> expected = {2,  3,  4,  6,  5,  7,  8,  9,  10, 11, 12, 13, 14, 15,
                                     16, 18, 17, 19, 20, 21, 22, 23, 26, 24, 25, 27, 28, 29};
  EXPECT_EQ(Fields(rows), expected);
  ASSERT_EQ(rows[0].kind, DetailRowKind::kName);
  EXPECT_EQ(rows[0].valueBox.bottom - rows[0].valueBox.top, 29);
  EXPECT_EQ(rows[1].kind, DetailRowKind::kSection);  // "Home" after the name
  EXPECT_EQ(rows[2].label, " Street Address");
  EXPECT_EQ(rows[2].valueBox.bottom - rows[2].valueBox.top, 26) << "wrapped on two lines";
  EXPECT_EQ(rows[3].labelBox.top, rows[2].labelBox.bottom + 1);
  int sections = 0;
  for (const DetailRow& row : rows) sections += row.kind == DetailRowKind::kSection ? 1 : 0;
  EXPECT_EQ(sections, 3);

  ResetFieldOrder(1);
  EXPECT_EQ(FindFieldAtPosition(1, 24), 24);

  // A slot without a name ends the rows; without a record the card shows the labels only.
  group.slots[25].name[0] = '\0';
  // The order was reset above, so slot 25 is reached right after 24 and the rows stop there:
  // fields 1 to 24, 24 rows.
  rows = LayoutDetailCard(group, 1, nullptr, false, 400, 0, measure);
  EXPECT_EQ(Fields(rows).front(), 1);
  EXPECT_EQ(Fields(rows).back(), 24);
  EXPECT_EQ(Fields(rows).size(), 24u);
  EXPECT_EQ(rows.front().label, " Name");
}

TEST(AddressThumbnailTest, PicturesKeepTheirProportionsInTheHeadingBox) {
  struct Case {
    // The expected sizes stay within 90 pixels of width and the box less 2 of height, with
    // fractions cut off: 100x300 in a box of 49 is 47 high and 100 * 47 / 300 = 15 wide. A picture
    // without width gives 0x0.
    int width, height, box, fittedWidth, fittedHeight;
  } cases[] = {{300, 100, 49, 90, 30}, {100, 300, 49, 15, 47},    {90, 90, 49, 47, 47},
               {1000, 100, 49, 90, 9}, {100, 1000, 200, 19, 198}, {0, 100, 49, 0, 0}};
  for (const Case& c : cases) {
    ThumbnailSize size = FitThumbnail(c.width, c.height, c.box);
    EXPECT_EQ(size.width, c.fittedWidth) << c.width << "x" << c.height;
    EXPECT_EQ(size.height, c.fittedHeight) << c.width << "x" << c.height;
  }
}

}  // namespace
