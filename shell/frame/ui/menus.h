// The menu bar's section edit popup, the sections' context menus and their item states. Each
// section keeps its menus in its own resource script and sets their states itself (its registry
// row, section_registry.h); this module loads them, keeps the edit popup in the bar and shows
// context menus.
#pragma once

#include <windows.h>

// Selection states of the context menus and of UpdateMenuStates: an item is selected (item
// entries enabled), none is (greyed); any other value leaves item entries out (context menus)
// or unchanged (UpdateMenuStates).
constexpr int kSelectionNone = 0;
constexpr int kSelectionItem = 1;
// The item state of a completed to-do task (UpdateMenuStates, BuildContextMenu).
constexpr int kTodoItemCompleted = 100;

// Loads a section's menu, a MENU resource of the program (an id of the section's ids header)
// whose first popup holds the entries, and gives that popup, which the caller owns.
HMENU LoadSectionMenu(int resourceId);
// The position of the popup that holds the entry id (the Create Link and Show through popups
// are found by their first entry), or -1.
int FindPopupHolding(HMENU menu, int id);

void SetMenuEntryEnabled(HMENU menu, int id, bool enabled);
// Enables or greys an entry by a selection state; any other state leaves it as it is.
void SetMenuEntryBySelection(HMENU menu, int id, int selection);
void SetMenuEntryChecked(HMENU menu, int id, bool checked);
void SetMenuPopupBySelection(HMENU menu, int at, int selection);

// Puts the View popup into the frame's menu bar before its last popup (Help): each section's
// entry (its viewMenuText, with its code as the command) in the order of their viewMenuPlace.
void AddViewMenu(HMENU bar);

// Puts the section's edit popup at the second place of the menu bar (once per section change).
void SetEditMenuForSection(int code);
HMENU BuildEditMenu(int code);
// Redraws the frame's menu bar after a change, unless the frame is hidden: it is laid out anew
// when the frame is shown (which must then change its frame: SWP_FRAMECHANGED).
void RedrawFrameMenuBar();
void DestroyEditMenus();
HMENU GetEditMenu();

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
