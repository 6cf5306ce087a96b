// The notes store of the open database and the list model of the notes view over it, from
// OpenAllData to CloseAllData.
#pragma once

#include "store/sections/note_result_list.h"
#include "store/sections/note_store.h"

NoteStore& TheNoteStore();
NoteResultView& TheNoteResultView();

// Opens the global store with the result-list flag, loading nothing (the notes view loads the
// current folder when it opens), its table mirrored into the notes result list; 1, or -1.
int OpenTheNoteStore();
void CloseTheNoteStore();
