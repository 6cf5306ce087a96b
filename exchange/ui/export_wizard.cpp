// The "Text Export Wizard": section, range, delimiter and qualifier, field-name line, fields and
// file, then the export of the chosen section with the count shown.
#include <windows.h>

#include <commctrl.h>
#include <prsht.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "exchange/export_run.h"
#include "exchange/print_job.h"
#include "exchange/ui/exchange_ids.h"
#include "exchange/ui/exchange_ui.h"
#include "exchange/ui/wizard_support.h"
#include "platform/file_io.h"
#include "platform/profile.h"
#include "shell/common/regional_format.h"
#include "shell/common/string_ids.h"
#include "shell/common/ui/center_window.h"
#include "shell/common/ui/file_dialog.h"
#include "shell/common/ui/message_box.h"
#include "shell/common/ui/text_resources.h"
#include "shell/common/view_dates.h"
#include "shell/frame/ui/section_registry.h"
#include "shell/frame/ui/section_windows.h"
#include "store/engine/dates.h"
#include "store/engine/fixed_text.h"
#include "store/engine/section_codes.h"
#include "store/engine/today.h"
#include "store/records/exchange_options.h"
#include "store/sections/export_fields.h"

namespace {

// The same key fills the file page's edit when it opens and takes the name back after the export,
// so both uses have to change together.
constexpr char kExportFileKey[] = "ExportFile";

// The wizard's run: the options it fills and the range it shows.
struct ExportWizard {
  // Set by RunExportWizard before the sheet opens. Options() dereferences it unchecked, so no page
  // code may run without that step.
  ExchangeOptions* options = nullptr;
  // The range as the date buttons change it. It reaches the options only when StoreRange runs on
  // Next.
  PrintDate from, to;
  // Set only on Finish, once ConfirmFile has accepted the file. While it is false, RunExportWizard
  // returns without exporting, which is how Cancel ends the run. What the pages have already
  // written to the shared options stays there.
  bool finished = false;
} g_wizard;

// The pages write straight into the shared options through this reference, so each accepted page
// takes effect at once and not only on Finish.
ExchangeOptions& Options() {
  return *g_wizard.options;
}

// Page 3000.
INT_PTR SectionPage(HWND page, UINT message, LPARAM lParam) {
  if (message == WM_INITDIALOG) {
    CenterOnScreen(GetParent(page));
    // The section open in the main window is offered first.
    CheckSectionRadio(page, GetActiveSection());
    return TRUE;
  }
  if (message != WM_NOTIFY) return FALSE;
  switch (reinterpret_cast<NMHDR*>(lParam)->code) {
    case PSN_SETACTIVE:
      SetWizardButtons(page, PSWIZB_NEXT);
      return TRUE;
    case PSN_WIZNEXT:
      // The section is stored before it is tested. 0 means that no radio button is checked, and
      // the refusal keeps the user here, so later pages can count on a real section.
      Options().section = CheckedSectionRadio(page);
      if (Options().section == 0) {
        MessageBeep(MB_OK);
        RefusePageChange(page);
      }
      return TRUE;
  }
  return FALSE;
}

// Adds the years in ascending order without gaps, so an entry's index is its year minus
// kFirstIndexedYear. StoreRange turns the index back into a year on that basis, so an extra entry
// or another order would shift the exported years.
void FillYears(HWND combo) {
  for (int year = kFirstIndexedYear; year <= kLastIndexedYear; ++year)
    SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(std::to_string(year).c_str()));
  // Starts on the year the planner shows. A year outside the indexed range leaves the combo
  // without a selection, which StoreRange answers by refusing to go on.
  SendMessageA(combo, CB_SETCURSEL, static_cast<WPARAM>(PlannerYear - kFirstIndexedYear), 0);
}

