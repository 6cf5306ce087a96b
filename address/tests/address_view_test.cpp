// The address window's geometry and the texts of its cards, and the address list's memory of
// every contact's group (a group's list comes from the sort index alone).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "address/address_base.h"
#include "address/address_card_text.h"
#include "address/address_records.h"
#include "address/address_window_layout.h"
#include "address/tests/address_fixture.h"
#include "shell/common/result_tables.h"

namespace {

// These tests pin the numbers of the address window without opening one: the layout is computed
// from the client size and screen height, and tabs, hits and splitter drags are plain functions of
// coordinates. The card tests then check which header and rows a record gives under a sort index.
// The last test needs a real book, since it follows group lists through inserts, a move between
// groups and a reopen.
TEST(AddressWindowLayoutTest, LeftColumnFollowsTheScreenHeight) {
  struct Case {
    int screenHeight, width;
  } cases[] = {{480, 220}, {600, 240}, {768, 300}, {1024, 300}};
  for (const Case& c : cases) {
    AddressWindowLayout l = ComputeAddressLayout(800, 500, c.screenHeight);
    EXPECT_EQ(l.leftWidth, c.width) << c.screenHeight;
    // The panes hang on the left column's width: at 300 the card list ends at 278, the search
    // button starts at 268 and the detail pane at 301.
    EXPECT_EQ(l.cardList.right, c.width - 22);
    EXPECT_EQ(l.detailPane.left, c.width + 1);
    EXPECT_EQ(l.searchButton.left, c.width - 32);
  }
}

TEST(AddressWindowLayoutTest, SplitSharesTheRightPartAndANewSizeRestoresIt) {
  // 500 / 2.8 is 178.57, so 384.43 is cut to 384 and less 6 gives 378. The history pane starts 6
  // below the split, which leaves room for the splitter.
  AddressWindowLayout l = ComputeAddressLayout(800, 500, 768);
  // trunc(63 + 500 - 500 / 2.8) - 6
  EXPECT_EQ(l.split, 378);
  EXPECT_EQ(l.detailPane.top, 43);
  EXPECT_EQ(l.detailPane.bottom, 378);
  EXPECT_EQ(l.historyPane.top, 384);
  EXPECT_EQ(l.historyPane.bottom, 500 - 8);
  EXPECT_EQ(l.splitter.right, 780);
  // A dragged split lives only in this layout value; computing the layout again falls back to the
  // proportion.
  SetAddressSplit(&l, 200);
  EXPECT_EQ(l.detailPane.bottom, 200);
  EXPECT_EQ(l.splitter.top, 200);
  EXPECT_EQ(ComputeAddressLayout(800, 500, 768).split, 378);
  // The client area never counts as smaller than 300 x 205.
  EXPECT_EQ(ComputeAddressLayout(100, 100, 768).right, 300);
}

TEST(AddressWindowLayoutTest, HiddenTabsTakeNoPlace) {
  const int right = 710;  // tab width (710 - 10) / 7 = 100
  // A shown tab starts at 4 plus 101 for each shown tab before it: tab 3 has two before it and
  // starts at 206, tab 6 has three and starts at 307. A hidden tab answers with left -1.
  int visible[kGroupTabCount] = {1, 1, 0, 1, 0, 0, 1};
  EXPECT_EQ(GroupTabPaintRect(visible, 0, right).left, 4);
  EXPECT_EQ(GroupTabPaintRect(visible, 0, right).right, 105);
  EXPECT_EQ(GroupTabPaintRect(visible, 1, right).left, 105);
  EXPECT_EQ(GroupTabPaintRect(visible, 2, right).left, -1);
  EXPECT_EQ(GroupTabPaintRect(visible, 3, right).left, 206);
  EXPECT_EQ(GroupTabPaintRect(visible, 6, right).left, 307);
  // The hit area is narrower than the painted one: x 104 lies inside tab 0's paint rectangle but
  // hits nothing, and 105 is already tab 1. Of the heights, 1 to 20 count.
  struct Hit {
    int x, y, tab;
  } hits[] = {{4, 10, 0},   {103, 10, 0},  {104, 10, -1}, {105, 1, 1},  {150, 0, -1},
              {150, 20, 1}, {150, 21, -1}, {250, 10, 3},  {320, 10, 6}, {420, 10, -1}};
  for (const Hit& h : hits) {
    EXPECT_EQ(HitGroupTabAt(visible, right, h.x, h.y), h.tab) << h.x << "," << h.y;
  }
}

TEST(AddressWindowLayoutTest, SplitterDragStopsAtBothLimits) {
  // Window from screen y 100 to 700, client area from 130.
  EXPECT_EQ(ClampSplitterDragY(300, 130, 100, 700), 430);
  EXPECT_EQ(ClampSplitterDragY(50, 130, 100, 700), 250);     // above top + 150
  EXPECT_EQ(ClampSplitterDragY(650, 130, 100, 700), 650);    // bottom - 50
  EXPECT_EQ(ClampSplitterDragY(900, 130, 100, 700), 650);    // below the window
  // As a signed 16-bit value this is -6, so 124 on the screen and raised to 250. Taken as unsigned
  // it would end at the lower limit, 650.
  EXPECT_EQ(ClampSplitterDragY(65530, 130, 100, 700), 250);  // -6: above the client area
}

AddressRecord Contact(const char* title, const char* name, const char* company) {
  AddressRecord record{};
  SetField(&record, 0, title);
  SetField(&record, 1, name);
  SetField(&record, 13, company);
  // Every contact gets a home phone, so that row is filled while the other phone and mail rows
  // stay empty.
  SetField(&record, 8, "01632 960 100");
  return record;
}

std::vector<CardRowKind> Kinds(const CardText& card) {
  std::vector<CardRowKind> kinds;
  for (const CardRow& row : card.rows) kinds.push_back(row.kind);
  return kinds;
}

TEST(AddressCardTextTest, HeaderIsTheSortKeyAndNameRowOnlyWhenNotSortedByName) {
  using K = CardRowKind;
  AddressRecord record = Contact("Dr.", "Patel, Anita", "Riverside\r\nDental");
  CardText byName = MakeCardText(record, 2);
  EXPECT_EQ(byName.header, "Dr. Patel, Anita");
  EXPECT_EQ(Kinds(byName), (std::vector<K>{K::kHomePhone, K::kHomeEmail, K::kWorkPhone,
                                           K::kWorkEmail, K::kCompany}));
  EXPECT_FALSE(byName.rows[0].empty);
  // A row without a value is still listed and only marked empty, so the row count does not depend
  // on the contact's fields.
  EXPECT_TRUE(byName.rows[1].empty);
  EXPECT_EQ(byName.rows[4].value, "Riverside  Dental");

  // Sorted by company the header no longer shows the name, so a name row goes in front and five
  // rows become six.
  CardText byCompany = MakeCardText(record, 7);
  EXPECT_EQ(byCompany.header, "Riverside  Dental");
  ASSERT_EQ(byCompany.rows.size(), 6u);
  EXPECT_EQ(byCompany.rows[0].kind, K::kName);
  EXPECT_EQ(byCompany.rows[0].value, "Dr. Patel, Anita");

  EXPECT_EQ(MakeCardText(Contact("", "Tom", ""), 2).header, "Tom");
  EXPECT_EQ(MakeCardText(Contact("", "Tom", ""), 7).header, "n\\a");  // no company
  EXPECT_EQ(MakeCardText(Contact("", "", ""), 2).header, "n\\a");
}

class AddressGroupListTest : public AddressBookTest {};

TEST_F(AddressGroupListTest, GroupListsFollowInsertsUpdatesAndAReopen) {
  Add("Dora", 2);
  Add("Anna", 1);
  Add("Carl", 2);
  Add("Bert", 3);
  SetAddressGroupFilter(2);
  ReloadAddressList();
  EXPECT_EQ(ListedNames(), (std::vector<std::string>{"Carl", "Dora"}));
  // A contact moved to another group by an in-place write leaves the list of its old group.
  SetAddressGroupFilter(kAllAddressGroups);
  ReloadAddressList();
  AddressRecord carl;
  // The full list is in name order, Anna, Bert, Carl, Dora, so entry 2, counted from zero, is
  // Carl.
  ASSERT_EQ(ReadAddressRecord(&carl, AddressResultList().entries[2].position), 0);
  carl.group = 3;
  ASSERT_EQ(WriteAddressRecord(carl), 0);
  SetAddressGroupFilter(2);
  ReloadAddressList();
  EXPECT_EQ(ListedNames(), (std::vector<std::string>{"Dora"}));
  CloseBook();
  OpenBook();
  SetAddressGroupFilter(3);
  ReloadAddressList();
  EXPECT_EQ(ListedNames(), (std::vector<std::string>{"Bert", "Carl"}));
  // The unary plus makes copies, because EXPECT_EQ takes references and the entry's fields are
  // packed.
  EXPECT_EQ(+AddressResultList().entries[1].id, +carl.uniqueId);
}

}  // namespace
