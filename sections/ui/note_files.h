// The notes editor's file commands on its text box: Print (through "PintNote.txt" in the
// database folder), Export to a text file and Import from one.
#pragma once

#include <windows.h>

void PrintNoteText(HWND owner, HWND textBox);
void ExportNoteText(HWND owner, HWND textBox);
// Replaces the box's text with a text file's (size + 1 below 29999); true when it did.
bool ImportNoteText(HWND owner, HWND textBox);
