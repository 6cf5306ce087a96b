// The shared database fixture with helpers that store the linkable items the link and bin
// tests work on.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "address/address_record.h"
#include "links/link_table.h"
#include "store/sections/appointment_day_list.h"
#include "store/sections/note_record.h"
#include "store/sections/planner_store.h"
#include "store/sections/tests/database_fixture.h"
#include "store/sections/todo_record.h"

class LinksDatabaseTest : public DatabaseTest {
 protected:
  explicit LinksDatabaseTest(const std::string& name) : DatabaseTest(name) {}

  // A new note in folder 0 (its id and position in the record).
  NoteRecord AddNote(const char* title, const char* text);
  TodoItem AddTodo(const char* text, int priority, int percent);
  // The appointment "Dentist", 9 to 10 am on 15 April 2003 (the day the calendar's list is
  // left on).
  AppointmentItem AddDentistAppointment();
  // The planner project "Harbour fair", 1 to 20 May 2003; its record position in *position.
  PlannerProjectRecord AddHarbourFairProject(std::int32_t* position);
  // A new contact of group 2 ("Business") named name.
  AddressRecord AddContact(const char* name);
  // The stored fixed part at the item's position.
  NoteRecord StoredNote(const NoteRecord& note);
  std::int32_t ContactLinkField(const AddressRecord& contact);
  // The records of the link table in record-number order.
  std::vector<LinkRecord> LinkRecords();
};

inline LinkEnd EndOf(const NoteRecord& note) {
  return {note.id, 130, note.recordPosition};
}
