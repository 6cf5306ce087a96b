// The "Text Import Wizard": section (and address group or notes folder), file, field-name line,
// separator and qualifier with a preview of the file, and the column map; then the import with
// its progress box, the refreshes of the section's views and the count shown. Its address-book
// variant starts with a page of instructions, group and file instead of the first two.
#include <windows.h>

#include <commctrl.h>
#include <prsht.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "exchange/column_map.h"
#include "exchange/import_reader.h"
#include "exchange/text_import.h"
#include "exchange/ui/exchange_ids.h"
#include "exchange/ui/exchange_ui.h"
#include "exchange/ui/import_notices.h"
#include "exchange/ui/wizard_support.h"
#include "platform/file_io.h"
#include "platform/profile.h"
#include "shell/common/regional_format.h"
#include "shell/common/string_ids.h"
#include "shell/common/ui/center_window.h"
#include "shell/common/ui/file_dialog.h"
#include "shell/common/ui/message_box.h"
#include "shell/common/ui/text_resources.h"
#include "store/engine/fixed_text.h"
#include "store/engine/section_codes.h"
#include "store/records/exchange_options.h"
#include "store/records/import_record.h"
#include "store/sections/import_texts.h"

namespace {

// Read when the file page opens and written after the import. It is separate from the address-book
// variant's key, so each variant remembers its own file.
constexpr char kImportFileKey[] = "ImportFile";
// The address-book variant's file (the key is read and written ignoring case).
constexpr char kAddressImportFileKey[] = "ImportFileWAB";
// Limits what Preview reads, so a large file does not hold up the page. DetectSeparator works on
// the same limited text.
constexpr int kPreviewBytes = 10019;
// Gives the page time to appear before its preview is read from the file.
constexpr UINT kPreviewDelayMs = 300;

// The run: the column map (targets of the first line's columns) and the options the map page
// last saw.
struct ImportWizard {
  // Filled by BuildMap from the first record and completed on Finish with the chosen targets.
  // RunImport passes it on as it stands.
  ImportRecord map{};
  // The texts of the first record's fields. An index here is also the row in both lists of the map
  // page and the field's index in the map.
  std::vector<std::string> columns;
  // Compared by SameAsLastSeen to decide whether the map can be kept when the user returns to its
  // page.
  ExchangeOptions lastSeen;
  // Set by Finish on the map page and cleared at the start of each run, since this state outlives
  // the sheet.
  bool finished = false;
} g_import;

// Page 3013.
INT_PTR SectionPage(HWND page, UINT message, WPARAM wParam, LPARAM lParam) {
  // Shows the group or folder list only for the section that needs it. It reads the radio buttons
  // and not the options, which are not written before Next.
  auto layout = [page] {
    int section = CheckedSectionRadio(page);
    ShowControls(page, {IDC_IMPORT_GROUP_LABEL, IDC_IMPORT_GROUP}, section == kSectionAddressBook);
    ShowControls(page, {IDC_IMPORT_FOLDER_LABEL, IDC_IMPORT_FOLDER}, section == kSectionNotes);
  };
  switch (message) {
    case WM_INITDIALOG:
      CenterOnScreen(GetParent(page));
      CheckSectionRadio(page, kSectionAddressBook);
      FillAddressGroupList(GetDlgItem(page, IDC_IMPORT_GROUP));
      SendDlgItemMessageA(page, IDC_IMPORT_GROUP, CB_SETCURSEL, 0, 0);
      FillNoteFolderList(GetDlgItem(page, IDC_IMPORT_FOLDER));
      SendDlgItemMessageA(page, IDC_IMPORT_FOLDER, CB_SETCURSEL, 0, 0);
      layout();
      return TRUE;
    case WM_COMMAND:
      // A range test on control ids: the section radio buttons need consecutive numbers between
      // these two for a click on any of them to update the page.
      if (LOWORD(wParam) >= IDC_EXPORT_CALENDAR && LOWORD(wParam) <= IDC_EXPORT_ADDRESS) layout();
      return FALSE;
    case WM_NOTIFY:
      switch (reinterpret_cast<NMHDR*>(lParam)->code) {
        case PSN_SETACTIVE:
          SetWizardButtons(page, PSWIZB_NEXT);
          layout();
          return TRUE;
        case PSN_WIZNEXT: {
          int section = CheckedSectionRadio(page);
          std::string name;
          if (section == kSectionAddressBook || section == kSectionNotes) {
            name = SelectedListText(
                GetDlgItem(page, section == kSectionNotes ? IDC_IMPORT_FOLDER : IDC_IMPORT_GROUP));
            // A missing group or folder is turned into section 0, so it takes the same refusal as
            // no section at all.
            if (name.empty()) section = 0;
          }
          if (section == 0) {
            MessageBeep(MB_OK);
            RefusePageChange(page);
            return TRUE;
          }
          // Written only after the checks, so a refused page leaves the options alone. For
          // sections without a list the name is empty, which replaces the group of an earlier run.
          TheExchangeOptions().section = section;
          CopyFixedText(TheExchangeOptions().group, name.c_str());
          return TRUE;
        }
      }
      return FALSE;
  }
  return FALSE;
}

// The file of page 3010 or 4061 into the options; false (the user told, the name emptied) when
// it cannot be opened.
bool TakeFileName(HWND page) {
  std::string name = FileNameOf(page);
  if (name.empty() || FileExists(name) != 1) {
    // An empty name gets the message alone; otherwise the name goes on a line of its own before
    // it.
    ShowFileError(page, (name.empty() ? "" : name + "\n") + LoadTextString(IDS_IMPORT_CANNOT_READ));
    SetDlgItemTextA(page, IDC_FILE_NAME, "");
    return false;
  }
  CopyFixedText(TheExchangeOptions().file, name.c_str());
  return true;
}

// "Browse..." of pages 3010 and 4061.
INT_PTR OnBrowse(HWND page, WPARAM wParam) {
  if (LOWORD(wParam) != IDC_FILE_BROWSE) return FALSE;
  BrowseForFileName(page, false);
  return TRUE;
}

// Page 4061: how to get the file from another address book, the group and the file.
INT_PTR AddressFilePage(HWND page, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      CenterOnScreen(GetParent(page));
      InitFileNameEdit(page, kAddressImportFileKey);
      FillAddressGroupList(GetDlgItem(page, IDC_IMPORT_GROUP));
      SendDlgItemMessageA(page, IDC_IMPORT_GROUP, CB_SETCURSEL, 0, 0);
      return TRUE;
    case WM_COMMAND:
      return OnBrowse(page, wParam);
    case WM_NOTIFY:
      switch (reinterpret_cast<NMHDR*>(lParam)->code) {
        case PSN_SETACTIVE:
          SetWizardButtons(page, PSWIZB_NEXT);
          return TRUE;
        case PSN_WIZNEXT: {
          std::string group = SelectedListText(GetDlgItem(page, IDC_IMPORT_GROUP));
          // The group is tested before the file, so a missing group gives the beep without a file
          // error on top. Section and group stay stored even when the file is then refused.
          if (group.empty()) {
            MessageBeep(MB_OK);
            RefusePageChange(page);
            return TRUE;
          }
          // This variant has no section page, so the section is fixed here.
          TheExchangeOptions().section = kSectionAddressBook;
          CopyFixedText(TheExchangeOptions().group, group.c_str());
          if (!TakeFileName(page)) RefusePageChange(page);
          return TRUE;
        }
      }
      return FALSE;
  }
  return FALSE;
}

