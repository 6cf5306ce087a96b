#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "address/address_records.h"
#include "links/link_map.h"
#include "links/link_map_geometry.h"
#include "links/link_map_text.h"
#include "links/link_operations.h"
#include "links/tests/links_fixture.h"
#include "store/engine/fixed_text.h"
#include "store/engine/section_codes.h"
#include "store/sections/link_item_store.h"

namespace {

// Connector paths: (source anchor, target anchor) -> the polyline and the arrow.
struct ConnectorCase {
  const char* name;
  int x1, y1, x2, y2;
  std::vector<MapPoint> points;
  int arrow;
};

TEST(LinkMapGeometryTest, ConnectorPathsByDirection) {
  const ConnectorCase cases[] = {
      // next column to the right: no vertical jog in the gap (dy = 0)
      {"adjacent",
       10,
       25,
       140,
       102,
       {{120, 59}, {130, 59}, {130, 136}, {130, 136}, {130, 136}, {140, 136}},
       1},
      // same column: out to the left of both boxes and back
      {"same column",
       140,
       25,
       140,
       179,
       {{140, 59}, {130, 59}, {130, 213}, {130, 213}, {130, 213}, {140, 213}},
       1},
      // two columns to the right, target lower: the jog rises 38 above the target's line
      {"rightward",
       10,
       25,
       270,
       179,
       {{120, 59}, {130, 59}, {130, 175}, {260, 175}, {260, 213}, {270, 213}},
       1},
      // two columns to the left, target higher: arrives at its right edge, arrow to the left
      {"leftward",
       270,
       179,
       10,
       25,
       {{270, 213}, {260, 213}, {260, 97}, {130, 97}, {130, 59}, {120, 59}},
       -1},
  };
  for (const ConnectorCase& c : cases) {
    MapConnector connector = LinkMapConnector(c.x1, c.y1, c.x2, c.y2);
    ASSERT_EQ(connector.points.size(), c.points.size()) << c.name;
    for (std::size_t i = 0; i < c.points.size(); ++i) {
      EXPECT_EQ(connector.points[i].x, c.points[i].x) << c.name << " point " << i;
      EXPECT_EQ(connector.points[i].y, c.points[i].y) << c.name << " point " << i;
    }
    EXPECT_EQ(connector.arrow, c.arrow) << c.name;
  }
}

TEST(LinkMapGeometryTest, RangesHitsAndBringingIntoView) {
  LinkMapModel model;
  for (LinkMapColumn& column : model.columns) column.entries = {{100, 1, kMapEntryPlain}};
  EXPECT_EQ(MapVerticalMax(model), 1);  // one item per column still scrolls 0..1

  for (int i = 0; i < 20; ++i) model.columns[5].entries.push_back({200 + i, 10 + i, -1});
  MapView view{0, 0, 300, 250, 15};  // two columns and three rows fit
  EXPECT_EQ(MapVerticalMax(model), 20);

  // A box is hit inside its rectangle only; rows below the pane are not tested.
  EXPECT_EQ(HitLinkMapBox(model, view, 145, 30).column, 1);
  EXPECT_FALSE(HitLinkMapBox(model, view, 125, 30).valid());  // in the gap
  EXPECT_FALSE(HitLinkMapBox(model, view, 20, 110).valid());  // below column 0's one box

  // A hit in the last column, hidden to the right, and far down: both positions move.
  BringMapSlotIntoView(model, &view, {5, 15});
  EXPECT_EQ(view.horizontal, 4);
  EXPECT_EQ(view.vertical, 14);
  MapBox box = MapBoxAt(view, {5, 15});
  EXPECT_GE(box.left, 0);
  EXPECT_LE(box.right, view.width);
  EXPECT_LT(box.top, view.height);
  // Shown already: nothing moves.
  BringMapSlotIntoView(model, &view, {4, 14});
  EXPECT_EQ(view.horizontal, 4);
  EXPECT_EQ(view.vertical, 14);

  EXPECT_EQ(ScrollMapRows(model, view, 100), 20);
  EXPECT_EQ(ScrollMapRows(model, view, -100), 0);
  EXPECT_EQ(ScrollMapColumns(view, 3), 4);
}

class LinkMapTest : public LinksDatabaseTest {
 protected:
  LinkMapTest() : LinksDatabaseTest("link-map") {}

