/*
 * Runs wizard property sheets and carries values between the controls of their pages and plain
 * data. RunWizardSheet shows the sheet and returns when it closes; meanwhile the page procedures
 * call the other helpers to fill controls, read them back and answer notifications. The helpers
 * keep no state of their own: values live in the controls, in the caller's variables and, for file
 * names, in the user settings. Each radio group has one table that serves both reading and
 * checking, so the two directions cannot disagree.
 */
#include "exchange/ui/wizard_support.h"

#include <commctrl.h>
#include <prsht.h>

#include <vector>

#include "address/address_groups.h"
#include "exchange/ui/exchange_ids.h"
#include "exchange/ui/reports_ids.h"
#include "platform/profile.h"
#include "shell/common/regional_format.h"
#include "shell/common/string_ids.h"
#include "shell/common/ui/file_dialog.h"
#include "shell/common/ui/message_box.h"
#include "shell/frame/ui/date_picker.h"
#include "store/engine/fixed_text.h"
#include "store/engine/section_codes.h"
#include "store/engine/user_settings_file.h"
#include "store/records/exchange_options.h"
#include "store/sections/note_folders.h"

INT_PTR RunWizardSheet(HWND owner, HINSTANCE instance, const char* caption,
                       std::initializer_list<std::pair<int, DLGPROC>> pages) {
  std::vector<PROPSHEETPAGEA> sheets;
  for (const auto& [templateId, proc] : pages) {
    PROPSHEETPAGEA page = {};
    page.dwSize = sizeof page;
    page.dwFlags = PSP_DEFAULT;
    page.hInstance = instance;
    page.pszTemplate = MAKEINTRESOURCEA(templateId);
    page.pfnDlgProc = proc;
    sheets.push_back(page);
  }
  PROPSHEETHEADERA header = {};
  header.dwSize = sizeof header;
  // PSH_PROPSHEETPAGE makes the sheet read its pages from the ppsp array instead of from
  // ready-made page handles.
  header.dwFlags = PSH_PROPSHEETPAGE | PSH_WIZARD | PSH_NOAPPLYNOW;
  header.hwndParent = owner;
  header.hInstance = instance;
  header.pszCaption = caption;
  header.nPages = static_cast<UINT>(sheets.size());
  // Taken only after the last push_back, since a growing vector moves its elements. The vector
  // outlives the call, which returns when the sheet is closed.
  header.ppsp = sheets.data();
  return PropertySheetA(&header);
}

namespace {

constexpr char kExchangeSettings[] = "Import_Export";

struct SectionRadio {
  int id;
  int section;
};
// CheckSectionRadio passes the Calendar and Address ids as the ends of the group, so all ids in
// this table must lie between them.
constexpr SectionRadio kSectionRadios[] = {
    {IDC_EXPORT_CALENDAR, kSectionCalendar},       {IDC_EXPORT_TODO, kSectionTodo},
    {IDC_EXPORT_PLANNER, kSectionPlanner},         {IDC_EXPORT_NOTES, kSectionNotes},
    {IDC_EXPORT_ANNIVERSARY, kSectionAnniversary}, {IDC_EXPORT_ADDRESS, kSectionAddressBook}};

}  // namespace

namespace {

// Ctrl+A selects the whole name, so that what is typed next replaces it.
LRESULT CALLBACK SelectAllOnCtrlA(HWND edit, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                  DWORD_PTR) {
  constexpr WPARAM kCtrlA = 1;  // the character that Ctrl+A types
  if (message == WM_CHAR && wParam == kCtrlA) {
    SendMessageA(edit, EM_SETSEL, 0, -1);
    // The character stops here; passed on, it would reach the edit as an unknown control character
    // and make it beep.
    return 0;
  }
  return DefSubclassProc(edit, message, wParam, lParam);
}

}  // namespace

