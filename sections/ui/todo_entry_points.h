// What other parts of the program ask of the To Do window. Each answers at once, without
// effect, while the window does not exist (after opening the section where said).
#pragma once

#include <cstdint>

struct TodoItem;

// Selects the item with that id in the list and loads it into the pane. mode 1 opens the To Do
// section first; reload reloads the list first. An id the filter hides leaves nothing selected
// and the pane empty.
void GoToTodoItem(std::int32_t id, int mode, int reload);
// Opens the section and shows every item.
void ShowAllTodoItems();
// Empties the pane and reloads the list (after the options or the data changed elsewhere).
void RefreshTodoView();
// Repaints the list with its caption when repaint is 1.
void LoadTodoViewOptions(int repaint);
// The edit popup's states for the loaded item (flag 1).
void UpdateTodoMenu(int flag);
// After a link was added to or removed from an item: its new link field.
void UpdateTodoItemLinks(const TodoItem& item);
// The suggestion picker's choice for the pane's text.
void SetTodoEditText(const char* text);
// The side bar's filter commands (401, 7154, 7155, 7156; any other shows all).
void SetTodoViewFilter(int command, std::intptr_t value);
