// "Date Range" (4046) and "Address Options" (4047), the filter of one section of the handheld
// synchronisation, saved at Ok into "pda_settings.pda".
#include <windows.h>

#include <cstring>
#include <string>

#include "address/address_groups.h"
#include "address/store/address_sync.h"
#include "shell/common/ui/dialog_items.h"
#include "shell/common/ui/text_resources.h"
#include "store/engine/section_codes.h"
#include "store/records/handheld_records.h"
#include "store/sections/note_folders.h"
#include "sync/address_field_map.h"
#include "sync/sync_filter_settings.h"
#include "sync/sync_settings_edits.h"
#include "sync/ui/sync_settings_dialog.h"
#include "sync/ui/sync_ui_ids.h"

namespace {

// Passed by ShowSectionOptions to the dialog procedure, which keeps the pointer in DWLP_USER. It
// lives on the caller's stack, which works because the modal call does not return before the
// dialog ends. The variant is the address choice on the screen; filter.addressVariant stays the
// stored one until Ok.
struct OptionsState {
  int kind = 1;
  int sectionCode = kSectionCalendar;
  SyncFilterRecord filter{};
  int variant = 0;
  bool variantChanged = false;
};

// The target must hold kSyncFilterTextSize bytes. Clearing it first ends a cut text with a zero
// and leaves no rest of a longer old text in the record that is saved.
void CopyText(char* target, const std::string& text) {
  std::memset(target, 0, kSyncFilterTextSize);
  std::strncpy(target, text.c_str(), kSyncFilterTextSize - 1);
}

// Kind 1 gets the Palm suffix, any other kind the Pocket PC one. The suffix is added to the title
// the window has, so a second call would add it twice.
void AddTitleSuffix(HWND dialog, int kind) {
  char title[256];
  GetWindowTextA(dialog, title, sizeof title);
  SetWindowTextA(dialog, (std::string(title) + LoadTextString(kind == 1 ? IDS_SYNC_SETTINGS_PALM
                                                                        : IDS_SYNC_SETTINGS_POCKET))
                             .c_str());
}

void AddItems(HWND dialog, int id, std::initializer_list<const char*> items) {
  for (const char* item : items)
    SendDlgItemMessageA(dialog, id, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item));
}

// "Date Range".
void ShowAmount(HWND dialog, int id, int amount) {
  // An amount whose text is in the list is selected; another one, such as "3", is written into the
  // combo's edit part instead.
  const std::string text = RangeAmountText(amount);
  LRESULT found = SendDlgItemMessageA(dialog, id, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                      reinterpret_cast<LPARAM>(text.c_str()));
  if (found != CB_ERR)
    SendDlgItemMessageA(dialog, id, CB_SETCURSEL, found, 0);
  else
    SetDlgItemTextA(dialog, id, text.c_str());
}

