// "DLG_IZMENA_TM", the Edit Folder dialog: the current folder's name (at most 19 characters, not
// empty, not another folder's) and colour, written to "notes.tem" at once.
#pragma once

#include <windows.h>

// 1 when the folder was changed (OK), 0 otherwise.
int ShowEditFolderDialog(HWND owner);
