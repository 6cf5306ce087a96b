/*
 * Keeps the to-do items as records of one chain in the item file and a filtered, sorted copy of
 * them in a memory block. Opening reads the filter from the user settings; ReloadTodoList then
 * finds the chain's head, lets LoadChain copy the records that pass the filter, and sorts them.
 * Inserts, deletes and replacements change the chain, and the block follows at the next reload.
 * count_ bounds the valid slots, and the block is locked around each access to it.
 */
#include "store/sections/todo_store.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "store/engine/dates.h"
#include "store/engine/fixed_text.h"
#include "store/engine/item_access.h"
#include "store/engine/item_file.h"
#include "store/engine/section_codes.h"
#include "store/engine/store_changes.h"
#include "store/engine/today.h"
#include "store/engine/todo_filter_settings.h"
#include "store/engine/unique_ids.h"
#include "store/sections/todo_hooks.h"

namespace {

// Every to-do item hangs in the chain of 1 January 2002.
const int kTodoDayIndex = GetDayIndex(2002, 1, 1);

// The starting date of 1 January 2003 stands if GetToday leaves the fields as they are.
DateRecord Today() {
  DateRecord today{1, 1, 2003};
  GetToday(&today.year, &today.month, &today.day);
  return today;
}

}  // namespace

TodoStore::~TodoStore() {
  FreeBuffer();
}

int TodoStore::Compare(const void* storedKey, const void* otherKey) {
  return CompareIdsHighestFirst(storedKey, otherKey);
}

int TodoStore::OpenTodoStore(bool saveMonth, bool reload, int capacity) {
  capacity_ = std::clamp(capacity, 0, kTodoStoreCapacity);
  count_ = 0;
  // The old block must go here: a reload allocates just when there is none, so a kept block would
  // still have the size of the previous capacity.
  FreeBuffer();
  open_ = true;
  RecordSetInit(ItemFileHandle(), kTodoKeySize, kTodoFixedSize);

  filter_.kind = ReadTodoDefaultFilter();
  ReadTodoFilter(&filter_.month, &filter_.year, filter_.category, &filter_.status,
                 &filter_.priority);
  if (ReadTodoCustomFilter(&filter_.custom) != 1) ResetTodoOptions();
  DateRecord today = Today();
  // Replaces the month and year just read from the settings. The filter kind stays as read, so a
  // month filter opens on the current month.
  filter_.month = today.month;
  filter_.year = today.year;
  if (saveMonth) WriteTodoFilter(&filter_.month, &filter_.year, nullptr, nullptr, nullptr);
  if (reload) ReloadTodoList();
  return 1;
}

void TodoStore::CloseTodoStore() {
  open_ = false;
  FreeBuffer();
  count_ = 0;
}

void TodoStore::ClearSlots(TodoItem* items, int count) {
  const TodoItem empty = MakeEmptyTodoItem();
  // The limit matters for a full store: with 10000 items loaded, the reload asks for 10001 slots
  // and 10000 are cleared.
  std::fill(items, items + std::min(count, capacity_), empty);
}

bool TodoStore::ReadHead(DayIndexEntry* entry) const {
  return TheDayIndexTable().GetEntry(entry, kTodoDayIndex) == 1;
}

namespace {

// The day of the chain says nothing about when an item takes place, so the change carries the
// item's own start and end days.
void AnnounceTodo(const TodoItem& item) {
  AnnounceStoreChange(StoreChange{kSectionTodo, item.recordPosition,
                                  GetDayIndex(item.startYear, item.startMonth, item.startDay),
                                  GetDayIndex(item.endYear, item.endMonth, item.endDay)});
}

}  // namespace

void TodoStore::Announce() const {
  // Calling an empty std::function throws, so a store without a listener skips the call.
  if (reloadListener_) reloadListener_();
}

int TodoStore::InsertTodoRecord(TodoItem* item, const char* text, std::int32_t textLength,
                                bool reload) {
  // A length of 0 is accepted with a null text; a positive length needs one.
  if (textLength < 0 || (textLength > 0 && !text)) return -1;
  std::int32_t id = AllocateUniqueId();
  if (id == kNoUniqueId) return -1;
  // The id has to be in the item before PackTodoItem, since the packed record is what goes into
  // the chain.
  item->id = id;
  TodoRecord record;
  PackTodoItem(*item, &record);
  {
    TodoBusyScope busy;
    if (InsertIntoDaySlot(kTodoDayIndex, DayField::Todo, &record, text, textLength,
                          kChainAllowEqual) != 1) {
      ReleaseUniqueId(id);
      return -1;
    }
    // Taken before the reload, whose walk along the chain makes other records the current one.
    item->recordPosition = CurrentRecordOffset();
    Flush();
    if (reload) ReloadTodoList();
  }
  AnnounceTodo(*item);
  return 1;
}

