/*
 * Keeps the result of one search over addresses, notes, calendar and to-do items, and reads or
 * restamps the records found. Load replaces the filter and all four lists; the other methods then
 * address an item by its kind and its index in that kind's list. The lists hold each record's
 * place and sync stamp, and the reading methods go back to the store for the record itself.
 * Because a place can hold a different record by then, a stamp is written back only after the ids
 * have been compared.
 */
#include "exchange/section_selection.h"

#include <cstring>
#include <new>

#include "address/address_records.h"
#include "address/store/address_queries.h"
#include "store/engine/item_access.h"
#include "store/engine/today.h"
#include "store/sections/appointment_day_list.h"
#include "store/sections/appointment_store.h"
#include "store/sections/attached_note_store.h"
#include "store/sections/note_exchange.h"
#include "store/sections/todo_operations.h"

namespace {

// Item texts are read only below this length (with their NUL).
constexpr std::int32_t kLongestReadText = 64000;

void ResetFilter(SelectionFilter* filter) {
  *filter = SelectionFilter{};
  int year = 0, month = 0, day = 0;
  GetToday(&year, &month, &day);
  // Both ends of the range are today, which is what Load keeps for a date its caller passes as
  // null.
  filter->from = filter->to = DateRecord{day, month, year};
}

void CopyText(char (&target)[kSelectionTextSize], const char* text) {
  // Clears the whole field first, so that no bytes of an earlier text remain behind a shorter one.
  // Copying at most size - 1 characters leaves the last byte as the NUL, and a null text gives an
  // empty field.
  std::memset(target, 0, sizeof target);
  if (text) std::strncpy(target, text, sizeof target - 1);
}

// Carries over the dates and the search text. The group, field name and match mode reach only the
// address query, which gets the filter itself.
SelectionQuery QueryOf(const SelectionFilter& filter) {
  SelectionQuery query;
  query.dateFilter = filter.dateFilter;
  query.from = filter.from;
  query.to = filter.to;
  query.searchText.assign(filter.searchText, strnlen(filter.searchText, kSelectionTextSize));
  return query;
}

bool SameId(const SyncStamp& a, const SyncStamp& b) {
  // The id is the two halves together; other parts of a stamp may differ, as they do when a record
  // is restamped.
  return a.recordIdLow == b.recordIdLow && a.recordIdHigh == b.recordIdHigh;
}

// Runs one query into a list allocated for the capacity; a list that cannot be had stays empty.
template <typename Item, typename Run>
int Fill(std::vector<Item>* list, int capacity, Run run) {
  try {
    // Reserving up front lets a shortage of memory show before the query runs. That kind then adds
    // 0 to Load's sum, and the remaining kinds are still searched.
    list->reserve(static_cast<std::size_t>(capacity));
  } catch (const std::bad_alloc&) {
    return 0;
  }
  return run(list);
}

void ReadAttachedNote(const SyncStamp& stamp, std::string* note, bool* hasNote) {
  std::string text;
  bool found =
      GetAttachedNote(static_cast<std::uint32_t>(stamp.recordIdLow), stamp.recordIdHigh, &text);
  // Cuts the note at its first NUL, so that the string's size agrees with its text.
  if (found) text.resize(strnlen(text.c_str(), text.size()));
  // Either pointer may be null. A record without a note empties the caller's string, so a note
  // from an earlier call does not linger.
  if (note) *note = found ? text : std::string();
  if (hasNote) *hasNote = found;
}

void ReadText(std::int32_t position, std::int32_t fixedSize, std::string* text) {
  std::int32_t length = ReadItemTextLength(position);
  // Returns with text untouched, so a caller that reuses a string must clear it first to tell a
  // missing text from an old one.
  if (length <= 0 || length >= kLongestReadText) return;
  // The length counts the NUL: for 6, five characters are asked for and block[5] is set to NUL.
  // The zero fill ends the string earlier if fewer arrive.
  std::vector<char> block(static_cast<std::size_t>(length) + 1, '\0');
  if (ReadItemText(position, fixedSize, block.data(), length - 1) < 0) return;
  block[static_cast<std::size_t>(length) - 1] = '\0';
  text->assign(block.data());
}

// Reads the fixed part of an item, puts the stamp in and writes it back at its place, when the
// record there still carries the item's id.
template <typename Record>
int WriteItemStamp(std::int32_t position, const SyncStamp& old, const SyncStamp& stamp) {
  Record record;
  // The record is read afresh, so that the write below changes the stamp and puts the other fields
  // back as they are now.
  if (ReadItemRecord(&record, position, sizeof record) != static_cast<std::int32_t>(sizeof record))
    return 0;
  // The place may have passed to another record since Load; writing then would put this item's
  // stamp on the wrong one.
  if (!SameId(record.stamp, old)) return 0;
  record.stamp = stamp;
  if (WriteItemRecord(&record, position, sizeof record) != static_cast<std::int32_t>(sizeof record))
    return 0;
  FlushItemFile();
  return 1;
}

template <typename Record>
int ReadItem(const std::vector<SelectionItem>& list, int i, Record* record, int wantText,
             std::string* text, int wantNote, std::string* note, bool* hasNote) {
  if (i < 0 || i >= static_cast<int>(list.size())) return 0;
  std::int32_t position = list[static_cast<std::size_t>(i)].recordPosition;
  if (ReadItemRecord(record, position, sizeof *record) != static_cast<std::int32_t>(sizeof *record))
    return 0;
  // A text or note that cannot be had does not fail the call: 1 says that the fixed record was
  // read.
  if (wantText == 1 && text) ReadText(position, sizeof *record, text);
  if (wantNote == 1) ReadAttachedNote(record->stamp, note, hasNote);
  return 1;
}

}  // namespace

