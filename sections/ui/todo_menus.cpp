/*
 * Fits the To Do menus to the kind of selection, its links and its completion state. Shared record
 * entries are set first and the to-do ones after them. The menu handle and three state values are
 * the input, and nothing is kept here between calls.
 */
#include "sections/ui/todo_menus.h"

#include "links/ui/shared_entries.h"
#include "shell/common/command_ids.h"
#include "shell/frame/ui/section_menus.h"
#include "store/engine/section_codes.h"

void PrepareTodoContextMenu(HMENU menu, int selection, int linkState, int itemState) {
  SetRecordContextEntries(menu, selection, SharedEntriesOf(kSectionTodo));
  SetItemEntries(menu, selection,
                 {IDM_CUT_SPECIAL, IDM_COPY_SPECIAL, IDM_ATTACHED_NOTES, IDM_TODO_COMPLETED});
  // Ctrl+A completes only a selected task.
  if (selection != kSelectionItem) DropEntryKey(menu, IDM_TODO_COMPLETED);
  SetMenuEntryChecked(menu, IDM_TODO_COMPLETED, itemState == kTodoItemCompleted);
  SetLinkEntries(menu, IDM_EDIT_LINKS, selection, linkState);
}

void UpdateTodoMenuStates(HMENU menu, int selection, int linkState, int itemState) {
  UpdateRecordEntries(menu, selection, SharedEntriesOf(kSectionTodo));
  UpdateSpecialEntries(menu, selection);
  SetMenuEntryEnabled(menu, IDM_EDIT_LINKS, LinksOn(selection, linkState));
  // A selection that is neither an item nor none leaves the completed entry's state and tick as
  // they were.
  if (selection == kSelectionItem) {
    SetMenuEntryEnabled(menu, IDM_TODO_COMPLETED, true);
    SetMenuEntryChecked(menu, IDM_TODO_COMPLETED, itemState == kTodoItemCompleted);
  } else if (selection == kSelectionNone) {
    SetMenuEntryEnabled(menu, IDM_TODO_COMPLETED, false);
    SetMenuEntryChecked(menu, IDM_TODO_COMPLETED, false);
  }
}