// The page holds the range controls of all sections on top of one template, and this shows those
// of the chosen one. It runs at each activation because the user may go back and pick another
// section.
void ShowRangeFor(HWND page) {
  int section = Options().section;
  bool dates =
      section == kSectionCalendar || section == kSectionTodo || section == kSectionAnniversary;
  ShowControls(
      page, {IDC_RANGE_BOX, IDC_RANGE_FROM, IDC_RANGE_TO, IDC_RANGE_FROM_TEXT, IDC_RANGE_TO_TEXT},
      dates);
  ShowControls(page, {IDC_RANGE_GROUP_LABEL, IDC_RANGE_GROUP}, section == kSectionAddressBook);
  ShowControls(page, {IDC_RANGE_FOLDER_LABEL, IDC_RANGE_FOLDER}, section == kSectionNotes);
  ShowControls(
      page,
      {IDC_RANGE_FROM_YEAR, IDC_RANGE_FROM_YEAR_LABEL, IDC_RANGE_TO_YEAR, IDC_RANGE_TO_YEAR_LABEL},
      section == kSectionPlanner);
  // Next stays on: without a group or folder it says why it cannot go on.
  SetWizardButtons(page, PSWIZB_BACK | PSWIZB_NEXT);
}

// Why the page cannot go on without a group or folder.
void ExplainMissingList(HWND page, int section) {
  if (section == kSectionNotes)
    ShowInfoById(page, SendDlgItemMessageA(page, IDC_RANGE_FOLDER, CB_GETCOUNT, 0, 0) > 0
                           ? IDS_EXPORT_CHOOSE_FOLDER
                           : IDS_EXPORT_NO_FOLDER);
  else
    ShowInfoById(page, IDS_EXPORT_CHOOSE_GROUP);
}

// Copies the page's choice into the options, and returns false when the page must stay open. The
// picked dates are written first for every section, and the planner branch then replaces them with
// whole years. A group or folder is required only for the address book and the notes; for other
// sections the group field keeps its earlier text.
bool StoreRange(HWND page) {
  ExchangeOptions& options = Options();
  options.fromDay = g_wizard.from.day, options.fromMonth = g_wizard.from.month;
  options.fromYear = g_wizard.from.year;
  options.toDay = g_wizard.to.day, options.toMonth = g_wizard.to.month;
  options.toYear = g_wizard.to.year;
  if (options.section == kSectionAddressBook || options.section == kSectionNotes) {
    std::string name = SelectedListText(
        GetDlgItem(page, options.section == kSectionNotes ? IDC_RANGE_FOLDER : IDC_RANGE_GROUP));
    if (name.empty()) {
      // Tell the user what is missing here, as the caller only refuses the page change and shows
      // nothing.
      ExplainMissingList(page, options.section);
      return false;
    }
    CopyFixedText(options.group, name.c_str());
  }
  if (options.section == kSectionPlanner) {
    LRESULT first = SendDlgItemMessageA(page, IDC_RANGE_FROM_YEAR, CB_GETCURSEL, 0, 0);
    LRESULT second = SendDlgItemMessageA(page, IDC_RANGE_TO_YEAR, CB_GETCURSEL, 0, 0);
    // Without this test CB_ERR, which is -1, would be taken as the year before the first one.
    if (first == CB_ERR || second == CB_ERR) return false;
    // The indexes become whole years: picks 0 and 2 give 1 January of kFirstIndexedYear to 31
    // December of kFirstIndexedYear + 2.
    options.fromYear = kFirstIndexedYear + static_cast<int>(first);
    options.toYear = kFirstIndexedYear + static_cast<int>(second);
    options.fromDay = options.fromMonth = 1;
    options.toDay = 31, options.toMonth = 12;
  }
  return true;
}

