#include "shell/frame/ui/section_menus.h"

#include <initializer_list>

#include "links/record_clipboard.h"
#include "links/recycle_bin.h"
#include "shell/common/command_ids.h"
#include "shell/common/ui/text_resources.h"
#include "shell/frame/ui/planner_menu_options.h"
#include "shell/frame/ui/quick_new_items.h"
#include "shell/frame/ui/section_menu_ids.h"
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
  b.Item(IDS_MENU_CUT_SPECIAL, IDM_CUT_SPECIAL);
  b.Item(IDS_MENU_COPY_SPECIAL, IDM_COPY_SPECIAL);
  b.Separator();
  b.Item(b.context() ? IDS_MENU_NOTES_NO_KEY : IDS_MENU_NOTES, IDM_ATTACHED_NOTES);
}

// Search, then the links of the item and the Create Link popup.
void AddSearchAndLinks(MenuBuilder& b) {
  b.Separator();
  b.Plain(IDS_MENU_SEARCH_F3, IDM_EDIT_SEARCH);
  b.Separator();
  b.Links(IDM_EDIT_LINKS);
  b.CreateLinkPopup();
}

void AddCalendarLike(MenuBuilder& b, const RecordTexts& texts, bool todo, bool completed,
                     int optionsText) {
  AddRecordBlock(b, texts);
  AddSpecialAndNotes(b);
  if (todo) {
    b.Separator();
    bool greyed = b.context() && b.selection() != kSelectionItem;
    b.Item(greyed ? IDS_MENU_COMPLETED_NO_KEY : IDS_MENU_COMPLETED_CTRL_A, IDM_TODO_COMPLETED,
           b.context() && completed ? MF_CHECKED : 0);
  }
  AddSearchAndLinks(b);
  b.Separator();
  b.Plain(optionsText, IDM_EDIT_OPTIONS);
}

void AddPlanner(MenuBuilder& b) {
  PlannerMenuOptions options = ReadPlannerMenuOptions();
  AddRecordBlock(b, {IDS_MENU_NEW_PLANNER_EVENT_INSERT, IDS_MENU_EDIT_PLANNER_EVENT_ENTER,
                     IDS_MENU_DELETE_PLANNER_EVENT_DELETE});
  AddSearchAndLinks(b);
  b.Separator();
  bool checks = b.context();
  AppendMenuA(b.menu(), MF_STRING | (checks && options.completeLines ? MF_CHECKED : 0),
              IDM_EDIT_SHOW_COMPLETE_LINES, LoadTextString(IDS_MENU_SHOW_COMPLETE_LINES).c_str());
  AppendMenuA(b.menu(), MF_STRING | (checks && options.key ? MF_CHECKED : 0), IDM_EDIT_SHOW_KEY,
              LoadTextString(IDS_MENU_SHOW_KEY).c_str());
  b.ShowThroughPopup(BuildPlannerShowMenu(), IDS_MENU_SHOW_THROUGH,
                     checks && options.ShownCount() > 0);
  b.Separator();
  b.Plain(IDS_MENU_EDIT_KEY, IDM_EDIT_PLANNER_KEY);
  b.Separator();
  b.Plain(IDS_MENU_PLANNER_OPTIONS, IDM_EDIT_PLANNER_OPTIONS);
}

void AddNotes(MenuBuilder& b, bool forFolderTabs) {
  bool context = b.context();
  if (context && forFolderTabs) {
    b.Plain(IDS_MENU_NEW_NOTE_INSERT, IDM_EDIT_NEW, true);
    b.Plain(IDS_MENU_EDIT_NOTE_ENTER, IDM_EDIT_EDIT, true);
    b.Plain(IDS_MENU_DELETE_NOTE_DELETE, IDM_EDIT_DELETE, true);
  } else {
    b.RecordEntries(
        {IDS_MENU_NEW_NOTE_INSERT, IDS_MENU_EDIT_NOTE_ENTER, IDS_MENU_DELETE_NOTE_DELETE});
  }
  b.Separator();
  b.UndoDelete();
  b.Separator();
  b.CutCopyPaste();
  b.Separator();
  b.Plain(IDS_MENU_EDIT_FOLDER, IDM_EDIT_NOTES_FOLDER, context && !forFolderTabs);
  b.Plain(IDS_MENU_DELETE_ALL_TEXTS, IDM_EDIT_DELETE_ALL_TEXTS, context && !forFolderTabs);
  AddSearchAndLinks(b);
}

