// The section windows of the frame: opening or re-activating a section, the current section
// (greyed View item, current accelerator table) and what every section window does alike.
#pragma once

#include <windows.h>

// Readies the accelerator tables of the sections and of the spreadsheet view in the module;
// false when one is missing. Each is loaded at its first ask.
bool LoadAcceleratorTables(HINSTANCE instance);
// The table of a section's accelerator name (loaded now if it was not yet), or null.
HACCEL GetAcceleratorTable(const char* name);

// Frame command equal to a section code: opens the section or brings its window forward.
void OpenSection(int code);
// The section code of the active MDI child; 0 when there is none or it is not a section.
int GetActiveSection();
// The window of an open section, or null.
HWND GetSectionWindowSlot(int code);
// Forgets the window of a section that was destroyed (SectionClosedMessage).
void ForgetSectionWindow(int code);
// Called by a section window that gets the focus.
void SetCurrentSection(int code);
// The section whose View item is greyed (-1 before the first section became current).
int GetGreyedSection();

void InitMdiCreate(MDICREATESTRUCTA* create);

// The common part of every section window's procedure: becoming the current section on focus,
// ignoring close and next/previous window, and telling the frame when it is destroyed. Answers
// true with *result set when it handled the message completely.
bool HandleSectionWindowMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam, int code,
                                LRESULT* result);
// The keys Ctrl+C, Ctrl+V and Ctrl+X of a section's accelerators come back to its window as the
// record clipboard's Copy, Paste and Cut; Ctrl+Z opens the recycle bin. False for other commands.
bool RepostEditKey(HWND window, int command);
