// The expense vocabulary as the section's windows read it: the string table's texts and the
// pick lists and types of the open database, made with their defaults when missing.
#pragma once

#include <windows.h>

#include <string>

#include "sections/expense_lists.h"

std::string ExpenseText(int id);
void ReadPickLists(ExpensePickList* lists);
void ReadExpenseTypes(ExpenseTypeList* types);
// Replaces a combo box's list by the entries (its edit field is emptied too).
void FillComboBox(HWND combo, const std::vector<std::string>& entries);
// The text of a dialog control, at most capacity - 1 characters.
std::string ControlText(HWND dialog, int id, int capacity = 256);
// A modal dialog asking for one name of at most limit characters; its OK is enabled only while
// the name holds text. True with the name on OK.
bool AskForName(HWND owner, int dialogId, int limit, std::string* name);
