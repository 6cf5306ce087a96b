#include "shell/frame/ui/menus.h"

#include <initializer_list>

#include "shell/common/ui/text_resources.h"
#include "shell/frame/ui/pending_services.h"
#include "shell/frame/ui/quick_new_items.h"
#include "shell/frame/ui/shell_state.h"

namespace {

constexpr int kUndoDelete = 5802;
constexpr int kCut = 13300, kCopy = 13301, kPaste = 13302;
constexpr int kCutSpecial = 23300, kCopySpecial = 23301, kAttachedNotes = 3555;
constexpr int kPlannerShowFirst = 13290, kPlannerShowAll = 13295, kPlannerHideAll = 13296;

HMENU g_editMenu = nullptr;
int g_editMenuSection = -1;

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
    Plain("&Undo Delete\tCtrl+Z", kUndoDelete, context_ && GetBinItemCount() <= 0);
  }
  void PasteEntry() { Plain("Pas&te\tCtrl+V", kPaste, context_ && !CanPasteInto(code_)); }
  void CutCopyPaste() {
    Item("&Cut\tCtrl+X", kCut);
    Item("C&opy\tCtrl+C", kCopy);
    PasteEntry();
  }
  void GreyedCutCopyPaste() {
    Plain("&Cut\tCtrl+X", kCut, true);
    Plain("C&opy\tCtrl+C", kCopy, true);
    Plain("Pas&te\tCtrl+V", kPaste, true);
  }
  void RecordEntries(const RecordTexts& texts) {
    Plain(texts.newText, 13280);
    Item(texts.editText, 13281);
    Item(texts.deleteText, 13282);
  }
  void Links(int id) {
    Plain("&Links...", id, context_ && !(selection_ == kSelectionItem && linkState_ == 1));
  }
  void CreateLinkPopup() {
    AppendMenuA(menu_, MF_POPUP | (context_ && selection_ != kSelectionItem ? MF_GRAYED : 0),
                reinterpret_cast<UINT_PTR>(BuildCreateLinkMenu()), "&Create Link");
  }
  void Popup(HMENU popup, const char* text, bool checked) {
    AppendMenuA(menu_, MF_POPUP | (checked ? MF_CHECKED : 0), reinterpret_cast<UINT_PTR>(popup),
                text);
  }

 private:
  HMENU menu_;
  int code_;
  bool context_;
  int selection_;
  int linkState_;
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
  b.Item("Cu&t Special", kCutSpecial);
  b.Item("Cop&y Special", kCopySpecial);
  b.Separator();
  b.Item(b.context() ? "Notes" : "&Notes", kAttachedNotes);
}

// Search, then the links of the item and the Create Link popup.
void AddSearchAndLinks(MenuBuilder& b) {
  b.Separator();
  b.Plain("Searc&h...\tF3", 13283);
  b.Separator();
  b.Links(13284);
  b.CreateLinkPopup();
}

void AddCalendarLike(MenuBuilder& b, const RecordTexts& texts, bool todo, bool completed,
                     const char* optionsText) {
  AddRecordBlock(b, texts);
  AddSpecialAndNotes(b);
  if (todo) {
    b.Separator();
    bool greyed = b.context() && b.selection() != kSelectionItem;
    b.Item(greyed ? "Com&pleted" : "Com&pleted\tCtrl+A", 13286,
           b.context() && completed ? MF_CHECKED : 0);
  }
  AddSearchAndLinks(b);
  b.Separator();
  b.Plain(optionsText, 13285);
}

void AddPlanner(MenuBuilder& b) {
  PlannerMenuOptions options = ReadPlannerMenuOptions();
  AddRecordBlock(b, {"&New Planner event...\tInsert", "&Edit Planner event...\tEnter",
                     "&Delete Planner event...\tDelete"});
  AddSearchAndLinks(b);
  b.Separator();
  bool checks = b.context();
  AppendMenuA(b.menu(), MF_STRING | (checks && options.completeLines ? MF_CHECKED : 0), 13285,
              "&Show %complete lines");
  AppendMenuA(b.menu(), MF_STRING | (checks && options.key ? MF_CHECKED : 0), 13288, "Show &key");
  b.Popup(BuildPlannerShowMenu(), "Show &through", checks && options.ShownCount() > 0);
  b.Separator();
  b.Plain("&Edit key...", 13286);
  b.Separator();
  b.Plain("&Planner Options...", 13287);
}

