// The detail form of one expense: type and amount, date and city, the fields of its type,
// account and remark, each value on a rule.
#pragma once

#include <windows.h>

struct ExpenseRecord;

// Draws the form. With a pane (target null) it fills the pane's detail rectangle in the colours
// of its scheme and bold "MS Sans Serif"; blank says no expense is current (the labels only).
// With a target rectangle (the list of expenses by type) it draws in blue and black with
// "Small Fonts".
void DrawExpenseDetails(HWND pane, HDC dc, const ExpenseRecord& record, const RECT* target,
                        bool blank = false);
