/*
 * Loads the sections' menus from resources, keeps one edit popup at the second place of the
 * frame's menu bar and tracks context menus at the cursor. What a menu holds comes from the
 * section's registry row: resource ids and optional callbacks that prepare the menu and set its
 * states. The edit popup and the code it was built for are shared state, while a context menu is
 * built anew for each showing and destroyed after it.
 */
#include "shell/frame/ui/menus.h"

#include <algorithm>
#include <vector>

#include "shell/common/ui/text_resources.h"
#include "shell/frame/ui/section_menu_ids.h"
#include "shell/frame/ui/section_registry.h"
#include "shell/frame/ui/shell_state.h"
#include "store/engine/section_codes.h"

namespace {

HMENU g_editMenu = nullptr;
// DestroyEditMenus puts this back to -1, so that the next SetEditMenuForSection builds a popup
// even for the same section.
int g_editMenuSection = -1;

void ShowAtCursor(HWND owner, HMENU menu) {
  POINT cursor;
  GetCursorPos(&cursor);
  // Without TPM_RETURNCMD the choice reaches the owner as WM_COMMAND, and the call returns once
  // the menu has closed, so the menu can be destroyed next.
  TrackPopupMenu(menu, TPM_RIGHTBUTTON, cursor.x, cursor.y, 0, owner, nullptr);
  DestroyMenu(menu);
}

}  // namespace

HMENU LoadSectionMenu(int resourceId) {
  HMENU loaded = LoadMenuA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(resourceId));
  if (!loaded) return CreatePopupMenu();
  HMENU popup = GetSubMenu(loaded, 0);
  // The popup leaves its bar, so that destroying the bar leaves it alone.
  RemoveMenu(loaded, 0, MF_BYPOSITION);
  DestroyMenu(loaded);
  return popup ? popup : CreatePopupMenu();
}

int FindPopupHolding(HMENU menu, int id) {
  for (int i = 0; i < GetMenuItemCount(menu); ++i) {
    HMENU popup = GetSubMenu(menu, i);
    // The search by command also goes into nested popups, and gives -1 cast to UINT when the id is
    // not found.
    if (popup && GetMenuState(popup, static_cast<UINT>(id), MF_BYCOMMAND) != UINT(-1)) return i;
  }
  return -1;
}

void SetMenuEntryEnabled(HMENU menu, int id, bool enabled) {
  EnableMenuItem(menu, id, MF_BYCOMMAND | (enabled ? MF_ENABLED : MF_GRAYED));
}

void SetMenuEntryBySelection(HMENU menu, int id, int selection) {
  if (selection == kSelectionItem || selection == kSelectionNone) {
    SetMenuEntryEnabled(menu, id, selection == kSelectionItem);
  }
}

void SetMenuEntryChecked(HMENU menu, int id, bool checked) {
  CheckMenuItem(menu, id, MF_BYCOMMAND | (checked ? MF_CHECKED : MF_UNCHECKED));
}

// A popup has no command id to find it by, so it is addressed by position. The -1 that
// FindPopupHolding gives for a missing popup is ignored.
void SetMenuPopupBySelection(HMENU menu, int at, int selection) {
  if (at < 0 || (selection != kSelectionItem && selection != kSelectionNone)) return;
  EnableMenuItem(menu, at, MF_BYPOSITION | (selection == kSelectionItem ? MF_ENABLED : MF_GRAYED));
}

void AddViewMenu(HMENU bar) {
  if (!bar || GetMenuItemCount(bar) <= 0) return;
  std::vector<const SectionDescriptor*> sections(SectionList().begin(), SectionList().end());
  // Sections with equal places keep their registry order; sorting a copy leaves the registry
  // itself as it is.
  std::stable_sort(sections.begin(), sections.end(), [](const auto* a, const auto* b) {
    return a->viewMenuPlace < b->viewMenuPlace;
  });
  HMENU view = CreatePopupMenu();
  for (const SectionDescriptor* section : sections) {
    AppendMenuA(view, MF_STRING, static_cast<UINT_PTR>(section->code), section->viewMenuText);
  }
  // With four popups in the bar the new one goes in at position 3, and the last moves from 3 to 4.
  InsertMenuA(bar, static_cast<UINT>(GetMenuItemCount(bar) - 1), MF_BYPOSITION | MF_POPUP,
              reinterpret_cast<UINT_PTR>(view), LoadTextString(IDS_MENU_VIEW).c_str());
}

void DestroyEditMenus() {
  if (g_editMenu) {
    // A popup still in the bar is taken out first so that the bar keeps no dead handle.
    HMENU bar = Shell().frame ? GetMenu(Shell().frame) : nullptr;
    if (bar && GetSubMenu(bar, 1) == g_editMenu) RemoveMenu(bar, 1, MF_BYPOSITION);
    DestroyMenu(g_editMenu);  // destroys its submenus with it
  }
  g_editMenu = nullptr;
  g_editMenuSection = -1;
}

