// The states that the sections' menus share, for the sections' own menu code: the entries of a
// selected item, Undo Delete, Paste, Links and the Create Link popup, which follow the
// selection, the recycle bin and the record clipboard; and the quick new-item entries. The
// entries themselves are in the sections' resource scripts, with the pieces every section uses
// in this folder (undo_and_clipboard.rci, greyed_clipboard.rci, create_link_popup.rci).
#pragma once

#include <windows.h>

#include <initializer_list>

#include "shell/frame/ui/menus.h"

// Context menus. The entries that need a selected item: enabled for kSelectionItem, greyed for
// kSelectionNone, taken out for any other selection kind.
void SetItemEntries(HMENU menu, int selection, std::initializer_list<int> ids);
// What Undo Delete and Paste follow, as the section finds them (links/ui/shared_entries.h):
// the recycle bin holds an entry; the record clipboard holds something the section takes.
struct SharedEntryState {
  bool binHasEntry;
  bool canPaste;
};
// Greys Undo Delete when the recycle bin is empty and Paste when the record clipboard holds
// nothing the section takes.
void SetUndoAndPasteEntries(HMENU menu, SharedEntryState shared);
// Greys the Links entry (id) unless the selected item has links, and the Create Link popup
// unless an item is selected.
void SetLinkEntries(HMENU menu, int linksId, int selection, int linkState);
// The entries of a section with records (New, Edit, Delete, Undo Delete, Cut, Copy, Paste).
void SetRecordContextEntries(HMENU menu, int selection, SharedEntryState shared);
// Shows an entry without the key after its tab (a greyed entry whose key does nothing).
void DropEntryKey(HMENU menu, int id);

// The edit popup in the bar, by the selection (other kinds leave the entries as they are).
// Edit, Delete, Cut, Copy; Undo Delete by the bin and Paste by the clipboard.
void UpdateRecordEntries(HMENU menu, int selection, SharedEntryState shared);
// Cut Special, Copy Special, the attached notes and the Create Link popup.
void UpdateSpecialEntries(HMENU menu, int selection);
void UpdateCreateLinkPopup(HMENU menu, int selection);
// Links enabled only for a selected item with links.
bool LinksOn(int selection, int linkState);
// Undo Delete alone (Home, Reports and Globe).
void SetUndoEntry(HMENU menu, bool binHasEntry);

// The quick new-item entries (the commands of the Shift+function keys), inserted at position.
void InsertQuickNewItems(HMENU menu, int position);
