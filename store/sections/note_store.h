// The notes store: the notes of the Notes section, filed in ten folders (one chain each in the
// item file), with the notes of the shown folder held in a table of up to 10000 sorted records.
// One global store (note_global.h) serves the notes view, links, synchronisation and exchange.
// The folder table "notes.tem" belongs to the notes section; the store reaches it through the
// hooks that the database composition installs when it opens the notes store.
//
// An edit is a delete followed by an insert: the note keeps its id (released ids are handed out
// again last in, first out) but gets a new record position.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/hook_table.h"
#include "platform/memory_block.h"
#include "store/engine/chain_store.h"
#include "store/records/note_folder.h"
#include "store/sections/note_record.h"

constexpr int kNoteStoreCapacity = 10000;
// Sort kinds; any other value sorts by colour.
constexpr int kNoteSortTitle = 1;
constexpr int kNoteSortDate = 2;
constexpr int kNoteSortColour = 3;
// InsertNote's failures.
constexpr int kNoteNoDaySlot = -1;
constexpr int kNoteWriteFailed = -2;

// The folder table of the notes section (none installed: no folder is loaded or current).
struct NoteFolderHooks {
  int (*load)() = nullptr;   // 1 loaded (or loaded already), 0 no memory
  void (*save)() = nullptr;  // writes it back and frees it
  bool (*loaded)() = nullptr;
  int (*get)(int index, NoteFolder* folder) = nullptr;  // 1, or 0
};

// Folder queries; each loads the table when it is not loaded and leaves it loaded, except
// LookUpNoteFolder, which gives back a table it loaded itself.
// The first folder in use and current; 0 when none.
int GetCurrentNoteFolder();
// The first folder in use with exactly that name; -1 when none.
int FindNoteFolder(const char* name);
int LookUpNoteFolder(const char* name);
// GetNoteFolderColor of the current folder's colour index; white (0xFFFFFF) when none is current.
std::uint32_t GetCurrentNoteFolderColour();
// GetNoteFolderShadeColor of the current folder's colour index; white when none is current.
std::uint32_t GetCurrentNoteFolderShade();
// Copies the current folder's name (at least 21 bytes); 1, or 0 when no folder is current.
int GetCurrentNoteFolderName(char* name);
// Calls visit(folder, entry) for each folder in use, 0 to 9, with the table loaded as above
// (given back when this call loaded it).
void ForEachNoteFolder(const std::function<void(int folder, const NoteFolder& entry)>& visit);
// Walks the chains of the folders in use, 0 to 9, each from the highest id; visit gets the note
// (its record position filled in) and its folder's entry and answers false to stop. The
// folder table is loaded for the walk (and given back when the walk loaded it).
void ForEachStoredNote(
    const std::function<bool(const NoteRecord& note, const NoteFolder& folder)>& visit);
// The day index of folder f's chain (1 January 1997 + f days); -1 for a folder outside 0..9.
int NoteFolderDayIndex(int folder);

class NoteStore : public ChainStore {
 public:
  NoteStore() = default;
  ~NoteStore() override;

  // Highest id first.
  int Compare(const void* storedKey, const void* otherKey) override;

  // Attaches the store to the item file, takes the sort kind, and with load loads the current
  // folder; the result of RecordSetInit. The table is allocated by the first load. Without load
  // the current folder is looked up when first needed, so that an open reads no folder table.
  int OpenNoteStore(bool load, int sortKind);
  void CloseNoteStore();

  // Reloads the table from the current folder's chain (its first 10000 notes), sorted; the count.
  int LoadNoteFolder();
  // Makes the folder current in the store and loads it; the count.
  int SelectNoteFolder(int folder);
  // Sorts the table by the kind (not saved in the settings).
  void SortNoteList(int kind);

  // Stores a new note in the folder's chain with a new id; the note receives folder, id and
  // record position. 1; kNoteNoDaySlot; kNoteWriteFailed (nothing stored, the id given back).
  int InsertNote(NoteRecord* note, const char* text, std::int32_t textLength, int folder,
                 bool reload);
  // Removes the note (by its id, from its folder's chain) and then gives its id back; 1,
  // kNoteNoDaySlot, or -1 when it is not stored (nothing changes, the id stays taken).
  int DeleteNote(const NoteRecord& note, bool reload);
  // An edit that cannot lose the note: old is removed and note stored in its own folder with
  // old's id (no id is released or taken). 1 with note's id and position set; -1 when old is
  // not stored or note cannot be stored, and then old is stored again byte for byte
  // (*restoredPosition is where, -1 when even that failed).
  int ReplaceNote(const NoteRecord& old, NoteRecord* note, const char* text,
                  std::int32_t textLength, std::int32_t* restoredPosition);
  // Deletes every note of the table with its links, logging each for the handheld (which also
  // deletes its attached note); 1, or 0 for an empty table. The caller reloads.
  int DeleteAllNotesInList();

  std::int32_t ReadNoteTextLength(const NoteRecord& note);
  // Reads count text bytes; the bytes read, or -1.
  std::int32_t ReadNoteText(const NoteRecord& note, char* buffer, std::int32_t count);

  // 1 with a copy of the table entry, 0 for an index outside the table.
  int GetNoteAt(NoteRecord* note, int index);
  int Count() const { return count_; }
  int CurrentFolder() const;
  int SortKind() const { return sortKind_; }

  // Set on the global store: its table is mirrored into the notes result list by the view model
  // that listens to its changes.
  bool ResultListFlag() const { return resultList_; }
  void SetResultListFlag(bool on) { resultList_ = on; }
  // Called after every load, sort or delete: the view clears its selection and refills the list.
  void SetChangeListener(std::function<void()> listener) { changed_ = std::move(listener); }

 private:
  void Sort(NoteRecord* notes);
  void Announce() const;
  bool ReadHead(int folder, std::int32_t* head) const;

  MemoryBlock table_;
  int count_ = 0;
  bool open_ = false;  // between OpenNoteStore and CloseNoteStore
  mutable int folder_ = kFolderNotLookedUp;
  static constexpr int kFolderNotLookedUp = -1;
  int sortKind_ = kNoteSortColour;
  bool resultList_ = false;
  std::function<void()> changed_;
};
