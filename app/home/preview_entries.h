// The calendar's preview pane without its windows: the texts of its four lists (each entry
// starts with the key that leads back to the item, up to the first blank), the columns the pane
// is cut into, and the flag that swallows one refresh request.
#pragma once

#include <cstdint>
#include <string>

#include "app/home/home_layout.h"

// The lists in column order, with their control ids.
constexpr int kPreviewColumnCount = 4;
constexpr int kPreviewListIds[kPreviewColumnCount] = {100, 102, 101, 103};
constexpr int kPreviewTodoList = 100, kPreviewPlannerList = 101, kPreviewAnniversaryList = 102,
              kPreviewExpensesList = 103, kPreviewButton = 104;
// A to-do item complete at 100 % is listed with this priority.
constexpr int kPreviewCompletedPriority = 10;

// "%ld %d %s": record position, priority (10 when complete), text.
std::string MakeTodoPreviewEntry(std::int32_t position, int priority, int percentComplete,
                                 const char* text);
// "%ld %s, %s" with the planner key's name and the text; "%ld %s" when the text is empty.
std::string MakePlannerPreviewEntry(std::int32_t position, const char* keyName, const char* text);
// "%ld %s%s %s": the expense's unique id, currency sign, amount and type.
std::string MakeExpensePreviewEntry(std::int32_t id, const char* currency, const char* amount,
                                    const char* type);

// The number an entry starts with (its key); 0 when it starts with none.
long PreviewEntryKey(const std::string& entry);
// What follows the first `fields` blank-ended fields ("" when the entry has fewer).
std::string PreviewEntryText(const std::string& entry, int fields);

struct TodoPreviewEntry {
  long position = 0;
  int priority = 0;
  std::string text;
};
TodoPreviewEntry ParseTodoPreviewEntry(const std::string& entry);

// The pane of client rectangle (left, top, right, bottom) and width W: columns of W / 4 + 1,
// each a 16-pixel tab over its list; the button in the top-right corner.
struct PreviewPaneLayout {
  int columnWidth = 0;
  HomeRect tabs[kPreviewColumnCount];
  HomeRect lists[kPreviewColumnCount];  // under the tabs, one pixel narrower than a column
  int separatorX[kPreviewColumnCount];  // the line left of each column
  HomeRect button;
};
PreviewPaneLayout LayOutPreviewPane(const HomeRect& client);
