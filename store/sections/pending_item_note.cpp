/*
 * Holds one attached note in memory while its item is being edited and writes it out once the item
 * is saved. The first edit fills the buffer and records whether a stored note existed; saving uses
 * that origin and the final text to choose between replace, remove and add.
 */
#include "store/sections/pending_item_note.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

struct PendingNote {
  std::vector<char> buffer;  // empty: none
  PendingNoteOrigin origin = kNoPendingNote;
  bool changed = false;
};

PendingNote& Pending() {
  static PendingNote note;
  return note;
}

}  // namespace

void ClearPendingItemNote() {
  Pending() = PendingNote{};
}

int EditPendingItemNote(const ItemNoteEditor& editor, std::uint32_t idLow, std::int32_t idHigh) {
  PendingNote& note = Pending();
  if (note.buffer.empty()) {
    note.buffer = NewAttachedNoteBuffer();
    // The origin stays unset, so the next call tries again from the start.
    if (note.buffer.empty()) return 0;
    std::string stored;
    if (InstalledHooks<ItemNoteHooks>().get &&
        InstalledHooks<ItemNoteHooks>().get(idLow, idHigh, &stored)) {
      // Leaves the last byte for the NUL: with a 15000-byte buffer at most 14999 bytes are taken.
      std::size_t length = std::min(stored.size(), note.buffer.size() - 1);
      std::memcpy(note.buffer.data(), stored.data(), length);
      note.origin = kStoredNote;
    } else {
      note.origin = kNewNote;
    }
  }
  int result = editor ? editor(note.buffer.data()) : 0;
  // A later cancelled edit does not clear the flag, so earlier accepted changes are still saved.
  if (result) note.changed = true;
  return result;
}

int SaveItemNote(int section, std::uint32_t idLow, std::int32_t idHigh) {
  PendingNote& note = Pending();
  int result = 0;
  if (note.changed && !note.buffer.empty()) {
    note.buffer.back() = '\0';
    const char* text = note.buffer.data();
    bool empty = text[0] == '\0';
    const ItemNoteHooks& store = InstalledHooks<ItemNoteHooks>();
    if (note.origin == kStoredNote && !empty && store.replace) {
      result = store.replace(section, idLow, idHigh, text) == 1 ? 1 : 0;
    } else if (note.origin == kStoredNote && empty && store.remove) {
      result = store.remove(idLow, idHigh) == 1 ? 1 : 0;
    } else if (note.origin == kNewNote && !empty && store.add) {
      result = store.add(section, idLow, idHigh, text) == 1 ? 1 : 0;
    }
  }
  // Runs after a failed store operation too, so the next item never inherits this note.
  ClearPendingItemNote();
  return result;
}

PendingNoteOrigin PendingItemNoteOrigin() {
  return Pending().origin;
}

bool PendingItemNoteChanged() {
  return Pending().changed;
}
