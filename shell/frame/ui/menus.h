// The menu bar's section edit popup, the sections' context menus and their item states. Each
// section fills its menus and sets their states itself (its registry row, section_registry.h);
// this module builds them, keeps the edit popup in the bar and shows context menus.
#pragma once

#include <windows.h>

// Selection states of the context menus and of UpdateMenuStates: an item is selected (item
// entries enabled), none is (greyed); any other value leaves item entries out (context menus)
// or unchanged (UpdateMenuStates).
constexpr int kSelectionNone = 0;
constexpr int kSelectionItem = 1;
// The item state of a completed to-do task (UpdateMenuStates, BuildContextMenu).
constexpr int kTodoItemCompleted = 100;

// String-table texts (section_menu_ids.h) of a section's New, Edit and Delete entries.
struct RecordTexts {
  int newText;
  int editText;
  int deleteText;
};

// Builds one section's menu from string-table texts (section_menu_ids.h), either the edit popup of
// the bar (all entries enabled unless always greyed) or a context menu (entries follow the
// selection, bin and clipboard states).
class MenuBuilder {
 public:
  MenuBuilder(int code, bool context, int selection, int linkState);

  HMENU menu() const { return menu_; }
  // Positions of the popups in the menu (-1 when it has none), so that their state can be set
  // later without looking for their labels.
  int createLinkAt() const { return createLinkAt_; }
  int showThroughAt() const { return showThroughAt_; }
  bool context() const { return context_; }
  int selection() const { return selection_; }

  void Plain(int text, int id, bool greyed = false);
  void Separator();
  // An entry that needs a selected item.
  void Item(int text, int id, UINT extra = 0);
  void UndoDelete();
  void PasteEntry();
  void CutCopyPaste();
  void GreyedCutCopyPaste();
  void RecordEntries(const RecordTexts& texts);
  void Links(int id);
  void CreateLinkPopup();
  void ShowThroughPopup(HMENU popup, int text, bool checked);

 private:
  HMENU menu_;
  int code_;
  bool context_;
  int selection_;
  int linkState_;
  int createLinkAt_ = -1;
  int showThroughAt_ = -1;
};

// The edit popup in the bar, for the sections' state updates.
struct EditMenu {
  HMENU menu;
  int createLinkAt;   // position of the Create Link popup, or -1
  int showThroughAt;  // position of the planner's Show through popup, or -1
};
void SetMenuEntryEnabled(HMENU menu, int id, bool enabled);
// Enables or greys an entry by a selection state; any other state leaves it as it is.
void SetMenuEntryBySelection(HMENU menu, int id, int selection);
void SetMenuEntryChecked(HMENU menu, int id, bool checked);
void SetMenuPopupBySelection(HMENU menu, int at, int selection);

// Puts the section's edit popup at the second place of the menu bar (once per section change).
void SetEditMenuForSection(int code);
HMENU BuildEditMenu(int code);
void DestroyEditMenus();
// The section whose edit popup is in the bar (-1 before the first).
int GetEditMenuSection();
HMENU GetEditMenu();

HMENU BuildCreateLinkMenu();
HMENU BuildPlannerShowMenu();

// Sets the states of the edit popup in the bar. For To Do, itemState kTodoItemCompleted means
// completed.
void UpdateMenuStates(int code, int selection, int linkState, int itemState);

// Context menus at the cursor; their commands go to the owner.
void ShowAppointmentMenu(HWND owner, int selection, int linkState);
void ShowTodoMenu(HWND owner, int selection, int linkState, bool completed);
void ShowPlannerMenu(HWND owner, int selection, int linkState);
void ShowNoteMenu(HWND owner, int selection, int linkState, bool forFolderTabs);
void ShowExpenseMenu(HWND owner, int selection);
void ShowAnniversaryMenu(HWND owner, int selection);
void ShowAddressMenu(HWND owner, int selection, int linkState);
void ShowLinkMenu(HWND owner, int linkSelected);
void ShowReportMenu(HWND owner);
void ShowCityMenu(HWND owner);

// The context menus without showing them (what the Show functions track), for the callers that
// place a menu themselves. The caller destroys the menu.
HMENU BuildContextMenu(int code, int selection, int linkState, int itemState);