// Page 3010.
INT_PTR SourceFilePage(HWND page, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      InitFileNameEdit(page, kImportFileKey);
      return TRUE;
    case WM_COMMAND:
      return OnBrowse(page, wParam);
    case WM_NOTIFY:
      switch (reinterpret_cast<NMHDR*>(lParam)->code) {
        case PSN_SETACTIVE:
          SetWizardButtons(page, PSWIZB_BACK | PSWIZB_NEXT);
          SelectFileNameForTyping(page);
          return TRUE;
        case PSN_WIZNEXT:
          if (!TakeFileName(page)) RefusePageChange(page);
          return TRUE;
      }
      return FALSE;
  }
  return FALSE;
}

// Returns the start of the file as the edit control can show it, or an empty text when the file
// cannot be opened or read, or holds nothing. DetectSeparator uses the same result, so it judges
// only this part of the file.
std::string Preview() {
  std::string text;
  FileHandle file = OpenExistingFile(TheExchangeOptions().file, kAccessRead, 0);
  if (file == kNoFile) return text;
  std::vector<char> bytes(kPreviewBytes + 1, '\0');
  std::int32_t n = ReadFileBytes(file, bytes.data(), kPreviewBytes);
  CloseFile(file);
  if (n <= 0) return text;
  // The edit shows text: a NUL ends it, bare line feeds become line ends.
  for (std::int32_t i = 0; i < n && bytes[i] != '\0'; ++i) {
    // Only a line feed without a carriage return before it gets one added: "a\nb" becomes
    // "a\r\nb", while "a\r\nb" stays as it is. The test for i == 0 keeps the look back inside the
    // buffer.
    if (bytes[i] == '\n' && (i == 0 || bytes[i - 1] != '\r')) text.push_back('\r');
    text.push_back(bytes[i]);
  }
  return text;
}

