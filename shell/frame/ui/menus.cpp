#include "shell/frame/ui/menus.h"

#include "shell/common/command_ids.h"
#include "shell/frame/ui/pending_services.h"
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

void MenuBuilder::Plain(const char* text, int id, bool greyed) {
  AppendMenuA(menu_, MF_STRING | (greyed ? MF_GRAYED : 0), id, text);
}
void MenuBuilder::Separator() {
  AppendMenuA(menu_, MF_SEPARATOR, 0, nullptr);
}
void MenuBuilder::Item(const char* text, int id, UINT extra) {
  if (!context_) return Plain(text, id);
  if (selection_ != kSelectionItem && selection_ != kSelectionNone) return;
  AppendMenuA(menu_, MF_STRING | extra | (selection_ == kSelectionItem ? 0 : MF_GRAYED), id, text);
}
void MenuBuilder::UndoDelete() {
  Plain("&Undo Delete\tCtrl+Z", IDM_UNDO_DELETE, context_ && GetBinItemCount() <= 0);
}
void MenuBuilder::PasteEntry() {
  Plain("Pas&te\tCtrl+V", IDM_PASTE, context_ && !CanPasteInto(code_));
}
void MenuBuilder::CutCopyPaste() {
  Item("&Cut\tCtrl+X", IDM_CUT);
  Item("C&opy\tCtrl+C", IDM_COPY);
  PasteEntry();
}
void MenuBuilder::GreyedCutCopyPaste() {
  Plain("&Cut\tCtrl+X", IDM_CUT, true);
  Plain("C&opy\tCtrl+C", IDM_COPY, true);
  Plain("Pas&te\tCtrl+V", IDM_PASTE, true);
}
void MenuBuilder::RecordEntries(const RecordTexts& texts) {
  Plain(texts.newText, IDM_EDIT_NEW);
  Item(texts.editText, IDM_EDIT_EDIT);
  Item(texts.deleteText, IDM_EDIT_DELETE);
}
void MenuBuilder::Links(int id) {
  Plain("&Links...", id, context_ && !(selection_ == kSelectionItem && linkState_ == 1));
}
void MenuBuilder::CreateLinkPopup() {
  createLinkAt_ = GetMenuItemCount(menu_);
  AppendMenuA(menu_, MF_POPUP | (context_ && selection_ != kSelectionItem ? MF_GRAYED : 0),
              reinterpret_cast<UINT_PTR>(BuildCreateLinkMenu()), "&Create Link");
}
void MenuBuilder::ShowThroughPopup(HMENU popup, const char* text, bool checked) {
  showThroughAt_ = GetMenuItemCount(menu_);
  AppendMenuA(menu_, MF_POPUP | (checked ? MF_CHECKED : 0), reinterpret_cast<UINT_PTR>(popup),
              text);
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
  AppendMenuA(menu, MF_STRING, IDM_LINK_TWO_RECORDS, "Create Link between two records...");
  AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
  AppendMenuA(menu, MF_STRING, IDM_LINK_FILE, "Create File Link...");
  AppendMenuA(menu, MF_STRING, IDM_LINK_URL, "Create URL Link...");
  AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
  AppendMenuA(menu, MF_STRING, IDM_LINK_COMMENT, "Create Comment Link...");
  return menu;
}

HMENU BuildPlannerShowMenu() {
  static constexpr const char* kTexts[5] = {"&Calendar", "&To Do", "&Notes", "&Expenses",
                                            "&Anniversary"};
  PlannerMenuOptions options = ReadPlannerMenuOptions();
  HMENU menu = CreatePopupMenu();
  for (int i = 0; i < 5; ++i) {
    AppendMenuA(menu, MF_STRING | (options.shown[i] ? MF_CHECKED : 0), IDM_PLANNER_SHOW_THROUGH(i),
                kTexts[i]);
  }
  AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
  AppendMenuA(menu, MF_STRING | (options.ShownCount() == 5 ? MF_GRAYED : 0), IDM_PLANNER_SHOW_ALL,
              "&Show all");
  AppendMenuA(menu, MF_STRING | (options.ShownCount() == 0 ? MF_GRAYED : 0), IDM_PLANNER_HIDE_ALL,
              "&Hide all");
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
  InsertMenuA(bar, 1, MF_BYPOSITION | MF_POPUP, reinterpret_cast<UINT_PTR>(popup), "Edi&t");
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
