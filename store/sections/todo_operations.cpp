/*
 * Carries out to-do work for other sections by two routes. Publishing and day marks read the items
 * already loaded in the store they are given. Queries and synchronisation lookups walk the stored
 * chain through a store of their own, and synchronised inserts, replacements and deletions then go
 * through the global store. Links and attached notes are touched after the store has answered, so
 * a refused change leaves them with the old item. Clearing completed items loads a separate,
 * filtered store.
 */
#include "store/sections/todo_operations.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "store/engine/dates.h"
#include "store/engine/fixed_text.h"
#include "store/engine/item_access.h"
#include "store/engine/item_file.h"
#include "store/engine/section_codes.h"
#include "store/engine/store_changes.h"
#include "store/engine/sync_stamp.h"
#include "store/engine/today.h"
#include "store/sections/attached_note_store.h"
#include "store/sections/item_link_hooks.h"
#include "store/sections/todo_exchange.h"
#include "store/sections/todo_global.h"
#include "store/sections/todo_hooks.h"
#include "store/sections/todo_text.h"

namespace {

// A text search looks at no more than this many leading characters of an item.
constexpr std::size_t kQueryTextChars = 1023;

// Walks the stored to-do chain (at most 10000 records), fixed parts only; the visitor answers
// false to stop.
template <typename Visit>
void WalkTodoChain(Visit visit) {
  DayIndexEntry entry;
  if (TheDayIndexTable().GetEntry(&entry, GetDayIndex(2002, 1, 1)) != 1) return;
  // A separate store does the walking, so the list loaded in the global store is left alone.
  TodoStore walker;
  walker.RecordSetInit(ItemFileHandle(), kTodoKeySize, kTodoFixedSize);
  TodoRecord record;
  int walked = 0;
  for (int r = walker.ReadFirst(entry.todoHead, &record, nullptr, kReadNoText);
       r == 1 && walked < kTodoStoreCapacity; r = walker.ReadNext(&record, nullptr, kReadNoText)) {
    // Counting before the visit bounds the walk even if damaged links made the chain circular.
    ++walked;
    if (!visit(walker, record)) return;
  }
}

std::uint32_t IdLow(const SyncStamp& stamp) {
  return static_cast<std::uint32_t>(stamp.recordIdLow);
}

// False means the length or the text could not be read; an item with empty text succeeds with an
// empty string.
bool ReadWholeText(std::int32_t position, std::string* text) {
  std::int32_t length = ReadItemTextLength(position);
  if (length < 0) return false;
  std::string buffer(static_cast<std::size_t>(length) + 1, '\0');
  if (length > 0 && ReadItemText(position, kTodoFixedSize, buffer.data(), length) != length)
    return false;
  // Assigning from the C string stops at the first NUL, so the stored terminator does not count as
  // text.
  text->assign(buffer.c_str());
  return true;
}

// The item's text stays blank, so callers pass the real text to the store separately. A position
// of -1 marks an item not stored yet.
TodoItem ItemOf(const TodoRecord& record, std::int32_t position) {
  TodoItem item = MakeEmptyTodoItem();
  UnpackTodoItem(record, &item, "");
  item.recordPosition = position;
  return item;
}

// Replaces the stored item (at its position) by the record; see UpdateTodoFromSync.
int Replace(const TodoRecord& stored, std::int32_t position, const TodoRecord& record,
            const char* text, const char* noteText) {
  std::string body = text ? text : "";
  TodoItem old = ItemOf(stored, position);
  TodoItem item = ItemOf(record, -1);
  // Starts as the old position; after a failed replacement it tells where the old item now lies,
  // negative if nowhere.
  std::int32_t restored = position;
  int result = TheTodoStore().ReplaceTodoRecord(
      old, &item, body.c_str(), static_cast<std::int32_t>(body.size()) + 1, &restored);
  if (result != 1) {
    // The old item survived but at another place, so its links must follow it there.
    if (stored.linkField != -1 && restored >= 0 && restored != position)
      MoveItemLinks(kSectionTodo, stored.id, restored);
    return 0;
  }
  if (item.linkField != -1 && item.recordPosition != position)
    MoveItemLinks(kSectionTodo, item.id, item.recordPosition);
  // Reached only after a successful replacement, so a failure keeps the old note. The note is
  // filed under the incoming record's id, not the replaced one's.
  SetAttachedNoteText(kSectionTodo, IdLow(record.stamp), record.stamp.recordIdHigh, noteText);
  return 1;
}

// Rewrites only the fixed part at its present position, so text, links and chain order stay as
// they are. A null handheld id leaves the stored one unchanged.
int FixTodoStamp(std::int32_t idLow, std::int32_t idHigh, const std::int32_t* handheldId) {
  TodoRecord record;
  std::int32_t position;
  if (FindTodoForSync(-1, idLow, idHigh, &record, &position) != 1) return 0;
  if (handheldId) record.stamp.handheldId = *handheldId;
  SetSyncStampState(&record.stamp, kStampSynchronised);
  return WriteItemRecord(&record, position, kTodoFixedSize) == kTodoFixedSize ? 1 : 0;
}

// Replaces all three parts together when the date has no day index, so a bad day never mixes with
// a good month or year. False tells that the fallback was taken.
bool ValidOr(int* day, int* month, int* year, const DateRecord& fallback) {
  if (GetDayIndex(*year, *month, *day) >= 0) return true;
  *day = fallback.day, *month = fallback.month, *year = fallback.year;
  return false;
}

}  // namespace