int TodoStore::DeleteTodoRecord(const TodoItem& item, bool reload) {
  TodoBusyScope busy;
  std::int32_t key = item.id;
  if (RemoveFromDaySlot(kTodoDayIndex, DayField::Todo, &key) != 1) return -1;
  // The id is given back after the record has gone; released earlier, it could be handed to a new
  // item while the old record still holds it.
  ReleaseUniqueId(item.id);
  Flush();
  if (reload) ReloadTodoList();
  AnnounceTodo(item);
  return 1;
}

// Works in the order read old, remove old, insert new, and on failure insert old again. Failures
// up to and including the removal return with *restoredPosition still at the old position. The
// loaded list is not refreshed here, so the caller has to reload it.
int TodoStore::ReplaceTodoRecord(const TodoItem& old, TodoItem* item, const char* text,
                                 std::int32_t textLength, std::int32_t* restoredPosition) {
  *restoredPosition = old.recordPosition;
  if (textLength < 0 || (textLength > 0 && !text)) return -1;
  // The old item is kept aside whole, so that a failed store can put it back.
  TodoRecord oldRecord;
  std::int32_t oldLength = ReadItemTextLength(old.recordPosition);
  // The id check catches a stale position: if another record now lies there, nothing has been
  // removed yet and the call can still fail without a change.
  if (ReadItemRecord(&oldRecord, old.recordPosition, sizeof oldRecord) != sizeof oldRecord ||
      oldRecord.id != old.id || oldLength < 0)
    return -1;
  std::vector<char> oldText(static_cast<std::size_t>(oldLength) + 1);
  if (ReadItemText(old.recordPosition, kTodoFixedSize, oldText.data(), oldLength) != oldLength)
    return -1;
  TodoBusyScope busy;
  std::int32_t key = old.id;
  if (RemoveFromDaySlot(kTodoDayIndex, DayField::Todo, &key) != 1) return -1;
  item->id = old.id;
  TodoRecord record;
  PackTodoItem(*item, &record);
  if (InsertIntoDaySlot(kTodoDayIndex, DayField::Todo, &record, text, textLength,
                        kChainAllowEqual) == 1) {
    item->recordPosition = CurrentRecordOffset();
    Flush();
    // Both spans are announced because an edit can move the item: from 3 March to 10 March, the
    // first day loses it and the second gains it.
    AnnounceTodo(old);
    AnnounceTodo(*item);
    return 1;
  }
  *restoredPosition = InsertIntoDaySlot(kTodoDayIndex, DayField::Todo, &oldRecord, oldText.data(),
                                        oldLength, kChainAllowEqual) == 1
                          ? CurrentRecordOffset()
                          : -1;
  Flush();
  AnnounceTodo(old);  // it may lie elsewhere now, or be gone
  return -1;
}

// Appends at count_, which the caller has set to 0, and stops at the chain's end or at the
// capacity. The first pass reads records without text, so items the filter rejects cost no text
// read unless the filter asks for it.
int TodoStore::LoadChain(std::int32_t head, TodoItem* items) {
  DateRecord today = Today();
  // Handed to the filter so that it can fetch the full text on demand. It reads whichever record
  // is current, so it is valid just while the walk stands on the record being tested.
  TodoTextSource wholeText = [this](std::string* text) {
    std::int32_t length = ReadCurrentTextLength();
    if (length <= 0) return 0;
    text->assign(static_cast<std::size_t>(length), '\0');
    if (ReadCurrentText(text->data(), length) < 0) return 0;
    text->resize(strnlen(text->data(), text->size()));
    return 1;
  };
  TodoRecord record;
  char text[kTodoItemTextSize];
  TodoBusyScope busy;
  for (int r = ReadFirst(head, &record, nullptr, kReadNoText); r == 1 && count_ < capacity_;
       r = ReadNext(&record, nullptr, kReadNoText)) {
    if (!PassesTodoFilter(filter_, record, today, wholeText)) continue;
    TodoItem& item = items[count_++];
    item.recordPosition = CurrentRecordOffset();
    ChainRecordHeader header;
    // The second read fetches the start of the text for the list. If it fails, the item is still
    // listed, with an empty text.
    if (ReadRecord(item.recordPosition, &header, nullptr, text, sizeof text) != 1)
      std::memset(text, 0, sizeof text);
    text[sizeof text - 1] = '\0';
    UnpackTodoItem(record, &item, text);
  }
  return count_;
}

