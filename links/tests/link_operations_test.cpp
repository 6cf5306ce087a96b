/*
 * Runs the link operations against a real store and reads back both the link table and the linked
 * items. A link is two records, one per direction, and an item that counts its links keeps the
 * number of its link ends less one: -1 for none, 0 for one, 1 for two. Storing, removing and
 * breaking links must keep records and counts in step, also when a file operation fails halfway.
 * The project is an argument to most calls, but LinkExists takes it from SetLinkingProject, which
 * is shared state like the view hook.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "links/item_label.h"
#include "links/link_operations.h"
#include "links/tests/links_fixture.h"
#include "platform/fault_injection.h"
#include "store/engine/item_access.h"
#include "store/engine/section_codes.h"
#include "store/engine/sync_stamp.h"
#include "store/sections/anniversary_store.h"
#include "store/sections/appointment_day_list.h"
#include "store/sections/link_item_store.h"
#include "store/sections/planner_store.h"

namespace {

class LinkOperationsTest : public LinksDatabaseTest {
 protected:
  LinkOperationsTest() : LinksDatabaseTest("link-ops") {}
  void TearDown() override {
    // The hooks capture locals of the test body by reference, and those are gone by now. They are
    // taken out before the base class does its own work, so that no late call reaches them.
    InstallHooks(LinkViewHooks{});
    SetLinkingProject(0);
    LinksDatabaseTest::TearDown();
  }
};

TEST_F(LinkOperationsTest, APairInTwoProjectsIsFourRecordsFoundPerProject) {
  NoteRecord a = AddNote("A", "first");
  NoteRecord b = AddNote("B", "second");
  NoteRecord c = AddNote("C", "third");
  ASSERT_EQ(StoreLinkPair(EndOf(a), EndOf(b), 0), 1);
  ASSERT_EQ(StoreLinkPair(EndOf(a), EndOf(b), 1), 1);
  EXPECT_EQ(LinkRecords().size(), 4u);
  EXPECT_EQ(+StoredNote(a).linkField, 1);  // two link ends: n - 1
  for (std::int32_t project : {0, 1}) {
    // LinkExists has no project argument and answers for the project set here. The same two ids
    // are therefore linked in projects 0 and 1 and not linked in project 2.
    SetLinkingProject(project);
    EXPECT_EQ(LinkExists(a.id, b.id), 1) << project;
    EXPECT_EQ(LinkExists(b.id, a.id), 1) << project;
    EXPECT_EQ(LinkExists(a.id, c.id), 0) << project;
  }
  SetLinkingProject(2);
  EXPECT_EQ(LinkExists(a.id, b.id), 0);
}

TEST_F(LinkOperationsTest, TheLinkFieldCountsEveryEndAndTheViewIsTold) {
  NoteRecord a = AddNote("A", "hub");
  std::vector<NoteRecord> others = {AddNote("B", "b"), AddNote("C", "c"), AddNote("D", "d")};
  std::vector<std::int32_t> told;
  InstallHooks(LinkViewHooks{[&](int section, const void* record) {
    if (section == kSectionNotes) told.push_back(static_cast<const NoteRecord*>(record)->id);
  }});
  for (const NoteRecord& other : others) ASSERT_EQ(StoreLinkPair(EndOf(a), EndOf(other), 0), 1);
  EXPECT_EQ(+StoredNote(a).linkField, 2);
  // Three links with two ends each: every change of a count is reported once, for the hub as well
  // as for the other note.
  EXPECT_EQ(told.size(), 6u);

  // Deleting B removes its links and lowers A once; A's own field is kept while A is deleted.
  ASSERT_EQ(RemoveLinksInTable(kSectionNotes, others[0].id, others[0].recordPosition), 1);
  EXPECT_EQ(+StoredNote(a).linkField, 1);
  // Six records less the two of the link between A and B.
  EXPECT_EQ(LinkRecords().size(), 4u);
  ASSERT_EQ(RemoveLinksInTable(kSectionNotes, a.id, a.recordPosition), 1);
  // C and D each lose their one link, so their fields go from 0 back to -1.
  EXPECT_EQ(+StoredNote(others[1]).linkField, -1);
  EXPECT_EQ(+StoredNote(others[2]).linkField, -1);
  EXPECT_TRUE(LinkRecords().empty());

  // An item without links: nothing changes.
  NoteRecord lone = AddNote("E", "e");
  told.clear();
  // Having no links counts as success here, unlike in MoveLinksInTable, which answers -1 for such
  // an item.
  EXPECT_EQ(RemoveLinksInTable(kSectionNotes, lone.id, lone.recordPosition), 1);
  EXPECT_TRUE(told.empty());
}

// Each kind that counts its link ends keeps the count in its own record (a contact's in the
// address book); the others have none. A read or write goes only to the item of the end's id.
TEST_F(LinkOperationsTest, EveryLinkedKindReadsAndWritesItsOwnLinkField) {
  AppointmentItem appointment = AddDentistAppointment();
  std::int32_t projectPosition = -1;
  PlannerProjectRecord project = AddHarbourFairProject(&projectPosition);
  // The helpers return records and so cannot stop the test themselves. This ends it before a
  // record that was not stored is used.
  ASSERT_FALSE(HasFailure());
  NoteRecord note = AddNote("Book list", "Middlemarch");
  TodoItem todo = AddTodo("Order the brochures", 5, 40);
  AddressRecord contact = AddContact("Mills");
  const LinkEnd linked[] = {{appointment.uniqueId, kSectionCalendar, appointment.recordPosition},
                            {project.id, kSectionPlanner, projectPosition},
                            EndOf(note),
                            {todo.id, kSectionTodo, todo.recordPosition},
                            {contact.uniqueId, kSectionAddressBook, contact.recordNumber}};
  std::vector<int> told;
  InstallHooks(LinkViewHooks{[&](int section, const void*) { told.push_back(section); }});
  // Starts at a number that no check expects, so the first -1 must come from the read.
  std::int32_t value = 7;
  for (const LinkEnd& end : linked) {
    SCOPED_TRACE(+end.section);
    ASSERT_EQ(ReadLinkField(end, &value), 1);
    EXPECT_EQ(value, -1);
    EXPECT_EQ(SetLinkField(end, 4), 1);
    EXPECT_EQ(ReadLinkField(end, &value), 1);
    EXPECT_EQ(value, 4);
    // The record is made up in memory and is not in the table: the adjustment needs just the end
    // it names. The field goes from 4 to 2.
    EXPECT_EQ(AdjustLinkCount(LinkRecord{0, end, {}, 0}, kLinkEndA, -2), 1);
    EXPECT_EQ(ReadLinkField(end, &value), 1);
    EXPECT_EQ(value, 2);
    // One call for SetLinkField and one for AdjustLinkCount; the reads report nothing.
    ASSERT_EQ(told.size(), 2u);
    EXPECT_EQ(told.back(), +end.section);
    told.clear();
    // Same position, other id: the record found there is not the item meant, so nothing is read,
    // written or reported.
    LinkEnd stale = end;
    stale.id += 1000;
    EXPECT_EQ(ReadLinkField(stale, &value), 0);
    EXPECT_EQ(SetLinkField(stale, 9), 0);
    EXPECT_TRUE(told.empty());
  }
  // Still 2, the 4 less 2 from the loop, so the 9 sent with the wrong id was not written.
  EXPECT_EQ(+StoredNote(note).linkField, 2);
  EXPECT_EQ(ContactLinkField(contact), 2);

  AnniversaryRecord anniversary{0, 6, 21, 1007};
  ASSERT_EQ(InsertAnniversary(&anniversary, "Anna's birthday", 16), 1);
  LinkItemRecord item{};
  std::int32_t itemPosition = -1;
  ASSERT_EQ(TheLinkItemStore().InsertLinkItem(&item, &itemPosition), 1);
  // An anniversary's position serves as its id as well.
  const LinkEnd unlinked[] = {{anniversary.position, kSectionAnniversary, anniversary.position},
                              {item.uniqueId, kSectionLinkItem, itemPosition}};
  for (const LinkEnd& end : unlinked) {
    SCOPED_TRACE(+end.section);
    EXPECT_EQ(ReadLinkField(end, &value), 0);
    EXPECT_EQ(SetLinkField(end, 4), 0);
  }
  EXPECT_TRUE(told.empty());
}

TEST_F(LinkOperationsTest, MovingAnItemRepointsBothDirections) {
  NoteRecord a = AddNote("A", "moving");
  NoteRecord b = AddNote("B", "staying");
  AddressRecord contact = AddContact("Mills");
  ASSERT_EQ(StoreLinkPair(EndOf(a), EndOf(b), 0), 1);
  ASSERT_EQ(
      StoreLinkPair(EndOf(a), {contact.uniqueId, kSectionAddressBook, contact.recordNumber}, 1), 1);
  EXPECT_EQ(ContactLinkField(contact), 0);
  // Changes the position stored in the links of this id; 4242 is a made-up number with no note
  // behind it.
  ASSERT_EQ(MoveLinksInTable(kSectionNotes, a.id, 4242), 1);
  int seen = 0;
  for (const LinkRecord& link : LinkRecords()) {
    for (const LinkEnd& end : {link.a, link.b}) {
      if (end.id == a.id) {
        EXPECT_EQ(+end.position, 4242);
        ++seen;
      } else if (end.id == b.id) {
        EXPECT_EQ(+end.position, +b.recordPosition);
      }
    }
  }
  // A has two links, and each names it in both of its records: once as end A and once as end B.
  EXPECT_EQ(seen, 4);
  NoteRecord lone = AddNote("C", "no links");
  const std::vector<LinkRecord> before = LinkRecords();
  EXPECT_EQ(MoveLinksInTable(kSectionNotes, lone.id, 99), -1);
  EXPECT_EQ(LinkRecords().size(), before.size());
}

TEST_F(LinkOperationsTest, AProjectWithAFileLinkGoesWithItsLinkItemOnce) {
  NoteRecord a = AddNote("A", "with a file");
  NoteRecord b = AddNote("B", "other project");
  LinkItemRecord item{};
  item.kind = 0;
  std::int32_t itemPosition = -1;
  ASSERT_EQ(TheLinkItemStore().InsertLinkItem(&item, &itemPosition), 1);
  ASSERT_EQ(StoreLinkPair(EndOf(a), {item.uniqueId, kSectionLinkItem, itemPosition}, 1), 1);
  ASSERT_EQ(StoreLinkPair(EndOf(a), EndOf(b), 0), 1);
  // The count runs over all projects: one link in project 1 and one in project 0 make two ends,
  // stored as 1.
  ASSERT_EQ(+StoredNote(a).linkField, 1);

  // Both records of the file link name the same link item, which must be deleted once and not
  // looked for again at the second record. The link in project 0 stays, so two records remain and
  // A's field drops from 1 to 0.
  ASSERT_EQ(DeleteProjectLinks(nullptr, 1), 1);
  EXPECT_EQ(+StoredNote(a).linkField, 0);
  EXPECT_EQ(LinkRecords().size(), 2u);
  LinkItemRecord gone{};
  gone.uniqueId = item.uniqueId;
  EXPECT_EQ(TheLinkItemStore().FindLinkItem(&gone, nullptr), -1);
}

TEST_F(LinkOperationsTest, DeletingAnItemTakesItsLinkItemAlong) {
  NoteRecord a = AddNote("A", "deleted");
  LinkItemRecord item{};
  std::int32_t itemPosition = -1;
  ASSERT_EQ(TheLinkItemStore().InsertLinkItem(&item, &itemPosition), 1);
  ASSERT_EQ(StoreLinkPair(EndOf(a), {item.uniqueId, kSectionLinkItem, itemPosition}, 0), 1);
  ASSERT_EQ(RemoveLinksInTable(kSectionNotes, a.id, a.recordPosition), 1);
  EXPECT_TRUE(LinkRecords().empty());
  // InsertLinkItem filled in the item's id, so the same record serves as the key for the search.
  EXPECT_EQ(TheLinkItemStore().FindLinkItem(&item, nullptr), -1);
}

TEST_F(LinkOperationsTest, AStalePositionIsNeverWritten) {
  NoteRecord a = AddNote("A", "a");
  NoteRecord b = AddNote("B", "b");
  // A link end that names B's id at A's position: A's record must stay as it is.
  LinkRecord stale{};
  stale.a = {b.id, kSectionNotes, a.recordPosition};
  EXPECT_EQ(AdjustLinkCount(stale, kLinkEndA, +1), 0);
  EXPECT_EQ(+StoredNote(a).linkField, -1);
  stale.a = EndOf(a);
  // With id and position in agreement the field goes from -1 to 0 although no link is stored: the
  // function adds the step and does not recount the table.
  EXPECT_EQ(AdjustLinkCount(stale, kLinkEndA, +1), 1);
  EXPECT_EQ(+StoredNote(a).linkField, 0);
}

TEST_F(LinkOperationsTest, AFailedInsertLeavesNoHalfLink) {
  NoteRecord a = AddNote("A", "a");
  NoteRecord b = AddNote("B", "b");
  bool sawFailure = false;
  // Each round lets a later file operation fail, so the insert is interrupted at one step after
  // another. The loop ends early once an insert succeeds without reaching the fault.
  for (int nth = 1; nth < 60; ++nth) {
    const std::size_t before = LinkRecords().size();
    const std::int32_t fieldBefore = StoredNote(a).linkField;
    ArmFileFault(nth, FaultMode::FailOperation);
    int result = StoreLinkPair(EndOf(a), EndOf(b), 0);
    bool fired = FileFaultFired();
    // Disarmed before the checks, whose own reads must not run into the fault.
    DisarmFileFault();
    // An insert may succeed although the fault fired; the link must then be whole. It stays in the
    // table, which is why the size and the field are read anew in each round.
    if (result == 1) {
      EXPECT_EQ(LinkRecords().size(), before + 2) << nth;
      if (!fired) break;
      continue;
    }
    sawFailure = true;
    EXPECT_EQ(LinkRecords().size(), before) << nth;
    EXPECT_EQ(+StoredNote(a).linkField, fieldBefore) << nth;
  }
  // Without a single failed insert the checks on the rollback would never have run.
  EXPECT_TRUE(sawFailure);
}

TEST_F(LinkOperationsTest, BreakingALinkNeedsBothDirections) {
  NoteRecord a = AddNote("A", "a");
  NoteRecord b = AddNote("B", "b");
  ASSERT_EQ(StoreLinkPair(EndOf(a), EndOf(b), 0), 1);
  ASSERT_EQ(StoreLinkPair(EndOf(a), EndOf(b), 1), 1);
  EXPECT_EQ(BreakLink(EndOf(a), EndOf(b), 2), -1);  // no such link in project 2
  EXPECT_EQ(LinkRecords().size(), 4u);
  // One direction missing: nothing is deleted.
  RecordTable& table = TheLinkTable();
  ASSERT_EQ(table.SelectIndex(kLinkIndexRecordNumber), 0);
  // Deletes one direction straight from the table, past the link operations, so the counts of A
  // and B stay at 1.
  LinkRecord mirror{};
  mirror.recordNumber = 2;
  ASSERT_EQ(table.Delete(&mirror), 0);
  table.DeselectIndex();
  EXPECT_EQ(BreakLink(EndOf(a), EndOf(b), +mirror.project), -1);
  EXPECT_EQ(LinkRecords().size(), 3u);

  // The ends may be given in either order. Project 1 still has both directions, so two of the
  // three records go and the lone one of the other link remains; the counts drop from 1 to 0.
  ASSERT_EQ(BreakLink(EndOf(b), EndOf(a), 1), 1);
  EXPECT_EQ(LinkRecords().size(), 1u);
  EXPECT_EQ(+StoredNote(a).linkField, 0);
  EXPECT_EQ(+StoredNote(b).linkField, 0);
}

TEST_F(LinkOperationsTest, ALabelIsTheStartOfTheItemText) {
  const std::string longText(600, 'w');
  NoteRecord shortNote = AddNote("S", "Call the printer");
  NoteRecord longNote = AddNote("L", longText.c_str());
  char label[kItemLabelSize];
  ASSERT_EQ(ReadItemLabel(label, shortNote.recordPosition, sizeof(NoteRecord)), 1);
  EXPECT_STREQ(label, "Call the printer");
  ASSERT_EQ(ReadItemLabel(label, longNote.recordPosition, sizeof(NoteRecord)), 1);
  // The buffer's last place belongs to the terminating zero, so one character less than its size
  // is kept. The text must be longer than the buffer for the cut to show.
  EXPECT_EQ(std::string(label), longText.substr(0, kItemLabelSize - 1));
}

}  // namespace
