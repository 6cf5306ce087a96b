// The ten note folders, kept in "notes.tem": an option file whose 270-byte header is the whole
// table, ten 27-byte entries. All ten folders are always in use; the current folder is the one
// whose current flag is 1. The table is loaded while the notes window exists (and briefly by
// other callers) and written back when it is saved.
#pragma once

#include <cstddef>
#include <cstdint>

constexpr int kNoteFolderCount = 10;

#pragma pack(push, 1)
struct NoteFolder {
  std::uint8_t used;  // 1 for a folder in use
  char name[20];
  std::uint8_t colour;  // 0..9
  std::int32_t value;   // written 0
  std::uint8_t current;
};
#pragma pack(pop)
static_assert(sizeof(NoteFolder) == 27);
static_assert(offsetof(NoteFolder, name) == 1);
static_assert(offsetof(NoteFolder, colour) == 21);
static_assert(offsetof(NoteFolder, value) == 22);
static_assert(offsetof(NoteFolder, current) == 26);
static_assert(sizeof(NoteFolder) * kNoteFolderCount == 270);

// The ten folders of a new "notes.tem": "Private" (current), "Business", "Daily", "Unused 1"
// to "Unused 7".
void MakeDefaultNoteFolders(NoteFolder* folders);
// Loads the table from "notes.tem" of the database, creating the file with the default folders
// when it is missing. 1 at once when it is loaded already; 0 when memory runs out.
int LoadNoteFolders();
// Writes the table back to "notes.tem" and frees it; the table is then not loaded.
void SaveNoteFolders();
bool AreNoteFoldersLoaded();
// Copies folder i (0..9) of the loaded table; 1, or 0 when not loaded or out of range.
int GetNoteFolder(int i, NoteFolder* folder);
