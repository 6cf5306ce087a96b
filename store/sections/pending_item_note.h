// The attached note of the item that an item dialog edits. Only one item dialog runs at a
// time, so there is one pending note for the whole program: it lives from the first "&Notes"
// press until the dialog ends. The note is written only after its item was stored, under the
// item's section and 64-bit sync record id, and a cancelled dialog never touches it.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/hook_table.h"
#include "store/sections/attached_note_store.h"

// Where the pending note came from.
enum PendingNoteOrigin {
  kNoPendingNote = 0,  // nothing loaded
  kNewNote = 1,        // the item had no stored note
  kStoredNote = 2,     // loaded from the item's stored note
};

// The attached-note store as the pending note uses it: the open database's
// (attached_note_store.h); tests put a fake in its place.
struct ItemNoteHooks {
  std::function<bool(std::uint32_t idLow, std::int32_t idHigh, std::string* text)> get =
      GetAttachedNote;
  std::function<int(int section, std::uint32_t idLow, std::int32_t idHigh, const char* text)> add =
      AddAttachedNote;
  std::function<int(int section, std::uint32_t idLow, std::int32_t idHigh, const char* text)>
      replace = ReplaceAttachedNote;
  std::function<int(std::uint32_t idLow, std::int32_t idHigh)> remove = DeleteAttachedNote;
};

// Runs the note editor on a 15000-byte buffer; non-zero for OK.
using ItemNoteEditor = std::function<int(char* buffer)>;

// Frees the buffer; origin and changed flag become 0.
void ClearPendingItemNote();
// Edits the item's note: the first call gets a buffer and loads the stored note into it (origin
// 2) or starts empty (origin 1); later calls edit the same buffer again. The editor's result,
// which also sets the changed flag when non-zero; 0 when no buffer could be had.
int EditPendingItemNote(const ItemNoteEditor& editor, std::uint32_t idLow, std::int32_t idHigh);
// Called once the item is stored: when the note was changed, replaces (origin 2, text),
// deletes (origin 2, empty), adds (origin 1, text) or does nothing (origin 1, empty). Always
// clears the pending note. 1 when a store operation succeeded, else 0.
int SaveItemNote(int section, std::uint32_t idLow, std::int32_t idHigh);

// For tests and callers that show state: the origin and the changed flag.
PendingNoteOrigin PendingItemNoteOrigin();
bool PendingItemNoteChanged();
