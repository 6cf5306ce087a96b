#include "shell/frame/ui/menus.h"

#include <initializer_list>

#include "shell/common/command_ids.h"
#include "shell/frame/ui/pending_services.h"
#include "shell/frame/ui/shell_state.h"
#include "store/engine/section_codes.h"

namespace {

HMENU g_editMenu = nullptr;
int g_editMenuSection = -1;
int g_editMenuCreateLinkAt = -1;
int g_editMenuShowThroughAt = -1;

struct RecordTexts {
  const char* newText;
  const char* editText;
  const char* deleteText;
};

// Builds one section's menu, either the edit popup of the bar (all entries enabled unless
// always greyed) or a context menu (entries follow the selection, bin and clipboard states).
class MenuBuilder {
 public:
  MenuBuilder(int code, bool context, int selection, int linkState)
      : menu_(CreatePopupMenu()),
        code_(code),
        context_(context),
        selection_(selection),
        linkState_(linkState) {}

  HMENU menu() const { return menu_; }
  // Positions of the popups in the menu (-1 when it has none), so that their state can be set
  // later without looking for their labels.
  int createLinkAt() const { return createLinkAt_; }
  int showThroughAt() const { return showThroughAt_; }
  bool context() const { return context_; }
  int selection() const { return selection_; }

  void Plain(const char* text, int id, bool greyed = false) {
    AppendMenuA(menu_, MF_STRING | (greyed ? MF_GRAYED : 0), id, text);
  }
  void Separator() { AppendMenuA(menu_, MF_SEPARATOR, 0, nullptr); }
  // An entry that needs a selected item.
  void Item(const char* text, int id, UINT extra = 0) {
    if (!context_) return Plain(text, id);
    if (selection_ != kSelectionItem && selection_ != kSelectionNone) return;
    AppendMenuA(menu_, MF_STRING | extra | (selection_ == kSelectionItem ? 0 : MF_GRAYED), id,
                text);
  }
  void UndoDelete() {
    Plain("&Undo Delete\tCtrl+Z", IDM_UNDO_DELETE, context_ && GetBinItemCount() <= 0);
  }
  void PasteEntry() { Plain("Pas&te\tCtrl+V", IDM_PASTE, context_ && !CanPasteInto(code_)); }
  void CutCopyPaste() {
    Item("&Cut\tCtrl+X", IDM_CUT);
    Item("C&opy\tCtrl+C", IDM_COPY);
    PasteEntry();
  }
  void GreyedCutCopyPaste() {
    Plain("&Cut\tCtrl+X", IDM_CUT, true);
    Plain("C&opy\tCtrl+C", IDM_COPY, true);
    Plain("Pas&te\tCtrl+V", IDM_PASTE, true);
  }
  void RecordEntries(const RecordTexts& texts) {
    Plain(texts.newText, IDM_EDIT_SLOT(0));
    Item(texts.editText, IDM_EDIT_SLOT(1));
    Item(texts.deleteText, IDM_EDIT_SLOT(2));
  }
  void Links(int id) {
    Plain("&Links...", id, context_ && !(selection_ == kSelectionItem && linkState_ == 1));
  }
  void CreateLinkPopup() {
    createLinkAt_ = GetMenuItemCount(menu_);
    AppendMenuA(menu_, MF_POPUP | (context_ && selection_ != kSelectionItem ? MF_GRAYED : 0),
                reinterpret_cast<UINT_PTR>(BuildCreateLinkMenu()), "&Create Link");
  }
  void ShowThroughPopup(HMENU popup, const char* text, bool checked) {
    showThroughAt_ = GetMenuItemCount(menu_);
    AppendMenuA(menu_, MF_POPUP | (checked ? MF_CHECKED : 0), reinterpret_cast<UINT_PTR>(popup),
                text);
  }

