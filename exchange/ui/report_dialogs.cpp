// The parameter dialogs of the report kinds: "Calendar Report", "To Do Report", "Anniversary
// Report" and "Address Book Report". Each edits the view's parameter block; a confirmed dialog
// rebuilds the kind's file.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "address/address_groups.h"
#include "exchange/report_parameters.h"
#include "exchange/ui/report_view.h"
#include "exchange/ui/reports_ids.h"
#include "exchange/ui/reports_window.h"
#include "sections/expense_text_ids.h"
#include "sections/ui/expense_reports.h"
#include "shell/common/regional_format.h"
#include "shell/common/text_utils.h"
#include "shell/common/ui/dialog_items.h"
#include "shell/common/ui/message_box.h"
#include "shell/common/ui/text_resources.h"
#include "shell/frame/frame_string_ids.h"
#include "shell/frame/ui/date_picker.h"
#include "shell/frame/ui/shell_state.h"
#include "store/engine/date_texts.h"
#include "store/engine/dates.h"
#include "store/engine/fixed_text.h"
#include "store/engine/today.h"

namespace {

// The most characters a user can type into a find box, and also into the two key boxes of the
// address dialog. The reads pass this limit plus one to GetItemText, or the bare limit in the
// anniversary dialog.
constexpr int kFindTextLimit = 38;

// Returns a reference into the view's own parameter block, so whatever a dialog writes through it
// takes effect at once. That is why the dialogs hold back every write until OK, and until any
// range check has passed: Cancel has nothing to undo.
ReportHeader& Header() {
  return View().header;
}

void Refuse(HWND dialog, int id) {
  ShowInfo(dialog, LoadTextString(id, 256).c_str());
}

// Fills the list so that index 0 is January, and selects month - 1; March is index 2. ListValue
// turns the index back into a month, so the list must keep the order of insertion and must not be
// a sorted one.
void FillMonths(HWND dialog, int id, int selected) {
  for (int month = 1; month <= 12; ++month) {
    char name[kDateNameSize] = "";
    GetMonthName(month, name);
    SendDlgItemMessageA(dialog, id, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name));
  }
  SendDlgItemMessageA(dialog, id, CB_SETCURSEL, selected - 1, 0);
}