// Empties the edit at once and leaves the reading to the timer, so an old preview is not shown
// meanwhile. Setting the timer again under the same id replaces the pending one, so quick returns
// to the page do not stack up.
void ShowPreviewLater(HWND page, UINT delay) {
  SetDlgItemTextA(page, IDC_IMPORT_PREVIEW, "");
  SetTimer(page, IDT_IMPORT_PREVIEW, delay, nullptr);
}

// Both preview pages call this before their own switch; true means that the message has been dealt
// with.
bool OnPreviewTimer(HWND page, UINT message, WPARAM wParam) {
  if (message != WM_TIMER || wParam != IDT_IMPORT_PREVIEW) return false;
  // Windows timers repeat until they are killed. Without this the file would be read again at
  // every interval.
  KillTimer(page, IDT_IMPORT_PREVIEW);
  SetDlgItemTextA(page, IDC_IMPORT_PREVIEW, Preview().c_str());
  return true;
}

// Page 3011.
INT_PTR FirstLinePage(HWND page, UINT message, WPARAM wParam, LPARAM lParam) {
  if (OnPreviewTimer(page, message, wParam)) return TRUE;
  switch (message) {
    case WM_INITDIALOG:
      CheckRadioButton(page, IDC_IMPORT_HEADER_YES, IDC_IMPORT_HEADER_NO, IDC_IMPORT_HEADER_YES);
      return TRUE;
    case WM_NOTIFY:
      switch (reinterpret_cast<NMHDR*>(lParam)->code) {
        case PSN_SETACTIVE:
          SetWizardButtons(page, PSWIZB_BACK | PSWIZB_NEXT);
          ShowPreviewLater(page, kPreviewDelayMs);
          return TRUE;
        case PSN_KILLACTIVE:
          // Leaving before the delay is over drops the pending read for a page no longer shown.
          KillTimer(page, IDT_IMPORT_PREVIEW);
          return TRUE;
        case PSN_WIZNEXT:
          TheExchangeOptions().headerFlag =
              IsDlgButtonChecked(page, IDC_IMPORT_HEADER_YES) == BST_CHECKED ? 1 : 0;
          return TRUE;
      }
      return FALSE;
  }
  return FALSE;
}

// With a field-name line: the separator its names show. The qualifier stays as chosen (the
// double quote at first, as the export writes it): a file without quotes reads the same with it.
void DetectSeparator(HWND page) {
  // Needs the answer of the field-name page, which Next there has stored. Without such a line the
  // checked separator is left alone. With one, detection runs at each activation and replaces a
  // separator the user picked on an earlier visit.
  if (TheExchangeOptions().headerFlag != 1) return;
  CheckDelimiterRadio(page, DetectFieldDelimiter(Preview()));
}

// The checked separator as the page shows it ("Comma", "Space", ...).
std::string SeparatorName(HWND page) {
  for (int id : {IDC_DELIM_COMMA, IDC_DELIM_SPACE, IDC_DELIM_SEMICOLON, IDC_DELIM_TAB}) {
    if (IsDlgButtonChecked(page, id) != BST_CHECKED) continue;
    char text[64] = {};
    GetDlgItemTextA(page, id, text, sizeof text);
    std::string name;
    // Drops the marks of the keyboard shortcut from the caption, so "&Comma" becomes "Comma" in
    // the question to the user.
    for (const char* c = text; *c; ++c)
      if (*c != '&') name += *c;
    return name;
  }
  return ",";
}