int PublishTodoPages(TodoStore& store, const ExchangeOptions& options, TodoWebPageWriter& writer) {
  int year = options.fromYear, month = options.fromMonth, day = options.fromDay;
  int last = GetDayIndex(options.toYear, options.toMonth, options.toDay);
  // A range from 30 January to 1 February gives pages 0, 1 and 2, the third flagged as last. A
  // start without a day index, or one after the end, gives no page and still answers 1.
  for (int n = 0, index = GetDayIndex(year, month, day); index >= 0 && index <= last; ++n) {
    int page = writer.CreatePage(options, n);
    if (page == -1) return -1;
    writer.WriteHeader(page, options, year, month, day, n, index == last);
    TodoItem item;
    for (int i = 0; store.GetTodoItemAt(&item, i) == 1; ++i) {
      // The same index at both ends makes a window of one day.
      if (!TodoOverlaps(item, index, index)) continue;
      std::string text;
      ReadListedTodoText(item, &text);
      TodoRecord record;
      PackTodoItem(item, &record);
      writer.WriteEntry(page, options, record, text.c_str(),
                        static_cast<std::int32_t>(text.size()) + 1);
    }
    writer.WriteFooter(page);
    writer.ClosePage(page);
    if (index == last) break;
    index = NextDay(&year, &month, &day);
  }
  return 1;
}

int MarkTodoDays(TodoStore& store, int year, PlannerDayMark marks[kPlannerYearRows]) {
  int first = GetDayIndex(year, 1, 1);
  if (first < 0) return 0;
  int last = GetDayIndex(year, 12, 31);
  TodoItem item;
  for (int i = 0; store.GetTodoItemAt(&item, i) == 1; ++i) {
    int start = GetDayIndex(item.startYear, item.startMonth, item.startDay);
    int end = GetDayIndex(item.endYear, item.endMonth, item.endDay);
    if (start < 0 || end < 0) continue;
    // Clipping to the year keeps the row number in range: an item from 20 December 2002 to 3
    // January 2003 sets rows 0 to 2 of 2003. Flags are only set, so the caller must supply cleared
    // rows.
    for (int d = std::max(start, first); d <= std::min(end, last); ++d) marks[d - first].todo = 1;
  }
  return 0;
}

