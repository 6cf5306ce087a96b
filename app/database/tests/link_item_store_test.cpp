/*
 * Checks the link item store on a database that DatabaseTest sets up: insert, find, delete and
 * update, the last also with a file operation failing. An item's unique id stays when it is
 * rewritten, but its position can change, and link records hold a copy of that position. So the
 * tests store an item, link it in both directions, change it, and compare the position the store
 * finds with those read back from the link table.
 */
#include "store/sections/link_item_store.h"

#include <gtest/gtest.h>

#include <cstring>

#include "links/link_table.h"
#include "platform/fault_injection.h"
#include "store/engine/section_codes.h"
#include "store/engine/unique_ids.h"
#include "store/sections/tests/database_fixture.h"

namespace {

class LinkItemTest : public DatabaseTest {
 protected:
  LinkItemTest() : DatabaseTest("link_items") {}
  void TearDown() override {
    // Disarmed before the base teardown, so that a fault still armed cannot strike file work done
    // there.
    DisarmFileFault();
    DatabaseTest::TearDown();
  }

  LinkItemRecord Stored(LinkItemKind kind, const char* description, const char* path,
                        std::int32_t* position) {
    // Zeroed first, so that what is not set here goes in as zero; the insert writes the new id
    // into the record, which is why it is returned. The texts are copied without a bound and must
    // fit their fields.
    LinkItemRecord item{};
    item.kind = kind;
    std::strcpy(item.description, description);
    std::strcpy(item.path, path);
    EXPECT_EQ(store().InsertLinkItem(&item, position), 1);
    return item;
  }
  // A link from an appointment to the link item, stored in both directions.
  void LinkToAppointment(const LinkItemRecord& item, std::int32_t position) {
    ASSERT_EQ(TheLinkTable().SelectIndex(kLinkIndexRecordNumber), 0);
    LinkEnd appointment{500, kSectionCalendar, 450000};
    LinkEnd linkItem{item.uniqueId, kSectionLinkItem, position};
    LinkRecord forward{TheLinkTable().PeekNextRecordNumber(), appointment, linkItem, 0};
    ASSERT_EQ(TheLinkTable().Insert(&forward, 0), 0);
    // The number is peeked again after the first insert, so that the second record does not take
    // the one just used.
    LinkRecord backward{TheLinkTable().PeekNextRecordNumber(), linkItem, appointment, 0};
    ASSERT_EQ(TheLinkTable().Insert(&backward, 0), 0);
  }
  // The positions the link table holds for the link item's end, both directions.
  std::vector<std::int32_t> LinkedPositions(std::int32_t id) {
    std::vector<std::int32_t> positions;
    RecordTable& table = TheLinkTable();
    table.SelectIndex(kLinkIndexRecordNumber);
    LinkRecord link;
    if (table.First(&link) != 0) return positions;
    // First already stands on a record, so the body runs before Next. With the two links of
    // LinkToAppointment the item is b in one and a in the other, which gives two positions.
    do {
      table.ReadCurrent(&link);
      for (const LinkEnd& end : {link.a, link.b}) {
        if (end.section == kSectionLinkItem && end.id == id) positions.push_back(end.position);
      }
    } while (table.Next() != -1);
    return positions;
  }
  static LinkItemStore& store() { return TheLinkItemStore(); }
};

TEST_F(LinkItemTest, ItemsGetNewIdsAndAreFoundWholeByThem) {
  std::int32_t first = 0, second = 0;
  LinkItemRecord web = Stored(kLinkItemUrl, "Supplier", "http://example.net/", &first);
  LinkItemRecord note = Stored(kLinkItemComment, "Call back", "", &second);
  EXPECT_NE(web.uniqueId, note.uniqueId);
  EXPECT_NE(first, second);

  LinkItemRecord found{};
  found.uniqueId = web.uniqueId;
  std::int32_t position = 0;
  ASSERT_EQ(store().FindLinkItem(&found, &position), 1);
  EXPECT_EQ(position, first);
  EXPECT_EQ(found.kind, kLinkItemUrl);
  EXPECT_STREQ(found.path, "http://example.net/");
  ChainRecordHeader header{};
  std::int32_t key = 0;
  ASSERT_EQ(store().ReadKey(position, &header, &key), 1);
  EXPECT_EQ(header.textLength, 1);  // the one blank
}

TEST_F(LinkItemTest, DeleteGivesTheIdBackOnlyForAnItemThatWasThere) {
  std::int32_t position = 0, removedAt = 0;
  LinkItemRecord item = Stored(kLinkItemFile, "Plan", "c:\\plan.txt", &position);
  ASSERT_EQ(store().DeleteLinkItem(item, &removedAt), 1);
  EXPECT_EQ(removedAt, position);
  EXPECT_EQ(store().DeleteLinkItem(item, nullptr), -1);
  // The id came back once: the next two ids differ.
  std::int32_t a = AllocateUniqueId(), b = AllocateUniqueId();
  EXPECT_EQ(a, item.uniqueId);
  EXPECT_NE(b, item.uniqueId);
}

TEST_F(LinkItemTest, UpdateKeepsTheIdAndMovesTheLinksToTheNewPosition) {
  // An earlier item deleted leaves room in front, where the rewrite lands.
  std::int32_t earlier = 0, position = 0;
  LinkItemRecord first = Stored(kLinkItemComment, "Earlier item", "", &earlier);
  LinkItemRecord item = Stored(kLinkItemUrl, "Supplier", "http://example.net/", &position);
  LinkToAppointment(item, position);
  ASSERT_EQ(store().DeleteLinkItem(first, nullptr), 1);

  std::strcpy(item.description, "Supplier's price list");
  ASSERT_EQ(store().UpdateLinkItem(item), 1);
  LinkItemRecord found{};
  found.uniqueId = item.uniqueId;
  std::int32_t now = 0;
  ASSERT_EQ(store().FindLinkItem(&found, &now), 1);
  EXPECT_EQ(found.uniqueId, item.uniqueId);
  // Shows that the item really moved; otherwise the check of the links below would pass even if
  // the update never touched them.
  EXPECT_EQ(now, earlier);
  EXPECT_STREQ(found.description, "Supplier's price list");
  EXPECT_EQ(LinkedPositions(item.uniqueId), (std::vector<std::int32_t>{now, now}));

  LinkItemRecord missing{};
  missing.uniqueId = 9999;
  EXPECT_EQ(store().UpdateLinkItem(missing), -1);
}

TEST_F(LinkItemTest, AFailedRewriteKeepsTheItemAndItsLinksPointAtIt) {
  std::int32_t position = 0;
  LinkItemRecord item = Stored(kLinkItemUrl, "Supplier", "http://example.net/", &position);
  LinkToAppointment(item, position);
  std::strcpy(item.description, "changed");
  // Round nth makes the nth file operation of the update fail. The sweep ends at the first round
  // whose fault did not fire, since the update then has fewer than nth operations; 80 only bounds
  // it.
  for (int nth = 1; nth < 80; ++nth) {
    ArmFileFault(nth, FaultMode::FailOperation);
    int result = store().UpdateLinkItem(item);
    bool fired = FileFaultFired();
    // Disarmed before the item is read back, so that the find itself cannot fail; whether the
    // fault fired is asked before that.
    DisarmFileFault();
    LinkItemRecord found{};
    found.uniqueId = item.uniqueId;
    std::int32_t now = 0;
    ASSERT_EQ(store().FindLinkItem(&found, &now), 1) << nth;
    if (result != 1) {
      EXPECT_STREQ(found.description, "Supplier") << nth;
    }
    if (!fired) {
      EXPECT_EQ(LinkedPositions(item.uniqueId), (std::vector<std::int32_t>{now, now}));
      break;
    }
    // An update can succeed although the fault fired. The item then reads "changed", so "Supplier"
    // is written back for the next round, whose check after a failure expects the old text.
    if (result == 1) {
      LinkItemRecord back = found;
      std::strcpy(back.description, "Supplier");
      ASSERT_EQ(store().UpdateLinkItem(back), 1);
    }
  }
}

}  // namespace