void AddNotes(MenuBuilder& b, bool forFolderTabs) {
  bool context = b.context();
  if (context && forFolderTabs) {
    b.Plain("&New Note...\tInsert", 13280, true);
    b.Plain("&Edit Note...\tEnter", 13281, true);
    b.Plain("&Delete Note...\tDelete", 13282, true);
  } else {
    b.RecordEntries({"&New Note...\tInsert", "&Edit Note...\tEnter", "&Delete Note...\tDelete"});
  }
  b.Separator();
  b.UndoDelete();
  b.Separator();
  b.CutCopyPaste();
  b.Separator();
  b.Plain("Edit F&older...", 13291, context && !forFolderTabs);
  b.Plain("Delete all &texts...", 13292, context && !forFolderTabs);
  AddSearchAndLinks(b);
}

void AddSimpleRecords(MenuBuilder& b, const RecordTexts& texts) {
  AddRecordBlock(b, texts);
  b.Separator();
  b.Plain("Searc&h...\tF3", 13283);
}

void AddAddress(MenuBuilder& b) {
  AddRecordBlock(b, {"&New Address record...\tInsert", "&Edit Address record...\tEnter",
                     "&Delete Address record...\tDelete"});
  AddSpecialAndNotes(b);
  b.Separator();
  b.Item("&Phone Call...", 13283);
  b.Item("&Send E-mail...", 13284);
  b.Item("&Go to Web...", 13285);
  b.Separator();
  b.Plain("Mail &Merge...", 7164);
  b.Item("&Attach Photo...", 13286);
  b.Separator();
  b.Plain("Searc&h...\tF3", 13287);
  b.Separator();
  b.Links(13289);
  b.CreateLinkPopup();
  b.Separator();
  b.Plain("Groups and &Fields...", 13288);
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
  b.Plain("&New Link...\tInsert", 13280);
  b.Plain("&Edit Link...\tEnter", 13285, b.context() && b.selection() != kSelectionItem);
  b.Plain("&Delete Link...\tDelete", 13281);
  b.Separator();
  b.Plain("Delete &all Links...", 13282);
  b.Separator();
  if (!b.context()) {
    b.UndoDelete();
    b.Separator();
    b.GreyedCutCopyPaste();
    b.Separator();
  }
  b.Plain("&Projects...", 13283);
  b.Separator();
  b.Plain("&Search...\tF3", 13284);
}

void AddReports(MenuBuilder& b) {
  b.Plain("&Report...\tAlt+R", 13280);
  b.Plain("&Font...\tAlt+T", 13281);
  b.Plain("&Export...\tAlt+X", 13282);
  b.Plain("&Print...\tAlt+P", 13283);
  AddUndoAndGreyedClipboard(b);
}

void AddGlobe(MenuBuilder& b) {
  b.Plain("&Edit cities...", 1001);
  b.Plain("&Cities on globe...", 1002);
  b.Plain("&Time difference...", 1000);
  b.Plain("&Url of cities...", 1003);
  AddUndoAndGreyedClipboard(b);
}

// The entries of the quick new-item commands, which the Shift+function keys give everywhere.
void AddQuickNewItems(MenuBuilder& b) {
  static constexpr struct {
    int text;
    int command;
  } kEntries[] = {
      {IDS_QUICK_NEW_APPOINTMENT, IDM_QUICK_NEW_APPOINTMENT},
      {IDS_QUICK_NEW_TODO, IDM_QUICK_NEW_TODO},
      {IDS_QUICK_NEW_PLANNER, IDM_QUICK_NEW_PLANNER},
      {IDS_QUICK_NEW_ADDRESS, IDM_QUICK_NEW_ADDRESS},
      {IDS_QUICK_NEW_NOTE, IDM_QUICK_NEW_NOTE},
      {IDS_QUICK_NEW_ANNIVERSARY, IDM_QUICK_NEW_ANNIVERSARY},
      {IDS_QUICK_NEW_LINK, IDM_QUICK_NEW_LINK},
      {IDS_QUICK_NEW_MESSAGE, IDM_QUICK_NEW_MESSAGE},
      {IDS_QUICK_NEW_EMAIL, IDM_QUICK_NEW_EMAIL},
      {IDS_QUICK_NEW_EXPENSE, IDM_QUICK_NEW_EXPENSE},
  };
  for (const auto& entry : kEntries) b.Plain(LoadTextString(entry.text, 64).c_str(), entry.command);
}

