// A filtered list of references to stored items of the address book, notes, calendar and to-do
// sections, each with a selection mark and a copy of the item's sync stamp. Mail merge takes its
// recipients from the address list; handheld synchronisation shows, reads and re-stamps all four.
// It never adds, moves or deletes items; the only write is a stamp put back into its record.
// User-interface thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "address/address_record.h"
#include "store/records/selection_entries.h"
#include "store/sections/appointment_record.h"
#include "store/sections/note_record.h"
#include "store/sections/todo_record.h"

class SectionSelection {
 public:
  SectionSelection();

  // Replaces every list: loads the kind asked for (kSelectAllKinds: the four, in the order
  // address book, notes, calendar, to-do) with the filter given. Null dates keep today, null
  // texts are empty. An id pair not 0/0 takes only the contact with that sync id. All
  // occurrences (calendar only) keeps holidays. The sum of the queries that ran.
  int Load(int kind, int dateFilter, int groupFilter, int matchMode, const DateRecord* from,
           const DateRecord* to, const char* groupName, const char* fieldName,
           const char* searchText, std::int32_t idLow, std::int32_t idHigh, int allOccurrences,
           int pendingOnly);

  // The number of loaded items of a kind; 0 for a kind outside 1..4 or not loaded.
  int Count(int kind) const;
  // The stamp copy of item i; null for a bad kind or index.
  SyncStamp* GetStamp(int kind, int i);
  // Copies the stamp into item i; with writeBack also into the stored record, after checking
  // that the record at that place still carries the item's id. 1, or 0 for a bad kind or index
  // or a record that cannot be read, is another item's or cannot be written (the copy in the
  // item is changed all the same).
  int SetStamp(int kind, int i, const SyncStamp& stamp, int writeBack);

  // Item i of the notes, calendar or to-do list; null for another kind or a bad index.
  const SelectionItem* GetItem(int kind, int i);
  // The entries themselves (selected and available marks), for mail merge's recipient list.
  std::vector<AddressSelectionItem>& Addresses() { return addresses_; }
  const SelectionFilter& Filter() const { return filter_; }

  // Reads the record of item i (and, when asked, its text and attached note). The text is read
  // only when its stored length lies in 1..63999; otherwise *text stays as it was. A missing
  // note leaves *note empty and *hasNote false. 1, or 0 for a bad index or a failed read.
  int ReadAddress(int i, AddressRecord* record, int wantNote, std::string* note,
                  bool* hasNote = nullptr);
  int ReadAppointment(int i, AppointmentRecord* record, int wantText, std::string* text,
                      int wantNote, std::string* note, bool* hasNote = nullptr);
  int ReadTodo(int i, TodoRecord* record, int wantText, std::string* text, int wantNote,
               std::string* note, bool* hasNote = nullptr);
  int ReadNote(int i, NoteRecord* record, int wantText, std::string* text);

 private:
  std::vector<SelectionItem>* ItemList(int kind);
  bool ValidItem(int kind, int i) const;

  int capacity_;
  SelectionFilter filter_;
  std::vector<AddressSelectionItem> addresses_;
  std::vector<SelectionItem> notes_;
  std::vector<SelectionItem> calendar_;
  std::vector<SelectionItem> todo_;
};