// The popup returned stays owned by this module and lives until the next build or
// DestroyEditMenus. A section without an edit menu gets an empty popup.
HMENU BuildEditMenu(int code) {
  DestroyEditMenus();
  const SectionDescriptor* section = FindSection(code);
  if (!section || !section->editMenu) return g_editMenu = CreatePopupMenu();
  g_editMenu = LoadSectionMenu(section->editMenu);
  if (section->prepareEditMenu) section->prepareEditMenu(g_editMenu);
  return g_editMenu;
}

void SetEditMenuForSection(int code) {
  if (code == g_editMenuSection) return;
  HMENU bar = Shell().frame ? GetMenu(Shell().frame) : nullptr;
  if (!bar) return;
  // This only detaches the old popup; BuildEditMenu then destroys it through DestroyEditMenus,
  // when the bar no longer holds its handle.
  RemoveMenu(bar, 1, MF_BYPOSITION);
  HMENU popup = BuildEditMenu(code);
  // Must follow BuildEditMenu, which resets the section to -1; set earlier, it would be lost and
  // the next call for the same section would rebuild the popup.
  g_editMenuSection = code;
  InsertMenuA(bar, 1, MF_BYPOSITION | MF_POPUP, reinterpret_cast<UINT_PTR>(popup),
              LoadTextString(IDS_MENU_EDIT).c_str());
  RedrawFrameMenuBar();
}

void RedrawFrameMenuBar() {
  // A hidden frame lays out its menu bar when it is shown (a frame change); under Wine each
  // redraw of the bar is a frame change of the X window, 3-15 ms at start.
  if (Shell().frame && IsWindowVisible(Shell().frame)) DrawMenuBar(Shell().frame);
}

HMENU GetEditMenu() {
  return g_editMenu;
}

// The code is not compared with the popup's own section, so it must be the one last given to
// SetEditMenuForSection.
void UpdateMenuStates(int code, int selection, int linkState, int itemState) {
  const SectionDescriptor* section = FindSection(code);
  if (!g_editMenu || !section || !section->updateMenuStates) return;
  section->updateMenuStates(g_editMenu, selection, linkState, itemState);
}

HMENU BuildContextMenu(int code, int selection, int linkState, int itemState) {
  const SectionDescriptor* section = FindSection(code);
  if (!section || !section->editMenu) return CreatePopupMenu();
  // Each call loads a fresh menu, so a section that reuses its edit menu here can change entries
  // without touching the popup in the bar.
  HMENU menu = LoadSectionMenu(section->contextMenu ? section->contextMenu : section->editMenu);
  if (section->prepareContextMenu)
    section->prepareContextMenu(menu, selection, linkState, itemState);
  return menu;
}

void ShowAppointmentMenu(HWND owner, int selection, int linkState) {
  ShowAtCursor(owner, BuildContextMenu(kSectionCalendar, selection, linkState, 0));
}
void ShowTodoMenu(HWND owner, int selection, int linkState, bool completed) {
  ShowAtCursor(owner, BuildContextMenu(kSectionTodo, selection, linkState,
                                       completed ? kTodoItemCompleted : 0));
}
void ShowPlannerMenu(HWND owner, int selection, int linkState) {
  ShowAtCursor(owner, BuildContextMenu(kSectionPlanner, selection, linkState, 0));
}
void ShowNoteMenu(HWND owner, int selection, int linkState, bool forFolderTabs) {
  ShowAtCursor(owner, BuildContextMenu(kSectionNotes, selection, linkState, forFolderTabs ? 1 : 0));
}
void ShowExpenseMenu(HWND owner, int selection) {
  ShowAtCursor(owner, BuildContextMenu(kSectionExpenses, selection, 0, 0));
}
void ShowAnniversaryMenu(HWND owner, int selection) {
  ShowAtCursor(owner, BuildContextMenu(kSectionAnniversary, selection, 0, 0));
}
void ShowAddressMenu(HWND owner, int selection, int linkState) {
  ShowAtCursor(owner, BuildContextMenu(kSectionAddressBook, selection, linkState, 0));
}
// The link's selected flag serves as the selection state: 1 is kSelectionItem, 0 is
// kSelectionNone.
void ShowLinkMenu(HWND owner, int linkSelected) {
  ShowAtCursor(owner, BuildContextMenu(kSectionLinks, linkSelected, 0, 0));
}
void ShowReportMenu(HWND owner) {
  ShowAtCursor(owner, BuildContextMenu(kSectionReports, 1, 0, 0));
}
void ShowCityMenu(HWND owner) {
  ShowAtCursor(owner, BuildContextMenu(kSectionGlobe, 1, 0, 0));
}