void AddSimpleRecords(MenuBuilder& b, const RecordTexts& texts) {
  AddRecordBlock(b, texts);
  b.Separator();
  b.Plain(IDS_MENU_SEARCH_F3, IDM_EDIT_SEARCH);
}

void AddAddress(MenuBuilder& b) {
  AddRecordBlock(b, {IDS_MENU_NEW_ADDRESS_RECORD_INSERT, IDS_MENU_EDIT_ADDRESS_RECORD_ENTER,
                     IDS_MENU_DELETE_ADDRESS_RECORD_DELETE});
  AddSpecialAndNotes(b);
  b.Separator();
  b.Item(IDS_MENU_PHONE_CALL, IDM_EDIT_PHONE_CALL);
  b.Item(IDS_MENU_SEND_E_MAIL, IDM_EDIT_SEND_E_MAIL);
  b.Item(IDS_MENU_GO_TO_WEB, IDM_EDIT_GO_TO_WEB);
  b.Separator();
  b.Plain(IDS_MENU_MAIL_MERGE, IDM_MAIL_MERGE);
  b.Item(IDS_MENU_ATTACH_PHOTO, IDM_EDIT_ATTACH_PHOTO);
  b.Separator();
  b.Plain(IDS_MENU_SEARCH_F3, IDM_EDIT_ADDRESS_SEARCH);
  b.Separator();
  b.Links(IDM_EDIT_ADDRESS_LINKS);
  b.CreateLinkPopup();
  b.Separator();
  b.Plain(IDS_MENU_GROUPS_AND_FIELDS, IDM_EDIT_GROUPS_AND_FIELDS);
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
  b.Plain(IDS_MENU_NEW_LINK_INSERT, IDM_EDIT_NEW_LINK);
  b.Plain(IDS_MENU_EDIT_LINK_ENTER, IDM_EDIT_LINK_ITEM,
          b.context() && b.selection() != kSelectionItem);
  b.Plain(IDS_MENU_DELETE_LINK_DELETE, IDM_EDIT_DELETE_LINK);
  b.Separator();
  b.Plain(IDS_MENU_DELETE_ALL_LINKS, IDM_EDIT_DELETE_ALL_LINKS);
  b.Separator();
  if (!b.context()) {
    b.UndoDelete();
    b.Separator();
    b.GreyedCutCopyPaste();
    b.Separator();
  }
  b.Plain(IDS_MENU_PROJECTS, IDM_EDIT_PROJECTS);
  b.Separator();
  b.Plain(IDS_MENU_SEARCH_LINKS_F3, IDM_EDIT_SEARCH_LINKS);
}

void AddReports(MenuBuilder& b) {
  b.Plain(IDS_MENU_REPORT_ALT_R, IDM_EDIT_REPORT);
  b.Plain(IDS_MENU_FONT_ALT_T, IDM_EDIT_REPORT_FONT);
  b.Plain(IDS_MENU_EXPORT_ALT_X, IDM_EDIT_REPORT_EXPORT);
  b.Plain(IDS_MENU_PRINT_ALT_P, IDM_EDIT_REPORT_PRINT);
  AddUndoAndGreyedClipboard(b);
}

void AddGlobe(MenuBuilder& b) {
  b.Plain(IDS_MENU_EDIT_CITIES, IDM_SECTION_COMMAND(1));
  b.Plain(IDS_MENU_CITIES_ON_GLOBE, IDM_SECTION_COMMAND(2));
  b.Plain(IDS_MENU_TIME_DIFFERENCE, IDM_SECTION_COMMAND(0));
  b.Plain(IDS_MENU_URL_OF_CITIES, IDM_SECTION_COMMAND(3));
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
  for (const auto& entry : kEntries) b.Plain(entry.text, entry.command);
}

void AddHome(MenuBuilder& b) {
  b.Plain(IDS_MENU_NEW_INSERT, IDM_NEW_APPOINTMENT);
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
  SetMenuEntryChecked(m.menu, IDM_EDIT_SHOW_COMPLETE_LINES, options.completeLines);
  SetMenuEntryChecked(m.menu, IDM_EDIT_SHOW_KEY, options.key);
}

}  // namespace