void AddHome(MenuBuilder& b) {
  b.Plain("&New...\tInsert", 200);
  b.Separator();
  AddQuickNewItems(b);
  AddUndoAndGreyedClipboard(b);
}

void FillSectionMenu(MenuBuilder& b, int code, int itemState) {
  switch (code) {
    case 150:
      return AddCalendarLike(b,
                             {"&New Appointment...\tInsert", "&Edit Appointment...\tEnter",
                              "&Delete Appointment...\tDelete"},
                             false, false, "&Calendar Options...");
    case 151:
      return AddCalendarLike(b,
                             {"&New To Do task...\tInsert", "&Edit To Do task...\tEnter",
                              "&Delete To Do task...\tDelete"},
                             true, itemState == 100, "&To Do Options...");
    case 153:
      return AddPlanner(b);
    case 130:
      return AddNotes(b, itemState == 1);
    case 152:
      return AddSimpleRecords(b, {"&New Anniversary...\tInsert", "&Edit Anniversary...\tEnter",
                                  "&Delete Anniversary...\tDelete"});
    case 303:
      return AddSimpleRecords(b, {"&New Expenses...\tInsert", "&Edit Expenses...\tEnter",
                                  "&Delete Expenses...\tDelete"});
    case 154:
      return AddAddress(b);
    case 301:
      return AddLinks(b);
    case 149:
      return AddReports(b);
    case 302:
      return AddHome(b);
    case 304:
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

// The position of a submenu inside a popup, or -1.
int FindSubmenuPosition(HMENU menu, HMENU* found, const char* text) {
  int count = GetMenuItemCount(menu);
  for (int i = 0; i < count; ++i) {
    HMENU sub = GetSubMenu(menu, i);
    if (!sub) continue;
    char label[64] = {};
    GetMenuStringA(menu, i, label, sizeof label, MF_BYPOSITION);
    if (lstrcmpA(label, text) == 0) {
      if (found) *found = sub;
      return i;
    }
  }
  return -1;
}

void SetPopupBySelection(HMENU menu, const char* text, int selection) {
  int at = FindSubmenuPosition(menu, nullptr, text);
  if (at < 0 || (selection != kSelectionItem && selection != kSelectionNone)) return;
  EnableMenuItem(menu, at, MF_BYPOSITION | (selection == kSelectionItem ? MF_ENABLED : MF_GRAYED));
}

void UpdatePlannerChecks(HMENU menu) {
  PlannerMenuOptions options = ReadPlannerMenuOptions();
  HMENU showMenu = nullptr;
  int at = FindSubmenuPosition(menu, &showMenu, "Show &through");
  if (showMenu) {
    for (int i = 0; i < 5; ++i) SetChecked(showMenu, kPlannerShowFirst + i, options.shown[i]);
    SetEnabled(showMenu, kPlannerShowAll, options.ShownCount() < 5);
    SetEnabled(showMenu, kPlannerHideAll, options.ShownCount() > 0);
    CheckMenuItem(menu, at, MF_BYPOSITION | (options.ShownCount() > 0 ? MF_CHECKED : MF_UNCHECKED));
  }
  SetChecked(menu, 13285, options.completeLines);
  SetChecked(menu, 13288, options.key);
}

}  // namespace

HMENU BuildCreateLinkMenu() {
  HMENU menu = CreatePopupMenu();
  AppendMenuA(menu, MF_STRING, 250, "Create Link between two records...");
  AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
  AppendMenuA(menu, MF_STRING, 251, "Create File Link...");
  AppendMenuA(menu, MF_STRING, 252, "Create URL Link...");
  AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
  AppendMenuA(menu, MF_STRING, 256, "Create Comment Link...");
  return menu;
}

HMENU BuildPlannerShowMenu() {
  static constexpr const char* kTexts[5] = {"&Calendar", "&To Do", "&Notes", "&Expenses",
                                            "&Anniversary"};
  PlannerMenuOptions options = ReadPlannerMenuOptions();
  HMENU menu = CreatePopupMenu();
  for (int i = 0; i < 5; ++i) {
    AppendMenuA(menu, MF_STRING | (options.shown[i] ? MF_CHECKED : 0), kPlannerShowFirst + i,
                kTexts[i]);
  }
  AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
  AppendMenuA(menu, MF_STRING | (options.ShownCount() == 5 ? MF_GRAYED : 0), kPlannerShowAll,
              "&Show all");
  AppendMenuA(menu, MF_STRING | (options.ShownCount() == 0 ? MF_GRAYED : 0), kPlannerHideAll,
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
}

HMENU BuildEditMenu(int code) {
  DestroyEditMenus();
  MenuBuilder builder(code, false, kSelectionItem, 1);
  FillSectionMenu(builder, code, 0);
  g_editMenu = builder.menu();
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
    case 150:
    case 151:
    case 152:
    case 153:
    case 130:
    case 154:
    case 303:
      SetBySelection(menu, 13281, selection);
      SetBySelection(menu, 13282, selection);
      SetEnabled(menu, kUndoDelete, undoEnabled);
      SetBySelection(menu, kCut, selection);
      SetBySelection(menu, kCopy, selection);
      SetEnabled(menu, kPaste, CanPasteInto(code));
      break;
    case 301:
      SetBySelection(menu, 13280, selection);
      if (linkState == 1 || linkState == 0) SetEnabled(menu, 13285, linkState == 1);
      for (int id : {13281, 13282, 13283, 13284}) SetBySelection(menu, id, selection);
      SetEnabled(menu, kUndoDelete, undoEnabled);
      return;
    case 302:
    case 149:
    case 304:
      SetEnabled(menu, kUndoDelete, undoEnabled);
      return;
    default:
      return;
  }
  bool linksOn = selection == kSelectionItem && linkState == 1;
  if (code == 150 || code == 151 || code == 154) {
    SetBySelection(menu, kCutSpecial, selection);
    SetBySelection(menu, kCopySpecial, selection);
    SetBySelection(menu, kAttachedNotes, selection);
    SetPopupBySelection(menu, "&Create Link", selection);
  }
  if (code == 150 || code == 151 || code == 153 || code == 130) SetEnabled(menu, 13284, linksOn);
  if (code == 151) {
    if (selection == kSelectionItem) {
      SetEnabled(menu, 13286, true);
      SetChecked(menu, 13286, itemState == 100);
    } else if (selection == kSelectionNone) {
      SetEnabled(menu, 13286, false);
      SetChecked(menu, 13286, false);
    }
  }
  if (code == 154) {
    for (int id : {13283, 13284, 13285, 13286}) SetBySelection(menu, id, selection);
    SetEnabled(menu, 13287, true);
    SetEnabled(menu, 13289, linksOn);
  }
  if (code == 153) {
    UpdatePlannerChecks(menu);
    SetPopupBySelection(menu, "&Create Link", selection);
  }
  if (code == 130) {
    SetPopupBySelection(menu, "&Create Link", selection == kSelectionItem ? 1 : 0);
  }
}

HMENU BuildContextMenu(int code, int selection, int linkState, int itemState) {
  MenuBuilder builder(code, true, selection, linkState);
  FillSectionMenu(builder, code, itemState);
  return builder.menu();
}

void ShowAppointmentMenu(HWND owner, int selection, int linkState) {
  ShowAtCursor(owner, BuildContextMenu(150, selection, linkState, 0));
}
void ShowTodoMenu(HWND owner, int selection, int linkState, bool completed) {
  ShowAtCursor(owner, BuildContextMenu(151, selection, linkState, completed ? 100 : 0));
}
void ShowPlannerMenu(HWND owner, int selection, int linkState) {
  ShowAtCursor(owner, BuildContextMenu(153, selection, linkState, 0));
}
void ShowNoteMenu(HWND owner, int selection, int linkState, bool forFolderTabs) {
  ShowAtCursor(owner, BuildContextMenu(130, selection, linkState, forFolderTabs ? 1 : 0));
}
void ShowExpenseMenu(HWND owner, int selection) {
  ShowAtCursor(owner, BuildContextMenu(303, selection, 0, 0));
}
void ShowAnniversaryMenu(HWND owner, int selection) {
  ShowAtCursor(owner, BuildContextMenu(152, selection, 0, 0));
}
void ShowAddressMenu(HWND owner, int selection, int linkState) {
  ShowAtCursor(owner, BuildContextMenu(154, selection, linkState, 0));
}
void ShowLinkMenu(HWND owner, int linkSelected) {
  ShowAtCursor(owner, BuildContextMenu(301, linkSelected, 0, 0));
}
void ShowReportMenu(HWND owner) {
  ShowAtCursor(owner, BuildContextMenu(149, 1, 0, 0));
}
void ShowCityMenu(HWND owner) {
  ShowAtCursor(owner, BuildContextMenu(304, 1, 0, 0));
}