// Page 3001.
INT_PTR RangePage(HWND page, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG: {
      FillAddressGroupList(GetDlgItem(page, IDC_RANGE_GROUP));
      FillNoteFolderList(GetDlgItem(page, IDC_RANGE_FOLDER));
      // The first group and folder are chosen: Next goes on without a pick.
      SendDlgItemMessageA(page, IDC_RANGE_GROUP, CB_SETCURSEL, 0, 0);
      SendDlgItemMessageA(page, IDC_RANGE_FOLDER, CB_SETCURSEL, 0, 0);
      FillYears(GetDlgItem(page, IDC_RANGE_FROM_YEAR));
      FillYears(GetDlgItem(page, IDC_RANGE_TO_YEAR));
      PrintDate today;
      // Today replaces the calendar's date that RunExportWizard put in as the start. When GetToday
      // does not return 1, that earlier date stays. This runs once per sheet, so dates picked
      // later survive going back and forth.
      if (GetToday(&today.year, &today.month, &today.day) == 1) g_wizard.from = g_wizard.to = today;
      ShowDateText(page, IDC_RANGE_FROM_TEXT, g_wizard.from);
      ShowDateText(page, IDC_RANGE_TO_TEXT, g_wizard.to);
      return TRUE;
    }
    case WM_COMMAND:
      if (LOWORD(wParam) == IDC_RANGE_FROM || LOWORD(wParam) == IDC_RANGE_TO) {
        // The picker gets both ends of the range and a flag for the one being picked. Both texts
        // are redrawn afterwards, so the page shows whatever the two dates now are.
        if (PickRangeDate(page, LOWORD(wParam) == IDC_RANGE_FROM, &g_wizard.from, &g_wizard.to)) {
          ShowDateText(page, IDC_RANGE_FROM_TEXT, g_wizard.from);
          ShowDateText(page, IDC_RANGE_TO_TEXT, g_wizard.to);
        }
        return TRUE;
      }
      return FALSE;
    case WM_NOTIFY:
      switch (reinterpret_cast<NMHDR*>(lParam)->code) {
        case PSN_SETACTIVE:
          ShowRangeFor(page);
          return TRUE;
        case PSN_WIZNEXT:
          if (!StoreRange(page)) RefusePageChange(page);
          return TRUE;
      }
      return FALSE;
  }
  return FALSE;
}

// Page 3002.
INT_PTR DelimiterPage(HWND page, UINT message, LPARAM lParam) {
  if (message == WM_INITDIALOG) {
    // Set only when the page is created, so a separator chosen here is still checked when the user
    // comes back to it.
    CheckDelimiterRadio(page, ',');
    HWND list = GetDlgItem(page, IDC_DELIM_QUALIFIER);
    for (const char* entry : {"\"", "'", "None"})
      SendMessageA(list, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(entry));
    SendMessageA(list, CB_SETCURSEL, 0, 0);
    return TRUE;
  }
  if (message != WM_NOTIFY) return FALSE;
  switch (reinterpret_cast<NMHDR*>(lParam)->code) {
    case PSN_SETACTIVE:
      SetWizardButtons(page, PSWIZB_BACK | PSWIZB_NEXT);
      return TRUE;
    case PSN_WIZNEXT: {
      Options().delimiter = CheckedDelimiter(page);
      std::string qualifier = SelectedListText(GetDlgItem(page, IDC_DELIM_QUALIFIER));
      // Only the first character of the entry is kept: the quote characters stand for themselves,
      // and "None" is stored as 'N'. Renaming the entry would therefore change the stored value.
      // With nothing selected the double quote is used.
      Options().qualifier = qualifier.empty() ? '"' : qualifier[0];
      return TRUE;
    }
  }
  return FALSE;
}

// Page 3003.
INT_PTR HeaderPage(HWND page, UINT message, LPARAM lParam) {
  if (message == WM_INITDIALOG) {
    CheckRadioButton(page, IDC_HEADER_YES, IDC_HEADER_NO, IDC_HEADER_YES);
    return TRUE;
  }
  if (message != WM_NOTIFY) return FALSE;
  switch (reinterpret_cast<NMHDR*>(lParam)->code) {
    case PSN_SETACTIVE:
      SetWizardButtons(page, PSWIZB_BACK | PSWIZB_NEXT);
      return TRUE;
    case PSN_WIZNEXT:
      // Stored as 1 or 0; the import wizard keeps its own answer in the same shared field.
      Options().headerFlag = IsDlgButtonChecked(page, IDC_HEADER_YES) == BST_CHECKED ? 1 : 0;
      return TRUE;
  }
  return FALSE;
}

// Page 3004: the fields go between the two lists.
void FillFieldList(HWND list) {
  // The list is emptied first because this also runs on a list that already holds entries. The
  // names come from the options, so the section must have been stored by then.
  SendMessageA(list, LB_RESETCONTENT, 0, 0);
  for (const std::string& field : ExportFieldsOf(Options()))
    SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(field.c_str()));
}