void FillCalendarMenu(MenuBuilder& b, int) {
  AddCalendarLike(b,
                  {IDS_MENU_NEW_APPOINTMENT_INSERT, IDS_MENU_EDIT_APPOINTMENT_ENTER,
                   IDS_MENU_DELETE_APPOINTMENT_DELETE},
                  false, false, IDS_MENU_CALENDAR_OPTIONS);
}
void FillTodoMenu(MenuBuilder& b, int itemState) {
  AddCalendarLike(b,
                  {IDS_MENU_NEW_TO_DO_TASK_INSERT, IDS_MENU_EDIT_TO_DO_TASK_ENTER,
                   IDS_MENU_DELETE_TO_DO_TASK_DELETE},
                  true, itemState == kTodoItemCompleted, IDS_MENU_TO_DO_OPTIONS);
}
void FillAnniversaryMenu(MenuBuilder& b, int) {
  AddSimpleRecords(b, {IDS_MENU_NEW_ANNIVERSARY_INSERT, IDS_MENU_EDIT_ANNIVERSARY_ENTER,
                       IDS_MENU_DELETE_ANNIVERSARY_DELETE});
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
  AddSimpleRecords(b, {IDS_MENU_NEW_EXPENSES_INSERT, IDS_MENU_EDIT_EXPENSES_ENTER,
                       IDS_MENU_DELETE_EXPENSES_DELETE});
}
void FillGlobeMenu(MenuBuilder& b, int) {
  AddGlobe(b);
}

void UpdateCalendarMenuStates(const EditMenu& m, int selection, int linkState, int) {
  UpdateRecordStates(m.menu, kSectionCalendar, selection);
  UpdateSpecialStates(m, selection);
  SetMenuEntryEnabled(m.menu, IDM_EDIT_LINKS, LinksOn(selection, linkState));
}

void UpdateTodoMenuStates(const EditMenu& m, int selection, int linkState, int itemState) {
  UpdateRecordStates(m.menu, kSectionTodo, selection);
  UpdateSpecialStates(m, selection);
  SetMenuEntryEnabled(m.menu, IDM_EDIT_LINKS, LinksOn(selection, linkState));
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
  SetMenuEntryEnabled(m.menu, IDM_EDIT_LINKS, LinksOn(selection, linkState));
  UpdatePlannerChecks(m);
  SetMenuPopupBySelection(m.menu, m.createLinkAt, selection);
}

void UpdateAddressMenuStates(const EditMenu& m, int selection, int linkState, int) {
  UpdateRecordStates(m.menu, kSectionAddressBook, selection);
  UpdateSpecialStates(m, selection);
  for (int id :
       {IDM_EDIT_PHONE_CALL, IDM_EDIT_SEND_E_MAIL, IDM_EDIT_GO_TO_WEB, IDM_EDIT_ATTACH_PHOTO}) {
    SetMenuEntryBySelection(m.menu, id, selection);
  }
  SetMenuEntryEnabled(m.menu, IDM_EDIT_ADDRESS_SEARCH, true);
  SetMenuEntryEnabled(m.menu, IDM_EDIT_ADDRESS_LINKS, LinksOn(selection, linkState));
}

void UpdateNotesMenuStates(const EditMenu& m, int selection, int linkState, int) {
  UpdateRecordStates(m.menu, kSectionNotes, selection);
  SetMenuEntryEnabled(m.menu, IDM_EDIT_LINKS, LinksOn(selection, linkState));
  SetMenuPopupBySelection(m.menu, m.createLinkAt, selection == kSelectionItem ? 1 : 0);
}

void UpdateLinksMenuStates(const EditMenu& m, int selection, int linkState, int) {
  SetMenuEntryBySelection(m.menu, IDM_EDIT_NEW_LINK, selection);
  if (linkState == 1 || linkState == 0) {
    SetMenuEntryEnabled(m.menu, IDM_EDIT_LINK_ITEM, linkState == 1);
  }
  for (int id : {IDM_EDIT_DELETE_LINK, IDM_EDIT_DELETE_ALL_LINKS, IDM_EDIT_PROJECTS,
                 IDM_EDIT_SEARCH_LINKS}) {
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
