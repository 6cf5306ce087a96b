// "History Record": one entry of the contact history (type, date, time, details, attached file).
// Half a second after it opens it carries out the contact action it was opened to log.
#include <string>
#include <vector>

#include "address/contact_history.h"
#include "address/history_times.h"
#include "address/ui/contact_actions.h"
#include "address/ui/history_dialog_ids.h"
#include "address/ui/history_dialogs.h"
#include "address/ui/history_pane.h"
#include "shell/common/regional_format.h"
#include "shell/common/ui/dialog_items.h"
#include "shell/common/ui/file_dialog.h"
#include "shell/common/ui/text_resources.h"
#include "shell/frame/ui/date_picker.h"
#include "shell/frame/ui/shell_state.h"
#include "store/engine/fixed_text.h"
#include "store/engine/today.h"

namespace {

// Runs a modal dialog over a file-wide copy of one history entry and hands the copy back only when
// the dialog ends with IDOK. ShowHistoryRecordDialog fills the copy, InitRecordDialog shows it in
// the controls, PickEntryDate changes its date directly, and ReadRecordDialog gathers the other
// fields just before closing. The copy and the presets share one g_dialog, so only one such dialog
// can run at a time. A timer started at the end of the setup carries out a pending contact action
// while the dialog is up.
constexpr int kTypeLimit = 29;
constexpr int kDetailsLimit = 499;
constexpr int kAttachmentLimit = 259;
constexpr UINT_PTR kActionTimer = 1;
constexpr UINT kActionDelay = 500;  // ms after opening

// The dialog's copy of the entry and what it was opened with.
struct RecordDialog {
  // The date in here is current at any moment; the time and the texts lag behind the controls
  // until ReadRecordDialog runs.
  HistoryRecord record{};
  int mode = kHistoryRecordNew;
  // Both presets are borrowed from the caller and read only during the setup; null counts as no
  // preset.
  const char* presetType = nullptr;
  const char* presetDetails = nullptr;
};
RecordDialog g_dialog;

// The extra char holds the terminator, so an empty field gives an empty string. Returning data()
// cuts at the first null, which drops the slack when Windows reports a longer length than it
// copies.
std::string ItemText(HWND dialog, int id) {
  HWND item = GetDlgItem(dialog, id);
  std::vector<char> text(static_cast<std::size_t>(GetWindowTextLengthA(item)) + 1, '\0');
  GetWindowTextA(item, text.data(), static_cast<int>(text.size()));
  return text.data();
}

// "Ok" needs a type: the typed text, or the item just chosen from the list (whose text
// reaches the edit field only after the choice is told).
void UpdateOk(HWND dialog, bool fromList) {
  HWND types = GetDlgItem(dialog, IDC_HISTORY_RECORD_TYPE);
  bool typed = GetWindowTextLengthA(types) > 0;
  if (fromList) {
    // With an empty edit field and "Call" picked from the list, the field's length is still 0
    // while the chosen item's is 4, so the item decides.
    const LRESULT chosen = SendMessageA(types, CB_GETCURSEL, 0, 0);
    typed = chosen != CB_ERR && SendMessageA(types, CB_GETLBTEXTLEN, chosen, 0) > 0;
  }
  EnableItem(dialog, IDOK, typed);
}

// Looks only at whether the field holds text, not at whether such a file exists.
void UpdateOpen(HWND dialog) {
  EnableItem(dialog, IDC_HISTORY_RECORD_OPEN,
             GetWindowTextLengthA(GetDlgItem(dialog, IDC_HISTORY_RECORD_ATTACHMENT)) > 0);
}

// The date field only displays the copy's date and is never read back, so a change of the copy's
// date has to be followed by this call.
void ShowDate(HWND dialog) {
  char date[32];
  const HistoryRecord& r = g_dialog.record;
  FormatShortDate(date, sizeof date, r.day, r.month, r.year);
  SetDlgItemTextA(dialog, IDC_HISTORY_RECORD_DATE, date);
}

// Resetting a combo box also clears its edit field, so callers set the type's text after this
// call, not before.
void FillTypes(HWND dialog) {
  HWND types = GetDlgItem(dialog, IDC_HISTORY_RECORD_TYPE);
  SendMessageA(types, CB_RESETCONTENT, 0, 0);
  // ReadHistoryTypes is told no size, so the buffer has to have all kHistoryTypeCount slots.
  std::vector<HistoryTypeSlot> slots(kHistoryTypeCount);
  const int count = ReadHistoryTypes(slots.data());
  for (int i = 0; i < count; ++i) {
    const std::string name(FixedTextView(slots[static_cast<std::size_t>(i)].name));
    SendMessageA(types, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name.c_str()));
  }
}

