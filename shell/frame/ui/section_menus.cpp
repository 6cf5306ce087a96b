#include "shell/frame/ui/section_menus.h"

#include <initializer_list>

#include "shell/common/command_ids.h"
#include "shell/common/ui/text_resources.h"
#include "shell/frame/ui/pending_services.h"
#include "shell/frame/ui/quick_new_items.h"
#include "store/engine/section_codes.h"

namespace {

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

// The entries of the quick new-item commands, which the Shift+function keys give everywhere.
void AddQuickNewItems(MenuBuilder& b) {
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
  for (const auto& entry : kEntries) b.Plain(LoadTextString(entry.text, 64).c_str(), entry.command);
}

void AddHome(MenuBuilder& b) {
  b.Plain("&New...\tInsert", IDM_NEW_APPOINTMENT);
  b.Separator();
  AddQuickNewItems(b);
  AddUndoAndGreyedClipboard(b);
}

// Edit, Delete, Undo Delete and the clipboard entries of a section with records.
void UpdateRecordStates(HMENU menu, int code, int selection) {
  SetMenuEntryBySelection(menu, IDM_EDIT_EDIT, selection);
  SetMenuEntryBySelection(menu, IDM_EDIT_DELETE, selection);
  SetMenuEntryEnabled(menu, IDM_UNDO_DELETE, GetBinItemCount() > 0);
  SetMenuEntryBySelection(menu, IDM_CUT, selection);
  SetMenuEntryBySelection(menu, IDM_COPY, selection);
  SetMenuEntryEnabled(menu, IDM_PASTE, CanPasteInto(code));
}

// Cut Special, Copy Special, the attached notes and the Create Link popup.
void UpdateSpecialStates(const EditMenu& m, int selection) {
  SetMenuEntryBySelection(m.menu, IDM_CUT_SPECIAL, selection);
  SetMenuEntryBySelection(m.menu, IDM_COPY_SPECIAL, selection);
  SetMenuEntryBySelection(m.menu, IDM_ATTACHED_NOTES, selection);
  SetMenuPopupBySelection(m.menu, m.createLinkAt, selection);
}

bool LinksOn(int selection, int linkState) {
  return selection == kSelectionItem && linkState == 1;
}

void UpdatePlannerChecks(const EditMenu& m) {
  PlannerMenuOptions options = ReadPlannerMenuOptions();
  HMENU showMenu = m.showThroughAt >= 0 ? GetSubMenu(m.menu, m.showThroughAt) : nullptr;
  if (showMenu) {
    for (int i = 0; i < 5; ++i) {
      SetMenuEntryChecked(showMenu, IDM_PLANNER_SHOW_THROUGH(i), options.shown[i]);
    }
    SetMenuEntryEnabled(showMenu, IDM_PLANNER_SHOW_ALL, options.ShownCount() < 5);
    SetMenuEntryEnabled(showMenu, IDM_PLANNER_HIDE_ALL, options.ShownCount() > 0);
    CheckMenuItem(m.menu, m.showThroughAt,
                  MF_BYPOSITION | (options.ShownCount() > 0 ? MF_CHECKED : MF_UNCHECKED));
  }
  SetMenuEntryChecked(m.menu, IDM_EDIT_SLOT(5), options.completeLines);
  SetMenuEntryChecked(m.menu, IDM_EDIT_SLOT(8), options.key);
}

}  // namespace

void FillCalendarMenu(MenuBuilder& b, int) {
  AddCalendarLike(b,
                  {"&New Appointment...\tInsert", "&Edit Appointment...\tEnter",
                   "&Delete Appointment...\tDelete"},
                  false, false, "&Calendar Options...");
}
void FillTodoMenu(MenuBuilder& b, int itemState) {
  AddCalendarLike(
      b,
      {"&New To Do task...\tInsert", "&Edit To Do task...\tEnter", "&Delete To Do task...\tDelete"},
      true, itemState == kTodoItemCompleted, "&To Do Options...");
}
void FillAnniversaryMenu(MenuBuilder& b, int) {
  AddSimpleRecords(b, {"&New Anniversary...\tInsert", "&Edit Anniversary...\tEnter",
                       "&Delete Anniversary...\tDelete"});
}
void FillPlannerMenu(MenuBuilder& b, int) {
  AddPlanner(b);
}
void FillAddressMenu(MenuBuilder& b, int) {
  AddAddress(b);
}
void FillNotesMenu(MenuBuilder& b, int itemState) {
  AddNotes(b, itemState == 1);
}
void FillReportsMenu(MenuBuilder& b, int) {
  AddReports(b);
}
void FillLinksMenu(MenuBuilder& b, int) {
  AddLinks(b);
}
void FillHomeMenu(MenuBuilder& b, int) {
  AddHome(b);
}
void FillExpensesMenu(MenuBuilder& b, int) {
  AddSimpleRecords(
      b, {"&New Expenses...\tInsert", "&Edit Expenses...\tEnter", "&Delete Expenses...\tDelete"});
}
void FillGlobeMenu(MenuBuilder& b, int) {
  AddGlobe(b);
}