// Fits one template to the section: notes get a target folder in place of the date range, and the
// calendar alone keeps the holiday box. The lists are filled before anything is selected in them,
// as a selection in an empty list would fail.
void OnRangeInit(HWND dialog, OptionsState* state) {
  AddTitleSuffix(dialog, state->kind);
  const SyncFilterRecord& filter = state->filter;
  for (int id : {IDC_RANGE_PAST, IDC_RANGE_FUTURE})
    AddItems(dialog, id, {"All", "0", "1", "2", "4", "12", "26", "52"});
  // OnRangeOk stores the line number as the unit, so with an unsorted list choosing "Weeks" stores
  // 1. A change of the order would give stored units another meaning.
  for (int id : {IDC_RANGE_PAST_UNIT, IDC_RANGE_FUTURE_UNIT})
    AddItems(dialog, id, {"Days", "Weeks", "Months"});
  ShowAmount(dialog, IDC_RANGE_PAST, filter.pastCount);
  ShowAmount(dialog, IDC_RANGE_FUTURE, filter.futureCount);
  SendDlgItemMessageA(dialog, IDC_RANGE_PAST_UNIT, CB_SETCURSEL, filter.pastUnit, 0);
  SendDlgItemMessageA(dialog, IDC_RANGE_FUTURE_UNIT, CB_SETCURSEL, filter.futureUnit, 0);
  // The limit holds for typing; a longer stored text set below is not cut by it.
  SendDlgItemMessageA(dialog, IDC_RANGE_SEARCH, EM_LIMITTEXT, 100, 0);
  // The stored text is also the switch: an empty one means that the search is off, so there is no
  // separate flag to keep in step.
  if (filter.searchText[0]) {
    SetDlgItemTextA(dialog, IDC_RANGE_SEARCH, filter.searchText);
    CheckDlgButton(dialog, IDC_RANGE_SEARCH_ON, BST_CHECKED);
  } else {
    EnableWindow(GetDlgItem(dialog, IDC_RANGE_SEARCH), FALSE);
  }
  const bool notes = state->sectionCode == kSectionNotes;
  // Only disabled, not cleared: OnRangeOk leaves the stored range of the notes as it was loaded.
  if (notes)
    for (int id : {IDC_RANGE_PAST, IDC_RANGE_PAST_UNIT, IDC_RANGE_FUTURE, IDC_RANGE_FUTURE_UNIT})
      EnableWindow(GetDlgItem(dialog, id), FALSE);
  if (state->sectionCode == kSectionCalendar)
    CheckDlgButton(dialog, IDC_RANGE_HOLIDAYS,
                   filter.syncHolidays == 1 ? BST_CHECKED : BST_UNCHECKED);
  else
    ShowWindow(GetDlgItem(dialog, IDC_RANGE_HOLIDAYS), SW_HIDE);
  ShowWindow(GetDlgItem(dialog, IDC_NEW_DATA_FOLDER_LABEL), notes ? SW_SHOW : SW_HIDE);
  ShowWindow(GetDlgItem(dialog, IDC_NEW_DATA_FOLDER), notes ? SW_SHOW : SW_HIDE);
  if (notes) {
    // Remembered so that the folders are forgotten below only when this dialog loaded them; a list
    // loaded earlier stays for whoever uses it.
    const bool wasLoaded = AreNoteFoldersLoaded();
    LoadNoteFolders();
    // Ends at the first index without a folder, so that there are no gaps and the line number
    // equals the folder index, which the selection below and OnRangeOk rely on.
    for (int i = 0; i < 10; ++i) {
      NoteFolder folder{};
      if (!GetNoteFolder(i, &folder)) break;
      SendDlgItemMessageA(dialog, IDC_NEW_DATA_FOLDER, CB_ADDSTRING, 0,
                          reinterpret_cast<LPARAM>(folder.name));
    }
    if (!wasLoaded) ForgetNoteFolders();
    // A stored index past the end of the list leaves nothing selected, and Ok then stores 0.
    SendDlgItemMessageA(dialog, IDC_NEW_DATA_FOLDER, CB_SETCURSEL, filter.newRecordTarget, 0);
  }
}

// Writes the controls back into the loaded filter. What the section does not use keeps its loaded
// value: the range for notes, the holidays outside the calendar and the target folder outside the
// notes.
void OnRangeOk(HWND dialog, OptionsState* state) {
  SyncFilterRecord& filter = state->filter;
  if (state->sectionCode != kSectionNotes) {
    filter.pastCount = ParseRangeAmount(GetItemText(dialog, IDC_RANGE_PAST, 33));
    filter.futureCount = ParseRangeAmount(GetItemText(dialog, IDC_RANGE_FUTURE, 33));
    filter.pastUnit = static_cast<std::int32_t>(
        SendDlgItemMessageA(dialog, IDC_RANGE_PAST_UNIT, CB_GETCURSEL, 0, 0));
    filter.futureUnit = static_cast<std::int32_t>(
        SendDlgItemMessageA(dialog, IDC_RANGE_FUTURE_UNIT, CB_GETCURSEL, 0, 0));
    // CB_GETCURSEL gives -1 when nothing is selected, as after a stored unit that is not in the
    // list; days are taken then.
    if (filter.pastUnit < 0) filter.pastUnit = kRangeDays;
    if (filter.futureUnit < 0) filter.futureUnit = kRangeDays;
  }
  // Emptied first, so that a clear box and a ticked box without text both store an empty search,
  // which the next opening shows as switched off.
  CopyText(filter.searchText, "");
  const std::string search = GetItemText(dialog, IDC_RANGE_SEARCH, 254);
  if (IsDlgButtonChecked(dialog, IDC_RANGE_SEARCH_ON) == BST_CHECKED && !search.empty())
    CopyText(filter.searchText, search);
  if (state->sectionCode == kSectionCalendar)
    filter.syncHolidays = IsDlgButtonChecked(dialog, IDC_RANGE_HOLIDAYS) == BST_CHECKED ? 1 : 0;
  if (state->sectionCode == kSectionNotes) {
    LRESULT folder = SendDlgItemMessageA(dialog, IDC_NEW_DATA_FOLDER, CB_GETCURSEL, 0, 0);
    filter.newRecordTarget = folder == CB_ERR ? 0 : static_cast<std::int32_t>(folder);
  }
  // Uses the same mapping from section code to settings section as the load in ShowSectionOptions,
  // so that the filter is found again.
  SaveSyncFilterSettings(SettingsSectionOf(state->sectionCode), filter);
  EndDialog(dialog, 1);
}

