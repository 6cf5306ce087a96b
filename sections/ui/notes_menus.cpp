/*
 * Sets which entries of the notes' popup are enabled, once for its use as a context menu and once
 * for the menu bar. Both start from the selection and the entries shared by the notes section,
 * then set the link entries on top.
 */
#include "sections/ui/notes_menus.h"

#include "links/ui/shared_entries.h"
#include "shell/common/command_ids.h"
#include "shell/frame/ui/section_menus.h"
#include "store/engine/section_codes.h"

void PrepareNotesContextMenu(HMENU menu, int selection, int linkState, int itemState) {
  const bool folderTabs = itemState == 1;
  // On the folder tabs the note commands are greyed, while cut, copy, undo and paste still follow
  // the selection and the shared entries.
  if (folderTabs) {
    for (int id : {IDM_EDIT_NEW, IDM_EDIT_EDIT, IDM_EDIT_DELETE}) {
      SetMenuEntryEnabled(menu, id, false);
    }
    SetItemEntries(menu, selection, {IDM_CUT, IDM_COPY});
    SetUndoAndPasteEntries(menu, SharedEntriesOf(kSectionNotes));
  } else {
    SetRecordContextEntries(menu, selection, SharedEntriesOf(kSectionNotes));
  }
  SetMenuEntryEnabled(menu, IDM_EDIT_NOTES_FOLDER, folderTabs);
  SetMenuEntryEnabled(menu, IDM_EDIT_DELETE_ALL_TEXTS, folderTabs);
  SetLinkEntries(menu, IDM_EDIT_LINKS, selection, linkState);
}

void UpdateNotesMenuStates(HMENU menu, int selection, int linkState, int) {
  UpdateRecordEntries(menu, selection, SharedEntriesOf(kSectionNotes));
  SetMenuEntryEnabled(menu, IDM_EDIT_LINKS, LinksOn(selection, linkState));
  // Create Link is greyed for every selection kind but a selected note.
  UpdateCreateLinkPopup(menu, selection == kSelectionItem ? kSelectionItem : kSelectionNone);
}
