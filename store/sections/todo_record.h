// To-do items as stored and as held in memory. Every to-do item of a database is one chain
// record in the item file (fixed part TodoRecord, then the NUL-terminated text); together they
// form the to-do chain under the day entry of 1 January 2002, highest id first. The to-do list
// works on the expanded TodoItem, which carries the first 499 characters of the text and the
// record's file position.
#pragma once

#include <cstddef>
#include <cstdint>

#include "store/engine/sync_stamp.h"
#include "store/engine/todo_custom_filter.h"

constexpr std::uint8_t kTodoComplete = 100;  // percent complete of a completed item

#pragma pack(push, 1)
struct TodoRecord {
  std::int32_t id;
  std::int8_t priority;  // 1..9
  std::int32_t startYear;
  std::int32_t startMonth;
  std::int32_t startDay;
  std::int32_t endYear;
  std::int32_t endMonth;
  std::int32_t endDay;
  std::int32_t linkField;                // -1 without links
  char category[kTodoCategoryTextSize];  // empty: uncategorized
  std::uint8_t percentComplete;          // 0..100
  std::int32_t completionDay;            // the completion date is kept day first
  std::int32_t completionMonth;
  std::int32_t completionYear;
  SyncStamp stamp;
};
#pragma pack(pop)
static_assert(sizeof(TodoRecord) == 114);
static_assert(offsetof(TodoRecord, priority) == 4);
static_assert(offsetof(TodoRecord, startYear) == 5);
static_assert(offsetof(TodoRecord, startMonth) == 9);
static_assert(offsetof(TodoRecord, startDay) == 13);
static_assert(offsetof(TodoRecord, endYear) == 17);
static_assert(offsetof(TodoRecord, endMonth) == 21);
static_assert(offsetof(TodoRecord, endDay) == 25);
static_assert(offsetof(TodoRecord, linkField) == 29);
static_assert(offsetof(TodoRecord, category) == 33);
static_assert(offsetof(TodoRecord, percentComplete) == 58);
static_assert(offsetof(TodoRecord, completionDay) == 59);
static_assert(offsetof(TodoRecord, completionMonth) == 63);
static_assert(offsetof(TodoRecord, completionYear) == 67);
static_assert(offsetof(TodoRecord, stamp) == 71);

// The fields the record and the item share, from the id to the completion year.
constexpr std::size_t kTodoSharedFieldsSize = offsetof(TodoRecord, stamp);

constexpr int kTodoKeySize = 4;
constexpr int kTodoFixedSize = sizeof(TodoRecord);
// Where the text of a stored item starts, from its record position.
constexpr std::int32_t kTodoTextOffset = 8 + kTodoFixedSize;
constexpr int kTodoItemTextSize = 500;  // 499 characters and the NUL

#pragma pack(push, 1)
struct TodoItem {
  std::int32_t id;
  std::int8_t priority;
  std::int32_t startYear;
  std::int32_t startMonth;
  std::int32_t startDay;
  std::int32_t endYear;
  std::int32_t endMonth;
  std::int32_t endDay;
  std::int32_t linkField;
  char category[kTodoCategoryTextSize];
  std::uint8_t percentComplete;
  std::int32_t completionDay;
  std::int32_t completionMonth;
  std::int32_t completionYear;
  std::int32_t recordPosition;  // -1 for an empty slot
  char text[kTodoItemTextSize];
  SyncStamp stamp;
};
#pragma pack(pop)
static_assert(sizeof(TodoItem) == 618);
static_assert(offsetof(TodoItem, recordPosition) == kTodoSharedFieldsSize);
static_assert(offsetof(TodoItem, text) == 75);
static_assert(offsetof(TodoItem, stamp) == 575);

// The record position of the row that stands for an empty list.
constexpr std::int32_t kTodoPlaceholderPosition = -10;

// A cleared slot: priority, dates, id, link field, position and completion -1, category,
// percentage and text empty, stamp zero.
TodoItem MakeEmptyTodoItem();

// Copies the record's fields into the item (the record position is left alone). With a text,
// the item's text is cleared and takes at most 499 characters of it.
void UnpackTodoItem(const TodoRecord& record, TodoItem* item, const char* text);
void PackTodoItem(const TodoItem& item, TodoRecord* record);

inline bool IsTodoCompleted(std::uint8_t percentComplete) {
  return percentComplete == kTodoComplete;
}
