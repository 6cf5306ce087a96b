// The custom view of the to-do list: which items it shows and its three sort keys. Kept in the
// user settings as one block ([ToDo] custom_struct), so its layout is fixed.
#pragma once

#include <cstddef>
#include <cstdint>

constexpr int kTodoCustomCategoryCount = 50;
constexpr int kTodoCategoryTextSize = 25;
constexpr int kTodoPriorityCount = 9;
constexpr int kTodoSearchTextSize = 100;

// Sort keys of the custom view.
constexpr std::int32_t kTodoSortCompletionAndPriority = 0;
constexpr std::int32_t kTodoSortStart = 1;
constexpr std::int32_t kTodoSortEnd = 2;
constexpr std::int32_t kTodoSortText = 3;
constexpr std::int32_t kTodoSortPercent = 4;
constexpr std::int32_t kTodoSortCategory = 5;

// Date windows of the custom view; any other value means the from and to dates.
constexpr std::int32_t kTodoWindowNone = 0;
constexpr std::int32_t kTodoWindowToday = 1;
constexpr std::int32_t kTodoWindowNextSevenDays = 2;
constexpr std::int32_t kTodoWindowThisMonth = 3;
constexpr std::int32_t kTodoWindowDates = 4;

#pragma pack(push, 1)
struct TodoCustomFilter {
  std::int32_t sortKeys[3];
  std::int32_t dateWindow;
  std::int32_t fromDay;
  std::int32_t fromMonth;
  std::int32_t fromYear;
  std::int32_t toDay;
  std::int32_t toMonth;
  std::int32_t toYear;
  std::int32_t allCategories;  // non-zero: every category passes
  char categories[kTodoCustomCategoryCount][kTodoCategoryTextSize];
  std::int32_t priorityAllowed[kTodoPriorityCount];  // priorities 1..9
  std::int32_t completedAllowed;
  char searchText[kTodoSearchTextSize];
};
#pragma pack(pop)
static_assert(sizeof(TodoCustomFilter) == 1434);
static_assert(offsetof(TodoCustomFilter, dateWindow) == 12);
static_assert(offsetof(TodoCustomFilter, fromDay) == 16);
static_assert(offsetof(TodoCustomFilter, toDay) == 28);
static_assert(offsetof(TodoCustomFilter, toYear) == 36);
static_assert(offsetof(TodoCustomFilter, allCategories) == 40);
static_assert(offsetof(TodoCustomFilter, categories) == 44);
static_assert(offsetof(TodoCustomFilter, priorityAllowed) == 1294);
static_assert(offsetof(TodoCustomFilter, completedAllowed) == 1330);
static_assert(offsetof(TodoCustomFilter, searchText) == 1334);