// Index 0 stands for kFirstIndexedYear. A year outside the indexed range has no entry, so the list
// ends up with no selection and ListValue later hands back the old year instead of a wrong one.
void FillYears(HWND dialog, int id, int selected) {
  for (int year = kFirstIndexedYear; year <= kLastIndexedYear; ++year) {
    char text[8];
    std::snprintf(text, sizeof text, "%d", year);
    SendDlgItemMessageA(dialog, id, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
  }
  SendDlgItemMessageA(dialog, id, CB_SETCURSEL, selected - kFirstIndexedYear, 0);
}

// The list's choice as a month or year; the old value when nothing is selected.
int ListValue(HWND dialog, int id, int first, int old) {
  // With first = 1, index 4 gives month 5; with first = kFirstIndexedYear, index 0 gives that
  // first year.
  LRESULT index = SendDlgItemMessageA(dialog, id, CB_GETCURSEL, 0, 0);
  return index == CB_ERR ? old : first + static_cast<int>(index);
}

void SetFindText(HWND dialog, int id, const char* text, std::size_t size) {
  SendDlgItemMessageA(dialog, id, EM_LIMITTEXT, kFindTextLimit, 0);
  SetDlgItemTextA(dialog, id, std::string(FixedTextView(text, size)).c_str());
}

void ReadFindText(HWND dialog, int id, char* field, std::size_t size, int limit) {
  // The whole field is cleared first so that no bytes of a longer earlier text remain behind a
  // shorter new one.
  std::memset(field, 0, size);
  CopyFixedText(field, size, GetItemText(dialog, id, limit + 1).c_str());
}

void CheckIf(HWND dialog, int id, bool on) {
  CheckDlgButton(dialog, id, on ? BST_CHECKED : BST_UNCHECKED);
}

bool Checked(HWND dialog, int id) {
  return IsDlgButtonChecked(dialog, id) == BST_CHECKED;
}

// Gives the stored form of a column box. When a dialog opens, any value other than
// kReportColumnNotChosen counts as ticked, so 1 here only has to differ from that marker.
std::int32_t Choice(HWND dialog, int id) {
  return Checked(dialog, id) ? 1 : kReportColumnNotChosen;
}

// "Calendar Report" -------------------------------------------------------------------------

struct DateRange {
  int fromYear, fromMonth, fromDay, toYear, toMonth, toDay;
};
// Working copy of the calendar range while its dialog is open. It is loaded from the header on
// WM_INITDIALOG and written back only on OK, so picked dates are dropped on Cancel. Being a single
// static object, it serves one open calendar dialog at a time.
DateRange g_dates;

void ShowDate(HWND dialog, int id, int year, int month, int day) {
  char text[32];
  FormatShortDate(text, sizeof text, day, month, year);
  SetDlgItemTextA(dialog, id, text);
}

void ShowDates(HWND dialog) {
  ShowDate(dialog, IDC_IROK_FROM_TEXT, g_dates.fromYear, g_dates.fromMonth, g_dates.fromDay);
  ShowDate(dialog, IDC_IROK_TO_TEXT, g_dates.toYear, g_dates.toMonth, g_dates.toDay);
}

// Lets the user pick one end of the range. The pick goes into locals and reaches g_dates only
// after it has been compared with the other end, so a refused or cancelled pick leaves the range
// and the displayed texts as they were. To move the range past its present end, the "to" date
// therefore has to be changed first.
void PickRangeDate(HWND dialog, bool from) {
  int year = from ? g_dates.fromYear : g_dates.toYear;
  int month = from ? g_dates.fromMonth : g_dates.toMonth;
  int day = from ? g_dates.fromDay : g_dates.toDay;
  if (PickDate(dialog, &year, &month, &day, nullptr, 0, 0) != 1) return;
  bool ordered =
      from ? DatesInOrder(year, month, day, g_dates.toYear, g_dates.toMonth, g_dates.toDay)
           : DatesInOrder(g_dates.fromYear, g_dates.fromMonth, g_dates.fromDay, year, month, day);
  if (!ordered) {
    Refuse(dialog, IDS_REPORT_DATE_ORDER);
    return;
  }
  if (from) {
    g_dates.fromYear = year, g_dates.fromMonth = month, g_dates.fromDay = day;
  } else {
    g_dates.toYear = year, g_dates.toMonth = month, g_dates.toDay = day;
  }
  ShowDates(dialog);
}

INT_PTR CALLBACK CalendarReportProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  ReportHeader& h = Header();
  if (message == WM_INITDIALOG) {
    // The controls are loaded from g_dates rather than from the header, so this copy has to come
    // before ShowDates.
    g_dates = {h.fromYear, h.fromMonth, h.fromDay, h.toYear, h.toMonth, h.toDay};
    ShowDates(dialog);
    SetFindText(dialog, IDC_IROK_FIND, h.findText, sizeof h.findText);
    // The three column boxes need consecutive control ids starting at IDC_IROK_DATE. Box i belongs
    // to columnChoice[i + 1], because slot 0 is the ID column.
    for (int i = 0; i < 3; ++i)
      CheckIf(dialog, IDC_IROK_DATE + i, h.columnChoice[i + 1] != kReportColumnNotChosen);
    return TRUE;
  }
  if (message != WM_COMMAND) return FALSE;
  switch (LOWORD(wParam)) {
    case IDC_IROK_FROM:
    case IDC_IROK_TO:
      PickRangeDate(dialog, LOWORD(wParam) == IDC_IROK_FROM);
      return TRUE;
    case IDC_IROK_TODAY: {
      int year = 0, month = 0, day = 0;
      GetToday(&year, &month, &day);
      // Both ends become today, so the report covers a single day. Nothing reaches the header
      // until OK.
      g_dates = {year, month, day, year, month, day};
      ShowDates(dialog);
      return TRUE;
    }
    case IDOK:
      // The dates are not compared again here: PickRangeDate has tested each pick against the
      // other end, and the today button sets both ends alike.
      h.fromYear = g_dates.fromYear, h.fromMonth = g_dates.fromMonth, h.fromDay = g_dates.fromDay;
      h.toYear = g_dates.toYear, h.toMonth = g_dates.toMonth, h.toDay = g_dates.toDay;
      ReadFindText(dialog, IDC_IROK_FIND, h.findText, sizeof h.findText, kFindTextLimit);
      h.columnChoice[0] = kReportColumnNotChosen;  // the ID column is not offered here
      for (int i = 0; i < 3; ++i) h.columnChoice[i + 1] = Choice(dialog, IDC_IROK_DATE + i);
      EndDialog(dialog, 1);
      return TRUE;
    case IDCANCEL:
      EndDialog(dialog, 0);
      return TRUE;
  }
  return FALSE;
}

