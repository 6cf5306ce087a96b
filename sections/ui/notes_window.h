// The Notes section's window ("NotesClass"): the folder pane, the list of the shown folder's
// notes and the editor of one note. The entry points below are what other sections, the side
// bar, the search and the links code use; each does nothing while the window does not exist.
#pragma once

#include <windows.h>

#include <cstdint>

#include "store/records/note_colors.h"
#include "store/sections/note_record.h"

// Shows the note in its folder, selected (mode 1 opens the section first).
void SelectNote(const NoteRecord& note, int mode);
// As SelectNote; 0 when the note is not in its folder's list, -1 when the selection cannot be
// read, else 1. Mode 1 opens the section first.
int GoToNote(const NoteRecord& note, int mode);
// GoToNote of the note stored at the record position (switchTo 1 opens the section first).
void GoToNoteAt(std::int32_t recordPosition, int switchTo);
// Shows the current folder again from the store (after imports and synchronisation).
void ReloadNotesView();
// True from the window's opening until its start-up step has run (on a timer: the list scrolled
// to the side bar's month and nothing selected).
bool NotesWindowStarting();
// Sets the Edit popup's states (flag 1) from the selection.
void UpdateNotesMenu(int flag);
// Redraws the note's row after its links changed.
void RefreshNoteLinkMark(const NoteRecord& note);
// The side bar's drag of a note onto a folder: kind 1 tracks, 2 drops.
void DropNoteOnFolder(int kind);
// Makes a folder current (by index, or by name when the index is -1) and, with the window,
// shows it; 1 when a folder was marked.
int SetCurrentNoteFolder(HWND window, const char* name, int index);