int TodoStore::ReloadTodoList() {
  // The block is taken by the first reload, not by the open: even its first page costs a fault
  // of fresh memory, and the global store is first loaded when its list is shown or changed. Only
  // the slots up to the one after the last item are cleared, at every reload: the block holds 10000
  // items, and its pages take memory only once items reach them.
  if (open_ && !items_.IsAllocated())
    items_.Allocate(sizeof(TodoItem) * static_cast<std::size_t>(std::max(capacity_, 1)));
  auto* items = static_cast<TodoItem*>(LockBuffer());
  // The old count is kept so that the clearing below covers the previous items and their end
  // marker. count_ is 0 before the first announcement, so the listener finds an empty list.
  const int loaded = count_;
  count_ = 0;
  if (!items) return 0;
  ClearSlots(items, loaded + 1);
  Announce();
  DayIndexEntry entry;
  if (!ReadHead(&entry)) {
    UnlockBuffer();
    return 0;
  }
  // An empty chain is a success: the list stays empty and the answer is 1.
  if (entry.todoHead != kNoChain) {
    LoadChain(entry.todoHead, items);
    if (count_ > 1) {
      TodoBusyScope busy;
      SortTodoItems(filter_, items, count_);
    }
    // With 3 items loaded, slot 3 becomes the empty end marker. A full block has no slot left for
    // it, and count_ alone gives the end.
    if (count_ < capacity_) items[count_] = MakeEmptyTodoItem();  // marks the end
  }
  UnlockBuffer();
  Announce();
  return 1;
}

std::int32_t TodoStore::ReadTodoTextLength(const TodoItem& item) {
  return ReadItemTextLength(item.recordPosition);
}

std::int32_t TodoStore::ReadTodoText(const TodoItem& item, char* buffer, std::int32_t count) {
  // ReadItemText ends the bytes with a NUL one past them; the caller's buffer holds count.
  std::vector<char> bytes(static_cast<std::size_t>(count > 0 ? count : 0) + 1);
  // A short read counts as a failure, and the caller's buffer is then left untouched.
  if (ReadItemText(item.recordPosition, kTodoFixedSize, bytes.data(), count) != count) return -1;
  std::memcpy(buffer, bytes.data(), static_cast<std::size_t>(count));
  return count;
}

std::int32_t TodoStore::ReadCurrentTextLength() {
  TodoItem current;
  // Only the position is set, since that is the one field the text reads use.
  current.recordPosition = CurrentRecordOffset();
  return ReadTodoTextLength(current);
}

std::int32_t TodoStore::ReadCurrentText(char* buffer, std::int32_t count) {
  TodoItem current;
  current.recordPosition = CurrentRecordOffset();
  return ReadTodoText(current, buffer, count);
}

void TodoStore::SaveFilter(bool save) {
  // The day filter returns before anything is written, so the saved kind stays the last one chosen
  // with saving on.
  if (!save || filter_.kind == kTodoFilterDay) return;
  WriteTodoDefaultFilter(filter_.kind);
  if (filter_.kind == kTodoFilterCustom) {
    WriteTodoCustomFilter(filter_.custom);
    return;
  }
  WriteTodoFilter(&filter_.month, &filter_.year, filter_.category, &filter_.status,
                  &filter_.priority);
}

void TodoStore::SetTodoFilterMonth(int month, int year, bool save) {
  filter_.kind = kTodoFilterMonth;
  filter_.month = month;
  filter_.year = year;
  SaveFilter(save);
}

void TodoStore::SetTodoFilterLetter(const char* category, bool save) {
  filter_.kind = kTodoFilterLetter;
  CopyFixedText(filter_.category, category ? category : "");
  SaveFilter(save);
}

void TodoStore::SetTodoFilterState(std::uint8_t status, bool save) {
  filter_.kind = kTodoFilterStatus;
  filter_.status = status;
  SaveFilter(save);
}

void TodoStore::SetTodoFilterPriority(std::uint8_t priority, bool save) {
  filter_.kind = kTodoFilterPriority;
  filter_.priority = priority;
  SaveFilter(save);
}

void TodoStore::SetTodoFilterAll(bool save) {
  filter_.kind = kTodoFilterAll;
  SaveFilter(save);
}

void TodoStore::SetTodoFilterDay(int day, int month, int year) {
  filter_.kind = kTodoFilterDay;
  // The day filter has its own month and year fields, so the month filter's values survive it.
  filter_.day = day;
  filter_.dayMonth = month;
  filter_.dayYear = year;
}

void TodoStore::SetTodoFilterCustom(bool save) {
  filter_.kind = kTodoFilterCustom;
  SaveFilter(save);
}

void TodoStore::ResetTodoOptions() {
  filter_.custom = MakeDefaultTodoCustomFilter(Today());
}

int TodoStore::GetTodoItemAt(TodoItem* item, int index) {
  // Callers can loop from 0 until the answer is 0; the end marker at count_ is never handed out.
  if (index < 0 || index >= count_) return 0;
  auto* items = static_cast<TodoItem*>(LockBuffer());
  if (!items) return 0;
  *item = items[index];
  UnlockBuffer();
  return 1;
}

// Changes the loaded copy and not the item file, so the next reload replaces it with what is
// stored.
int TodoStore::PutTodoItemAt(const TodoItem& item, int index) {
  if (index < 0 || index >= count_) return 0;
  auto* items = static_cast<TodoItem*>(LockBuffer());
  if (!items) return 0;
  items[index] = item;
  UnlockBuffer();
  return 1;
}