INT_PTR CALLBACK DateRangeProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  // Read before WM_INITDIALOG stores the pointer, so it is still null for that message and for
  // earlier ones; the init case therefore works from lParam.
  auto* state = reinterpret_cast<OptionsState*>(GetWindowLongPtrA(dialog, DWLP_USER));
  switch (message) {
    case WM_INITDIALOG:
      SetWindowLongPtrA(dialog, DWLP_USER, lParam);
      OnRangeInit(dialog, reinterpret_cast<OptionsState*>(lParam));
      return TRUE;
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case IDC_RANGE_SEARCH_ON: {
          // Clearing the box disables the edit but keeps its text, so ticking it again brings the
          // text back. At Ok the text counts only while the box is ticked.
          const bool on = IsDlgButtonChecked(dialog, IDC_RANGE_SEARCH_ON) == BST_CHECKED;
          EnableWindow(GetDlgItem(dialog, IDC_RANGE_SEARCH), on);
          if (on) SetFocus(GetDlgItem(dialog, IDC_RANGE_SEARCH));
          return TRUE;
        }
        case IDOK:
          OnRangeOk(dialog, state);
          return TRUE;
        case IDCANCEL:
          EndDialog(dialog, 0);
          return TRUE;
      }
      break;
  }
  return FALSE;
}

// "Address Options".
void FillFieldCombo(HWND dialog, OptionsState* state, const char* wanted) {
  // Rebuilds the list from nothing, because the fields offered depend on the device kind and on
  // the variant on the screen. The wanted label is selected when the new list has it; otherwise,
  // and for a null or empty label, the first line is.
  HWND combo = GetDlgItem(dialog, IDC_ADDRESS_FIELD);
  SendMessageA(combo, CB_RESETCONTENT, 0, 0);
  AddressFieldMap map{};
  BuildAddressFieldMap(state->kind, state->variant, &map);
  for (int pair = 0; pair < kAddressMapPairs; ++pair) {
    // Pairs without a field in 0..39 or without a label are left out, so a line number is not a
    // pair number. That is why the choice is read back and stored as the label's text.
    if (map.pairs[pair].field < 0 || map.pairs[pair].field > 39) continue;
    std::string label;
    if (!GetAddressFieldLabel(map, pair, &label)) continue;
    SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(label.c_str()));
  }
  LRESULT found = wanted && wanted[0]
                      ? SendMessageA(combo, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                     reinterpret_cast<LPARAM>(wanted))
                      : CB_ERR;
  SendMessageA(combo, CB_SETCURSEL, found == CB_ERR ? 0 : found, 0);
}

void EnableSearch(HWND dialog, bool on) {
  EnableWindow(GetDlgItem(dialog, IDC_ADDRESS_FIELD), on);
  EnableWindow(GetDlgItem(dialog, IDC_ADDRESS_SEARCH), on);
}