// Page 3012.
INT_PTR SeparatorPage(HWND page, UINT message, WPARAM wParam, LPARAM lParam) {
  if (OnPreviewTimer(page, message, wParam)) return TRUE;
  switch (message) {
    case WM_INITDIALOG: {
      // The starting choice; with a field-name line, DetectSeparator replaces it when the page
      // becomes active.
      CheckDelimiterRadio(page, ',');
      HWND list = GetDlgItem(page, IDC_IMPORT_QUALIFIER);
      for (const char* entry : {"\"", "None"})
        SendMessageA(list, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(entry));
      SendMessageA(list, CB_SETCURSEL, 0, 0);
      return TRUE;
    }
    case WM_NOTIFY:
      switch (reinterpret_cast<NMHDR*>(lParam)->code) {
        case PSN_SETACTIVE:
          SetWizardButtons(page, PSWIZB_BACK | PSWIZB_NEXT);
          DetectSeparator(page);
          ShowPreviewLater(page, 200);
          return TRUE;
        case PSN_KILLACTIVE:
          KillTimer(page, IDT_IMPORT_PREVIEW);
          return TRUE;
        case PSN_WIZNEXT: {
          std::string qualifier = SelectedListText(GetDlgItem(page, IDC_IMPORT_QUALIFIER));
          // Only the first character counts, so "None" is stored as 'N'. Without a selection the
          // double quote is used.
          TheExchangeOptions().qualifier = qualifier.empty() ? '"' : qualifier[0];
          // Qualifier and delimiter must both be in the options before the check below, which
          // splits the file's lines by them.
          TheExchangeOptions().delimiter = CheckedDelimiter(page);
          // Lines that disagree with the first about their field count are told before the map.
          if (!ConfirmFieldCounts(page, TheExchangeOptions(), SeparatorName(page)))
            RefusePageChange(page);
          return TRUE;
        }
      }
      return FALSE;
  }
  return FALSE;
}

// Page 3014: the source columns and, row by row, their targets.
std::string IgnoreText() {
  return LoadTextString(IDS_IMPORT_IGNORE_FIELD);
}

// Reads the map back from the list on the page, which is where it lives until Finish. Entry n
// belongs to source column n, so ignored columns are included and not skipped.
std::vector<int> MappedTargets(HWND page) {
  std::vector<int> targets;
  HWND fields = GetDlgItem(page, IDC_MAP_FIELDS);
  // Limited to kImportMaxFields, because Finish writes these results into the map's fields by the
  // same index.
  for (std::size_t row = 0; row < g_import.columns.size() && row < kImportMaxFields; ++row) {
    char text[kExchangeNameSize] = {};
    int target = kTargetIgnored;
    // The length is tested first, as LB_GETTEXT has no size limit. A text that is too long or
    // cannot be read leaves the column ignored.
    if (SendMessageA(fields, LB_GETTEXTLEN, row, 0) < kExchangeNameSize &&
        SendMessageA(fields, LB_GETTEXT, row, reinterpret_cast<LPARAM>(text)) != LB_ERR)
      target = GetTargetFieldIndex(TheExchangeOptions(), text);
    targets.push_back(target);
  }
  return targets;
}

// Finish shows greyed, with the targets it waits for written under the map, until the map
// holds them.
void UpdateMapButtons(HWND page) {
  // Judged from what the list shows now, so this has to follow every change to a row.
  bool ready = HasRequiredTargets(TheExchangeOptions().section, MappedTargets(page));
  SetWizardButtons(page, ready ? PSWIZB_BACK | PSWIZB_FINISH : PSWIZB_BACK | PSWIZB_DISABLEDFINISH);
  SetDlgItemTextA(page, IDC_MAP_NEEDS, MapNeedsText(TheExchangeOptions(), ready).c_str());
}

// A list box cannot change an entry's text, so the row is deleted and inserted again at the same
// place, which keeps it in line with its source column. Deleting the selected row loses its
// selection, so callers use SelectRow afterwards. An empty target is shown as one blank.
void SetRow(HWND page, int row, const std::string& target) {
  HWND fields = GetDlgItem(page, IDC_MAP_FIELDS);
  SendMessageA(fields, LB_DELETESTRING, row, 0);
  SendMessageA(fields, LB_INSERTSTRING, row,
               reinterpret_cast<LPARAM>(target.empty() ? " " : target.c_str()));
}

