// "Expense": the dialog of one expense, new or changed.
#pragma once

#include <windows.h>

struct ExpenseRecord;

// Runs the dialog on the record (editing true: shows it; false: starts empty). On OK the
// dialog's fields are written into the record (used, id and position stay) and the answer is
// true; on Cancel the record is untouched.
bool EditExpense(HWND parent, ExpenseRecord* record, bool editing);

// The expense dialog with an empty record; 1 when the user stored a new expense.
int EditNewExpense(HWND owner);