// "To Do Report" ----------------------------------------------------------------------------

void EnablePriorities(HWND dialog, bool enable) {
  for (int i = 0; i < 9; ++i)
    EnableWindow(GetDlgItem(dialog, IDC_IPOSL_PRIORITY_FIRST + i), enable);
}

// Uses the same index mapping as FillMonths and FillYears, so those must have filled the lists
// before: month 3 selects index 2.
void SelectMonthYear(HWND dialog, int yearId, int monthId, int year, int month) {
  SendDlgItemMessageA(dialog, yearId, CB_SETCURSEL, year - kFirstIndexedYear, 0);
  SendDlgItemMessageA(dialog, monthId, CB_SETCURSEL, month - 1, 0);
}

// Moves the dialog's values into the header and tells whether the dialog may close. The range is
// checked before the first write, so a refusal leaves the header untouched and the dialog open for
// correction.
bool ApplyTodoReport(HWND dialog) {
  ReportHeader& h = Header();
  int fromYear = ListValue(dialog, IDC_IPOSL_FROM_YEAR, kFirstIndexedYear, h.fromYear);
  int fromMonth = ListValue(dialog, IDC_IPOSL_FROM_MONTH, 1, h.fromMonth);
  int toYear = ListValue(dialog, IDC_IPOSL_TO_YEAR, kFirstIndexedYear, h.toYear);
  int toMonth = ListValue(dialog, IDC_IPOSL_TO_MONTH, 1, h.toMonth);
  // The range is chosen in whole months, so both sides use day 1 and only year and month decide.
  // The header's day fields are not changed by this dialog.
  if (!DatesInOrder(fromYear, fromMonth, 1, toYear, toMonth, 1)) {
    Refuse(dialog, IDS_REPORT_DATE_ORDER);
    return false;
  }
  h.fromYear = fromYear, h.fromMonth = fromMonth, h.toYear = toYear, h.toMonth = toMonth;
  // Position i is the box with id IDC_IPOSL_PRIORITY_FIRST + i; SetListedPriorities turns the nine
  // flags into the header's selection.
  bool checked[9];
  for (int i = 0; i < 9; ++i) checked[i] = Checked(dialog, IDC_IPOSL_PRIORITY_FIRST + i);
  SetListedPriorities(&h, checked);
  h.columnChoice[0] = Choice(dialog, IDC_IPOSL_PRIORITY);
  // This dialog has no box for column slot 1, so the slot is set explicitly; a value left in it
  // would otherwise survive.
  h.columnChoice[1] = kReportColumnNotChosen;
  h.columnChoice[2] = Choice(dialog, IDC_IPOSL_START);
  h.columnChoice[3] = Choice(dialog, IDC_IPOSL_END);
  ReadFindText(dialog, IDC_IPOSL_FIND, h.findText, sizeof h.findText, kFindTextLimit);
  return true;
}