// The variant is settled before the field list is filled, since it decides which labels are
// offered. After that the groups are listed and the buttons set from the stored filter.
void OnAddressInit(HWND dialog, OptionsState* state) {
  AddTitleSuffix(dialog, state->kind);
  const SyncFilterRecord& filter = state->filter;
  state->variant = filter.addressVariant == 1 ? 1 : 0;
  if (state->kind != 1) state->variant = 0;  // a Pocket PC has slots for the work address only
  FillFieldCombo(dialog, state, filter.searchField);
  SendDlgItemMessageA(dialog, IDC_ADDRESS_SEARCH, EM_LIMITTEXT, 100, 0);
  SetDlgItemTextA(dialog, IDC_ADDRESS_SEARCH, filter.searchText);
  // The groups in use, each with its id; new contacts go to the stored group id + 1.
  int newGroupLine = 0, lookupLine = 0, line = 0;
  for (int i = 0; i < kAddressGroupCount; ++i) {
    AddressGroup group{};
    if (GetAddressGroup(i, &group) != 1 || group.id < 0 || group.name[0] == '\0') continue;
    for (int id : {IDC_ADDRESS_NEW_GROUP, IDC_ADDRESS_GROUP}) {
      LRESULT at =
          SendDlgItemMessageA(dialog, id, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(group.name));
      // The id travels with the line, so OnAddressOk can read it back without searching the groups
      // again.
      SendDlgItemMessageA(dialog, id, CB_SETITEMDATA, at, group.id);
    }
    // A stored target of 4 selects the group with id 3. When no group matches, the first line
    // stays selected.
    if (group.id + 1 == filter.newRecordTarget) newGroupLine = line;
    if (std::strncmp(group.name, filter.groupName, kGroupNameSize) == 0) lookupLine = line;
    ++line;
  }
  SendDlgItemMessageA(dialog, IDC_ADDRESS_NEW_GROUP, CB_SETCURSEL, newGroupLine, 0);
  SendDlgItemMessageA(dialog, IDC_ADDRESS_GROUP, CB_SETCURSEL, lookupLine, 0);
  CheckRadioButton(dialog, IDC_ADDRESS_WORK, IDC_ADDRESS_HOME,
                   state->variant == 0 ? IDC_ADDRESS_WORK : IDC_ADDRESS_HOME);
  const bool fromGroup = filter.groupOnly == 1;
  CheckRadioButton(dialog, IDC_ADDRESS_ALL, IDC_ADDRESS_FROM_GROUP,
                   fromGroup ? IDC_ADDRESS_FROM_GROUP : IDC_ADDRESS_ALL);
  EnableWindow(GetDlgItem(dialog, IDC_ADDRESS_GROUP), fromGroup);
  // As in the date range, a stored search text means that the search is on.
  CheckDlgButton(dialog, IDC_ADDRESS_SEARCH_ON, filter.searchText[0] ? BST_CHECKED : BST_UNCHECKED);
  EnableSearch(dialog, filter.searchText[0] != '\0');
  // The work button was checked above for this kind and cannot be changed, so Ok stores variant 0.
  if (state->kind != 1) {
    EnableWindow(GetDlgItem(dialog, IDC_ADDRESS_WORK), FALSE);
    EnableWindow(GetDlgItem(dialog, IDC_ADDRESS_HOME), FALSE);
  }
}

void OnAddressOk(HWND dialog, OptionsState* state) {
  SyncFilterRecord& filter = state->filter;
  const int variant = IsDlgButtonChecked(dialog, IDC_ADDRESS_WORK) == BST_CHECKED ? 0 : 1;
  // Compared before the stored variant is overwritten; ShowSectionOptions acts on the result once
  // the dialog has closed.
  state->variantChanged = variant != filter.addressVariant;
  filter.addressVariant = variant;
  // Choosing all contacts leaves the stored group name alone, so the same group is selected when
  // the dialog opens again.
  if (IsDlgButtonChecked(dialog, IDC_ADDRESS_ALL) == BST_CHECKED) {
    filter.groupOnly = 0;
  } else {
    filter.groupOnly = 1;
    CopyText(filter.groupName, GetItemText(dialog, IDC_ADDRESS_GROUP, 253));
  }
  // Flag, text and field are reset together and set together, so a ticked box without text counts
  // as no search and leaves no old field name behind.
  filter.searchTaken = 0;
  CopyText(filter.searchText, "");
  CopyText(filter.searchField, "");
  const std::string search = GetItemText(dialog, IDC_ADDRESS_SEARCH, 254);
  if (IsDlgButtonChecked(dialog, IDC_ADDRESS_SEARCH_ON) == BST_CHECKED && !search.empty()) {
    CopyText(filter.searchText, search);
    filter.searchTaken = 1;
    CopyText(filter.searchField, GetItemText(dialog, IDC_ADDRESS_FIELD, 254));
  }
  LRESULT line = SendDlgItemMessageA(dialog, IDC_ADDRESS_NEW_GROUP, CB_GETCURSEL, 0, 0);
  // Without a selected line the group id is taken as 0, which is stored as 1; id 3 is stored as 4,
  // matching the comparison in OnAddressInit.
  LRESULT groupId =
      line == CB_ERR ? 0
                     : SendDlgItemMessageA(dialog, IDC_ADDRESS_NEW_GROUP, CB_GETITEMDATA, line, 0);
  filter.newRecordTarget = static_cast<std::int32_t>(groupId) + 1;
  SaveSyncFilterSettings(kHandheldAddressBook, filter);
  EndDialog(dialog, 1);
}

