// Small conveniences of the dialog procedures.
#pragma once

#include <windows.h>

#include <initializer_list>
#include <string>

// The text of a dialog item, at most capacity - 1 characters.
std::string GetItemText(HWND dialog, int id, int capacity = 256);
void EnableItem(HWND dialog, int id, bool enable);
void EnableItems(HWND dialog, std::initializer_list<int> ids, bool enable);
// Moves the focus to the item the way the dialog manager does (selecting an edit's text).
void FocusItem(HWND dialog, int id);