INT_PTR CALLBACK TodoReportProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  ReportHeader& h = Header();
  if (message == WM_INITDIALOG) {
    FillMonths(dialog, IDC_IPOSL_FROM_MONTH, h.fromMonth);
    FillMonths(dialog, IDC_IPOSL_TO_MONTH, h.toMonth);
    FillYears(dialog, IDC_IPOSL_FROM_YEAR, h.fromYear);
    FillYears(dialog, IDC_IPOSL_TO_YEAR, h.toYear);
    for (int i = 0; i < 9; ++i)
      CheckIf(dialog, IDC_IPOSL_PRIORITY_FIRST + i, h.selection[i] != kReportPriorityNotListed);
    CheckIf(dialog, IDC_IPOSL_PRIORITY, h.columnChoice[0] != kReportColumnNotChosen);
    CheckIf(dialog, IDC_IPOSL_START, h.columnChoice[2] != kReportColumnNotChosen);
    CheckIf(dialog, IDC_IPOSL_END, h.columnChoice[3] != kReportColumnNotChosen);
    // Has to follow the CheckIf for the priority column, since it reads that box back. Ticking a
    // box from code sends no click, so the WM_COMMAND branch below does not do this by itself.
    EnablePriorities(dialog, Checked(dialog, IDC_IPOSL_PRIORITY));
    SetFindText(dialog, IDC_IPOSL_FIND, h.findText, sizeof h.findText);
    return TRUE;
  }
  if (message != WM_COMMAND) return FALSE;
  switch (LOWORD(wParam)) {
    case IDC_IPOSL_PRIORITY: {
      bool on = Checked(dialog, IDC_IPOSL_PRIORITY);
      // Without the priority column all nine priorities are ticked before they are greyed out.
      // Disabled boxes are still read on OK, so a filter the user can no longer change would
      // otherwise keep entries out of the report.
      if (!on) {
        for (int i = 0; i < 9; ++i) CheckIf(dialog, IDC_IPOSL_PRIORITY_FIRST + i, true);
      }
      EnablePriorities(dialog, on);
      return TRUE;
    }
    // Sets both ends to the current month in the lists only; ApplyTodoReport takes the values from
    // there on OK.
    case IDC_IPOSL_CURRENT: {
      int year = 0, month = 0, day = 0;
      GetToday(&year, &month, &day);
      SelectMonthYear(dialog, IDC_IPOSL_FROM_YEAR, IDC_IPOSL_FROM_MONTH, year, month);
      SelectMonthYear(dialog, IDC_IPOSL_TO_YEAR, IDC_IPOSL_TO_MONTH, year, month);
      return TRUE;
    }
    case IDOK:
      if (ApplyTodoReport(dialog)) EndDialog(dialog, 1);
      return TRUE;
    case IDCANCEL:
      EndDialog(dialog, 0);
      return TRUE;
  }
  return FALSE;
}

// "Anniversary Report" ----------------------------------------------------------------------

constexpr int kMonthCompareYear = 1996;

INT_PTR CALLBACK AnniversaryReportProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  ReportHeader& h = Header();
  if (message == WM_INITDIALOG) {
    FillMonths(dialog, IDC_IGOD_FROM_MONTH, h.fromMonth);
    FillMonths(dialog, IDC_IGOD_TO_MONTH, h.toMonth);
    SetFindText(dialog, IDC_IGOD_FIND, h.findText, sizeof h.findText);
    return TRUE;
  }
  if (message != WM_COMMAND) return FALSE;
  switch (LOWORD(wParam)) {
    case IDC_IGOD_CURRENT: {
      int year = 0, month = 0, day = 0;
      GetToday(&year, &month, &day);
      SendDlgItemMessageA(dialog, IDC_IGOD_FROM_MONTH, CB_SETCURSEL, month - 1, 0);
      SendDlgItemMessageA(dialog, IDC_IGOD_TO_MONTH, CB_SETCURSEL, month - 1, 0);
      return TRUE;
    }
    case IDOK: {
      int from = ListValue(dialog, IDC_IGOD_FROM_MONTH, 1, h.fromMonth);
      int to = ListValue(dialog, IDC_IGOD_TO_MONTH, 1, h.toMonth);
      // The range cannot run across the turn of the year: from November to February compares 1
      // November 1996 with 1 February 1996 and is refused, leaving the dialog open and the header
      // unchanged.
      if (!DatesInOrder(kMonthCompareYear, from, 1, kMonthCompareYear, to, 1)) {
        Refuse(dialog, IDS_REPORT_MONTH_ORDER);
        return TRUE;
      }
      h.fromMonth = from, h.toMonth = to;
      ReadFindText(dialog, IDC_IGOD_FIND, h.findText, sizeof h.findText, kFindTextLimit - 1);
      EndDialog(dialog, 1);
      return TRUE;
    }
    case IDCANCEL:
      EndDialog(dialog, 0);
      return TRUE;
  }
  return FALSE;
}