// The length limit leaves room for the terminating null in the buffer of FileNameOf. It restrains
// typing only, not the text set from the settings below.
void InitFileNameEdit(HWND page, const char* settingsKey) {
  SetWindowSubclass(GetDlgItem(page, IDC_FILE_NAME), SelectAllOnCtrlA, 0, 0);
  SendDlgItemMessageA(page, IDC_FILE_NAME, EM_LIMITTEXT, kExchangeFileSize - 1, 0);
  SetDlgItemTextA(
      page, IDC_FILE_NAME,
      ReadProfileText(GetUserSettingsFile(), kExchangeSettings, settingsKey, "").c_str());
}

// The dialog opens with the name now in the edit, and the edit changes only when the dialog
// returns 1.
void BrowseForFileName(HWND page, bool save) {
  char path[kFilePathCapacity] = {};
  CopyFixedText(path, FileNameOf(page).c_str());
  if ((save ? ChooseCsvFileToSave(page, path) : ChooseCsvFileToOpen(page, path)) == 1)
    SetDlgItemTextA(page, IDC_FILE_NAME, path);
}

void SelectFileNameForTyping(HWND page) {
  // TRUE says that the first parameter is a window handle rather than a direction. WM_NEXTDLGCTL
  // also selects the edit's text, which a plain SetFocus would not do.
  PostMessageA(page, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(GetDlgItem(page, IDC_FILE_NAME)),
               TRUE);
}

std::string FileNameOf(HWND page) {
  char name[kExchangeFileSize] = {};
  GetDlgItemTextA(page, IDC_FILE_NAME, name, sizeof name);
  return name;
}

// Writes to the same settings section that InitFileNameEdit reads, so the same key brings the name
// back next time.
void StoreFileNameSetting(const char* settingsKey, const char* name) {
  WriteProfileText(GetUserSettingsFile(), kExchangeSettings, settingsKey, name);
}

namespace {

struct DelimiterRadio {
  int id;
  char delimiter;
};
constexpr DelimiterRadio kDelimiterRadios[] = {{IDC_DELIM_COMMA, ','},
                                               {IDC_DELIM_SPACE, ' '},
                                               {IDC_DELIM_SEMICOLON, ';'},
                                               {IDC_DELIM_TAB, '\t'}};

}  // namespace

char CheckedDelimiter(HWND page) {
  for (const DelimiterRadio& r : kDelimiterRadios)
    if (IsDlgButtonChecked(page, r.id) == BST_CHECKED) return r.delimiter;
  return ',';
}

void CheckDelimiterRadio(HWND page, char delimiter) {
  int radio = IDC_DELIM_COMMA;
  for (const DelimiterRadio& r : kDelimiterRadios)
    if (r.delimiter == delimiter) radio = r.id;
  // Clears the radios between Comma and Tab, so the four delimiter ids must be consecutive.
  CheckRadioButton(page, IDC_DELIM_COMMA, IDC_DELIM_TAB, radio);
}

int CheckedSectionRadio(HWND page) {
  for (const SectionRadio& r : kSectionRadios)
    if (IsDlgButtonChecked(page, r.id) == BST_CHECKED) return r.section;
  return 0;
}

void CheckSectionRadio(HWND page, int section) {
  int radio = IDC_EXPORT_CALENDAR;
  for (const SectionRadio& r : kSectionRadios)
    if (r.section == section) radio = r.id;
  CheckRadioButton(page, IDC_EXPORT_CALENDAR, IDC_EXPORT_ADDRESS, radio);
}

void ShowControls(HWND page, std::initializer_list<int> ids, bool show) {
  for (int id : ids) ShowWindow(GetDlgItem(page, id), show ? SW_SHOW : SW_HIDE);
}

void SetWizardButtons(HWND page, DWORD buttons) {
  PropSheet_SetWizButtons(GetParent(page), buttons);
}

// The refusal counts only if the page procedure then returns TRUE for the notification.
void RefusePageChange(HWND page) {
  SetWindowLongPtrA(page, DWLP_MSGRESULT, -1);
}