void FillTimes(HWND dialog) {
  HWND times = GetDlgItem(dialog, IDC_HISTORY_RECORD_TIME);
  for (int step = 0; step < kHistoryTimeSteps; ++step) {
    const std::string text = HistoryTimeText(HistoryTimeStep(step));
    SendMessageA(times, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
  }
  const HistoryRecord& r = g_dialog.record;
  const std::string shown = HistoryTimeText({r.hour, r.minute, r.halfOfDay});
  // The entry's time is found by its text. A time such as 10:07 matches no five-minute step, and
  // the resulting CB_ERR (-1) makes CB_SETCURSEL clear the selection.
  const LRESULT step = SendMessageA(times, CB_FINDSTRING, static_cast<WPARAM>(-1),
                                    reinterpret_cast<LPARAM>(shown.c_str()));
  SendMessageA(times, CB_SETCURSEL, static_cast<WPARAM>(step), 0);
}

// A new entry is for today at the clock's time, with the presets filled in.
void StartNewEntry() {
  HistoryRecord& r = g_dialog.record;
  int year = 0, month = 0, day = 0;
  GetToday(&year, &month, &day);
  r.year = year, r.month = month, r.day = day;
  int hour = 0, minute = 0, second = 0, flag = 0;
  GetClockTime(&hour, &minute, &second, &flag);
  // An unrounded clock time would seldom match a text in the list, and FillTimes would then leave
  // the time unselected.
  const HistoryTime time = RoundClockToHistoryTime(hour, minute, flag);
  r.hour = static_cast<std::uint8_t>(time.hour);
  r.minute = static_cast<std::uint8_t>(time.minute);
  r.halfOfDay = static_cast<std::uint8_t>(time.halfOfDay);
  // Whatever the caller's record held in these texts is replaced, with an empty text where no
  // preset was given.
  CopyFixedText(r.type, g_dialog.presetType ? g_dialog.presetType : "");
  CopyFixedText(r.details, g_dialog.presetDetails ? g_dialog.presetDetails : "");
  CopyFixedText(r.attachment, "");
}

// Answers whether the focus was left to the dialog.
bool InitRecordDialog(HWND dialog) {
  // These limits bind what the user enters; text set by the program is not shortened by them.
  SendDlgItemMessageA(dialog, IDC_HISTORY_RECORD_TYPE, CB_LIMITTEXT, kTypeLimit, 0);
  SendDlgItemMessageA(dialog, IDC_HISTORY_RECORD_DETAILS, EM_LIMITTEXT, kDetailsLimit, 0);
  SendDlgItemMessageA(dialog, IDC_HISTORY_RECORD_ATTACHMENT, EM_LIMITTEXT, kAttachmentLimit, 0);
  SendDlgItemMessageA(dialog, IDC_HISTORY_RECORD_DATE, WM_SETFONT,
                      reinterpret_cast<WPARAM>(Shell().fonts.small9Bold), FALSE);
  // Has to come before the controls are filled, since all of them are filled from the copy.
  if (g_dialog.mode == kHistoryRecordNew) StartNewEntry();
  const HistoryRecord& r = g_dialog.record;
  FillTypes(dialog);
  FillTimes(dialog);
  SetDlgItemTextA(dialog, IDC_HISTORY_RECORD_TYPE, std::string(FixedTextView(r.type)).c_str());
  SetDlgItemTextA(dialog, IDC_HISTORY_RECORD_DETAILS,
                  std::string(FixedTextView(r.details)).c_str());
  SetDlgItemTextA(dialog, IDC_HISTORY_RECORD_ATTACHMENT,
                  std::string(FixedTextView(r.attachment)).c_str());
  ShowDate(dialog);
  UpdateOk(dialog, false);
  UpdateOpen(dialog);
  // Without a callback the timer arrives as WM_TIMER in HistoryRecordProc, once the dialog handles
  // messages.
  SetTimer(dialog, kActionTimer, kActionDelay, nullptr);
  // Presets count only for a new entry and only when not empty. The focus then goes to the
  // details, and the false answer keeps the dialog manager from moving it to the first control.
  const bool preset =
      g_dialog.mode == kHistoryRecordNew && ((g_dialog.presetType && g_dialog.presetType[0]) ||
                                             (g_dialog.presetDetails && g_dialog.presetDetails[0]));
  if (!preset) return true;
  SetFocus(GetDlgItem(dialog, IDC_HISTORY_RECORD_DETAILS));
  return false;
}

void PickEntryDate(HWND dialog) {
  HistoryRecord& r = g_dialog.record;
  // Picking works on local values, so any answer but 1 leaves the entry's date as it was.
  int year = r.year, month = r.month, day = r.day;
  if (PickDate(dialog, &year, &month, &day, nullptr, 0, 0) != 1) return;
  r.year = year, r.month = month, r.day = day;
  ShowDate(dialog);
}

void SelectAttachment(HWND dialog) {
  char path[kFilePathCapacity] = "*.*";
  if (!ChooseAnyFile(dialog, path)) return;
  SetDlgItemTextA(dialog, IDC_HISTORY_RECORD_ATTACHMENT, path);
  UpdateOpen(dialog);
  // A type already entered is kept; only an empty one is replaced by the attachment type.
  if (GetWindowTextLengthA(GetDlgItem(dialog, IDC_HISTORY_RECORD_TYPE)) > 0) return;
  SetDlgItemTextA(dialog, IDC_HISTORY_RECORD_TYPE,
                  LoadTextString(IDS_HISTORY_ATTACHMENT_TYPE).c_str());
  EnableItem(dialog, IDOK, true);
  SetFocus(GetDlgItem(dialog, IDC_HISTORY_RECORD_DETAILS));
}

void EditTypes(HWND dialog) {
  if (ShowHistoryTypesDialog(dialog) != IDOK) return;
  // Saved before FillTypes, which empties the edit field along with the list.
  const std::string typed = ItemText(dialog, IDC_HISTORY_RECORD_TYPE);
  FillTypes(dialog);
  HWND types = GetDlgItem(dialog, IDC_HISTORY_RECORD_TYPE);
  const char* chosen = GetChosenHistoryType();
  if (chosen[0] == '\0') {  // nothing was selected there: the type stays as it was
    SetWindowTextA(types, typed.c_str());
    UpdateOk(dialog, false);
    return;
  }
  const LRESULT item = SendMessageA(types, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                    reinterpret_cast<LPARAM>(chosen));
  // If the chosen type is not in the refilled list, item is CB_ERR and this clears the edit field,
  // so the text must be set afterwards, not before.
  SendMessageA(types, CB_SETCURSEL, static_cast<WPARAM>(item), 0);
  if (item == CB_ERR) SetWindowTextA(types, chosen);
  // The chosen type is known not to be empty here, so no further check is needed.
  EnableItem(dialog, IDOK, true);
}

// The dialog's fields back into its copy. A time off the list's five-minute steps (an entry
// stored by other means) shows no selection and is kept as it was.
void ReadRecordDialog(HWND dialog) {
  HistoryRecord& r = g_dialog.record;
  HWND times = GetDlgItem(dialog, IDC_HISTORY_RECORD_TIME);
  const LRESULT step = SendMessageA(times, CB_GETCURSEL, 0, 0);
  if (step != CB_ERR) {
    char text[32] = "";
    // CB_GETLBTEXT takes no buffer size, so the length is checked first: at most 31 characters and
    // the terminator fit into 32. A longer text leaves the time unchanged.
    if (SendMessageA(times, CB_GETLBTEXTLEN, step, 0) < static_cast<LRESULT>(sizeof text)) {
      SendMessageA(times, CB_GETLBTEXT, step, reinterpret_cast<LPARAM>(text));
      // Parsing the text, rather than using the index as a step, keeps the result independent of
      // the list's order.
      const HistoryTime time = ReadHistoryTimeText(text);
      r.hour = static_cast<std::uint8_t>(time.hour);
      r.minute = static_cast<std::uint8_t>(time.minute);
      r.halfOfDay = static_cast<std::uint8_t>(time.halfOfDay);
    }
  }
  CopyFixedText(r.type, ItemText(dialog, IDC_HISTORY_RECORD_TYPE).c_str());
  CopyFixedText(r.details, ItemText(dialog, IDC_HISTORY_RECORD_DETAILS).c_str());
  CopyFixedText(r.attachment, ItemText(dialog, IDC_HISTORY_RECORD_ATTACHMENT).c_str());
}

// Closing within the first half second stops the timer, so the pending action is then not carried
// out from here.
void Close(HWND dialog, int result) {
  KillTimer(dialog, kActionTimer);
  EndDialog(dialog, result);
}

void OnCommand(HWND dialog, int id, int notification) {
  switch (id) {
    case IDC_HISTORY_RECORD_TYPE:
      if (notification == CBN_EDITCHANGE) UpdateOk(dialog, false);
      if (notification == CBN_SELCHANGE) UpdateOk(dialog, true);
      return;
    case IDC_HISTORY_RECORD_ATTACHMENT:
      if (notification == EN_CHANGE) UpdateOpen(dialog);
      return;
    case IDC_HISTORY_RECORD_DATE:
      PickEntryDate(dialog);
      return;
    case IDC_HISTORY_RECORD_SELECT:
      SelectAttachment(dialog);
      return;
    case IDC_HISTORY_RECORD_OPEN:
      // Takes the field's present text, since the copy's attachment is not updated before "Ok".
      OpenHistoryAttachment(dialog, ItemText(dialog, IDC_HISTORY_RECORD_ATTACHMENT).c_str());
      return;
    case IDC_HISTORY_RECORD_EDIT_TYPES:
      EditTypes(dialog);
      return;
    case IDOK:
      // An entry without a type is refused here as well, whichever way the command came; the
      // dialog stays open.
      if (GetWindowTextLengthA(GetDlgItem(dialog, IDC_HISTORY_RECORD_TYPE)) == 0) return;
      ReadRecordDialog(dialog);
      Close(dialog, IDOK);
      return;
    case IDCANCEL:
      Close(dialog, IDCANCEL);
      return;
  }
}

INT_PTR CALLBACK HistoryRecordProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  switch (message) {
    case WM_INITDIALOG:
      return InitRecordDialog(dialog) ? TRUE : FALSE;
    case WM_TIMER:
      if (wParam != kActionTimer) return FALSE;
      // Windows timers repeat until killed. Stopping this one before the action keeps a message
      // loop run by the action from delivering it a second time.
      KillTimer(dialog, kActionTimer);
      if (IsHistoryActionPending()) CarryOutPendingContactAction();
      return TRUE;
    case WM_COMMAND:
      OnCommand(dialog, LOWORD(wParam), HIWORD(wParam));
      return TRUE;
    case WM_DESTROY:
      // Covers a dialog destroyed without Close; killing a timer already gone merely fails.
      KillTimer(dialog, kActionTimer);
      return FALSE;
  }
  return FALSE;
}

}  // namespace

// Answers 1 after "Ok" and 0 otherwise, which includes a dialog that could not be created; *record
// is then left untouched. The record must not be null, as it is copied at once.
int ShowHistoryRecordDialog(HWND owner, HistoryRecord* record, int mode, const char* presetType,
                            const char* presetDetails) {
  g_dialog = RecordDialog{*record, mode, presetType, presetDetails};
  const INT_PTR result = DialogBoxParamA(
      GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDD_HISTORY_RECORD), owner, HistoryRecordProc, 0);
  if (result != IDOK) return 0;
  // The unique id and the contact stay those of the caller's entry.
  g_dialog.record.uniqueId = record->uniqueId;
  g_dialog.record.addressId = record->addressId;
  *record = g_dialog.record;
  return 1;
}