// Has to run after each change to either list. Add needs something available and Remove something
// chosen, and Next is offered only while at least one field is set to be exported, so StoreFields
// is not reached with an empty list.
void UpdateFieldButtons(HWND page) {
  bool available = SendDlgItemMessageA(page, IDC_FIELDS_AVAILABLE, LB_GETCOUNT, 0, 0) > 0;
  bool chosen = SendDlgItemMessageA(page, IDC_FIELDS_EXPORT, LB_GETCOUNT, 0, 0) > 0;
  EnableWindow(GetDlgItem(page, IDC_FIELDS_ADD), available);
  EnableWindow(GetDlgItem(page, IDC_FIELDS_ADD_ALL), available);
  EnableWindow(GetDlgItem(page, IDC_FIELDS_REMOVE), chosen);
  EnableWindow(GetDlgItem(page, IDC_FIELDS_REMOVE_ALL), chosen);
  SetWizardButtons(page, chosen ? PSWIZB_BACK | PSWIZB_NEXT : PSWIZB_BACK);
}

// Moves the selected entry (the first when none is) to the end of the other list.
void MoveField(HWND page, int fromId, int toId) {
  HWND from = GetDlgItem(page, fromId), to = GetDlgItem(page, toId);
  LRESULT count = SendMessageA(from, LB_GETCOUNT, 0, 0);
  if (count <= 0) return;
  LRESULT selected = SendMessageA(from, LB_GETCURSEL, 0, 0);
  // With no selection the first entry moves, so repeated clicks on the button work through the
  // list from the top.
  if (selected == LB_ERR) selected = 0;
  char text[kExchangeNameSize] = {};
  // LB_GETTEXT copies without a size limit, so the length is tested first. It does not count the
  // closing NUL, so a text of kExchangeNameSize - 1 characters is the longest that fits.
  if (SendMessageA(from, LB_GETTEXTLEN, selected, 0) >= kExchangeNameSize) return;
  SendMessageA(from, LB_GETTEXT, selected, reinterpret_cast<LPARAM>(text));
  // The text has to be copied out before this, as the list's own copy goes with the entry.
  SendMessageA(from, LB_DELETESTRING, selected, 0);
  SendMessageA(to, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
  LRESULT left = SendMessageA(from, LB_GETCOUNT, 0, 0);
  // Selects the entry that slid into the freed place, or the new last one. With three entries and
  // index 2 moved, two are left and index 1 is selected; with index 0 moved, index 0 stays
  // selected.
  if (left > 0) SendMessageA(from, LB_SETCURSEL, selected < left ? selected : left - 1, 0);
  UpdateFieldButtons(page);
}

// Refills one list from the section's fields and empties the other instead of carrying entries
// across. The filled list is therefore back in the section's own order, whatever was moved before.
void MoveAllFields(HWND page, bool toExport) {
  FillFieldList(GetDlgItem(page, toExport ? IDC_FIELDS_EXPORT : IDC_FIELDS_AVAILABLE));
  SendDlgItemMessageA(page, toExport ? IDC_FIELDS_AVAILABLE : IDC_FIELDS_EXPORT, LB_RESETCONTENT, 0,
                      0);
  UpdateFieldButtons(page);
}

// Writes the chosen fields in the order the list shows them. The name table is cleared first, so
// names left from an earlier run cannot follow a shorter choice.
void StoreFields(HWND page) {
  ExchangeOptions& options = Options();
  std::memset(options.names, 0, sizeof options.names);
  HWND list = GetDlgItem(page, IDC_FIELDS_EXPORT);
  LRESULT count = SendMessageA(list, LB_GETCOUNT, 0, 0);
  // Bounded by the table as well as by the list, and each text must leave room for its NUL in its
  // slot.
  for (LRESULT i = 0; i < count && i < kExchangeNameCount; ++i)
    if (SendMessageA(list, LB_GETTEXTLEN, i, 0) < kExchangeNameSize)
      SendMessageA(list, LB_GETTEXT, i, reinterpret_cast<LPARAM>(options.names[i]));
}

INT_PTR FieldsPage(HWND page, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case IDC_FIELDS_ADD:
          MoveField(page, IDC_FIELDS_AVAILABLE, IDC_FIELDS_EXPORT);
          return TRUE;
        case IDC_FIELDS_REMOVE:
          MoveField(page, IDC_FIELDS_EXPORT, IDC_FIELDS_AVAILABLE);
          return TRUE;
        case IDC_FIELDS_ADD_ALL:
          MoveAllFields(page, true);
          return TRUE;
        case IDC_FIELDS_REMOVE_ALL:
          MoveAllFields(page, false);
          return TRUE;
        case IDC_FIELDS_AVAILABLE:
        case IDC_FIELDS_EXPORT:
          // The first click of a double click has already selected the entry, so MoveField finds
          // it as the current selection. The list that was clicked gives the direction.
          if (HIWORD(wParam) == LBN_DBLCLK) {
            bool add = LOWORD(wParam) == IDC_FIELDS_AVAILABLE;
            MoveField(page, add ? IDC_FIELDS_AVAILABLE : IDC_FIELDS_EXPORT,
                      add ? IDC_FIELDS_EXPORT : IDC_FIELDS_AVAILABLE);
          }
          return TRUE;
      }
      return FALSE;
    case WM_NOTIFY:
      switch (reinterpret_cast<NMHDR*>(lParam)->code) {
        case PSN_SETACTIVE:
          // Every visit starts with all fields of the section chosen, since the section may have
          // changed on the way. A selection made on an earlier visit is dropped by this.
          MoveAllFields(page, true);
          return TRUE;
        case PSN_WIZNEXT:
          StoreFields(page);
          return TRUE;
      }
      return FALSE;
  }
  return FALSE;
}