 private:
  HMENU menu_;
  int code_;
  bool context_;
  int selection_;
  int linkState_;
  int createLinkAt_ = -1;
  int showThroughAt_ = -1;
};

// New, Edit and Delete, then Undo Delete and the clipboard entries.
void AddRecordBlock(MenuBuilder& b, const RecordTexts& texts) {
  b.RecordEntries(texts);
  b.Separator();
  b.UndoDelete();
  b.Separator();
  b.CutCopyPaste();
}

// Cut Special, Copy Special and the attached notes of an item.
void AddSpecialAndNotes(MenuBuilder& b) {
  b.Separator();
  b.Item("Cu&t Special", IDM_CUT_SPECIAL);
  b.Item("Cop&y Special", IDM_COPY_SPECIAL);
  b.Separator();
  b.Item(b.context() ? "Notes" : "&Notes", IDM_ATTACHED_NOTES);
}

// Search, then the links of the item and the Create Link popup.
void AddSearchAndLinks(MenuBuilder& b) {
  b.Separator();
  b.Plain("Searc&h...\tF3", IDM_EDIT_SLOT(3));
  b.Separator();
  b.Links(IDM_EDIT_SLOT(4));
  b.CreateLinkPopup();
}

void AddCalendarLike(MenuBuilder& b, const RecordTexts& texts, bool todo, bool completed,
                     const char* optionsText) {
  AddRecordBlock(b, texts);
  AddSpecialAndNotes(b);
  if (todo) {
    b.Separator();
    bool greyed = b.context() && b.selection() != kSelectionItem;
    b.Item(greyed ? "Com&pleted" : "Com&pleted\tCtrl+A", IDM_TODO_COMPLETED,
           b.context() && completed ? MF_CHECKED : 0);
  }
  AddSearchAndLinks(b);
  b.Separator();
  b.Plain(optionsText, IDM_EDIT_SLOT(5));
}

void AddPlanner(MenuBuilder& b) {
  PlannerMenuOptions options = ReadPlannerMenuOptions();
  AddRecordBlock(b, {"&New Planner event...\tInsert", "&Edit Planner event...\tEnter",
                     "&Delete Planner event...\tDelete"});
  AddSearchAndLinks(b);
  b.Separator();
  bool checks = b.context();
  AppendMenuA(b.menu(), MF_STRING | (checks && options.completeLines ? MF_CHECKED : 0),
              IDM_EDIT_SLOT(5), "&Show %complete lines");
  AppendMenuA(b.menu(), MF_STRING | (checks && options.key ? MF_CHECKED : 0), IDM_EDIT_SLOT(8),
              "Show &key");
  b.ShowThroughPopup(BuildPlannerShowMenu(), "Show &through", checks && options.ShownCount() > 0);
  b.Separator();
  b.Plain("&Edit key...", IDM_EDIT_SLOT(6));
  b.Separator();
  b.Plain("&Planner Options...", IDM_EDIT_SLOT(7));
}

void AddNotes(MenuBuilder& b, bool forFolderTabs) {
  bool context = b.context();
  if (context && forFolderTabs) {
    b.Plain("&New Note...\tInsert", IDM_EDIT_SLOT(0), true);
    b.Plain("&Edit Note...\tEnter", IDM_EDIT_SLOT(1), true);
    b.Plain("&Delete Note...\tDelete", IDM_EDIT_SLOT(2), true);
  } else {
    b.RecordEntries({"&New Note...\tInsert", "&Edit Note...\tEnter", "&Delete Note...\tDelete"});
  }
  b.Separator();
  b.UndoDelete();
  b.Separator();
  b.CutCopyPaste();
  b.Separator();
  b.Plain("Edit F&older...", IDM_EDIT_SLOT(11), context && !forFolderTabs);
  b.Plain("Delete all &texts...", IDM_EDIT_SLOT(12), context && !forFolderTabs);
  AddSearchAndLinks(b);
}

void AddSimpleRecords(MenuBuilder& b, const RecordTexts& texts) {
  AddRecordBlock(b, texts);
  b.Separator();
  b.Plain("Searc&h...\tF3", IDM_EDIT_SLOT(3));
}

void AddAddress(MenuBuilder& b) {
  AddRecordBlock(b, {"&New Address record...\tInsert", "&Edit Address record...\tEnter",
                     "&Delete Address record...\tDelete"});
  AddSpecialAndNotes(b);
  b.Separator();
  b.Item("&Phone Call...", IDM_EDIT_SLOT(3));
  b.Item("&Send E-mail...", IDM_EDIT_SLOT(4));
  b.Item("&Go to Web...", IDM_EDIT_SLOT(5));
  b.Separator();
  b.Plain("Mail &Merge...", IDM_MAIL_MERGE);
  b.Item("&Attach Photo...", IDM_EDIT_SLOT(6));
  b.Separator();
  b.Plain("Searc&h...\tF3", IDM_EDIT_SLOT(7));
  b.Separator();
  b.Links(IDM_EDIT_SLOT(9));
  b.CreateLinkPopup();
  b.Separator();
  b.Plain("Groups and &Fields...", IDM_EDIT_SLOT(8));
}

// The tail of the edit popups of the sections without records of their own.
void AddUndoAndGreyedClipboard(MenuBuilder& b) {
  if (b.context()) return;
  b.Separator();
  b.UndoDelete();
  b.Separator();
  b.GreyedCutCopyPaste();
}

void AddLinks(MenuBuilder& b) {
  b.Plain("&New Link...\tInsert", IDM_EDIT_SLOT(0));
  b.Plain("&Edit Link...\tEnter", IDM_EDIT_SLOT(5), b.context() && b.selection() != kSelectionItem);
  b.Plain("&Delete Link...\tDelete", IDM_EDIT_SLOT(1));
  b.Separator();
  b.Plain("Delete &all Links...", IDM_EDIT_SLOT(2));
  b.Separator();
  if (!b.context()) {
    b.UndoDelete();
    b.Separator();
    b.GreyedCutCopyPaste();
    b.Separator();
  }
  b.Plain("&Projects...", IDM_EDIT_SLOT(3));
  b.Separator();
  b.Plain("&Search...\tF3", IDM_EDIT_SLOT(4));
}

void AddReports(MenuBuilder& b) {
  b.Plain("&Report...\tAlt+R", IDM_EDIT_SLOT(0));
  b.Plain("&Font...\tAlt+T", IDM_EDIT_SLOT(1));
  b.Plain("&Export...\tAlt+X", IDM_EDIT_SLOT(2));
  b.Plain("&Print...\tAlt+P", IDM_EDIT_SLOT(3));
  AddUndoAndGreyedClipboard(b);
}

void AddGlobe(MenuBuilder& b) {
  b.Plain("&Edit cities...", IDM_SECTION_COMMAND(1));
  b.Plain("&Cities on globe...", IDM_SECTION_COMMAND(2));
  b.Plain("&Time difference...", IDM_SECTION_COMMAND(0));
  b.Plain("&Url of cities...", IDM_SECTION_COMMAND(3));
  AddUndoAndGreyedClipboard(b);
}

void AddHome(MenuBuilder& b) {
  b.Plain("&New...\tInsert", IDM_NEW_APPOINTMENT);
  AddUndoAndGreyedClipboard(b);
}

void FillSectionMenu(MenuBuilder& b, int code, int itemState) {
  switch (code) {
    case kSectionCalendar:
      return AddCalendarLike(b,
                             {"&New Appointment...\tInsert", "&Edit Appointment...\tEnter",
                              "&Delete Appointment...\tDelete"},
                             false, false, "&Calendar Options...");
    case kSectionTodo:
      return AddCalendarLike(b,
                             {"&New To Do task...\tInsert", "&Edit To Do task...\tEnter",
                              "&Delete To Do task...\tDelete"},
                             true, itemState == kTodoItemCompleted, "&To Do Options...");
    case kSectionPlanner:
      return AddPlanner(b);
    case kSectionNotes:
      return AddNotes(b, itemState == 1);
    case kSectionAnniversary:
      return AddSimpleRecords(b, {"&New Anniversary...\tInsert", "&Edit Anniversary...\tEnter",
                                  "&Delete Anniversary...\tDelete"});
    case kSectionExpenses:
      return AddSimpleRecords(b, {"&New Expenses...\tInsert", "&Edit Expenses...\tEnter",
                                  "&Delete Expenses...\tDelete"});
    case kSectionAddressBook:
      return AddAddress(b);
    case kSectionLinks:
      return AddLinks(b);
    case kSectionReports:
      return AddReports(b);
    case kSectionHome:
      return AddHome(b);
    case kSectionGlobe:
      return AddGlobe(b);
  }
}

void ShowAtCursor(HWND owner, HMENU menu) {
  POINT cursor;
  GetCursorPos(&cursor);
  TrackPopupMenu(menu, TPM_RIGHTBUTTON, cursor.x, cursor.y, 0, owner, nullptr);
  DestroyMenu(menu);
}

void SetEnabled(HMENU menu, int id, bool enabled) {
  EnableMenuItem(menu, id, MF_BYCOMMAND | (enabled ? MF_ENABLED : MF_GRAYED));
}

void SetBySelection(HMENU menu, int id, int selection) {
  if (selection == kSelectionItem || selection == kSelectionNone) {
    SetEnabled(menu, id, selection == kSelectionItem);
  }
}

void SetChecked(HMENU menu, int id, bool checked) {
  CheckMenuItem(menu, id, MF_BYCOMMAND | (checked ? MF_CHECKED : MF_UNCHECKED));
}

void SetPopupBySelection(HMENU menu, int at, int selection) {
  if (at < 0 || (selection != kSelectionItem && selection != kSelectionNone)) return;
  EnableMenuItem(menu, at, MF_BYPOSITION | (selection == kSelectionItem ? MF_ENABLED : MF_GRAYED));
}

void UpdatePlannerChecks(HMENU menu) {
  PlannerMenuOptions options = ReadPlannerMenuOptions();
  int at = g_editMenuShowThroughAt;
  HMENU showMenu = at >= 0 ? GetSubMenu(menu, at) : nullptr;
  if (showMenu) {
    for (int i = 0; i < 5; ++i) SetChecked(showMenu, IDM_PLANNER_SHOW_THROUGH(i), options.shown[i]);
    SetEnabled(showMenu, IDM_PLANNER_SHOW_ALL, options.ShownCount() < 5);
    SetEnabled(showMenu, IDM_PLANNER_HIDE_ALL, options.ShownCount() > 0);
    CheckMenuItem(menu, at, MF_BYPOSITION | (options.ShownCount() > 0 ? MF_CHECKED : MF_UNCHECKED));
  }
  SetChecked(menu, IDM_EDIT_SLOT(5), options.completeLines);
  SetChecked(menu, IDM_EDIT_SLOT(8), options.key);
}

}  // namespace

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
  FillSectionMenu(builder, code, 0);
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
  HMENU menu = g_editMenu;
  if (!menu) return;
  bool undoEnabled = GetBinItemCount() > 0;
  switch (code) {
    case kSectionCalendar:
    case kSectionTodo:
    case kSectionAnniversary:
    case kSectionPlanner:
    case kSectionNotes:
    case kSectionAddressBook:
    case kSectionExpenses:
      SetBySelection(menu, IDM_EDIT_SLOT(1), selection);
      SetBySelection(menu, IDM_EDIT_SLOT(2), selection);
      SetEnabled(menu, IDM_UNDO_DELETE, undoEnabled);
      SetBySelection(menu, IDM_CUT, selection);
      SetBySelection(menu, IDM_COPY, selection);
      SetEnabled(menu, IDM_PASTE, CanPasteInto(code));
      break;
    case kSectionLinks:
      SetBySelection(menu, IDM_EDIT_SLOT(0), selection);
      if (linkState == 1 || linkState == 0) SetEnabled(menu, IDM_EDIT_SLOT(5), linkState == 1);
      for (int id : {IDM_EDIT_SLOT(1), IDM_EDIT_SLOT(2), IDM_EDIT_SLOT(3), IDM_EDIT_SLOT(4)})
        SetBySelection(menu, id, selection);
      SetEnabled(menu, IDM_UNDO_DELETE, undoEnabled);
      return;
    case kSectionHome:
    case kSectionReports:
    case kSectionGlobe:
      SetEnabled(menu, IDM_UNDO_DELETE, undoEnabled);
      return;
    default:
      return;
  }
  bool linksOn = selection == kSelectionItem && linkState == 1;
  if (code == kSectionCalendar || code == kSectionTodo || code == kSectionAddressBook) {
    SetBySelection(menu, IDM_CUT_SPECIAL, selection);
    SetBySelection(menu, IDM_COPY_SPECIAL, selection);
    SetBySelection(menu, IDM_ATTACHED_NOTES, selection);
    SetPopupBySelection(menu, g_editMenuCreateLinkAt, selection);
  }
  if (code == kSectionCalendar || code == kSectionTodo || code == kSectionPlanner ||
      code == kSectionNotes)
    SetEnabled(menu, IDM_EDIT_SLOT(4), linksOn);
  if (code == kSectionTodo) {
    if (selection == kSelectionItem) {
      SetEnabled(menu, IDM_TODO_COMPLETED, true);
      SetChecked(menu, IDM_TODO_COMPLETED, itemState == kTodoItemCompleted);
    } else if (selection == kSelectionNone) {
      SetEnabled(menu, IDM_TODO_COMPLETED, false);
      SetChecked(menu, IDM_TODO_COMPLETED, false);
    }
  }
  if (code == kSectionAddressBook) {
    for (int id : {IDM_EDIT_SLOT(3), IDM_EDIT_SLOT(4), IDM_EDIT_SLOT(5), IDM_EDIT_SLOT(6)})
      SetBySelection(menu, id, selection);
    SetEnabled(menu, IDM_EDIT_SLOT(7), true);
    SetEnabled(menu, IDM_EDIT_SLOT(9), linksOn);
  }
  if (code == kSectionPlanner) {
    UpdatePlannerChecks(menu);
    SetPopupBySelection(menu, g_editMenuCreateLinkAt, selection);
  }
  if (code == kSectionNotes) {
    SetPopupBySelection(menu, g_editMenuCreateLinkAt, selection == kSelectionItem ? 1 : 0);
  }
}

HMENU BuildContextMenu(int code, int selection, int linkState, int itemState) {
  MenuBuilder builder(code, true, selection, linkState);
  FillSectionMenu(builder, code, itemState);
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
