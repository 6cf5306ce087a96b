// What the rest of the program asks of the Reports view and its own printing.
#pragma once

#include <windows.h>

// The parameter dialog of the kind; when confirmed the kind's file is rebuilt. The dialog's
// result (1 confirmed).
int AskReportParameters(HWND view, int kind);
// Prints the loaded report on a printer chosen in the print dialog: 0 when printed or the
// dialog was cancelled, 1 when printing failed or the user cancelled it.
int PrintReport(HWND view);
// Prints the lines of a multi-line edit control with a cancel box of that caption: 1 when
// printed (also when the print dialog was cancelled or there is no line), 0 when printing
// failed or was cancelled.
int PrintEditText(HINSTANCE instance, HWND owner, HWND edit, const char* caption);
// Sets the frame's menu for the Reports view with nothing selected.
void UpdateReportMenus(int flag);