// Keeps the source and target lists on the same row and sets the combo to that row's target. A
// blank row appears there as the ignore entry.
void SelectRow(HWND page, int row) {
  SendDlgItemMessageA(page, IDC_MAP_SOURCE, LB_SETCURSEL, row, 0);
  SendDlgItemMessageA(page, IDC_MAP_FIELDS, LB_SETCURSEL, row, 0);
  char text[kExchangeNameSize] = {};
  HWND fields = GetDlgItem(page, IDC_MAP_FIELDS);
  if (SendMessageA(fields, LB_GETTEXTLEN, row, 0) < kExchangeNameSize)
    SendMessageA(fields, LB_GETTEXT, row, reinterpret_cast<LPARAM>(text));
  std::string shown = text[0] == ' ' || text[0] == '\0' ? IgnoreText() : text;
  SelectListText(GetDlgItem(page, IDC_MAP_TARGETS), shown);
}

// Writes one target for each column. Rows beyond the end of the given list become blank, so an
// empty list clears the whole map.
void ApplyMap(HWND page, const std::vector<std::string>& targets) {
  for (std::size_t row = 0; row < g_import.columns.size(); ++row)
    SetRow(page, static_cast<int>(row), row < targets.size() ? targets[row] : "");
  SelectRow(page, 0);
  UpdateMapButtons(page);
}

// Rebuilds lists, columns and map from the file's first record, dropping earlier choices. If no
// record can be read, the lists stay without rows and only the combo is filled.
void BuildMap(HWND page) {
  for (int id : {IDC_MAP_SOURCE, IDC_MAP_FIELDS})
    SendDlgItemMessageA(page, id, LB_RESETCONTENT, 0, 0);
  SendDlgItemMessageA(page, IDC_MAP_TARGETS, CB_RESETCONTENT, 0, 0);
  g_import.columns.clear();
  g_import.map = ImportRecord{};
  // The reader gets a copy, so whatever it writes through the pointer does not reach the shared
  // options.
  ExchangeOptions first = TheExchangeOptions();
  std::vector<char> line;
  std::int32_t position = 0;
  if (ReadImportRecord(&g_import.map, &line, &first, &position) > 0)
    for (int i = 0; i < g_import.map.fieldCount; ++i) {
      const ImportField& field = g_import.map.fields[i];
      // A field is an offset and a length within the line, so its text is copied by length and
      // needs no NUL at its end.
      g_import.columns.emplace_back(line.data() + field.offset,
                                    static_cast<std::size_t>(field.length));
    }
  std::vector<std::string> targets = ImportTargetsOf(TheExchangeOptions());
  for (const std::string& column : g_import.columns)
    SendDlgItemMessageA(page, IDC_MAP_SOURCE, LB_ADDSTRING, 0,
                        reinterpret_cast<LPARAM>(column.empty() ? " " : column.c_str()));
  // The first proposal goes by position: column 0 to target 0, column 1 to target 1. With five
  // columns and three targets the last two rows are blank.
  for (std::size_t row = 0; row < g_import.columns.size(); ++row)
    SendDlgItemMessageA(
        page, IDC_MAP_FIELDS, LB_ADDSTRING, 0,
        reinterpret_cast<LPARAM>(row < targets.size() ? targets[row].c_str() : " "));
  for (const std::string& target : targets)
    SendDlgItemMessageA(page, IDC_MAP_TARGETS, CB_ADDSTRING, 0,
                        reinterpret_cast<LPARAM>(target.c_str()));
  // Added after the targets under the text that SelectRow and ChooseTarget compare with, so all
  // three must take it from IgnoreText.
  SendDlgItemMessageA(page, IDC_MAP_TARGETS, CB_ADDSTRING, 0,
                      reinterpret_cast<LPARAM>(IgnoreText().c_str()));
  bool address = TheExchangeOptions().section == kSectionAddressBook;
  ShowControls(page, {IDC_MAP_CLEAR, IDC_MAP_DEFAULT}, address);
  EnableWindow(GetDlgItem(page, IDC_MAP_CLEAR), TheExchangeOptions().headerFlag == 1);
  EnableWindow(GetDlgItem(page, IDC_MAP_DEFAULT), TheExchangeOptions().headerFlag == 1);
  // With a field-name line, the address book replaces the proposal by position with one worked out
  // from the column names.
  if (address && TheExchangeOptions().headerFlag == 1)
    ApplyMap(page, DefaultAddressMap(TheExchangeOptions(), g_import.columns));
  SelectRow(page, 0);
  UpdateMapButtons(page);
}

