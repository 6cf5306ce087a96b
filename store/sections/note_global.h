// The notes store of the open database, from OpenAllData to CloseAllData.
#pragma once

#include "store/sections/note_store.h"

NoteStore& TheNoteStore();

// Opens the global store with the result-list flag and the sort kind (the notes view's
// preference), loading nothing (the notes view loads the current folder when it opens); 1, or
// -1. The notes view's list model listens to it
// (sections/).
int OpenTheNoteStore(int sortKind);
void CloseTheNoteStore();