// A message of the string table that names the file.
std::string TextWithName(int id, const std::string& name) {
  // The loaded text is used as a printf format with the name as its one string argument. A result
  // longer than the buffer is cut at 599 characters, so a long path shortens the message and
  // cannot overrun it.
  char format[256], text[600];
  LoadText(format, id, sizeof format);
  std::snprintf(text, sizeof text, format, name.c_str());
  return text;
}

// Page 3005.
bool ConfirmFile(HWND page) {
  // The tests run from the name to the disk, and the first that fails ends the check with its own
  // message, the overwrite question excepted, where No simply returns to the page. The name
  // reaches the options only after all of them, so a refused name leaves the earlier one in place.
  std::string name = FileNameOf(page);
  if (name.empty()) {
    ShowInfoById(page, IDS_EXPORT_BAD_FILE_NAME);
    return false;
  }
  ExportTarget target = CheckExportTarget(name);
  if (target == ExportTarget::kFolderMissing) {
    ShowInfo(page, TextWithName(IDS_EXPORT_FOLDER_MISSING, name).c_str());
    return false;
  }
  // Asked before the write failure is reported, so an existing file that cannot be written first
  // brings this question and then, after Yes, the message below.
  if (FileExists(name) == 1 && !AskYesNo(page, TextWithName(IDS_EXPORT_FILE_EXISTS, name).c_str()))
    return false;
  if (target == ExportTarget::kNotWritable) {
    ShowInfo(page, TextWithName(IDS_EXPORT_NOT_WRITABLE, name).c_str());
    return false;
  }
  CopyFixedText(Options().file, name.c_str());
  return true;
}

INT_PTR FilePage(HWND page, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      InitFileNameEdit(page, kExportFileKey);
      return TRUE;
    case WM_COMMAND:
      if (LOWORD(wParam) == IDC_FILE_BROWSE) {
        BrowseForFileName(page, true);
        return TRUE;
      }
      if (LOWORD(wParam) == IDC_FILE_NAME && HIWORD(wParam) == EN_CHANGE) {
        // Finish follows the edit at each keystroke, so it is offered only while a name is
        // present.
        SetWizardButtons(page,
                         FileNameOf(page).empty() ? PSWIZB_BACK : PSWIZB_BACK | PSWIZB_FINISH);
        return TRUE;
      }
      return FALSE;
    case WM_NOTIFY:
      switch (reinterpret_cast<NMHDR*>(lParam)->code) {
        case PSN_SETACTIVE:
          // The buttons belong to the whole sheet and still show the previous page's state, so
          // they are set again even when the name did not change.
          SetWizardButtons(page,
                           FileNameOf(page).empty() ? PSWIZB_BACK : PSWIZB_BACK | PSWIZB_FINISH);
          SelectFileNameForTyping(page);
          return TRUE;
        case PSN_WIZFINISH:
          // This flag is all that starts the export. The work itself waits until the sheet has
          // closed.
          if (ConfirmFile(page))
            g_wizard.finished = true;
          else
            RefusePageChange(page);
          return TRUE;
      }
      return FALSE;
  }
  return FALSE;
}

