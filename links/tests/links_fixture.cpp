#include "links/tests/links_fixture.h"

#include <cstring>
#include <vector>

#include "address/address_records.h"
#include "store/engine/fixed_text.h"
#include "store/engine/item_access.h"
#include "store/sections/note_global.h"
#include "store/sections/todo_global.h"

NoteRecord LinksDatabaseTest::AddNote(const char* title, const char* text) {
  NoteRecord note{};
  CopyFixedText(note.title, title);
  note.linkField = -1;
  note.day = 14;
  note.month = 4;
  note.year = 2003;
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
  EXPECT_EQ(ReadAddressRecord(&stored, contact.recordNumber), 0);
  return stored.linkField;
}

std::vector<LinkRecord> LinksDatabaseTest::LinkRecords() {
  std::vector<LinkRecord> records;
  RecordTable& table = TheLinkTable();
  if (table.SelectIndex(kLinkIndexRecordNumber) != 0) return records;
  LinkRecord link{};
  if (table.First(&link) == 0) {
    do {
      if (table.ReadCurrent(&link) != 0) break;
      records.push_back(link);
    } while (table.Next() != -1);
  }
  table.DeselectIndex();
  return records;
}