bool SameAsLastSeen() {
  const ExchangeOptions& now = TheExchangeOptions();
  const ExchangeOptions& seen = g_import.lastSeen;
  // The address book is never treated as unchanged, so its map is built anew on every visit. For
  // other sections the choices survive going back, as long as section, separator, qualifier, group
  // and file are the same.
  return now.section == seen.section && now.delimiter == seen.delimiter &&
         now.qualifier == seen.qualifier && now.section != kSectionAddressBook &&
         std::strncmp(now.group, seen.group, 100) == 0 &&
         std::strncmp(now.file, seen.file, kExchangeFileSize) == 0;
}

// Gives the selected column a target and takes it away from any other column, so a target is used
// once at most. If row 0 holds the target now chosen for row 2, row 0 becomes blank.
void ChooseTarget(HWND page) {
  LRESULT row = SendDlgItemMessageA(page, IDC_MAP_FIELDS, LB_GETCURSEL, 0, 0);
  if (row == LB_ERR) return;
  std::string target = SelectedListText(GetDlgItem(page, IDC_MAP_TARGETS));
  // The ignore entry becomes an empty target, which also ends the loop below at once, as several
  // columns may be ignored.
  if (target == IgnoreText()) target.clear();
  HWND fields = GetDlgItem(page, IDC_MAP_FIELDS);
  for (std::size_t other = 0; other < g_import.columns.size() && !target.empty(); ++other) {
    char text[kExchangeNameSize] = {};
    if (static_cast<LRESULT>(other) == row ||
        SendMessageA(fields, LB_GETTEXTLEN, other, 0) >= kExchangeNameSize)
      continue;
    SendMessageA(fields, LB_GETTEXT, other, reinterpret_cast<LPARAM>(text));
    if (target == text) SetRow(page, static_cast<int>(other), "");
  }
  SetRow(page, static_cast<int>(row), target);
  SelectRow(page, static_cast<int>(row));
  UpdateMapButtons(page);
}

INT_PTR MapPage(HWND page, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      g_import.lastSeen = ExchangeOptions();
      // A section of -1 matches no real choice, so the first activation of each run builds the
      // map. This is needed because g_import still holds the options of the previous run.
      g_import.lastSeen.section = -1;
      g_import.lastSeen.delimiter = g_import.lastSeen.qualifier = static_cast<char>(0xFF);
      return TRUE;
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case IDC_MAP_SOURCE:
        case IDC_MAP_FIELDS:
          if (HIWORD(wParam) == LBN_SELCHANGE) {
            LRESULT row = SendDlgItemMessageA(page, LOWORD(wParam), LB_GETCURSEL, 0, 0);
            // A click in either list moves the selection in both and updates the combo.
            if (row != LB_ERR) SelectRow(page, static_cast<int>(row));
          }
          return TRUE;
        case IDC_MAP_TARGETS:
          if (HIWORD(wParam) == CBN_SELCHANGE) ChooseTarget(page);
          return TRUE;
        case IDC_MAP_CLEAR:
          ApplyMap(page, {});
          return TRUE;
        case IDC_MAP_DEFAULT:
          ApplyMap(page, DefaultAddressMap(TheExchangeOptions(), g_import.columns));
          return TRUE;
      }
      return FALSE;
    case WM_NOTIFY:
      switch (reinterpret_cast<NMHDR*>(lParam)->code) {
        case PSN_SETACTIVE:
          if (!SameAsLastSeen()) {
            // Saved before the build, so the next visit is compared with the options this map was
            // made from.
            g_import.lastSeen = TheExchangeOptions();
            BuildMap(page);
          }
          // Needed even when the map was kept, because the page before has set the sheet's shared
          // buttons to Next.
          UpdateMapButtons(page);
          return TRUE;
        case PSN_WIZFINISH: {
          std::vector<int> targets = MappedTargets(page);
          // Tests the same condition that enables Finish, so the map is not stored unless it holds
          // what the section needs.
          if (!HasRequiredTargets(TheExchangeOptions().section, targets)) {
            MessageBeep(MB_OK);
            RefusePageChange(page);
            return TRUE;
          }
          // Copies the choices into the record read by BuildMap. There is one target per row,
          // blanks included, so field numbers still match the file's columns, and the count is
          // then set to the rows copied.
          for (std::size_t i = 0; i < targets.size(); ++i)
            g_import.map.fields[i].target = targets[i];
          g_import.map.fieldCount = static_cast<std::int32_t>(targets.size());
          g_import.finished = true;
          return TRUE;
        }
      }
      return FALSE;
  }
  return FALSE;
}

