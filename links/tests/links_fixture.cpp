/*
 * Stores sample items in the open test database through the stores' own insert calls and reads
 * back what landed there. An Add helper fills a local record, inserts it under an EXPECT and
 * returns that local, so a failed insert marks the test as failed but still hands a record back.
 * The reading helpers go to the tables again, because a returned copy does not follow later
 * changes to the stored record.
 */
#include "links/tests/links_fixture.h"

#include <cstring>
#include <vector>

#include "address/address_records.h"
#include "store/engine/fixed_text.h"
#include "store/engine/item_access.h"
#include "store/engine/sync_stamp.h"
#include "store/sections/note_global.h"
#include "store/sections/todo_global.h"

NoteRecord LinksDatabaseTest::AddNote(const char* title, const char* text) {
  NoteRecord note{};
  CopyFixedText(note.title, title);
  note.linkField = -1;
  note.day = 14;
  note.month = 4;
  note.year = 2003;
  // The length counts the terminating zero: "stays" goes in as 6.
  EXPECT_EQ(TheNoteStore().InsertNote(&note, text, static_cast<std::int32_t>(std::strlen(text)) + 1,
                                      0, false),
            1);
  return note;
}

TodoItem LinksDatabaseTest::AddTodo(const char* text, int priority, int percent) {
  TodoItem item = MakeEmptyTodoItem();
  item.priority = static_cast<std::uint8_t>(priority);
  item.startDay = item.endDay = 15;
  item.startMonth = item.endMonth = 4;
  item.startYear = item.endYear = 2003;
  // The completion date is set whatever the percent, so an item at 40 percent carries one too.
  item.completionDay = 16;
  item.completionMonth = 4;
  item.completionYear = 2003;
  item.percentComplete = static_cast<std::uint8_t>(percent);
  item.linkField = -1;
  CopyFixedText(item.text, text);
  EXPECT_EQ(TheTodoStore().InsertTodoRecord(
                &item, text, static_cast<std::int32_t>(std::strlen(text)) + 1, false),
            1);
  return item;
}

AppointmentItem LinksDatabaseTest::AddDentistAppointment() {
  CalendarDayList& day = CalendarRecordSet();
  // AddItem is given no date, so the list has to stand on the day before the item goes in.
  EXPECT_EQ(day.SetDate(2003, 4, 15), 1);
  AppointmentItem appointment = MakeEmptyItem(0);
  appointment.start = {9, 0, 1};
  appointment.end = {10, 0, 1};
  appointment.linkField = -1;
  InitSyncStamp(&appointment.stamp);
  EXPECT_EQ(day.AddItem(&appointment, "Dentist", 8), 1);
  return appointment;
}

PlannerProjectRecord LinksDatabaseTest::AddHarbourFairProject(std::int32_t* position) {
  PlannerProjectRecord project{};
  project.startYear = project.endYear = 2003;
  project.startMonth = project.endMonth = 5;
  project.startDay = 1, project.endDay = 20;
  project.key = 3, project.row = 1, project.linkField = -1;
  EXPECT_EQ(InsertPlannerProject(&project, "Harbour fair", 13, position), 1);
  return project;
}

AddressRecord LinksDatabaseTest::AddContact(const char* name) {
  AddressRecord contact{};
  CopyFixedText(contact.fields[1], name);
  CopyFixedText(contact.fields[13], "Harbour Supplies");
  EXPECT_EQ(InsertAddressIntoGroup(&contact, 2), 1);
  return contact;
}

NoteRecord LinksDatabaseTest::StoredNote(const NoteRecord& note) {
  NoteRecord stored{};
  ReadItemRecord(&stored, note.recordPosition, sizeof stored);
  return stored;
}

std::int32_t LinksDatabaseTest::ContactLinkField(const AddressRecord& contact) {
  AddressRecord stored{};
  // Success is 0 here, unlike the inserts, which report 1.
  EXPECT_EQ(ReadAddressRecord(&stored, contact.recordNumber), 0);
  return stored.linkField;
}

std::vector<LinkRecord> LinksDatabaseTest::LinkRecords() {
  std::vector<LinkRecord> records;
  RecordTable& table = TheLinkTable();
  // A failed select gives an empty vector, which looks the same to the caller as an empty table.
  if (table.SelectIndex(kLinkIndexRecordNumber) != 0) return records;
  LinkRecord link{};
  if (table.First(&link) == 0) {
    do {
      // A failed read ends the walk with the records gathered so far, and the index is still
      // deselected below.
      if (table.ReadCurrent(&link) != 0) break;
      records.push_back(link);
    } while (table.Next() != -1);
  }
  table.DeselectIndex();
  return records;
}