SectionSelection::SectionSelection() : capacity_(kSelectionCapacity) {
  ResetFilter(&filter_);
}

int SectionSelection::Load(int kind, int dateFilter, int groupFilter, int matchMode,
                           const DateRecord* from, const DateRecord* to, const char* groupName,
                           const char* fieldName, const char* searchText, std::int32_t idLow,
                           std::int32_t idHigh, int allOccurrences, int pendingOnly) {
  // Swapping with an empty vector gives the memory back, which clear() would not, before Fill
  // reserves the full capacity again. Pointers from GetItem and GetStamp are invalid from here on.
  for (auto* list : {&notes_, &calendar_, &todo_}) std::vector<SelectionItem>().swap(*list);
  std::vector<AddressSelectionItem>().swap(addresses_);
  // Must precede the assignments below, or a null date would keep the value of the previous
  // search.
  ResetFilter(&filter_);
  filter_.dateFilter = dateFilter;
  if (from) filter_.from = *from;
  if (to) filter_.to = *to;
  filter_.groupFilter = groupFilter;
  filter_.matchMode = matchMode;
  CopyText(filter_.groupName, groupName);
  CopyText(filter_.fieldName, fieldName);
  CopyText(filter_.searchText, searchText);

  auto wanted = [kind](int k) { return kind == kSelectAllKinds || kind == k; };
  int capacity = capacity_;
  const SelectionFilter& filter = filter_;
  // Sums the answers of the queries that ran, so after a search of all kinds it does not tell
  // which of them contributed.
  int result = 0;
  if (wanted(kSelectAddresses))
    result += Fill(&addresses_, capacity, [&](std::vector<AddressSelectionItem>* list) {
      list->clear();
      return QueryAddresses(filter, list, capacity, idLow, idHigh, pendingOnly);
    });
  if (wanted(kSelectNotes))
    result += Fill(&notes_, capacity, [&](std::vector<SelectionItem>* list) {
      SelectionQuery query = QueryOf(filter);
      // Lends the reserved buffer to the query, and the second swap brings it back filled; without
      // that one the items would be destroyed with the query. The other two item searches do the
      // same.
      query.items.swap(*list);
      int ran = QueryNotes(&query, capacity, pendingOnly);
      query.items.swap(*list);
      return ran;
    });
  if (wanted(kSelectCalendar))
    result += Fill(&calendar_, capacity, [&](std::vector<SelectionItem>* list) {
      SelectionQuery query = QueryOf(filter);
      query.items.swap(*list);
      int ran =
          CalendarStore::SearchText(CalendarRecordSet(), &query, capacity, allOccurrences == 1,
                                    pendingOnly == 1 ? CalendarStore::kSelectPendingOnly : 0);
      query.items.swap(*list);
      return ran;
    });
  if (wanted(kSelectTodo))
    result += Fill(&todo_, capacity, [&](std::vector<SelectionItem>* list) {
      SelectionQuery query = QueryOf(filter);
      query.items.swap(*list);
      int ran = QueryTodoItems(&query, capacity, pendingOnly);
      query.items.swap(*list);
      return ran;
    });
  return result;
}

