// The editors the preview strip opens on its entries.
#pragma once

#include <string>

// Opens the editor of the item an entry of a preview list (kPreview*List) stands for, read
// whole from the store: the to-do, planner or anniversary dialog, or the expense dialog, whose
// result is stored (a new expense when the one named is gone).
void OpenPreviewEntryEditor(int listId, const std::string& entry);