// "Address Book Report" ---------------------------------------------------------------------

// The group of that name among the six (in use), or false.
bool FindGroup(const std::string& name, AddressGroup* group,
               std::size_t compared = kGroupNameSize) {
  // The search ends at the first group that cannot be read, not only after the last one. The
  // caller's group is overwritten on every step, so its content means something only when the
  // result is true.
  for (int i = 0; i < kAddressGroupCount; ++i) {
    if (GetAddressGroup(i, group) != 1) return false;
    // Only kinds 1 and 2 count as groups in use. InitAddressReport applies the same test when it
    // fills the group list, so every name offered there can be found here.
    if (group->kind != 1 && group->kind != 2) continue;
    if (std::string(FixedTextView(group->name)).substr(0, compared) == name.substr(0, compared))
      return true;
  }
  return false;
}

// Reads a list box back as strings; the list boxes themselves hold the state of the available and
// chosen fields, with no second copy. If the count fails with LB_ERR (-1), the loop does not run
// and the result is empty.
std::vector<std::string> ListTexts(HWND dialog, int id) {
  std::vector<std::string> texts;
  auto count = static_cast<int>(SendDlgItemMessageA(dialog, id, LB_GETCOUNT, 0, 0));
  for (int i = 0; i < count; ++i) {
    char text[64] = "";
    // LB_GETTEXT takes no buffer size, so the length is asked for first. Up to 63 characters fit
    // with the terminator; a longer entry is returned as an empty string, which keeps the
    // positions equal to those in the list box.
    if (SendDlgItemMessageA(dialog, id, LB_GETTEXTLEN, i, 0) < static_cast<LRESULT>(sizeof text))
      SendDlgItemMessageA(dialog, id, LB_GETTEXT, i, reinterpret_cast<LPARAM>(text));
    texts.push_back(text);
  }
  return texts;
}

