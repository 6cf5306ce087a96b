#include "store/sections/note_global.h"

NoteStore& TheNoteStore() {
  static NoteStore store;
  return store;
}

NoteResultView& TheNoteResultView() {
  static NoteResultView view(TheNoteStore(), NotesResultList());
  return view;
}

int OpenTheNoteStore() {
  NoteStore& store = TheNoteStore();
  store.SetResultListFlag(true);
  TheNoteResultView().Attach();
  return store.OpenNoteStore(false) == 1 ? 1 : -1;
}

void CloseTheNoteStore() {
  TheNoteResultView().ClearNoteSelection();
  TheNoteStore().CloseNoteStore();
}
