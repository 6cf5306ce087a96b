// The search dialog of a section (command 173 of the sections and of Home): finds the
// section's records by a piece of text and, on "&Go To", shows the chosen one.
#pragma once

#include <windows.h>

// Runs the modal dialog for the section (Notes, Calendar, To Do, Anniversary, Planner or
// Expenses; any other code closes it at once as Cancel). After "&Go To" with a chosen line,
// the section's row goes to that record (nothing without a row or its hook) and the dialog's
// result is returned; otherwise 0.
INT_PTR ShowSearchDialog(HWND parent, int section);