// Replaces the whole content, which also drops the list's selection. Buttons that act on a
// selection have to be disabled by the caller where that matters.
void SetListTexts(HWND dialog, int id, const std::vector<std::string>& texts) {
  SendDlgItemMessageA(dialog, id, LB_RESETCONTENT, 0, 0);
  for (const std::string& text : texts)
    SendDlgItemMessageA(dialog, id, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

// Matches the two key boxes to the "all" box. Ticked, they show the top and bottom texts and are
// disabled; unticked, they are emptied and enabled, so keys typed earlier do not come back. The
// shown texts are never stored as keys, because ApplyAddressReportDialog does not read the boxes
// while "all" is ticked.
void ApplyAllRecords(HWND dialog) {
  bool all = Checked(dialog, IDC_IADR_ALL);
  SetDlgItemTextA(dialog, IDC_IADR_FROM,
                  all ? LoadTextString(IDS_REPORT_TOP_OF_LIST, 64).c_str() : "");
  SetDlgItemTextA(dialog, IDC_IADR_TO,
                  all ? LoadTextString(IDS_REPORT_BOTTOM_OF_LIST, 64).c_str() : "");
  EnableItems(dialog, {IDC_IADR_FROM, IDC_IADR_TO}, !all);
}

// Loads the fields of the group selected in the combo box and resets the chosen list to the
// defaults for them, discarding earlier choices. If there is no selection or the group is not
// found, it beeps and leaves both lists as they are.
void SelectGroup(HWND dialog) {
  char name[kGroupNameSize + 1] = "";
  LRESULT index = SendDlgItemMessageA(dialog, IDC_IADR_GROUP, CB_GETCURSEL, 0, 0);
  AddressGroup group = {};
  // The order of the tests matters: the index must be valid before the text is fetched, and the
  // fetch fills name before FindGroup uses it.
  if (index == CB_ERR ||
      SendDlgItemMessageA(dialog, IDC_IADR_GROUP, CB_GETLBTEXT, index,
                          reinterpret_cast<LPARAM>(name)) == CB_ERR ||
      !FindGroup(name, &group)) {
    MessageBeep(0);
    return;
  }
  std::vector<std::string> available;
  // The used slots come first, so the first slot with an empty name ends the field list.
  for (int i = 0; i < kGroupFieldCount && group.slots[i].name[0] != '\0'; ++i) {
    char caption[64] = "";
    ExpandTypeMarkerNoGeneral(std::string(FixedTextView(group.slots[i].name)).c_str(), caption,
                              sizeof caption);
    available.push_back(caption);
  }
  SetListTexts(dialog, IDC_IADR_AVAILABLE, available);
  SetListTexts(dialog, IDC_IADR_CHOSEN, DefaultChosenFields(available));
  // Both lists were just refilled and have no selection, so there is nothing to add or remove
  // until the user selects an entry.
  EnableItems(dialog, {IDC_IADR_ADD, IDC_IADR_REMOVE}, false);
}

// Copies the selected available field to the chosen list. The change is made on a vector read from
// the list box, and the box is rewritten only when the field was really added; a full list or a
// duplicate gives a message and changes nothing on screen.
void AddField(HWND dialog) {
  LRESULT index = SendDlgItemMessageA(dialog, IDC_IADR_AVAILABLE, LB_GETCURSEL, 0, 0);
  std::vector<std::string> available = ListTexts(dialog, IDC_IADR_AVAILABLE);
  if (index < 0 || index >= static_cast<LRESULT>(available.size())) return;
  std::vector<std::string> chosen = ListTexts(dialog, IDC_IADR_CHOSEN);
  switch (AddChosenField(&chosen, available[index])) {
    case AddFieldResult::kFull: {
      char text[128];
      // The loaded text serves as the format string and has to hold exactly one integer
      // placeholder, for the limit.
      std::snprintf(text, sizeof text, LoadTextString(IDS_REPORT_FIELD_LIMIT, 128).c_str(),
                    kReportMaxChosenFields);
      ShowInfo(dialog, text);
      return;
    }
    case AddFieldResult::kAlreadyChosen:
      Refuse(dialog, IDS_REPORT_FIELD_CHOSEN);
      return;
    case AddFieldResult::kAdded:
      SetListTexts(dialog, IDC_IADR_CHOSEN, chosen);
      return;
  }
}

void RemoveField(HWND dialog) {
  auto index = static_cast<int>(SendDlgItemMessageA(dialog, IDC_IADR_CHOSEN, LB_GETCURSEL, 0, 0));
  std::vector<std::string> chosen = ListTexts(dialog, IDC_IADR_CHOSEN);
  if (index < 0) return;
  // RemoveChosenField may refuse a field that has to stay; then only a message appears and the
  // list is not rewritten.
  if (!RemoveChosenField(&chosen, index)) {
    Refuse(dialog, IDS_REPORT_FIELD_KEPT);
  } else {
    SetListTexts(dialog, IDC_IADR_CHOSEN, chosen);
  }
  // Disabled after either outcome; the next selection change in the chosen list enables it again.
  EnableWindow(GetDlgItem(dialog, IDC_IADR_REMOVE), FALSE);
}

// Checks the input, then stores it in the header; false keeps the dialog open. All tests come
// before the first write, so a refused key range or a missing group leaves the old parameters
// whole.
bool ApplyAddressReportDialog(HWND dialog) {
  ReportHeader& h = Header();
  std::string from, to;
  bool all = Checked(dialog, IDC_IADR_ALL);
  if (!all) {
    from = GetItemText(dialog, IDC_IADR_FROM, kFindTextLimit + 1);
    to = GetItemText(dialog, IDC_IADR_TO, kFindTextLimit + 1);
    if (int refusal = CheckAddressKeyRange(from, to); refusal != 0) {
      Refuse(dialog,
             refusal == kKeysMissingMessage ? IDS_REPORT_KEYS_MISSING : IDS_REPORT_KEYS_SWAPPED);
      return false;
    }
  }
  char group[kGroupNameSize + 1] = "";
  LRESULT index = SendDlgItemMessageA(dialog, IDC_IADR_GROUP, CB_GETCURSEL, 0, 0);
  if (index == CB_ERR) return false;
  SendDlgItemMessageA(dialog, IDC_IADR_GROUP, CB_GETLBTEXT, index, reinterpret_cast<LPARAM>(group));
  // For this report findText holds the "from" key, next to toKey. With all records chosen, from
  // and to are still empty here, so both keys end up cleared.
  std::memset(h.findText, 0, sizeof h.findText);
  std::memset(h.toKey, 0, sizeof h.toKey);
  h.allRecords = all ? kReportAllRecords : kReportKeyRange;
  CopyFixedText(h.findText, from.c_str());
  CopyFixedText(h.toKey, to.c_str());
  SetChosenColumns(&h, ListTexts(dialog, IDC_IADR_CHOSEN), ListTexts(dialog, IDC_IADR_AVAILABLE));
  std::memset(h.title, 0, sizeof h.title);
  // The group's name is stored as the report title, and InitAddressReport looks the group up by
  // that title when the dialog is opened again.
  CopyFixedText(h.title, group);
  return true;
}

// Fills the group list and then restores the last settings if the stored title still names a group
// in use. If not, it falls back to the first group with its default fields and all records.
void InitAddressReport(HWND dialog) {
  ReportHeader& h = Header();
  SendDlgItemMessageA(dialog, IDC_IADR_FROM, EM_LIMITTEXT, kFindTextLimit, 0);
  SendDlgItemMessageA(dialog, IDC_IADR_TO, EM_LIMITTEXT, kFindTextLimit, 0);
  EnableItems(dialog, {IDC_IADR_ADD, IDC_IADR_REMOVE}, false);
  AddressGroup group = {};
  for (int i = 0; i < kAddressGroupCount && GetAddressGroup(i, &group) == 1; ++i) {
    if (group.kind != 1 && group.kind != 2) continue;
    std::string name(FixedTextView(group.name));
    SendDlgItemMessageA(dialog, IDC_IADR_GROUP, CB_ADDSTRING, 0,
                        reinterpret_cast<LPARAM>(name.c_str()));
  }
  std::string title(FixedTextView(h.title));
  LRESULT found = CB_ERR;
  if (FindGroup(title, &group)) {
    std::string name(FixedTextView(group.name));
    // A start index of -1 searches the whole list. The position has to be looked up because it can
    // differ from the group's number: groups not in use are left out of the list.
    found = SendDlgItemMessageA(dialog, IDC_IADR_GROUP, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                reinterpret_cast<LPARAM>(name.c_str()));
  }
  SendDlgItemMessageA(dialog, IDC_IADR_GROUP, CB_SETCURSEL, found == CB_ERR ? 0 : found, 0);
  // Setting the selection from code sends no CBN_SELCHANGE, so the field lists must be filled by
  // hand. This must also come before the saved columns are restored below, since SelectGroup
  // overwrites the chosen list with the defaults.
  SelectGroup(dialog);
  if (found == CB_ERR) {
    CheckIf(dialog, IDC_IADR_ALL, true);
    ApplyAllRecords(dialog);
    return;
  }
  std::vector<std::string> chosen;
  // Stops at the stored count, at the array's capacity or at the first empty title, whichever
  // comes first, so a count that is too large does not read past the array.
  for (int i = 0; i < h.columnCount && i < kReportMaxColumns && h.columnTitles[i][0]; ++i)
    chosen.push_back(std::string(FixedTextView(h.columnTitles[i])));
  SetListTexts(dialog, IDC_IADR_CHOSEN, chosen);
  if (h.allRecords == kReportAllRecords) {
    CheckIf(dialog, IDC_IADR_ALL, true);
    ApplyAllRecords(dialog);
  } else {
    SetDlgItemTextA(dialog, IDC_IADR_FROM, std::string(FixedTextView(h.findText)).c_str());
    SetDlgItemTextA(dialog, IDC_IADR_TO, std::string(FixedTextView(h.toKey)).c_str());
  }
}

INT_PTR CALLBACK AddressReportProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  if (message == WM_INITDIALOG) {
    InitAddressReport(dialog);
    return TRUE;
  }
  if (message != WM_COMMAND) return FALSE;
  switch (LOWORD(wParam)) {
    case IDC_IADR_GROUP:
      // Combo and list boxes send other notifications, such as focus changes, under the same
      // control id. Without the test on the high word each of those would reset the chosen fields.
      if (HIWORD(wParam) == CBN_SELCHANGE) SelectGroup(dialog);
      return TRUE;
    case IDC_IADR_AVAILABLE:
      if (HIWORD(wParam) == LBN_SELCHANGE) EnableWindow(GetDlgItem(dialog, IDC_IADR_ADD), TRUE);
      return TRUE;
    case IDC_IADR_CHOSEN:
      if (HIWORD(wParam) == LBN_SELCHANGE) EnableWindow(GetDlgItem(dialog, IDC_IADR_REMOVE), TRUE);
      return TRUE;
    case IDC_IADR_ADD:
      AddField(dialog);
      return TRUE;
    case IDC_IADR_REMOVE:
      RemoveField(dialog);
      return TRUE;
    case IDC_IADR_DEFAULT:
      SetListTexts(dialog, IDC_IADR_CHOSEN,
                   DefaultChosenFields(ListTexts(dialog, IDC_IADR_AVAILABLE)));
      return TRUE;
    case IDC_IADR_ALL:
      ApplyAllRecords(dialog);
      return TRUE;
    case IDOK:
      if (ApplyAddressReportDialog(dialog)) EndDialog(dialog, 1);
      return TRUE;
    case IDCANCEL:
      EndDialog(dialog, 0);
      return TRUE;
  }
  return FALSE;
}

// Runs the dialog modally and returns the value given to EndDialog: 1 for confirmed, 0 for
// cancelled. If the dialog cannot be created the result is 0 or -1, so callers should test for 1
// and not for nonzero.
int RunDialog(HWND owner, const char* name, DLGPROC proc) {
  return static_cast<int>(DialogBoxParamA(Shell().instance, name, owner, proc, 0));
}

}  // namespace

