// The state the To Do window's files share: one window at most, so one record.
#pragma once

#include <windows.h>

#include <string>

#include "sections/todo_view.h"
#include "shell/common/ui/custom_scroll_bar.h"
#include "shell/common/ui/number_grid.h"
#include "store/sections/row_rect.h"
#include "store/sections/todo_record.h"

struct GlowButton;

struct TodoViewState {
  HWND window = nullptr;
  HWND text = nullptr;  // non-null exactly while the window exists
  HWND apply = nullptr;
  HWND deleteButton = nullptr;  // enabled exactly while an item is loaded
  HWND percentage = nullptr;
  HWND completionButton = nullptr;
  HWND category = nullptr;
  HWND categoryButton = nullptr;
  HWND tabs[6] = {};
  CustomScrollBar scrollBar = {};
  NumberGrid priorityGrid;
  GlowButton* glow = nullptr;
  TodoLayout layout = ComputeTodoLayout(0, 0);
  HFONT linkFont = nullptr;
  HFONT ballFont = nullptr;
  HCURSOR arrow = nullptr;
  HCURSOR cursor = nullptr;
  bool linkPressed = false;

  // The pane: the loaded item (record position -1: none) and the dates it shows.
  TodoItem current = {};
  DateRecord start = {}, due = {}, completion = {};
  bool startPressed = false, duePressed = false;
};

TodoViewState& TodoView();
bool TodoViewExists();
RowRect ToRowRect(const TodoBox& box);
RECT ToRect(const TodoBox& box);

// Painting (todo_list_paint.cpp).
void PaintTodoList(HDC dc, bool withCaption);
void RepaintTodoList(bool withCaption);
void SyncTodoScrollBar();
void DrawTodoSelection(const RowRect& rect, const TodoItem& item, int state);

// The pane (todo_pane.cpp).
void CreateTodoPane(HWND window);
void MoveTodoPane();
void PaintTodoPaneDates(HDC dc);
void LoadTodoItemIntoPane(const TodoItem& item);
void ResetTodoPane();
bool IsTodoItemLoaded();
bool HandleTodoPaneCommand(HWND window, int command, int notification, LPARAM lParam);
bool PressTodoDateButton(HWND window, int x, int y);
// Deletes the loaded item (lParam 12: dropped on the recycle basket, no question); 1 when it
// was deleted.
int DeleteLoadedTodoItem(HWND window, LPARAM lParam);

// The record clipboard's commands (todo_clipboard.cpp); false for other commands.
bool HandleTodoClipboardCommand(HWND window, int command);

// Filters (todo_filter_tabs.cpp).
void CreateTodoFilterTabs(HWND window);
void MoveTodoFilterTabs();
void DrawTodoFilterTab(const DRAWITEMSTRUCT& item);
void ApplyTodoFilterTab(int tab, bool force, bool keepPane);
void PaintTodoFilterPanel(HDC dc);
void TellSidebarTodoPage();
std::string CurrentTodoCaption();