INT_PTR CALLBACK AddressOptionsProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* state = reinterpret_cast<OptionsState*>(GetWindowLongPtrA(dialog, DWLP_USER));
  switch (message) {
    case WM_INITDIALOG:
      SetWindowLongPtrA(dialog, DWLP_USER, lParam);
      OnAddressInit(dialog, reinterpret_cast<OptionsState*>(lParam));
      return TRUE;
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case IDC_ADDRESS_WORK:
        case IDC_ADDRESS_HOME: {
          state->variant = LOWORD(wParam) == IDC_ADDRESS_WORK ? 0 : 1;
          // Read before the rebuild empties the combo, so that the chosen field survives when the
          // other variant offers it too. The filter itself does not change until Ok.
          const std::string current = GetItemText(dialog, IDC_ADDRESS_FIELD, 254);
          FillFieldCombo(dialog, state, current.c_str());
          return TRUE;
        }
        case IDC_ADDRESS_ALL:
        case IDC_ADDRESS_FROM_GROUP:
          EnableWindow(GetDlgItem(dialog, IDC_ADDRESS_GROUP),
                       LOWORD(wParam) == IDC_ADDRESS_FROM_GROUP);
          return TRUE;
        case IDC_ADDRESS_SEARCH_ON: {
          const bool on = IsDlgButtonChecked(dialog, IDC_ADDRESS_SEARCH_ON) == BST_CHECKED;
          EnableSearch(dialog, on);
          if (on) SetFocus(GetDlgItem(dialog, IDC_ADDRESS_SEARCH));
          return TRUE;
        }
        case IDOK:
          OnAddressOk(dialog, state);
          return TRUE;
        case IDCANCEL:
          EndDialog(dialog, 0);
          return TRUE;
      }
      break;
  }
  return FALSE;
}

}  // namespace

// Works on a copy of the section's filter: the Ok handlers save it, while Cancel drops it with
// this call. The address book has a dialog of its own; any other section code gets the date range.
int ShowSectionOptions(HWND owner, int kind, int sectionCode) {
  OptionsState state;
  state.kind = kind;
  state.sectionCode = sectionCode;
  LoadSyncFilterSettings(SettingsSectionOf(sectionCode), &state.filter);
  const bool address = sectionCode == kSectionAddressBook;
  const INT_PTR result = DialogBoxParamA(
      GetModuleHandleA(nullptr),
      MAKEINTRESOURCEA(address ? IDD_SYNC_ADDRESS_OPTIONS : IDD_SYNC_DATE_RANGE), owner,
      address ? AddressOptionsProc : DateRangeProc, reinterpret_cast<LPARAM>(&state));
  // Runs after the dialog has closed, when the new variant is already saved. Ok with the same
  // variant marks nothing.
  if (result == 1 && address && state.variantChanged) {
    HCURSOR old = SetCursor(LoadCursor(nullptr, IDC_WAIT));
    MarkAllAddressesChanged();
    SetCursor(old);
  }
  // A dialog that could not be created gives -1, which the caller sees as 0, the same as Cancel.
  return result == 1 ? 1 : 0;
}