// Asks for the parameters of one report kind and, after a confirmed dialog, has the report
// written. A result of 1 does not always mean a file was written: the expense report and the case
// without address groups also return 1, but skip RunReportWriter.
int AskReportParameters(HWND view, int kind) {
  HWND frame = Shell().frame ? Shell().frame : view;
  int result = 0;
  switch (kind) {
    case kReportCalendar:
      result = RunDialog(frame, "DLG_IROK", CalendarReportProc);
      break;
    case kReportTodo:
      result = RunDialog(view, "DLG_IPOSL", TodoReportProc);
      break;
    case kReportAnniversaries:
      result = RunDialog(view, "DLG_IGOD", AnniversaryReportProc);
      break;
    case kReportAddressBook: {
      std::string group;
      // The address dialog needs at least one group to select, so it is not opened without one.
      // The view's kind is reset to 0 and the request counts as handled.
      if (!FirstAddressGroupName(&group)) {
        TellNoAddressBook();
        View().kind = 0;
        return 1;
      }
      result = RunDialog(view, "DLG_IADR", AddressReportProc);
      break;
    }
    case kReportExpenses:
      ShowExpenseReport(view, &View().header);
      return 1;
    default:
      return 0;
  }
  // Runs only after the dialog has closed, when the header already holds the new values that were
  // stored on OK.
  if (result == 1) RunReportWriter(kind);
  return result;
}
