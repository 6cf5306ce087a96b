// The modal editor "Notes" of an item's attached note, run by the item dialogs on the
// 15000-byte buffer of NewAttachedNoteBuffer (store/sections/attached_note_store.h).
#pragma once

#include <windows.h>

#include <cstdint>

// Shows the buffer's text for editing (at most 14999 characters). OK zero-fills the buffer,
// copies the text in and answers 1; Cancel leaves the buffer alone and answers 0.
int ShowAttachedNoteDialog(HWND parent, char* buffer);

// The item dialogs' "&Notes" button: edits the item's pending attached note
// (store/sections/pending_item_note.h) in this editor; the editor's result (non-zero for OK), 0
// when no buffer could be had. SaveItemNote stores it later.
int EditItemNote(HWND owner, std::uint32_t idLow, std::int32_t idHigh);
