// The modal editor "Notes" of an item's attached note, run by the item dialogs on the
// 15000-byte buffer of NewAttachedNoteBuffer (store/sections/attached_note_store.h).
#pragma once

#include <windows.h>

// Shows the buffer's text for editing (at most 14999 characters). OK zero-fills the buffer,
// copies the text in and answers 1; Cancel leaves the buffer alone and answers 0.
int ShowAttachedNoteDialog(HWND parent, char* buffer);