// Gives pages that do not need wParam the signature Windows calls. The page function is a template
// argument, so each page gets a dialog procedure of its own without a lookup at run time.
template <INT_PTR (*Page)(HWND, UINT, LPARAM)>
INT_PTR CALLBACK SimplePageProc(HWND page, UINT message, WPARAM, LPARAM lParam) {
  // The accepting answer is set before the page runs, so that a RefusePageChange made by the page
  // comes later and wins.
  if (message == WM_NOTIFY) AcceptPageChange(page);
  return Page(page, message, lParam);
}

}  // namespace

// Works from the shared options alone and does not touch the wizard's state, so it can also be
// called without the wizard. It returns 0 both when the file cannot be written and when no record
// was exported; only the message tells them apart.
int RunExport(HWND owner) {
  // "0 records exported." is for an export that found nothing, not for a file never written.
  std::string name(FixedTextView(TheExchangeOptions().file));
  if (CheckExportTarget(name) != ExportTarget::kWritable) {
    ShowInfo(owner, TextWithName(IDS_EXPORT_NOT_WRITABLE, name).c_str());
    return 0;
  }
  HCURSOR previous = SetCursor(LoadCursor(nullptr, IDC_WAIT));
  const SectionDescriptor* row = FindSection(TheExchangeOptions().section);
  // The date order follows the regional setting: month first when that says so, day first for any
  // other order. A section that is not registered passes a null writer.
  int count = ExportSection(&TheExchangeOptions(),
                            GetDateOrder() == kMonthFirst ? kExportMonthFirst : kExportDayFirst,
                            row ? row->writeExportFile : nullptr);
  // Restored before the message box, so the user does not answer it under the wait cursor.
  SetCursor(previous);
  char format[128], text[160];
  // Only a count of exactly 1 takes the singular text; 0 uses the plural one.
  LoadText(format, count == 1 ? IDS_RECORD_EXPORTED : IDS_RECORDS_EXPORTED, sizeof format);
  std::snprintf(text, sizeof text, format, count);
  ShowInfo(owner, text);
  return count;
}

void RunExportWizard(HWND owner, HINSTANCE instance) {
  // Clears the finished flag and dates of an earlier run. The pointer is cleared too, so it must
  // be set again before the sheet opens.
  g_wizard = ExportWizard();
  g_wizard.options = &TheExchangeOptions();
  PrintDate today{CalendarDate.day, CalendarDate.month, CalendarDate.year};
  g_wizard.from = g_wizard.to = today;
  RunWizardSheet(owner, instance, "Review Wizard",
                 {{IDD_EXPORT_SECTION, SimplePageProc<SectionPage>},
                  {IDD_EXPORT_RANGE, WizardPageProc<RangePage>},
                  {IDD_EXPORT_DELIMITER, SimplePageProc<DelimiterPage>},
                  {IDD_EXPORT_HEADER, SimplePageProc<HeaderPage>},
                  {IDD_EXPORT_FIELDS, WizardPageProc<FieldsPage>},
                  {IDD_EXPORT_FILE, WizardPageProc<FilePage>}});
  if (!g_wizard.finished) return;
  // Paints what the closed sheet covered at once, as the window would otherwise stay unpainted
  // until the export gives control back to the message loop.
  if (owner)
    RedrawWindow(owner, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
  RunExport(owner);
  // The name is kept whatever the export returned, so the next run offers it again.
  StoreFileNameSetting(kExportFileKey, Options().file);
}
