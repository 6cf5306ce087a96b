// Printing a text box through the shell: the text goes to a file that the system's "print"
// verb of text files (Notepad) prints.
#pragma once

#include <windows.h>

// Writes the box's text to path and prints it; 1, or 0 when nothing was printed (empty box,
// file not written, or the print verb failed).
int PrintTextThroughShell(HWND owner, HWND textBox, const char* path);
