#include "shell/frame/ui/menus.h"

#include "links/record_clipboard.h"
#include "links/recycle_bin.h"
#include "shell/common/command_ids.h"
#include "shell/common/ui/text_resources.h"
#include "shell/frame/ui/planner_menu_options.h"
#include "shell/frame/ui/section_menu_ids.h"
#include "shell/frame/ui/section_registry.h"
#include "shell/frame/ui/shell_state.h"
#include "store/engine/section_codes.h"

namespace {

HMENU g_editMenu = nullptr;
int g_editMenuSection = -1;
int g_editMenuCreateLinkAt = -1;
int g_editMenuShowThroughAt = -1;

void ShowAtCursor(HWND owner, HMENU menu) {
  POINT cursor;
  GetCursorPos(&cursor);
  TrackPopupMenu(menu, TPM_RIGHTBUTTON, cursor.x, cursor.y, 0, owner, nullptr);
  DestroyMenu(menu);
}

}  // namespace

MenuBuilder::MenuBuilder(int code, bool context, int selection, int linkState)
    : menu_(CreatePopupMenu()),
      code_(code),
      context_(context),
      selection_(selection),
      linkState_(linkState) {}

void MenuBuilder::Plain(int text, int id, bool greyed) {
  AppendMenuA(menu_, MF_STRING | (greyed ? MF_GRAYED : 0), id, LoadTextString(text).c_str());
}
void MenuBuilder::Separator() {
  AppendMenuA(menu_, MF_SEPARATOR, 0, nullptr);
}
void MenuBuilder::Item(int text, int id, UINT extra) {
  if (!context_) return Plain(text, id);
  if (selection_ != kSelectionItem && selection_ != kSelectionNone) return;
  AppendMenuA(menu_, MF_STRING | extra | (selection_ == kSelectionItem ? 0 : MF_GRAYED), id,
              LoadTextString(text).c_str());
}
void MenuBuilder::UndoDelete() {
  Plain(IDS_MENU_UNDO_DELETE_CTRL_Z, IDM_UNDO_DELETE, context_ && GetBinItemCount() <= 0);
}
void MenuBuilder::PasteEntry() {
  Plain(IDS_MENU_PASTE_CTRL_V, IDM_PASTE, context_ && !CanPasteInto(code_));
}
void MenuBuilder::CutCopyPaste() {
  Item(IDS_MENU_CUT_CTRL_X, IDM_CUT);
  Item(IDS_MENU_COPY_CTRL_C, IDM_COPY);
  PasteEntry();
}
void MenuBuilder::GreyedCutCopyPaste() {
  Plain(IDS_MENU_CUT_CTRL_X, IDM_CUT, true);
  Plain(IDS_MENU_COPY_CTRL_C, IDM_COPY, true);
  Plain(IDS_MENU_PASTE_CTRL_V, IDM_PASTE, true);
}
void MenuBuilder::RecordEntries(const RecordTexts& texts) {
  Plain(texts.newText, IDM_EDIT_NEW);
  Item(texts.editText, IDM_EDIT_EDIT);
  Item(texts.deleteText, IDM_EDIT_DELETE);
}
void MenuBuilder::Links(int id) {
  Plain(IDS_MENU_LINKS, id, context_ && !(selection_ == kSelectionItem && linkState_ == 1));
}
void MenuBuilder::CreateLinkPopup() {
  createLinkAt_ = GetMenuItemCount(menu_);
  AppendMenuA(menu_, MF_POPUP | (context_ && selection_ != kSelectionItem ? MF_GRAYED : 0),
              reinterpret_cast<UINT_PTR>(BuildCreateLinkMenu()),
              LoadTextString(IDS_MENU_CREATE_LINK).c_str());
}
void MenuBuilder::ShowThroughPopup(HMENU popup, int text, bool checked) {
  showThroughAt_ = GetMenuItemCount(menu_);
  AppendMenuA(menu_, MF_POPUP | (checked ? MF_CHECKED : 0), reinterpret_cast<UINT_PTR>(popup),
              LoadTextString(text).c_str());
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

void SetMenuPopupBySelection(HMENU menu, int at, int selection) {
  if (at < 0 || (selection != kSelectionItem && selection != kSelectionNone)) return;
  EnableMenuItem(menu, at, MF_BYPOSITION | (selection == kSelectionItem ? MF_ENABLED : MF_GRAYED));
}

HMENU BuildCreateLinkMenu() {
  HMENU menu = CreatePopupMenu();
  AppendMenuA(menu, MF_STRING, IDM_LINK_TWO_RECORDS,
              LoadTextString(IDS_MENU_CREATE_LINK_BETWEEN_TWO_RECORDS).c_str());
  AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
  AppendMenuA(menu, MF_STRING, IDM_LINK_FILE, LoadTextString(IDS_MENU_CREATE_FILE_LINK).c_str());
  AppendMenuA(menu, MF_STRING, IDM_LINK_URL, LoadTextString(IDS_MENU_CREATE_URL_LINK).c_str());
  AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
  AppendMenuA(menu, MF_STRING, IDM_LINK_COMMENT,
              LoadTextString(IDS_MENU_CREATE_COMMENT_LINK).c_str());
  return menu;
}

HMENU BuildPlannerShowMenu() {
  static constexpr int kTexts[5] = {IDS_MENU_CALENDAR, IDS_MENU_TO_DO, IDS_MENU_NOTES,
                                    IDS_MENU_EXPENSES, IDS_MENU_ANNIVERSARY};
  PlannerMenuOptions options = ReadPlannerMenuOptions();
  HMENU menu = CreatePopupMenu();
  for (int i = 0; i < 5; ++i) {
    AppendMenuA(menu, MF_STRING | (options.shown[i] ? MF_CHECKED : 0), IDM_PLANNER_SHOW_THROUGH(i),
                LoadTextString(kTexts[i]).c_str());
  }
  AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
  AppendMenuA(menu, MF_STRING | (options.ShownCount() == 5 ? MF_GRAYED : 0), IDM_PLANNER_SHOW_ALL,
              LoadTextString(IDS_MENU_SHOW_ALL).c_str());
  AppendMenuA(menu, MF_STRING | (options.ShownCount() == 0 ? MF_GRAYED : 0), IDM_PLANNER_HIDE_ALL,
              LoadTextString(IDS_MENU_HIDE_ALL).c_str());
  return menu;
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
  g_editMenuCreateLinkAt = -1;
  g_editMenuShowThroughAt = -1;
}

HMENU BuildEditMenu(int code) {
  DestroyEditMenus();
  MenuBuilder builder(code, false, kSelectionItem, 1);
  if (const SectionDescriptor* section = FindSection(code)) section->fillMenu(builder, 0);
  g_editMenu = builder.menu();
  g_editMenuCreateLinkAt = builder.createLinkAt();
  g_editMenuShowThroughAt = builder.showThroughAt();
  return g_editMenu;
}

void SetEditMenuForSection(int code) {
  if (code == g_editMenuSection) return;
  HMENU bar = Shell().frame ? GetMenu(Shell().frame) : nullptr;
  if (!bar) return;
  RemoveMenu(bar, 1, MF_BYPOSITION);
  HMENU popup = BuildEditMenu(code);
  g_editMenuSection = code;
  InsertMenuA(bar, 1, MF_BYPOSITION | MF_POPUP, reinterpret_cast<UINT_PTR>(popup),
              LoadTextString(IDS_MENU_EDIT).c_str());
  DrawMenuBar(Shell().frame);
}

int GetEditMenuSection() {
  return g_editMenuSection;
}
HMENU GetEditMenu() {
  return g_editMenu;
}

void UpdateMenuStates(int code, int selection, int linkState, int itemState) {
  const SectionDescriptor* section = FindSection(code);
  if (!g_editMenu || !section || !section->updateMenuStates) return;
  section->updateMenuStates(EditMenu{g_editMenu, g_editMenuCreateLinkAt, g_editMenuShowThroughAt},
                            selection, linkState, itemState);
}

HMENU BuildContextMenu(int code, int selection, int linkState, int itemState) {
  MenuBuilder builder(code, true, selection, linkState);
  if (const SectionDescriptor* section = FindSection(code)) section->fillMenu(builder, itemState);
  return builder.menu();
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
void ShowLinkMenu(HWND owner, int linkSelected) {
  ShowAtCursor(owner, BuildContextMenu(kSectionLinks, linkSelected, 0, 0));
}
void ShowReportMenu(HWND owner) {
  ShowAtCursor(owner, BuildContextMenu(kSectionReports, 1, 0, 0));
}
void ShowCityMenu(HWND owner) {
  ShowAtCursor(owner, BuildContextMenu(kSectionGlobe, 1, 0, 0));
}