INT_PTR CALLBACK ProgressProc(HWND box, UINT message, WPARAM, LPARAM) {
  // The box is modeless, so it is ended with DestroyWindow and not with EndDialog.
  if (message == WM_CLOSE) {
    DestroyWindow(box);
    return TRUE;
  }
  return message == WM_INITDIALOG;
}

}  // namespace

// Relies on g_import.map as the last finished map page left it, together with the shared options.
// Wait cursor and progress box cover the import itself; the result is shown after the cursor is
// restored.
int RunImport(HWND owner) {
  HCURSOR previous = SetCursor(LoadCursor(nullptr, IDC_WAIT));
  HWND box =
      CreateDialogParamA(GetModuleHandleA(nullptr), "dlg_NmRecordImport", owner, ProgressProc, 0);
  char format[64];
  LoadText(format, IDS_IMPORT_PROGRESS, sizeof format);
  ImportSummary summary;
  int count = ImportTextFile(
      &TheExchangeOptions(), g_import.map, GetDateOrder(),
      [box, &format](int line, int successes) {
        // The import also runs when the box could not be created; it then shows no progress.
        if (!box) return;
        char text[96];
        std::snprintf(text, sizeof text, format, line, successes);
        SetDlgItemTextA(box, IDC_IMPORT_PROGRESS_TEXT, text);
        // Paints the new text at once, without waiting for the message loop to get to it.
        UpdateWindow(box);
      },
      &summary);
  // Posted and not sent, so the box goes when messages are next handled, which the result's
  // message box does while it is open.
  if (box) PostMessageA(box, WM_CLOSE, 0, 0);
  SetCursor(previous);
  // The warning icon appears if lines were passed over for their length or the import stopped
  // early.
  ShowImportResult(owner, ImportResultText(count, summary),
                   summary.longerLines > 0 || summary.stop != 0);
  return count;
}

void RunImportWizard(HWND owner, HINSTANCE instance, int kind) {
  // Only the flag needs clearing here, as the map page resets the rest when it is created and
  // becomes active.
  g_import.finished = false;
  TheExchangeOptions().section = kSectionAddressBook;
  // Any nonzero kind selects the address-book variant. It shares the last three page procedures
  // with the general one, on templates of its own.
  bool addressBook = kind != 0;
  if (addressBook)
    RunWizardSheet(owner, instance, "Review Wizard",
                   {{IDD_IMPORT_WAB_FILE, WizardPageProc<AddressFilePage>},
                    {IDD_IMPORT_WAB_FIRST_LINE, WizardPageProc<FirstLinePage>},
                    {IDD_IMPORT_WAB_SEPARATOR, WizardPageProc<SeparatorPage>},
                    {IDD_IMPORT_WAB_MAP, WizardPageProc<MapPage>}});
  else
    RunWizardSheet(owner, instance, "Review Wizard",
                   {{IDD_IMPORT_SECTION, WizardPageProc<SectionPage>},
                    {IDD_IMPORT_FILE, WizardPageProc<SourceFilePage>},
                    {IDD_IMPORT_FIRST_LINE, WizardPageProc<FirstLinePage>},
                    {IDD_IMPORT_SEPARATOR, WizardPageProc<SeparatorPage>},
                    {IDD_IMPORT_MAP, WizardPageProc<MapPage>}});
  // Cancel ends here: no import runs and no file name is saved, though the options already hold
  // what the visited pages stored.
  if (!g_import.finished) return;
  // Repaints the area the sheet covered before the import keeps the thread busy.
  if (owner)
    RedrawWindow(owner, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
  RunImport(owner);
  // Saved under the key of the variant that ran, whatever the count was.
  StoreFileNameSetting(addressBook ? kAddressImportFileKey : kImportFileKey,
                       TheExchangeOptions().file);
}