void UpdateCalendarMenuStates(const EditMenu& m, int selection, int linkState, int) {
  UpdateRecordStates(m.menu, kSectionCalendar, selection);
  UpdateSpecialStates(m, selection);
  SetMenuEntryEnabled(m.menu, IDM_EDIT_SLOT(4), LinksOn(selection, linkState));
}

void UpdateTodoMenuStates(const EditMenu& m, int selection, int linkState, int itemState) {
  UpdateRecordStates(m.menu, kSectionTodo, selection);
  UpdateSpecialStates(m, selection);
  SetMenuEntryEnabled(m.menu, IDM_EDIT_SLOT(4), LinksOn(selection, linkState));
  if (selection == kSelectionItem) {
    SetMenuEntryEnabled(m.menu, IDM_TODO_COMPLETED, true);
    SetMenuEntryChecked(m.menu, IDM_TODO_COMPLETED, itemState == kTodoItemCompleted);
  } else if (selection == kSelectionNone) {
    SetMenuEntryEnabled(m.menu, IDM_TODO_COMPLETED, false);
    SetMenuEntryChecked(m.menu, IDM_TODO_COMPLETED, false);
  }
}

void UpdateAnniversaryMenuStates(const EditMenu& m, int selection, int, int) {
  UpdateRecordStates(m.menu, kSectionAnniversary, selection);
}

void UpdatePlannerMenuStates(const EditMenu& m, int selection, int linkState, int) {
  UpdateRecordStates(m.menu, kSectionPlanner, selection);
  SetMenuEntryEnabled(m.menu, IDM_EDIT_SLOT(4), LinksOn(selection, linkState));
  UpdatePlannerChecks(m);
  SetMenuPopupBySelection(m.menu, m.createLinkAt, selection);
}

void UpdateAddressMenuStates(const EditMenu& m, int selection, int linkState, int) {
  UpdateRecordStates(m.menu, kSectionAddressBook, selection);
  UpdateSpecialStates(m, selection);
  for (int id : {IDM_EDIT_SLOT(3), IDM_EDIT_SLOT(4), IDM_EDIT_SLOT(5), IDM_EDIT_SLOT(6)}) {
    SetMenuEntryBySelection(m.menu, id, selection);
  }
  SetMenuEntryEnabled(m.menu, IDM_EDIT_SLOT(7), true);
  SetMenuEntryEnabled(m.menu, IDM_EDIT_SLOT(9), LinksOn(selection, linkState));
}

void UpdateNotesMenuStates(const EditMenu& m, int selection, int linkState, int) {
  UpdateRecordStates(m.menu, kSectionNotes, selection);
  SetMenuEntryEnabled(m.menu, IDM_EDIT_SLOT(4), LinksOn(selection, linkState));
  SetMenuPopupBySelection(m.menu, m.createLinkAt, selection == kSelectionItem ? 1 : 0);
}

void UpdateLinksMenuStates(const EditMenu& m, int selection, int linkState, int) {
  SetMenuEntryBySelection(m.menu, IDM_EDIT_SLOT(0), selection);
  if (linkState == 1 || linkState == 0) {
    SetMenuEntryEnabled(m.menu, IDM_EDIT_SLOT(5), linkState == 1);
  }
  for (int id : {IDM_EDIT_SLOT(1), IDM_EDIT_SLOT(2), IDM_EDIT_SLOT(3), IDM_EDIT_SLOT(4)}) {
    SetMenuEntryBySelection(m.menu, id, selection);
  }
  SetMenuEntryEnabled(m.menu, IDM_UNDO_DELETE, GetBinItemCount() > 0);
}

void UpdateExpensesMenuStates(const EditMenu& m, int selection, int, int) {
  UpdateRecordStates(m.menu, kSectionExpenses, selection);
}

void UpdateUndoMenuState(const EditMenu& m, int, int, int) {
  SetMenuEntryEnabled(m.menu, IDM_UNDO_DELETE, GetBinItemCount() > 0);
}