void AcceptPageChange(HWND page) {
  SetWindowLongPtrA(page, DWLP_MSGRESULT, 0);
}

void ShowDateText(HWND dialog, int id, const PrintDate& date) {
  char text[40];
  FormatShortDate(text, sizeof text, date.day, date.month, date.year);
  SetDlgItemTextA(dialog, id, text);
}

// Works on a copy, so a cancelled or refused pick leaves both dates untouched. Equal from and to
// dates are accepted as a range of one day.
bool PickRangeDate(HWND owner, bool isFrom, PrintDate* from, PrintDate* to) {
  PrintDate picked = isFrom ? *from : *to;
  if (PickDate(owner, &picked.year, &picked.month, &picked.day, nullptr, 0, 0) != 1) return false;
  // Makes one number that sorts like the date, since months stay below 13 and days below 32. 31
  // December 2024 gives (2024 * 13 + 12) * 32 + 31 = 842399, and 1 January 2025 gives 842433.
  auto order = [](const PrintDate& d) { return (d.year * 13 + d.month) * 32 + d.day; };
  if (isFrom ? order(picked) > order(*to) : order(picked) < order(*from)) {
    ShowInfoById(owner, IDS_REPORT_DATE_ORDER);
    return false;
  }
  (isFrom ? *from : *to) = picked;
  return true;
}

void FillAddressGroupList(HWND combo) {
  SendMessageA(combo, CB_RESETCONTENT, 0, 0);
  for (int i = 0; i < kAddressGroupCount; ++i) {
    AddressGroup group;
    // Unused slots are skipped, so a position in the list is not a slot number; the web wizard
    // therefore takes the selected group by its text.
    if (GetAddressGroup(i, &group) != 1 || group.id == -1) continue;
    // The name may fill its array with no terminating null, so the length is bounded by the array
    // size.
    std::string name(group.name, strnlen(group.name, kGroupNameSize));
    SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name.c_str()));
  }
}

// Loads the folders only if they are not loaded yet, and only then ends with SaveNoteFolders;
// folders that were already loaded are just read. If loading fails the list stays empty.
void FillNoteFolderList(HWND combo) {
  SendMessageA(combo, CB_RESETCONTENT, 0, 0);
  bool loaded = AreNoteFoldersLoaded();
  if (!loaded && LoadNoteFolders() != 1) return;
  for (int i = 0; i < kNoteFolderCount; ++i) {
    NoteFolder folder;
    if (GetNoteFolder(i, &folder) != 1 || folder.used == 0) continue;
    std::string name(folder.name, strnlen(folder.name, kNoteFolderNameSize));
    SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name.c_str()));
  }
  if (!loaded) SaveNoteFolders();
}

std::string SelectedListText(HWND combo) {
  LRESULT selected = SendMessageA(combo, CB_GETCURSEL, 0, 0);
  if (selected == CB_ERR) return {};
  char text[256] = {};
  // The reported length leaves out the terminating null, so 255 characters still fit; a longer
  // entry gives an empty result instead of overrunning the buffer.
  if (SendMessageA(combo, CB_GETLBTEXTLEN, selected, 0) >= static_cast<LRESULT>(sizeof text))
    return {};
  SendMessageA(combo, CB_GETLBTEXT, selected, reinterpret_cast<LPARAM>(text));
  return text;
}

bool SelectListText(HWND combo, const std::string& text) {
  // Starting at -1 searches the whole list from the top. The match covers the full text but
  // ignores case.
  LRESULT found = SendMessageA(combo, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                               reinterpret_cast<LPARAM>(text.c_str()));
  if (found == CB_ERR) found = 0;
  // Selecting entry 0 fails only when the list has no entries, which is how an empty list is
  // reported.
  return SendMessageA(combo, CB_SETCURSEL, found, 0) != CB_ERR;
}
