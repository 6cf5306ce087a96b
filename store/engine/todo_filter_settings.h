// The to-do filter of "user.mli" ([ToDo]), which the to-do store reads when it opens and
// writes when a filter is saved, and the side bar and the to-do view show.
#pragma once

#include <cstddef>
#include <cstdint>

#include "store/engine/todo_custom_filter.h"

// [ToDo] deffilter: the to-do filter kind, default 5.
int ReadTodoDefaultFilter();
void WriteTodoDefaultFilter(int kind);

// [ToDo] filter_date ("month year", default today's), filter_categories (default
// "Uncategorized", cut to 24 characters), filter_status (default 2), filter_priority (default
// 1). A null pointer skips its part; the date needs both month and year.
constexpr std::size_t kTodoCategorySize = 25;
void ReadTodoFilter(int* month, int* year, char* category, std::uint8_t* status,
                    std::uint8_t* priority);
void WriteTodoFilter(const int* month, const int* year, const char* category,
                     const std::uint8_t* status, const std::uint8_t* priority);

// [ToDo] custom_struct: the custom to-do filter, stored with a check sum. 1 when read; -1 when
// missing, of another size or damaged, and the filter is left untouched.
int ReadTodoCustomFilter(TodoCustomFilter* filter);
void WriteTodoCustomFilter(const TodoCustomFilter& filter);
