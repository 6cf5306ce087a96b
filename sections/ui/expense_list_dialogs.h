// "Pick List" and "Expenses Options": the dialogs over "picklist.exp" and "exptype.exp".
#pragma once

#include <windows.h>

// Runs "Pick List" on a copy of the lists and saves it on OK; the dialog's result.
INT_PTR EditPickLists(HWND owner);

void ShowExpensesOptionsDialog(HWND owner);
