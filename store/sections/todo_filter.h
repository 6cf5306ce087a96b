// Which stored to-do items a to-do store loads and in which order it holds them. A store has
// one filter of seven kinds; the custom kind carries a TodoCustomFilter with its own sort keys.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "store/engine/dates.h"
#include "store/engine/todo_custom_filter.h"
#include "store/sections/todo_record.h"

// Filter kinds; any kind outside 2..7 filters like the month filter.
constexpr int kTodoFilterMonth = 1;
constexpr int kTodoFilterLetter = 2;
constexpr int kTodoFilterStatus = 3;
constexpr int kTodoFilterPriority = 4;
constexpr int kTodoFilterAll = 5;
constexpr int kTodoFilterDay = 6;
constexpr int kTodoFilterCustom = 7;

// Statuses of the status filter; any other value shows the completed items.
constexpr std::uint8_t kTodoStatusOverdue = 1;
constexpr std::uint8_t kTodoStatusCurrent = 2;
constexpr std::uint8_t kTodoStatusFuture = 3;
constexpr std::uint8_t kTodoStatusCompleted = 4;

constexpr char kUncategorized[] = "Uncategorized";

struct TodoFilter {
  int kind = kTodoFilterAll;
  int month = 1;  // the month filter
  int year = 2003;
  std::uint8_t priority = 1;
  std::uint8_t status = kTodoStatusCurrent;
  char category[kTodoCategoryTextSize] = {};  // the letter filter: its first character counts
  int day = 1;                                // the day filter
  int dayMonth = 1;
  int dayYear = 2003;
  TodoCustomFilter custom{};
};

// The custom filter of a new user: sort by start, then end, then completion and priority; no
// date window, every category, priority and completed item, no search text; the from and to
// dates are the given day.
TodoCustomFilter MakeDefaultTodoCustomFilter(const DateRecord& today);

// The whole stored text of the record being tested: 1 with the text, 0 when the record has no
// text, -1 when it cannot be had (the text test then passes).
using TodoTextSource = std::function<int(std::string* text)>;

// True when the record passes the filter on that day. Only the custom filter's text test asks
// the source for the text.
bool PassesTodoFilter(const TodoFilter& filter, const TodoRecord& record, const DateRecord& today,
                      const TodoTextSource& text);

// The order of two items under the filter: negative when a goes first, positive when it goes
// after, 0 when equal. The custom order never answers 0: a full tie answers 1.
int CompareTodoItems(const TodoFilter& filter, const TodoItem& a, const TodoItem& b);

// Sorts the items with an unstable quick sort that stays inside the array whatever the
// comparison answers (the custom order is no strict order).
void SortTodoItems(const TodoFilter& filter, TodoItem* items, int count);
