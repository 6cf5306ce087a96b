/*
 * Converts between stored record and in-memory item by copying their identical first 71 bytes as
 * one block, then the stamp separately, because the item keeps its position and text in between.
 */
#include "store/sections/todo_record.h"

#include <cstring>

static_assert(offsetof(TodoItem, recordPosition) == offsetof(TodoRecord, stamp));

TodoItem MakeEmptyTodoItem() {
  TodoItem item;
  std::memset(&item, 0, sizeof item);
  item.id = -1;
  item.priority = -1;
  item.startYear = item.startMonth = item.startDay = -1;
  item.endYear = item.endMonth = item.endDay = -1;
  item.linkField = -1;
  item.completionDay = item.completionMonth = item.completionYear = -1;
  item.recordPosition = -1;
  return item;
}

void UnpackTodoItem(const TodoRecord& record, TodoItem* item, const char* text) {
  std::memcpy(item, &record, kTodoSharedFieldsSize);
  item->stamp = record.stamp;
  // A null text keeps whatever text the item already holds.
  if (!text) return;
  std::memset(item->text, 0, sizeof item->text);
  std::memcpy(item->text, text, strnlen(text, sizeof item->text - 1));
}

void PackTodoItem(const TodoItem& item, TodoRecord* record) {
  std::memcpy(record, &item, kTodoSharedFieldsSize);
  record->stamp = item.stamp;
}