  LinkEnd AddLinkItem(int kind, const char* description, const char* path) {
    LinkItemRecord item{};
    item.kind = kind;
    CopyFixedText(item.description, description);
    CopyFixedText(item.path, path);
    std::int32_t position = -1;
    EXPECT_EQ(TheLinkItemStore().InsertLinkItem(&item, &position), 1);
    return {item.uniqueId, kSectionLinkItem, position};
  }
  static int Count(const LinkMapModel& model, int state) {
    int n = 0;
    for (const LinkMapColumn& column : model.columns)
      for (const LinkMapEntry& entry : column.entries) n += entry.state == state ? 1 : 0;
    return n;
  }
};

TEST_F(LinkMapTest, AnItemLinkedToThreeMarksThreeBoxesAndOtherProjectsStayHidden) {
  NoteRecord hub = AddNote("Hub", "the middle");
  TodoItem todo = AddTodo("Call the printer", 3, 0);
  AddressRecord contact = AddContact("Vera Holm");
  LinkEnd file = AddLinkItem(kLinkItemFile, "Price list", "C:\\Offers\\prices.xls");
  NoteRecord elsewhere = AddNote("Elsewhere", "project 1 only");
  const LinkEnd todoEnd{todo.id, kSectionTodo, todo.recordPosition};
  const LinkEnd contactEnd{contact.uniqueId, kSectionAddressBook, contact.recordNumber};
  ASSERT_EQ(StoreLinkPair(EndOf(hub), todoEnd, 0), 1);
  ASSERT_EQ(StoreLinkPair(EndOf(hub), contactEnd, 0), 1);
  ASSERT_EQ(StoreLinkPair(EndOf(hub), file, 0), 1);
  ASSERT_EQ(StoreLinkPair(EndOf(hub), EndOf(elsewhere), 1), 1);

  LinkMapModel model;
  ASSERT_EQ(LoadLinkMap(&model, 0), 4);
  EXPECT_EQ(model.columns[1].entries.size(), 1u);  // to do
  EXPECT_EQ(model.columns[3].entries.size(), 1u);  // address
  EXPECT_EQ(model.columns[4].entries.size(), 1u);  // the hub only: "Elsewhere" is project 1's
  EXPECT_EQ(model.columns[5].entries.size(), 1u);  // the file link
  EXPECT_EQ(model.columns[3].entries[0].position, contact.recordNumber);

  SelectLinkMapEntry(&model, FindLinkMapPosition(model, hub.recordPosition));
  EXPECT_EQ(Count(model, kMapEntrySelected), 1);
  EXPECT_EQ(Count(model, kMapEntryLinked), 3);

  ASSERT_EQ(LoadLinkMap(&model, 1), 2);
  SelectLinkMapEntry(&model, FindLinkMapPosition(model, elsewhere.recordPosition));
  EXPECT_EQ(Count(model, kMapEntryLinked), 1);

  // The box texts: name over company; a file link by its file name only.
  MapBoxText text = LinkMapBoxText(kSectionAddressBook, contact.recordNumber);
  EXPECT_EQ(text.first, "Vera Holm");
  EXPECT_EQ(text.block, "Harbour Supplies");
  text = LinkMapBoxText(kSectionLinkItem, file.position);
  EXPECT_EQ(text.first, "prices.xls");
  EXPECT_EQ(text.block, "Price list");
}

TEST_F(LinkMapTest, DeletingTheMarkedLinkRemovesBothDirectionsAndAFileLink) {
  NoteRecord a = AddNote("A", "keeps one link");
  NoteRecord b = AddNote("B", "linked");
  LinkEnd file = AddLinkItem(kLinkItemUrl, "Supplier", "");
  ASSERT_EQ(StoreLinkPair(EndOf(a), EndOf(b), 0), 1);
  ASSERT_EQ(StoreLinkPair(EndOf(a), file, 0), 1);

  LinkMapModel model;
  LoadLinkMap(&model, 0);
  EXPECT_EQ(DeleteMarkedLink(&model), 0);  // nothing selected: nothing done
  // The file link's box is selected, A's box marked: the link and the link item go.
  SelectLinkMapEntry(&model, FindLinkMapPosition(model, file.position));
  model.at(FindLinkMapPosition(model, a.recordPosition)).state = kMapEntryMarked;
  ASSERT_EQ(DeleteMarkedLink(&model), 1);
  EXPECT_EQ(LinkRecords().size(), 2u);
  EXPECT_EQ(+StoredNote(a).linkField, 0);
  LinkItemRecord gone{};
  gone.uniqueId = file.id;
  EXPECT_EQ(TheLinkItemStore().FindLinkItem(&gone, nullptr), -1);
  ASSERT_EQ(LoadLinkMap(&model, 0), 2);
  EXPECT_TRUE(model.columns[5].entries.empty());

  // A link already gone one way: nothing more is deleted.
  SelectLinkMapEntry(&model, FindLinkMapPosition(model, a.recordPosition));
  model.at(FindLinkMapPosition(model, b.recordPosition)).state = kMapEntryMarked;
  ASSERT_EQ(BreakLink(EndOf(b), EndOf(a), 0), 1);
  EXPECT_EQ(DeleteMarkedLink(&model), -1);
  EXPECT_TRUE(LinkRecords().empty());
}

TEST_F(LinkMapTest, SearchFindsTextsAndAContactOnlyBeforeItsFirstEmptyField) {
  NoteRecord note = AddNote("Harbour meeting", "Bring the BLUE folder");
  AddressRecord contact{};  // fields 0 and 1, then empty ones before the company
  CopyFixedText(contact.fields[0], "Ms");
  CopyFixedText(contact.fields[1], "Ann Lee");
  CopyFixedText(contact.fields[13], "Harbour Supplies");
  ASSERT_EQ(InsertAddressIntoGroup(&contact, 2), 1);
  NoteRecord other = AddNote("Other", "nothing");
  ASSERT_EQ(
      StoreLinkPair(EndOf(note), {contact.uniqueId, kSectionAddressBook, contact.recordNumber}, 0),
      1);
  ASSERT_EQ(StoreLinkPair(EndOf(other), EndOf(note), 0), 1);
  LinkMapModel model;
  LoadLinkMap(&model, 0);
  EXPECT_EQ(FindLinkMapHits(model, "blue"), std::vector<std::int32_t>{note.recordPosition});
  EXPECT_EQ(FindLinkMapHits(model, "ANN"), std::vector<std::int32_t>{contact.recordNumber});
  // The contact's company lies after its empty field 2: only the note's title is found.
  EXPECT_EQ(FindLinkMapHits(model, "harbour"), std::vector<std::int32_t>{note.recordPosition});
  EXPECT_TRUE(FindLinkMapHits(model, "absent").empty());
}

}  // namespace
