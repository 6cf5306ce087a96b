// The ten note folders, kept in "notes.tem": an option file whose 270-byte header is the whole
// table, ten 27-byte entries. All ten folders are always in use; the current folder is the one
// whose current flag is 1. The table is loaded while the notes window exists (and briefly by
// other callers) and written back when it is saved.
#pragma once

#include <string>
#include <vector>

#include "store/records/note_folder.h"

// The ten folders of a new "notes.tem": "Private" (current), "Business", "Daily", "Unused 1"
// to "Unused 7".
void MakeDefaultNoteFolders(NoteFolder* folders);
// Puts a damaged table right, in place: every folder in use (they always are; a free slot
// without a name, which older tables hold, is left to the repair's rebuild), a colour index
// 0..9, the int32 0, exactly one current folder (the first marked, else folder 0), and a new
// name for each folder whose slot shows damage: a name that is empty, has no end, holds control
// characters, is followed by stray bytes or is that of an earlier folder, or a slot whose other
// fields hold values this program never writes. The new name is the folder's default name when
// no other folder has it, else the first free "Unused N". Gives the names that changed, in slot
// order.
std::vector<std::string> MendNoteFolders(NoteFolder* folders);
// Loads the table from "notes.tem" of the database, creating the file with the default folders
// when it is missing. 1 at once when it is loaded already; 0 when memory runs out.
int LoadNoteFolders();
// Writes the table back to "notes.tem" and frees it; the table is then not loaded.
void SaveNoteFolders();
// Drops the loaded table without writing it: a database that opens reads its own file, never a
// table left over from one whose close did not finish.
void ForgetNoteFolders();
// Writes the loaded table to "notes.tem" and keeps it loaded.
void WriteNoteFolders();
bool AreNoteFoldersLoaded();
// Clears every current flag and marks the folder with the index (when the index is not -1 or
// there is no name), else the folder in use with exactly that name; 1 when one was marked.
int MarkCurrentNoteFolder(int index, const char* name);
// Gives folder index a new name and colour index and writes the table at once; 1, or 0.
int RenameNoteFolder(int index, const char* name, int colour);
// Copies folder i (0..9) of the loaded table; 1, or 0 when not loaded or out of range.
int GetNoteFolder(int i, NoteFolder* folder);
