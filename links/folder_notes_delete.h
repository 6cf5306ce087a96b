// Deleting every note of the shown folder as one journaled step: the notes, their links, the
// link fields of the items at the other ends and the deleted-record log. A crash or a power
// loss in the middle is finished at the next open (FinishFolderNotesDelete).
#pragma once

#include <string>

class NoteStore;

// Deletes the notes of the store's list. 1, 0 when the list is empty, -1 when the intent
// journal cannot be written (nothing is deleted).
int DeleteFolderNotes(NoteStore& store);
// Finishes a folder's delete from its journal's body. 1.
int FinishFolderNotesDelete(const std::string& body);