// The cheap tests on the fixed part come first, so text is read from the file only for records
// that passed them. Both sides of the search are lowered, which makes it ignore ASCII case.
int QueryTodoItems(SelectionQuery* selection, int capacity, int pendingOnly) {
  selection->items.clear();
  std::string search = selection->searchText;
  LowerAscii(&search);
  int from = GetDateDayIndex(selection->from);
  int to = GetDateDayIndex(selection->to);
  WalkTodoChain([&](TodoStore& walker, const TodoRecord& record) {
    if (static_cast<int>(selection->items.size()) >= capacity) return false;
    if (pendingOnly == 1 && !IsStampPendingSync(record.stamp)) return true;
    int end = GetDayIndex(record.endYear, record.endMonth, record.endDay);
    // Only the end date counts: an item from 1 to 20 March is left out of a range from 1 to 10
    // March.
    if (selection->dateFilter != 0 && (end < from || end > to)) return true;
    if (!search.empty()) {
      std::string text;
      // An item whose text cannot be read is left out rather than treated as a match.
      if (!ReadWholeText(walker.CurrentRecordOffset(), &text)) return true;
      text.resize(std::min(text.size(), kQueryTextChars));
      LowerAscii(&text);
      if (text.find(search) == std::string::npos) return true;
    }
    selection->items.push_back(SelectionItem{1, walker.CurrentRecordOffset(), record.stamp});
    return true;
  });
  return 1;
}

// Takes the first match in chain order and stops there. Either output may be null, and both stay
// untouched when nothing is found.
int FindTodoForSync(std::int32_t handheldId, std::int32_t idLow, std::int32_t idHigh,
                    TodoRecord* record, std::int32_t* position) {
  bool byHandheld = idLow == -1 && idHigh == -1;
  if (byHandheld && handheldId == -1) return 0;
  bool found = false;
  WalkTodoChain([&](TodoStore& walker, const TodoRecord& stored) {
    found = byHandheld ? stored.stamp.handheldId == handheldId
                       : stored.stamp.recordIdLow == idLow && stored.stamp.recordIdHigh == idHigh;
    if (found) {
      if (record) *record = stored;
      if (position) *position = walker.CurrentRecordOffset();
    }
    return !found;
  });
  return found ? 1 : 0;
}

int AddTodoFromSync(const TodoRecord& record, const char* text, const char* noteText,
                    std::int32_t handheldId) {
  // An id of 0 means no handheld id, so it is not checked for duplicates. The parameter serves
  // this check only; the stored id is the one in the record's stamp.
  if (handheldId != 0 && FindTodoForSync(handheldId, -1, -1, nullptr, nullptr) == 1) return 0;
  TodoItem item = ItemOf(record, -1);
  item.linkField = -1;
  std::string body = text ? text : "";
  if (TheTodoStore().InsertTodoRecord(&item, body.c_str(),
                                      static_cast<std::int32_t>(body.size()) + 1, false) != 1)
    return 0;
  if (noteText)
    AddAttachedNote(kSectionTodo, IdLow(record.stamp), record.stamp.recordIdHigh, noteText);
  return 1;
}

int UpdateTodoFromSync(const TodoRecord& record, const char* text, const char* noteText,
                       std::int32_t handheldId) {
  TodoRecord stored;
  std::int32_t position;
  if (FindTodoForSync(handheldId, -1, -1, &stored, &position) != 1) return 0;
  return Replace(stored, position, record, text, noteText);
}

int UpdateTodoBySyncId(std::int32_t idLow, std::int32_t idHigh, const TodoRecord& record,
                       const char* text, const char* noteText) {
  TodoRecord stored;
  std::int32_t position;
  if (FindTodoForSync(-1, idLow, idHigh, &stored, &position) != 1) return 0;
  // The caller's record is constant, so the stamp is changed in a copy: no handheld id,
  // synchronised and archived, whatever the caller had there.
  TodoRecord data = record;
  data.stamp.handheldId = 0;
  data.stamp.state = kSyncSynchronised;
  data.stamp.archived = 1;
  return Replace(stored, position, data, text, noteText);
}

// The record is copied out before the deletion because its ids are still needed afterwards to find
// the links and the note.
int DeleteTodoFromSync(std::int32_t handheldId) {
  TodoRecord stored;
  std::int32_t position;
  if (FindTodoForSync(handheldId, -1, -1, &stored, &position) != 1) return 0;
  if (TheTodoStore().DeleteTodoRecord(ItemOf(stored, position), false) != 1) return 0;
  if (stored.linkField != -1) RemoveItemLinks(kSectionTodo, stored.id, position);
  DeleteAttachedNote(IdLow(stored.stamp), stored.stamp.recordIdHigh);
  return 1;
}

