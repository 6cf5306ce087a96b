// The to-do store's services for the other sections: web pages of a date range, the planner's
// to-do day marks, the selection for mail merge and handheld synchronisation, finding, adding,
// replacing and deleting items for synchronisation with their links and attached notes, a task
// from the local mail client, and deleting every completed item. An item is active on a day
// when its start is on or before the day and its end on or after it, completed or not.
#pragma once

#include <cstdint>

#include "store/records/exchange_options.h"
#include "store/records/mail_records.h"
#include "store/records/planner_day_marks.h"
#include "store/records/selection_entries.h"
#include "store/sections/todo_store.h"

// The page writers of web publishing, one page per day.
class TodoWebPageWriter {
 public:
  virtual ~TodoWebPageWriter() = default;
  // The page's handle, or -1 when it cannot be created.
  virtual int CreatePage(const ExchangeOptions& options, int pageNumber) = 0;
  virtual void WriteHeader(int page, const ExchangeOptions& options, int year, int month, int day,
                           int pageNumber, bool lastPage) = 0;
  virtual void WriteEntry(int page, const ExchangeOptions& options, const TodoRecord& record,
                          const char* text, std::int32_t textLength) = 0;
  virtual void WriteFooter(int page) = 0;
  virtual void ClosePage(int page) = 0;
};

// One page per day of the options' range with the loaded items active that day; 1, or -1 when a
// page cannot be created (the pages before it stay).
int PublishTodoPages(TodoStore& store, const ExchangeOptions& options, TodoWebPageWriter& writer);
// Sets the to-do flag of every day of the year (row 0 is 1 January; all of a leap year's 366)
// on which a loaded item is active; 0.
int MarkTodoDays(TodoStore& store, int year, PlannerDayMark marks[kPlannerYearRows]);

// Fills the selection (emptied first) with the stored items in chain order, up to the capacity:
// with pending-only (1) only those waiting for synchronisation, with the date filter on only
// those whose end lies in the range, with a search text only those whose text holds it. 1.
int QueryTodoItems(SelectionQuery* selection, int capacity, int pendingOnly);

// Finds a stored item by handheld id (when both record-id halves are -1; a handheld id of -1
// finds nothing) or by 64-bit record id; 1 with the record and its position, 0 when none.
int FindTodoForSync(std::int32_t handheldId, std::int32_t idLow, std::int32_t idHigh,
                    TodoRecord* record, std::int32_t* position);
// Stores an item received from the handheld (no links) with its attached note; 1, or 0 when an
// item already carries a non-zero handheld id or it cannot be stored.
int AddTodoFromSync(const TodoRecord& record, const char* text, const char* noteText,
                    std::int32_t handheldId);
// Replaces the item that carries the handheld id (or the record id) by the record, keeping its
// id, moving its links and setting its attached note. 1; 0 when there is none, or when the new
// record cannot be stored: the old item then stays, with its id, links and note.
int UpdateTodoFromSync(const TodoRecord& record, const char* text, const char* noteText,
                       std::int32_t handheldId);
int UpdateTodoBySyncId(std::int32_t idLow, std::int32_t idHigh, const TodoRecord& record,
                       const char* text, const char* noteText);
// Deletes the item with its links and attached note; 1, or 0 when there is none.
int DeleteTodoFromSync(std::int32_t handheldId);
// Stores the handheld id (the first only) and marks the stamp synchronised, in place; 1, or 0
// when there is no such item.
int SetTodoHandheldId(std::int32_t idLow, std::int32_t idHigh, std::int32_t handheldId);
int MarkTodoSynced(std::int32_t idLow, std::int32_t idHigh);

// Stores the task as a to-do item unless an equal one exists, its body as the attached note. 1.
int ImportMailClientTask(const MailTaskRecord& task);
// Deletes every completed item with its links, logging each for the handheld (which also
// deletes its note); the number deleted.
int DeleteCompletedTodos();
