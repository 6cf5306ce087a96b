#include "store/sections/note_global.h"

NoteStore& TheNoteStore() {
  static NoteStore store;
  return store;
}

int OpenTheNoteStore() {
  NoteStore& store = TheNoteStore();
  store.SetResultListFlag(true);
  return store.OpenNoteStore(false) == 1 ? 1 : -1;
}

void CloseTheNoteStore() {
  TheNoteStore().CloseNoteStore();
}