int SetTodoHandheldId(std::int32_t idLow, std::int32_t idHigh, std::int32_t handheldId) {
  return FixTodoStamp(idLow, idHigh, &handheldId);
}

int MarkTodoSynced(std::int32_t idLow, std::int32_t idHigh) {
  return FixTodoStamp(idLow, idHigh, nullptr);
}

int ImportMailClientTask(const MailTaskRecord& task) {
  TodoRecord record;
  // Clearing everything leaves the category empty, so an imported task is uncategorized.
  std::memset(&record, 0, sizeof record);
  // The stamp must exist before storing, since the attached note is filed under its record id.
  InitSyncStamp(&record.stamp);
  record.linkField = -1;
  DateRecord today{1, 1, 2003};
  GetToday(&today.year, &today.month, &today.day);
  int startDay = task.startDay, startMonth = task.startMonth, startYear = task.startYear;
  int endDay = task.dueDay, endMonth = task.dueMonth, endYear = task.dueYear;
  ValidOr(&startDay, &startMonth, &startYear, today);
  ValidOr(&endDay, &endMonth, &endYear, today);
  // A start after the due date is pulled back to it: start 10 May and due 3 May become 3 May for
  // both.
  if (GetDayIndex(endYear, endMonth, endDay) < GetDayIndex(startYear, startMonth, startDay))
    startDay = endDay, startMonth = endMonth, startYear = endYear;
  record.startDay = startDay, record.startMonth = startMonth, record.startYear = startYear;
  record.endDay = endDay, record.endMonth = endMonth, record.endYear = endYear;
  record.priority = static_cast<std::int8_t>(task.priority);
  // Clamped before narrowing to a byte: 130 becomes 100 and -5 becomes 0.
  record.percentComplete =
      static_cast<std::uint8_t>(std::clamp<std::int32_t>(+task.percentComplete, 0, 100));
  // An unfinished task takes its end date as completion date; only one at 100 percent or more uses
  // its own, or today if that is invalid.
  int doneDay = endDay, doneMonth = endMonth, doneYear = endYear;
  if (task.percentComplete >= 100) {
    doneDay = task.completionDay, doneMonth = task.completionMonth, doneYear = task.completionYear;
    ValidOr(&doneDay, &doneMonth, &doneYear, today);
  }
  record.completionDay = doneDay, record.completionMonth = doneMonth,
  record.completionYear = doneYear;
  // The length is bounded by the array, as a full field may have no NUL.
  std::string subject(task.subject, strnlen(task.subject, sizeof task.subject));
  auto length = static_cast<std::int32_t>(subject.size()) + 1;
  // An answer of 1 from the duplicate search lets the import go on; the note is added only once
  // the item is stored.
  if (FindTodoDuplicate(record, subject.c_str(), length) == 1 &&
      AddImportedTodo(record, subject.c_str(), length) == 1) {
    std::string body(task.body, strnlen(task.body, sizeof task.body));
    if (!body.empty())
      AddAttachedNote(kSectionTodo, IdLow(record.stamp), record.stamp.recordIdHigh, body.c_str());
  }
  return 1;
}

int DeleteCompletedTodos() {
  StoreChangeBatch batch;  // the views redraw once, after the last one
  // Destroyed before the batch, so the busy state ends before the batch does.
  TodoBusyScope busy;
  TodoStore completed;
  completed.OpenTodoStore(false, false, kTodoStoreCapacity);
  completed.SetTodoFilterState(kTodoStatusCompleted, false);
  completed.ReloadTodoList();
  int count = 0;
  TodoItem item;
  for (int i = 0; completed.GetTodoItemAt(&item, i) == 1; ++i) {
    if (!IsTodoCompleted(item.percentComplete)) continue;
    // An item that cannot be deleted keeps its links and is neither counted nor logged.
    if (completed.DeleteTodoRecord(item, false) != 1) continue;
    if (item.linkField != -1) RemoveItemLinks(kSectionTodo, item.id, item.recordPosition);
    ++count;
    LogDeletedSyncRecord(kSectionTodo, item.stamp);
  }
  return count;
}