std::vector<SelectionItem>* SectionSelection::ItemList(int kind) {
  switch (kind) {
    case kSelectNotes:
      return &notes_;
    case kSelectCalendar:
      return &calendar_;
    case kSelectTodo:
      return &todo_;
    // Addresses end up here too: their items are of another type and have a list of their own.
    default:
      return nullptr;
  }
}

int SectionSelection::Count(int kind) const {
  switch (kind) {
    case kSelectAddresses:
      return static_cast<int>(addresses_.size());
    case kSelectNotes:
      return static_cast<int>(notes_.size());
    case kSelectCalendar:
      return static_cast<int>(calendar_.size());
    case kSelectTodo:
      return static_cast<int>(todo_.size());
    default:
      return 0;
  }
}

bool SectionSelection::ValidItem(int kind, int i) const {
  // An unknown kind counts 0 items, so no index is valid for it. GetStamp and SetStamp rely on
  // this when they use ItemList's answer without a null test.
  return i >= 0 && i < Count(kind);
}

const SelectionItem* SectionSelection::GetItem(int kind, int i) {
  std::vector<SelectionItem>* list = ItemList(kind);
  if (!list || !ValidItem(kind, i)) return nullptr;
  return &(*list)[static_cast<std::size_t>(i)];
}

SyncStamp* SectionSelection::GetStamp(int kind, int i) {
  if (!ValidItem(kind, i)) return nullptr;
  // The pointer leads into the list itself, so a change through it alters the selection but not
  // the stored record.
  if (kind == kSelectAddresses) return &addresses_[static_cast<std::size_t>(i)].stamp;
  return &(*ItemList(kind))[static_cast<std::size_t>(i)].stamp;
}

int SectionSelection::SetStamp(int kind, int i, const SyncStamp& stamp, int writeBack) {
  SyncStamp* copy = GetStamp(kind, i);
  if (!copy) return 0;
  // Kept before the overwrite, because the stored record still carries the old id and is compared
  // with it. The list takes the new stamp first and keeps it even when the write-back answers 0.
  SyncStamp old = *copy;
  *copy = stamp;
  if (writeBack != 1) return 1;
  if (kind == kSelectAddresses) {
    AddressRecord record;
    std::int32_t number = addresses_[static_cast<std::size_t>(i)].recordNumber;
    // The address calls answer 0 for success, while the item calls answer the number of bytes.
    if (ReadAddressRecord(&record, number) != 0 || !SameId(record.stamp, old)) return 0;
    record.stamp = stamp;
    if (WriteAddressRecord(record) != 0) return 0;
    FlushAddressTable();
    return 1;
  }
  std::int32_t position = (*ItemList(kind))[static_cast<std::size_t>(i)].recordPosition;
  // The record type must fit the kind, since its size decides how many bytes are read and written
  // back. Only to-do items reach the default: addresses returned above, and GetStamp has refused
  // unknown kinds.
  switch (kind) {
    case kSelectNotes:
      return WriteItemStamp<NoteRecord>(position, old, stamp);
    case kSelectCalendar:
      return WriteItemStamp<AppointmentRecord>(position, old, stamp);
    default:
      return WriteItemStamp<TodoRecord>(position, old, stamp);
  }
}

int SectionSelection::ReadAddress(int i, AddressRecord* record, int wantNote, std::string* note,
                                  bool* hasNote) {
  if (!ValidItem(kSelectAddresses, i)) return 0;
  if (ReadAddressRecord(record, addresses_[static_cast<std::size_t>(i)].recordNumber) != 0)
    return 0;
  if (wantNote == 1) ReadAttachedNote(record->stamp, note, hasNote);
  return 1;
}

int SectionSelection::ReadAppointment(int i, AppointmentRecord* record, int wantText,
                                      std::string* text, int wantNote, std::string* note,
                                      bool* hasNote) {
  return ReadItem(calendar_, i, record, wantText, text, wantNote, note, hasNote);
}

int SectionSelection::ReadTodo(int i, TodoRecord* record, int wantText, std::string* text,
                               int wantNote, std::string* note, bool* hasNote) {
  return ReadItem(todo_, i, record, wantText, text, wantNote, note, hasNote);
}

int SectionSelection::ReadNote(int i, NoteRecord* record, int wantText, std::string* text) {
  // Asks for no attached note, so the null pointers are not used.
  return ReadItem(notes_, i, record, wantText, text, 0, nullptr, nullptr);
}
