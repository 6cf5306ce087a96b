/*
 * Keeps one shared note store, built on first use, and sets its result-list flag before opening
 * it.
 */
#include "store/sections/note_global.h"

NoteStore& TheNoteStore() {
  static NoteStore store;
  return store;
}

int OpenTheNoteStore(int sortKind) {
  NoteStore& store = TheNoteStore();
  store.SetResultListFlag(true);
  return store.OpenNoteStore(false, sortKind) == 1 ? 1 : -1;
}

void CloseTheNoteStore() {
  TheNoteStore().CloseNoteStore();
}
