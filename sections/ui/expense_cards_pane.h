// "ExpensesWorkClass": the card view of the Expenses window. Cards of the store's records in
// its current order stand on a floor; the detail form of the current one is drawn above.
#pragma once

#include <windows.h>

#include "sections/expense_cards.h"

// Registers the class once and makes the pane as a child of the Expenses window.
HWND CreateExpenseCardsPane(HWND parent);
// The detail form's rectangle in the pane.
RECT GetExpensePaneDetailRect(HWND pane);
// The colours of the chosen scheme (None: from the system colours now).
ExpenseScheme GetExpensePaneScheme();
void SetExpensePaneScheme(int scheme);
// One of ExpenseScroll's requests.
void ScrollExpensePane(int request);
// The first row shown goes back to 0 (a new order).
void ResetExpensePaneScroll();
// Clears the current expense and repaints the form and the selected card.
void ClearExpenseSelection();

// Reloads the Expenses window's list and cards (nothing while the window does not exist).
void RefreshExpensesView();
