// The To Do window's portable rules: the state and colours of a row, where everything sits for a
// client size, what a click in the list area means, the pane's percentage text, the longest span
// an item may have, and the caption strip's text for a filter.
#pragma once

#include <cstdint>
#include <string>

#include "store/engine/todo_custom_filter.h"

// The four states of a row, first match wins: completed (100 %), current (start <= today <= due),
// future (today < start), overdue (today > due).
enum class TodoRowState { kCompleted, kCurrent, kFuture, kOverdue };

struct TodoRgb {
  std::uint8_t red, green, blue;
  bool operator==(const TodoRgb&) const = default;
};
struct TodoRowColors {
  TodoRgb ball;
  TodoRgb text;
};

// Day indexes as the calendar counts them (GetDayIndex).
TodoRowState GetTodoRowState(int percentComplete, int startIndex, int dueIndex, int todayIndex);
TodoRowColors GetTodoRowColors(TodoRowState state);

struct TodoBox {
  int left, top, right, bottom;
  bool Contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
};

// Every place of the window for a client size (taken as at least 300 x 205).
struct TodoLayout {
  int width, height;
  int paneX;
  TodoBox list;        // the list with its scroll bar
  TodoBox rowArea;     // where rows are drawn and clicked
  TodoBox selectArea;  // where an item is selected by id or the middle row is taken
  TodoBox caption;
  TodoBox priorityGrid;
  TodoBox scrollBar;
  TodoBox tabs[6];  // All, Status, Priority, Date, Category, Custom (top to bottom)
  TodoBox filterPanel;
  TodoBox shadedStrip;
  TodoBox customizeLink;
  TodoBox description;
  // The pane (x0 = paneX, w = width - paneX - 8).
  TodoBox textBox;
  TodoBox textFrame;
  TodoBox apply;
  TodoBox percentage;
  TodoBox completionButton;
  TodoBox categoryBox;
  TodoBox categoryButton;
  TodoBox startDateHit;
  TodoBox dueDateHit;
};
constexpr int kTodoMinWidth = 300;
constexpr int kTodoMinHeight = 205;
TodoLayout ComputeTodoLayout(int clientWidth, int clientHeight);

// A press in the list's surroundings.
enum class TodoListClick {
  kClearPane,  // left of the list, or above it and left of its right edge
  kNothing,    // elsewhere outside, or in one of the two dead corners
  kRows,       // ask the rows
};
constexpr int kTodoDeadCornerSize = 20;
TodoListClick ClassifyTodoListClick(const TodoLayout& layout, int x, int y);

// The strike-through of a completed row ends 30 pixels past its text but at least 18 pixels
// before the row's end.
int TodoStrikeEnd(int textLeft, int textWidth, int rowRight);

// The percentage field: only its digits count (at most 255 characters looked at), clamped to
// 0..100. Shown as "75%"; 0 is shown empty.
int ParseTodoPercentage(const char* text);
std::string FormatTodoPercentage(int percent);

// An item may span at most 182 days from start to due.
constexpr int kTodoLongestSpan = 183;
bool IsTodoSpanAllowed(int startIndex, int dueIndex);

// A wheel notch away from the user (positive delta) scrolls up, towards the user down: -1 up,
// +1 down, 0 for no movement.
int TodoWheelDirection(int delta);

// The tab of a filter kind (21 All, 22 Date, 23 Category, 24 Status, 25 Priority, 90 Custom),
// and the side bar's page for it.
int GetTodoFilterTab(int kind);
int GetTodoFilterKindOfTab(int tab);
int GetTodoSidebarPage(int kind);

// The caption strip's text; monthName is the month's name for the month filter.
struct TodoCaptionValues {
  int kind;
  int month, year;
  const char* category;
  int status;
  int priority;
  const char* monthName;
};
std::string FormatTodoFilterCaption(const TodoCaptionValues& values);

// The custom view's options as the settings keep them ([ToDo] "custom_struct").
using TodoViewOptions = TodoCustomFilter;

// The sort keys' names: "Priority", "Start Date", "Due Date", "Description", "% Complete",
// "Category"; empty for a key outside 0..5.
const char* TodoSortKeyName(int key);
// The text under "Customize this view", lines joined by CR LF. formatDate writes a date as the
// user's short date.
using TodoDateFormatter = std::string (*)(int day, int month, int year);
std::string DescribeTodoView(const TodoViewOptions& options, TodoDateFormatter formatDate);
// The Custom View dialog's check of its three sort keys: empty when they differ, else the
// message naming the repeated key ("You are already sorting by the field 'Start Date'.").
std::string CheckTodoSortKeys(const int keys[3]);
