/*
 * Sets, removes and inserts menu entries purely from what the caller passes in: the selection
 * kind, the link state, and whether the bin and the clipboard have something to offer. Nothing is
 * remembered between calls, so a menu that stays in use must be updated again when those values
 * change. The context menu path can delete entries, so it needs a freshly loaded menu each time.
 */
#include "shell/frame/ui/section_menus.h"

#include <string>

#include "shell/common/command_ids.h"
#include "shell/common/ui/text_resources.h"
#include "shell/frame/ui/quick_new_items.h"

void SetItemEntries(HMENU menu, int selection, std::initializer_list<int> ids) {
  for (int id : ids) {
    if (selection == kSelectionItem || selection == kSelectionNone) {
      SetMenuEntryEnabled(menu, id, selection == kSelectionItem);
    } else {
      // A deleted entry does not return when a later call passes kSelectionItem.
      DeleteMenu(menu, static_cast<UINT>(id), MF_BYCOMMAND);
    }
  }
}

void SetUndoAndPasteEntries(HMENU menu, SharedEntryState shared) {
  SetUndoEntry(menu, shared.binHasEntry);
  SetMenuEntryEnabled(menu, IDM_PASTE, shared.canPaste);
}

void SetLinkEntries(HMENU menu, int linksId, int selection, int linkState) {
  SetMenuEntryEnabled(menu, linksId, LinksOn(selection, linkState));
  // The popup is found through a command inside it and then addressed by position. Positions shift
  // when entries are deleted or inserted, so it is looked up on each call.
  int at = FindPopupHolding(menu, IDM_LINK_TWO_RECORDS);
  if (at >= 0) {
    EnableMenuItem(menu, static_cast<UINT>(at),
                   MF_BYPOSITION | (selection == kSelectionItem ? MF_ENABLED : MF_GRAYED));
  }
}

void SetRecordContextEntries(HMENU menu, int selection, SharedEntryState shared) {
  SetItemEntries(menu, selection, {IDM_EDIT_EDIT, IDM_EDIT_DELETE, IDM_CUT, IDM_COPY});
  SetUndoAndPasteEntries(menu, shared);
}

void DropEntryKey(HMENU menu, int id) {
  char text[256] = {};
  // A missing entry or one with empty text is left untouched.
  if (GetMenuStringA(menu, static_cast<UINT>(id), text, sizeof text, MF_BYCOMMAND) <= 0) return;
  std::string shown = text;
  // "Copy\tCtrl+C" becomes "Copy"; without a tab, find gives npos and substr keeps the whole text.
  shown = shown.substr(0, shown.find('\t'));
  // ModifyMenuA replaces the state along with the text, so the grey, disabled and checked bits are
  // read first and passed back. Without them a greyed entry would come back enabled.
  UINT state = GetMenuState(menu, static_cast<UINT>(id), MF_BYCOMMAND);
  ModifyMenuA(menu, static_cast<UINT>(id),
              MF_BYCOMMAND | MF_STRING | (state & (MF_GRAYED | MF_DISABLED | MF_CHECKED)),
              static_cast<UINT_PTR>(id), shown.c_str());
}

void UpdateRecordEntries(HMENU menu, int selection, SharedEntryState shared) {
  for (int id : {IDM_EDIT_EDIT, IDM_EDIT_DELETE, IDM_CUT, IDM_COPY}) {
    SetMenuEntryBySelection(menu, id, selection);
  }
  SetUndoAndPasteEntries(menu, shared);
}

void UpdateSpecialEntries(HMENU menu, int selection) {
  for (int id : {IDM_CUT_SPECIAL, IDM_COPY_SPECIAL, IDM_ATTACHED_NOTES}) {
    SetMenuEntryBySelection(menu, id, selection);
  }
  UpdateCreateLinkPopup(menu, selection);
}

void UpdateCreateLinkPopup(HMENU menu, int selection) {
  SetMenuPopupBySelection(menu, FindPopupHolding(menu, IDM_LINK_TWO_RECORDS), selection);
}

bool LinksOn(int selection, int linkState) {
  return selection == kSelectionItem && linkState == 1;
}

void SetUndoEntry(HMENU menu, bool binHasEntry) {
  SetMenuEntryEnabled(menu, IDM_UNDO_DELETE, binHasEntry);
}

void InsertQuickNewItems(HMENU menu, int position) {
  static constexpr struct {
    int text;
    int command;
  } kEntries[] = {
      {IDS_QUICK_NEW_APPOINTMENT, IDM_KEY_NEW_APPOINTMENT},
      {IDS_QUICK_NEW_TODO, IDM_KEY_NEW_TASK},
      {IDS_QUICK_NEW_PLANNER, IDM_KEY_NEW_PLANNER_EVENT},
      {IDS_QUICK_NEW_ADDRESS, IDM_KEY_NEW_ADDRESS},
      {IDS_QUICK_NEW_NOTE, IDM_KEY_NEW_NOTE},
      {IDS_QUICK_NEW_ANNIVERSARY, IDM_KEY_NEW_ANNIVERSARY},
      {IDS_QUICK_NEW_LINK, IDM_KEY_NEW_LINK},
      {IDS_QUICK_NEW_MESSAGE, IDM_KEY_SHIFT_F8},
      {IDS_QUICK_NEW_EMAIL, IDM_KEY_SHIFT_F9},
      {IDS_QUICK_NEW_EXPENSE, IDM_KEY_NEW_EXPENSE},
  };
  for (const auto& entry : kEntries) {
    // Advancing position keeps the table's order: starting at 2, the ten entries take places 2 to
    // 11, and whatever stood at 2 moves to 12.
    InsertMenuA(menu, static_cast<UINT>(position++), MF_BYPOSITION | MF_STRING,
                static_cast<UINT_PTR>(entry.command), LoadTextString(entry.text).c_str());
  }
}
